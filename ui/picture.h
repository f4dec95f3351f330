#pragma once

#include <cstdint>
#include <string_view>

namespace ui {

// A picture as the core sees it: a name, a size and a kind. The pixels belong to the shell,
// which looks them up by name. Pictures are static data and live for the whole run, so
// sprites share them by pointer.
struct Picture {
    enum class Kind : std::uint8_t {
        Masked,  // 32x32 with a one-bit transparency mask
        Opaque,  // covers its whole rectangle
    };

    std::string_view name;
    std::int16_t width;
    std::int16_t height;
    Kind kind;
};

}  // namespace ui
