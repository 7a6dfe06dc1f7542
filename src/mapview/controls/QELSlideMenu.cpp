/*
 * Runs a segmented switch from touches. A touch goes through the scene's camera to the segments
 * under it, and the front-most becomes the selection; select then restyles the titles and sends
 * the indicator there. The camera is kept from the start of a touch to its end, and the callback
 * of the latest segment waits in currentCallback_ until the finger lifts. Selecting from code also
 * goes through select but leaves the callback alone.
 */
#include "mapview/controls/QELSlideMenu.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "stage/scene/Scene.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using namespace stage;

constexpr int kIndicatorZ = 4999;
constexpr int kFirstTitleZ = 5000;
constexpr float kRestingScale = 1;
constexpr float kPressedScale = 1.2F;
constexpr float kAnimationSeconds = 0.25F;
constexpr int kResizeTag = 1;

void resize(Node& node, float scale) {
    // Ends the earlier resize first, or two actions would pull the same node to different scales.
    node.stopActionByTag(kResizeTag);
    node.runAction(action::easeSineOut(action::scaleTo(kAnimationSeconds, scale)), kResizeTag);
}

}  // namespace

RefPtr<QELSlideMenu> QELSlideMenu::createWithItems(const RefPtr<MenuItem>& first, Items rest) {
    rest.insert(rest.begin(), first);
    return createWithArray(rest);
}

RefPtr<QELSlideMenu> QELSlideMenu::createWithArray(const Items& items) {
    auto menu = makeRef<QELSlideMenu>();
    return menu->initWithArray(items) ? menu : nullptr;
}

bool QELSlideMenu::initWithArray(const Items& items) {
    setPosition(getContentSize().centre());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    for (const auto& item : items) {
        if (item) addChild(item, z++);
    }

    TouchListener listener;
    listener.began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener.moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener.ended = [this](const Touch&) { onTouchEnded(); };
    listener.cancelled = [this](const Touch&) { onTouchCancelled(); };
    listener.swallows = true;
    setTouchListener(std::move(listener));
    return true;
}

void QELSlideMenu::addMenu(const RefPtr<Label>& title, const RefPtr<Node>& background, Callback callback) {
    if (!title || !background) {
        logError("A segment of a slide menu needs a title and a background");
        return;
    }
    const int index = static_cast<int>(segments_.size());
    // Later backgrounds lie over earlier ones: the third segment has its background at 2 and its
    // title at 5002, with the indicator between them at 4999.
    addChild(title, kFirstTitleZ + index);
    addChild(background, index);
    segments_.push_back({background, title, std::move(callback)});
}

void QELSlideMenu::setForegroundImage(const RefPtr<Node>& indicator) {
    indicator_ = indicator;
    if (indicator) addChild(indicator, kIndicatorZ);
}

void QELSlideMenu::setTitleColor(Color selected, Color normal) {
    selectedTitleColor_ = selected;
    normalTitleColor_ = normal;
}

void QELSlideMenu::setSelectedIndex(int index) {
    if (hasSegment(index) && index != selected_) select(index, kRestingScale);
}

QELSlideMenu::SegmentNodes QELSlideMenu::getItemForIndex(int index) const {
    if (!hasSegment(index)) return {};
    return {segments_[index].background, segments_[index].title};
}

QELSlideMenu::SegmentNodes QELSlideMenu::getItemForTouch(const Touch& touch, const Camera& camera,
                                                         Callback& callback) const {
    const std::vector<int> hits = segmentsAt(touch.location, camera);
    SegmentNodes nodes;
    for (const int index : hits) {
        const SegmentNodes pair = getItemForIndex(index);
        nodes.insert(nodes.end(), pair.begin(), pair.end());
    }
    if (!hits.empty()) callback = segments_[hits.front()].callback;
    return nodes;
}

void QELSlideMenu::addChild(const RefPtr<Node>& child, int localZ, int tag) {
    if (child) child->setTag(tag);
    addChild(child, localZ);
}

void QELSlideMenu::addChild(const RefPtr<Node>& child, int localZ, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, localZ);
}

