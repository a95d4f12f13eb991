/*
 * Shared helpers for the walkthrough windows' own panels: the header texts 1..n of a vertex array,
 * and a large white label of loop variables placed in a panel that widens to fit its widest text.
 */
#include "viewer/ownpanels.h"

#include "widgets/app.h"

#include <QFontMetrics>

namespace viewer {

QStringList vertexHeaders(int n)
{
    QStringList headers;
    // An n of 0 or less gives an empty list.
    for (int v = 1; v <= n; ++v)
        headers << QString::number(v);
    return headers;
}

QLabel* makeValueLabel(FramePanel& panel, const QString& text, const QString& widest)
{
    auto* label = new QLabel(text);
    label->setFont(widgets::uiFont(20));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panel.setContent(label);
    // Needed width is the widest text's advance plus 2 and 10 pixels; the panel only ever widens
    // here, never narrows.
    const int wide = QFontMetrics(label->font()).horizontalAdvance(widest) + 2 + 10;
    if (panel.panelWidth() < wide)
        panel.setPanelSize(wide, panel.panelHeight());
    return label;
}

} // namespace viewer
