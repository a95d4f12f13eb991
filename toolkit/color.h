#pragma once
// Colours are 0x00BBGGRR values: blue in the high byte, red in the low byte.
#include <QColor>
#include <cstdint>

namespace toolkit {

using Color = std::uint32_t;

inline QColor qcolor(Color c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& c)
{
    return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}

// Colours the system names.
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clRed = 0x0000FF;

} // namespace toolkit
