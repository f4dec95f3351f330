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
#include <vector>

#include "ui/damage.h"
#include "ui/element.h"

class QPainter;

namespace ui::qt {

// The pixels of the core's pictures, looked up by name in the embedded files
// ":/assets/NAME.png" and converted once to the format that draws fastest: masked pictures
// keep their one-bit alpha, opaque ones have none. Looked up only when a sprite takes another
// picture: the painters keep what they found.
class PictureCache {
  public:
    // The pixels of `picture`; null for an empty picture or one whose file is missing.
    const QImage* Find(const ui::Picture* picture);
    // Gives a picture its pixels from elsewhere than the embedded files, converted the same way.
    void Set(const ui::Picture* picture, QImage image);
    // Counts the pictures given new pixels, so painters know what they kept is stale.
    std::uint32_t generation() const { return generation_; }

  private:
    std::unordered_map<const ui::Picture*, QImage> images_;
    std::uint32_t generation_ = 0;
};

// The font a label asks for. The window system's 13-pixel font is a sans-serif; Arial is
// Liberation Sans, which has Arial's metrics. Small text is drawn without antialiasing and
// fully hinted: one-colour letters stay sharp at 1x and under a whole-number zoom.
QFont FontFor(const ui::Font& font);

// A label's letters, laid out once per caption, font and size, on a transparent layer.
struct LaidOutText {
    bool laidOut = false;
    std::string caption;
    ui::Font font;
    ui::Align alignment = ui::Align::Left;
    bool autoSize = true;
    int width = 0, height = 0;
    std::uint32_t generation = 0;  // counts the layouts
    QRect rect;                    // relative to the label's Left, Top
    QImage layer;                  // the letters, ARGB32_Premultiplied, rect.size()
};

class Renderer;

// What one window's client picture showed when it was last painted, element by element, and
// where it changed since. Each Paint() compares every element with its record (rectangle,
// picture, visibility, caption, colours) and paints again only the places where something
// moved, changed, showed or hid, old and new; the rest of the picture stays as it was. The
// first Paint(), and any after the picture's size, the window's colour or a picture's pixels
// changed, paints all of it.
class WindowPainter {
  public:
    // Brings `image` (32 bits a pixel, the client's size) in line with `window`.
    void Paint(Renderer& renderer, const ui::Window& window, QImage& image);
    // Where the last Paint() changed the picture.
    const ui::Damage& damage() const { return damage_; }
    // The next Paint() paints everything.
    void Forget() { valid_ = false; }

  private:
    void Compare(Renderer& renderer, const ui::Window& window);
    void PaintArea(QPainter& p, const ui::Window& window, const ui::Area& area) const;

    ui::PaintedElements records_;
    std::vector<LaidOutText> texts_;  // one per element; used by labels
    ui::Damage damage_;
    bool valid_ = false;
    QSize size_;
    const uchar* bits_ = nullptr;
    ui::Color color_;
    std::uint32_t pictures_ = 0;
};

// Paints windows' elements into images of their client size, the way the game's window
// library drew them: window colour, then every visible element in drawing order.
class Renderer {
  public:
    // All of the window's picture, painted afresh.
    void Render(const ui::Window& window, QImage& target);
    QImage Render(const ui::Window& window);

    // Where a label's letters lie: a fixed-size label keeps its rectangle; an auto-size one
    // takes the size of its text on one line, a right-aligned one keeping its right edge.
    QRect LabelRect(const ui::Label& label);

    // Lays `label`'s letters out into `text` unless they are laid out for it already.
    void Layout(const ui::Label& label, LaidOutText& text);

    PictureCache& pictures() { return pictures_; }

  private:
    const QFont& CachedFont(const ui::Font& font);

    PictureCache pictures_;
    std::unordered_map<const ui::Window*, WindowPainter> painters_;  // for Render()
    std::unordered_map<const ui::Label*, LaidOutText> texts_;        // for LabelRect()
    std::deque<std::pair<ui::Font, QFont>> fonts_;                   // stays put as it grows
};

// How many device pixels show one game pixel: the window's whole-number zoom times the
// screen's device pixel ratio, rounded to a whole number (at least 1) so that every game
// pixel is the same size on screen, also at ratios like 1.25 or 1.5.
int DevicePixelsPerGamePixel(int scale, double devicePixelRatio);

// Shows the client picture on a widget of `widgetSize`, each game pixel on n by n device
// pixels with its top-left corner on `origin` (in device pixels), enlarged in one pass into
// what the painter paints on; the rest of the widget gets `surround`.
void PaintClient(QPainter& painter, const QImage& client, int n, QPoint origin, QSizeF widgetSize,
                 QColor surround);

// `source` enlarged `n` times by repeating pixels: n by n blocks, no smoothing.
QImage Magnify(const QImage& source, int n);

}  // namespace ui::qt
