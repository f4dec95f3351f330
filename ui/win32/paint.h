#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/element.h"
#include "ui/label_layout.h"
#include "ui/paint32.h"
#include "ui/picture_rounds.h"

namespace ui::win32 {

// A picture decoded to 32-bit premultiplied pixels.
struct Image32 {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // top-down rows, width words each
    ui::Pixels32 view() const { return ui::Pixels32{pixels.data(), width, height, width}; }
};

// A PNG file's pixels through the Windows Imaging Component; false when it cannot be read.
bool DecodePng(const void* data, std::size_t size, Image32& out);
// A resource of the executable (RCDATA) by name; empty when there is none.
std::pair<const void*, std::size_t> Resource(const wchar_t* name);

// Liberation Sans, regular and bold, from the executable's resources, for this process only.
// Returns how many of the two faces were installed.
int LoadFonts();
// The font a label asks for: both faces are Liberation Sans (Arial's metrics), at the label's
// pixel height times `scale`, drawn one-bit so that letters stay sharp under a whole-number zoom.
HFONT CreateGameFont(const ui::Font& font, int scale = 1);

// The pixels of the game's pictures (resources named as the pictures) and the labels' letters
// (GDI, one-bit), for the shared painter.
class Painter : private ui::PaintSource {
  public:
    Painter();
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Paints a window's client area into `target`, resized to the window's client size.
    void Paint(const ui::Window& window, Image32& target);
    // The same, but only where something changed since `changes` last painted `target`;
    // changes.damage() then says where.
    void Paint(const ui::Window& window, Image32& target, ui::WindowPainter& changes);
    // Where a label's letters lie, relative to the window: see ui::PaintSource::TextFor.
    RECT LabelRect(const ui::Label& label);
    // Lets go of the pixels of pictures that no visible sprite of `windows` has shown, and
    // none has taken, since the last call (ui/picture_rounds.h).
    template <typename Windows>
    void DropUnused(const Windows& windows) {
        for (const ui::Window* w : windows)
            rounds_.UsedBy(*w);
        rounds_.EndRound([this](const ui::Picture* p) { pictures_.erase(p); });
    }

  private:
    struct Text {
        bool laidOut = false;
        ui::LabelLook look;
        RECT rect{};  // relative to the label's Left, Top
        Image32 layer;
        ui::Pixels32 pixels;
    };
    const ui::Pixels32* PictureFor(const ui::Picture* picture) override;
    const ui::Pixels32* TextFor(const ui::Label& label, int& left, int& top) override;
    const Text& Layout(const ui::Label& label);
    HFONT Font(const ui::Font& font);

    HDC dc_ = nullptr;  // a memory DC the letters are drawn in
    std::unordered_map<const ui::Picture*, std::pair<Image32, ui::Pixels32>> pictures_;
    ui::PictureRounds rounds_;
    std::unordered_map<const ui::Label*, Text> texts_;
    std::deque<std::pair<ui::Font, HFONT>> fonts_;
};

// `image` on a device context, each pixel on n by n pixels from (x, y): one StretchDIBits
// with COLORONCOLOR, which copies pixels and never blends them.
void ShowEnlarged(HDC dc, const Image32& image, int n, int x, int y);
// Only `part` of it (in the picture's pixels), in its place.
void ShowEnlargedPart(HDC dc, const Image32& image, int n, int x, int y, const ui::Area& part);

}  // namespace ui::win32
