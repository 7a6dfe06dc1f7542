#pragma once

#include <string>

#include "navigation/CoreEngine.h"

class CoreEngineCallback : public LUM::CoreEngine::Callback {
public:
    virtual ~CoreEngineCallback() = default;
    void onEngineInitialDone() override;
};

namespace LUM {

/// Makes each event of the engine call the host. Doing it again replaces what it installed before.
void installHostHooks();

// These hand the host a link and its message.
void sharePoiWithHost(const std::string& poiId);
void sharePositionWithHost(float x, float y, float floorId);

}  // namespace LUM
