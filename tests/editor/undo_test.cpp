// The edit form's undo history: every change of the graph is one step; undone, the graph, the
// grid, the markers and the picture are as before it; redone, as after it.
#include "editor_support.h"

#include "drawing/edges.h"
#include "widgets/canvas.h"

#include <QLineEdit>
#include <functional>
#include <random>

using namespace editor_testing;
using editor::GraphEditDialog;
using testing_support::readBytes;

namespace {

// What the user sees of the graph and what "Ment, Kilép" would write.
struct FormState {
    QByteArray bytes;
    QStringList grid;    // the size, then every cell row by row, headers included
    QStringList markers; // caption and centre of each marker

    bool operator==(const FormState&) const = default;
};

std::string describe(const FormState& s)
{
    return ("bytes: " + s.bytes.toStdString() + "\ngrid: " + s.grid.join(QLatin1Char(' ')).toStdString() +
            "\nmarkers: " + s.markers.join(QLatin1Char(' ')).toStdString());
}

void PrintTo(const FormState& s, std::ostream* out)
{
    *out << describe(s);
}

} // namespace

void PrintTo(const graph::Coord& c, std::ostream* out)
{
    *out << "(" << c.x << ", " << c.y << ")";
}

namespace {

class Undo : public EditorFixture {
public:
    void openGraph(const GraphSetup& setup)
    {
        writeGraph(QStringLiteral("g.txt"), setup);
        start({{"G", "g.txt", setup.count, 0, setup.directed, setup.weighted}});
        openForm(1);
        c().hintsBox->setChecked(false);
        form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    GraphEditDialog& f() { return form(); }
    FormControls c() { return FormControls(form()); }
    drawing::VertexMarker* marker(int v) { return f().marker(v); }
    int index() { return c().undoStack->index(); }

    FormState state()
    {
        FormState s;
        s.bytes = graph().toBytes();
        widgets::StringGrid& g = *c().matrixGrid;
        s.grid << QStringLiteral("%1x%2").arg(g.colCount()).arg(g.rowCountAll());
        for (int r = 0; r < g.rowCountAll(); ++r)
            for (int c = 0; c < g.colCount(); ++c)
                s.grid << g.cell(c, r);
        for (int k = 1; k <= markerCount(f()); ++k)
            s.markers << QStringLiteral("%1@%2,%3")
                             .arg(marker(k)->caption())
                             .arg(marker(k)->centreX())
                             .arg(marker(k)->centreY());
        return s;
    }

    QImage freshDrawing() { return editor_testing::freshDrawing(f()); }

    // The grid shows the graph: its size, and every cell the matrix value.
    void expectGridShowsGraph()
    {
        const widgets::StringGrid& g = *c().matrixGrid;
        const int n = graph().count;
        ASSERT_EQ(g.colCount(), std::max(n, 1) + 1);
        ASSERT_EQ(g.rowCountAll(), std::max(n, 1) + 1);
        for (int row = 1; row <= n; ++row)
            for (int col = 1; col <= n; ++col)
                ASSERT_EQ(g.cell(col, row), QString::number(graph().matrix[std::size_t(row)][std::size_t(col)]))
                    << "row " << row << ", column " << col;
    }

    // Each marker stands on its vertex's position.
    void expectMarkersOnTheirVertices()
    {
        ASSERT_EQ(markerCount(f()), graph().count);
        for (int k = 1; k <= markerCount(f()); ++k) {
            EXPECT_EQ(marker(k)->caption(), QString::number(k));
            EXPECT_EQ((graph::Coord{marker(k)->centreX(), marker(k)->centreY()}), graph().coords[std::size_t(k)]) << k;
        }
    }

    void ctrl(Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(c().surface, key, Qt::ControlModifier | more);
    }

    // Opens the cell editor, types the text over the cell's and closes it with Enter.
    void typeIntoCell(int col, int row, const QString& text) { editor_testing::typeIntoCell(f(), col, row, text); }

    // Presses the marker of v in its middle, moves the pointer by `by` in three steps and
    // releases it; the moves reach the marker in its own coordinates as it goes.
    void drag(int v, QPoint by)
    {
        drawing::VertexMarker* m = marker(v);
        const QPoint start = m->pos() + QPoint(9, 9);
        press(m, QPoint(9, 9));
        for (QPoint to : {start + QPoint(by.x() / 2, 0), start + QPoint(by.x(), by.y() / 2), start + by})
            moveMouse(m, to - m->pos());
        release(m, start + by - m->pos());
    }

    void newVertexAt(QPoint at)
    {
        QTest::mouseClick(c().newVertexButton, Qt::LeftButton);
        moveMouse(c().surface, at, Qt::NoButton);
        clickMarker(f(), markerCount(f()));
    }

    void edgeCommand(QPushButton* button, int a, int b, const QString& weight = QStringLiteral("1"))
    {
        editor::EdgeWeightDialog& dialog = *windows->edgeWeightDialog;
        OnShow answer(&dialog, {});
        if (graph().weighted && button == c().newEdgeButton)
            answer.add([&dialog, weight] {
                dialog.weightEdit->clear();
                typeText(dialog.weightEdit, weight);
                QTest::keyClick(dialog.weightEdit, Qt::Key_Return);
            });
        runPicks(f(), button, {a, b});
        EXPECT_TRUE(answer.done());
        // The offscreen platform leaves the closed dialog the active window; a desktop gives the
        // activation back to the form.
        f().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f()));
    }

