/*
 * Switches nodes between shown and hidden with a short opacity fade, using the action tags and the
 * visible flag to know where a node is heading.
 */
#include "mapview/places/Fading.h"

#include "stage/time/Actions.h"

namespace LUM {
namespace {

constexpr int kFadeInTag = 99;
constexpr int kFadeOutTag = 100;

}  // namespace

void startFaded(stage::Node& node, bool shown) {
    node.setVisible(shown);
    node.setOpacity(shown ? stage::kOpaque : stage::kTransparent);
}

bool fade(stage::Node& node, bool shown) {
    using namespace stage::action;

    // A node that is fading out is still visible but counts as hidden, so a second request to hide
    // it does nothing and a request to show it turns it round.
    if (shown == (node.isVisible() && !node.hasAction(kFadeOutTag))) return false;
    // Left running, the opposite fade would also drive the opacity, and a fade out would hide the
    // node at its end.
    node.stopActionByTag(shown ? kFadeOutTag : kFadeInTag);
    if (shown) {
        node.setVisible(true);
        node.runAction(fadeIn(kFadeSeconds), kFadeInTag);
    } else {
        node.runAction(sequence(fadeOut(kFadeSeconds), call([&node] { node.setVisible(false); })), kFadeOutTag);
    }
    return true;
}

}  // namespace LUM
