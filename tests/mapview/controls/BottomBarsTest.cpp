/*
 * Taps the bars at the bottom of the map and checks which callbacks run, which texts and images
 * are shown and what the screenshots contain. The button callbacks record a name through the
 * fixture, and takeCalls empties that record, so each check sees just the taps since the last one.
 * The preview tests also load a small venue, and those that page through it first make a route the
 * engine's current one and then reset the bar to it.
 */
#include "ControlsFixture.h"
#include "mapview/controls/BottomPreviewMenu.h"
#include "mapview/controls/BottomRecenterMenu.h"
#include "mapview/controls/BottomShareMenu.h"

namespace LUM::test {
namespace {

using namespace stage;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLongText = "The Grand Emporium of Extraordinarily Long Names and Other Curiosities, Limited";

class PreviewBar : public ControlsFixture {
protected:
    using State = BottomPreviewMenu::State;

    // The 3 minutes set here matter later: RepeatedValuesAskTheHostNothingAndLeaveAPressAlone sets
    // the same value again and expects no work.
    PreviewBar() {
        bar->setTimeLeft(3);
        bar->setPreviewButtonCallback(record("preview"));
        bar->setLeftArrowButtonCallback(record("previous"));
        bar->setRightArrowButtonCallback(record("next"));
        // From A to F the way leads over floor 2 and back.
        venueData().parseJson(Venue{}.floor("A-B E-F").floor("C-D").lift('B', 'C').lift('E', 'D').json());
    }

    // Taps previous before next, so the result lists the arrows that react in that order. An arrow
    // that is hidden or off adds nothing.
    Strings tapArrows() {
        phone.tap(bar->getPreviousItem());
        phone.tap(bar->getNextItem());
        return takeCalls();
    }
    // Relies on the step counter being the last shown text in the tree. At least one text must be
    // shown, as back() on an empty list is undefined.
    std::string counter() const { return shownTexts(*bar).back(); }

