#pragma once

// What a shell needs to repaint only what changed: where on a window's client area the
// picture is no longer what was last painted, and, per element, what it looked like then.
// Platform-free, so every shell keeps its books the same way; no allocation after the first
// frame.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ui/element.h"

namespace ui {

// A rectangle of client pixels; right and bottom are exclusive.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    static Area At(int left, int top, int width, int height) {
        return {left, top, left + width, top + height};
    }
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    long long size() const { return empty() ? 0 : 1LL * width() * height(); }
    bool Contains(const Area& o) const {
        return o.left >= left && o.right <= right && o.top >= top && o.bottom <= bottom;
    }
    bool Meets(const Area& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    Area operator&(const Area& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    // The smallest area holding both; an empty one adds nothing.
    Area operator|(const Area& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
    }
    friend bool operator==(const Area&, const Area&) = default;
};

// What one more rectangle handed to a desktop's window system costs, in screen pixels
// painted: a request, the shell's paint going round once more, the server's copy set up.
// Timed on X11 (tools/measure_against_bare.py): a few hundred pixels apart, two sprites are
// cheaper as one rectangle. The Windows shell takes the same figure for a call into GDI,
// where it was never timed.
inline constexpr long long kPixelsPerRectangle = 16384;

// The parts of a picture to paint again: a few rectangles that do not overlap. A rectangle
// that meets or touches one already there merges with it; when all places are taken, the new
// one joins the rectangle it enlarges least. A frame of play moves a few dozen small sprites,
// most of them close to another, so a handful of rectangles cover it with little to spare.
class Damage {
  public:
    static constexpr int kCapacity = 24;

    void Clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    int size() const { return count_; }
    const Area* begin() const { return rects_.data(); }
    const Area* end() const { return rects_.data() + count_; }

    void Add(Area a) {
        if (a.empty()) return;
        // Merging may make the rectangle meet others: go round until it meets none.
        for (int i = 0; i < count_;) {
            if (Touches(rects_[i], a)) {
                a = a | rects_[i];
                rects_[i] = rects_[--count_];
                i = 0;
            } else {
                ++i;
            }
        }
        if (count_ < kCapacity) {
            rects_[count_++] = a;
            return;
        }
        int best = 0;
        long long growth = -1;
        for (int i = 0; i < count_; ++i) {
            const long long g = (rects_[i] | a).size() - rects_[i].size();
            if (growth < 0 || g < growth) {
                growth = g;
                best = i;
            }
        }
        const Area merged = rects_[best] | a;
        rects_[best] = rects_[--count_];
        Add(merged);
    }

    // All of it once, for a picture painted afresh.
    void All(Area a) {
        count_ = 0;
        Add(a);
    }

    // Fewer, larger rectangles where that is cheaper: each rectangle handed on costs the
    // window system as much as `perRect` more pixels would, and each pixel of the picture
    // is n by n pixels on screen. Two rectangles become their union when painting the
    // union costs no more than painting both.
    void Coarsen(long long perRect, int n) {
        const long long n2 = 1LL * n * n;
        for (;;) {
            int bi = -1, bj = -1;
            long long best = -1;
            for (int i = 0; i < count_; ++i) {
                for (int j = i + 1; j < count_; ++j) {
                    const long long saving =
                        perRect +
                        (rects_[i].size() + rects_[j].size() - (rects_[i] | rects_[j]).size()) * n2;
                    if (saving >= 0 && saving > best) {
                        best = saving;
                        bi = i;
                        bj = j;
                    }
                }
            }
            if (bi < 0) return;
            const Area merged = rects_[bi] | rects_[bj];
            rects_[bj] = rects_[--count_];
            rects_[bi] = rects_[--count_];
            Add(merged);
        }
    }

    // Clips every rectangle to `a`, dropping those outside.
    void ClipTo(const Area& a) {
        int kept = 0;
        for (int i = 0; i < count_; ++i) {
            const Area c = rects_[i] & a;
            if (!c.empty()) rects_[kept++] = c;
        }
        count_ = kept;
    }

  private:
    static bool Touches(const Area& a, const Area& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    }

    std::array<Area, kCapacity> rects_{};
    int count_ = 0;
};

// How an element looked when it was last painted. `content` and `look` are the shell's
// words for what it showed (a sprite's picture, a label's laid-out letters, a bar's colours);
// `area` is where it showed it. `handle` is the shell's too: what it needs to paint the
// element again without looking anything up, and the size of what it shows.
struct Painted {
    bool shown = false;
    Area area;
    const void* content = nullptr;
    std::uint64_t look = 0;
    const void* handle = nullptr;
    std::int32_t handleWidth = 0, handleHeight = 0;
};

// One record per element of a window, in drawing order. Note() compares what an element
// shows now with its record and, where they differ, adds the old and the new place to the
// damage: a cheap comparison of a few fields per element and frame instead of comparing
// pictures, and the core keeps plain fields that the game writes as it likes.
class PaintedElements {
  public:
    // Makes one record per element; false when they were there already.
    bool Fit(const Window& window) {
        if (records_.size() == window.elements.size()) return false;
        records_.assign(window.elements.size(), Painted{});
        return true;
    }
    Painted& operator[](std::size_t i) { return records_[i]; }
    const Painted& operator[](std::size_t i) const { return records_[i]; }
    std::size_t size() const { return records_.size(); }

    // Element `i` now shows `now`: remembered, and its places damaged if anything differs.
    static void Note(Painted& record, const Painted& now, Damage& damage) {
        if (record.shown == now.shown &&
            (!now.shown || (record.area == now.area && record.content == now.content &&
                            record.look == now.look))) {
            record.handle = now.handle;
            return;
        }
        if (record.shown) damage.Add(record.area);
        if (now.shown) damage.Add(now.area);
        record = now;
    }

  private:
    std::vector<Painted> records_;
};

}  // namespace ui
