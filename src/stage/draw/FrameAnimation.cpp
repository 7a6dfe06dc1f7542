/*
 * Picks a sprite's frame from the progress of an action. startWithTarget finds the sprite that
 * update then changes; on any other node update does nothing.
 */
#include "stage/draw/FrameAnimation.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "stage/draw/Sprite.h"

namespace stage::action {
namespace {

class FrameAnimation : public Action {
public:
    // The base is initialised before frames_, so the size is read before the vector is moved away.
    FrameAnimation(std::vector<SpriteFrame> frames, float secondsPerFrame)
        : Action(secondsPerFrame * frames.size()), frames_(std::move(frames)) {}

    void startWithTarget(Node& target) override {
        // Starting again on the same node keeps the earlier result, and so logs the error only
        // once.
        if (&target == checkedTarget_) return;
        checkedTarget_ = &target;
        sprite_ = dynamic_cast<Sprite*>(&target);
        if (!sprite_) LUM::logError("A frame animation can only run on a sprite");
    }

    void update(float progress) override {
        if (!sprite_ || frames_.empty()) return;
        // Of 4 frames, progress 0.5 gives index 2. Progress 1 gives 4, which is past the end and
        // becomes 3.
        const auto index = LUM::saturatingCast<std::size_t>(progress * frames_.size());
        sprite_->setSpriteFrame(frames_[std::min(index, frames_.size() - 1)]);
    }

private:
    std::vector<SpriteFrame> frames_;
    const Node* checkedTarget_ = nullptr;
    Sprite* sprite_ = nullptr;
};

}  // namespace

ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
    return std::make_unique<FrameAnimation>(std::move(frames), secondsPerFrame);
}

}  // namespace stage::action
