// Searches, and the current route.

#include "host/JavaRoutes.h"
#include "host/entry/Entry.h"

using namespace LUM;

namespace {

// The searches to a point, a position or a gift box ask for a single route; searchPossiblePath
// asks for as many as kVenueCount.
constexpr int kOneRoute = 1;

// The search runs while the caller evaluates the arguments, so the show flag is set after the
// routes exist and before they are turned into Java objects.
jobject answer(JNIEnv* env, const std::vector<PathResult>& routes, jboolean show) {
    coreEngine().setShowCurrentPathResult(show);
    return buildJavaPathResultByCPathResult(env, routes).release();
}

}  // namespace

// BestPathMode{mode} takes the host's number as it is, so the Java constants must keep the
// numbering of the enumeration.
CONFIG_ENTRY(jobject, searchPathByPOI, (jint from, jint poiId, jboolean show, jint mode), (from, poiId, show, mode)) {
    return answer(env, coreEngine().searchPathByPOI(from, poiId, kOneRoute, BestPathMode{mode}), show);
}

CONFIG_ENTRY(jobject, searchPathByXYFloorId, (jint from, jfloat x, jfloat y, jfloat floorId, jboolean show, jint mode),
             (from, x, y, floorId, show, mode)) {
    return answer(env, coreEngine().searchPathByLocation(from, x, y, floorId, kOneRoute, BestPathMode{mode}), show);
}

// The gift box id arrives as a float. Ids are exact up to 16,777,216; 16,777,217 would already
// arrive as 16,777,216.
CONFIG_ENTRY(jobject, searchPathToGiftboxByXYFloorId,
             (jint from, jfloat x, jfloat y, jfloat floorId, jfloat giftBoxId, jboolean show, jint mode),
             (from, x, y, floorId, giftBoxId, show, mode)) {
    return answer(env,
                  coreEngine().searchPathByGiftLocation(from, x, y, floorId, giftBoxId, kOneRoute, BestPathMode{mode}),
                  show);
}

// Takes no mode from the host: it asks for AllPaths.
CONFIG_ENTRY(jobject, searchPossiblePath, (jint from, jint to, jboolean show), (from, to, show)) {
    return answer(env, coreEngine().searchPath(from, to, RouteRequest::kVenueCount, BestPathMode::AllPaths), show);
}

// The macro builds the exported symbol from this name, so its spelling has to match the Java
// declaration.
CONFIG_ENTRY(void, clearSearhResult, (), ()) {
    coreEngine().clearSearchResult();
}

CONFIG_ENTRY(void, setCurrentPathResult, (jint index), (index)) {
    coreEngine().setCurrentPathResult(index);
}

// The engine gets the mode first, and then the preview menu is put into its overview state.
// Without a registered scene the mode is still set.
CONFIG_ENTRY(void, setCurrentBestPathMode, (jint mode), (mode)) {
    coreEngine().setCurrentBestPathMode(BestPathMode{mode});
    withScene([](MapScene& scene) { scene.getBottomPreviewMenu()->setState(BottomPreviewMenu::State::Overview); });
}

CONFIG_ENTRY(jfloat, getLastSearchTotalDistance, (), ()) {
    return coreEngine().getNavigationTotalDistance();
}

CONFIG_ENTRY(jfloat, getLastSearchRemainDistanceInMeter, (), ()) {
    return coreEngine().getNavigationDistanceRemaining();
}

CONFIG_ENTRY(jfloat, getLastSearchTotalTimeInSec, (), ()) {
    return coreEngine().getNavigationTotalTime();
}

CONFIG_ENTRY(jfloat, getLastSearchRemainTimeInSec, (), ()) {
    return coreEngine().getNavigationTimeRemaining();
}

CONFIG_ENTRY(jint, qelGetCurrentNavitaionStep, (), ()) {
    return static_cast<jint>(coreEngine().getCurrentNavitaionStep());
}
