#pragma once

#include <array>
#include <functional>
#include <string>

#include "stage/controls/Callback.h"
#include "stage/draw/Sprite.h"
#include "stage/text/Label.h"

namespace stage {

/// An image with a title that takes its own touches, one finger at a time. It has the size of its normal image, which
/// also stands in for an image that is not named. Its parts follow its global z, opacity and colour.
class Button : public Node {
public:
    /// A finger that is lifted outside the button counts as cancelled.
    using TouchCallback = std::function<void(Node* sender, TouchPhase phase)>;

    static RefPtr<Button> create(const std::string& normal, const std::string& pressed = {},
                                 const std::string& disabled = {});

    bool init() override;

    /// Naming the image that it already has does no work.
    void setNormalImage(const std::string& name);
    void setPressedImage(const std::string& name);
    void setDisabledImage(const std::string& name);

    /// The title lies at the centre. It starts empty, white and of size 14.
    Label& getTitle() const { return *title_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a finger is on it.
    bool isPressed() const { return pressed_; }
    /// It starts on.
    void setZoomOnPress(bool zooms) { zoomsOnPress_ = zooms; }

    void setClickCallback(Callback callback) { onClick_ = std::move(callback); }
    void setTouchCallback(TouchCallback callback) { onTouch_ = std::move(callback); }

    void setGlobalZOrder(float z) override;

private:
    std::array<Node*, 3> parts() const { return {normal_, other_, title_}; }
    void showState();
    void setPressed(bool pressed);
    bool isUnder(const Touch& touch) const;

    void listen();
    bool press(const Touch& touch);
    void move(const Touch& touch);
    void finish(TouchPhase phase);

    RefPtr<Sprite> normal_ = Sprite::create();
    RefPtr<Sprite> other_ = Sprite::create();  ///< The pressed or the disabled image.
    RefPtr<Label> title_ = Label::create();
    std::string normalImage_;
    std::string pressedImage_;
    std::string disabledImage_;

    bool enabled_ = true;
    bool zoomsOnPress_ = true;
    bool tracking_ = false;
    bool pressed_ = false;
    Callback onClick_;
    TouchCallback onTouch_;
};

}  // namespace stage
