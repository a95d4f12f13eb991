// The edit commands: vertices and edges added and deleted, the matrix typed into, saving.
#include "editor_support.h"
#include "widgets/qcolor.h"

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
    drawing::VertexMarker* marker(int v) { return form().markers[std::size_t(v - 1)]; }
    graph::Coord centre(int v) { return {marker(v)->centreX(), marker(v)->centreY()}; }
    std::int32_t m(int a, int b) { return form().graph->matrix[std::size_t(a)][std::size_t(b)]; }
    QString cell(int col, int row) { return form().matrixGrid->cell(col, row); }

    // The grid's cells 1..n, row by row.
    QStringList gridCells()
    {
        QStringList cells;
        for (int r = 1; r < form().matrixGrid->rowCountAll(); ++r)
            for (int c = 1; c < form().matrixGrid->colCount(); ++c)
                cells << cell(c, r);
        return cells;
    }

    // Opens the cell editor of a matrix cell, as a click into the cell and typing does.
    QLineEdit* editCell(int col, int row)
    {
        widgets::StringGrid* grid = form().matrixGrid;
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        grid->setCurrentIndex(index);
        grid->edit(index);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
        EXPECT_NE(editor, nullptr);
        return editor;
    }
};

// The directed example: an edge from 1 to 3 of weight 5 and one from 3 to 1 of weight 7.
const GraphSetup directedExample = {3, true, true, {{1, 3, 5}, {3, 1, 7}}, {{20, 20}, {100, 40}, {60, 120}}};

} // namespace

TEST_F(Commands, DeletingVertexTwoRenumbersTheHigherOne)
{
    openGraph(directedExample);
    GraphEditDialog& f = form();
    MarkerPicker picker(f, {2});
    QTest::mouseClick(f.deleteVertexButton, Qt::LeftButton);
    EXPECT_TRUE(picker.done());
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Válassza ki a törlendő szögpontot!")});
    ASSERT_EQ(f.graph->count, 2);
    EXPECT_EQ(m(1, 2), 5);
    EXPECT_EQ(m(2, 1), 7);
    EXPECT_EQ(m(1, 1), 0);
    EXPECT_EQ(m(2, 2), 0);
    EXPECT_EQ(f.matrixGrid->colCount(), 3);
    EXPECT_EQ(f.matrixGrid->rowCountAll(), 3);
    EXPECT_EQ(gridCells(), (QStringList{"0", "5", "7", "0"}));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("2"));
    // The marker labelled 2 stands where vertex 3 stood; the one labelled 3 is gone.
    EXPECT_EQ(f.markerCount, 2);
    EXPECT_EQ(f.surface->findChildren<drawing::VertexMarker*>().size(), 2);
    EXPECT_EQ(marker(2)->caption(), QStringLiteral("2"));
    EXPECT_EQ(centre(2), (graph::Coord{60, 120}));
    EXPECT_EQ(centre(1), (graph::Coord{20, 20}));
    EXPECT_EQ(f.graph->coords[2], (graph::Coord{60, 120}));
    EXPECT_FALSE(marker(2)->isHeld());
    // Saved, the file has the two vertices.
    QTest::mouseClick(f.saveAndCloseButton, Qt::LeftButton);
    EXPECT_EQ(readBytes(QStringLiteral("g.txt")), QByteArray("2\r\n1\r\n1\r\n0 5 \r\n7 0 \r\n20 20 60 120 "));
}

TEST_F(Commands, DeletingTheHighestVertexMovesNothing)
{
    openGraph({3, true, false, {{1, 2, 4}, {2, 1, 6}, {2, 3, 9}, {3, 3, 2}}, {{20, 20}, {100, 40}, {60, 120}}});
    GraphEditDialog& f = form();
    f.hintsBox->setChecked(false);
    MarkerPicker picker(f, {3});
    QTest::mouseClick(f.deleteVertexButton, Qt::LeftButton);
    EXPECT_TRUE(messages.texts.isEmpty());
    ASSERT_EQ(f.graph->count, 2);
    EXPECT_EQ(m(1, 2), 4);
    EXPECT_EQ(m(2, 1), 6);
    EXPECT_EQ(centre(1), (graph::Coord{20, 20}));
    EXPECT_EQ(centre(2), (graph::Coord{100, 40}));
    EXPECT_EQ(gridCells(), (QStringList{"0", "4", "6", "0"}));
    // A new vertex takes the freed number with a clean row and column.
    QTest::mouseClick(f.newVertexButton, Qt::LeftButton);
    EXPECT_EQ(m(2, 3), 0);
    EXPECT_EQ(m(3, 3), 0);
    EXPECT_EQ(cell(3, 3), QStringLiteral("0"));
}

