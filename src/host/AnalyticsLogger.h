#pragma once

#include "navigation/Analytics.h"

namespace LUM {

/// Hands events to the host's analytics logger. A host without one loses them.
class AnalyticsLogger : public Analytics {
public:
    static AnalyticsLogger* getInstance();

    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

}  // namespace LUM
