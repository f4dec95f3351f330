/*
 * Builds the whole sound file in memory, header first and then samples, and writes that buffer to
 * disk in one go.
 */
#include "sound/wav.h"

#include <cstdio>

namespace sound {
namespace {

// Lowest byte first whatever the host's byte order: 22050 (0x5622) in 4 bytes becomes 22 56 00 00.
void Put(std::vector<std::uint8_t>& b, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Takes exactly four characters and no terminator, hence the trailing space in "fmt ".
void Put(std::vector<std::uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> WavBytes(std::span<const std::int16_t> samples, int rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> b;
    b.reserve(44 + data);
    Put(b, "RIFF");
    // The RIFF size excludes the tag and itself: 44 header bytes less 8.
    Put(b, 36 + data, 4);
    Put(b, "WAVE");
    Put(b, "fmt ");
    Put(b, 16, 4);
    Put(b, 1, 2);  // PCM
    Put(b, 1, 2);  // mono
    Put(b, static_cast<std::uint32_t>(rate), 4);
    Put(b, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(b, 2, 2);
    Put(b, 16, 2);
    Put(b, "data");
    Put(b, data, 4);
    for (std::int16_t s : samples)
        Put(b, static_cast<std::uint16_t>(s), 2);
    return b;
}

bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int rate) {
    const std::vector<std::uint8_t> b = WavBytes(samples, rate);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose comes first so the file is closed even after a short write; its flush can fail too.
    return std::fclose(f) == 0 && ok;
}

}  // namespace sound
