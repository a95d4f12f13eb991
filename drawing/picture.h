#pragma once
// Pictures of a graph as a surface shows it: the background and bevel, the edges with their
// arrowheads and weights in their colours, and the markers on top. At 1x a picture is drawn with
// the very rules of the surface's own drawing (pixel for pixel the same); at 2x, for print, and
// as SVG it is drawn through QPainter, so the SVG holds real lines, texts and one ellipse per
// vertex. There the weights stand over all the lines (see widgets::PainterCanvas), so that each
// stays readable in print.
#include "drawing/edges.h"
#include "drawing/vertexmarker.h"
#include "graph/graph.h"
#include "widgets/canvas.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace drawing {

// The panel's frame: none, or a one-pixel bevel lowered or raised.
enum class Bevel { None, Lowered, Raised };
void drawBevel(widgets::Canvas& canvas, int width, int height, Bevel bevel);

// Everything a picture shows, as the surface shows it.
struct GraphScene {
    const graph::Graph* graph = nullptr;
    QSize size; // the surface's size in pixels
    toolkit::Color background = toolkit::clWhite;
    Bevel bevel = Bevel::None;
    // Per-edge colours [a][b] (the viewer's), or one colour for every edge (the editor's).
    const EdgeColorTable* edgeColors = nullptr;
    const EdgeColorTable* labelColors = nullptr;
    // How the edges of each line colour are drawn; none: plain lines.
    const LineStyles* lineStyles = nullptr;
    toolkit::Color edgeColor = toolkit::clBlack;
    toolkit::Color labelColor = toolkit::clBlack;
    // Weights on a solid box of labelBoxColor, or without a box.
    widgets::BrushStyle labelBrush = widgets::BrushStyle::Clear;
    toolkit::Color labelBoxColor = toolkit::clWhite;
    QFont font; // of the weights
    // Fill colour of vertex v at [v - 1]; white for a vertex not listed.
    std::vector<toolkit::Color> vertexFill;
    // The ring of vertex v's marker at [v - 1]; plain for a vertex not listed.
    std::vector<Ring> vertexRing;
    QFont markerFont = drawing::markerFont();
};

enum class PictureFormat { Png, Svg };
// The format named by a file name's extension (.png, .svg), if any.
std::optional<PictureFormat> pictureFormatOf(const QString& fileName);

// The kinds of pictures a save dialog offers, as its filters, with the scale each stands for:
// PNG at the surface's size, PNG twice that for print, SVG.
struct PictureKind {
    QString filter;
    int scale;
};
const std::vector<PictureKind>& pictureKinds();

// The picture as an image, scale 1 or 2.
QImage renderImage(const GraphScene& scene, int scale = 1);
// The picture as SVG text; scale 2 doubles its size.
QByteArray renderSvg(const GraphScene& scene, int scale = 1);
// Draws the picture through a painter, in the surface's pixels at the painter's transformation
// (a page of a PDF, say), as the SVG holds it; the painter's state is kept.
void paintPicture(QPainter& painter, const GraphScene& scene);
// Writes the picture as PNG or SVG, by the file's extension; whole or not at all. Throws
// toolkit::Error with a Hungarian message.
void savePicture(const GraphScene& scene, const QString& fileName, int scale = 1);

} // namespace drawing
