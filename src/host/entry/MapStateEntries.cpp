// Saving and restoring the view through the host's MapState objects.

#include "base/Numbers.h"
#include "host/HostClasses.h"
#include "host/entry/Entry.h"

using namespace LUM;

namespace {

// These globals are constructed while the library loads, before JNI_OnLoad stores the VM. That is
// why they are given just names and signatures here.
JavaClass mapStateClass("com/veltrano/qelmap/datamodel/MapState");
JavaClass poiClass("com/qel/mapsdk/cms/model/Pois");
// The host's id is a double, which is why saveToActivity has to narrow it.
JavaMethod getPoiId(poiClass, "getId", "()D");

/// The accessors of one of the host's MapState objects.
struct JavaMapState {
    JNIEnv* env;
    jobject object;

    template <typename Value>
    void set(const char* setter, Value value) const {
        // The signature follows from the C++ type of the value: a float looks for "(F)V", an int
        // for "(I)V". A value of another type would miss the Java setter. The temporary string
        // behind c_str() lives until the end of this statement, so lookup and call must stay in
        // one expression.
        JavaMethod(mapStateClass, setter, signatureOf<void, Value>().c_str()).call(env, object, value);
    }

    template <typename Value>
    Value get(const char* getter) const {
        return JavaMethod(mapStateClass, getter, signatureOf<Value>().c_str()).template call<Value>(env, object);
    }

    // Rotation is left out because the analytics logger's state is saved without it;
    // saveToActivity adds it separately.
    void setViewWithoutRotation(const ViewCoord& view) const {
        set("setMapCoordPivotX", view.pivot.x);
        set("setMapCoordPivotY", view.pivot.y);
        set("setMapCoordPositionX", view.location.x);
        set("setMapCoordPositionY", view.location.y);
        set("setMapCoordScale", view.scale);
        set("setMapCoordTilt", view.tilt);
    }

    // The mode is stored as its enumeration number, which restore later reads back. Renumbering
    // the modes would change the meaning of states already saved.
    void setFloorAndMode(const MapScene& scene) const {
        set("setMapId", scene.getCurrentFloorId());
        set("setMapMode", static_cast<int>(coreEngine().getMapMode()));
    }

    ViewCoord getView() const {
        ViewCoord view;
        view.pivot = {get<float>("getMapCoordPivotX"), get<float>("getMapCoordPivotY")};
        view.location = {get<float>("getMapCoordPositionX"), get<float>("getMapCoordPositionY")};
        view.scale = get<float>("getMapCoordScale");
        view.tilt = get<float>("getMapCoordTilt");
        view.rotation = get<float>("getMapCoordRotation");
        return view;
    }
};

LocalRef mapStateOf(JNIEnv* env, HostClass& owner, jobject object) {
    LocalRef state = owner.type().objectField(env, object, "mapState", "Lcom/veltrano/qelmap/datamodel/MapState;");
    if (!state.get()) logError("Cannot save the map's state: the host's mapState is null");
    return state;
}

void saveToActivity(JNIEnv* env, jobject activity, const MapScene& scene) {
    const LocalRef object = mapStateOf(env, hostActivity, activity);
    const LocalRef poi =
        hostActivity.type().objectField(env, activity, "selectedPOI", "Lcom/qel/mapsdk/cms/model/Pois;");
    // JavaMapState keeps a bare reference, so the LocalRef above has to outlive it.
    const JavaMapState state{env, object.get()};
    state.setViewWithoutRotation(scene.getMapCoord());
    state.set("setMapCoordRotation", scene.getMapCoord().rotation);
    // A double beyond the range of int has no defined result in a plain C++ cast, hence the
    // helper.
    state.set("setSelectedPOIId", saturatingCast<int>(getPoiId.call<double>(env, poi.get())));
    state.set("setIndoor", hostActivity.type().booleanField(env, activity, "isIndoorMode"));
    state.setFloorAndMode(scene);
}

void saveToAnalytics(JNIEnv* env, jobject logger, const MapScene& scene) {
    const LocalRef object = mapStateOf(env, hostAnalytics, logger);
    const JavaMapState state{env, object.get()};
    state.setViewWithoutRotation(scene.getMapCoord());
    state.setFloorAndMode(scene);
}

// Reads the view and the point of interest before it changes the scene, then applies floor, view,
// selection and mode in that order.
void restore(const JavaMapState& state, MapScene& scene) {
    const ViewCoord view = state.getView();
    const int poiId = state.get<int>("getSelectedPOIId");
    // The floor first: it brings its own limits for the scale, and its own points of interest.
    scene.setCurrentFloorById(state.get<int>("getMapId"), false);
    // All seven numbers stand or fall together: one NaN in the tilt leaves the whole view as the
    // floor change left it, while the selection and the mode are still restored.
    if (areFinite(
            {view.pivot.x, view.pivot.y, view.location.x, view.location.y, view.scale, view.tilt, view.rotation})) {
        scene.setMapCoord(view);
    }
    scene.setSelectedPOIId(poiId);
    // FollowMe serves as the highest valid number, so a mode added after it must replace it here.
    // For a number out of range the current mode stays.
    if (const auto mode = enumerated(state.get<int>("getMapMode"), EngineMapMode::FollowMe))
        coreEngine().setMapMode(*mode);
}

}  // namespace

ACTIVITY_ENTRY(void, nativeUpdateMapState, (), ()) {
    withScene([&](const MapScene& scene) { saveToActivity(env, self, scene); });
}

ANALYTICS_ENTRY(void, nativeUpdateMapState, (), ()) {
    withScene([&](const MapScene& scene) { saveToAnalytics(env, self, scene); });
}

// The braces build a JavaMapState around the host's object, valid just for this call. Without a
// registered scene nothing is restored.
ACTIVITY_ENTRY(void, nativeSetMapState, (jobject state), (state)) {
    if (!state) return logError("Ignored a null map state");
    withScene([&](MapScene& scene) { restore({env, state}, scene); });
}
