#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "stage/Color.h"
#include "stage/Geometry.h"
#include "stage/time/Action.h"

/// The ready-made actions. Each starts from the value that its node has when its turn comes.
///
///     node->runAction(sequence(delay(2), easeSineOut(fadeOut(0.3F)), call([this] { hide(); })));
namespace stage::action {

ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleBy(float seconds, float factor);
/// Takes the short way round, so the rotation may end whole turns away from `degrees`.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
ActionPtr fadeTo(float seconds, std::uint8_t opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);

// Where actions are made of others, a null one is left out.

/// One after the other. However long a frame is, each of them gets to its end.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// Side by side, for as long as the longest takes.
ActionPtr spawn(std::vector<ActionPtr> actions);
/// Starts fast and slows down.
ActionPtr easeSineOut(ActionPtr action);
/// At most one round ends in a frame; those that fit wholly inside a long frame are left out.
ActionPtr repeatForever(ActionPtr action);

template <typename... Actions>
std::vector<ActionPtr> listOf(Actions... actions) {
    std::vector<ActionPtr> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <typename... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <typename... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(listOf(std::move(first), std::move(rest)...));
}

}  // namespace stage::action
