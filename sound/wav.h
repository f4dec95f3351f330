#pragma once

// 16-bit mono PCM in a RIFF/WAVE file, for people to listen to and for tools to read.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sound {

std::vector<std::uint8_t> WavBytes(std::span<const std::int16_t> samples, int rate);
bool WriteWav(const std::string& path, std::span<const std::int16_t> samples, int rate);

}  // namespace sound
