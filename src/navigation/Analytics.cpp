/*
 * Keeps the current analytics in one Plug slot that all callers share.
 */
#include "navigation/Analytics.h"

#include "base/Plug.h"

namespace LUM {

Analytics& analytics() {
    return Plug<Analytics>::get();
}

void setAnalytics(Analytics* implementation) {
    Plug<Analytics>::set(implementation);
}

}  // namespace LUM
