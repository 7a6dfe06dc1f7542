#pragma once

#include "stage/controls/Menu.h"
#include "stage/draw/Sprite.h"

namespace LUM {

/// The look of the locate-me control. It takes no touches: its owner makes it the look of an item in a menu.
class LocateMeButton : public stage::Sprite {
public:
    enum class State : int {
        On = 0,
        Off = 1,
        Compass = 2,  ///< Shows nothing unless the host allows the compass.
        /// Keeps the image, and fits the item and the menu to it. Every later state returns the menu to its present x.
        Fitted = 3,
    };

    static RefPtr<LocateMeButton> create() { return stage::create<LocateMeButton>(); }

    bool init() override;

    State getState() const { return state_; }
    void setState(State state);

    /// Also true for a hidden button that has an image to show.
    bool isVisible() const override;
    /// Carries over to the menu, so that a hidden button cannot be tapped.
    void setVisible(bool visible) override;

    /// Not owned. It counts for as long as the button lies inside it.
    void setMenuReference(const stage::Menu* menu) { menuReference_ = menu; }

protected:
    bool mayBeSeen(const stage::Canvas& /*canvas*/, stage::Color /*tint*/) const override {
        return Sprite::isVisible();
    }

private:
    stage::Node* menu() const;
    void showImageOfState();
    void fitHolders();

    RefPtr<stage::Sprite> onImage_;
    RefPtr<stage::Sprite> offImage_;
    RefPtr<stage::Sprite> compassImage_;
    State state_ = State::On;
    const stage::Node* menuReference_ = nullptr;  ///< Only compared.
    float savedMenuX_ = 0;                        ///< 0 for none.
};

}  // namespace LUM
