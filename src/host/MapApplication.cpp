#include "host/MapApplication.h"

#include <cmath>

#include "base/Immortal.h"
#include "data/LocalizationManager.h"
#include "host/AnalyticsLogger.h"
#include "host/HostClasses.h"
#include "host/HostLog.h"
#include "host/ZAVMapUtils.h"
#include "navigation/CoreEngine.h"
#include "stage/Device.h"
#include "stage/Director.h"
#include "stage/services/Files.h"
#include "stage/text/Fonts.h"

using namespace LUM;
using stage::director;

namespace {

class HostDevice : public stage::Device {
public:
    void vibrate(float seconds) override { hostSurface.call("vibrate", seconds); }
    void setAccelerometerEnabled(bool enabled) override { hostSurface.call("setAccelerometerEnabled", enabled); }
    void setFrameInterval(float seconds) override { hostSurface.call("setFrameInterval", seconds); }
};

stage::Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

MapApplication& mapApplication() {
    static Immortal<MapApplication> instance;
    return *instance;
}

MapApplication::MapApplication() {
    static Immortal<HostDevice> device;
    stage::plugInDevice(device.get());
    setHostServices(ZAVMapUtils::getInstance());
    setMapHost(ZAVMapUtils::getInstance());
    setArHost(ZAVMapUtils::getInstance());
    setAnalytics(AnalyticsLogger::getInstance());
    LocalizationManager::getInstance()->setHostTextSource(
        [](const std::string& key) { return hostActivity.call<std::string>("getLocalizedString", key); });
}

void MapApplication::configure(const std::string& assetFolder, const std::string& writableFolder,
                               const std::vector<std::string>& fontFiles, std::string shareKeyText) {
    if (std::exchange(configured_, true)) return logError("Ignored nativeConfigure: it may be called only once");
    stage::files().setSearchPaths({assetFolder});
    stage::files().setWritablePath(writableFolder);
    stage::fonts().load(fontFiles);
    ZAVMapUtils::getInstance()->setShareKeyText(std::move(shareKeyText));
}

void MapApplication::setScreenInfo(int widthPixels, int heightPixels, float density) {
    const stage::Size points = sizeOf(widthPixels, heightPixels) * (1 / density);
    if (!(density > 0 && points.width > 0 && points.height > 0 && stage::isFinite(points.toVec2()))) {
        return logError("Ignored a screen of %d by %d pixels at the density %g", widthPixels, heightPixels, density);
    }
    androidScreenWidth_ = static_cast<float>(widthPixels) / density;
    androidScreenHeight_ = static_cast<float>(heightPixels) / density;
}

void MapApplication::surfaceCreated(int widthPixels, int heightPixels) {
    if (!configured_ || androidScreenWidth_ == 0) {
        return logError("Ignored nativeSurfaceCreated: nativeConfigure and nativeSetScreenInfo come first");
    }
    renderer_.onNewContext();
    director().setSurfacePixels(sizeOf(widthPixels, heightPixels));
    if (!launched_) launch();
}

void MapApplication::launch() {
    CoreEngine::getInstance();
    director().setContentScaleFactor(kContentScaleFactor);
    director().setWindowSize({androidScreenWidth_, androidScreenHeight_});
    stage::files().addSearchPath(stage::files().getWritablePath());
    launched_ = true;
    stage::device().setFrameInterval(kFrameSeconds);
}

void MapApplication::surfaceChanged(int widthPixels, int heightPixels) const {
    if (requireLaunch("nativeSurfaceChanged")) director().setSurfacePixels(sizeOf(widthPixels, heightPixels));
}

void MapApplication::drawFrame(float seconds) {
    if (!requireLaunch("nativeDrawFrame")) return;
    director().advance(seconds);
    renderer_.render(director().compose(), director().getClearColor());
}

void MapApplication::applicationDidEnterBackground() const {
    if (requireLaunch("nativePause")) director().pause();
}

void MapApplication::applicationWillEnterForeground() const {
    if (requireLaunch("nativeResume")) director().resume();
}

bool MapApplication::requireLaunch(const char* call) const {
    if (!launched_) logError("Ignored %s: nativeSurfaceCreated comes first", call);
    return launched_;
}
