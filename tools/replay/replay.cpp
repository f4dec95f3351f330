#include "tools/replay/replay.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>
#include <vector>

#include "hosti/frame.h"

namespace replay {
namespace {

// Linear search; the position found is the value an Event carries, so the order of the name tables
// ties Event values to the session's arrays.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

// Spelled out instead of std::isspace, so the result depends neither on the locale nor on the sign
// of char. The '\r' matters for scenario files with Windows line ends, because getline leaves it
// on the line.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Returns a view into the caller's text, so that text must outlive the result. A line of nothing
// but spaces gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits off the first word of `s`, leaving the rest (trimmed) in `s`.
std::string_view NextWord(std::string_view& s) {
    // Expects `s` without leading spaces; with one in front the word comes out empty. "frames 5"
    // gives "frames" and leaves "5"; a second call gives "5" and leaves nothing.
    std::size_t end = 0;
    while (end < s.size() && !IsSpace(s[end]))
        ++end;
    std::string_view word = s.substr(0, end);
    s = Trim(s.substr(end));
    return word;
}

bool ParseInt(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') ++first;  // from_chars takes no plus sign
    if (first == last) return false;
    // A number that does not fit 32 bits, such as 2147483648, comes back with an error code. Text
    // after the digits, as in "12x", stops the scan early, so the pointer test refuses it.
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last;
}

// Texts glued together by appending, which keeps messages free of temporaries.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view p : parts)
        text += p;
    return text;
}

// A piece of a scenario line as a message shows it: its first kQuotedBytes bytes, anything
// but printable ASCII as \xNN, and "..." when it was longer. A line of any size, or of raw
// control bytes, then makes a short message that a terminal shows as it is.
std::string Quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string q;
    for (char c : text.substr(0, kQuotedBytes)) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\\') {
            q += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            q += c;
        } else {
            q += "\\x";
            q += kHex[b >> 4];
            q += kHex[b & 0xF];
        }
    }
    if (text.size() > kQuotedBytes) q += "...";
    return q;
}

std::string KnownNames(const auto& names) {
    std::string all;
    for (std::string_view n : names) {
        if (!all.empty()) all += ", ";
        all += n;
    }
    return all;
}

// The way to `target` through the menu tree; false when it is not there.
bool PathTo(const std::vector<ui::MenuItem*>& items, const ui::MenuItem* target,
            std::vector<const ui::MenuItem*>& path) {
    // Depth first, with `path` used as a stack: an item is pushed before its submenu is searched
    // and popped when the target is not below it. On success the path runs from the top-level item
    // to the target itself; on failure it is as it was on entry.
    for (const ui::MenuItem* m : items) {
        path.push_back(m);
        if (m == target || PathTo(m->items, target, path)) return true;
        path.pop_back();
    }
    return false;
}

// Compares the element name, not the caption, which changes with the language. An item is tested
// before its submenu, so the first match in menu order wins.
ui::MenuItem* FindItem(const std::vector<ui::MenuItem*>& items, std::string_view name) {
    for (ui::MenuItem* m : items) {
        if (m->Name == name) return m;
        if (ui::MenuItem* found = FindItem(m->items, name)) return found;
    }
    return nullptr;
}

// Gives for example " e1=V,120,80,3": visibility as V or h when asked for, then left, top and tag.
// The leading space separates the columns.
void AppendSprite(std::string& line, const char* key, const ui::Sprite& s, bool with_visible) {
    char buf[64];
    if (with_visible) {
        std::snprintf(buf, sizeof buf, " %s=%c,%d,%d,%d", key, s.Visible ? 'V' : 'h', s.Left, s.Top,
                      static_cast<int>(s.Tag));
    } else {
        std::snprintf(buf, sizeof buf, " %s=%d,%d,%d", key, s.Left, s.Top, static_cast<int>(s.Tag));
    }
    line += buf;
}

// Writes the position, or "-" when the thing is absent, so the column stays in the line either
// way. The caller decides what counts as present.
void AppendPlace(std::string& line, const char* key, const ui::Sprite& s, bool present) {
    char buf[48];
    if (present) {
        std::snprintf(buf, sizeof buf, " %s=%d,%d", key, s.Left, s.Top);
    } else {
        std::snprintf(buf, sizeof buf, " %s=-", key);
    }
    line += buf;
}

