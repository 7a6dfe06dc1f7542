/*
 * Turns the route ahead into the text, icon, time and distance of the coming step. `wayAhead` goes
 * along the nodes until a path is not a walking one, and picks the text of that path type, the
 * venue's custom words or the host's general phrase. `pathMessageOf` then lets the trip's state
 * outrank this: a static map first, then a passed destination, an arrival and the inside of a
 * lift. Such notices carry no time or distance.
 */
#include "navigation/PathMessage.h"

#include <utility>

#include "base/Containers.h"
#include "navigation/Texts.h"

namespace LUM {
namespace {

using PathType = Edge::PathType;

constexpr const char* kStraightIcon = "icon_navi_straight@2x.png";
constexpr const char* kInsideLiftIcon = "icon_nav_lift@2x";
constexpr const char* kDestinationIcon = "icon_nav_des_black@2x";
constexpr const char* kBypassIcon = "icon_nav_bypass@2x";

/// The type of a step that follows no venue path: a link, or the one after the last.
constexpr PathType kNoPath{0};
/// Only so many steps decide the icon and the path type.
constexpr std::size_t kStepsAnnounced = 2;

// Expects a special type: whatever is not an escalator, a lift or `StairsUp` gets the icon for
// stairs down.
const char* iconOf(PathType specialType) {
    if (isEscalator(specialType)) return "icon_navi_escalator@2x.png";
    if (isLift(specialType)) return "icon_navi_lift@2x.png";
    return specialType == PathType::StairsUp ? "icon_nav_stair_up@2x" : "icon_nav_stair_down@2x";
}

PathType typeOf(const Edge* path) {
    return path ? path->getPathType() : kNoPath;
}

/// The venue's own words for the first two steps, or null.
const Data::LocalizedText* customText(const PathResult& route, const DataManager& venue) {
    const auto idOf = [&](std::size_t step) {
        return step < route.nodes.size() ? route.nodes[step].getNextEdgeId() : Edge::kNoId;
    };
    // Order counts: a message with the paths 12, 15 fits a route that leaves its first node by
    // edge 12 and its second by 15. Ids after the second are not compared.
    const auto* custom = findFirst(venue.customStepMessages(), [&](const Data::CustomStepMessage& message) {
        const std::vector<int>& paths = message.getPaths();
        return paths.size() >= 2 && paths[0] == idOf(0) && paths[1] == idOf(1);
    });
    return custom ? &custom->message : nullptr;
}

/// Nothing where there is no word to say about `type`.
std::optional<std::string> pathTypeText(PathType type, const DataManager& venue) {
    std::string text = venueText(venue.getPathTypeById(static_cast<int>(type)).message);
    if (type == kNoPath && text.empty()) return std::nullopt;
    return text;
}

PathMessage wayAhead(const PathResult& route, const DataManager& venue) {
    PathMessage message{{}, kStraightIcon};
    std::optional<std::string> specialText;
    bool walksOn = false;
    // Each round looks one node ahead. Adding to `step`, not subtracting from the unsigned size,
    // keeps an empty route from entering the loop.
    for (std::size_t step = 0; step + 1 < route.nodes.size(); ++step) {
        const Edge* path = route.venueEdgeOf(route.nodes[step]);
        const Edge* nextPath = route.venueEdgeOf(route.nodes[step + 1]);
        if (path) {
            message.seconds += static_cast<float>(path->getWeight());
            message.metres += static_cast<float>(path->getDistance());
        }

        // A walk takes the type of what follows it. For a walk of 20 m and then a lift, the first
        // round adds the 20 m, picks the lift's icon and stops before the lift's own length is
        // added.
        const PathType type = isWalking(typeOf(path)) ? typeOf(nextPath) : typeOf(path);
        if (step < kStepsAnnounced) {
            message.pathType = isWalking(type) ? PathType::None : type;
            if (isSpecial(type)) message.icon = iconOf(type);
            if (auto text = isWalking(type) ? std::nullopt : pathTypeText(type, venue)) specialText = std::move(text);
        }
        // A pair with a link in it neither ends the loop nor counts as walking on.
        if (!path || !nextPath) continue;
        if (!isWalking(type)) break;
        walksOn = true;
    }

    // Two walking paths in a row rule out the special and custom texts, but not the icon: walk,
    // walk, lift gives the general phrase with the lift icon, found in the second round.
    if (!walksOn && specialText) {
        message.text = *specialText;
    } else if (const Data::LocalizedText* custom = walksOn ? nullptr : customText(route, venue)) {
        message.text = venueText(*custom);
    } else {
        message.text = hostText("QELMAP_NAV_FOLLOW_THE_ROUTE");
    }
    return message;
}

// The last step message on one line and the name below it, from the last record that is not
// covered. Without such a record the caller uses the host's arrival text.
std::optional<std::string> arrivalText(const PoiIndex::Pois& destination) {
    const auto* poi = findLast(destination, [](const Data::POI* record) { return record->isNotCovered(); });
    if (!poi) return std::nullopt;
    return venueText((*poi)->getlastStepMessage()) + '\n' + venueText((*poi)->getName());
}

}  // namespace

PathMessage pathMessageOf(const PathResult& route, const MessageContext& context, const DataManager& venue) {
    // The records are read first: a host that is asked for a text may replace the venue.
    const std::string destinationName = context.destination.empty() ? "" : venueText(context.destination[0]->getName());
    const std::optional<std::string> arrival = arrivalText(context.destination);
    PathMessage ahead = wayAhead(route, venue);
    const PathType pathType = context.isInsideLift ? PathType::LiftUp : ahead.pathType;
    const auto notice = [pathType](std::string text, const char* icon) {
        return PathMessage{std::move(text), icon, 0, 0, pathType};
    };

    if (context.showsStaticMap) return notice(destinationName, kDestinationIcon);
    if (context.step == NavigationStep::Bypassed) {
        return notice(hostText("QELMAP_NAV_DESTINATION_BYPASSED"), kBypassIcon);
    }
    if (context.step == NavigationStep::Arrived) {
        return notice(arrival ? *arrival : hostText("QELMAP_NAV_DESTINATION_ARRIVED"), kDestinationIcon);
    }
    if (context.isInsideLift) return notice(hostText("QELMAP_NAV_LIFT_INSIDE"), kInsideLiftIcon);
    return ahead;
}

}  // namespace LUM
