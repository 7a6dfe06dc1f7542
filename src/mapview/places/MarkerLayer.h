#pragma once

#include <optional>
#include <vector>

#include "base/Notifications.h"
#include "data/records/Marker.h"
#include "mapview/places/ViewPose.h"
#include "stage/scene/Layer.h"

namespace LUM {

/// The venue's texts and pictures on one floor, in the current language. Each child's tag is its marker's id.
class MarkerLayer : public stage::Layer {
public:
    /// Copies the markers of that floor. `size` is the tile map's.
    static RefPtr<MarkerLayer> create(const std::vector<Data::Marker>& markers, int mapId, stage::Size size);

    MarkerLayer(const std::vector<Data::Marker>& markers, int mapId, stage::Size size);
    bool init() override;

    /// For every frame; nothing shows before the first call. It does nothing while the pose stays the same.
    void followView(const ViewPose& pose);

private:
    struct Entry {
        Data::Marker record;
        RefPtr<stage::Node> node;
    };

    void buildNodes();

    std::vector<Entry> markers_;
    std::optional<ViewPose> pose_;  ///< The one that the nodes fit.
    Notifications::Subscription languageChanges_;
};

}  // namespace LUM
