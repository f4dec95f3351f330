#pragma once

#include <string>

namespace ui::qt {

// Cheap looks, through the file system alone, at whether SDL could find anything: a sound
// device, or a game controller. Where the answer is no, SDL and the libraries it brings are
// not loaded at all. Either may say yes where SDL then finds nothing; neither says no where a
// device is there to be had.

// A sound server's socket, an ALSA or OSS device, a configuration of ALSA's own, or an
// environment that names a driver or a server. `root` stands for the file system's root.
bool MaySoundDeviceBeThere(const std::string& root = "/");

// An input device that reports a joystick's or a game pad's buttons, among the kernel's input
// classes (`classes`, normally /sys/class/input).
bool MayControllerBeThere(const std::string& classes = "/sys/class/input");

// The folder whose changes tell that an input device came or went ("" where there is none to
// watch).
std::string InputDeviceFolder();

// Whether the key capabilities the kernel reports for an input device (the words of
// capabilities/key, hexadecimal, the highest first) include a joystick's or a pad's buttons.
bool HasControllerButtons(const std::string& keyCapabilities);

}  // namespace ui::qt
