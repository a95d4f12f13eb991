#pragma once
// The system's 0x00BBGGRR colours as Qt's colours, and back.
#include "toolkit/color.h"

#include <QColor>

namespace widgets {

inline QColor qcolor(toolkit::Color c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline toolkit::Color fromQColor(const QColor& c)
{
    return toolkit::Color(c.red()) | (toolkit::Color(c.green()) << 8) | (toolkit::Color(c.blue()) << 16);
}

} // namespace widgets
