#pragma once

#include <vector>

namespace LUM {

class LeastSquareAlg {
public:
    static constexpr int kFitted = 0;
    static constexpr int kNoSpread = 1;

    /// Fits y = slope * x + intercept to the first n points. `r`, which may be null, gets the correlation coefficient,
    /// or 0 for a level line. When the x values have no spread, all three are 0.
    static int linreg(int n, const std::vector<double>& x, const std::vector<double>& y, double& slope,
                      double& intercept, double* r = nullptr);
};

}  // namespace LUM