    void deleteVertex(int v) { runPicks(f(), c().deleteVertexButton, {v}); }
};

const GraphSetup directedWeighted =
    {5,
     true,
     true,
     {{1, 2, 7}, {2, 1, -3}, {1, 1, 4}, {3, 5, 1000}, {5, 3, 12}, {4, 4, -9}, {2, 4, 6}},
     {{40, 40}, {200, 40}, {120, 160}, {40, 280}, {220, 300}}};
// An undirected graph whose file holds one entry without its mirror: undone edits must bring back
// both entries exactly.
const GraphSetup undirectedUneven = {4,
                                     false,
                                     false,
                                     {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 4, 5}, {4, 3, 5}, {3, 3, 1}},
                                     {{50, 60}, {250, 60}, {250, 260}, {50, 260}}};

} // namespace

// A random sequence of every kind of edit, each one step; undone step by step, every state is
// the one before the step, the picture equals a fresh drawing, and the start gives the file's
// own bytes; redone, every state comes back, and "Ment, Kilép" writes the edited graph. At every
// moment the grid shows the graph.
TEST_F(Undo, RandomEditsUndoneAndRedone)
{
    struct Case {
        const char* name;
        const GraphSetup* setup;
        unsigned seed;
    };
    const Case cases[] = {
        {"directed weighted, seed 1", &directedWeighted, 1},
        {"directed weighted, seed 7", &directedWeighted, 7},
        {"undirected with an uneven entry, seed 3", &undirectedUneven, 3},
        {"undirected with an uneven entry, seed 11", &undirectedUneven, 11},
    };
    const QStringList texts = {"5", "-7", "x", "-1", "0", "123456", "+8", "", "-2147483648", "1"};
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        testing_support::WorkDir own;
        openGraph(*run.setup);
        const QByteArray original = readBytes(QStringLiteral("g.txt"));
        std::mt19937 random(run.seed);
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };

        std::vector<FormState> states{state()};
        std::vector<std::string> done;
        for (int step = 0; step < 24; ++step) {
            const int n = graph().count;
            const int kind = pick(0, 5);
            std::string what;
            const int before = index();
            switch (kind) {
            case 0: {
                const int v = pick(1, n);
                const QPoint by(pick(-30, 60), pick(-30, 60));
                what = "drag " + std::to_string(v);
                drag(v, by);
                break;
            }
            case 1:
                if (n >= 8)
                    continue;
                what = "new vertex";
                newVertexAt(QPoint(pick(20, 300), pick(20, 400)));
                break;
            case 2:
                if (n <= 2)
                    continue;
                what = "delete vertex";
                deleteVertex(pick(1, n));
                break;
            case 3: {
                const int a = pick(1, n);
                const int b = pick(1, n);
                what = "new edge " + std::to_string(a) + "," + std::to_string(b);
                edgeCommand(c().newEdgeButton, a, b, QString::number(pick(-5, 30)));
                break;
            }
            case 4: {
                const int a = pick(1, n);
                const int b = pick(1, n);
                what = "delete edge " + std::to_string(a) + "," + std::to_string(b);
                edgeCommand(c().deleteEdgeButton, a, b);
                break;
            }
            default: {
                const int row = pick(1, n);
                const int col = pick(1, n);
                const QString text = texts[pick(0, int(texts.size()) - 1)];
                what = "cell " + std::to_string(row) + "," + std::to_string(col) + " " + text.toStdString();
                typeIntoCell(col, row, text);
                break;
            }
            }
            SCOPED_TRACE(what);
            expectGridShowsGraph();
            const FormState now = state();
            // One step for an edit that changed something, none for one that did not.
            ASSERT_EQ(index() - before, now == states.back() ? 0 : 1) << describe(now);
            if (index() != before) {
                states.push_back(now);
                done.push_back(what);
            }
        }
        ASSERT_GE(done.size(), 10u);
        ASSERT_EQ(index(), int(done.size()));

        for (int k = int(done.size()); k > 0; --k) {
            SCOPED_TRACE("undoing " + done[std::size_t(k - 1)]);
            EXPECT_TRUE(c().undoButton->isEnabled());
            if (k % 2)
                ctrl(Qt::Key_Z);
            else
                QTest::mouseClick(c().undoButton, Qt::LeftButton);
            ASSERT_EQ(index(), k - 1);
            expectGridShowsGraph();
            EXPECT_EQ(state(), states[std::size_t(k - 1)]) << describe(state());
            EXPECT_TRUE(c().surface->drawing() == freshDrawing());
            expectMarkersOnTheirVertices();
        }
        EXPECT_EQ(graph().toBytes(), original);
        EXPECT_FALSE(c().undoButton->isEnabled());

        for (int k = 1; k <= int(done.size()); ++k) {
            SCOPED_TRACE("redoing " + done[std::size_t(k - 1)]);
            EXPECT_TRUE(c().redoButton->isEnabled());
            if (k % 3 == 0)
                ctrl(Qt::Key_Y);
            else if (k % 3 == 1)
                ctrl(Qt::Key_Z, Qt::ShiftModifier);
            else
                QTest::mouseClick(c().redoButton, Qt::LeftButton);
            ASSERT_EQ(index(), k);
            expectGridShowsGraph();
            EXPECT_EQ(state(), states[std::size_t(k)]) << describe(state());
            EXPECT_TRUE(c().surface->drawing() == freshDrawing());
            expectMarkersOnTheirVertices();
        }
        EXPECT_FALSE(c().redoButton->isEnabled());
        QTest::mouseClick(c().saveAndCloseButton, Qt::LeftButton);
        EXPECT_EQ(readBytes(QStringLiteral("g.txt")), states.back().bytes);
        windows.reset();
    }
}

