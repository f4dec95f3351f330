// The windows' pictures on screen: painted where something changed, enlarged by whole pixels,
// centred on black in full screen.

#include <algorithm>

#include "ui/damage.h"
#include "ui/fit.h"
#include "ui/win32/shell.h"

namespace ui::win32 {

Shell::Placement Shell::PlacementOf(WindowEntry& w) const {
    if (!w.fullScreen) return Placement{std::max(1, w.n), 0, 0};
    // Full screen: as large as whole pixels allow, centred.
    RECT client;
    GetClientRect(w.hwnd, &client);
    const ui::Fit fit =
        ui::FitWhole(w.window->ClientWidth, w.window->ClientHeight, client.right, client.bottom);
    return Placement{fit.scale, fit.left, fit.top};
}

void Shell::ShowPicture(WindowEntry& w, HDC dc, bool surround) {
    if (w.picture.pixels.empty()) return;
    const Placement at = PlacementOf(w);
    const int n = at.n, x = at.left, y = at.top;
    if (w.fullScreen && surround) {
        RECT client;
        GetClientRect(w.hwnd, &client);
        // Around the picture, black: the screen around the game, never a colour of its own.
        const int saved = SaveDC(dc);
        ExcludeClipRect(dc, x, y, x + w.picture.width * n, y + w.picture.height * n);
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        RestoreDC(dc, saved);
    }
    ShowEnlarged(dc, w.picture, n, x, y);
}

void Shell::PaintWindow(int id) {
    WindowEntry& w = Entry(id);
    if (w.hwnd == nullptr) return;
    // Only where an element moved, changed, showed or hid is painted again and shown.
    painter_.Paint(*w.window, w.picture, w.painted);
    ui::Damage changed = w.painted.damage();
    if (changed.empty() || !IsWindowVisible(w.hwnd) || IsIconic(w.hwnd)) return;
    const Placement at = PlacementOf(w);
    // Near rectangles go as one (ui/damage.h): each costs a call into GDI of its own.
    changed.Coarsen(ui::kPixelsPerRectangle, at.n);
    HDC dc = GetDC(w.hwnd);
    for (const ui::Area& part : changed)
        ShowEnlargedPart(dc, w.picture, at.n, at.left, at.top, part);
    ReleaseDC(w.hwnd, dc);
}

void Shell::EndPictureRound(const std::vector<const ui::Window*>& windows) {
    painter_.DropUnused(windows);
}

}  // namespace ui::win32
