#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/Text.h"
#include "data/LocalizationManager.h"
#include "navigation/Analytics.h"
#include "navigation/HostServices.h"

namespace LUM::test {

/// Stands in for the host app for as long as it lives: its services, its analytics and its texts, where the text of a
/// key is the key.
class RecordingHost : public HostServices, public Analytics {
public:
    using Lines = std::vector<std::string>;

    RecordingHost() {
        setHostServices(this);
        setAnalytics(this);
        LocalizationManager::getInstance()->setHostTextSource([](const std::string& key) { return key; });
    }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;
    ~RecordingHost() override {
        setHostServices(nullptr);
        setAnalytics(nullptr);
        LocalizationManager::getInstance()->setHostTextSource({});
    }

    /// The calls since the last take, such as "showLoading", "rerouteBanner on" or "overviewWithLocation 10 20.5 1".
    Lines takeCalls() { return std::exchange(calls_, {}); }
    /// The analytics events since the last take, such as "Name" or "Name {Count=2, Flag=true, Text=abc}".
    Lines takeEvents() { return std::exchange(events_, {}); }
    Lines takeDebugLines() { return std::exchange(debugLines_, {}); }

    /// Puts a line of the test's own among the calls, to show the order of the two.
    void record(std::string call) { calls_.push_back(std::move(call)); }

    void showLoading() override { record("showLoading"); }
    void dismissLoading() override { record("dismissLoading"); }
    void startLoadingScene() override { record("startLoadingScene"); }
    void setNoRouteBannerVisible(bool visible) override { recordBanner("noRouteBanner", visible); }
    void setChangeEscalatorBannerVisible(bool visible) override { recordBanner("changeEscalatorBanner", visible); }
    void setRerouteBannerVisible(bool visible) override { recordBanner("rerouteBanner", visible); }
    void showOverviewWithPOI(const std::string& poiId) override { record("overviewWithPOI " + poiId); }
    void showOverviewWithLocation(float x, float y, float floorId) override {
        record(formatString("overviewWithLocation %g %g %g", x, y, floorId));
    }
    void showOverViewWithGiftBox(float x, float y, float floorId) override {
        record(formatString("overviewWithGiftBox %g %g %g", x, y, floorId));
    }
    void vibrate(float seconds) override { record("vibrate " + numberText(seconds)); }
    void debugLog(const std::string& line) override { debugLines_.push_back(line); }

    /// A toy cipher: a mark, then the text backwards. Nothing without the mark decrypts.
    std::string encrypt(const std::string& plainText) override {
        return kCipherMark + std::string(plainText.rbegin(), plainText.rend());
    }
    std::string decrypt(const std::string& cipherText) override {
        if (cipherText.empty() || cipherText.front() != kCipherMark) return {};
        return {cipherText.rbegin(), cipherText.rend() - 1};
    }

    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        std::string list;
        for (const auto& [key, value] : parameters) {
            list += (list.empty() ? "" : ", ") + key + "=" + std::visit(ValueText{}, value);
        }
        events_.push_back(list.empty() ? name : name + " {" + list + "}");
    }

private:
    static constexpr char kCipherMark = '~';

    struct ValueText {
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return formatString("%g", number); }
        std::string operator()(const std::string& text) const { return text; }
    };

    void recordBanner(const std::string& banner, bool visible) { record(banner + (visible ? " on" : " off")); }

    Lines calls_;
    Lines events_;
    Lines debugLines_;
};

}  // namespace LUM::test
