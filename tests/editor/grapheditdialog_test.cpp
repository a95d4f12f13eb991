// The edit form: opening, the drawing, dragging, placing a new vertex and the picks.
#include "editor_support.h"

#include "drawing/edges.h"
#include "toolkit/color.h"
#include "widgets/canvas.h"
#include "widgets/qcolor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <deque>

using namespace editor_testing;
using editor::GraphEditDialog;

namespace {

QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

const QColor background = widgets::qcolor(GraphEditDialog::formColor);
const QColor black = widgets::qcolor(toolkit::clBlack);
const QColor white = widgets::qcolor(toolkit::clWhite);
const QColor label = widgets::qcolor(GraphEditDialog::labelColor);

// Whether a box of the image holds a pixel of the colour.
bool boxHas(const QImage& image, QRect box, const QColor& colour)
{
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (at(image, x, y) == colour)
                return true;
    return false;
}

class EditForm : public EditorFixture {
protected:
    // One catalogue entry for g.txt holding the graph, the form opened for it.
    void openGraph(const GraphSetup& setup)
    {
        writeGraph(QStringLiteral("g.txt"), setup);
        start({{"G", "g.txt", setup.count, 0, setup.directed, setup.weighted}});
        openForm(1);
    }
    drawing::VertexMarker* marker(int v) { return form().marker(v); }
    graph::Coord coords(int v) { return graph().coords[std::size_t(v)]; }
    graph::Coord centre(int v) { return {marker(v)->centreX(), marker(v)->centreY()}; }
    int markerChildren() { return editor_testing::markerChildren(form()); }
};

const GraphSetup triangle = {3, true, true, {{1, 2, 7}, {3, 1, 5}}, {{50, 50}, {250, 50}, {50, 250}}};

} // namespace

TEST_F(EditForm, LayoutAndTexts)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Módosít"));
    EXPECT_EQ(c.newGroup->title(), QStringLiteral("Új"));
    EXPECT_EQ(c.deleteGroup->title(), QStringLiteral("Töröl"));
    EXPECT_EQ(c.exitGroup->title(), QStringLiteral("Kilép"));
    EXPECT_EQ(c.settingsGroup->title(), QStringLiteral("Beállítások"));
    EXPECT_EQ(c.newEdgeButton->text(), QStringLiteral("Új él"));
    EXPECT_EQ(c.newVertexButton->text(), QStringLiteral("Új szögpont"));
    EXPECT_EQ(c.deleteEdgeButton->text(), QStringLiteral("Élt"));
    EXPECT_EQ(c.deleteVertexButton->text(), QStringLiteral("Szögpontot"));
    EXPECT_EQ(c.saveAndCloseButton->text(), QStringLiteral("Ment, Kilép"));
    EXPECT_EQ(c.discardButton->text(), QStringLiteral("Nem ment"));
    EXPECT_EQ(c.hintsBox->text(), QStringLiteral("Segítségek"));
    EXPECT_TRUE(c.hintsBox->isChecked());
    for (QPushButton* b : {c.newVertexButton, c.deleteVertexButton, c.newEdgeButton, c.deleteEdgeButton})
        EXPECT_TRUE(b->font().bold());
    for (QPushButton* b : {c.newVertexButton, c.deleteVertexButton, c.newEdgeButton, c.saveAndCloseButton,
                           c.discardButton, c.deleteEdgeButton}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->width(), 81);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width());
        EXPECT_FALSE(b->autoDefault());
    }
    EXPECT_LE(c.hintsBox->sizeHint().width(), c.hintsBox->width());
    for (QGroupBox* g : {c.newGroup, c.deleteGroup, c.exitGroup, c.settingsGroup})
        EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width());
    // The drawing surface left of the splitter, gridPanel with the grid and the command panel.
    EXPECT_EQ(c.surface->width(), 378);
    EXPECT_EQ(c.gridPanel->width(), 407);
    EXPECT_EQ(c.commandPanel->width(), 112);
    EXPECT_EQ(c.matrixGrid->width(), 295);
    EXPECT_EQ(c.splitter->handleWidth(), 7);
    EXPECT_EQ(c.surface->background(), 0xF4DAC1u);
    EXPECT_TRUE(c.matrixGrid->editTriggers() & QAbstractItemView::AnyKeyPressed);
    EXPECT_FALSE(c.matrixGrid->editTriggers() & QAbstractItemView::CurrentChanged);
    // A wider form gives the surface the room; gridPanel keeps its width.
    f.resize(f.width() + 100, f.height());
    QApplication::processEvents();
    EXPECT_EQ(c.gridPanel->width(), 407);
    EXPECT_EQ(c.surface->width(), 478);
}

