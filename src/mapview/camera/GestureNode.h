#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "mapview/camera/Gestures.h"
#include "mapview/camera/Inertia.h"
#include "mapview/camera/ScaleLimits.h"
#include "mapview/camera/ViewCoord.h"
#include "navigation/Hook.h"
#include "stage/scene/Node.h"

namespace LUM {

/// The map's camera. It turns touches into panning, zooming, turning and tilting, and keeps the floor in view.
/// Whatever it is given, its coordinate stays finite and its scale positive.
///
///     camera                  hears the touches
///       tilt                  Coord::tilt
///         transform           Coord::pivot, rotation and scale
///           container         Coord::location; the floor lies centred on its origin
class GestureNode : public stage::Node {
public:
    using Coord = ViewCoord;
    using GestureState = LUM::GestureState;

    class GestureDelegate {
    public:
        /// Two fingers begin to zoom.
        virtual void onGestureBegan(GestureState state, const stage::Touches& fingers) = 0;
        virtual void onGestureMoved(GestureState state, const stage::Touches& fingers) = 0;
        /// Any finger lifts.
        virtual void onGestureEnded(GestureState state, const stage::Touches& fingers) = 0;

    protected:
        ~GestureDelegate() = default;
    };

    static constexpr float kAnimationSeconds = 0.3F;

    static RefPtr<GestureNode> create() { return stage::create<GestureNode>(); }
    /// `size` is the floor's.
    static RefPtr<GestureNode> createWithContentSize(stage::Size size);

    bool init() override;
    /// Gives the camera itself that size, and scale limits to suit it.
    virtual bool initWithContentSize(stage::Size size);

    // The floor

    stage::Node* getContainerNode() const { return container_; }
    void updateContentSize(stage::Size size) { container_->setContentSize(size); }

    // The view

    Coord getCoord() const { return coord_; }
    /// An animated request is dropped while another runs, unless `stopActions` ends that one.
    void setCoord(const Coord& target, bool animated, bool stopActions);
    using Node::setRotation;
    using Node::setScale;
    void setScale(float scale, bool animated);
    void setRotation(float degrees, bool animated);
    /// Moves the pivot and leaves the picture where it is.
    void setPivotRelatedToWin(stage::Vec2 windowPoint);
    /// Moves the camera node itself.
    void MoveCenterTo(stage::Vec2 point, float scale);

    /// For the owner to adapt what lies on the floor. It is called whenever the view has been applied, which is at
    /// least once a frame, and after each step of a pinch.
    void setViewAppliedCallback(std::function<void()> callback) { viewApplied_ = std::move(callback); }
    void update(float seconds) override;

    // Limits. A scale that is not a positive, finite number is ignored.

    float getMinScale() const { return limits_.lowest(); }
    void setMinScale(float scale) { limits_.setLowest(scale); }
    float getMaxScale() const { return limits_.highest(); }
    void setMaxScale(float scale) { limits_.setHighest(scale); }
    void setOverViewMinScale(float scale) { limits_.setLowestInOverview(scale); }
    Coord updateScaleIfNeeded(Coord coord) const;

    float getMaxTilt() const { return maxTiltDegrees_; }
    void setMaxTilt(float degrees) { maxTiltDegrees_ = degrees; }
    /// Flat while tilt is off, whatever tilt an animation is heading for.
    Coord getShownCoord() const;
    bool isTiltEnabled() const { return tiltEnabled_; }
    /// Turning it off also lays the view flat.
    void setTiltEnabled(bool enabled);
    bool isBoundaryEnabled() const { return boundaryEnabled_; }
    void setBoundaryEnabled(bool enabled) { boundaryEnabled_ = enabled; }

    // Touches

    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    /// From a finger going down until any finger lifts.
    bool isGesturing() const { return gesturing_; }
    GestureState getGestureState() const { return state_; }
    GestureDelegate* getDelegate() const { return delegate_; }
    /// Not owned.
    void setDelegate(GestureDelegate* delegate) { delegate_ = delegate; }

    // These take the fingers of one event,
    virtual void onTouchesBegan(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesMoved(const stage::Touches& touches, stage::TouchEvent& event);
    virtual void onTouchesEnded(const stage::Touches& touches, stage::TouchEvent& event);

    // and these all the fingers that are down.
    void touchesBegan(const stage::Touches& fingers, stage::TouchEvent& event);
    void touchesMoved(const stage::Touches& fingers, stage::TouchEvent& event);
    void touchesEnded(const stage::Touches& fingers, stage::TouchEvent& event);
    virtual void onPan(const stage::Touch& finger);
    virtual void onZoomAndRoate(const stage::Touches& fingers);
    virtual void onTap(const stage::Touch& /*finger*/) {}
    virtual void onTilt(const stage::Touches& fingers);

    /// Between y growing upwards and y growing downwards.
    static stage::Vec2 getLocation(stage::Vec2 point);
    /// From the direction of `b` to that of `a`. In degrees, despite the name.
    static float getRotationRadians(stage::Vec2 a, stage::Vec2 b);

private:
    stage::Touches activeTouches() const;
    void beginGesture(const stage::Touches& fingers);
    /// The one way in which the coordinate changes.
    void accept(const Coord& wanted);

    Coord coord_;
    ScaleLimits limits_;
    Inertia inertia_;
    float maxTiltDegrees_ = 0;
    bool tiltEnabled_ = false;
    bool boundaryEnabled_ = true;

    bool userInteractionEnabled_ = true;
    bool gesturing_ = false;
    GestureState state_ = GestureState::NONE;
    std::vector<int> fingerIds_;     ///< In the order in which they went down.
    stage::Vec2 lastTouchPoint_{0};  ///< Of one finger, or between two.
    GestureDelegate* delegate_ = nullptr;
    Hook<> viewApplied_;

    RefPtr<stage::Node> tilt_ = Node::create();
    RefPtr<stage::Node> transform_ = Node::create();
    RefPtr<stage::Node> container_ = Node::create();
};

}  // namespace LUM