// The 32-bit FNV-1a step, chained through `h` from text to text; the product wraps modulo 2^32 by
// design of the hash.
void Fnv(std::uint32_t& h, std::string_view text) {
    for (char c : text) {
        // Through unsigned char, because a negative char would be sign-extended and flip the upper
        // 24 bits of the hash, making the checksum depend on the platform's char.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    h ^= 0xFFu;  // ends the text, so "ab"+"c" and "a"+"bc" differ
    h *= 16777619u;
}

void FnvMenu(std::uint32_t& h, const std::vector<ui::MenuItem*>& items,
             std::initializer_list<const ui::MenuItem*> leftOut) {
    for (const ui::MenuItem* m : items) {
        // Skipping an item skips its whole submenu as well, since the recursion below is not
        // reached for it.
        if (std::find(leftOut.begin(), leftOut.end(), m) != leftOut.end()) continue;
        Fnv(h, m->Caption);
        FnvMenu(h, m->items, leftOut);
    }
}

// One checksum over every text the main window shows: label captions and menu captions.
// Full Screen, Sound and Clear Colours came after the traces were recorded; their captions
// only follow the language, which the trace shows anyway, so they are left out and the traces
// keep their checksums.
std::uint32_t TextChecksum(const hosti::TForce& f) {
    std::uint32_t h = 2166136261u;
    for (const ui::Element* e : f.elements) {
        if (e->kind == ui::ElementKind::Label) Fnv(h, static_cast<const ui::Label*>(e)->Caption);
    }
    FnvMenu(h, f.menu, {&f.sizeFull, &f.Sound1, &f.ClearColours1});
    return h;
}

}  // namespace

int MenuIndex(std::string_view name) {
    return IndexOf(kMenuNames, name);
}
int TimerIndex(std::string_view name) {
    return IndexOf(kTimerNames, name);
}

// The inverse of ParseLine for valid events. Menu and Tick values index the name tables unchecked,
// so they must be in range.
std::string Format(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Menu:
            return Join({"menu ", kMenuNames[static_cast<std::size_t>(e.value)]});
        case Event::Kind::KeyDown:
            return Join({"key_down ", std::to_string(e.value)});
        case Event::Kind::KeyUp:
            return Join({"key_up ", std::to_string(e.value)});
        case Event::Kind::Tick:
            return Join({"tick ", kTimerNames[static_cast<std::size_t>(e.value)]});
        case Event::Kind::Frames:
            return Join({"frames ", std::to_string(e.value)});
    }
    return {};
}

ParseResult ParseLine(std::string_view line, Event& out, std::string& error) {
    std::string_view rest = Trim(line);
    if (rest.empty() || rest.front() == '#') return ParseResult::Skip;

    std::string_view command = NextWord(rest);
    std::string_view argument = NextWord(rest);
    auto fail = [&error](std::string message) {
        error = std::move(message);
        return ParseResult::Error;
    };
    auto known = [&](std::string_view what) { return command == what; };
    if (!known("menu") && !known("key_down") && !known("key_up") && !known("tick") &&
        !known("frames")) {
        return fail(Join({"unknown event '", Quoted(command),
                          "' (events: menu, key_down, key_up, tick, frames)"}));
    }
    if (argument.empty()) {
        return fail(Join({"'", command, "' needs an argument"}));
    }
    if (!rest.empty()) {
        return fail(
            Join({"unexpected '", Quoted(rest), "' after '", command, " ", Quoted(argument), "'"}));
    }

    if (command == "menu") {
        int index = MenuIndex(argument);
        if (index < 0) {
            return fail(Join({"unknown menu item '", Quoted(argument),
                              "' (items: ", KnownNames(kMenuNames), ")"}));
        }
        out = Event::Menu(index);
        return ParseResult::Event;
    }
    if (command == "tick") {
        int index = TimerIndex(argument);
        if (index < 0) {
            return fail(Join({"unknown timer '", Quoted(argument),
                              "' (timers: ", KnownNames(kTimerNames), ")"}));
        }
        out = Event::Tick(index);
        return ParseResult::Event;
    }
    std::int32_t number = 0;
    if (!ParseInt(argument, number)) {
        return fail(Join({"'", command, "' needs a whole number, not '", Quoted(argument), "'"}));
    }
    if (command == "frames") {
        if (number < 1 || number > kMaxFramesPerLine) {
            return fail(Join({"'frames' takes 1 to ", std::to_string(kMaxFramesPerLine),
                              " frames, not ", std::to_string(number)}));
        }
        out = Event::Frames(number);
    } else if (command == "key_down") {
        out = Event::KeyDown(number);
    } else {
        out = Event::KeyUp(number);
    }
    return ParseResult::Event;
}

// clock_ is declared before game_, so it is already built when CreateProgram receives it, and it
// is destroyed after the game. That member order must be kept.
Session::Session(std::uint32_t start_tick)
    : clock_(start_tick), game_(hosti::CreateProgram(clock_)) {
    hosti::TForce& f = game_->Force;
    for (std::size_t i = 0; i < kMenuNames.size(); ++i) {
        // Looked up once and kept as a pointer. A name not in the menu leaves nullptr, which Click
        // refuses but menu_item() would dereference.
        menu_[i] = FindItem(f.menu, kMenuNames[i]);
    }
    for (std::size_t i = 0; i < kTimerNames.size(); ++i) {
        for (ui::Timer* t : f.timers) {
            if (t->Name == kTimerNames[i]) timers_[i] = t;
        }
    }
}

