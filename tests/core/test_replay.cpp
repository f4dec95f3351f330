// tassik-replay: the scenarios of tests/replays/ must give their reference traces frame for
// frame. When play changes on purpose, rewrite the traces with
//   TASSIK_UPDATE_REPLAYS=1 ctest --test-dir build -R Replay
// and read the difference before keeping it.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <process.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/replay/replay.h"

namespace {

namespace fs = std::filesystem;

const fs::path kReplays = fs::path(TASSIK_SOURCE_DIR) / "tests" / "replays";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct ToolRun {
    int exit_code = -1;
    std::string out, err;
};

#ifdef _WIN32
// The command line the C runtime of the child splits back into `arg`: quoted, with the
// backslashes before a quote or the closing quote doubled.
std::string Quoted(const std::string& arg) {
    std::string q = "\"";
    std::size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    q.append(2 * backslashes, '\\');
    return q + "\"";
}
#endif

// Runs the program argv[0] with standard input from `in` and its output into `out` and `err`,
// with no shell in between, so that the test needs nothing of one system's shell. The exit
// code, or -1 when the program did not end by itself.
int Spawn(const std::vector<std::string>& argv, const fs::path& in, const fs::path& out,
          const fs::path& err) {
    std::cout.flush();
    std::cerr.flush();
#ifdef _WIN32
    const int files[3] = {
        _open(in.string().c_str(), _O_RDONLY | _O_BINARY),
        _open(out.string().c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0644),
        _open(err.string().c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, 0644)};
    int saved[3];
    for (int fd = 0; fd < 3; ++fd) {
        saved[fd] = _dup(fd);
        _dup2(files[fd], fd);
        _close(files[fd]);
    }
    std::vector<std::string> quoted;
    for (const std::string& a : argv)
        quoted.push_back(Quoted(a));
    std::vector<const char*> args;
    for (const std::string& a : quoted)
        args.push_back(a.c_str());
    args.push_back(nullptr);
    // A start can fail for a moment while wine's services are still coming up; the tool's
    // behaviour is the subject here, so a failed start is tried again before it counts.
    intptr_t code = -1;
    for (int attempt = 0; attempt < 5 && code == -1; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        code = _spawnv(_P_WAIT, argv[0].c_str(), args.data());
    }
    if (code == -1) std::cerr << "cannot start " << argv[0] << ": " << std::strerror(errno) << "\n";
    for (int fd = 0; fd < 3; ++fd) {
        _dup2(saved[fd], fd);
        _close(saved[fd]);
    }
    return static_cast<int>(code);
#else
    const pid_t pid = ::fork();
    if (pid == 0) {
        // An empty `out` leaves the program's standard output closed.
        const int files[3] = {
            ::open(in.c_str(), O_RDONLY),
            out.empty() ? -1 : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
            ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)};
        for (int fd = 0; fd < 3; ++fd) {
            if (files[fd] < 0) {
                ::close(fd);
            } else {
                ::dup2(files[fd], fd);
            }
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

int ProcessId() {
#ifdef _WIN32
    return _getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

// Runs the built tool with `args` (a scenario's path, or "-" with `input` as standard input).
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    static int counter = 0;
    const fs::path dir = fs::path(testing::TempDir()) / ("replay-" + std::to_string(ProcessId()) +
                                                         "-" + std::to_string(++counter));
    fs::create_directories(dir);
    const fs::path in = dir / "in", out = dir / "out", err = dir / "err";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> argv = {TASSIK_REPLAY};
    argv.insert(argv.end(), args.begin(), args.end());
    ToolRun r;
    r.exit_code = Spawn(argv, in, out, err);
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    fs::remove_all(dir);
    return r;
}

ToolRun RunReplay(const std::string& scenario, const std::string& input = "") {
    return RunTool({scenario}, input);
}

std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(kReplays)) {
        if (e.path().extension() == ".scn") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Plays every scenario with the tool (`flags` before the file) and compares what it prints
// with NAME`extension` beside the scenario, or rewrites that file.
void CompareEveryScenario(const std::vector<std::string>& flags, const std::string& extension) {
    const std::vector<std::string> names = Scenarios();
    ASSERT_FALSE(names.empty()) << "no scenarios in " << kReplays;
    const char* update_env = std::getenv("TASSIK_UPDATE_REPLAYS");
    const bool update = update_env != nullptr && std::string(update_env) == "1";
    for (const std::string& name : names) {
        SCOPED_TRACE(name + ".scn");
        const fs::path scenario = kReplays / (name + ".scn");
        const fs::path reference = kReplays / (name + extension);
        std::vector<std::string> args = flags;
        args.push_back(scenario.string());
        const ToolRun r = RunTool(args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        if (r.exit_code != 0) continue;
        if (update) {
            std::ofstream(reference, std::ios::binary) << r.out;
            std::cout << "wrote " << reference.string() << "\n";
            continue;
        }
        if (!fs::exists(reference)) {
            ADD_FAILURE() << reference << " is missing; TASSIK_UPDATE_REPLAYS=1 writes it";
            continue;
        }
        const std::vector<std::string> want = Lines(ReadFile(reference));
        const std::vector<std::string> got = Lines(r.out);
        // The first frame that differs says more than the whole trace.
        std::size_t i = 0;
        while (i < want.size() && i < got.size() && want[i] == got[i])
            ++i;
        if (i < want.size() && i < got.size()) {
            ADD_FAILURE() << "first difference in trace line " << i + 1
                          << "\n  expected: " << want[i] << "\n  actual:   " << got[i];
        } else {
            EXPECT_EQ(got.size(), want.size()) << "lines in " << reference.filename();
        }
    }
}

// One test for all scenarios, so that a new .scn file is played without the test list being
// discovered again.
TEST(ReplayTraces, EveryScenarioGivesItsReferenceTrace) {
    CompareEveryScenario({}, ".trace");
}

// The cues each scenario plays, frame by frame, against NAME.sounds.
TEST(ReplaySounds, EveryScenarioGivesItsReferenceCueList) {
    CompareEveryScenario({"--sounds"}, ".sounds");
}

TEST(ReplayTool, TraceLineHasTheColumnsInOrder) {
    const ToolRun r = RunReplay("-", "menu NewGame1\nframes 1\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u);
    std::istringstream tokens(lines[0]);
    std::vector<std::string> keys;
    for (std::string t; tokens >> t;)
        keys.push_back(t.substr(0, t.find('=')));
    const std::vector<std::string> fixed = {"f",  "e1", "e2",   "e3", "e4",   "e5",
                                            "e6", "e7", "e8",   "e9", "e10",  "p",
                                            "hp", "on", "mode", "sp", "holes"};
    ASSERT_GE(keys.size(), fixed.size());
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 17), fixed);
    EXPECT_EQ(lines[0].rfind("f=1 ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(" on=1 "), std::string::npos) << lines[0];
}

TEST(ReplayTool, MalformedLineStopsTheRunWithExitCodeTwo) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"jump 3", "unknown event 'jump'"},
        {"frames", "'frames' needs an argument"},
        {"frames 0", "1 to 1000000"},
        {"frames -4", "1 to 1000000"},
        {"frames 2 3", "unexpected '3'"},
        {"frames ten", "whole number"},
        {"key_down 1.5", "whole number"},
        {"key_up 99999999999", "whole number"},
        {"menu Level61", "unknown menu item 'Level61'"},
        {"tick sotilas", "unknown timer 'sotilas'"},
        {"Frames 2", "unknown event 'Frames'"},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string("# set-up\nmenu NewGame1\nframes 2\n\n") + c.line + "\nframes 5\n";
        const ToolRun r = RunReplay("-", text);
        EXPECT_EQ(r.exit_code, 2) << c.line;
        EXPECT_NE(r.err.find("<stdin>:5: "), std::string::npos) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.line << ": " << r.err;
        EXPECT_NE(r.err.find(c.line), std::string::npos) << "the line's text: " << r.err;
        // The frames before the bad line were played and printed, none after it.
        EXPECT_EQ(Lines(r.out).size(), 2u) << c.line;
    }
}

TEST(ReplayTool, AcceptsSpacingCommentsAndSignedKeyCodes) {
    const ToolRun r = RunReplay("-",
                                "  # indented comment\r\n\tmenu   Level21 \r\nkey_down -7\nkey_up "
                                "+38\nframes\t3\n");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(Lines(r.out).size(), 3u);
}

TEST(ReplayTool, UnreadableFileOrBadArgumentsExitWithTwo) {
    ToolRun r = RunReplay((fs::path(testing::TempDir()) / "no-such-scenario.scn").string());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("cannot read"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());

    r = RunReplay(testing::TempDir());
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("directory"), std::string::npos) << r.err;

    r = RunTool({});
    EXPECT_EQ(r.exit_code, 2) << "no file named";
    EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
}

TEST(ReplayTool, OverlongLineIsRefusedWithItsNumber) {
    // A line of exactly the bound is still read; one byte more is refused, and the frames
    // before it have been printed.
    std::string input = "menu NewGame1\n#";
    input.append(replay::kMaxLineBytes - 1, 'x');
    input += "\nframes 2\nframes 1 ";
    input.append(replay::kMaxLineBytes, 'y');
    input += "\nframes 5\n";
    const ToolRun r = RunReplay("-", input);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("<stdin>:4: the line is longer than 65536 bytes"), std::string::npos)
        << r.err.substr(0, 300);
    EXPECT_EQ(Lines(r.out).size(), 2u);
}