TEST_F(Commands, DeletingTheOnlyVertexDoesNothingAtAll)
{
    openGraph({1, false, false, {}, {{20, 20}}});
    GraphEditDialog& f = form();
    bool waited = false;
    testing_support::WaitDriver driver([&] { waited = true; });
    QTest::mouseClick(f.deleteVertexButton, Qt::LeftButton);
    EXPECT_FALSE(waited);
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(f.graph->count, 1);
    EXPECT_EQ(f.markerCount, 1);
}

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
        f.hintsBox->setChecked(c.hints);
        messages.texts.clear();
        OnShow noDialog(windows->edgeWeightDialog.get(), {});
        toolkit::Color secondPickColour = 0;
        MarkerPicker picker(f, {c.from, c.to}, [&](int pick) {
            if (pick == 1)
                secondPickColour = marker(c.from)->brushColor();
        });
        QTest::mouseClick(f.newEdgeButton, Qt::LeftButton);
        EXPECT_TRUE(picker.done());
        EXPECT_EQ(secondPickColour, 0xC0DCC0u); // the first vertex is money green meanwhile
        EXPECT_EQ(marker(c.from)->brushColor(), 0xFFFFFFu);
        if (c.hints)
            EXPECT_EQ(messages.texts,
                      (QStringList{"Kérem válassza ki a kezdő szögpontot!", "Kérem válassza ki a végső szögpontot!"}));
        else
            EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(m(c.from, c.to), 1);
        EXPECT_EQ(m(c.to, c.from), c.directed && c.from != c.to ? 0 : 1);
        EXPECT_EQ(noDialog.showings(), 0);
        // The grid still shows the earlier values.
        EXPECT_EQ(gridCells(), QStringList(9, QStringLiteral("0")));
        windows.reset();
    }
}

TEST_F(Commands, NewEdgeInAWeightedGraphAsksUntilTheLengthIsAccepted)
{
    openGraph({2, true, true, {{1, 2, 9}}, {{20, 20}, {100, 40}}});
    GraphEditDialog& f = form();
    f.hintsBox->setChecked(false);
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
        MarkerPicker picker(f, {1, 2});
        QTest::mouseClick(f.newEdgeButton, Qt::LeftButton);
        EXPECT_EQ(script.showings(), 4);
        EXPECT_EQ(offered, QStringList(4, QStringLiteral("1")));
        EXPECT_EQ(m(1, 2), 0);
        EXPECT_EQ(m(2, 1), 0);
    }
    {
        OnShow script(&dialog, {answer("-7")});
        MarkerPicker picker(f, {2, 1});
        QTest::mouseClick(f.newEdgeButton, Qt::LeftButton);
        EXPECT_EQ(script.showings(), 1);
        EXPECT_EQ(m(2, 1), -7);
        EXPECT_EQ(m(1, 2), 0);
    }
    {
        // Closing the dialog by its frame counts like its OK button.
        OnShow script(&dialog, {answer("12", true)});
        MarkerPicker picker(f, {1, 1});
        QTest::mouseClick(f.newEdgeButton, Qt::LeftButton);
        EXPECT_EQ(m(1, 1), 12);
    }
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(gridCells(), (QStringList{"0", "9", "0", "0"}));
}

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
        f.hintsBox->setChecked(false);
        messages.texts.clear();
        const QStringList before = gridCells();
        MarkerPicker picker(f, {c.from, c.to});
        QTest::mouseClick(f.deleteEdgeButton, Qt::LeftButton);
        EXPECT_TRUE(picker.done());
        if (c.missing)
            EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Nincs ilyen él!!!")});
        else
            EXPECT_TRUE(messages.texts.isEmpty());
        EXPECT_EQ(m(c.from, c.to), 0);
        EXPECT_EQ(m(c.to, c.from), 0);
        EXPECT_EQ(gridCells(), before);
        EXPECT_EQ(marker(c.from)->brushColor(), 0xFFFFFFu);
        windows.reset();
    }
}

