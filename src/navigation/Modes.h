#pragma once

// The numbers are the host's. It may pass others too.

namespace LUM {

/// What the map shows and follows. `CoreEngine::MapMode` names it; the legacy view has a `MapMode` of its own.
enum class EngineMapMode : int { Browse = 0, Navigation = 1, FollowMe = 2 };

enum class ViewMode : int { Map = 0, Overview = 1, Navigating = 3 };

enum class NavigationStep : int {
    None = 0,
    OnTheWay = 1,
    InLift = 2,
    Arrived = 3,
    Bypassed = 4,
    OnEscalator = 6,
    OnStairs = 7,
};

enum class BestPathMode : int {
    AllPaths = 0,  ///< Every path that is open now. An unknown mode means this too.
    LiftOnly = 1,  ///< No escalators or stairs, and no regard for opening times.
    NoLift = 2,    ///< Every path that is open now, except lifts.
};

/// What is selected on the map.
enum class ShareType : int { PointOfInterest = 0, DroppedPin = 1, Nothing = 2, GiftBox = 3 };

/// What a position was worked out from. An unknown type is an ordinary one.
enum class BeaconType : int { None = 0, Ordinary = 1, EntryPath = 3, Lift = 4, EntryPoint = 16 };

enum class Turn : int { Straight = 1, Left = 2, Right = 3 };

/// The id of no point of interest, gift box, node or edge.
constexpr int kNoId = -1;

}  // namespace LUM
