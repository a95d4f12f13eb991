#pragma once
// The system's 0x00BBGGRR colours as Qt's colours, and back.
#include "toolkit/color.h"

#include <QColor>

namespace toolkit {

inline QColor qcolor(Color c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline Color fromQColor(const QColor& c)
{
    return Color(c.red()) | (Color(c.green()) << 8) | (Color(c.blue()) << 16);
}

} // namespace toolkit
