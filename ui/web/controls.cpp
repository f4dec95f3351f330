/*
 * Registers a window's on-screen controls with the page by index, then resends a control's caption
 * and key name only when they differ from those last sent.
 */
#include "ui/web/controls.h"

#include <string>
#include <vector>

#include "ui/web/page_calls.h"

namespace ui::web {
namespace {

// What the page was last told each control says.
std::vector<std::pair<std::string, std::string>> g_said;

}  // namespace

void AddControls(const ui::Window& window, const std::function<int(const ui::MenuItem*)>& menuId) {
    // Blank records make the closing mirror send each control's words, unless caption and key name
    // are both empty.
    g_said.assign(window.controls.size(), {});
    for (std::size_t i = 0; i < window.controls.size(); ++i) {
        const ui::Control& c = *window.controls[i];
        page_control_add(static_cast<int>(i), c.Name.c_str(), static_cast<int>(c.place), c.key,
                         c.command != nullptr ? menuId(c.command) : -1, c.whileAsked ? 1 : 0);
    }
    MirrorControls(window);
}

void MirrorControls(const ui::Window& window) {
    // The second bound skips controls not yet registered: before AddControls the record is empty,
    // so nothing is sent.
    for (std::size_t i = 0; i < window.controls.size() && i < g_said.size(); ++i) {
        const ui::Control& c = *window.controls[i];
        if (g_said[i].first == c.Caption && g_said[i].second == c.keyName) continue;
        g_said[i] = {c.Caption, c.keyName};
        page_control_state(static_cast<int>(i), c.Caption.c_str(), c.keyName.c_str());
    }
}

}  // namespace ui::web
