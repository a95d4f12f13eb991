// The edit commands: vertices and edges added and deleted, the matrix typed into, saving.
#include "editor_support.h"
#include "widgets/qcolor.h"

#include "toolkit/articles.h"

#include <QLineEdit>

using namespace editor_testing;
using editor::GraphEditDialog;
using testing_support::readBytes;

namespace {

class Commands : public EditorFixture {
protected:
    void openGraph(const GraphSetup& setup)
    {
        writeGraph(QStringLiteral("g.txt"), setup);
        start({{"G", "g.txt", setup.count, 0, setup.directed, setup.weighted}});
        openForm(1);
    }
    drawing::VertexMarker* marker(int v) { return form().marker(v); }
    graph::Coord centre(int v) { return {marker(v)->centreX(), marker(v)->centreY()}; }
    std::int32_t m(int a, int b) { return graph().matrix[std::size_t(a)][std::size_t(b)]; }
    QString cell(int col, int row) { return FormControls(form()).matrixGrid->cell(col, row); }

    // The grid's cells 1..n, row by row.
    QStringList gridCells()
    {
        const widgets::StringGrid& grid = *FormControls(form()).matrixGrid;
        QStringList cells;
        for (int r = 1; r < grid.rowCountAll(); ++r)
            for (int c = 1; c < grid.colCount(); ++c)
                cells << grid.cell(c, r);
        return cells;
    }
    // What the grid is to show: the matrix values, row by row.
    QStringList matrixCells()
    {
        QStringList cells;
        for (int r = 1; r <= graph().count; ++r)
            for (int c = 1; c <= graph().count; ++c)
                cells << QString::number(m(r, c));
        return cells;
    }
};

// The directed example: an edge from 1 to 3 of weight 5 and one from 3 to 1 of weight 7.
const GraphSetup directedExample = {3, true, true, {{1, 3, 5}, {3, 1, 7}}, {{20, 20}, {100, 40}, {60, 120}}};

} // namespace

TEST_F(Commands, DeletingVertexTwoRenumbersTheHigherOne)
{
    openGraph(directedExample);
    GraphEditDialog& f = form();
    const FormControls c(f);
    runPicks(f, c.deleteVertexButton, {2});
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Válassza ki a törlendő szögpontot!")});
    ASSERT_EQ(graph().count, 2);
    EXPECT_EQ(m(1, 2), 5);
    EXPECT_EQ(m(2, 1), 7);
    EXPECT_EQ(m(1, 1), 0);
    EXPECT_EQ(m(2, 2), 0);
    EXPECT_EQ(c.matrixGrid->colCount(), 3);
    EXPECT_EQ(c.matrixGrid->rowCountAll(), 3);
    EXPECT_EQ(gridCells(), (QStringList{"0", "5", "7", "0"}));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("2"));
    // The marker labelled 2 stands where vertex 3 stood; the one labelled 3 is gone.
    EXPECT_EQ(markerCount(f), 2);
    EXPECT_EQ(markerChildren(f), 2);
    EXPECT_EQ(marker(2)->caption(), QStringLiteral("2"));
    EXPECT_EQ(centre(2), (graph::Coord{60, 120}));
    EXPECT_EQ(centre(1), (graph::Coord{20, 20}));
    EXPECT_EQ(graph().coords[2], (graph::Coord{60, 120}));
    EXPECT_FALSE(marker(2)->isHeld());
    // Saved, the file has the two vertices.
    QTest::mouseClick(c.saveAndCloseButton, Qt::LeftButton);
    EXPECT_EQ(readBytes(QStringLiteral("g.txt")), QByteArray("2\r\n1\r\n1\r\n0 5 \r\n7 0 \r\n20 20 60 120 "));
}

