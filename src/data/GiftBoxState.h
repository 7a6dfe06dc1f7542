#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace LUM {

/// Which gift boxes may still be played: what the host last said, and what has been played on this device since.
class GiftBoxState {
public:
    /// Nothing, and an error in the log, when the text cannot be read.
    static std::optional<GiftBoxState> parse(const std::string& text);

    /// Without a text no box is playable. The text has the last word on the boxes that it lists; any other is playable
    /// until it is marked.
    bool isPlayable(int id) const;

    void markPlayed(int id) { playedIds_.push_back(id); }
    void forgetPlayed() { playedIds_.clear(); }

    const std::string& text() const { return text_; }
    const std::vector<int>& playedIds() const { return playedIds_; }

private:
    std::string text_;
    std::unordered_map<int, bool> playableById_;
    std::vector<int> playedIds_;
};

}  // namespace LUM
