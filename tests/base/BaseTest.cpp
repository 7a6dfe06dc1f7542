/*
 * Exercises the small building blocks under the rest of the program: text formatting, number
 * casts, logging, reference counting and notifications. Most cases sit at an edge, such as a value
 * outside the target range or an owner that disappears in the middle of a call. The log test
 * changes the process environment and the shared log sink, so it sets and clears the variable
 * itself.
 */
#include <cmath>
#include <cstdint>

#include <gmock/gmock.h>

#include "base/Log.h"
#include "base/Notifications.h"
#include "base/Numbers.h"
#include "base/RefPtr.h"
#include "base/Text.h"

namespace LUM {
namespace {

using testing::ElementsAre;

TEST(Text, FormatsTextsOfAnyLength) {
    // Ten thousand characters outgrow any modest fixed buffer, so a formatter that did not size
    // its result would cut the text.
    const std::string longText(10'000, 'x');
    EXPECT_EQ(formatString("%s-%02d", longText.c_str(), 7), longText + "-07");
}

TEST(Text, NumbersKeepSixSignificantDigits) {
    const std::pair<float, const char*> cases[] = {
        {12.5F, "12.5"}, {100, "100"}, {123.45678F, "123.457"}, {0.000012345F, "1.2345e-05"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numberText(value), text);
}

TEST(Text, ReadsTheLeadingInteger) {
    // Reading stops at the first character that is not a digit, so "0x10" gives 0, and twenty
    // nines clamp instead of wrapping.
    const std::pair<const char*, int> cases[] = {{"  12abc", 12}, {"-3", -3},  {"abc", 0},
                                                 {"", 0},         {"0x10", 0}, {"99999999999999999999", INT32_MAX}};
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingInt(text), value) << text;
}

TEST(Numbers, CastsSaturate) {
    EXPECT_EQ(saturatingCast<int>(-12.9), -12);
    EXPECT_EQ(saturatingCast<int>(1e300), INT32_MAX);
    EXPECT_EQ(saturatingCast<int>(NAN), 0);
    EXPECT_EQ(saturatingCast<unsigned>(-1), 0U);
    // 0x1p63 is exactly one more than INT64_MAX.
    EXPECT_EQ(saturatingCast<std::int64_t>(0x1p63), INT64_MAX);
}

TEST(Log, StandardErrorGetsDebugLinesOnlyOnRequest) {
    const auto output = [] {
        resetLogSink();
        testing::internal::CaptureStderr();
        logDebug("detail %d", 1);
        logError("fault %d", 2);
        return testing::internal::GetCapturedStderr();
    };
    setenv("QELMAP_LOG", "debug", 1);
    EXPECT_EQ(output(), "QELMap: detail 1\nQELMap: error: fault 2\n");
    unsetenv("QELMAP_LOG");
    EXPECT_EQ(output(), "QELMap: error: fault 2\n");
}

TEST(RefPtr, DestroysOnceWhenTheLastOwnerLetsGo) {
    struct Counted : Ref {
        explicit Counted(int& deaths) : deaths(deaths) {}
        ~Counted() override {
            // Taking and dropping a reference inside the destructor brings the count back to zero;
            // that must not start a second destruction, which would raise deaths again.
            const RefPtr<Counted> heldWhileDying(this);
            ++deaths;
        }
        int& deaths;
    };
    int deaths = 0;
    RefPtr<Counted> first = makeRef<Counted>(deaths);
    RefPtr<Ref> second = first.get();
    first = nullptr;
    // The sole owner is assigned its own pointer. Releasing the old reference before taking the
    // new one would destroy the object here.
    second = second.get();
    EXPECT_EQ(deaths, 0);
    second = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(Notifications, ObserversMayComeAndGoDuringAPost) {
    std::vector<std::string> calls;
    Notifications::Subscription first, second, third;
    first = Notifications::observe("N", [&] {
        // The running callback drops its own subscription and then goes on using its captures, so
        // the post has to keep the callable alive until it returns.
        first = second = nullptr;
        third = Notifications::observe("N", [&] { calls.emplace_back("third"); });
        calls.emplace_back("first");
    });
    second = Notifications::observe("N", [&] { calls.emplace_back("second"); });

    Notifications::post("other");
    Notifications::post("N");
    EXPECT_THAT(calls, ElementsAre("first"));
    Notifications::post("N");
    EXPECT_THAT(calls, ElementsAre("first", "third"));
}

}  // namespace
}  // namespace LUM
