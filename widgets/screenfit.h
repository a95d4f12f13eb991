#pragma once
// Windows that open inside the screen: a window is moved in where it would stand out of the
// screen's available area (the screen less its taskbars and panels), and made smaller where it is
// larger than that area.
#include <QMargins>
#include <QRect>

class QWidget;

namespace widgets {

// The frame a window manager puts around a window (title bar and borders) as long as the window
// has not been shown and its real frame is not known.
inline constexpr QMargins assumedWindowFrame{8, 32, 8, 8};

// The client rectangle (position and size, without the frame) a window that wants `wanted` gets
// inside `available` with its frame around it: as wanted where it fits; moved in, then shrunk, where
// it does not.
QRect fitInto(const QRect& wanted, const QMargins& frame, const QRect& available);

// Fits a window of the given client size to an available area, or to the available area of the
// screen it opens on (without a size: its present one).
void fitToArea(QWidget& window, const QSize& wanted, const QRect& available);
void fitToScreen(QWidget& window, const QSize& wanted);
void fitToScreen(QWidget& window);

} // namespace widgets
