#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace LUM::test {

/// Runs `body` in a new run of this test program, in which no process-wide object exists until the test makes one,
/// as at a host's first start. Any failure there fails this test, and shows as the new run's message.
inline void expectInFreshProcess(const std::function<void()>& body) {
    // Run alone and once, as ctest runs each test, the process is fresh already. That also spares an emulated test
    // program, which could not start another run of itself.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 1 && GTEST_FLAG_GET(repeat) == 1) {
        body();
        return;
    }
    const auto runAndReport = [&body] {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter recorder(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            body();
        }
        for (int i = 0; i < failures.size(); ++i) {
            const testing::TestPartResult& failure = failures.GetTestPartResult(i);
            std::fprintf(stderr, "%s:%d: Failure\n%s\n", failure.file_name() ? failure.file_name() : "?",
                         failure.line_number(), failure.message());
        }
        std::exit(failures.size() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // A fork would inherit this process's objects.
    EXPECT_EXIT(runAndReport(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace LUM::test