// A drag is one step however many moves it takes; a press without a move is none.
TEST_F(Undo, ADragIsOneStep)
{
    openGraph(directedWeighted);
    const FormState before = state();
    press(marker(3), QPoint(9, 9));
    release(marker(3), QPoint(9, 9));
    EXPECT_EQ(index(), 0);
    drag(3, QPoint(40, 25));
    drag(3, QPoint(-10, 5));
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(graph().coords[3], (graph::Coord{150, 190}));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(graph().coords[3], (graph::Coord{160, 185}));
    // An undone or redone move is drawn as a drag step: the picture is that of a full redraw.
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
    ctrl(Qt::Key_Z);
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
    ctrl(Qt::Key_Y);
    EXPECT_EQ(graph().coords[3], (graph::Coord{160, 185}));
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
    ctrl(Qt::Key_Z);
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
    // An undo in the middle of a drag takes back what the drag did so far and ends it.
    drawing::VertexMarker* m = marker(3);
    press(m, QPoint(9, 9));
    moveMouse(m, QPoint(29, 9));
    ASSERT_EQ(graph().coords[3], (graph::Coord{140, 160}));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(state(), before);
    moveMouse(m, QPoint(49, 9));
    release(m, QPoint(49, 9));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(index(), 0);
    EXPECT_TRUE(c().redoButton->isEnabled());
}

