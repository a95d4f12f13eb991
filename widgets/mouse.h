#pragma once
// Widgets that hand their mouse presses, moves and releases to handlers bound by whoever made
// them: the vertex markers, the graph panels and caption bars, the sizing grips, the edit form's
// surface. A handler gets the widget, the button (a move has none), the modifier keys and the
// point in the widget's own coordinates, and runs inside the handler guard. The event counts as
// handled whether a handler is bound or not.
#include "toolkit/error.h"

#include <QMouseEvent>
#include <functional>
#include <type_traits>

namespace toolkit {

template <class Self, class Base>
class MouseForwarding : public Base {
public:
    using Base::Base;

    std::function<void(Self&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
    std::function<void(Self&, Qt::KeyboardModifiers, int x, int y)> onMouseMove;
    std::function<void(Self&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override { forward(event, onMouseDown); }
    void mouseReleaseEvent(QMouseEvent* event) override { forward(event, onMouseUp); }
    void mouseMoveEvent(QMouseEvent* event) override { forward(event, onMouseMove); }

private:
    template <class Handler>
    void forward(QMouseEvent* event, const Handler& bound)
    {
        // A copy: the handler may unbind itself or delete the widget.
        const Handler handler = bound;
        const QPoint at = event->position().toPoint();
        Self& self = static_cast<Self&>(*this);
        if (handler)
            guard([&] {
                if constexpr (std::is_invocable_v<Handler, Self&, Qt::KeyboardModifiers, int, int>)
                    handler(self, event->modifiers(), at.x(), at.y());
                else
                    handler(self, event->button(), event->modifiers(), at.x(), at.y());
            });
        event->accept();
    }
};

} // namespace toolkit
