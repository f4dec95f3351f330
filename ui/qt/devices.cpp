/*
 * Judges from environment variables, paths and the kernel's input classes whether a sound device
 * or a game controller may be present. On Linux each check stops at its first hit; the controller
 * check passes the key bitmap of event devices to HasControllerButtons. Elsewhere both answer yes
 * and there is no folder to watch. No state is kept between calls, so each one sees the system as
 * it is then.
 */
#include "ui/qt/devices.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace ui::qt {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& p) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code e;
    return fs::exists(p, e);
}

bool Set(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset.
    return v != nullptr && *v != '\0';
}

// The kernel's input button codes of joysticks (BTN_JOYSTICK up to BTN_DEAD) and game pads
// (BTN_GAMEPAD up to BTN_THUMBR), and the wheels' gear buttons.
constexpr int kFirstControllerButton = 0x120;
constexpr int kLastControllerButton = 0x13f;
constexpr int kBitsPerWord = 8 * sizeof(unsigned long);

}  // namespace

bool MaySoundDeviceBeThere(const std::string& root) {
#if defined(__linux__)
    // Told where to play, SDL is asked whatever the rest says.
    for (const char* name : {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                             "JACK_DEFAULT_SERVER", "ALSA_CONFIG_PATH"}) {
        if (Set(name)) return true;
    }
    const fs::path top(root);
    std::vector<fs::path> places = {top / "dev/snd", top / "dev/dsp", top / "etc/asound.conf",
                                    top / "run/pulse/native", top / "var/run/pulse/native"};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // The runtime folder and HOME are taken from the environment as they stand, not placed under
    // `root`; only the fallback by user id is.
    const fs::path run = runtime != nullptr && *runtime != '\0'
                             ? fs::path(runtime)
                             : top / "run/user" / std::to_string(::getuid());
    places.push_back(run / "pulse" / "native");
    places.push_back(run / "pipewire-0");
    if (const char* home = std::getenv("HOME")) places.push_back(fs::path(home) / ".asoundrc");
    for (const fs::path& p : places) {
        if (Exists(p)) return true;
    }
    return false;
#else
    (void)root;
    return true;
#endif
}

bool HasControllerButtons(const std::string& keyCapabilities) {
    std::istringstream in(keyCapabilities);
    std::vector<unsigned long> words;
    std::string word;
    while (in >> word) {
        try {
            words.push_back(std::stoul(word, nullptr, 16));
        } catch (const std::exception&) {
            // A word that is not hexadecimal, or is too large for an unsigned long, makes the
            // whole line count as having no buttons.
            return false;
        }
    }
    // The last word holds the lowest codes.
    for (int code = kFirstControllerButton; code <= kLastControllerButton; ++code) {
        // With 64-bit words, code 0x130 (304) is bit 48 of the fifth word from the end: 304 / 64 =
        // 4, 304 % 64 = 48.
        const std::size_t fromEnd = static_cast<std::size_t>(code / kBitsPerWord);
        // Higher codes lie still further left, so once the words run out no later code can be set.
        if (fromEnd >= words.size()) break;
        const unsigned long w = words[words.size() - 1 - fromEnd];
        if ((w >> (code % kBitsPerWord)) & 1UL) return true;
    }
    return false;
}

bool MayControllerBeThere(const std::string& classes) {
#if defined(__linux__)
    std::error_code e;
    if (!fs::is_directory(classes, e)) return Exists("/dev/input");
    for (const auto& entry : fs::directory_iterator(classes, e)) {
        const std::string name = entry.path().filename().string();
        // The joystick driver's own nodes.
        if (name.rfind("js", 0) == 0) return true;
        if (name.rfind("event", 0) != 0) continue;
        std::ifstream caps(entry.path() / "device" / "capabilities" / "key");
        std::string line;
        // A capabilities file that cannot be read fails the getline, and the device is passed
        // over.
        if (std::getline(caps, line) && HasControllerButtons(line)) return true;
    }
    return false;
#else
    (void)classes;
    return true;
#endif
}

std::string InputDeviceFolder() {
#if defined(__linux__)
    if (Exists("/dev/input")) return "/dev/input";
    // Where no input device was ever there, the folder itself comes with the first.
    if (Exists("/dev")) return "/dev";
#endif
    return {};
}

}  // namespace ui::qt
