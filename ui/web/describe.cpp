/*
 * Gives the page's state as text: Describe looks up a window and an element in it by name and
 * writes the element as a JSON object, while HintAt takes a window's number and a point.
 */
#include <cstdio>
#include <string>

#include "ui/hint.h"
#include "ui/web/shell.h"
#include "ui/web/shell_entries.h"

// What tests and tools read of the page: elements by name, and the hint under a point.
namespace ui::web {
namespace {

const char* KindName(ui::ElementKind k) {
    switch (k) {
        case ui::ElementKind::Sprite:
            return "sprite";
        case ui::ElementKind::Label:
            return "label";
        case ui::ElementKind::Bar:
            return "bar";
        case ui::ElementKind::Button:
            return "button";
    }
    return "";
}

// Writes s as a quoted JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 text stays
// intact.
void AppendJsonString(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += c;
        }
    }
    out += '"';
}

}  // namespace

// The first match wins, and windows sharing a name are searched in turn. No match gives the JSON
// literal null, without quotes.
std::string Shell::Describe(const std::string& window, const std::string& element) const {
    for (const auto& w : windows_) {
        if (w->window->Name != window) continue;
        for (const ui::Element* e : w->window->elements) {
            if (e == nullptr || e->Name != element) continue;
            std::string out = "{\"kind\":\"";
            out += KindName(e->kind);
            out += "\",\"visible\":";
            out += e->Visible ? "true" : "false";
            char buf[96];
            std::snprintf(buf, sizeof buf, ",\"left\":%d,\"top\":%d,\"width\":%d,\"height\":%d",
                          e->Left, e->Top, e->Width, e->Height);
            out += buf;
            if (e->kind == ui::ElementKind::Sprite) {
                const auto* p = static_cast<const ui::Sprite*>(e)->picture;
                out += ",\"picture\":";
                AppendJsonString(out, p != nullptr ? std::string(p->name) : std::string());
            } else if (e->kind == ui::ElementKind::Label) {
                out += ",\"caption\":";
                AppendJsonString(out, static_cast<const ui::Label*>(e)->Caption);
            }
            out += '}';
            return out;
        }
    }
    return "null";
}

std::string Shell::HintAt(int id, int x, int y) const {
    // The id is the position in windows_; one out of range gives an empty string, just as a point
    // without a hint does.
    if (id < 0 || id >= static_cast<int>(windows_.size())) return {};
    const ui::Window& window = *windows_[static_cast<std::size_t>(id)]->window;
    if (const ui::Sprite* s = ui::HintedSpriteAt(window, x, y)) return s->Hint;
    return {};
}

}  // namespace ui::web
