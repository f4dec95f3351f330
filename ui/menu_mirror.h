#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/element.h"

namespace ui {

enum class MenuKind : std::uint8_t { Command, Submenu, Separator };

// What a platform's menu bar is told by the menu mirror.
class MenuSink {
  public:
    virtual ~MenuSink() = default;
    // Item `id` of the submenu `parent` (-1: the bar itself), after the items added before it.
    virtual void AddMenuItem(int id, int parent, const MenuItem& item, MenuKind kind) = 0;
    // Item `id` (never a separator) shows the item's caption and check mark now, greyed
    // unless `enabled` (ShownEnabled).
    virtual void SetMenuItem(int id, const MenuItem& item, bool enabled) = 0;
};

// Whether a menu bar shows `item` as one to click: the game has not disabled it, and a Window
// Size item's zoom fits the screen, whose largest zoom is `largestZoom` (0: unknown, none is
// greyed). 1x always fits, and Full Screen picks its own scale.
inline bool ShownEnabled(const MenuItem& item, int largestZoom) {
    return item.Enabled && (item.zoom <= 1 || largestZoom <= 0 || item.zoom <= largestZoom);
}

// A window's menu bar as a platform shows it, built once from the game's menu tree and
// brought into line with the tree again after every handler: only the items whose caption,
// check mark or state changed are set again. Items are numbered in the order of the tree, a
// submenu before its items.
class MenuMirror {
  public:
    void Build(const std::vector<MenuItem*>& bar, MenuSink& sink);
    void Mirror(MenuSink& sink);
    // The largest zoom the window's screen can show (LargestZoom), 0 when unknown: the Window
    // Size items beyond it are greyed at the next mirror.
    void SetLargestZoom(int zoom) { largest_zoom_ = zoom; }
    // The platform may have changed the item's look by itself (a check mark toggled by a
    // click): it is set again at the next mirror.
    void Touched(int id);

    MenuItem* item(int id) const;
    int IdOf(const MenuItem& item) const;
    std::size_t size() const { return items_.size(); }

  private:
    struct Shown {
        MenuItem* item;
        MenuKind kind;
        std::string caption;
        bool checked = false, enabled = true, set = false;
    };
    void Add(MenuItem& item, int parent, MenuSink& sink);

    std::vector<Shown> items_;
    int largest_zoom_ = 0;
};

}  // namespace ui
