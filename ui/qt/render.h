#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "ui/element.h"
#include "ui/label_layout.h"
#include "ui/paint32.h"
#include "ui/picture_rounds.h"

class QPainter;

namespace ui::qt {

// The pixels of the core's pictures, looked up by name in the embedded files
// ":/assets/NAME.png" and converted once to the format that draws fastest: masked pictures
// keep their one-bit alpha, opaque ones have none. Looked up only when a sprite takes another
// picture: the window's painter keeps what it found.
class PictureCache {
  public:
    // The pixels of `picture`; null for an empty picture or one whose file is missing.
    const QImage* Find(const ui::Picture* picture);
    // The same pixels as the painter reads them, in the same place as long as the cache
    // lives: one look-up for a sprite that takes another picture.
    const ui::Pixels32* PixelsOf(const ui::Picture* picture);
    // Gives a picture its pixels from elsewhere than the embedded files, converted the same way.
    void Set(const ui::Picture* picture, QImage image);
    // Counts the pictures given new pixels by Set().
    std::uint32_t generation() const { return generation_; }

    // Lets go of the pixels of pictures not in use in this round (ui/picture_rounds.h).
    template <typename Windows>
    void EndRound(const Windows& windows) {
        for (const ui::Window* w : windows)
            rounds_.UsedBy(*w);
        rounds_.EndRound([this](const ui::Picture* p) { images_.erase(p); });
    }
    std::size_t size() const { return images_.size(); }

  private:
    struct Entry {
        QImage image;
        ui::Pixels32 pixels;
    };
    Entry& Load(const ui::Picture* picture);

    std::unordered_map<const ui::Picture*, Entry> images_;
    ui::PictureRounds rounds_;
    std::uint32_t generation_ = 0;
};

// The font a label asks for. The window system's 13-pixel font is a sans-serif; Arial is
// Liberation Sans, which has Arial's metrics. Small text is drawn without antialiasing and
// fully hinted: one-colour letters stay sharp at 1x and under a whole-number zoom.
QFont FontFor(const ui::Font& font);

// Paints a window's elements into an image of its client size with the shared painter
// (ui/paint32.h): Qt brings the pictures' pixels and the labels' letters.
class Renderer : private ui::PaintSource {
  public:
    // All of the window's picture, painted afresh.
    void Render(const ui::Window& window, QImage& target);
    QImage Render(const ui::Window& window);
    // Only what changed since `painter` last painted `window` into `target`, which stays the
    // same image of the client's size from one call to the next (32 bits a pixel).
    void Paint(ui::WindowPainter& painter, const ui::Window& window, QImage& target);

    // Where a label's letters lie: a fixed-size label keeps its rectangle; an auto-size one
    // takes the size of its text on one line, a right-aligned one keeping its right edge.
    QRect LabelRect(const ui::Label& label);

    PictureCache& pictures() { return pictures_; }
    // Lets go of the pixels of pictures that no visible sprite of `windows` has shown, and
    // none has taken, since the last call.
    template <typename Windows>
    void DropUnused(const Windows& windows) {
        pictures_.EndRound(windows);
    }

  private:
    // A label's letters, laid out once per caption, font and size, on a transparent layer.
    struct Text {
        bool laidOut = false;
        ui::LabelLook look;
        QRect rect;    // relative to the label's Left, Top
        QImage layer;  // the letters, ARGB32_Premultiplied, rect.size()
        ui::Pixels32 pixels;
    };
    const Text& Layout(const ui::Label& label);
    const ui::Pixels32* PictureFor(const ui::Picture* picture) override;
    const ui::Pixels32* TextFor(const ui::Label& label, int& left, int& top) override;
    std::uint32_t PixelsGeneration() const override { return pictures_.generation(); }
    const QFont& CachedFont(const ui::Font& font);

    PictureCache pictures_;
    std::unordered_map<const ui::Label*, Text> texts_;
    std::deque<std::pair<ui::Font, QFont>> fonts_;  // stays put as it grows
};

// Shows the client picture on a widget of `widgetSize`, each game pixel on n by n device
// pixels with its top-left corner on `origin` (in device pixels), enlarged in one pass into
// what the painter paints on; the rest of the widget gets `surround`.
void PaintClient(QPainter& painter, const QImage& client, int n, QPoint origin, QSizeF widgetSize,
                 QColor surround);

// `source` enlarged `n` times by repeating pixels: n by n blocks, no smoothing.
QImage Magnify(const QImage& source, int n);

}  // namespace ui::qt
