/*
 * Reads the host's list of boxes into a map and answers from it, falling back on the locally
 * played ids for boxes that it lacks.
 */
#include "data/GiftBoxState.h"

#include "base/Containers.h"
#include "base/Text.h"
#include "data/JsonDocument.h"
#include "data/JsonObject.h"

namespace LUM {

std::optional<GiftBoxState> GiftBoxState::parse(const std::string& text) {
    const auto document = parseJsonDocument(text, "gift-box state");
    if (!document) return std::nullopt;

    GiftBoxState state;
    // Cut at the first NUL, where the parser stops too, so the kept text is what was parsed.
    state.text_ = text.substr(0, text.find('\0'));
    for (const JsonObject entry : JsonObject(*document).elements("playable")) {
        // Ids arrive as text, and of two entries with the same id the first one counts.
        state.playableById_.try_emplace(leadingInt(entry.text("giftboxid")), entry.integer("status") != 0);
    }
    return state;
}

bool GiftBoxState::isPlayable(int id) const {
    if (text_.empty()) return false;
    const auto listed = playableById_.find(id);
    return listed == playableById_.end() ? !contains(playedIds_, id) : listed->second;
}

}  // namespace LUM