// Whatever a bad line holds, its message is a few short lines of printable text that quote the
// start of the line.
TEST(ReplayTool, MessagesQuoteTheBadLineShortAndEscaped) {
    struct Case {
        std::string line;
        std::string quoted;  // how the message shows the line's start
    };
    const Case cases[] = {
        {"jump\x01\x1b[31m red\tand\\x", "jump\\x01\\x1b[31m red\\x09and\\\\x"},
        {"\xEF\xBB\xBF"
         "frames 1",
         "\\xef\\xbb\\xbfframes"},  // a byte-order mark inside the file
        {"frames 1 " + std::string(300, 'z'), "frames 1 zzz"},
        {"menu " + std::string(2000, 'q'), "menu qqq"},
        {std::string(replay::kMaxLineBytes * 16, '\0'), "\\x00\\x00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quoted);
        const ToolRun r = RunReplay("-", "menu NewGame1\n" + c.line + "\n");
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_EQ(r.err.rfind("<stdin>:2: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.quoted), std::string::npos) << r.err;
        EXPECT_TRUE(std::all_of(r.err.begin(), r.err.end(), [](char ch) {
            return ch == '\n' || (ch >= 0x20 && ch < 0x7F);
        })) << r.err;
        // The message, the menu's item names at most, and two quotes of 80 bytes, each byte
        // written as four at most.
        EXPECT_LT(r.err.size(), 300u + 2 * 4 * replay::kQuotedBytes) << r.err;
    }
}

TEST(ReplayTool, ByteOrderMarkBeforeTheFirstLineIsSkipped) {
    const std::string scenario = "menu NewGame1\nframes 3\n";
    const ToolRun plain = RunReplay("-", scenario);
    const ToolRun marked = RunReplay("-", "\xEF\xBB\xBF" + scenario);
    ASSERT_EQ(plain.exit_code, 0) << plain.err;
    EXPECT_EQ(marked.exit_code, 0) << marked.err;
    EXPECT_EQ(marked.out, plain.out);
}

#ifndef _WIN32
// Lost output and unreadable input, as a user's shell hands them to the tool, are errors: a
// trace that did not arrive or a scenario not read to its end must not look played.
TEST(ReplayTool, LostOutputOrUnreadableInputExitsWithTwo) {
    const std::string scenario = (kReplays / "death.scn").string();
    struct Case {
        const char* what;
        std::string arg, in, out;
        const char* says;
    };
    const Case cases[] = {
        {"a full disk", scenario, "/dev/null", "/dev/full", "cannot write the output"},
        {"a closed standard output", scenario, "/dev/null", "", "cannot write the output"},
        {"a folder as standard input", "-", testing::TempDir(), "/dev/null", "cannot read"},
        {"an endless line", "-", "/dev/zero", "/dev/null", ":1: the line is longer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path err =
            fs::path(testing::TempDir()) / ("replay-err-" + std::to_string(ProcessId()));
        const int code = Spawn({TASSIK_REPLAY, c.arg}, c.in, c.out, err);
        const std::string message = ReadFile(err);
        fs::remove(err);
        EXPECT_EQ(code, 2) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message.substr(0, 300);
    }
}
#endif

TEST(ReplayTool, ExitGameEndsThePlay) {
    const ToolRun r = RunReplay("-", "menu NewGame1\nframes 3\nmenu ExitGame1\nframes 5\nbogus\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(Lines(r.out).size(), 3u);
    EXPECT_NE(r.err.find("<stdin>:3: the program has closed"), std::string::npos) << r.err;
}

TEST(ReplaySession, ClicksAsTheMenuBarMakesThem) {
    replay::Session s;
    hosti::TForce& f = s.force();
    // "Level 6" is disabled.
    EXPECT_FALSE(s.Click(replay::MenuIndex("level61")));
    // In a level the Number of Ants submenu is disabled, so its items cannot be reached.
    ASSERT_TRUE(s.Click(replay::MenuIndex("Level11")));
    EXPECT_FALSE(f.GameSpeed1.Enabled);
    EXPECT_FALSE(s.Click(replay::MenuIndex("six_ants")));
    EXPECT_TRUE(f.ten_ants.Checked);
    EXPECT_FALSE(f.six_ants.Checked);
    EXPECT_TRUE(s.Click(replay::MenuIndex("fastest2")));
    EXPECT_EQ(s.game().gs.frame_budget, 10);
}

TEST(ReplaySession, TicksOnlyRunningTimersAndFramesMoveTheFakeClock) {
    replay::Session s;
    EXPECT_FALSE(s.Tick(replay::TimerIndex("sotilas_vasen")));
    s.Play(replay::Event::Menu(replay::MenuIndex("NewGame1")));
    s.Play(replay::Event::KeyDown(37));
    EXPECT_TRUE(s.force().sotilas_vasen.Enabled);
    const std::int32_t tag = s.force().mies.Tag;
    EXPECT_TRUE(s.Tick(replay::TimerIndex("sotilas_vasen")));
    EXPECT_NE(s.force().mies.Tag, tag);

    const std::uint32_t before = s.clock().Tick();
    int seen = 0;
    s.Play(replay::Event::Frames(4), [&] { ++seen; });
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(s.frames(), 4u);
    // Normal speed on the fake clock: each frame waits out 40 ms and one more.
    EXPECT_EQ(s.clock().Tick() - before, 4u * 41u);
}

TEST(ReplayEvents, FormatAndParseAgree) {
    const replay::Event events[] = {
        replay::Event::Menu(replay::MenuIndex("Finnish1")), replay::Event::KeyDown(-2147483647 - 1),
        replay::Event::KeyUp(40), replay::Event::Tick(replay::TimerIndex("kuoriain")),
        replay::Event::Frames(1000000)};
    for (const replay::Event& e : events) {
        replay::Event back;
        std::string error;
        ASSERT_EQ(replay::ParseLine(replay::Format(e), back, error), replay::ParseResult::Event)
            << replay::Format(e) << ": " << error;
        EXPECT_EQ(back, e) << replay::Format(e);
    }
}

}  // namespace