// The picked marker is the last one, which the deletion removes while its press is handled.
TEST_F(Commands, DeletingTheHighestVertexMovesNothing)
{
    openGraph({3, true, false, {{1, 2, 4}, {2, 1, 6}, {2, 3, 9}, {3, 3, 2}}, {{20, 20}, {100, 40}, {60, 120}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    runPicks(f, c.deleteVertexButton, {3});
    EXPECT_TRUE(messages.texts.isEmpty());
    ASSERT_EQ(graph().count, 2);
    EXPECT_EQ(m(1, 2), 4);
    EXPECT_EQ(m(2, 1), 6);
    EXPECT_EQ(centre(1), (graph::Coord{20, 20}));
    EXPECT_EQ(centre(2), (graph::Coord{100, 40}));
    EXPECT_EQ(gridCells(), (QStringList{"0", "4", "6", "0"}));
    EXPECT_EQ(markerChildren(f), 2);
    // A new vertex takes the freed number with a clean row and column.
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    EXPECT_EQ(m(2, 3), 0);
    EXPECT_EQ(m(3, 3), 0);
    EXPECT_EQ(cell(3, 3), QStringLiteral("0"));
}

TEST_F(Commands, DeletingTheOnlyVertexDoesNothingAtAll)
{
    openGraph({1, false, false, {}, {{20, 20}}});
    GraphEditDialog& f = form();
    QTest::mouseClick(FormControls(f).deleteVertexButton, Qt::LeftButton);
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(graph().count, 1);
    EXPECT_EQ(markerCount(f), 1);
}

// The grid shows the new edge at once, as the drawing does.
TEST_F(Commands, NewEdgeInAnUnweightedGraph)
{
    struct Case {
        bool directed;
        bool hints;
        int from, to;
    };
    const Case cases[] = {
        {true, true, 1, 2},
        {false, true, 1, 2},
        {false, false, 3, 1},
        {true, false, 2, 2}, // the same vertex twice makes a loop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.directed << c.hints << c.from << c.to);
        testing_support::WorkDir own;
        openGraph({3, c.directed, false, {}, {{20, 20}, {100, 40}, {60, 120}}});
        GraphEditDialog& f = form();
        const FormControls controls(f);
        controls.hintsBox->setChecked(c.hints);
        messages.texts.clear();
        OnShow noDialog(windows->edgeWeightDialog.get(), {});
        QTest::mouseClick(controls.newEdgeButton, Qt::LeftButton);
        EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeStart);
        clickMarker(f, c.from);
        EXPECT_EQ(f.pick(), GraphEditDialog::Pick::NewEdgeEnd);
        const toolkit::Color secondPickColour = marker(c.from)->brushColor();
        clickMarker(f, c.to);
        EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
        EXPECT_EQ(secondPickColour, 0xC0DCC0u); // the first vertex is money green meanwhile
        EXPECT_EQ(marker(c.from)->brushColor(), 0xFFFFFFu);
        if (c.hints)
            EXPECT_EQ(messages.texts, (QStringList{"Kérem, válassza ki a kezdő szögpontot!",
                                                   "Kérem, válassza ki a végső szögpontot!"}));
        else
            EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(m(c.from, c.to), 1);
        EXPECT_EQ(m(c.to, c.from), c.directed && c.from != c.to ? 0 : 1);
        EXPECT_EQ(noDialog.showings(), 0);
        EXPECT_EQ(cell(c.to, c.from), QStringLiteral("1"));
        EXPECT_EQ(gridCells(), matrixCells());
        windows.reset();
    }
}

TEST_F(Commands, NewEdgeInAWeightedGraphAsksUntilTheLengthIsAccepted)
{
    openGraph({2, true, true, {{1, 2, 9}}, {{20, 20}, {100, 40}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    editor::EdgeWeightDialog& dialog = *windows->edgeWeightDialog;
    QStringList offered;
    auto answer = [&](const QString& text, bool byFrame = false) {
        return [&dialog, &offered, text, byFrame] {
            offered << dialog.weightEdit->selectedText();
            dialog.weightEdit->clear();
            typeText(dialog.weightEdit, text);
            if (byFrame)
                dialog.close();
            else
                QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        };
    };
    {
        // abc, an empty text and -123 bring the dialog back with "1"; 0 is accepted and leaves
        // no edge, removing the one that was there.
        OnShow script(&dialog, {answer("abc"), answer(""), answer("-123"), answer("0")});
        runPicks(f, c.newEdgeButton, {1, 2});
        EXPECT_EQ(script.showings(), 4);
        EXPECT_EQ(offered, QStringList(4, QStringLiteral("1")));
        EXPECT_EQ(m(1, 2), 0);
        EXPECT_EQ(m(2, 1), 0);
    }
    {
        OnShow script(&dialog, {answer("-7")});
        runPicks(f, c.newEdgeButton, {2, 1});
        EXPECT_EQ(script.showings(), 1);
        EXPECT_EQ(m(2, 1), -7);
        EXPECT_EQ(m(1, 2), 0);
    }
    {
        // Closing the dialog by its frame counts like its OK button.
        OnShow script(&dialog, {answer("12", true)});
        runPicks(f, c.newEdgeButton, {1, 1});
        EXPECT_EQ(m(1, 1), 12);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    // The grid shows every value as it stands.
    EXPECT_EQ(gridCells(), (QStringList{"12", "0", "-7", "0"}));
}

// "Él-t" clears both directions, and the grid shows it at once.
TEST_F(Commands, DeleteEdge)
{
    struct Case {
        bool directed;
        std::vector<std::tuple<int, int, int>> edges;
        int from, to;
        bool missing;
    };
    const Case cases[] = {
        {true, {{1, 2, 3}, {2, 1, 4}}, 1, 2, false}, // both directions go
        {true, {{2, 1, 4}}, 1, 2, true},             // no edge from 1 to 2: the message, 2 -> 1 goes
        {false, {{1, 3, 6}, {3, 1, 6}}, 3, 1, false},
        {false, {}, 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.directed << c.from << c.to);
        testing_support::WorkDir own;
        openGraph({3, c.directed, true, c.edges, {{20, 20}, {100, 40}, {60, 120}}});
        GraphEditDialog& f = form();
        const FormControls controls(f);
        controls.hintsBox->setChecked(false);
        messages.texts.clear();
        runPicks(f, controls.deleteEdgeButton, {c.from, c.to});
        if (c.missing)
            EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Nincs ilyen él.")});
        else
            EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(m(c.from, c.to), 0);
        EXPECT_EQ(m(c.to, c.from), 0);
        EXPECT_EQ(cell(c.to, c.from), QStringLiteral("0"));
        EXPECT_EQ(cell(c.from, c.to), QStringLiteral("0"));
        EXPECT_EQ(gridCells(), matrixCells());
        EXPECT_EQ(marker(c.from)->brushColor(), 0xFFFFFFu);
        windows.reset();
    }
}

// A value typed into a cell is taken when its editor closes: an integer of 32 bits, negative
// ones and -1 included, becomes the entry (in an undirected graph the mirror's too) and the edge
// is drawn; any other text is refused with a message, and the cell and the entry keep their
// value. Nothing is said or stored while the text is typed, not even at a lone "-".
TEST_F(Commands, TypingIntoTheMatrix)
{
    struct Case {
        bool directed;
        const char* typed;
        bool accepted;
        std::int32_t stored; // matrix[1][2] afterwards
    };
    const Case cases[] = {
        {true, "-7", true, -7},
        {false, "-7", true, -7},
        {true, "-1", true, -1},
        {false, "-1", true, -1},
        {true, "42", true, 42},
        {false, "+8", true, 8},
        {true, " 15 ", true, 15},
        {true, "-2147483648", true, -2147483647 - 1},
        {false, "2147483647", true, 2147483647},
        {true, "x", false, 3},
        {false, "x", false, 3},
        {true, "-", false, 3},
        {true, "1.5", false, 3},
        {false, "2147483648", false, 3},
        {true, "-2147483649", false, 3},
        {true, "+-3", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.directed << " \"" << c.typed << "\"");
        testing_support::WorkDir own;
        // An edge of 3 from 1 to 2; the other way none (not even in the undirected graph).
        openGraph({3, c.directed, true, {{1, 2, 3}}, {{20, 20}, {200, 20}, {100, 200}}});
        GraphEditDialog& f = form();
        const FormControls controls(f);
        const QImage drawnBefore = controls.surface->drawing().copy();
        messages.texts.clear();
        QLineEdit* editor = editCell(f, 2, 1);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(m(1, 2), 3);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(m(1, 2), c.stored);
        // The drawing shows the graph as it stands: changed for a new value, as before otherwise.
        EXPECT_TRUE(controls.surface->drawing() == freshDrawing(f));
        EXPECT_EQ(controls.surface->drawing() == drawnBefore, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages.texts.isEmpty());
            EXPECT_EQ(m(2, 1), c.directed ? 0 : c.stored);
        } else {
            EXPECT_EQ(messages.texts, QStringList{toolkit::chooseArticles(
                                          QStringLiteral("A(z) „%1” nem egész szám, vagy nem fér el 32 biten; a cella "
                                                         "megtartja a régi értékét.")
                                              .arg(QString::fromLatin1(c.typed).trimmed()))});
            EXPECT_EQ(m(2, 1), 0);
        }
        // Every cell shows its entry: the typed one, its mirror, and the others as they were.
        EXPECT_EQ(cell(2, 1), QString::number(c.stored));
        EXPECT_EQ(gridCells(), matrixCells());
        windows.reset();
    }
}

// An empty text, or the same value, changes nothing: the cell shows its value again, and there is
// no step to undo.
TEST_F(Commands, AnEmptyOrTheSameValueChangesNothing)
{
    openGraph({2, false, true, {{1, 2, 5}, {2, 1, 5}}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    for (const char* typed : {"", "5", "+5", " 5"}) {
        SCOPED_TRACE(typed);
        typeIntoCell(f, 2, 1, QString::fromLatin1(typed));
        EXPECT_EQ(cell(2, 1), QStringLiteral("5"));
        EXPECT_EQ(cell(1, 2), QStringLiteral("5"));
        EXPECT_EQ(m(1, 2), 5);
        EXPECT_EQ(c.undoStack->count(), 0);
        EXPECT_FALSE(c.undoButton->isEnabled());
    }
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Commands, AClickSelectsACellAndTypingOpensItsEditor)
{
    openGraph({2, true, false, {}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    widgets::StringGrid* grid = FormControls(f).matrixGrid;
    const QModelIndex index = grid->model()->index(0, 1); // row 1, column 2
    const QPoint middle = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(grid->indexWidget(index), nullptr); // selected, not yet edited
    typeText(grid, QStringLiteral("4"));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    typeText(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor closes, its text taken, on the next round
    EXPECT_EQ(m(1, 2), 42);
    EXPECT_EQ(cell(2, 1), QStringLiteral("42"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Commands, ZeroTypedIntoACellRemovesTheEdge)
{
    openGraph({2, false, false, {{1, 2, 1}, {2, 1, 1}}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    ASSERT_EQ(QColor(c.surface->drawing().pixel(60, 20)), QColor(Qt::black));
    QLineEdit* editor = editCell(f, 1, 2);
    ASSERT_NE(editor, nullptr);
    typeText(editor, QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor closes, its text taken, on the next round
    EXPECT_EQ(m(1, 2), 0);
    EXPECT_EQ(m(2, 1), 0);
    EXPECT_EQ(cell(2, 1), QStringLiteral("0"));
    EXPECT_EQ(QColor(c.surface->drawing().pixel(60, 20)), widgets::qcolor(GraphEditDialog::formColor));
    EXPECT_TRUE(messages.texts.isEmpty());
}

// A text refused as its editor closes gets one message, also when the message box takes the
// focus away from the closing editor; the editor then closes, and the next one works as ever.
TEST_F(Commands, ARefusedValueIsToldOnceAsTheEditorCloses)
{
    openGraph({2, true, false, {}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    const FormControls c(f);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QPointer<QLineEdit> editor = editCell(f, 2, 1);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QStringList shown;
    // A message box takes the focus while it is shown.
    widgets::MessageHook previous = widgets::setMessageHook([&](const QString& text) {
        shown << text;
        c.hintsBox->setFocus();
        QApplication::processEvents();
    });
    typeText(editor, QStringLiteral("-"));
    EXPECT_TRUE(shown.isEmpty());
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the closed editor is deleted here
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(m(1, 2), 0);
    EXPECT_EQ(cell(2, 1), QStringLiteral("0"));
    EXPECT_EQ(c.matrixGrid->indexWidget(c.matrixGrid->model()->index(0, 1)), nullptr);
    QLineEdit* next = editCell(f, 2, 1);
    ASSERT_NE(next, nullptr);
    typeText(next, QStringLiteral("-5"));
    QTest::keyClick(next, Qt::Key_Return);
    QApplication::processEvents();
    widgets::setMessageHook(std::move(previous));
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(m(1, 2), -5);
    EXPECT_EQ(cell(2, 1), QStringLiteral("-5"));
}

TEST_F(Commands, SaveWritesTheFileAndTheCountsOfTheRow)
{
    struct Case {
        bool directed;
        const char* edgeCount;
    };
    for (const Case& c : {Case{false, "1"}, Case{true, "3"}}) {
        SCOPED_TRACE(c.directed);
        testing_support::WorkDir own;
        // Non-zero entries 1 -> 2, 2 -> 1 and the loop on 3.
        const GraphSetup setup{3,
                               c.directed,
                               false,
                               {{1, 2, 1}, {2, 1, 1}, {3, 3, 1}},
                               {{20, 20}, {100, 40}, {60, 120}}};
        writeGraph(QStringLiteral("g.txt"), setup);
        start({{"Más", "mas.txt", 9, 9}, {"G", "g.txt", 7, 7, c.directed, false}});
        openForm(2);
        GraphEditDialog& f = form();
        QTest::mouseClick(FormControls(f).saveAndCloseButton, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), 1);
        EXPECT_EQ(readBytes(QStringLiteral("g.txt")), makeGraph(setup).toBytes());
        EXPECT_EQ(grid().cell(2, 2), QStringLiteral("3"));
        EXPECT_EQ(grid().cell(3, 2), QString::fromLatin1(c.edgeCount));
        EXPECT_EQ(grid().rowTexts(1), (QStringList{"Más", "mas.txt", "9", "9", "Irányítatlan", "Súlyozatlan"}));
        windows.reset();
    }
}

TEST_F(Commands, DontSaveWritesNothing)
{
    openGraph(directedExample);
    GraphEditDialog& f = form();
    const FormControls c(f);
    const QByteArray before = readBytes(QStringLiteral("g.txt"));
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    typeIntoCell(f, 1, 2, QStringLiteral("4"));
    QTest::mouseClick(c.discardButton, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 2);
    EXPECT_EQ(readBytes(QStringLiteral("g.txt")), before);
    EXPECT_EQ(grid().cell(2, 1), QStringLiteral("3"));
}

// "Nem Ment", and closing the form by its frame, ask before changes are thrown away: "Igen"
// closes, "Nem" keeps the form open with the changes. Without changes, or with every change
// undone, the form closes at once. The file is never written.
TEST_F(Commands, DontSaveAsksBeforeItThrowsChangesAway)
{
    struct Case {
        const char* name;
        std::function<void(GraphEditDialog&, const FormControls&)> change; // none: no change
        bool byFrame;
        bool answer;
        bool asked;
        bool closes;
    };
    const auto typed = [](GraphEditDialog& f, const FormControls&) { typeIntoCell(f, 2, 1, QStringLiteral("-4")); };
    const auto newVertex = [](GraphEditDialog&, const FormControls& c) {
        QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    };
    const auto undone = [](GraphEditDialog& f, const FormControls& c) {
        typeIntoCell(f, 2, 1, QStringLiteral("-4"));
        QTest::mouseClick(c.undoButton, Qt::LeftButton);
    };
    const Case cases[] = {
        {"no change", {}, false, false, false, true},
        {"no change, by the frame", {}, true, false, false, true},
        {"every change undone", undone, false, false, false, true},
        {"a typed value, Igen", typed, false, true, true, true},
        {"a typed value, Nem", typed, false, false, true, false},
        {"a new vertex, by the frame, Igen", newVertex, true, true, true, true},
        {"a new vertex, by the frame, Nem", newVertex, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::WorkDir own;
        openGraph(directedExample);
        const QByteArray file = readBytes(QStringLiteral("g.txt"));
        GraphEditDialog& f = form();
        const FormControls controls(f);
        if (c.change)
            c.change(f, controls);
        const QByteArray edited = graph().toBytes();
        questions.texts.clear();
        questions.answers = {c.answer};
        if (c.byFrame)
            f.close();
        else
            QTest::mouseClick(controls.discardButton, Qt::LeftButton);
        EXPECT_EQ(questions.texts, c.asked ? QStringList{QStringLiteral("Elveti a változtatásokat?")} : QStringList{});
        EXPECT_EQ(f.isVisible(), !c.closes);
        if (c.closes)
            EXPECT_EQ(f.result(), 2);
        else
            EXPECT_EQ(graph().toBytes(), edited); // the changes are still there
        EXPECT_EQ(readBytes(QStringLiteral("g.txt")), file);
        windows.reset();
    }
}

// A pick waiting as "Nem Ment" is pressed ends first: the first vertex is white again, whatever
// the answer.
TEST_F(Commands, DontSaveEndsAPick)
{
    openGraph(directedExample);
    GraphEditDialog& f = form();
    const FormControls c(f);
    c.hintsBox->setChecked(false);
    QTest::mouseClick(c.newVertexButton, Qt::LeftButton);
    QTest::mouseClick(c.newEdgeButton, Qt::LeftButton);
    clickMarker(f, 1);
    questions.answers = {false};
    QTest::mouseClick(c.discardButton, Qt::LeftButton);
    EXPECT_EQ(questions.texts, QStringList{QStringLiteral("Elveti a változtatásokat?")});
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.pick(), GraphEditDialog::Pick::None);
    EXPECT_EQ(marker(1)->brushColor(), toolkit::clWhite);
    EXPECT_EQ(graph().count, 4);
}