TEST_F(Commands, TypingIntoTheMatrix)
{
    struct Case {
        bool directed;
        const char* typed;
        int messages;        // "invalid data" boxes while typing
        std::int32_t stored; // matrix[1][2]
    };
    const Case cases[] = {
        {true, "x", 1, -1},  {false, "x", 1, -1},  {true, "-1", 2, -1}, {false, "-1", 2, -1},
        {true, "-5", 1, -5}, {false, "-5", 1, -5}, {true, "42", 0, 42}, {false, "+8", 1, 8},
    };
    const QColor background = widgets::qcolor(GraphEditDialog::formColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.directed << " " << c.typed);
        testing_support::WorkDir own;
        openGraph({2, c.directed, true, {}, {{20, 20}, {200, 20}}});
        GraphEditDialog& f = form();
        messages.texts.clear();
        ASSERT_EQ(QColor(f.surface->drawing().pixel(60, 20)), background);
        QLineEdit* editor = editCell(2, 1);
        ASSERT_NE(editor, nullptr);
        typeText(editor, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts, QStringList(c.messages, QStringLiteral("invalid data")));
        EXPECT_EQ(m(1, 2), c.stored);
        EXPECT_EQ(m(2, 1), c.directed ? 0 : c.stored);
        EXPECT_EQ(cell(2, 1), QString::fromLatin1(c.typed));
        EXPECT_EQ(cell(1, 2), c.directed ? QStringLiteral("0") : QString::fromLatin1(c.typed));
        // The edge is drawn: its line runs between the two centres.
        EXPECT_EQ(QColor(f.surface->drawing().pixel(60, 20)), QColor(Qt::black));
        // Removing the text keeps the last value.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        EXPECT_EQ(cell(2, 1), QString());
        EXPECT_EQ(m(1, 2), c.stored);
        windows.reset();
    }
}

TEST_F(Commands, AClickSelectsACellAndTypingOpensItsEditor)
{
    openGraph({2, true, false, {}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    widgets::StringGrid* grid = f.matrixGrid;
    const QModelIndex index = grid->model()->index(0, 1); // row 1, column 2
    const QPoint middle = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(grid->indexWidget(index), nullptr); // selected, not yet edited
    typeText(grid, QStringLiteral("4"));
    auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    typeText(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(m(1, 2), 42);
    EXPECT_EQ(cell(2, 1), QStringLiteral("42"));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Commands, ZeroTypedIntoACellRemovesTheEdge)
{
    openGraph({2, false, false, {{1, 2, 1}, {2, 1, 1}}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    ASSERT_EQ(QColor(f.surface->drawing().pixel(60, 20)), QColor(Qt::black));
    QLineEdit* editor = editCell(1, 2);
    ASSERT_NE(editor, nullptr);
    typeText(editor, QStringLiteral("0"));
    QTest::keyClick(editor, Qt::Key_Return); // the editor closes: the same text once more
    EXPECT_EQ(m(1, 2), 0);
    EXPECT_EQ(m(2, 1), 0);
    EXPECT_EQ(cell(2, 1), QStringLiteral("0"));
    EXPECT_EQ(QColor(f.surface->drawing().pixel(60, 20)), widgets::qcolor(GraphEditDialog::formColor));
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(Commands, TheCellEditorStaysOpenAcrossTheMessage)
{
    openGraph({2, true, false, {}, {{20, 20}, {200, 20}}});
    GraphEditDialog& f = form();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QPointer<QLineEdit> editor = editCell(2, 1);
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QStringList shown;
    // A message box takes the focus while it is shown.
    widgets::MessageHook previous = widgets::setMessageHook([&](const QString& text) {
        shown << text;
        f.hintsBox->setFocus();
        QApplication::processEvents();
        if (editor)
            editor->setFocus();
    });
    typeText(editor, QStringLiteral("-"));
    QApplication::processEvents(); // an editor closed meanwhile would be deleted here
    const bool openAfterMessage = editor && f.matrixGrid->indexWidget(f.matrixGrid->model()->index(0, 1)) == editor;
    if (editor)
        typeText(editor, QStringLiteral("5"));
    widgets::setMessageHook(std::move(previous));
    ASSERT_TRUE(openAfterMessage);
    EXPECT_EQ(shown, QStringList{QStringLiteral("invalid data")});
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
        QTest::mouseClick(f.saveAndCloseButton, Qt::LeftButton);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), 1);
        EXPECT_EQ(readBytes(QStringLiteral("g.txt")), makeGraph(setup).toBytes());
        EXPECT_EQ(grid().cell(2, 2), QStringLiteral("3"));
        EXPECT_EQ(grid().cell(3, 2), QString::fromLatin1(c.edgeCount));
        EXPECT_EQ(grid().rowTexts(1), (QStringList{"Más", "mas.txt", "9", "9", "Irányítatlan", "Nem Súlyzott"}));
        windows.reset();
    }
}

TEST_F(Commands, DontSaveWritesNothing)
{
    openGraph(directedExample);
    GraphEditDialog& f = form();
    const QByteArray before = readBytes(QStringLiteral("g.txt"));
    QTest::mouseClick(f.newVertexButton, Qt::LeftButton);
    f.cellTextEdited(1, 2, QStringLiteral("4"));
    QTest::mouseClick(f.discardButton, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), 2);
    EXPECT_EQ(readBytes(QStringLiteral("g.txt")), before);
    EXPECT_EQ(grid().cell(2, 1), QStringLiteral("3"));
}
