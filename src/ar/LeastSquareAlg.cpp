/*
 * Fits a line by least squares in one pass over the points, gathering sums of offsets from the
 * first point and deriving slope, intercept and correlation from them. The outputs are zeroed
 * first, so an early return leaves them defined.
 */
#include "ar/LeastSquareAlg.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace LUM {

int LeastSquareAlg::linreg(int n, const std::vector<double>& x, const std::vector<double>& y, double& slope,
                           double& intercept, double* r) {
    slope = intercept = 0;
    if (r) *r = 0;
    // A negative n becomes 0 before the cast, which would otherwise turn it into a huge count.
    const std::size_t count = std::min({static_cast<std::size_t>(std::max(n, 0)), x.size(), y.size()});

    // Measured from the first point, so that equal values give a spread of exactly 0.
    double sumX = 0;
    double sumY = 0;
    double sumXX = 0;
    double sumXY = 0;
    double sumYY = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double dx = x[i] - x[0];
        const double dy = y[i] - y[0];
        sumX += dx;
        sumY += dy;
        sumXX += dx * dx;
        sumXY += dx * dy;
        sumYY += dy * dy;
    }
    const auto points = static_cast<double>(count);
    const double spreadX = points * sumXX - sumX * sumX;
    const double spreadY = points * sumYY - sumY * sumY;
    const double covariance = points * sumXY - sumX * sumY;
    // Also catches zero points and one point, so y[0] and x[0] below exist.
    if (spreadX <= 0) return kNoSpread;

    slope = covariance / spreadX;
    // For (1,3), (2,5), (3,7) the slope is 12 / 6 = 2 and the intercept 3 - 2 * 1 + (6 - 6) / 3 =
    // 1.
    intercept = y[0] - slope * x[0] + (sumY - slope * sumX) / points;
    if (r && spreadY > 0) *r = covariance / std::sqrt(spreadX * spreadY);
    return kFitted;
}

}  // namespace LUM