void Session::Frame() {
    // The handler's answer through `done` is not used here: the caller decides how many frames
    // run, not the program.
    bool done = true;
    game_->Force.OnIdle(done);
    ++frames_;
}

bool Session::Click(int menu_index) {
    ui::MenuItem* item = menu_[static_cast<std::size_t>(menu_index)];
    if (item == nullptr) return false;
    // The path is needed because an item can be enabled itself while a submenu above it is
    // disabled. The item is the last entry of the path, so the loop below tests it too.
    std::vector<const ui::MenuItem*> path;
    if (!PathTo(game_->Force.menu, item, path)) return false;
    for (const ui::MenuItem* m : path) {
        if (!m->Enabled) return false;
    }
    if (!item->OnClick) return false;
    item->Click();
    return true;
}

bool Session::Tick(int timer_index) {
    ui::Timer* t = timers_[static_cast<std::size_t>(timer_index)];
    if (t == nullptr || !t->Enabled || !t->OnTimer) return false;
    t->OnTimer();
    return true;
}

void Session::Play(const Event& e, const std::function<void()>& after_frame) {
    if (closed()) return;
    hosti::TForce& f = game_->Force;
    switch (e.kind) {
        case Event::Kind::Menu:
            // The result is dropped: a refused click, like a tick for a stopped timer, passes
            // without a message and the scenario goes on.
            Click(e.value);
            break;
        case Event::Kind::KeyDown:
            if (f.OnKeyDown) f.OnKeyDown(e.value);
            break;
        case Event::Kind::KeyUp:
            if (f.OnKeyUp) f.OnKeyUp(e.value);
            break;
        case Event::Kind::Tick:
            Tick(e.value);
            break;
        case Event::Kind::Frames:
            for (std::int32_t i = 0; i < e.value; ++i) {
                Frame();
                if (after_frame) after_frame();
            }
            break;
    }
}

// Builds the line without a newline, which the caller adds. Column order and formatting are part
// of the trace format, so a change here alters the output for every scenario.
std::string TraceLine(Session& s) {
    const hosti::Game& g = s.game();
    const hosti::GameState& gs = g.gs;
    const hosti::TForce& f = g.Force;
    std::string line;
    line.reserve(512);
    char buf[96];

    std::snprintf(buf, sizeof buf, "f=%llu", static_cast<unsigned long long>(s.frames()));
    line += buf;
    // Enemy slots are numbered from 1, and the same number serves as index and as column name.
    for (int k = 1; k <= sotilas::kEnemySlots; ++k) {
        char key[8];
        std::snprintf(key, sizeof key, "e%d", k);
        AppendSprite(line, key, f.enemy[static_cast<std::size_t>(k)], true);
    }
    AppendSprite(line, "p", f.mies, false);
    std::snprintf(buf, sizeof buf, " hp=%d on=%d mode=%d sp=%d holes=%d%d%d%d", f.kesto.Width,
                  gs.game_on ? 1 : 0, gs.enemy_mode, gs.enemies_spawned,
                  static_cast<int>(f.HoleTurnTaken(1)), static_cast<int>(f.HoleTurnTaken(2)),
                  static_cast<int>(f.HoleTurnTaken(3)), static_cast<int>(f.HoleTurnTaken(4)));
    line += buf;

    // Beyond the fixed columns: the rest of what a frame changes.
    std::snprintf(buf, sizeof buf, " lv=%d kills=%d total=%d mv=%c", gs.level, gs.kills,
                  gs.enemies_total, f.mies.Visible ? 'V' : 'h');
    line += buf;
    if (gs.acid_flying) {
        std::snprintf(buf, sizeof buf, " acid=%d,%d,%d", f.luoti.Left, f.luoti.Top, gs.acid_dir);
        line += buf;
    } else {
        line += " acid=-";
    }
    // One character per slot: a visible pullo gives 'm' and hides a toxic in the same slot, a
    // toxic alone gives 'c'. With a pullo in slot 1 and a toxic in slot 3 the column reads "m-c".
    char slots[4] = {'-', '-', '-', '\0'};
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (f.pullo[i].Visible) {
            slots[k - 1] = 'm';
        } else if (f.toxic[i].Visible) {
            slots[k - 1] = 'c';
        }
    }
    std::snprintf(buf, sizeof buf, " mines=%d,%s", gs.mines_left, slots);
    line += buf;
    AppendPlace(line, "bee", f.bee1, f.bee1.Visible);
    // Presence is judged by position here, not by Visible as for its two neighbours: a Left of 0
    // or less prints "-".
    AppendPlace(line, "sugar", f.sokeri, f.sokeri.Left > 0);
    AppendPlace(line, "beetle", f.koppis, f.koppis.Visible);
    // When both prompts are visible, etene wins and the line says "next".
    const char* prompt = f.etene.Visible ? "next" : f.gameover.Visible ? "again" : "-";
    std::snprintf(buf, sizeof buf, " say=%s lang=%s ants=%d speed=%d t=%u text=%08x", prompt,
                  g.English() ? "en" : "fi", f.six_ants.Checked ? 6 : 10,
                  static_cast<int>(gs.frame_budget), s.clock().Tick(), TextChecksum(f));
    line += buf;
    return line;
}