    RefPtr<BottomPreviewMenu> bar = add<BottomPreviewMenu>();
};

TEST_F(PreviewBar, StateDecidesWhichButtonsWork) {
    const std::pair<State, Strings> cases[] = {
        {State::PreviousOnly, {"previous"}},
        {State::PreviousAndNext, {"previous", "next"}},
        {State::NextOnly, {"next"}},
        {State::NoArrows, {}},
    };
    for (const auto& [state, working] : cases) {
        bar->setState(state);
        EXPECT_EQ(tapArrows(), working);
        EXPECT_FALSE(bar->getPreviewItem().isShown());
    }
    // A number in place of a named state: preview and next are both expected to show, a pair that
    // none of the named states in this test gives.
    bar->setState(State{5});
    EXPECT_TRUE(bar->getPreviewItem().isShown() && bar->getNextItem().isShown());

    bar->setState(State::Overview);
    EXPECT_FALSE(bar->getNextItem().isShown());
    phone.tap(bar->getPreviewItem());
    EXPECT_THAT(takeCalls(), ElementsAre("preview"));
    // Green serves as the sign of an enabled preview button: some pixels of it now, none once the
    // button is disabled.
    const auto green = Screenshot::like({111, 179, 129});
    EXPECT_GT(phone.picture("preview-overview").count(green), 0);

    bar->setPreviewEnable(false);
    phone.tap(bar->getPreviewItem());
    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_EQ(phone.picture("preview-disabled").count(green), 0);
}

TEST_F(PreviewBar, PagesThroughTheStaysOnEachFloor) {
    route('A', 'F');
    bar->resetFromCurrentState();
    // Going back from the first stay changes nothing, so the counter remains at 1.
    bar->showPreviousStep();
    EXPECT_EQ(counter(), "1 / 3");
    EXPECT_THAT(tapArrows(), ElementsAre("next"));
    phone.picture("preview-first");

    bar->showNextStep();
    EXPECT_EQ(bar->getCurrentStepMapId(), 2);
    EXPECT_EQ(letters(bar->getCurrentStepPathResult()), "CD");
    // Floor 1 holds both the stay before this one, A to B, and the final one, E to F, so either
    // would give 1.
    EXPECT_EQ(bar->getLastStepMapId(), 1);
    EXPECT_THAT(tapArrows(), ElementsAre("previous", "next"));

    // No stay is on floor 9, so the bar keeps its place.
    bar->setCurrentStateByMapId(9);
    EXPECT_EQ(counter(), "2 / 3");
    // Floor 1 has stays 1 and 3. Had this gone to stay 1, the next step would read 2 / 3 and not 3
    // / 3.
    bar->setCurrentStateByMapId(1);
    bar->showNextStep();
    EXPECT_EQ(counter(), "3 / 3");
    EXPECT_THAT(tapArrows(), ElementsAre("previous"));
    bar->showPreviousStep();
    EXPECT_EQ(counter(), "2 / 3");

    // The bar still stands at its second step while the new route has a single stay. Until the
    // reset its getters must answer -1 and an empty path instead of reading past the end.
    route('A', 'B');
    EXPECT_EQ(bar->getCurrentStepMapId(), -1);
    EXPECT_TRUE(bar->getCurrentStepPathResult().empty());
    bar->resetFromCurrentState();
    EXPECT_EQ(counter(), "1 / 1");
    EXPECT_THAT(tapArrows(), IsEmpty());
}

TEST_F(PreviewBar, HasNoStepWithoutARoute) {
    bar->resetFromCurrentState();
    bar->showNextStep();
    // The counter starts from 1 even with no stays, hence 1 of 0.
    EXPECT_EQ(counter(), "1 / 0");
    EXPECT_EQ(bar->getCurrentStepMapId(), -1);
    EXPECT_EQ(bar->getLastStepMapId(), -1);
}

TEST_F(PreviewBar, IconFollowsTheBestPathMode) {
    coreEngine().setCurrentBestPathMode(BestPathMode::LiftOnly);
    bar->setState(State::Overview);
    EXPECT_EQ(countShown(*bar, "icon_preview_lift@2x.png"), 1);
    // The new mode is followed by a reset, after which the bar must show the other icon.
    coreEngine().setCurrentBestPathMode(BestPathMode::NoLift);
    bar->resetFromCurrentState();
    EXPECT_EQ(countShown(*bar, "icon_preview_quick@2x.png"), 1);
}

TEST_F(PreviewBar, TextsFollowTheMinutesAndTheLanguage) {
    // Zero takes the singular text, like one; the plural starts at two.
    for (const auto& [minutes, text] : {std::pair{0, "0 min"}, {1, "1 min"}, {2, "2 mins"}}) {
        bar->setTimeLeft(minutes);
        EXPECT_THAT(shownTexts(*bar), ElementsAre("Preview", "Suggested route", text));
    }
    // Replaces the whole map, so the keys left out now give empty texts. Two minutes need just the
    // plural key.
    texts = {{"QELMAP_OVERVIEW_PREVIEW", "预览"},
             {"QELMAP_OVERVIEW_PATH_SUGGESTION", "建议路线"},
             {"QELMAP_MINS", "%1$s 分钟"}};
    coreEngine().setLangId(2);
    // The loop above ended with 2 as well, so the text has to change with the language although
    // the value is the same.
    bar->setTimeLeft(2);
    EXPECT_THAT(shownTexts(*bar), ElementsAre("预览", "建议路线", "2 分钟"));
    // The centre lies one button width from the right edge at 360, which leaves half a width free
    // beside the button.
    EXPECT_EQ(Phone::centreOf(bar->getPreviewItem()), Vec2(360 - bar->getPreviewItem().getContentSize().width, 20));
    phone.picture("preview-chinese");
}

TEST_F(PreviewBar, HostTextsAreNoPrintfFormats) {
    const LogRecorder log;
    // Only the first placeholder is filled and the rest stays as plain text. With printf, %s would
    // read an argument that was not passed and %n would write through one.
    texts["QELMAP_MINS"] = "%d %s%n";
    // Numbered placeholders may swap the order: step 1 of 3 becomes "3: 1".
    texts["QELMAP_NAV_PATH_SUGGESTION_FRACTION"] = "%2$s: %1$s";
    route('A', 'F');
    // Must differ from the 3 of the constructor, because a repeated value does not ask the host
    // for its text again.
    bar->setTimeLeft(4);
    bar->resetFromCurrentState();
    EXPECT_THAT(shownTexts(*bar), Contains("4 %s%n"));
    EXPECT_EQ(counter(), "3: 1");
}

TEST_F(PreviewBar, RepeatedValuesAskTheHostNothingAndLeaveAPressAlone) {
    const Vec2 finger = Phone::centreOf(bar->getPreviewItem());
    phone.touch(TouchPhase::Began, {finger});
    // Cleared after the press has begun, so that only the three repeated setters are counted.
    textsAsked = 0;
    bar->setTimeLeft(3);
    bar->setState(State::Overview);
    bar->setPreviewEnable(true);
    phone.touch(TouchPhase::Ended, {finger});
    EXPECT_EQ(textsAsked, 0);
    EXPECT_THAT(takeCalls(), ElementsAre("preview"));
}

class ShareBar : public ControlsFixture {
protected:
    using State = BottomShareMenu::State;

