#pragma once

#include <cstdint>
#include <string>

#include "ar/ArHost.h"
#include "mapview/MapHost.h"
#include "navigation/HostServices.h"

namespace LUM {

/// The host's services, for the engine and the views. Each is a static method of the host's configuration class; one
/// that the host lacks does nothing, and gives 0, false or the empty text.
class ZAVMapUtils : public HostServices, public MapHost, public ArHost {
public:
    static ZAVMapUtils* getInstance();

    /// The deployment's key for share links. It goes to the host's cipher, and nowhere else.
    void setShareKeyText(std::string key) { shareKeyText_ = std::move(key); }
    std::string encrypt(const std::string& plainText) override;
    std::string decrypt(const std::string& cipherText) override;

    // Scenes
    void startLoadingScene() override;
    void showAr();
    void exitAr();
    void startNavigation();

    // The host's screens, prompts and banners
    void showLoading() override;
    void dismissLoading() override;
    void showOverviewWithPOI(const std::string& poiId) override;
    void showOverviewWithLocation(float x, float y, float floorId) override;
    void showOverViewWithGiftBox(float x, float y, float floorId) override;
    void setOverViewTitle(const std::string& title) override;
    void showAlertPromp(const std::string& title, const std::string& message, const std::string& button);
    void showShareList() override;
    void setQuickPickViewVisible(bool visible) override;
    void setNoRouteBannerVisible(bool visible) override;
    void setChangeEscalatorBannerVisible(bool visible) override;
    void setRerouteBannerVisible(bool visible) override;
    void setNoLiftBannerVisible(bool visible);
    /// All but the no-lift banner.
    void hideAllBanners();

    // The camera, and the heading calibration
    void startRunningCamera() override;
    void stopRunningCamera() override;
    std::optional<float> getHorizontalViewAngle() override;
    void updateCalibrationProgress(float progress) override;
    void hideCalibrationPrompt() override;
    void calibrationProcessDidUpdate(float progress);
    void didCalibrateBearing(int count);
    void startUpdateDeviceMotion() override;
    void stopUpdateDeviceMotion() override;
    float getYawAngle() override;
    void getLinearAcceleration(double& x, double& y, double& z) override;

    // The rest
    void didGiftboxPress(const std::string& giftBoxId, bool isNear, int status) override;
    void onFloorChange(int floorIndex) override;
    bool isBundleDataLatest() override;
    std::int64_t getTimestampFromString(const std::string& dateTime);
    void debugLog(const std::string& line) override;
    void vibrate(float seconds) override;
    float contentScaleFactor() override;

private:
    std::string shareKeyText_;
};

}  // namespace LUM
