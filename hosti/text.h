#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

namespace hosti {

// Composes a caption in place. The captions that change during play are given room for their
// longest text when the window is made, so composing one in a frame never allocates.
inline void FormatCaption(std::string& caption, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

inline void FormatCaption(std::string& caption, const char* format, ...) {
    char buf[256];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    if (n < 0) {
        caption.clear();
        return;
    }
    caption.assign(buf, static_cast<std::size_t>(n) < sizeof buf ? static_cast<std::size_t>(n)
                                                                 : sizeof buf - 1);
}

}  // namespace hosti