// The value typed in one cell editor is one step, taken as the editor closes (nothing is said or
// stored at the lone minus sign): one undo brings back the value and the texts from before, in an
// undirected graph the mirror's too. Another editor on the same cell is another step.
TEST_F(Undo, ATypedValueIsOneStep)
{
    for (bool directed : {true, false}) {
        SCOPED_TRACE(directed);
        testing_support::WorkDir own;
        openGraph({2, directed, true, {{1, 2, 3}, {2, 1, 4}}, {{20, 20}, {200, 20}}});
        const FormState before = state();
        messages.texts.clear();
        typeIntoCell(2, 1, QStringLiteral("-5"));
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(graph().matrix[1][2], -5);
        EXPECT_EQ(index(), 1);
        const FormState typed = state();
        typeIntoCell(2, 1, QStringLiteral("77"));
        EXPECT_EQ(index(), 2);
        ctrl(Qt::Key_Z);
        EXPECT_EQ(state(), typed) << describe(state());
        ctrl(Qt::Key_Z);
        EXPECT_EQ(state(), before) << describe(state());
        EXPECT_EQ(graph().matrix[2][1], 4);
        EXPECT_EQ(c().matrixGrid->cell(2, 1), QStringLiteral("3"));
        ctrl(Qt::Key_Y);
        EXPECT_EQ(state(), typed) << describe(state());
        // An editor opened and closed without a change is no step.
        typeIntoCell(2, 1, QStringLiteral("-5"));
        EXPECT_EQ(index(), 1);
        windows.reset();
    }
}

// Within an open cell editor Ctrl+Z undoes the editor's typing, not the form's last step. The
// value is taken only when the editor closes.
TEST_F(Undo, CtrlZInACellEditorActsOnItsText)
{
    openGraph(directedWeighted);
    drag(1, QPoint(20, 20));
    ASSERT_EQ(index(), 1);
    widgets::StringGrid* grid = c().matrixGrid;
    const QModelIndex at = grid->model()->index(0, 2);
    grid->setCurrentIndex(at);
    grid->edit(at);
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(at));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    typeText(editor, QStringLiteral("12"));
    EXPECT_EQ(graph().matrix[1][3], 0);
    EXPECT_EQ(index(), 1);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("0"));
    EXPECT_EQ(graph().matrix[1][3], 0);
    EXPECT_EQ(graph().coords[1], (graph::Coord{60, 60})); // the drag stays
    typeText(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // The editor's changes are one step; undoing it and the drag gives the start.
    EXPECT_EQ(graph().matrix[1][3], 5);
    EXPECT_EQ(index(), 2);
    ctrl(Qt::Key_Z);
    ctrl(Qt::Key_Z);
    EXPECT_EQ(graph().toBytes(), readBytes(QStringLiteral("g.txt")));
}

