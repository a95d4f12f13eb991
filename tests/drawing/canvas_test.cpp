// The image canvas the edges are drawn on: which pixels a line and a text set, so that drawing
// the same thing in the background colour removes it whole.
#include "widgets/app.h"
#include "widgets/canvas.h"
#include "widgets/qcolor.h"

#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr toolkit::Color ground = 0xF4DAC1;

QImage blank(int w = 60, int h = 40, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(widgets::qcolor(ground));
    return img;
}

Pixels setPixels(const QImage& img)
{
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (widgets::fromQColor(img.pixelColor(x, y)) != ground)
                out.insert({x, y});
    return out;
}

Pixels line(int x1, int y1, int x2, int y2, int w = 60, int h = 40, widgets::LineStyle style = {})
{
    QImage img = blank(w, h);
    {
        widgets::ImageCanvas canvas(img);
        canvas.setLineStyle(style);
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    }
    return setPixels(img);
}

TEST(ImageCanvas, LinePixelsBothEndsIncluded)
{
    struct Case {
        int x1, y1, x2, y2;
        Pixels expected;
    };
    const Case cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {5, 5, 5, 5, {{5, 5}}},
        {1, 3, 4, 0, {{1, 3}, {2, 2}, {3, 1}, {4, 0}}},
        {0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line(c.x1, c.y1, c.x2, c.y2), c.expected) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        // Drawn the other way round, the same pixels.
        EXPECT_EQ(line(c.x2, c.y2, c.x1, c.y1), c.expected);
    }
}

TEST(ImageCanvas, LinesReachingOutsideAreClipped)
{
    // The visible part of a long line is the part of the same line drawn within the image.
    Pixels row;
    for (int x = 0; x < 60; ++x)
        row.insert({x, 7});
    EXPECT_EQ(line(-1000000, 7, 1000000, 7), row);
    EXPECT_EQ(line(-2147483647 - 1, 7, 2147483647, 7), row);
    EXPECT_TRUE(line(-50, -50, -10, 100).empty());
    EXPECT_TRUE(line(100, 5, 200, 5).empty());
    // A steep line entering from above and leaving below.
    const Pixels steep = line(-20, -100, 40, 140);
    EXPECT_EQ(steep, line(-20, -100, 40, 140, 60, 40));
    for (auto [x, y] : steep) {
        // Each row once, on the exact line rounded.
        const double exact = -20 + (y + 100) * 60.0 / 240.0;
        EXPECT_LE(std::abs(x - exact), 0.5) << x << "," << y;
    }
    EXPECT_EQ(steep.size(), 40u);
    // Far coordinates: only the visible part is walked.
    EXPECT_TRUE(line(-2147483647 - 1, -2147483647 - 1, 2147483647, -2147483647).empty());
    const Pixels diagonal = line(-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647);
    EXPECT_EQ(diagonal.size(), 40u);
    EXPECT_TRUE(diagonal.count({0, 0}));
}

// A thick line is the plain line and its neighbours across the longer axis; a dashed one the
// plain line's pixels in runs of `dash` with gaps of `gap`, counted from its start; both ways
// round the same where the dashes fit the line evenly; far coordinates cost no dashes.
TEST(ImageCanvas, StyledLinesAreTheirPiecesOfThePlainLine)
{
    const widgets::LineStyle thick{3, 0, 0};
    const widgets::LineStyle dashed{1, 4, 2};
    const widgets::LineStyle thickDashed{3, 4, 2};
    auto shifted = [](const Pixels& pixels, int dx, int dy) {
        Pixels out;
        for (auto [x, y] : pixels)
            out.insert({x + dx, y + dy});
        return out;
    };
    auto joined = [](std::initializer_list<Pixels> parts) {
        Pixels out;
        for (const Pixels& p : parts)
            out.insert(p.begin(), p.end());
        return out;
    };
    // Flat: neighbours above and below; steep: left and right.
    const Pixels flat = line(5, 10, 40, 20);
    EXPECT_EQ(line(5, 10, 40, 20, 60, 40, thick), joined({flat, shifted(flat, 0, -1), shifted(flat, 0, 1)}));
    const Pixels steep = line(10, 5, 20, 35);
    EXPECT_EQ(line(10, 5, 20, 35, 60, 40, thick), joined({steep, shifted(steep, -1, 0), shifted(steep, 1, 0)}));
    // Dashes of a horizontal line: x = 2..5, 8..11, ... 32 along its 0..30 steps from x = 2.
    Pixels dashes;
    for (int step = 0; step <= 30; ++step)
        if (step % 6 < 4)
            dashes.insert({2 + step, 7});
    EXPECT_EQ(line(2, 7, 32, 7, 60, 40, dashed), dashes);
    EXPECT_EQ(line(2, 7, 32, 7, 60, 40, thickDashed), joined({dashes, shifted(dashes, 0, -1), shifted(dashes, 0, 1)}));
    // A slanted dashed line lies along its plain line and leaves gaps.
    const Pixels slanted = line(3, 4, 50, 30, 60, 40, dashed);
    const Pixels plain = line(3, 4, 50, 30);
    for (auto [x, y] : slanted) {
        // On the exact line, rounded: each dash runs between rounded points of it.
        const double exact = 4 + (x - 3) * 26.0 / 47.0;
        EXPECT_LE(std::abs(y - exact), 1.0) << x << "," << y;
    }
    EXPECT_LT(slanted.size(), plain.size() * 3 / 4);
    EXPECT_GT(slanted.size(), plain.size() / 2);
    // A point stays a point, thickened across.
    EXPECT_EQ(line(5, 5, 5, 5, 60, 40, thick), (Pixels{{5, 4}, {5, 5}, {5, 6}}));
    // Far coordinates: solid, clipped as a plain line is.
    Pixels rows;
    for (int x = 0; x < 60; ++x)
        for (int y : {6, 7, 8})
            rows.insert({x, y});
    EXPECT_EQ(line(-2147483647 - 1, 7, 2147483647, 7, 60, 40, thickDashed), rows);
}

