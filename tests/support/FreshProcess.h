#pragma once

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace LUM::test {

/// Runs `body` in a new run of this test program, in which no process-wide object exists until the test makes one,
/// as at a host's first start. The new run reports its own failures, and any of them fails this test.
inline void expectInFreshProcess(const std::function<void()>& body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fork would inherit this process's objects.
    EXPECT_EXIT(
        {
            body();
            std::exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace LUM::test
