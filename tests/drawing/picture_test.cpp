// Pictures of a graph: the SVG is real vector drawing (one ellipse per vertex, texts for the
// numbers and weights, lines for the edges) that any XML reader reads; PNG and SVG files are
// written whole, and bad names are refused.
#include "drawing/picture.h"

#include "common/support.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/qcolor.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::readBytes;
using testing_support::WorkDir;

namespace {

graph::Graph triangle(bool directed, bool weighted)
{
    graph::Graph g;
    g.count = 3;
    g.directed = directed;
    g.weighted = weighted;
    g.coords[1] = {40, 40};
    g.coords[2] = {200, 60};
    g.coords[3] = {120, 180};
    g.matrix[1][2] = 17;
    g.matrix[2][3] = -4;
    g.matrix[3][1] = 250;
    return g;
}

drawing::GraphScene sceneOf(const graph::Graph& g)
{
    drawing::GraphScene s;
    s.graph = &g;
    s.size = QSize(260, 220);
    s.background = 0xF4DAC1;
    s.edgeColor = toolkit::clBlack;
    s.labelColor = 0x400080;
    s.labelBrush = widgets::BrushStyle::Solid;
    s.font = widgets::uiFont(11);
    s.vertexFill = {toolkit::clWhite, 0xC0DCC0, toolkit::clWhite};
    return s;
}

struct SvgCount {
    int ellipses = 0;
    QStringList texts;
    int lines = 0;        // strokes of polylines and paths (the edges, arrowheads and bevel)
    int lineElements = 0; // the elements that hold them
    int images = 0;
    QString viewBox, width, height;
};

SvgCount readSvg(const QByteArray& svg)
{
    SvgCount count;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView tag = xml.name();
        if (tag == QLatin1String("svg")) {
            count.viewBox = xml.attributes().value(QLatin1String("viewBox")).toString();
            count.width = xml.attributes().value(QLatin1String("width")).toString();
            count.height = xml.attributes().value(QLatin1String("height")).toString();
        } else if (tag == QLatin1String("ellipse") || tag == QLatin1String("circle")) {
            ++count.ellipses;
        } else if (tag == QLatin1String("text")) {
            count.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (tag == QLatin1String("polyline") || tag == QLatin1String("line")) {
            ++count.lines;
            ++count.lineElements;
        } else if (tag == QLatin1String("path")) {
            ++count.lineElements;
            // Lines of one colour come as one path: each of its sub-paths is a line.
            const QStringView d = xml.attributes().value(QLatin1String("d"));
            count.lines += std::max<int>(1, int(d.count(u'M') + d.count(u'm')));
        } else if (tag == QLatin1String("image")) {
            ++count.images;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return count;
}

} // namespace

TEST(Picture, SvgIsVectorDrawingWithOneEllipsePerVertex)
{
    const struct {
        const char* name;
        bool directed, weighted;
        int lines; // edge lines, plus two strokes per arrowhead
        QStringList texts;
    } cases[] = {
        {"directed weighted", true, true, 9, {"17", "-4", "250", "1", "2", "3"}},
        {"undirected unweighted", false, false, 3, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const graph::Graph g = triangle(c.directed, c.weighted);
        const SvgCount svg = readSvg(drawing::renderSvg(sceneOf(g)));
        EXPECT_EQ(svg.ellipses, 3);
        EXPECT_EQ(svg.images, 0);
        EXPECT_GE(svg.lines, c.lines);
        for (const QString& t : c.texts)
            EXPECT_TRUE(svg.texts.contains(t)) << t.toStdString() << " in " << svg.texts.join(u',').toStdString();
        EXPECT_EQ(svg.texts.size(), c.texts.size());
        EXPECT_EQ(svg.viewBox, QStringLiteral("0 0 260 220"));
        EXPECT_EQ(svg.width, QStringLiteral("260px"));
        EXPECT_EQ(svg.height, QStringLiteral("220px"));
    }
    const SvgCount twice = readSvg(drawing::renderSvg(sceneOf(triangle(true, true)), 2));
    EXPECT_EQ(twice.viewBox, QStringLiteral("0 0 520 440"));
    EXPECT_EQ(twice.width, QStringLiteral("520px"));
    EXPECT_EQ(twice.ellipses, 3);
}

// The lines of one colour are one element: the SVG of a dense graph stays small and quick.
TEST(Picture, SvgJoinsTheLinesOfOneColour)
{
    graph::Graph g;
    g.count = 12;
    g.directed = true;
    for (int a = 1; a <= g.count; ++a) {
        g.coords[a] = {20 + 18 * a, a % 2 == 0 ? 30 : 190};
        for (int b = 1; b <= g.count; ++b)
            g.matrix[a][b] = a == b ? 0 : 1;
    }
    const SvgCount svg = readSvg(drawing::renderSvg(sceneOf(g)));
    EXPECT_GE(svg.lines, 132 * 3); // every edge with its arrowhead's two strokes
    EXPECT_LE(svg.lineElements, 8);
    EXPECT_EQ(svg.ellipses, 12);
}

// Even a complete graph's SVG reads back whole in Qt's own SVG reader, which cuts a path that is
// too long with a warning.
TEST(Picture, SvgOfACompleteGraphReadsBackWhole)
{
    graph::Graph g;
    g.count = graph::Graph::capacity;
    g.directed = true;
    for (int a = 1; a <= g.count; ++a) {
        g.coords[a] = {20 + 2 * a, a % 2 == 0 ? 30 : 190};
        for (int b = 1; b <= g.count; ++b)
            g.matrix[a][b] = a == b ? 0 : 1;
    }
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                warnings << text;
        });
    QSvgRenderer reader(drawing::renderSvg(sceneOf(g)));
    QImage image(QSize(260, 220), QImage::Format_RGB32);
    QPainter painter(&image);
    reader.render(&painter);
    painter.end();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(reader.isValid());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

TEST(Picture, ColoursOfTheSceneShowInThePicture)
{
    const graph::Graph g = triangle(true, true);
    drawing::GraphScene scene = sceneOf(g);
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const QImage image = drawing::renderImage(scene, scale);
        ASSERT_EQ(image.size(), QSize(260, 220) * scale);
        EXPECT_EQ(QColor(image.pixel(5 * scale, 200 * scale)), widgets::qcolor(0xF4DAC1)); // background
        EXPECT_EQ(QColor(image.pixel(200 * scale, 60 * scale)),
                  widgets::qcolor(0xC0DCC0)); // vertex 2's fill, off its number
        // A weight sits on a white box at the midpoint of 1 -> 2.
        bool white = false;
        for (int dx = 0; dx < 6 && !white; ++dx)
            white = QColor(image.pixel((120 + dx) * scale + scale / 2, 50 * scale + 1)) == Qt::white;
        EXPECT_TRUE(white);
    }
}

// Opposite edges stand apart in every kind of picture: the two curves in their own colours on
// either side of the straight line, each weight in its colour beside its own curve.
TEST(Picture, OppositeEdgesShowApartInEveryPicture)
{
    graph::Graph g;
    g.count = 2;
    g.directed = true;
    g.weighted = true;
    g.coords[1] = {40, 100};
    g.coords[2] = {220, 100};
    g.matrix[1][2] = 230;
    g.matrix[2][1] = -2;
    drawing::EdgeColorTable lines{};
    drawing::EdgeColorTable labels{};
    lines[1][2] = toolkit::clRed;
    lines[2][1] = toolkit::clBlue;
    labels[1][2] = 0x00A000;
    labels[2][1] = 0xFF00FF;
    drawing::GraphScene scene = sceneOf(g);
    scene.edgeColors = &lines;
    scene.labelColors = &labels;
    // Whether a pixel close to the colour lies in the rectangle (of the scene, scaled).
    auto shows = [](const QImage& image, int scale, QRect r, toolkit::Color colour) {
        const QColor want = widgets::qcolor(colour);
        const QRect area(r.topLeft() * scale, r.size() * scale);
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - want.red()) < 40 && std::abs(c.green() - want.green()) < 40 &&
                    std::abs(c.blue() - want.blue()) < 40)
                    return true;
            }
        return false;
    };
    QImage metrics(1, 1, QImage::Format_RGB32);
    widgets::ImageCanvas canvas(metrics);
    canvas.setFont(scene.font);
    // The boxes of the weights, and a little larger: a picture drawn through QPainter measures
    // its texts itself.
    const QRect belowBox = drawing::weightBox(canvas, g, 1, 2);
    const QRect aboveBox = drawing::weightBox(canvas, g, 2, 1);
    const QRect below = belowBox.adjusted(-3, -3, 3, 3);
    const QRect above = aboveBox.adjusted(-3, -3, 3, 3);
    ASSERT_LT(above.bottom(), 100 - drawing::pairBulge);
    ASSERT_GT(below.top(), 100 + drawing::pairBulge);
    auto svgImage = [&](int scale) {
        QSvgRenderer reader(drawing::renderSvg(scene, scale));
        QImage image(QSize(260, 220) * scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        reader.render(&painter);
        return image;
    };
    const struct {
        const char* name;
        QImage image;
        int scale;
    } pictures[] = {
        {"PNG 1x", drawing::renderImage(scene, 1), 1},
        {"PNG 2x", drawing::renderImage(scene, 2), 2},
        {"SVG", svgImage(2), 2},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        // The middles of the curves, 12 pixels below and above the straight line.
        EXPECT_TRUE(shows(p.image, p.scale, QRect(128, 110, 5, 5), toolkit::clRed));
        EXPECT_TRUE(shows(p.image, p.scale, QRect(128, 86, 5, 5), toolkit::clBlue));
        EXPECT_FALSE(shows(p.image, p.scale, QRect(100, 98, 60, 5), toolkit::clRed));
        EXPECT_FALSE(shows(p.image, p.scale, QRect(100, 98, 60, 5), toolkit::clBlue));
        EXPECT_TRUE(shows(p.image, p.scale, below, 0x00A000));
        EXPECT_TRUE(shows(p.image, p.scale, above, 0xFF00FF));
        EXPECT_FALSE(shows(p.image, p.scale, below, 0xFF00FF));
        EXPECT_FALSE(shows(p.image, p.scale, above, 0x00A000));
        for (const QRect& box : {belowBox, aboveBox}) {
            EXPECT_FALSE(shows(p.image, p.scale, box, toolkit::clRed));
            EXPECT_FALSE(shows(p.image, p.scale, box, toolkit::clBlue));
        }
    }
    const SvgCount svg = readSvg(drawing::renderSvg(scene));
    EXPECT_TRUE(svg.texts.contains(QStringLiteral("230")));
    EXPECT_TRUE(svg.texts.contains(QStringLiteral("-2")));
}

TEST(Picture, FilesAreWrittenWholeAndBadNamesRefused)
{
    WorkDir dir;
    const graph::Graph g = triangle(false, true);
    const drawing::GraphScene scene = sceneOf(g);
    drawing::savePicture(scene, QStringLiteral("kep.png"), 2);
    EXPECT_EQ(QImage(QStringLiteral("kep.png")).size(), QSize(520, 440));
    drawing::savePicture(scene, QStringLiteral("kep.SVG"));
    EXPECT_TRUE(readBytes(QStringLiteral("kep.SVG")).contains("<svg"));

    const struct {
        const char* name;
        QString file;
        QStringList parts;
    } cases[] = {
        {"unknown extension", QStringLiteral("kep.jpg"), {"„kep.jpg”", "kiterjesztése ismeretlen"}},
        {"missing folder", QStringLiteral("nincs/kep.png"), {"„nincs/kep.png”", "mappa", "nem létezik"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        try {
            drawing::savePicture(scene, c.file);
        } catch (const toolkit::Error& e) {
            message = e.message();
        }
        for (const QString& part : c.parts)
            EXPECT_TRUE(message.contains(part)) << message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(c.file));
    }
}
