#pragma once

// Scenarios: a program on the fake clock driven by a stream of events, the way the window
// system drives the real one. The replay tool reads the events from a file, the soak and the
// fuzz target make them from bytes; all three play them through the same Session.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "hosti/game.h"
#include "ui/platform.h"

namespace replay {

// The menu items a scenario may click, by element name. ExitGame1 ends the program; level61
// is there to be refused, as the menu refuses it.
inline constexpr std::array<std::string_view, 23> kMenuNames = {
    "NewGame1",  "Level11",  "Level21",    "Level31",  "Level41",      "Level51",
    "ExitGame1", "normal1",  "faster2",    "fastest2", "six_ants",     "ten_ants",
    "English1",  "Finnish1", "HowtoPlay1", "About1",   "size1x",       "size2x",
    "size3x",    "level61",  "sizeFull",   "Sound1",   "ClearColours1"};
// The timers a scenario may tick, by name.
inline constexpr std::array<std::string_view, 4> kTimerNames = {"sotilas_vasen", "sotilas_oikea",
                                                                "laajene", "kuoriain"};

int MenuIndex(std::string_view name);   // -1 when unknown
int TimerIndex(std::string_view name);  // -1 when unknown

struct Event {
    enum class Kind : std::uint8_t { Menu, KeyDown, KeyUp, Tick, Frames };
    Kind kind = Kind::Frames;
    // Menu: index into kMenuNames; Tick: index into kTimerNames; keys: the virtual-key code;
    // Frames: how many frames.
    std::int32_t value = 1;

    static Event Menu(int index) { return {Kind::Menu, index}; }
    static Event KeyDown(int key) { return {Kind::KeyDown, key}; }
    static Event KeyUp(int key) { return {Kind::KeyUp, key}; }
    static Event Tick(int index) { return {Kind::Tick, index}; }
    static Event Frames(int n) { return {Kind::Frames, n}; }

    friend bool operator==(const Event&, const Event&) = default;
};

// The event as a scenario line ("key_down 38", "frames 5", ...).
std::string Format(const Event& e);

// One line of a scenario file. Blank lines and comments give Skip; a line that is not an
// event gives Error with `error` saying why.
enum class ParseResult { Event, Skip, Error };
ParseResult ParseLine(std::string_view line, Event& out, std::string& error);

// The longest line a scenario may have, in bytes: a longer one is refused.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;
// How much of a bad line a message quotes, in bytes.
inline constexpr std::size_t kQuotedBytes = 80;

// The most frames one "frames" line may ask for.
inline constexpr std::int32_t kMaxFramesPerLine = 1000000;

// The clock a scenario starts on.
inline constexpr std::uint32_t kStartTick = 1000;

// A freshly started program on a fake clock and the events played on it so far.
class Session {
  public:
    explicit Session(std::uint32_t start_tick = kStartTick);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    hosti::Game& game() { return *game_; }
    const hosti::Game& game() const { return *game_; }
    hosti::TForce& force() { return game_->Force; }
    ui::FakePlatform& clock() { return clock_; }

    // Plays one event. A frame event calls `after_frame` after each of its frames; nothing is
    // played once the program has closed.
    void Play(const Event& e, const std::function<void()>& after_frame = {});

    // One call of the idle handler, as the message loop makes it.
    void Frame();
    // A click as the menu bar makes it: nothing happens on a disabled item, on an item inside
    // a disabled submenu, or on one without a handler. Returns whether the click was made.
    bool Click(int menu_index);
    // A tick reaches the game only while its timer runs. Returns whether it was delivered.
    bool Tick(int timer_index);

    ui::MenuItem& menu_item(int index) { return *menu_[static_cast<std::size_t>(index)]; }
    ui::Timer& timer(int index) { return *timers_[static_cast<std::size_t>(index)]; }

    // The main window asked to close (Exit Game): the program has ended.
    bool closed() const { return game_->Force.closeRequested; }
    std::uint64_t frames() const { return frames_; }

  private:
    ui::FakePlatform clock_;
    std::unique_ptr<hosti::Game> game_;
    std::array<ui::MenuItem*, kMenuNames.size()> menu_{};
    std::array<ui::Timer*, kTimerNames.size()> timers_{};
    std::uint64_t frames_ = 0;
};

// The trace line of the session's current state: what the frame left on the field.
std::string TraceLine(Session& s);

// Plays a whole scenario from `in`, writing one trace line per frame to `out` and messages to
// `err`. Returns the exit code: 0 when the scenario was played to its end or to Exit Game,
// 2 at the first malformed or overlong line, or when `in` cannot be read or `out` written
// (nothing after it is played). A byte-order mark before the first line is skipped.
// `name` is the file's name in messages.
int RunScenario(std::istream& in, std::string_view name, std::ostream& out, std::ostream& err);

// The same, but writing instead of the trace one line for each frame in which cues played:
// the frame number and the cues' names in the order they played ("f=57 kill won"). A cue
// played between frames (a key, a menu, a timer) belongs to the next frame.
int RunScenarioSounds(std::istream& in, std::string_view name, std::ostream& out,
                      std::ostream& err);

}  // namespace replay
