#pragma once
// Pieces the walkthrough windows share for their own panels: the headers 1..n of a vertex array,
// and a large label of loop variables that fills a panel and is made wide enough for its widest
// text.
#include "viewer/walkframe.h"

#include <QLabel>
#include <QStringList>

namespace viewer {

// "1", "2", … "n".
QStringList vertexHeaders(int n);
// A label in the panel's client area, white, in a large face, showing `text`; the panel widens so
// that `widest` fits.
QLabel* makeValueLabel(FramePanel& panel, const QString& text, const QString& widest);

} // namespace viewer
