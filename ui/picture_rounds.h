#pragma once

#include <cstdint>
#include <limits>
#include <unordered_map>

#include "ui/element.h"

namespace ui {

// Which of the pictures a shell has decoded are still in use, counted in rounds of some
// seconds each. A picture is in use in a round when the shell was asked for its pixels in it,
// or when a visible sprite shows it as the round ends; the pixels of the others can go, and
// are decoded again should a sprite take the picture once more. So the title and the grounds
// of levels played before do not stay in memory for the rest of the game.
//
// Nothing a painter still holds goes: a painter keeps a picture's pixels only for a visible
// sprite showing it (a hidden sprite, or one that took another picture, asks again).
class PictureRounds {
  public:
    // How many frames a round lasts in the shells: one to three seconds, so that a picture
    // goes after some seconds unshown at the least. Decoding one again when it comes back
    // takes a millisecond at most.
    static constexpr unsigned kFrames = 64;

    // `picture`'s pixels were asked for.
    void Used(const Picture* picture) {
        auto [it, added] = rounds_.try_emplace(picture, round_);
        if (it->second != kPinned) it->second = round_;
    }
    // Pixels that did not come from the shell's files, and could not be decoded again.
    void Pin(const Picture* picture) { rounds_[picture] = kPinned; }
    // Every picture a visible sprite of `window` shows is in use.
    void UsedBy(const Window& window) {
        for (const Element* e : window.elements) {
            if (e == nullptr || !e->Visible || e->kind != ElementKind::Sprite) continue;
            const auto it = rounds_.find(static_cast<const Sprite*>(e)->picture);
            if (it != rounds_.end() && it->second != kPinned) it->second = round_;
        }
    }
    // Ends the round: `drop` is called for each picture not in use in it, which is forgotten.
    template <typename Drop>
    void EndRound(Drop drop) {
        for (auto it = rounds_.begin(); it != rounds_.end();) {
            if (it->second != kPinned && it->second != round_) {
                drop(it->first);
                it = rounds_.erase(it);
            } else {
                ++it;
            }
        }
        ++round_;
    }
    std::size_t size() const { return rounds_.size(); }

  private:
    static constexpr std::uint32_t kPinned = std::numeric_limits<std::uint32_t>::max();
    std::unordered_map<const Picture*, std::uint32_t> rounds_;
    std::uint32_t round_ = 0;
};

}  // namespace ui
