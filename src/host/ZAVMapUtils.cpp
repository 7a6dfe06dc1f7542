/*
 * Carries calls from the engine and the views to static methods of the host's configuration class,
 * and passes a few others to the scene director, the AR session, the map scene or the device. Most
 * host calls go through ask, which looks the method up by name and types, logs the outcome and
 * then makes the call; two services test the lookup themselves. The AR and loading screens first
 * need the launch that MapApplication tracks. The one piece of state is the share key, which has
 * to be set before encrypt or decrypt is used.
 */
#include "host/ZAVMapUtils.h"

#include "ar/ArSession.h"
#include "base/Immortal.h"
#include "base/Log.h"
#include "host/HostClasses.h"
#include "host/LoadingScene.h"
#include "host/MapApplication.h"
#include "mapview/MapScene.h"
#include "stage/Device.h"

namespace LUM {
namespace {

// The result and argument types go into the lookup with the name, since JNI finds a method by name
// and signature. The name in the log is a parameter of its own because one caller reports a
// different name from the one it looks up.
template <typename Result = void, typename... Arguments>
bool findService(const char* method, const char* nameInLog) {
    const bool isFound = hostConfig.has<Result, Arguments...>(method);
    logDebug("QELMapConfig, %s %s", nameInLog, isFound ? "success" : "fail");
    return isFound;
}

// Result cannot be deduced, so a caller names it or gets void; the argument types come from the
// values passed. Changing a float parameter to double therefore asks the host for a different
// method.
template <typename Result = void, typename... Arguments>
Result ask(const char* method, const Arguments&... arguments) {
    // Run for its log line alone. The call below is made whatever the answer, and yields the zero,
    // false or empty result when the host lacks the method.
    findService<Result, Arguments...>(method, method);
    return hostConfig.call<Result>(method, arguments...);
}

}  // namespace

ZAVMapUtils* ZAVMapUtils::getInstance() {
    // Built on the first call; C++ makes a second thread wait until that is done.
    static Immortal<ZAVMapUtils> instance;
    return instance.get();
}

// Only the sealed text is logged: the plain one, and the text that decrypt opens, would show where a user is.
std::string ZAVMapUtils::encrypt(const std::string& plainText) {
    std::string cipherText = ask<std::string>("encrypt", plainText, shareKeyText_);
    logDebug("encrypt : %s", cipherText.c_str());
    return cipherText;
}

// Sends the same key as encrypt, so a text sealed under one key has to be opened before the key is
// replaced.
std::string ZAVMapUtils::decrypt(const std::string& cipherText) {
    return ask<std::string>("decrypt", cipherText, shareKeyText_);
}

// The launch is tested before the director is touched; too early a call leaves just the error that
// requireLaunch logs.
void ZAVMapUtils::startLoadingScene() {
    if (mapApplication().requireLaunch("startLoadingScene")) stage::director().runScene(LoadingScene::create());
}

void ZAVMapUtils::showAr() {
    if (mapApplication().requireLaunch("showAr")) ArSession::showAr();
}

void ZAVMapUtils::exitAr() {
    if (mapApplication().requireLaunch("exitAr")) ArSession::exitAr();
}

// Needs a registered map scene instead of the launch test, and without one does nothing and logs
// nothing. The RefPtr keeps the scene alive during the call.
void ZAVMapUtils::startNavigation() {
    if (const RefPtr<MapScene> scene = MapScene::registered()) scene->startNavigation();
}

void ZAVMapUtils::showLoading() {
    ask("showLoading");
}

// The quoted text is the host's own method name and may differ from the C++ one, here hideLoading.
// Renaming the C++ method must leave it alone.
void ZAVMapUtils::dismissLoading() {
    ask("hideLoading");
}

void ZAVMapUtils::showOverviewWithPOI(const std::string& poiId) {
    ask("showOverviewWithPOI", poiId);
}

void ZAVMapUtils::showOverviewWithLocation(float x, float y, float floorId) {
    ask("showOverviewWithXYFloorId", x, y, floorId);
}

// Calls the host only after a successful lookup. The log shows the plain overview's name, so a
// "fail" beside showOverviewWithXYFloorId can stem from this method too.
void ZAVMapUtils::showOverViewWithGiftBox(float x, float y, float floorId) {
    constexpr const char* kMethod = "showOverviewToGiftboxWithXYFloorId";
    if (findService<void, float, float, float>(kMethod, "showOverviewWithXYFloorId")) {
        hostConfig.call(kMethod, x, y, floorId);
    }
}

void ZAVMapUtils::setOverViewTitle(const std::string& title) {
    ask("setOverviewTitle", title);
}

void ZAVMapUtils::showAlertPromp(const std::string& title, const std::string& message, const std::string& button) {
    ask("showAlertPrompt", title, message, button);
}

void ZAVMapUtils::showShareList() {
    ask("showShareList");
}

void ZAVMapUtils::setQuickPickViewVisible(bool visible) {
    ask("setQuickPickViewVisible", visible);
}

void ZAVMapUtils::setNoRouteBannerVisible(bool visible) {
    ask("setNoRouterBannerVisible", visible);
}

void ZAVMapUtils::setChangeEscalatorBannerVisible(bool visible) {
    ask("setChangeEscalatorDirectionBannerVisible", visible);
}

void ZAVMapUtils::setRerouteBannerVisible(bool visible) {
    ask("setRerouteBannerVisible", visible);
}

void ZAVMapUtils::setNoLiftBannerVisible(bool visible) {
    ask("setNoLiftBannerVisible", visible);
}

void ZAVMapUtils::hideAllBanners() {
    setRerouteBannerVisible(false);
    setChangeEscalatorBannerVisible(false);
    setNoRouteBannerVisible(false);
}

void ZAVMapUtils::startRunningCamera() {
    ask("startRunningCamera");
}

void ZAVMapUtils::stopRunningCamera() {
    ask("stopRunningCamera");
}

// Tests the lookup itself, because ask would turn a missing method into an angle of 0. An empty
// optional lets the caller tell "no answer" from a real number.
std::optional<float> ZAVMapUtils::getHorizontalViewAngle() {
    constexpr const char* kMethod = "getHorizontalViewAngle";
    if (!findService<float>(kMethod, kMethod)) return std::nullopt;
    return hostConfig.call<float>(kMethod);
}

void ZAVMapUtils::updateCalibrationProgress(float progress) {
    ask("updateCalibrationProgress", progress);
}

void ZAVMapUtils::hideCalibrationPrompt() {
    ask("hideCalibrationPrompt");
}

// Runs the other way from updateCalibrationProgress: the progress goes to the AR session and no
// host method is asked.
void ZAVMapUtils::calibrationProcessDidUpdate(float progress) {
    ArSession::calibrationProcessDidUpdate(progress);
}

void ZAVMapUtils::didCalibrateBearing(int count) {
    ArSession::didCalibrateBearing(count);
}

void ZAVMapUtils::startUpdateDeviceMotion() {
    ask("startUpdateDeviceMotion");
}

void ZAVMapUtils::stopUpdateDeviceMotion() {
    ask("stopUpdateDeviceMotion");
}

float ZAVMapUtils::getYawAngle() {
    return ask<float>("getYawAngle");
}

// Each axis is a host call of its own, answered as a float and widened to double. An axis whose
// method is missing becomes 0 while the others keep their values. One call writes four debug
// lines: three lookups and the sum-up.
void ZAVMapUtils::getLinearAcceleration(double& x, double& y, double& z) {
    x = ask<float>("getAccelerationX");
    y = ask<float>("getAccelerationY");
    z = ask<float>("getAccelerationZ");
    logDebug("x: %f, y: %f, z:%f", x, y, z);
}

void ZAVMapUtils::didGiftboxPress(const std::string& giftBoxId, bool isNear, int status) {
    ask("didGiftBoxPress", giftBoxId, isNear, status);
}

void ZAVMapUtils::onFloorChange(int floorIndex) {
    logDebug("ZAVMapUtils::onFloorChange, %d", floorIndex);
}

bool ZAVMapUtils::isBundleDataLatest() {
    return ask<bool>("isBundleDataLatest");
}

// The 64-bit result matches a Java long. A 0 may also mean that the host has no such method.
std::int64_t ZAVMapUtils::getTimestampFromString(const std::string& dateTime) {
    logDebug("strDate : %s", dateTime.c_str());
    return ask<std::int64_t>("getTimestampFromString", dateTime);
}

void ZAVMapUtils::debugLog(const std::string& line) {
    ask("nativeDebugLog", line);
}

void ZAVMapUtils::vibrate(float seconds) {
    stage::device().vibrate(seconds);
}

float ZAVMapUtils::contentScaleFactor() {
    return MapApplication::kContentScaleFactor;
}

}  // namespace LUM
