#pragma once

#include <string>

#include "data/DataManager.h"
#include "navigation/Modes.h"
#include "navigation/PoiIndex.h"
#include "route/PathResult.h"

namespace LUM {

/// The coming step in words.
struct PathMessage {
    std::string text;
    std::string icon;
    float seconds = 0;
    float metres = 0;
    Edge::PathType pathType = Edge::PathType::None;
};

/// What may outweigh the way ahead in a message.
struct MessageContext {
    NavigationStep step = NavigationStep::None;
    bool isInsideLift = false;
    bool showsStaticMap = false;
    PoiIndex::Pois destination;  ///< The records with the destination's id.
};

/// The figures cover the venue paths up to the next escalator, stairs or lift, or that one itself, each in full.
PathMessage pathMessageOf(const PathResult& route, const MessageContext& context, const DataManager& venue);

}  // namespace LUM
