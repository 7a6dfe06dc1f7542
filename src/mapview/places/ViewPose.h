#pragma once

#include "stage/scene/Node.h"

namespace LUM {

/// How the camera shows the floor, as far as it matters to what stands on it.
struct ViewPose {
    float scale = 1;
    float rotationDegrees = 0;
    float tiltDegrees = 0;

    /// Whether a venue record's zoom range, ends included, holds the scale.
    template <typename Record>
    bool isInZoomRangeOf(const Record& record) const {
        return record.getMapZoomMin() <= scale && scale <= record.getMapZoomMax();
    }

    /// Makes a node on the floor show upright and at its own size.
    void undoOn(stage::Node& node) const {
        node.setScale(1 / scale);
        node.setRotation(-rotationDegrees);
    }

    bool operator==(const ViewPose& other) const {
        return scale == other.scale && rotationDegrees == other.rotationDegrees && tiltDegrees == other.tiltDegrees;
    }
    bool operator!=(const ViewPose& other) const { return !(*this == other); }
};

}  // namespace LUM