// "Visszavon" and "Újra" have a box of their own below "Beállítások", with the look of the
// other command buttons, their texts whole.
TEST_F(EditForm, TheUndoButtonsHaveABoxOfTheirOwn)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    EXPECT_EQ(c.undoBox->title(), QStringLiteral("Visszavonás"));
    EXPECT_EQ(c.undoButton->text(), QStringLiteral("Visszavon"));
    EXPECT_EQ(c.redoButton->text(), QStringLiteral("Újra"));
    EXPECT_EQ(c.undoBox->parentWidget(), c.commandPanel);
    EXPECT_GE(c.undoBox->y(), c.settingsGroup->geometry().bottom());
    EXPECT_LE(c.undoBox->geometry().bottom(), c.commandPanel->height());
    EXPECT_LE(c.undoBox->fontMetrics().horizontalAdvance(c.undoBox->title()) + 16, c.undoBox->width());
    for (QPushButton* b : {c.undoButton, c.redoButton}) {
        SCOPED_TRACE(b->text().toStdString());
        EXPECT_EQ(b->parentWidget(), c.undoBox);
        EXPECT_EQ(b->width(), 81);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 4, b->width());
        EXPECT_TRUE(QRect(QPoint(0, 0), c.undoBox->size()).contains(b->geometry()));
        EXPECT_FALSE(b->autoDefault());
        EXPECT_FALSE(b->isEnabled()); // nothing to undo or redo yet
    }
}

TEST_F(EditForm, OpeningFillsTheGridAndPlacesTheMarkers)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    EXPECT_EQ(f.document().fileName(), QStringLiteral("g.txt"));
    ASSERT_EQ(c.matrixGrid->colCount(), 4);
    ASSERT_EQ(c.matrixGrid->rowCountAll(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c.matrixGrid->cell(k, 0), QString::number(k));
        EXPECT_EQ(c.matrixGrid->cell(0, k), QString::number(k));
    }
    EXPECT_EQ(c.matrixGrid->cell(2, 1), QStringLiteral("7")); // row 1, column 2: the edge 1 -> 2
    EXPECT_EQ(c.matrixGrid->cell(1, 3), QStringLiteral("5"));
    EXPECT_EQ(c.matrixGrid->cell(1, 2), QStringLiteral("0"));
    EXPECT_EQ(markerCount(f), 3);
    EXPECT_EQ(markerChildren(), 3);
    for (int v = 1; v <= 3; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(marker(v)->caption(), QString::number(v));
        EXPECT_EQ(marker(v)->vertex(), v);
        EXPECT_EQ(QSize(marker(v)->width(), marker(v)->height()), QSize(19, 19));
        EXPECT_EQ(centre(v), triangle.coords[std::size_t(v - 1)]);
        EXPECT_TRUE(marker(v)->isVisible());
    }
    EXPECT_EQ(marker(2)->x(), 241);
    EXPECT_EQ(marker(2)->y(), 41);
    // The edges on the form colour, black, the weights in their own colour on a white box.
    const QImage image = c.surface->drawing();
    EXPECT_EQ(at(image, 300, 300), background);
    EXPECT_EQ(at(image, 100, 50), black);
    EXPECT_EQ(at(image, 50, 100), black);
    EXPECT_TRUE(boxHas(image, QRect(150, 50, 8, 12), label));
    EXPECT_EQ(c.surface->canvas().fontColor(), GraphEditDialog::labelColor);
    EXPECT_EQ(c.surface->canvas().penColor(), toolkit::clBlack);
}

