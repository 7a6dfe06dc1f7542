/*
 * Follows gift boxes from the coupon document to the answers a player sees: defaults, countdowns,
 * opening windows and whether a box may still be played. Two inputs meet in the last question, the
 * state text loaded through setGiftBoxJsonString and the ids marked as played on this device. The
 * fixture fixes the clock and the time zone and loads the same coupons before each test, while the
 * DataManager itself is shared and keeps its state text and played ids between tests.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"

namespace LUM::test {
namespace {

using namespace testing;

// Box 12 occurs twice so that lookups have to choose the full first record, and box 13 has only an
// id to bring out the defaults. The outer times bound when boxes are visible, those of a marker
// when it is scheduled, and the slots when it can be opened.
constexpr const char* kCoupons = R"({"start_time":"2026-07-06 08:00:00","end_time":"2026-07-06 20:00:00",
    "giftbox_markers":[
        {"id":12,"map_id":3,"starttime":"2026-07-06 09:00:00","endtime":"2026-07-06 19:00:00","zav_club":false,
         "count_down":20,"time_slots":[{"starts_at":"2026-07-06 10:00:00","ends_at":"2026-07-06 11:00:00"},
                                       {"starts_at":"2026-07-06 11:30:00","ends_at":"2026-07-10 15:30:00"}]},
        {"id":12},
        {"id":13}]})";

/// It is summer, in a zone with daylight saving.
class GiftBoxes : public Test {
protected:
    // Members are initialised before this body runs, so the clock and zone are in place when the
    // coupons are parsed.
    GiftBoxes() { data_.parseCouponJson(kCoupons); }

    static std::time_t at(const std::string& time) { return ManualClock::at("2026-07-06 " + time); }

    ManualClock clock_{"2026-07-06 12:00:00", "CET-1CEST,M3.5.0,M10.5.0/3"};
    DataManager& data_ = *DataManager::getInstance();
};

TEST_F(GiftBoxes, AreFoundByIdWithTheirDefaults) {
    const auto summary = [&](int id) {
        const Data::GiftboxMarker box = data_.getGiftMarkerById(id);
        return std::tuple(box.getId(), box.getMapId(), box.getCountDown(), box.isZavClub(), box.getStatus());
    };
    EXPECT_THAT(summary(12), FieldsAre(12, 3, 20, false, true));
    // A box that omits its fields counts down for one minute and is active, whereas an unknown id
    // gives a record of zeros.
    EXPECT_THAT(summary(13), FieldsAre(13, 0, 1, true, true));
    EXPECT_THAT(summary(14), FieldsAre(0, 0, 0, false, false));
}

TEST_F(GiftBoxes, SurviveAnUnreadableCouponDocumentButNotAnEmptyOne) {
    const LogRecorder log;
    EXPECT_FALSE(data_.parseCouponJson("{"));
    // A bare number parses as JSON but is refused because the root is not an object.
    EXPECT_FALSE(data_.parseCouponJson("7"));
    EXPECT_THAT(data_.giftboxMarkers(), SizeIs(3));
    EXPECT_THAT(log.errors(), SizeIs(2));

    EXPECT_TRUE(data_.parseCouponJson(""));
    EXPECT_THAT(data_.giftboxMarkers(), IsEmpty());
    EXPECT_EQ(data_.findGiftMarker(12), nullptr);
}

TEST_F(GiftBoxes, CountDownToTheirWindowsInLocalSummerTime) {
    // With count_down 20, the notice for the 10:00 slot starts at 09:40:00 and not a second
    // earlier. A slot includes its start but not its end, so at 11:00:00 the status is back to 0.
    // From 11:30 on 6 July to 15:30 on 10 July is four days and four hours, shown as 100 hours
    // because hours do not roll over into days.
    const struct {
        const char* now;
        int status;
        std::string timeLeft;
        std::string comingSoon;
    } cases[] = {
        {"09:39:59", 0, "", ""},
        {"09:40:00", 0, "", "00:20:00"},
        {"09:58:55", 0, "", "00:01:05"},
        {"10:00:00", 1, "01:00:00", "00:00:00"},
        {"10:01:01", 1, "00:58:59", "00:-1:-1"},
        {"11:00:00", 0, "", ""},
        {"11:10:00", 0, "", "00:20:00"},
        {"11:30:00", 1, "100:00:00", "00:00:00"},
    };
    // The box is fetched once, before the clock moves, so its answers have to come from the
    // current time at each call.
    const Data::GiftboxMarker box = data_.getGiftMarkerById(12);
    for (const auto& [now, status, timeLeft, comingSoon] : cases) {
        SCOPED_TRACE(now);
        clock_.set(std::string("2026-07-06 ") + now);
        // Starts as the opposite of the expected value, so the call has to write the flag whether
        // or not there is a notice.
        bool shown = comingSoon.empty();
        EXPECT_EQ(box.getGiftBoxStatus(), status);
        EXPECT_EQ(box.getFormattedTimeLeft(), timeLeft);
        EXPECT_EQ(box.showComingSoonTime(shown), comingSoon);
        EXPECT_EQ(shown, !comingSoon.empty());
    }
}

TEST_F(GiftBoxes, VisibleAndPlayWindowsIncludeBothEnds) {
    const struct {
        const char* time;
        bool visible;
        bool scheduled;
    } cases[] = {
        {"07:59:59", false, false}, {"08:00:00", true, false}, {"08:59:59", true, false}, {"09:00:00", true, true},
        {"19:00:00", true, true},   {"19:00:01", true, false}, {"20:00:00", true, false}, {"20:00:01", false, false},
    };
    // The visible window, 08:00 to 20:00, comes from the document and the scheduled one, 09:00 to
    // 19:00, from the marker. Both still hold at their last second, unlike a slot.
    const Data::GiftboxMarker box = data_.getGiftMarkerById(12);
    for (const auto& [time, visible, scheduled] : cases) {
        EXPECT_EQ(box.isWithinVisibleTime(at(time)), visible) << time;
        EXPECT_EQ(box.isInSchedule(at(time)), scheduled) << time;
    }
    // The clock still says noon, so seven hours lead to the marker's end at 19:00, not to the end
    // of a slot.
    EXPECT_EQ(box.getTimeLeft(), 7 * 3600);
}

TEST_F(GiftBoxes, TheStateTextDecidesBeforeWhatWasPlayedHere) {
    // An entry in the state text outranks the local record: with status 2 the box stays playable
    // even after it was played. The first entry for an id decides, a missing status counts as 0,
    // and the id is read as a leading integer, so " 12abc" means 12. An id given as a number is
    // not recognised, which leaves the decision to the played ids.
    const struct {
        const char* state;
        bool playable;
        bool playableOncePlayed;
    } cases[] = {
        {"", false, false},
        {"{}", true, false},
        {R"({"playable":[{"giftboxid":"12","status":2}]})", true, true},
        {R"({"playable":[{"giftboxid":"12","status":0},{"giftboxid":"12","status":1}]})", false, false},
        {R"({"playable":[{"giftboxid":" 12abc"}]})", false, false},
        {R"({"playable":[{"giftboxid":12,"status":0}]})", true, false},
    };
    for (const auto& [state, playable, playableOncePlayed] : cases) {
        SCOPED_TRACE(state);
        // Loading a state also forgets the played ids; otherwise box 12, played in the previous
        // round, would start this one as used up.
        EXPECT_TRUE(data_.setGiftBoxJsonString(state));
        EXPECT_EQ(data_.getGiftBoxPlayableById(12), playable);
        data_.updateGiftBoxJson(12);
        EXPECT_EQ(data_.getGiftBoxPlayableById(12), playableOncePlayed);
    }
    data_.resetLocalPlayedId();
    EXPECT_TRUE(data_.getGiftBoxPlayableById(12));
}

TEST_F(GiftBoxes, AnUnreadableStateKeepsTheEarlierOneAndThePlayedIds) {
    const LogRecorder log;
    // This load comes first because it also clears ids that another test left behind.
    data_.setGiftBoxJsonString(R"({"playable":[{"giftboxid":"12","status":0}]})");
    data_.updateGiftBoxJson(13);
    EXPECT_FALSE(data_.setGiftBoxJsonString("Bad Gateway"));
    EXPECT_FALSE(data_.setGiftBoxJsonString("[]"));
    // Box 12 is barred by the state that was kept, box 13 by the played id that was kept, and box
    // 14 by neither.
    EXPECT_FALSE(data_.getGiftBoxPlayableById(12));
    EXPECT_FALSE(data_.getGiftBoxPlayableById(13));
    EXPECT_TRUE(data_.getGiftBoxPlayableById(14));
    EXPECT_THAT(log.errors(), SizeIs(2));
}

}  // namespace
}  // namespace LUM::test