namespace {

enum class LineRead { Line, End, TooLong };

// The next line of `in` without its "\n", or End once the input has run out (or cannot be read
// any more), or TooLong when it has more than kMaxLineBytes bytes: then only those are read,
// so that an endless line costs no more memory than a long one.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // Through the stream, not its buffer: a read error then ends the input with the stream's
    // bad bit instead of escaping as an exception.
    for (;;) {
        const std::istream::int_type c = in.get();
        if (c == std::istream::traits_type::eof())
            return line.empty() ? LineRead::End : LineRead::Line;
        if (c == '\n') return LineRead::Line;
        if (line.size() == kMaxLineBytes) return LineRead::TooLong;
        line += static_cast<char>(c);
    }
}

// Whether reading `in` failed (rather than reaching its end). The C++ library of the browser
// build reads standard input through C's stdin and keeps a read error there instead.
bool ReadFailed(std::istream& in) {
    return in.bad() || (&in == &std::cin && std::ferror(stdin) != 0);
}

// ": reason" for the error the system has just reported, if it said one.
std::string Reason(int error) {
    return error != 0 ? Join({": ", std::strerror(error)}) : std::string();
}

// Reads and plays the scenario; `after_frame` sees the session after each frame.
int PlayScenario(Session& session, std::istream& in, std::string_view name, std::ostream& out,
                 std::ostream& err, const std::function<void()>& after_frame) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text;
    std::string error;
    long number = 0;
    // Lost output is an error like a bad line: a trace that did not arrive must not pass.
    auto output_lost = [&] {
        const int cause = errno;
        err << name << ":" << number << ": cannot write the output" << Reason(cause)
            << "; the rest of the scenario is not played\n";
        return 2;
    };
    for (;;) {
        // A failed read or write leaves its cause here, and nothing between clears it.
        errno = 0;
        const LineRead got = ReadLine(in, text);
        if (got == LineRead::End) break;
        ++number;
        if (got == LineRead::TooLong) {
            out.flush();
            err << name << ":" << number << ": the line is longer than " << kMaxLineBytes
                << " bytes\n    " << Quoted(text) << "\n";
            return 2;
        }
        // Editors on Windows may begin a text file with a byte-order mark.
        if (number == 1 && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
        Event e;
        switch (ParseLine(text, e, error)) {
            case ParseResult::Skip:
                continue;
            case ParseResult::Error:
                out.flush();
                err << name << ":" << number << ": " << error << "\n    " << Quoted(Trim(text))
                    << "\n";
                return 2;
            case ParseResult::Event:
                break;
        }
        errno = 0;
        session.Play(e, after_frame);
        if (!out) return output_lost();
        if (session.closed()) {
            out.flush();
            if (!out) return output_lost();
            err << name << ":" << number << ": the program has closed (" << Format(e)
                << "); the rest of the scenario is not played\n";
            return 0;
        }
    }
    if (ReadFailed(in)) {
        const int cause = errno;
        out.flush();
        err << name << ": cannot read after line " << number << Reason(cause)
            << "; the rest of the scenario is not played\n";
        return 2;
    }
    out.flush();
    if (!out) return output_lost();
    return 0;
}

}  // namespace

int RunScenarioSounds(std::istream& in, std::string_view name, std::ostream& out,
                      std::ostream& err) {
    Session session;
    // Cues gather here as they play and go out with the frame that follows them.
    std::string heard;
    for (ui::Cue* c : session.force().cues) {
        c->OnPlay = [&heard](const ui::Cue& cue) {
            heard += ' ';
            heard += cue.Name;
        };
    }
    std::string line;
    return PlayScenario(session, in, name, out, err, [&] {
        if (heard.empty()) return;
        line = "f=";
        line += std::to_string(session.frames());
        line += heard;
        line += '\n';
        out << line;
        heard.clear();
    });
}

int RunScenario(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err) {
    Session session;
    // Kept outside the callback and captured by reference, like the session.
    std::string trace;
    return PlayScenario(session, in, name, out, err, [&] {
        trace = TraceLine(session);
        trace += '\n';
        out << trace;
    });
}

}  // namespace replay
