// Settings, and what the host's sensors report.

#include "host/entry/Entry.h"
#include "host/jni/JavaMethod.h"

using namespace LUM;

namespace {

using Config = CoreEngine::Config;

JavaClass configClass("com/veltrano/qelmap/datamodel/NativeMapConfig");

JavaClass listClass("java/util/List");
JavaMethod listSize(listClass, "size", "()I");
// Gives a plain Object, so beaconsOf checks the class of each element before calling beacon
// methods on it.
JavaMethod listGet(listClass, "get", "(I)Ljava/lang/Object;");

JavaClass beaconClass("com/qel/mapsdk/location/QELBeacon");
JavaMethod getMajor(beaconClass, "getMajorIntValue", "()I");
JavaMethod getRssi(beaconClass, "getRssiIntValue", "()I");
JavaMethod getDistance(beaconClass, "getDistance", "()D");
JavaMethod getUsingForTrilateration(beaconClass, "getUsingForTrilateration", "()Z");

// Copies the whole configuration, changes the one field that the member pointer names and hands
// the copy back, so each change passes through setConfig. Field and Value are deduced apart, which
// lets a jboolean be assigned to a bool.
template <typename Field, typename Value>
void changeConfig(Field Config::*field, Value value) {
    Config config = coreEngine().getConfig();
    config.*field = value;
    coreEngine().setConfig(config);
}

LocalRef toJava(JNIEnv* env, const Config& config) {
    LocalRef object = JavaMethod::constructor(configClass, "()V").construct(env);
    // decltype(value) picks the setter's signature from the field's type. Changing a Config field
    // from float to double would thus need a Java setter that takes a double. The setter names
    // must keep the host's spelling, odd as it may look.
    const auto set = [&](const char* setter, auto value) {
        JavaMethod(configClass, setter, signatureOf<void, decltype(value)>().c_str()).call(env, object.get(), value);
    };
    set("setDestinationThreshold", config.destinationThreshold);
    set("setRerouteThreshold", config.rerouteThreshold);
    set("setPassDestinationAlertThreadhols", config.passDestinationThreshold);
    set("setDebugEnable", config.debugEnable);
    set("setNavigationRecenterDelta", config.navigationRecenterDelta);
    set("setNavigationRecenterWaitingTime", config.navigationRecenterWaitingTime);
    return object;
}

// The result can be shorter than the list, since unusable elements are skipped. With three
// elements and a bad middle one, the log names beacon 1 and two beacons come back.
std::vector<SPBeacon> beaconsOf(JNIEnv* env, jobject list) {
    std::vector<SPBeacon> beacons;
    for (int i = 0, count = listSize.call<int>(env, list); i < count; ++i) {
        // Held for one turn of the loop, so a long list does not pile up local references in the
        // JVM.
        const auto element = listGet.call<LocalRef>(env, list, i);
        if (!beaconClass.isInstance(env, element.get())) {
            logError("Ignored beacon %d: it is null, or no beacon", i);
            continue;
        }
        // Added after the class check, so a rejected element leaves no blank beacon behind.
        SPBeacon& beacon = beacons.emplace_back();
        beacon.deviceId = getMajor.call<int>(env, element.get());
        beacon.rssi = getRssi.call<int>(env, element.get());
        beacon.distance = getDistance.call<double>(env, element.get());
        beacon.usingForTrilateration = getUsingForTrilateration.call<bool>(env, element.get());
    }
    return beacons;
}

}  // namespace

CONFIG_ENTRY(void, setDestinationThreshold, (jfloat metres), (metres)) {
    changeConfig(&Config::destinationThreshold, metres);
}

CONFIG_ENTRY(void, setRerouteThreshold, (jfloat metres), (metres)) {
    changeConfig(&Config::rerouteThreshold, metres);
}

CONFIG_ENTRY(void, setPassDestinataionThreshold, (jfloat metres), (metres)) {
    changeConfig(&Config::passDestinationThreshold, metres);
}

CONFIG_ENTRY(void, setEnableDebug, (jboolean enable), (enable)) {
    changeConfig(&Config::debugEnable, enable);
}

// The host gets a new object filled with the present values. Changing it does not change the
// engine; the setters above do that.
CONFIG_ENTRY(jobject, getMapConfig, (), ()) {
    return toJava(env, coreEngine().getConfig()).release();
}

CONFIG_ENTRY(jint, getLangId, (), ()) {
    return coreEngine().getLangId();
}

// Sets the language that getLangId reads, though the two are declared on different Java classes.
ACTIVITY_ENTRY(void, nativeSetLangId, (jint id), (id)) {
    coreEngine().setLangId(id);
}

// Position

CONFIG_ENTRY(void, onIndoorLocationUpdate, (jint beaconType, jint mapId, jdouble x, jdouble y, jdouble z),
             (beaconType, mapId, x, y, z)) {
    // One NaN or infinity drops the whole update, before any of it is narrowed to float. The
    // previous position is left as it was.
    if (!areFinite({x, y, z})) return;
    const SPLocation location(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), mapId);
    coreEngine().onIndoorLocationUpdate(BeaconType{beaconType}, location);
}

CONFIG_ENTRY(void, onExitIndoor, (), ()) {
    coreEngine().onExitIndoor();
}

// The three getters below do not make this test themselves, so the host should ask here before it
// uses their values.
CONFIG_ENTRY(jboolean, isCurrentLocationAvailable, (), ()) {
    return CoreEngine::hasCurrentLocation();
}

// This getter and the two after it each read the position afresh on their own call.
CONFIG_ENTRY(jfloat, getCurrentLocationX, (), ()) {
    return coreEngine().getCurrentLocation().x;
}

CONFIG_ENTRY(jfloat, getCurrentLocationY, (), ()) {
    return coreEngine().getCurrentLocation().y;
}

CONFIG_ENTRY(jint, getCurrentLocationMapId, (), ()) {
    return coreEngine().getCurrentLocation().floor;
}

// A null list leaves the engine's beacons untouched, whereas an empty list is passed on as an
// empty vector. Both branches are void, as the conditional requires.
CONFIG_ENTRY(void, setBeacons, (jobject list), (list)) {
    list ? coreEngine().setBeacons(beaconsOf(env, list)) : logError("Ignored a null list of beacons");
}

// Compass

CONFIG_ENTRY(void, onCompassUpdate, (jfloat degrees), (degrees)) {
    coreEngine().onCompassUpdate(degrees);
}

// The number is an accuracy level, not a heading: it goes to onDeviceCompassUpdate, while degrees
// go to onCompassUpdate.
CONFIG_ENTRY(void, changeAccuracyLevel, (jint level), (level)) {
    coreEngine().onDeviceCompassUpdate(level);
}

CONFIG_ENTRY(void, setEnableCompassVersion, (jboolean enable), (enable)) {
    coreEngine().setEnableCompassVersion(enable);
}

CONFIG_ENTRY(void, nativeSetDeviceSupportCompass, (jboolean supported), (supported)) {
    coreEngine().deviceSupportsCompass = supported;
}