TEST(ImageCanvas, DrawingAgainInTheBackgroundRemovesEverything)
{
    QImage img = blank(120, 80);
    widgets::ImageCanvas canvas(img);
    canvas.setFont(widgets::uiFont(11));
    canvas.setBrush(widgets::BrushStyle::Clear);
    auto drawAll = [&](toolkit::Color pen, toolkit::Color font) {
        canvas.setPenColor(pen);
        canvas.setFontColor(font);
        canvas.moveTo(3, 70);
        canvas.lineTo(117, 2);
        canvas.moveTo(10, 10);
        canvas.lineTo(30, 75);
        canvas.textOut(40, 30, QStringLiteral("-123"));
        canvas.textOut(-3, -4, QStringLiteral("88"));
        canvas.textOut(110, 70, QStringLiteral("451"));
    };
    drawAll(toolkit::clBlack, 0x400080);
    canvas.flush();
    EXPECT_GT(setPixels(img).size(), 150u);
    drawAll(ground, ground);
    canvas.flush();
    EXPECT_TRUE(setPixels(img).empty());
    // So do styled lines, drawn again in the same style.
    for (const widgets::LineStyle style : {widgets::LineStyle{3, 0, 0}, widgets::LineStyle{3, 7, 4}}) {
        canvas.setLineStyle(style);
        drawAll(toolkit::clBlack, 0x400080);
        canvas.flush();
        EXPECT_GT(setPixels(img).size(), 300u);
        drawAll(ground, ground);
        canvas.flush();
        EXPECT_TRUE(setPixels(img).empty());
    }
}

TEST(ImageCanvas, TextWithClearAndSolidBrush)
{
    QImage img = blank(80, 40);
    widgets::ImageCanvas canvas(img);
    canvas.setFont(widgets::uiFont(11));
    const QString text = QStringLiteral("47");
    const int w = canvas.textWidth(text);
    const int h = canvas.textHeight(text);
    EXPECT_EQ(h, QFontMetrics(widgets::uiFont(11)).height());
    canvas.setFontColor(0x400080);
    canvas.setBrush(widgets::BrushStyle::Clear);
    canvas.textOut(5, 5, text);
    canvas.flush();
    const Pixels clear = setPixels(img);
    ASSERT_FALSE(clear.empty());
    for (auto [x, y] : clear) {
        EXPECT_EQ(widgets::fromQColor(img.pixelColor(x, y)), 0x400080u);
        EXPECT_GE(x, 5);
        EXPECT_LT(x, 5 + w);
        EXPECT_GE(y, 5);
        EXPECT_LT(y, 5 + h);
    }
    // With a solid brush the whole box takes the brush colour under the same glyphs.
    img.fill(widgets::qcolor(ground));
    canvas.setBrush(widgets::BrushStyle::Solid, toolkit::clWhite);
    canvas.textOut(5, 5, text);
    canvas.flush();
    const Pixels solid = setPixels(img);
    EXPECT_EQ(solid.size(), std::size_t(w * h));
    for (auto [x, y] : clear)
        EXPECT_EQ(widgets::fromQColor(img.pixelColor(x, y)), 0x400080u);
    // The same text of another font colour sets the same pixels.
    img.fill(widgets::qcolor(ground));
    canvas.setBrush(widgets::BrushStyle::Clear);
    canvas.setFontColor(toolkit::clRed);
    canvas.textOut(5, 5, text);
    canvas.flush();
    EXPECT_EQ(setPixels(img), clear);
}