// While a pick waits, undo and redo are off, by button and by key alike.
TEST_F(Undo, NothingIsUndoneWhileAPickWaits)
{
    openGraph(directedWeighted);
    drag(2, QPoint(30, 30));
    drag(2, QPoint(30, 30));
    ctrl(Qt::Key_Z);
    ASSERT_EQ(index(), 1);
    int picks = 0;
    bool offWhileWaiting = true;
    auto atPick = [&](int v) {
        ASSERT_NE(f().pick(), GraphEditDialog::Pick::None);
        ++picks;
        offWhileWaiting = offWhileWaiting && !c().undoButton->isEnabled() && !c().redoButton->isEnabled();
        if (picks == 1) {
            ctrl(Qt::Key_Z);
            ctrl(Qt::Key_Y);
            ctrl(Qt::Key_Z, Qt::ShiftModifier);
            QTest::mouseClick(c().undoButton, Qt::LeftButton);
            QTest::mouseClick(c().redoButton, Qt::LeftButton);
            EXPECT_EQ(index(), 1);
        }
        clickMarker(f(), v);
    };
    editor::EdgeWeightDialog& dialog = *windows->edgeWeightDialog;
    OnShow weight(&dialog, {[&dialog] { QTest::keyClick(dialog.weightEdit, Qt::Key_Return); }});
    QTest::mouseClick(c().newEdgeButton, Qt::LeftButton);
    atPick(1);
    atPick(4);
    EXPECT_EQ(weight.showings(), 1);
    EXPECT_TRUE(offWhileWaiting);
    EXPECT_EQ(picks, 2);
    EXPECT_EQ(f().pick(), GraphEditDialog::Pick::None);
    // The edge is the second step; the redo history it replaced is gone.
    EXPECT_EQ(index(), 2);
    EXPECT_EQ(c().undoStack->count(), 2);
    EXPECT_TRUE(c().undoButton->isEnabled());
    EXPECT_FALSE(c().redoButton->isEnabled());
}

// Adding a vertex and placing it is one step; an undo during the placement ends it first.
TEST_F(Undo, ANewVertexAndItsPlacementAreOneStep)
{
    openGraph(undirectedUneven);
    const FormState before = state();
    newVertexAt(QPoint(150, 330));
    EXPECT_EQ(index(), 1);
    EXPECT_EQ(graph().coords[5], (graph::Coord{150, 330}));
    ctrl(Qt::Key_Z);
    EXPECT_EQ(state(), before) << describe(state());
    ctrl(Qt::Key_Y);
    EXPECT_EQ(markerCount(f()), 5);
    EXPECT_EQ(graph().coords[5], (graph::Coord{150, 330}));
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
    EXPECT_EQ((graph::Coord{marker(5)->centreX(), marker(5)->centreY()}), (graph::Coord{150, 330}));

    // Undone while its marker still follows the pointer.
    QTest::mouseClick(c().newVertexButton, Qt::LeftButton);
    moveMouse(c().surface, QPoint(100, 100), Qt::NoButton);
    ASSERT_TRUE(f().isPlacing());
    ctrl(Qt::Key_Z);
    EXPECT_FALSE(f().isPlacing());
    EXPECT_EQ(graph().count, 5);
    ctrl(Qt::Key_Y);
    EXPECT_EQ(graph().coords[6], (graph::Coord{100, 100}));
    moveMouse(c().surface, QPoint(200, 200), Qt::NoButton);
    EXPECT_EQ((graph::Coord{marker(6)->centreX(), marker(6)->centreY()}), (graph::Coord{100, 100}));
}

// A deleted vertex comes back with its number, edges and position, the others renumbered back,
// and the grid as it was. The grid shows the new edge at once, and a refused text never stands
// in it.
TEST_F(Undo, ADeletedVertexComesBackWithEverything)
{
    openGraph(directedWeighted);
    edgeCommand(c().newEdgeButton, 4, 2, QStringLiteral("9"));
    typeIntoCell(1, 5, QStringLiteral("x")); // refused: the cell keeps its 0
    typeIntoCell(1, 4, QStringLiteral("-3"));
    const FormState before = state();
    ASSERT_EQ(c().matrixGrid->cell(2, 4), QStringLiteral("9"));
    ASSERT_EQ(c().matrixGrid->cell(1, 5), QStringLiteral("0"));
    deleteVertex(3);
    EXPECT_EQ(graph().count, 4);
    EXPECT_EQ(c().matrixGrid->cell(2, 3), QStringLiteral("9")); // refilled: vertex 4 is now 3
    ctrl(Qt::Key_Z);
    EXPECT_EQ(state(), before) << describe(state());
    EXPECT_EQ(c().matrixGrid->cell(2, 4), QStringLiteral("9"));
    EXPECT_EQ(c().matrixGrid->cell(1, 5), QStringLiteral("0"));
    EXPECT_EQ(c().matrixGrid->cell(1, 4), QStringLiteral("-3"));
    expectMarkersOnTheirVertices();
    EXPECT_TRUE(c().surface->drawing() == freshDrawing());
}