    ShareBar() {
        bar->setGoShareListButtonCallback(record("list"));
        bar->setShareButtonCallback(record("share"));
        bar->setNavigateButtonCallback(record("navigate"));
    }

    RefPtr<BottomShareMenu> bar = add<BottomShareMenu>();
};

TEST_F(ShareBar, StateDecidesWhatShows) {
    const struct {
        State state;
        Strings tapped;
        Strings texts;
        // Counts the greyed navigate image. In PlaceWithoutLocation the button looks off yet still
        // reports its tap.
        int greyButtons;
    } cases[] = {
        {State::ShareListButton, {"list"}, {}, 0},
        {State::PlaceWithoutLocation, {"share", "navigate"}, {"Dropped pin"}, 1},
        {State::Place, {"share", "navigate"}, {"Dropped pin"}, 0},
        {State::NameOnly, {}, {"Dropped pin"}, 0},
        {State{7}, {}, {}, 0},
    };
    for (const auto& [state, tapped, shown, greyButtons] : cases) {
        const std::string name = "share-" + std::to_string(static_cast<int>(state));
        SCOPED_TRACE(name);
        bar->setState(state);
        // Fixed spots instead of the items' own positions, so every state gets the same two taps,
        // also where no button should react.
        phone.tap({319, 50});
        phone.tap({319, 104});
        EXPECT_EQ(takeCalls(), tapped);
        EXPECT_EQ(shownTexts(*bar), shown);
        EXPECT_EQ(countShown(*bar, "btn_navigate_small_off@2x.png"), greyButtons);
        // The strip along the edge is white where the bar has a text panel. Without texts the
        // backdrop must show through.
        EXPECT_TRUE(phone.picture(name).isFilled({0, 0, 360, 5}, shown.empty() ? kBackdrop : color::kWhite));
    }
}

TEST_F(ShareBar, RepeatedStateLeavesAPressAlone) {
    bar->setState(State::Place);
    const Vec2 finger = Phone::centreOf(bar->getNavigateItem());
    phone.touch(TouchPhase::Began, {finger});
    // Setting the same state during a press must not cancel it, or the release would record
    // nothing.
    bar->setState(State::Place);
    phone.touch(TouchPhase::Ended, {finger});
    EXPECT_THAT(takeCalls(), ElementsAre("navigate"));
}

TEST_F(ShareBar, LongNameStopsBeforeTheButton) {
    bar->setState(State::NameOnly);
    bar->setDisplayName(kLongText);
    const Rect ink = phone.picture("share-long").bounds(Screenshot::unlike(color::kWhite), {0, 0, 360, 45});
    // Makes sure that a good part of the name is drawn; an empty bar would pass the next check
    // too.
    EXPECT_GT(ink.width, 150);
    EXPECT_LE(ink.x + ink.width, bar->getShareItem().getBoundingBox().x);
}

using RecenterBar = ControlsFixture;

TEST_F(RecenterBar, ShowsTwoLinesWithinItsMarginsAndNeverItsButton) {
    const auto bar = add<BottomRecenterMenu>();
    bar->setRecenterButtonCallback(record("recenter"));
    // Even when asked to be visible, the button must not react to the tap below.
    bar->setRecenterVisible(true);
    bar->setTitle(kLongText);
    bar->setSubtitle("Level 2, by the gallery");
    phone.tap(bar->getRecenterItem());

    EXPECT_THAT(takeCalls(), IsEmpty());
    EXPECT_THAT(shownTexts(*bar), ElementsAre(bar->getTitle(), bar->getSubtitle()));
    const Rect ink = phone.picture("recenter").bounds(Screenshot::unlike(color::kWhite), {0, 0, 360, 50});
    // The margin is 20 on both sides, so the ink starts near 20 and ends by 360 - 20 = 340.
    EXPECT_NEAR(ink.x, 20, 2);
    EXPECT_LE(ink.x + ink.width, 340);
    EXPECT_NEAR(ink.height, 26, 4);
}

}  // namespace
}  // namespace LUM::test
