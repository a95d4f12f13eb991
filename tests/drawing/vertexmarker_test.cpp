// The vertex marker as a widget: its centre, its picture and its mouse events.
#include "drawing/vertexmarker.h"

#include "common/support.h"
#include "toolkit/error.h"
#include "widgets/guard.h"
#include "widgets/qcolor.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Pixels that show this colour in a grab are the parent's background showing through, not anything
// the marker painted.
constexpr toolkit::Color ground = 0x00FF00; // green parent, to see what lies beneath

// The marker is created on the heap with the parent as its Qt parent, so it is destroyed together
// with the parent. It is resized to the class's own size constant, which the tests below expect to
// be 19 x 19.
struct Surface {
    QWidget parent;
    drawing::VertexMarker* marker;
    Surface() : marker(new drawing::VertexMarker(&parent))
    {
        // Without the palette colour and the automatic fill, the grab would not show a known
        // colour around the circle.
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, widgets::qcolor(ground));
        parent.setPalette(pal);
        parent.setAutoFillBackground(true);
        parent.resize(200, 200);
        marker->resize(drawing::VertexMarker::size, drawing::VertexMarker::size);
    }
    // The marker as it shows on its parent.
    QImage picture() { return parent.grab(marker->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
};

// Reads one pixel as a toolkit colour, so it can be compared directly with toolkit constants and
// raw values such as 0xFF0000u.
toolkit::Color at(const QImage& img, int x, int y)
{
    return widgets::fromQColor(img.pixelColor(x, y));
}

// A new marker is 65 x 65, not held, with vertex 0, grab point at the origin, an empty caption, a
// white brush, a black pen and mouse tracking on.
TEST(VertexMarker, StartsLikeANewShape)
{
    QWidget parent;
    drawing::VertexMarker marker(&parent);
    EXPECT_EQ(marker.width(), 65);
    EXPECT_EQ(marker.height(), 65);
    EXPECT_FALSE(marker.isHeld());
    EXPECT_EQ(marker.vertex(), 0);
    EXPECT_EQ(marker.grabPoint(), QPoint(0, 0));
    EXPECT_TRUE(marker.caption().isEmpty());
    EXPECT_EQ(marker.brushColor(), toolkit::clWhite);
    EXPECT_EQ(marker.penColor(), toolkit::clBlack);
    EXPECT_TRUE(marker.hasMouseTracking());
}

// The centre maps to the position through half the current size, with integer division. At 65 the
// offset is 32: x = 100 - 32 = 68 and y = 40 - 32 = 8. Resizing to 19 keeps the position, so the
// centre becomes 68 + 9 = 77 and 8 + 9 = 17.
TEST(VertexMarker, CentreThroughTheSizeAtTheTimeOfTheCall)
{
    QWidget parent;
    drawing::VertexMarker marker(&parent);
    // Set while still 65 x 65: the centre lies 32 pixels in.
    marker.setCentreX(100);
    marker.setCentreY(40);
    EXPECT_EQ(marker.x(), 68);
    EXPECT_EQ(marker.y(), 8);
    marker.resize(19, 19);
    EXPECT_EQ(marker.centreX(), 77);
    EXPECT_EQ(marker.centreY(), 17);
    marker.setCentreX(100);
    marker.setCentreY(40);
    EXPECT_EQ(marker.x(), 91);
    EXPECT_EQ(marker.y(), 31);
    EXPECT_EQ(marker.centreX(), 100);
    EXPECT_EQ(marker.centreY(), 40);
    marker.setCentreX(-5);
    EXPECT_EQ(marker.x(), -14);
    EXPECT_EQ(marker.centreX(), -5);
    // Coordinates far outside any surface still place the marker far outside.
    marker.setCentreX(-2147483647 - 1);
    marker.setCentreY(2147483647);
    EXPECT_LT(marker.centreX(), -1000000000);
    EXPECT_GT(marker.centreY(), 1000000000);
}

// The marker is 19 wide, and each offset is (19 - size) / 2 truncated toward zero. For example,
// (19 - 20) / 2 gives 0, (19 - 22) / 2 gives -1, and (19 - 0) / 2 gives 9.
TEST(VertexMarker, CaptionOffsetsTruncateTowardZero)
{
    QWidget parent;
    drawing::VertexMarker marker(&parent);
    marker.resize(19, 19);
    struct Case {
        int w, h, x, y;
    };
    const Case cases[] = {{7, 13, 6, 3}, {20, 13, 0, 3}, {22, 22, -1, -1}, {19, 19, 0, 0}, {0, 0, 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(marker.captionOffset(c.w, c.h), QPoint(c.x, c.y)) << c.w << "x" << c.h;
}

// The corners lie outside the circle and the middles of the sides lie on its outline. Requiring
// exactly three colours over all 361 pixels rules out blended edge pixels.
TEST(VertexMarker, CircleOnWhatLiesBeneath)
{
    Surface s;
    const QImage img = s.picture();
    ASSERT_EQ(img.size(), QSize(19, 19));
    // Corners outside the circle show the parent.
    for (QPoint p : {QPoint(0, 0), QPoint(18, 0), QPoint(0, 18), QPoint(18, 18)})
        EXPECT_EQ(at(img, p.x(), p.y()), ground) << p.x() << "," << p.y();
    // The outline touches the middle of each side; the inside is the brush.
    for (QPoint p : {QPoint(9, 0), QPoint(0, 9), QPoint(18, 9), QPoint(9, 18)})
        EXPECT_EQ(at(img, p.x(), p.y()), toolkit::clBlack) << p.x() << "," << p.y();
    EXPECT_EQ(at(img, 9, 9), toolkit::clWhite);
    EXPECT_EQ(at(img, 4, 9), toolkit::clWhite);
    // No antialiasing: only the three colours.
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x) {
            const toolkit::Color c = at(img, x, y);
            EXPECT_TRUE(c == ground || c == toolkit::clBlack || c == toolkit::clWhite) << x << "," << y;
        }
}

TEST(VertexMarker, NumberOnTheBrushColourAndRecolouring)
{
    Surface s;
    s.marker->setCaption(QStringLiteral("7"));
    s.marker->setBrushColor(toolkit::clRed);
    const QImage img = s.picture();
    const QFontMetrics metrics(s.marker->numberFont());
    const QPoint off = s.marker->captionOffset(metrics.horizontalAdvance(QStringLiteral("7")), metrics.height());
    // Black text pixels lie within the text box; the box itself is the brush colour.
    int textPixels = 0;
    // Only pixels within a radius of 7 of the centre (9, 9) are checked, which keeps the outline
    // out of the test. Inside that disc, black can only come from the caption.
    for (int y = 1; y < 18; ++y)
        for (int x = 1; x < 18; ++x) {
            const toolkit::Color c = at(img, x, y);
            const bool inside = (x - 9) * (x - 9) + (y - 9) * (y - 9) < 49;
            if (!inside)
                continue;
            EXPECT_TRUE(c == toolkit::clRed || c == toolkit::clBlack) << x << "," << y;
            if (c == toolkit::clBlack) {
                ++textPixels;
                EXPECT_GE(x, off.x());
                EXPECT_GE(y, off.y());
                EXPECT_LT(y, off.y() + metrics.height());
            }
        }
    // Requiring more than four black pixels shows that the caption was actually drawn.
    EXPECT_GT(textPixels, 4);
    // After recolouring, a fresh grab must show the new brush at two points inside the circle that
    // lie away from the centred digit.
    s.marker->setBrushColor(0xFF0000);
    const QImage blue = s.picture();
    EXPECT_EQ(at(blue, 9, 2), 0xFF0000u);
    EXPECT_EQ(at(blue, 3, 9), 0xFF0000u);
}

// With no caption, every pixel within radius 7 of the centre must be the brush colour.
TEST(VertexMarker, EmptyCaptionDrawsOnlyTheCircle)
{
    Surface s;
    s.marker->setBrushColor(toolkit::clRed);
    const QImage img = s.picture();
    for (int y = 2; y < 17; ++y)
        for (int x = 2; x < 17; ++x)
            if ((x - 9) * (x - 9) + (y - 9) * (y - 9) < 49) {
                EXPECT_EQ(at(img, x, y), toolkit::clRed) << x << "," << y;
            }
}

// The test compares fields one by one, so that a failure names the field that differs.
struct Recorded {
    QString kind;
    Qt::MouseButton button;
    int x, y;
    bool operator==(const Recorded&) const = default;
};

// The marker sits at (50, 60) in its parent, but the reported points stay in the marker's own
// coordinates. The window must be exposed before QTest delivers mouse events.
TEST(VertexMarker, MouseEventsInOwnCoordinatesAnyButton)
{
    Surface s;
    s.marker->move(50, 60);
    s.parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.parent));
    std::vector<Recorded> seen;
    QObject::connect(s.marker, &drawing::VertexMarker::mousePressed,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
                         seen.push_back({QStringLiteral("down"), b, at.x(), at.y()});
                     });
    QObject::connect(s.marker, &drawing::VertexMarker::mouseMoved, [&](Qt::KeyboardModifiers, QPoint at) {
        seen.push_back({QStringLiteral("move"), Qt::NoButton, at.x(), at.y()});
    });
    QObject::connect(s.marker, &drawing::VertexMarker::mouseReleased,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint at) {
                         seen.push_back({QStringLiteral("up"), b, at.x(), at.y()});
                     });
    // A corner outside the circle still belongs to the marker.
    QTest::mousePress(s.marker, Qt::RightButton, {}, QPoint(1, 1));
    QTest::mouseRelease(s.marker, Qt::RightButton, {}, QPoint(2, 3));
    QTest::mousePress(s.marker, Qt::LeftButton, {}, QPoint(9, 9));
    QTest::mouseRelease(s.marker, Qt::LeftButton, {}, QPoint(9, 9));
    // A move over the marker with no button pressed.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 5), s.marker->mapToGlobal(QPointF(4, 5)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(s.marker, &move);
    const std::vector<Recorded> expected{{QStringLiteral("down"), Qt::RightButton, 1, 1},
                                         {QStringLiteral("up"), Qt::RightButton, 2, 3},
                                         {QStringLiteral("down"), Qt::LeftButton, 9, 9},
                                         {QStringLiteral("up"), Qt::LeftButton, 9, 9},
                                         {QStringLiteral("move"), Qt::NoButton, 4, 5}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].kind, expected[i].kind) << i;
        EXPECT_EQ(seen[i].button, expected[i].button) << i;
        EXPECT_EQ(seen[i].x, expected[i].x) << i;
        EXPECT_EQ(seen[i].y, expected[i].y) << i;
    }
}

// The guarded wrapper catches the toolkit::Error thrown inside the slot and passes its message to
// the recorder. The press returns normally, so the check after it still runs.
TEST(VertexMarker, HandlerErrorIsShownAndGoesNoFurther)
{
    testing_support::MessageRecorder messages;
    Surface s;
    QObject::connect(s.marker, &drawing::VertexMarker::mousePressed,
                     widgets::guarded([](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                         throw toolkit::Error(QStringLiteral("Hibás szögpont."));
                     }));
    QTest::mousePress(s.marker, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Hibás szögpont.")});
}

} // namespace