TEST_F(EditForm, AGraphWithoutVerticesOpensWithOneEmptyCell)
{
    openGraph({0, false, false, {}, {}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    EXPECT_EQ(c.matrixGrid->colCount(), 2);
    EXPECT_EQ(c.matrixGrid->rowCountAll(), 2);
    EXPECT_EQ(c.matrixGrid->cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(c.matrixGrid->cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(markerCount(f), 0);
    EXPECT_EQ(markerChildren(), 0);
    const QImage image = c.surface->drawing();
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(at(image, x, y), background) << x << "," << y;
    EXPECT_EQ(c.matrixGrid->cell(1, 1), QString());
    // Its one cell stands for no vertex: typing into it changes nothing.
    typeIntoCell(f, 1, 1, QStringLiteral("3"));
    EXPECT_EQ(graph().count, 0);
    EXPECT_EQ(graph().matrix[1][1], 0);
    EXPECT_EQ(c.matrixGrid->cell(1, 1), QString());
    // Edge commands have no vertex to pick.
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    QTest::mouseClick(c.deleteEdgeButton, Qt::LeftButton);
    QTest::mouseClick(c.deleteVertexButton, Qt::LeftButton);
    const QString noVertex =
        QStringLiteral("A gráfnak még nincs szögpontja: előbb vegyen fel egyet az „Új szögpont” gombbal.");
    EXPECT_EQ(messages.texts, (QStringList{noVertex, noVertex}));
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
}

TEST_F(EditForm, ADragStepErasesAndRedrawsTheEdgesAtTheNewCentre)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    // Vertex 2 pressed at its centre and moved 200 pixels down.
    press(marker(2), QPoint(9, 9));
    moveMouse(marker(2), QPoint(9, 209));
    EXPECT_EQ(centre(2), (graph::Coord{250, 250}));
    EXPECT_EQ(coords(2), (graph::Coord{250, 250}));
    const QImage image = c.surface->drawing();
    // The old line is gone; the old weight leaves its white box without the number.
    EXPECT_EQ(at(image, 100, 50), background);
    EXPECT_EQ(at(image, 200, 50), background);
    EXPECT_EQ(at(image, 150, 50), white);
    EXPECT_FALSE(boxHas(image, QRect(150, 50, 8, 12), label));
    // The edge runs from vertex 1's centre to the new one, black, its weight at the new middle.
    for (int d : {10, 50, 150, 190})
        EXPECT_EQ(at(image, 50 + d, 50 + d), black) << d;
    EXPECT_TRUE(boxHas(image, QRect(150, 150, 8, 12), label));
    // The edge that does not touch vertex 2 is still there.
    EXPECT_EQ(at(image, 50, 100), black);
    // The colours are back for the next drawing.
    EXPECT_EQ(c.surface->canvas().penColor(), toolkit::clBlack);
    EXPECT_EQ(c.surface->canvas().fontColor(), GraphEditDialog::labelColor);
    // The markers lie over the lines: a point of the line inside marker 1 shows its white fill.
    const QImage picture = c.surface->picture();
    EXPECT_EQ(at(image, 55, 55), black);
    EXPECT_EQ(at(picture, 55, 55), white);
    release(marker(2), QPoint(9, 209));
    EXPECT_FALSE(marker(2)->isHeld());
    // A move after the release drags no more.
    moveMouse(marker(2), QPoint(30, 30), Qt::NoButton);
    EXPECT_EQ(centre(2), (graph::Coord{250, 250}));
}

TEST_F(EditForm, DraggingStopsAtTheLeftAndTopEdgesEachAxisOnItsOwn)
{
    openGraph({2, false, false, {{1, 2, 1}, {2, 1, 1}}, {{30, 30}, {200, 200}}});
    press(marker(1), QPoint(9, 9));
    moveMouse(marker(1), QPoint(9 - 40, 9 + 10)); // left would be -19: only y follows
    EXPECT_EQ(marker(1)->x(), 21);
    EXPECT_EQ(marker(1)->y(), 31);
    moveMouse(marker(1), QPoint(9 + 5, 9 - 50)); // top would be -19: only x follows
    EXPECT_EQ(marker(1)->x(), 26);
    EXPECT_EQ(marker(1)->y(), 31);
    moveMouse(marker(1), QPoint(9 - 26, 9 - 31)); // exactly to the corner
    EXPECT_EQ(marker(1)->x(), 0);
    EXPECT_EQ(marker(1)->y(), 0);
    EXPECT_EQ(coords(1), (graph::Coord{9, 9}));
    // No limit to the right or at the bottom.
    moveMouse(marker(1), QPoint(9 + 600, 9 + 700));
    EXPECT_EQ(coords(1), (graph::Coord{609, 709}));
    release(marker(1), QPoint(0, 0));
}

// Outside a pick a press grabs the marker for a drag; without a move it changes nothing and
// makes no step.
TEST_F(EditForm, APressWithoutMovingChangesNoPosition)
{
    openGraph(triangle);
    press(marker(3), QPoint(2, 15));
    EXPECT_TRUE(marker(3)->isHeld());
    EXPECT_EQ(marker(3)->grabPoint(), QPoint(2, 15));
    release(marker(3), QPoint(2, 15));
    EXPECT_FALSE(marker(3)->isHeld());
    EXPECT_EQ(coords(3), (graph::Coord{50, 250}));
    EXPECT_EQ(centre(3), (graph::Coord{50, 250}));
    EXPECT_EQ(FormControls(form()).undoStack->count(), 0);
}

TEST_F(EditForm, ANewVertexFollowsThePointerUntilItIsPressed)
{
    openGraph({2, false, false, {{1, 2, 1}, {2, 1, 1}}, {{30, 30}, {100, 30}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    ASSERT_EQ(markerCount(f), 3);
    EXPECT_EQ(graph().count, 3);
    EXPECT_TRUE(f.isPlacing());
    EXPECT_EQ(marker(3)->caption(), QStringLiteral("3"));
    EXPECT_EQ(marker(3)->vertex(), 3);
    EXPECT_EQ(marker(3)->pos(), QPoint(0, 0));
    EXPECT_EQ(c.matrixGrid->colCount(), 4);
    EXPECT_EQ(c.matrixGrid->cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(c.matrixGrid->cell(0, 3), QStringLiteral("3"));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c.matrixGrid->cell(3, k), QStringLiteral("0"));
        EXPECT_EQ(c.matrixGrid->cell(k, 3), QStringLiteral("0"));
    }
    EXPECT_EQ(c.matrixGrid->cell(2, 1), QStringLiteral("1")); // earlier cells stay
    moveMouse(c.surface, QPoint(200, 150), Qt::NoButton);
    EXPECT_EQ(centre(3), (graph::Coord{200, 150}));
    // Over another marker it still follows the pointer.
    moveMouse(marker(1), QPoint(2, 3), Qt::NoButton);
    EXPECT_EQ(centre(3), (graph::Coord{23, 24}));
    EXPECT_EQ(centre(1), (graph::Coord{30, 30}));
    moveMouse(c.surface, QPoint(180, 200), Qt::NoButton);
    press(marker(3), QPoint(9, 9));
    release(marker(3), QPoint(9, 9));
    EXPECT_FALSE(f.isPlacing());
    EXPECT_EQ(coords(3), (graph::Coord{180, 200}));
    moveMouse(c.surface, QPoint(300, 300), Qt::NoButton);
    EXPECT_EQ(centre(3), (graph::Coord{180, 200}));
}

TEST_F(EditForm, APlacementEndedOtherwiseKeepsWhereTheMarkerStands)
{
    openGraph({1, false, false, {}, {{30, 30}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    // Ended by a press outside every marker.
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    moveMouse(c.surface, QPoint(150, 150), Qt::NoButton);
    press(c.surface, QPoint(300, 300));
    release(c.surface, QPoint(300, 300));
    EXPECT_FALSE(f.isPlacing());
    EXPECT_EQ(coords(2), (graph::Coord{150, 150}));
    EXPECT_EQ(centre(2), (graph::Coord{150, 150}));
    // Overtaken by a further new vertex.
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    moveMouse(c.surface, QPoint(120, 200), Qt::NoButton);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    EXPECT_EQ(coords(3), (graph::Coord{120, 200}));
    moveMouse(c.surface, QPoint(60, 220), Qt::NoButton);
    EXPECT_EQ(centre(3), (graph::Coord{120, 200})); // only the newest one follows
    EXPECT_EQ(centre(4), (graph::Coord{60, 220}));
    // Saved while still placing: the file has the position the user sees.
    QTest::mouseClick(c.saveAndCloseButton, Qt::LeftButton);
    const graph::Graph saved = readGraph(QStringLiteral("g.txt"));
    ASSERT_EQ(saved.count, 4);
    EXPECT_EQ(saved.coords[2], (graph::Coord{150, 150}));
    EXPECT_EQ(saved.coords[3], (graph::Coord{120, 200}));
    EXPECT_EQ(saved.coords[4], (graph::Coord{60, 220}));
}

TEST_F(EditForm, ShowingTheFormEndsAPlacement)
{
    openGraph({1, false, false, {}, {{30, 30}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    f.hide();
    f.show();
    EXPECT_FALSE(f.isPlacing());
    moveMouse(c.surface, QPoint(150, 150), Qt::NoButton);
    EXPECT_EQ(marker(2)->pos(), QPoint(0, 0));
}

// A pick is a state of the form, which stays usable meanwhile: presses outside the markers do not
// end it, the commands stay enabled, and the grid takes typing; a press on a marker ends it.
TEST_F(EditForm, APickEndsOnlyOnAMarkerPress)
{
    GraphSetup unweighted = triangle;
    unweighted.weighted = false;
    openGraph(unweighted);
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    for (int k = 0; k < 3; ++k) {
        press(c.surface, QPoint(300, 300 + k));
        release(c.surface, QPoint(300, 300 + k));
        EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeStart);
    }
    for (QPushButton* b : {c.newVertexButton, c.deleteVertexButton, c.newEdgeButton, c.deleteEdgeButton,
                           c.saveAndCloseButton, c.discardButton})
        EXPECT_TRUE(b->isEnabled());
    // The grid is usable meanwhile; its change does not end the pick.
    typeIntoCell(f, 1, 3, QStringLiteral("4"));
    EXPECT_EQ(graph().matrix[3][1], 4);
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeStart);
    clickMarker(f, 2);
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeEnd);
    press(c.surface, QPoint(300, 300));
    release(c.surface, QPoint(300, 300));
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeEnd);
    clickMarker(f, 3);
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
    EXPECT_EQ(graph().count, 3);
    EXPECT_EQ(graph().matrix[2][3], 1);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_TRUE(f.isVisible());
}

// Esc, or another command, cancels a pick: the first vertex's money green goes back to white,
// the graph stays as it was, and no step is made. The other command then runs.
TEST_F(EditForm, APickIsCancelledByEscOrAnotherCommand)
{
    GraphSetup setup = triangle;
    setup.weighted = false;
    struct Case {
        const char* name;
        const char* command;
        int firstPicks; // markers pressed before the cancel
        std::function<void(GraphEditDialog&, const FormControls&)> cancel;
        GraphEditDialog::Pick after;
    };
    const Case cases[] = {
        {"Esc at the first pick of Új él", "newEdgeButton", 0,
         [](GraphEditDialog&, const FormControls& c) { QTest::keyClick(c.newEdgeButton, Qt::Key_Escape); },
         GraphEditDialog::Pick::None},
        {"Esc at the second pick of Új él", "newEdgeButton", 1,
         [](GraphEditDialog& f, const FormControls&) { QTest::keyClick(&f, Qt::Key_Escape); },
         GraphEditDialog::Pick::None},
        {"Esc at the second pick of Él-t", "deleteEdgeButton", 1,
         [](GraphEditDialog&, const FormControls& c) { QTest::keyClick(c.hintsBox, Qt::Key_Escape); },
         GraphEditDialog::Pick::None},
        {"Esc at the pick of Szögpont-ot", "deleteVertexButton", 0,
         [](GraphEditDialog&, const FormControls& c) { QTest::keyClick(c.deleteVertexButton, Qt::Key_Escape); },
         GraphEditDialog::Pick::None},
        {"Szögpont-ot at the second pick of Új él", "newEdgeButton", 1,
         [](GraphEditDialog&, const FormControls& c) { QTest::mouseClick(c.deleteVertexButton, Qt::LeftButton); },
         GraphEditDialog::Pick::DeleteVertex},
        {"Új él at the second pick of Él-t", "deleteEdgeButton", 1,
         [](GraphEditDialog&, const FormControls& c) { QTest::mouseClick(c.newEdgeButton, Qt::LeftButton); },
         GraphEditDialog::Pick::NewEdgeStart},
        {"Él-t at the pick of Szögpont-ot", "deleteVertexButton", 0,
         [](GraphEditDialog&, const FormControls& c) { QTest::mouseClick(c.deleteEdgeButton, Qt::LeftButton); },
         GraphEditDialog::Pick::DeleteEdgeStart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        openGraph(setup);
        GraphEditDialog& f = form();
        const FormControls controls(f);
        controls.hintsBox->setChecked(false);
        const QByteArray before = graph().toBytes();
        QTest::mouseClick(f.findChild<QPushButton*>(QLatin1String(c.command)), Qt::LeftButton);
        ASSERT_NE(f.pick(), GraphEditDialog::Pick::None);
        EXPECT_FALSE(controls.undoButton->isEnabled());
        if (c.firstPicks == 1) {
            clickMarker(f, 2);
            ASSERT_EQ(marker(2)->brushColor(), GraphEditDialog::moneyGreen);
        }
        c.cancel(f, controls);
        EXPECT_EQ(f.pick(), c.after);
        for (int v = 1; v <= 3; ++v)
            EXPECT_EQ(marker(v)->brushColor(), toolkit::clWhite) << v;
        // A press on a marker now is a pick of the new command, or the start of a drag.
        clickMarker(f, 3);
        if (c.after == GraphEditDialog::Pick::None) {
            EXPECT_EQ(graph().toBytes(), before);
            EXPECT_EQ(controls.undoStack->count(), 0);
            EXPECT_TRUE(messages.texts.isEmpty());
        } else {
            EXPECT_NE(f.pick(), c.after);
        }
        windows.reset();
    }
}

// "Szögpont-ot" after Esc or another command really deletes the vertex picked then.
TEST_F(EditForm, ACommandAfterACancelledPickRuns)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    clickMarker(f, 1);
    QTest::mouseClick(c.deleteVertexButton, Qt::LeftButton);
    EXPECT_EQ(marker(1)->brushColor(), toolkit::clWhite);
    clickMarker(f, 1);
    EXPECT_EQ(graph().count, 2);
    EXPECT_EQ(graph().matrix[1][2], 0);
    EXPECT_EQ(graph().matrix[2][1], 0);
    EXPECT_EQ(c.undoStack->count(), 1);
    EXPECT_EQ(markerChildren(), 2);
}

TEST_F(EditForm, AGraphHoldsAtMostOneHundredVertices)
{
    GraphSetup setup{99, false, false, {}, {}};
    for (int i = 1; i <= 99; ++i)
        setup.coords.push_back({10 + (i % 10) * 30, 10 + (i / 10) * 30});
    openGraph(setup);
    GraphEditDialog& f = form();
    const FormControls c(f);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    EXPECT_EQ(graph().count, 100);
    EXPECT_TRUE(messages.texts.isEmpty());
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Egy gráfnak legfeljebb 100 szögpontja lehet.")});
    EXPECT_EQ(graph().count, 100);
    EXPECT_EQ(markerCount(f), 100);
    EXPECT_EQ(markerChildren(), 100);
    EXPECT_EQ(c.matrixGrid->colCount(), 101);
}

TEST_F(EditForm, ReleaseDropsTheGraphAndTheMarkers)
{
    openGraph(triangle);
    GraphEditDialog& f = form();
    const FormControls c(f);
    f.release();
    EXPECT_FALSE(f.document().isOpen());
    EXPECT_EQ(markerCount(f), 0);
    EXPECT_EQ(markerChildren(), 0);
    // Handlers that still arrive find no graph and do nothing.
    emit c.matrixGrid->cellCommitted(1, 1, QStringLiteral("x"));
    moveMouse(c.surface, QPoint(10, 10), Qt::NoButton);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A command that picks ends a pending placement first: the new vertex stays where it was left,
// and the marker the user aims at is the one picked, not the new one following the pointer.
TEST_F(EditForm, APickEndsAPlacementFirst)
{
    GraphSetup setup = triangle;
    setup.weighted = false;
    openGraph(setup);
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    moveMouse(c.surface, QPoint(300, 300), Qt::NoButton);
    ASSERT_TRUE(f.isPlacing());
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    EXPECT_FALSE(f.isPlacing());
    // At each pick the pointer goes to the aimed marker's centre and presses whatever lies there.
    std::deque<int> aims = {2, 3};
    while (!aims.empty() && f.pick() != GraphEditDialog::Pick::None) {
        const QPoint centre(coords(aims.front()).x, coords(aims.front()).y);
        aims.pop_front();
        QWidget* under = c.surface->childAt(centre);
        ASSERT_NE(under, nullptr);
        moveMouse(under, under->mapFrom(c.surface, centre), Qt::NoButton);
        under = c.surface->childAt(centre);
        press(under, under->mapFrom(c.surface, centre));
        release(under, under->mapFrom(c.surface, centre));
    }
    EXPECT_TRUE(aims.empty());
    EXPECT_FALSE(f.isPlacing());
    EXPECT_EQ(graph().matrix[2][3], 1);
    EXPECT_EQ(graph().matrix[4][2], 0);
    EXPECT_EQ(graph().matrix[4][3], 0);
    EXPECT_EQ(coords(4), (graph::Coord{300, 300}));
    EXPECT_EQ(centre(4), (graph::Coord{300, 300}));
}

// The matrix grid's columns widen so that every value shows whole, also while it is typed.
TEST_F(EditForm, MatrixColumnsShowEveryValueWhole)
{
    openGraph({4,
               true,
               true,
               {{1, 1, 1000}, {2, 2, 10000}, {3, 3, 123456}, {4, 4, -2147483647 - 1}, {1, 2, 5}},
               {{20, 20}, {60, 20}, {100, 20}, {140, 20}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    f.show();
    widgets::StringGrid* grid = c.matrixGrid;
    // Where the view lays out a text in a cell, by the style's own rule.
    auto textRoom = [grid](int col, int row, const QString& text) {
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(grid->model()->index(row - 1, col - 1));
        option.text = text;
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.font = grid->font();
        option.fontMetrics = grid->fontMetrics();
        return grid->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, grid->viewport()).width();
    };
    for (int v = 1; v <= 4; ++v) {
        SCOPED_TRACE(v);
        const QString text = grid->cell(v, v);
        EXPECT_LE(grid->fontMetrics().horizontalAdvance(text), textRoom(v, v, text)) << text.toStdString();
    }
    // Typed into a narrow column, the value widens it as it grows.
    QTest::mouseClick(c.discardButton, Qt::LeftButton);
    openForm(1);
    const int openedWidth = grid->colWidth(2);
    const QModelIndex at = grid->model()->index(0, 1);
    grid->setCurrentIndex(at);
    grid->edit(at);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QStringLiteral("-2147483648"));
    EXPECT_LE(grid->fontMetrics().horizontalAdvance(editor->text()), textRoom(2, 1, editor->text()));
    QApplication::processEvents(); // the editor follows the column at the next layout
    EXPECT_GE(editor->width(), grid->fontMetrics().horizontalAdvance(editor->text()));
    // Undone, the value goes and the column is as narrow as before.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QTest::mouseClick(c.undoButton, Qt::LeftButton);
    EXPECT_EQ(grid->cell(2, 1), QStringLiteral("5"));
    EXPECT_EQ(grid->colWidth(2), openedWidth);
}

// Every drag step leaves the picture that the plain step gives: the edges at the vertex erased
// where they were, in the form colour (the labels' white boxes stay), and then every edge drawn
// again in order. Checked pixel for pixel over moves across other vertices and labels, to the
// corner and beyond the surface, and after a redraw of the surface in the middle of a drag.
TEST_F(EditForm, EveryDragStepDrawsWhatThePlainStepDraws)
{
    GraphSetup dense{7, true, true, {}, {}};
    for (int a = 1; a <= 7; ++a) {
        dense.coords.push_back({30 + (a % 3) * 110 + a * 7, 30 + (a / 3) * 120});
        for (int b = 1; b <= 7; ++b)
            if ((a * 3 + b) % 4 != 0)
                dense.edges.push_back({a, b, (a * 37 + b * 11) % 40 - 9 == 0 ? 5 : (a * 37 + b * 11) % 40 - 9});
    }
    GraphSetup undirected{6, false, true, {}, {}};
    for (int a = 1; a <= 6; ++a) {
        undirected.coords.push_back({40 + (a % 2) * 200, 40 + a * 60});
        for (int b = a; b <= 6; ++b)
            if ((a + b) % 3 != 0) {
                const int w = a == 2 && b == 5 ? 3 : 8; // one uneven pair below
                undirected.edges.push_back({a, b, w});
                undirected.edges.push_back({b, a, a == 2 && b == 5 ? 4 : w});
            }
    }
    GraphSetup unweighted = dense;
    unweighted.weighted = false;
    struct Case {
        const char* name;
        const GraphSetup* setup;
        int v;
    };
    const Case cases[] = {{"dense directed weighted", &dense, 4},
                          {"dense directed weighted, the first vertex", &dense, 1},
                          {"undirected weighted", &undirected, 5},
                          {"directed unweighted", &unweighted, 7}};
    const std::vector<QPoint> path = {{5, 3},     {60, 40},   {-200, -10},  {30, -300}, {-20, 20},
                                      {400, 300}, {900, 700}, {-600, -500}, {150, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        openGraph(*c.setup);
        editor::EditSurface* surface = FormControls(form()).surface;
        QImage expected = surface->drawing().copy();
        graph::Graph model = graph();
        widgets::ImageCanvas plain(expected);
        plain.setFont(surface->imageCanvas().font());
        plain.setBrush(widgets::BrushStyle::Solid, toolkit::clWhite);
        drawing::VertexMarker* m = marker(c.v);
        press(m, QPoint(9, 9));
        for (std::size_t k = 0; k < path.size(); ++k) {
            SCOPED_TRACE(k);
            if (k == 6) {
                // A redraw in the middle of the drag: the steps go on from the new picture.
                surface->repaintSurface();
                plain.flush();
                expected = surface->drawing().copy();
            }
            moveMouse(m, QPoint(9, 9) + path[k]);
            plain.setPenColor(GraphEditDialog::formColor);
            plain.setFontColor(GraphEditDialog::formColor);
            for (int i = 1; i <= model.count; ++i) {
                drawing::drawEdge(plain, model, i, c.v);
                drawing::drawEdge(plain, model, c.v, i);
            }
            model.coords[std::size_t(c.v)] = {m->centreX(), m->centreY()};
            plain.setPenColor(toolkit::clBlack);
            plain.setFontColor(GraphEditDialog::labelColor);
            drawing::drawAllEdges(plain, model);
            plain.flush();
            ASSERT_EQ(graph().coords[std::size_t(c.v)], model.coords[std::size_t(c.v)]);
            ASSERT_TRUE(surface->drawing() == expected);
        }
        release(m, QPoint(9, 9));
        windows.reset();
    }
}

// The form destroyed while a cell editor is open with a typed text: the closing editor reaches
// no half-gone form and changes nothing.
TEST_F(EditForm, TheFormGoesWithAnOpenCellEditor)
{
    openGraph(triangle);
    form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    QLineEdit* editor = editCell(form(), 2, 1);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    typeText(editor, QStringLiteral("x"));
    const QByteArray file = testing_support::readBytes(QStringLiteral("g.txt"));
    windows.reset();
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("g.txt")), file);
}
