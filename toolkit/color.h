#pragma once
// Colours are 0x00BBGGRR values: blue in the high byte, red in the low byte.
#include <cstdint>

namespace toolkit {

using Color = std::uint32_t;

// Colours the system names.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clRed = 0x0000FF;

} // namespace toolkit
