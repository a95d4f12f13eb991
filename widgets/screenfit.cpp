/*
 * Computes where a window's client area goes so that the window, frame included, lies inside an
 * available rectangle, and applies the result to a widget. fitInto is pure geometry. fitToArea
 * reads the real frame or falls back to assumedWindowFrame, resizes, and moves only windows whose
 * position was set. fitToScreen uses the available area of the window's screen.
 */
#include "widgets/screenfit.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace widgets {

QRect fitInto(const QRect& wanted, const QMargins& frame, const QRect& available)
{
    const QRect room = available.marginsRemoved(frame);
    // The size is clamped first, to at least 1 even when the room is empty; then left lies between
    // room.left() and the last left at which that width still fits. Example: a room 1000 wide at 0
    // and a wanted width of 1200 at left 300 give width 1000 and left 0.
    const int width = std::clamp(wanted.width(), 1, std::max(1, room.width()));
    const int height = std::clamp(wanted.height(), 1, std::max(1, room.height()));
    const int left = std::clamp(wanted.left(), room.left(), std::max(room.left(), room.left() + room.width() - width));
    const int top = std::clamp(wanted.top(), room.top(), std::max(room.top(), room.top() + room.height() - height));
    return {left, top, width, height};
}

namespace {

QMargins frameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    // The margins are the distances from the client rectangle to the outer one on each side; a
    // null result counts as an unknown frame.
    const QMargins real(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    return real.isNull() ? assumedWindowFrame : real;
}

} // namespace

void fitToArea(QWidget& window, const QSize& wanted, const QRect& available)
{
    // A window's position is its frame's, its size its client area's.
    const QMargins frame = frameOf(window);
    const QPoint corner(frame.left(), frame.top());
    // window.pos() is the frame's corner, so adding the top-left margins gives the client corner
    // fitInto works in; the move below subtracts it again.
    const QRect fitted = fitInto(QRect(window.pos() + corner, wanted), frame, available);
    window.resize(fitted.size());
    // A window placed by Qt (a dialog centred on its parent) is kept inside the screen by Qt.
    if (window.testAttribute(Qt::WA_Moved))
        window.move(fitted.topLeft() - corner);
}

void fitToScreen(QWidget& window, const QSize& wanted)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    fitToArea(window, wanted, screen->availableGeometry());
}

void fitToScreen(QWidget& window)
{
    fitToScreen(window, window.size());
}

} // namespace widgets
