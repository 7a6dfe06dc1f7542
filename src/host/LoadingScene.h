#pragma once

#include "data/DataRefreshListener.h"
#include "stage/scene/Scene.h"

/// Says that the venue is loading, and gives way to a map scene on the first frame that finds it loaded.
class LoadingScene : public stage::Scene, public LUM::DataRefreshListener {
public:
    static LUM::RefPtr<LoadingScene> create() { return stage::create<LoadingScene>(); }

    ~LoadingScene() override;
    bool init() override;
    void update(float seconds) override;
    void onDataUpdated() override;
};
