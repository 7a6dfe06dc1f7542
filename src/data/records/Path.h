#pragma once

#include <vector>

#include "data/records/TimeSlot.h"

namespace LUM::Data {

/// A way from one node of the walkable network to another. The way back is a path of its own.
struct Path {
    int id = 0;
    int pathTypeId = 0;
    int startNodeId = 0;
    int endNodeId = 0;
    bool directed = false;
    double distance = 0;  ///< Metres.
    double duration = 0;  ///< Seconds. Routes are weighed by it.
    float durationReverse = 0;
    bool outDoor = false;
    std::vector<TimeSlot> timeSlots{};  ///< When the path is open; always, if there are none.

    int getId() const { return id; }
    int getPathTypeId() const { return pathTypeId; }
    int getStartNodeId() const { return startNodeId; }
    int getEndNodeId() const { return endNodeId; }
    bool isDirected() const { return directed; }
    double getDistance() const { return distance; }
    double getDuration() const { return duration; }
    float getDurationReverse() const { return durationReverse; }
    bool isOutDoor() const { return outDoor; }
    const std::vector<TimeSlot>& getTimeSlots() const { return timeSlots; }
};

}  // namespace LUM::Data
