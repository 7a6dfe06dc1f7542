/*
 * Gives the control tests a phone with a plain scene, a host that answers text requests from a
 * map, and a record of callbacks. A test adds its control to the scene, hands it callbacks from
 * record, acts through the phone and then reads takeCalls or the shown tree. The text source is
 * installed in a shared manager and points back to the fixture, so it lasts exactly as long as the
 * fixture does.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/LocalizationManager.h"
#include "navigation/CoreEngine.h"
#include "stage/controls/Callback.h"
#include "stage/draw/LayerColor.h"
#include "stage/draw/Sprite.h"
#include "stage/text/Label.h"
#include "support/LogRecorder.h"
#include "support/Venue.h"
#include "support/view/Phone.h"

namespace LUM::test {

/// Controls over a plain backdrop, and a host with English texts.
class ControlsFixture : public testing::Test {
protected:
    using Strings = std::vector<std::string>;

    static constexpr stage::Color kBackdrop{200, 210, 200};

    ControlsFixture() {
        LocalizationManager::getInstance()->setHostTextSource([this](const std::string& key) {
            ++textsAsked;
            // The index operator adds an empty text for an unknown key, so a missing text shows up
            // as an empty label and not as an error.
            return texts[key];
        });
        scene.addChild(stage::LayerColor::create(kBackdrop));
    }
    // The manager outlives the fixture, so the source that captured this has to be taken out here.
    ~ControlsFixture() override { LocalizationManager::getInstance()->setHostTextSource({}); }

    template <typename Control>
    RefPtr<Control> add() {
        auto control = Control::create();
        scene.addChild(control);
        return control;
    }

    stage::Callback record(const std::string& name) {
        // The name is copied into the callback, while the calls go to this fixture, which must
        // still exist when the callback runs.
        return [this, name](stage::Node*) { calls.push_back(name); };
    }
    // Returns the record and leaves it empty for the next check.
    Strings takeCalls() { return std::exchange(calls, {}); }

    /// Makes the way between two letters of the loaded venue the engine's route.
    static void route(char from, char to) {
        // Asks for one target with all path modes allowed, then splits the chosen path into its
        // subpaths, which needs the current path to be set first.
        coreEngine().getBestResult(coreEngine().getAllResultPathFromNode(from, {to}, 1, BestPathMode::AllPaths));
        coreEngine().findAllSubpathFromCurrentPath();
    }

    /// Those that are not hidden or empty, in the order of the tree.
    static Strings shownTexts(const stage::Node& root) {
        Strings found;
        forEachShown(root, [&](const stage::Node& node) {
            const auto* label = dynamic_cast<const stage::Label*>(&node);
            if (label && !label->getString().empty()) found.push_back(label->getString());
        });
        return found;
    }

    static int countShown(const stage::Node& root, const std::string& image) {
        const auto wanted = stage::Sprite::create(image);
        // Without a texture the comparison below would match every sprite that has none.
        EXPECT_TRUE(wanted->getTexture()) << image;
        int count = 0;
        forEachShown(root, [&](const stage::Node& node) {
            const auto* sprite = dynamic_cast<const stage::Sprite*>(&node);
            // Compares texture pointers, which relies on sprites of the same image sharing one
            // texture.
            if (sprite && sprite->getTexture() == wanted->getTexture()) ++count;
        });
        return count;
    }

    Phone phone;
    // Initialised from phone and therefore declared after it.
    stage::Scene& scene = phone.show();
    Strings calls;
    int textsAsked = 0;
    std::map<std::string, std::string> texts{
        {"QELMAP_OVERVIEW_PATH_SUGGESTION", "Suggested route"},
        {"QELMAP_OVERVIEW_PREVIEW", "Preview"},
        {"QELMAP_MIN", "%s min"},
        {"QELMAP_MINS", "%s mins"},
        {"QELMAP_NAV_PATH_SUGGESTION_FRACTION", "%d / %d"},
        {"QELMAP_SHARE_DROPPED_PIN", "Dropped pin"},
    };

private:
    template <typename Visit>
    static void forEachShown(const stage::Node& node, const Visit& visit) {
        // Stops at a hidden node, so its children count as hidden too, whatever their own flag
        // says.
        if (!node.isVisible()) return;
        visit(node);
        for (const auto& child : node.getChildren()) forEachShown(*child, visit);
    }
};

}  // namespace LUM::test
