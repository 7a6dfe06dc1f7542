#pragma once

#include <string>

#include "stage/draw/Sprite.h"
#include "stage/text/Label.h"

namespace LUM {

/// The debug marker of one beacon: an icon under its name, number and last reading.
class BeaconNode : public stage::Node {
public:
    enum class BeaconStatus : int { OutOfRange = 0, InRange = 1, Positioning = 2 };

    static RefPtr<BeaconNode> create() { return stage::create<BeaconNode>(); }

    bool init() override;

    void setBeaconStatus(BeaconStatus status);
    /// Whether the beacon is in range.
    bool isEnable() const { return enable_; }

    /// An empty name keeps the last one. A signal or a distance of 0 is unknown.
    void config(const std::string& name, int number, int signal, float distance);

    const stage::Sprite& getIcon() const { return *beaconIcon_; }
    const stage::Label& getInfoLabel() const { return *infoLabel_; }

private:
    RefPtr<stage::Sprite> beaconIcon_;
    RefPtr<stage::Label> infoLabel_;
    std::string beaconName_;
    bool enable_ = false;
};

}  // namespace LUM
