/*
 * Builds a scrolling column of floor buttons and pins markers to the rows where a route starts and
 * ends. Floors, buttons and list are replaced together, so one row index fits floors_, buttons_
 * and the buttons' tags. A route is first reduced to map ids, which outlive a rebuild, and then to
 * rows of the present list. The markers go when the list is rebuilt and have to be requested
 * again.
 */
#include "mapview/controls/FloorMenu.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Text.h"
#include "data/DataManager.h"
#include "mapview/controls/ControlStyle.h"
#include "navigation/CoreEngine.h"
#include "stage/draw/FrameAnimation.h"
#include "stage/time/Actions.h"

namespace LUM {
namespace {

using namespace stage;

constexpr std::size_t kVisibleRows = 7;
constexpr float kTitleSize = 18;
constexpr float kMarkerMargin = 30;
constexpr float kMarkerSpread = 10;  ///< From the row's middle, when both markers share it.

constexpr const char* kStartImage = "icon_route_start_small@2x.png";
constexpr const char* kEndImage = "icon_route_end_small@2x.png";
constexpr int kStartFrames = 3;
constexpr float kStartFrameSeconds = 0.5F;
constexpr Rect kStartFrameRegion{0, 0, 14, 20};

// Row 0 is the lowest and is tested first, so a lone floor gets the bottom image.
const char* imageOfRow(std::size_t row, std::size_t rows) {
    if (row == 0) return "floor_background_bottom@2x.png";
    return row + 1 == rows ? "floor_background_top@2x.png" : "floor_background_middle@2x.png";
}

RefPtr<Button> createButton(const std::string& title, std::size_t row, std::size_t rows) {
    auto button = Button::create(imageOfRow(row, rows), {}, "floor_on@2x.png");
    button->getTitle().setString(title);
    button->getTitle().setFontSize(kTitleSize);
    button->setGlobalZOrder(kControlZ);
    button->setZoomOnPress(false);
    button->setAnchorPoint(anchor::kBottomLeft);
    button->setPosition({0, button->getContentSize().height * row});
    button->setTag(static_cast<int>(row));
    return button;
}

RefPtr<ScrollView> createList(const std::vector<RefPtr<Button>>& buttons) {
    auto list = ScrollView::create();
    if (buttons.empty()) return list;

    const Size row = buttons.front()->getContentSize();
    const float width = row.width + kMarkerMargin;
    // The view stops growing at seven rows while the scrolled area holds them all: ten rows of 40
    // points give a view 280 high over 400 of content.
    list->setContentSize({width, row.height * std::min(buttons.size(), kVisibleRows)});
    list->setScrolledSize({width, row.height * buttons.size()});
    for (const auto& button : buttons) list->getContent().addChild(button);
    return list;
}

std::optional<int> floorOf(const PathNode& node) {
    if (!node.current) return std::nullopt;
    return node.current->getMapId();
}

bool isOrdinaryFloor(std::optional<int> id) {
    return anyOf(venueData().maps(), [id](const Data::Map& map) { return map.getId() == id && !map.isStaticMap(); });
}

/// The route has at least two nodes.
std::optional<int> endFloorOf(const PathResult& route) {
    // Walks back from the last node and stops before the first, so the start's own node is not
    // considered. For nodes on floors 1, 2 and a static 9 the answer is 2.
    for (std::size_t index = route.nodes.size() - 1; index > 0; --index) {
        const std::optional<int> floor = floorOf(route.nodes[index]);
        if (floor && isOrdinaryFloor(floor)) {
            logDebug("end node id : %d", *floor);
            return floor;
        }
    }
    return floorOf(route.nodes[1]);
}

/// `direction` is "up" or "down".
ActionPtr pointTowards(const char* direction) {
    std::vector<SpriteFrame> frames;
    for (int number = 1; number <= kStartFrames; ++number) {
        const std::string image = formatString("icon_route_start_small_%s_%d@2x.png", direction, number);
        frames.push_back(SpriteFrame::of(image, kStartFrameRegion));
    }
    return action::repeatForever(action::animate(std::move(frames), kStartFrameSeconds));
}

}  // namespace

void FloorMenu::setupScrollMenu(const std::vector<Data::Map>& floors) {
    measureWindow();
    removeMarkers();
    if (scrollView_) scrollView_->removeFromParent();

    floors_ = floors;
    buttons_.clear();
    for (std::size_t row = 0; row < floors_.size(); ++row) {
        buttons_.push_back(createButton(floors_[row].getName(), row, floors_.size()));
        // New buttons get the present listener here, and setButtonClickListener hands a later one
        // to existing buttons, so the two may be called in either order.
        buttons_.back()->setClickCallback(onClick_);
    }
    setScrollView(createList(buttons_));
    addChild(scrollView_);
    // Has to follow setScrollView, because selecting scrolls the list that scrollView_ holds.
    setSelectedIndex(0);
}

void FloorMenu::setSelectedIndex(int index) {
    for (const auto& button : buttons_) {
        const bool isSelected = button->getTag() == index;
        // Only once, or the list would spring back under the user's finger.
        if (isSelected && button->isEnabled()) scrollIntoView(*button);
        // The disabled state doubles as the record of the selection that the test above reads, so
        // it changes only after that test.
        button->setEnabled(!isSelected);
        button->getTitle().setTextColor(isSelected ? color::kWhite : color::kBlack);
    }
}

void FloorMenu::scrollIntoView(const Button& button) {
    if (!scrollView_) return;
    const Rect row = button.getBoundingBox();
    // Offsets count down from the top of the content. With ten rows of 40 in a view of 280, row 0
    // has atTop 360 and atBottom 120: an offset of 0 becomes 120, and one already between the two
    // stays, so the list moves no further than needed.
    const float atTop = scrollView_->getContent().getContentSize().height - (row.y + row.height);
    const float atBottom = atTop + row.height - scrollView_->getContentSize().height;
    scrollView_->setOffset(std::min(std::max(scrollView_->getOffset(), atBottom), atTop));
}

void FloorMenu::setButtonClickListener(Callback listener) {
    onClick_ = std::move(listener);
    for (const auto& button : buttons_) button->setClickCallback(onClick_);
}

void FloorMenu::setStartEndAnimation() {
    removeMarkers();
    const PathResult& route = coreEngine().getPathResult();
    // A route this short leaves no markers, but the ids of the route before it stay.
    if (route.nodes.size() < 2) return;

    routeStartFloorId_ = floorOf(route.nodes.front());
    routeEndFloorId_ = endFloorOf(route);
    if (scrollView_) addMarkers();
}

void FloorMenu::removeMarkers() {
    // The exchange empties both members, and the copies in the list keep the sprites alive until
    // they are detached.
    for (const auto& marker : {std::exchange(startPoint_, {}), std::exchange(endPoint_, {})}) {
        if (marker) marker->removeFromParent();
    }
}

void FloorMenu::addMarkers() {
    const std::optional<std::size_t> startRow = rowOf(routeStartFloorId_);
    const std::optional<std::size_t> endRow = rowOf(routeEndFloorId_);

    // Two empty rows would compare equal, so startRow is tested first. On a shared row the markers
    // stand 10 points above and below the middle, and the start is not animated.
    if (startRow && startRow == endRow) {
        const Data::Map& floor = floors_[*startRow];
        logDebug("start / end at floor %s, map id :%d", floor.getName().c_str(), floor.getId());
        setStartPoint(addMarker(kStartImage, *startRow, kMarkerSpread));
        setEndPoint(addMarker(kEndImage, *startRow, -kMarkerSpread));
        return;
    }
    if (startRow) {
        const Data::Map& floor = floors_[*startRow];
        logDebug("start at floor %s, map id : %d", floor.getName().c_str(), floor.getId());
        setStartPoint(addMarker(kStartImage, *startRow));
        // Rows count upwards, so a lower end row means down. An end above, or one that is not in
        // the list, gives up.
        startPoint_->runAction(pointTowards(endRow && *endRow < *startRow ? "down" : "up"));
    }
    if (endRow) {
        const Data::Map& floor = floors_[*endRow];
        logDebug("end at floor %s, map id : %d", floor.getName().c_str(), floor.getId());
        setEndPoint(addMarker(kEndImage, *endRow));
    }
}

std::optional<std::size_t> FloorMenu::rowOf(std::optional<int> floorId) const {
    // An empty id matches no floor. The pointer found lies inside floors_, so its distance from
    // the first element is the row.
    const Data::Map* floor = findLast(floors_, [floorId](const Data::Map& map) { return map.getId() == floorId; });
    if (!floor) return std::nullopt;
    return floor - floors_.data();
}

RefPtr<Sprite> FloorMenu::addMarker(const char* image, std::size_t row, float rise) {
    const Rect button = buttons_[row]->getBoundingBox();
    auto marker = Sprite::create(image);
    marker->setPosition({button.width, button.y + button.height / 2 + rise});
    marker->setGlobalZOrder(kControlZ);
    scrollView_->getContent().addChild(marker);
    return marker;
}

}  // namespace LUM