std::string QELSlideMenu::getDescription() const {
    return formatString("<Menu | Tag = %d>", getTag());
}

std::vector<int> QELSlideMenu::upToZero(std::vector<int> counts) {
    // Without a 0 the range to erase is empty; {3, 2, 0, 4} becomes {3, 2}.
    counts.erase(std::find(counts.begin(), counts.end(), 0), counts.end());
    return counts;
}

std::vector<int> QELSlideMenu::segmentsAt(Vec2 windowPoint, const Camera& camera) const {
    std::vector<int> hits;
    // Counts down because addMenu gives a higher index a higher z.
    for (int index = static_cast<int>(segments_.size()) - 1; index >= 0; --index) {
        const Node& background = *segments_[index].background;
        if (background.isVisible() && background.containsWindowPoint(windowPoint, camera)) hits.push_back(index);
    }
    return hits;
}

std::optional<Camera> QELSlideMenu::dispatchingCamera() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (const auto* scene = dynamic_cast<const Scene*>(node)) return scene->getCamera();
    }
    // Outside a scene there is no camera, and onTouchBegan then refuses the touch.
    return std::nullopt;
}

void QELSlideMenu::select(int index, float scale) {
    // The index is not checked here: callers pass only one that has a segment. The title chosen
    // before shrinks only if it is another one, as the chosen title is resized below.
    if (selected_ && *selected_ != index) resize(*segments_[*selected_].title, kRestingScale);
    selected_ = index;

    const Segment& chosen = segments_[index];
    for (const Segment& segment : segments_) {
        segment.title->setTextColor(&segment == &chosen ? selectedTitleColor_ : normalTitleColor_);
    }
    resize(*chosen.title, scale);

    if (!indicator_) return;
    // Cuts short a slide under way, so the new one sets out from where the indicator is now. The
    // resize has to come after this, or it would be stopped as well.
    indicator_->stopAllActions();
    indicator_->runAction(action::moveTo(kAnimationSeconds, chosen.background->getPosition()));
    resize(*indicator_, scale);
}

bool QELSlideMenu::onTouchBegan(const Touch& touch) {
    const std::optional<Camera> camera = dispatchingCamera();
    // A second finger is refused while the first is tracked, which keeps the first one's camera
    // and callback intact.
    if (tracking_ || !enabled_ || !isShown() || !camera) return false;
    const std::vector<int> hits = segmentsAt(touch.location, *camera);
    if (hits.empty()) {
        // After a miss nothing is selected, so setSelectedIndex accepts the former index again.
        selected_.reset();
        return false;
    }
    tracking_ = true;
    selectedWithCamera_ = camera;
    currentCallback_ = segments_[hits.front()].callback;
    select(hits.front(), kPressedScale);
    return true;
}

void QELSlideMenu::onTouchMoved(const Touch& touch) {
    if (!selectedWithCamera_) return;
    const std::vector<int> hits = segmentsAt(touch.location, *selectedWithCamera_);
    // Off all segments the last one stays chosen, so lifting the finger there still calls its
    // callback.
    if (hits.empty() || hits.front() == selected_) return;
    currentCallback_ = segments_[hits.front()].callback;
    select(hits.front(), kPressedScale);
}

void QELSlideMenu::onTouchEnded() {
    tracking_ = false;
    selectedWithCamera_.reset();
    // Empty if onExit has dropped the selection during the touch; then no callback is due.
    if (!selected_) return;
    select(*selected_, kRestingScale);
    notify(currentCallback_, *this);
}

void QELSlideMenu::onTouchCancelled() {
    tracking_ = false;
    selectedWithCamera_.reset();
    if (!selected_) return;
    const int index = *selected_;
    select(index, kRestingScale);
    // Has to follow select, which gives the title the selected colour. The segment stays selected
    // and the indicator stays on it.
    segments_[index].title->setTextColor(normalTitleColor_);
}

void QELSlideMenu::onExit() {
    if (!tracking_) return;
    // Needs selected_ to bring the title and indicator back to rest, so the selection is forgotten
    // only afterwards.
    onTouchCancelled();
    selected_.reset();
}

}  // namespace LUM
