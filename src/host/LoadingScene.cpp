#include "host/LoadingScene.h"

#include "data/DataManager.h"
#include "mapview/MapScene.h"
#include "navigation/Texts.h"

namespace {

constexpr float kFontSize = 24;

}  // namespace

LoadingScene::~LoadingScene() {
    LUM::venueData().removeRefreshListener(this);
}

bool LoadingScene::init() {
    if (!Scene::init()) return false;
    stage::director().setClearColor(stage::color::kClear);
    const auto label = stage::Label::create(LUM::hostText("QELMAP_LOADING"), {"Arial", kFontSize});
    label->setTextColor(stage::color::kBlack);
    label->setPosition(getContentSize().centre());
    addChild(label);
    scheduleUpdate();
    return true;
}

void LoadingScene::update(float /*seconds*/) {
    if (LUM::venueData().loaded()) onDataUpdated();
}

void LoadingScene::onDataUpdated() {
    stage::director().runScene(LUM::MapScene::create());
}
