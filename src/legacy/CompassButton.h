#pragma once

#include <functional>

#include "stage/draw/Sprite.h"
#include "stage/input/InputDispatcher.h"

namespace LUM::legacy {

/// The compass near the top right corner. A touch that begins on it is a press, wherever it ends.
class CompassButton : public stage::Sprite {
public:
    explicit CompassButton(std::function<void()> onPress);
    bool init() override;

    void setTopOffset(int pixels);
    void setRightOffset(int pixels);

protected:
    void onEnter() override;
    void onExit() override { touches_.reset(); }

private:
    std::function<void()> onPress_;
    stage::InputDispatcher::Subscription touches_;
};

}  // namespace LUM::legacy
