/*
 * Turns marker records into text or picture nodes and shows them by zoom. The constructor picks
 * the floor's records and sets the size, `init` then builds the nodes, and `followView` fades and
 * adjusts them. A language change builds them all again from the copied records, and the new nodes
 * stay hidden until the next `followView`.
 */
#include "mapview/places/MarkerLayer.h"

#include "base/Text.h"
#include "mapview/FloorPlan.h"
#include "mapview/controls/QELLabel.h"
#include "mapview/places/Fading.h"
#include "mapview/tiles/URLSprite.h"
#include "navigation/CoreEngine.h"

namespace LUM {
namespace {

using stage::Node;

constexpr float kPictureScale = 0.7F;
constexpr float kFontSize = 14;
constexpr stage::Color kTextColor{94, 94, 94};
constexpr float kOutlineWidth = 1;

RefPtr<Node> createPicture(const std::string& url, int markerId) {
    RefPtr<Node> picture = URLSprite::createWithURL(url, formatString("markers/%d.png", markerId), {});
    picture->setScale(kPictureScale);
    return picture;
}

RefPtr<Node> createText(const std::string& text) {
    const RefPtr<stage::Label> label = QELLabel::createWithTTF(text, QELLabel::kCondensedFont, kFontSize);
    label->setTextColor(kTextColor);
    label->setOutline(stage::color::kWhite, kOutlineWidth);
    return label;
}

RefPtr<Node> createNode(const Data::Marker& marker, const FloorPlan& plan) {
    const int language = coreEngine().getLangId();
    const std::string& url = marker.getImage(language);
    // A marker without an image address in the current language is drawn as its text.
    RefPtr<Node> node = url.empty() ? createText(marker.getContent(language)) : createPicture(url, marker.getId());
    node->setPosition(plan.toNode(stage::Vec2(marker.getX(), marker.getY())));
    node->setTag(marker.getId());
    node->setLocalZOrder(marker.getZIndex());
    node->setGlobalZOrder(static_cast<float>(marker.getZIndex()));
    startFaded(*node, false);
    return node;
}

}  // namespace

RefPtr<MarkerLayer> MarkerLayer::create(const std::vector<Data::Marker>& markers, int mapId, stage::Size size) {
    return stage::create<MarkerLayer>(markers, mapId, size);
}

MarkerLayer::MarkerLayer(const std::vector<Data::Marker>& markers, int mapId, stage::Size size) {
    // `buildNodes` needs this height to convert positions, so it is set before `init` runs.
    Node::setContentSize(size);
    for (const Data::Marker& marker : markers) {
        if (marker.getMapId() == mapId) markers_.push_back({marker, nullptr});
    }
}

bool MarkerLayer::init() {
    buildNodes();
    // Text and image are chosen when a node is made, so a new language needs new nodes.
    languageChanges_ = Notifications::observe(CoreEngine::kLanguageChanged, [this] { buildNodes(); });
    return true;
}

void MarkerLayer::buildNodes() {
    removeAllChildren();
    // Without this, an unchanged pose would make `followView` return early and the new nodes would
    // stay hidden.
    pose_.reset();
    const FloorPlan plan(getContentSize().height);
    for (auto& [record, node] : markers_) {
        node = createNode(record, plan);
        addChild(node);
    }
}

void MarkerLayer::followView(const ViewPose& pose) {
    if (pose_ == pose) return;
    pose_ = pose;
    for (const auto& [record, node] : markers_) {
        // Responsive markers turn and scale with the map; for the others the view's effect is
        // undone.
        if (!record.isResponsive()) pose.undoOn(*node);
        // A marker whose status is off stays hidden at every zoom.
        fade(*node, record.getStatus() && pose.isInZoomRangeOf(record));
    }
}

}  // namespace LUM
