#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/picture.h"

namespace ui {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Color, Color) = default;
};

namespace colors {
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{255, 255, 255};
inline constexpr Color Red{255, 0, 0};
inline constexpr Color Maroon{128, 0, 0};
inline constexpr Color Green{0, 128, 0};
inline constexpr Color Olive{128, 128, 0};
inline constexpr Color Silver{192, 192, 192};
}  // namespace colors

// Everything a window shows is one of these kinds; the shell paints by kind.
enum class ElementKind : std::uint8_t { Sprite, Label, Bar, Button };

// The part every element shares: a fixed name and a rectangle in the client area.
struct Element {
    explicit Element(ElementKind k) : kind(k) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    ElementKind kind;
    std::string Name;
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    bool Visible = true;
    std::int32_t Tag = 0;

    void SetBounds(int left, int top, int width, int height) {
        Left = static_cast<std::int16_t>(left);
        Top = static_cast<std::int16_t>(top);
        Width = static_cast<std::int16_t>(width);
        Height = static_cast<std::int16_t>(height);
    }
};

// Gives an element its fixed name and its design rectangle, as the windows are built.
inline void Place(Element& e, const char* name, int left, int top, int width, int height,
                  bool visible = true) {
    e.Name = name;
    e.SetBounds(left, top, width, height);
    e.Visible = visible;
}

struct Sprite : Element {
    Sprite() : Element(ElementKind::Sprite) {}

    const Picture* picture = nullptr;  // empty when null
    bool AutoSize = false;
    std::string Hint;

    // From now on this sprite shows the same picture as `source`.
    void CopyPicture(const Sprite& source) { SetPicture(source.picture); }
    void SetPicture(const Picture* p) {
        picture = p;
        if (AutoSize && p != nullptr) {
            Width = p->width;
            Height = p->height;
        }
    }
    // The picture becomes empty; the size stays.
    void ClearPicture() { picture = nullptr; }
};

enum class Align : std::uint8_t { Left, Center, Right };

struct Font {
    enum class Face : std::uint8_t {
        System,  // the 13-pixel sans-serif of the window system
        Arial,
    };
    Face face = Face::System;
    std::int16_t pixelHeight = 13;
    Color color = colors::Black;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// A text label. An auto-size label takes the size of its one-line text, which the shell
// measures; a fixed-size label breaks its text at spaces inside its rectangle.
struct Label : Element {
    Label() : Element(ElementKind::Label) {}

    std::string Caption;  // UTF-8
    Font font;
    Align alignment = Align::Left;
    bool AutoSize = true;
    // The key this text asks the player to press, or 0. A shell without a keyboard (a touch
    // screen) offers a button for that key while the text is on show.
    int asksForKey = 0;
};

// A filled rectangle with an optional outline.
struct Bar : Element {
    Bar() : Element(ElementKind::Bar) {}

    Color fill = colors::White;
    bool outlined = false;
    Color outline = colors::Black;
};

// A push button of the small windows.
struct Button : Element {
    Button() : Element(ElementKind::Button) {}

    std::string Caption;
    std::function<void()> OnClick;
};

struct Timer {
    std::string Name;
    std::int32_t Interval = 100;
    bool Enabled = false;
    std::int32_t Tag = 0;
    std::function<void()> OnTimer;
};

// A sound a window can make, one per effect. The game plays it the way it shows a label;
// which samples it stands for, and whether anyone hears it, is the shell's business. Playing
// changes nothing the game reads.
struct Cue {
    std::string Name;
    std::uint32_t plays = 0;  // how often the game played it since start-up
    // Set by whoever listens (a shell's mixer, the replay runner); called at once, in the
    // order the game plays its cues.
    std::function<void(const Cue&)> OnPlay;

    void Play() {
        ++plays;
        if (OnPlay) OnPlay(*this);
    }
};

struct MenuItem {
    std::string Name;
    std::string Caption;  // UTF-8; an empty caption with `separator` set draws a line
    bool separator = false;
    bool Checked = false;
    // One of a group of choices of which exactly one carries the check mark (a radio item).
    bool radio = false;
    bool Enabled = true;
    std::string shortcut;  // "F1", "F2" or empty
    // A Window Size item: the whole-number zoom it picks, for a shell that greys the sizes its
    // screen cannot show; 0 on every other item.
    int zoom = 0;
    std::vector<MenuItem*> items;
    MenuItem* parent = nullptr;  // the submenu this item sits in, if any
    std::function<void()> OnClick;

    // Whether a click can reach the item: neither it nor a submenu it sits in is disabled.
    bool Reachable() const {
        for (const MenuItem* m = this; m != nullptr; m = m->parent) {
            if (!m->Enabled) return false;
        }
        return true;
    }
    // A click as the menu makes it: nothing happens on an item that cannot be reached or that
    // has no handler.
    void Click() {
        if (Reachable() && OnClick) OnClick();
    }
};

// A button a shell without a keyboard (a touch screen) offers for a key of the game: on the
// direction pad or among the actions. A finger on it holds the key, or, where the key is a
// menu's shortcut, a tap on it clicks that item. One that answers a text shows only while a
// label on show asks for its key.
enum class ControlPlace { Up, Left, Right, Down, Action };

struct Control {
    std::string Name;
    std::string Caption;  // UTF-8: what it says, or on the pad the name of what it does
    std::string keyName;  // the key's name on the keyboard, said under the caption, or empty
    int key = 0;          // the virtual key
    ControlPlace place = ControlPlace::Action;
    bool whileAsked = false;
    MenuItem* command = nullptr;  // the item a tap clicks, in place of holding the key
};

// A window of the game: its client area, its elements in drawing order, its menu bar and
// its handlers. The shell shows it and calls the handlers; the game fills them in.
struct Window {
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    std::string Name;
    std::string Caption;
    std::int16_t ScreenLeft = 0;
    std::int16_t ScreenTop = 0;
    std::int16_t ClientWidth = 0;
    std::int16_t ClientHeight = 0;
    Color color = colors::Silver;
    bool Visible = false;
    bool AlwaysOnTop = false;
    bool Opaque = false;      // changed rectangles are not cleared to the window colour first
    int scale = 1;            // whole-number zoom of the client area, a shell option
    bool fullScreen = false;  // the client area fills the screen instead, a shell option too
    bool sound = true;        // the window's cues are heard, a shell option too
    // The language of the window's texts (a BCP 47 tag), for a shell that shows its own words
    // beside them or tells assistive technology how to read them.
    std::string language = "en";

    std::vector<Element*> elements;  // drawing order, bottom to top
    std::vector<MenuItem*> menu;     // the menu bar, empty for windows without one
    std::vector<Timer*> timers;
    std::vector<Cue*> cues;
    std::vector<Control*> controls;  // in the order a touch screen lays them out

    std::function<void(int key)> OnKeyDown;
    std::function<void(int key)> OnKeyUp;
    std::function<void(bool& done)> OnIdle;

    // Set when the game asks the window to close; the shell closes it and, for the main
    // window, ends the program.
    bool closeRequested = false;
    std::uint32_t redraws = 0;  // counts requests to redraw the whole window at once
    // Set by the shell that shows the window: paints the whole window now, before the game
    // goes on.
    std::function<void()> repaint;

    void Show() { Visible = true; }
    void Hide() { Visible = false; }
    void Close() { closeRequested = true; }
    void Redraw() {
        ++redraws;
        if (repaint) repaint();
    }
    // A cue of this window, played unless the player has turned the sound off.
    void Play(Cue& cue) {
        if (sound) cue.Play();
    }
};

}  // namespace ui