TEST(ImageCanvas, TextWidthsFollowTheFontInForce)
{
    // A text's width is that of the font in force, whether the text was drawn before (its width
    // kept with its glyphs) or not, and also after the font changed under texts drawn in the old
    // one.
    const QStringList texts = {QStringLiteral("7"), QStringLiteral("47"),    QStringLiteral("250"),
                               QStringLiteral("∞"), QStringLiteral("-1234"), QStringLiteral("Wm")};
    QImage img = blank(120, 60);
    widgets::ImageCanvas canvas(img);
    canvas.setBrush(widgets::BrushStyle::Clear);
    for (const int size : {11, 24, 9}) {
        const QFont font = widgets::uiFont(size);
        canvas.setFont(font);
        QFont aliased = font;
        aliased.setStyleStrategy(QFont::NoAntialias);
        const QFontMetrics metrics(aliased);
        for (const QString& text : texts) {
            EXPECT_EQ(canvas.textWidth(text), metrics.horizontalAdvance(text)) << size << " " << text.toStdString();
            canvas.textOut(1, 1, text);
            EXPECT_EQ(canvas.textWidth(text), metrics.horizontalAdvance(text)) << size << " " << text.toStdString();
        }
    }
    EXPECT_NE(QFontMetrics(widgets::uiFont(24)).horizontalAdvance(QStringLiteral("250")),
              QFontMetrics(widgets::uiFont(9)).horizontalAdvance(QStringLiteral("250")));
}

TEST(ImageCanvas, OtherImageFormatsDrawThroughQPainter)
{
    QImage img = blank(60, 40, QImage::Format_RGB888);
    {
        widgets::ImageCanvas canvas(img);
        canvas.setPenColor(toolkit::clRed);
        canvas.moveTo(0, 20);
        canvas.lineTo(59, 20);
        canvas.setFont(widgets::uiFont(11));
        canvas.setBrush(widgets::BrushStyle::Clear);
        canvas.textOut(10, 2, QStringLiteral("5"));
    }
    EXPECT_EQ(widgets::fromQColor(img.pixelColor(30, 20)), toolkit::clRed);
    int text = 0;
    for (auto [x, y] : setPixels(img))
        if (y < 18)
            ++text;
    EXPECT_GT(text, 3);
}

TEST(ImageCanvas, ManyDifferentTextsStayCorrect)
{
    // More texts than the cache holds at once: each still draws its own glyphs.
    QImage img = blank(40, 20);
    widgets::ImageCanvas canvas(img);
    canvas.setFont(widgets::uiFont(11));
    canvas.setBrush(widgets::BrushStyle::Clear);
    std::map<int, Pixels> first;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5000; i += 7) {
            img.fill(widgets::qcolor(ground));
            canvas.textOut(1, 1, QString::number(i));
            canvas.flush();
            const Pixels got = setPixels(img);
            if (round == 0)
                first[i] = got;
            else
                ASSERT_EQ(got, first[i]) << i;
        }
    EXPECT_NE(first[1], first[7]);
}

TEST(ImageCanvas, TextsBeyondWhatTheCacheKeepsDrawAsWithoutTheCache)
{
    // Two and a half times as many texts as the cache keeps, twice over: every text, whether found in the
    // cache, drawn after it was emptied or after its own entry was dropped, sets the pixels that
    // the same text sets when drawn through QPainter (an image of another format), which keeps
    // nothing; and the cache never keeps more than it may.
    constexpr int count = 5 * widgets::ImageCanvas::maxCachedTexts / 2;
    const QFont font = widgets::uiFont(11);
    QImage img = blank(50, 20);
    widgets::ImageCanvas canvas(img);
    canvas.setFont(font);
    canvas.setBrush(widgets::BrushStyle::Clear);
    QImage other = blank(50, 20, QImage::Format_RGB888);
    widgets::ImageCanvas uncached(other);
    uncached.setFont(font);
    uncached.setBrush(widgets::BrushStyle::Clear);
    const auto draw = [](widgets::ImageCanvas& c, QImage& image, const QString& text) {
        image.fill(widgets::qcolor(ground));
        c.textOut(1, 1, text);
        c.flush();
        return setPixels(image);
    };
    std::vector<Pixels> expected(count);
    for (int i = 0; i < count; ++i)
        expected[std::size_t(i)] = draw(uncached, other, QString::number(i));
    int emptied = 0;
    int kept = 0;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(draw(canvas, img, QString::number(i)), expected[std::size_t(i)]) << round << " " << i;
            const int now = canvas.cachedTextCount();
            ASSERT_GE(now, 1);
            ASSERT_LE(now, widgets::ImageCanvas::maxCachedTexts);
            if (now < kept)
                ++emptied;
            kept = now;
        }
    EXPECT_GE(emptied, 4);
    EXPECT_NE(expected[1], expected[7]);
}

} // namespace
