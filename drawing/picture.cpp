#include "drawing/picture.h"

#include "drawing/edges.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "widgets/qcolor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

namespace drawing {

namespace {

constexpr toolkit::Color bevelShadow = 0x808080;
constexpr toolkit::Color bevelHighlight = 0xFFFFFF;

// The surface's own drawing under the markers: frame, then every edge in its colours.
void drawSurface(widgets::Canvas& c, const GraphScene& scene)
{
    drawBevel(c, scene.size.width(), scene.size.height(), scene.bevel);
    c.setBrush(scene.labelBrush, scene.labelBoxColor);
    if (!scene.graph)
        return;
    drawAllEdges(c, *scene.graph,
                 EdgeColors(scene.edgeColors, scene.edgeColor, scene.labelColors, scene.labelColor)
                     .withStyles(scene.lineStyles));
}

int vertexCount(const GraphScene& scene)
{
    return scene.graph ? std::clamp<int>(scene.graph->count, 0, graph::Graph::capacity) : 0;
}

// The markers over the drawing, placed as a marker of that centre stands.
void paintMarkers(QPainter& p, const GraphScene& scene, qreal penWidth, const QFont& font)
{
    for (int v = 1; v <= vertexCount(scene); ++v) {
        const graph::Coord& c = scene.graph->coords[std::size_t(v)];
        MarkerLook look;
        look.caption = QString::number(v);
        look.font = font;
        if (std::size_t(v) <= scene.vertexFill.size())
            look.brush = scene.vertexFill[std::size_t(v - 1)];
        if (std::size_t(v) <= scene.vertexRing.size())
            look.ring = scene.vertexRing[std::size_t(v - 1)];
        const QRect bounds(c.x - VertexMarker::size / 2, c.y - VertexMarker::size / 2, VertexMarker::size,
                           VertexMarker::size);
        paintMarker(p, bounds, look, penWidth);
    }
}

// A font for drawing through QPainter: smooth, and under the name of the face this machine
// really uses, so that an SVG viewer finds it too.
QFont vectorFont(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    font.setFamilies({QFontInfo(font).family()});
    return font;
}

// Draws the picture through a painter whose device is scale times the surface's size.
void paintScene(QPainter& p, const GraphScene& scene, int scale)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(scale, scale);
    p.fillRect(QRect(QPoint(0, 0), scene.size), widgets::qcolor(scene.background));
    // Surface coordinates name pixels; their centres lie half a unit further.
    p.translate(0.5, 0.5);
    {
        widgets::PainterCanvas canvas(p, vectorFont(scene.font));
        drawSurface(canvas, scene);
    }
    paintMarkers(p, scene, 1, vectorFont(scene.markerFont));
}

} // namespace

void drawBevel(widgets::Canvas& c, int w, int h, Bevel bevel)
{
    if (bevel == Bevel::None || w <= 0 || h <= 0)
        return;
    const toolkit::Color topLeft = bevel == Bevel::Lowered ? bevelShadow : bevelHighlight;
    const toolkit::Color bottomRight = bevel == Bevel::Lowered ? bevelHighlight : bevelShadow;
    c.setPenColor(topLeft);
    c.moveTo(0, h - 1);
    c.lineTo(0, 0);
    c.lineTo(w - 1, 0);
    c.setPenColor(bottomRight);
    c.moveTo(w - 1, 0);
    c.lineTo(w - 1, h - 1);
    c.lineTo(0, h - 1);
}

const std::vector<PictureKind>& pictureKinds()
{
    // Made anew on every call, in the interface's language.
    static std::vector<PictureKind> kinds;
    kinds = {
        //: A save dialog's file filter.
        {QCoreApplication::translate("drawing::picture", "PNG-kép (*.png)"), 1},
        //: A save dialog's file filter: a PNG image twice the size, for printing.
        {QCoreApplication::translate("drawing::picture", "PNG-kép, kétszeres méret nyomtatáshoz (*.png)"), 2},
        //: A save dialog's file filter.
        {QCoreApplication::translate("drawing::picture", "SVG-rajz (*.svg)"), 1},
    };
    return kinds;
}

std::optional<PictureFormat> pictureFormatOf(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return PictureFormat::Png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::Svg;
    return std::nullopt;
}

QImage renderImage(const GraphScene& scene, int scale)
{
    const QSize size = scene.size.expandedTo(QSize(1, 1));
    if (scale <= 1) {
        // The surface's own rules: the image canvas, then the markers as the marker widget
        // paints itself.
        QImage image(size, QImage::Format_RGB32);
        {
            widgets::ImageCanvas canvas(image);
            canvas.setFont(scene.font);
            canvas.clear(scene.background);
            drawSurface(canvas, scene);
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        paintMarkers(p, scene, 0, scene.markerFont);
        return image;
    }
    QImage image(size * scale, QImage::Format_RGB32);
    image.fill(widgets::qcolor(scene.background));
    QPainter p(&image);
    paintScene(p, scene, scale);
    return image;
}

void paintPicture(QPainter& painter, const GraphScene& scene)
{
    painter.save();
    paintScene(painter, scene, 1);
    painter.restore();
}

QByteArray renderSvg(const GraphScene& scene, int scale)
{
    const QSize size = scene.size.expandedTo(QSize(1, 1)) * std::max(1, scale);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    //: The title stored in a saved SVG picture.
    svg.setTitle(QCoreApplication::translate("drawing::picture", "Gráf"));
    svg.setDescription(QString());
    {
        QPainter p(&svg);
        paintScene(p, scene, std::max(1, scale));
    }
    // The generator gives the size in millimetres; in pixels every viewer shows the picture at
    // the surface's own size.
    QByteArray text = buffer.data();
    static const QRegularExpression sizeAttributes(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QRegularExpressionMatch match = sizeAttributes.match(QString::fromLatin1(text.left(200)));
    if (match.hasMatch())
        text.replace(
            match.capturedStart(), match.capturedLength(),
            QStringLiteral("<svg width=\"%1px\" height=\"%2px\"").arg(size.width()).arg(size.height()).toLatin1());
    return text;
}

void savePicture(const GraphScene& scene, const QString& fileName, int scale)
{
    const std::optional<PictureFormat> format = pictureFormatOf(fileName);
    if (!format)
        throw toolkit::Error(
            //: %1: the file name.
            QCoreApplication::translate(
                "drawing::picture", "A(z) „%1” fájl kiterjesztése ismeretlen: kép csak .png vagy .svg fájlba menthető.")
                .arg(fileName));
    QByteArray bytes;
    if (*format == PictureFormat::Svg) {
        bytes = renderSvg(scene, scale);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!renderImage(scene, scale).save(&buffer, "PNG"))
            throw toolkit::Error(
                //: %1: the file name.
                QCoreApplication::translate("drawing::picture", "A(z) „%1” kép PNG-formája nem készült el.")
                    .arg(fileName));
    }
    toolkit::writeFileAtomic(fileName, bytes);
}

} // namespace drawing