// Each opening starts with an empty history; "Nem Ment" drops the changes and their history.
TEST_F(Undo, EachOpeningStartsAfresh)
{
    openGraph(directedWeighted);
    EXPECT_FALSE(c().undoButton->isEnabled());
    EXPECT_FALSE(c().redoButton->isEnabled());
    drag(1, QPoint(10, 10));
    EXPECT_TRUE(c().undoButton->isEnabled());
    QTest::mouseClick(c().discardButton, Qt::LeftButton);
    EXPECT_EQ(readBytes(QStringLiteral("g.txt")), makeGraph(directedWeighted).toBytes());
    openForm(1);
    EXPECT_EQ(index(), 0);
    EXPECT_EQ(c().undoStack->count(), 0);
    EXPECT_FALSE(c().undoButton->isEnabled());
    EXPECT_EQ(graph().coords[1], (graph::Coord{40, 40}));
}

// In an undirected graph a file may hold an entry without its mirror; an undone edit brings both
// entries back as they were, not as a pair.
TEST_F(Undo, UnevenEntriesComeBackExactly)
{
    struct Case {
        const char* name;
        std::function<void(Undo&)> edit;
    };
    const Case cases[] = {
        {"new edge", [](Undo& t) { t.edgeCommand(t.c().newEdgeButton, 3, 2); }},
        {"delete edge", [](Undo& t) { t.edgeCommand(t.c().deleteEdgeButton, 3, 2); }},
        {"typed cell", [](Undo& t) { t.typeIntoCell(2, 3, QStringLiteral("4")); }},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        testing_support::WorkDir own;
        openGraph(undirectedUneven);
        ASSERT_EQ(graph().matrix[2][3], 1);
        ASSERT_EQ(graph().matrix[3][2], 0);
        const FormState before = state();
        run.edit(*this);
        EXPECT_EQ(graph().matrix[2][3], graph().matrix[3][2]);
        EXPECT_EQ(index(), 1);
        ctrl(Qt::Key_Z);
        EXPECT_EQ(state(), before) << describe(state());
        windows.reset();
    }
}

// A graph without vertices: its grid's one cell stands for no vertex and stays empty, also when
// an earlier opening left a value there; an undone first vertex leaves it empty again.
TEST_F(Undo, TheFirstVertexUndoneLeavesTheLoneCellEmpty)
{
    writeGraph(QStringLiteral("egy.txt"), {1, false, false, {{1, 1, 7}}, {{30, 30}}});
    writeGraph(QStringLiteral("ures.txt"), {0, false, false, {}, {}});
    start({{"Egy", "egy.txt"}, {"Üres", "ures.txt", 0}});
    openForm(1);
    EXPECT_EQ(c().matrixGrid->cell(1, 1), QStringLiteral("7"));
    QTest::mouseClick(c().discardButton, Qt::LeftButton);
    openForm(2);
    const FormState before = state();
    EXPECT_EQ(c().matrixGrid->cell(1, 1), QString());
    QTest::mouseClick(c().newVertexButton, Qt::LeftButton);
    EXPECT_EQ(c().matrixGrid->cell(1, 1), QStringLiteral("0"));
    QTest::mouseClick(c().undoButton, Qt::LeftButton);
    EXPECT_EQ(state(), before) << describe(state());
    EXPECT_EQ(markerCount(f()), 0);
}
