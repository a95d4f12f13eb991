// The string grid as the windows use it: cell(col, row) with the fixed row and column, counts,
// selection by top row, widths and in-place editing.
#include "common/support.h"
#include "toolkit/error.h"
#include "widgets/guard.h"
#include "widgets/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using widgets::StringGrid;

namespace {

// Where a grid cell lives in the underlying table: the header, the body or the corner.
QString shownText(const StringGrid& g, int col, int row)
{
    const int c = col - g.fixedCols();
    const int r = row - g.fixedRows();
    if (r < 0 && c < 0)
        return QStringLiteral("<corner>");
    if (r < 0)
        return g.model()->headerData(c, Qt::Horizontal).toString();
    if (c < 0)
        return g.model()->headerData(r, Qt::Vertical).toString();
    return g.model()->index(r, c).data().toString();
}

void clickRow(StringGrid& g, int gridRow, Qt::KeyboardModifiers mods = {})
{
    const QRect rect = g.visualRect(g.model()->index(gridRow - g.fixedRows(), 0));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, mods, rect.center());
}

} // namespace

TEST(StringGrid, CellMapsGridNumbersOntoHeadersAndBodyForEveryFixedLayout)
{
    struct Layout {
        int fixedCols, fixedRows;
    };
    for (const Layout l : {Layout{1, 1}, Layout{0, 1}, Layout{1, 0}, Layout{0, 0}}) {
        SCOPED_TRACE(testing::Message() << "fixed cols " << l.fixedCols << ", rows " << l.fixedRows);
        StringGrid g;
        g.setFixedCols(l.fixedCols);
        g.setFixedRows(l.fixedRows);
        g.setColCount(4);
        g.setRowCountAll(3);
        EXPECT_EQ(g.colCount(), 4);
        EXPECT_EQ(g.rowCountAll(), 3);
        EXPECT_EQ(g.columnCount(), 4 - l.fixedCols);
        EXPECT_EQ(g.rowCount(), 3 - l.fixedRows);
        EXPECT_EQ(g.horizontalHeader()->isVisibleTo(&g), l.fixedRows == 1);
        EXPECT_EQ(g.verticalHeader()->isVisibleTo(&g), l.fixedCols == 1);

        // Headers never show Qt's own column letters or row numbers.
        for (int c = 0; c < g.columnCount(); ++c)
            EXPECT_EQ(g.model()->headerData(c, Qt::Horizontal).toString(), QString());
        for (int r = 0; r < g.rowCount(); ++r)
            EXPECT_EQ(g.model()->headerData(r, Qt::Vertical).toString(), QString());

        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                g.setCell(col, row, QStringLiteral("%1,%2").arg(col).arg(row));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) {
                const QString text = QStringLiteral("%1,%2").arg(col).arg(row);
                EXPECT_EQ(g.cell(col, row), text);
                if (row >= l.fixedRows || col >= l.fixedCols) {
                    EXPECT_EQ(shownText(g, col, row), text) << col << "," << row;
                }
            }
        EXPECT_EQ(g.rowTexts(1), (QStringList{"0,1", "1,1", "2,1", "3,1"}));
        g.setRowTexts(2, {"a", "b"});
        EXPECT_EQ(g.rowTexts(2), (QStringList{"a", "b", "2,2", "3,2"}));

        // A cell outside the grid is an error, not a crash.
        EXPECT_THROW(g.cell(4, 0), toolkit::Error);
        EXPECT_THROW(g.cell(0, 3), toolkit::Error);
        EXPECT_THROW(g.setCell(-1, 1, "x"), toolkit::Error);
    }
}

TEST(StringGrid, ResizingKeepsCellsAndNewCellsAreEmpty)
{
    StringGrid g;
    g.setColCount(3);
    g.setRowCountAll(3);
    g.setCell(1, 0, QStringLiteral("fej"));
    g.setCell(0, 2, QStringLiteral("2"));
    g.setCell(2, 2, QStringLiteral("x"));
    g.setRowCountAll(6);
    g.setColCount(5);
    EXPECT_EQ(g.cell(1, 0), QStringLiteral("fej"));
    EXPECT_EQ(g.cell(0, 2), QStringLiteral("2"));
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("x"));
    EXPECT_EQ(g.cell(4, 5), QString());
    EXPECT_EQ(g.cell(0, 5), QString());
    EXPECT_EQ(g.cell(4, 0), QString());
    g.setCell(4, 5, QStringLiteral("y"));
    g.setCell(0, 5, QStringLiteral("5"));
    g.setCell(4, 0, QStringLiteral("h"));
    EXPECT_EQ(g.rowTexts(5), (QStringList{"5", "", "", "", "y"}));

    g.setRowCountAll(2);
    g.setColCount(2);
    EXPECT_EQ(g.rowCountAll(), 2);
    g.setRowCountAll(4);
    g.setColCount(3);
    EXPECT_EQ(g.cell(2, 2), QString()); // shrinking really dropped the old cell
    EXPECT_EQ(g.cell(2, 0), QString());
    EXPECT_EQ(g.model()->headerData(1, Qt::Horizontal).toString(), QString());

    // Rows inserted through the table itself still get a blank header and take cells.
    g.insertRow(0);
    EXPECT_EQ(g.model()->headerData(0, Qt::Vertical).toString(), QString());
    g.setCell(0, 1, QStringLiteral("beszúrt"));
    EXPECT_EQ(g.cell(0, 1), QStringLiteral("beszúrt"));
}

TEST(StringGrid, TopSelectedRowIsTheUppermostOfSeveralSelectedRows)
{
    StringGrid g;
    g.setFixedCols(0);
    g.setColCount(3);
    g.setRowCountAll(8);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.setSelectionMode(QAbstractItemView::ExtendedSelection);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));

    EXPECT_EQ(g.topSelectedRow(), -1);
    clickRow(g, 5);
    EXPECT_EQ(g.topSelectedRow(), 5);
    clickRow(g, 2, Qt::ShiftModifier); // rows 2..5
    EXPECT_EQ(g.topSelectedRow(), 2);
    EXPECT_EQ(g.selectionModel()->selectedRows().size(), 4);
    clickRow(g, 7);
    clickRow(g, 3, Qt::ControlModifier); // rows 7 and 3, two ranges
    EXPECT_EQ(g.topSelectedRow(), 3);
    clickRow(g, 1, Qt::ControlModifier);
    EXPECT_EQ(g.topSelectedRow(), 1);

    g.selectGridRow(6);
    EXPECT_EQ(g.topSelectedRow(), 6);
    EXPECT_EQ(g.selectionModel()->selectedRows().size(), 1);
    g.selectGridRow(0); // the fixed row cannot be selected
    EXPECT_EQ(g.topSelectedRow(), -1);
    g.selectGridRow(8);
    EXPECT_EQ(g.topSelectedRow(), -1);
}

TEST(StringGrid, WidthsAndHeightsIncludeTheFixedColumnAndRow)
{
    StringGrid g;
    g.setColCount(4);
    g.setRowCountAll(3);
    g.setDefaultColWidth(80);
    g.setDefaultRowHeight(17);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(g.colWidth(c), 80) << c;
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.rowHeightAt(r), 17) << r;
    g.setColWidth(0, 30);
    g.setColWidth(2, 45);
    g.setRowHeightAt(0, 20);
    g.setRowHeightAt(2, 25);
    EXPECT_EQ(g.colWidth(0), 30);
    EXPECT_EQ(g.verticalHeader()->width(), 30);
    EXPECT_EQ(g.colWidth(1), 80);
    EXPECT_EQ(g.colWidth(2), 45);
    EXPECT_EQ(g.columnWidth(1), 45);
    EXPECT_EQ(g.rowHeightAt(0), 20);
    EXPECT_EQ(g.rowHeightAt(1), 17);
    EXPECT_EQ(g.rowHeightAt(2), 25);
}

namespace {

struct Commit {
    int col, row;
    QString text;
    bool operator==(const Commit&) const = default;
};

// A shown grid of 3 x 3 cells (the fixed row and column included) whose commits are recorded.
class EditedGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setColCount(3);
        grid.setRowCountAll(3);
        grid.setEditable(true);
        grid.setEditTriggers(QAbstractItemView::EditKeyPressed); // editors open by F2 alone
        grid.setCell(2, 1, QStringLiteral("15"));
        grid.resize(400, 200);
        grid.show();
        grid.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        QObject::connect(&grid, &StringGrid::cellCommitted, &grid, [this](int col, int row, const QString& text) {
            commits.append({col, row, text});
        });
    }
    // Opens the editor of grid cell (col, row) by F2.
    QLineEdit* openEditor(int col, int row)
    {
        grid.setCurrentCell(row - 1, col - 1);
        QTest::keyClick(grid.viewport(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
        if (editor)
            editor->setFocus();
        return editor;
    }
    void settle() { QApplication::processEvents(); } // the view closes its editor by a posted call

    StringGrid grid;
    QList<Commit> commits;
};

} // namespace

// Nothing is told while a text is typed; Enter, Tab and the focus leaving tell a changed text once,
// and the cell keeps its text for the receiver to set. Esc, or an unchanged text, tells nothing.
TEST_F(EditedGrid, ACellEditorTellsItsTextWhenItCloses)
{
    struct Case {
        const char* name;
        const char* typed;
        std::function<void(StringGrid&, QLineEdit*)> close;
        bool committed;
    };
    const Case cases[] = {
        {"Enter", "-7", [](StringGrid&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, true},
        {"Tab", "42", [](StringGrid&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Tab); }, true},
        {"the focus leaving", "x",
         [](StringGrid& g, QLineEdit*) {
             g.setFocus();
             QApplication::processEvents();
         },
         true},
        {"an empty text", "", [](StringGrid&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, true},
        {"Esc", "99", [](StringGrid&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Escape); }, false},
        {"the same text", "15", [](StringGrid&, QLineEdit* e) { QTest::keyClick(e, Qt::Key_Return); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commits.clear();
        QLineEdit* editor = openEditor(2, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), QStringLiteral("15"));
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, QString::fromLatin1(c.typed));
        EXPECT_TRUE(commits.isEmpty());
        EXPECT_EQ(grid.cell(2, 1), QStringLiteral("15"));
        c.close(grid, editor);
        settle();
        EXPECT_EQ(grid.indexWidget(grid.model()->index(0, 1)), nullptr); // the editor is closed
        if (c.committed)
            EXPECT_EQ(commits, (QList<Commit>{{2, 1, QString::fromLatin1(c.typed)}}));
        else
            EXPECT_TRUE(commits.isEmpty());
        EXPECT_EQ(grid.cell(2, 1), QStringLiteral("15"));
    }
}

// A receiver sets what the cell shows; an error it throws is reported through the guard.
TEST_F(EditedGrid, TheReceiverDecidesWhatTheCellShows)
{
    QObject::connect(&grid, &StringGrid::cellCommitted, &grid,
                     [this](int col, int row, const QString& text) { grid.setCell(col, row, text.trimmed()); });
    QLineEdit* editor = openEditor(1, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral(" 8 "));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(grid.cell(1, 2), QStringLiteral("8"));

    testing_support::MessageRecorder messages;
    QObject::connect(&grid, &StringGrid::cellCommitted, &grid, widgets::guarded([](int, int, const QString&) {
        throw toolkit::Error(QStringLiteral("rossz érték"));
    }));
    editor = openEditor(2, 2);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("z"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("rossz érték")});
    EXPECT_EQ(grid.cell(2, 2), QStringLiteral("z"));
    EXPECT_EQ(grid.indexWidget(grid.model()->index(1, 1)), nullptr);
}

// Typing in the middle of a text keeps the cursor there, and the editor's own undo works: a text
// undone back to the cell's is no change.
TEST_F(EditedGrid, TheEditorKeepsItsCursorAndItsOwnUndo)
{
    QLineEdit* editor = openEditor(2, 1);
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(1);
    QTest::keyClicks(editor, QStringLiteral("23"));
    EXPECT_EQ(editor->text(), QStringLiteral("1235"));
    EXPECT_EQ(editor->cursorPosition(), 3);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("15"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_TRUE(commits.isEmpty());
    // The cell changed meanwhile keeps the editor's text as the user typed it.
    editor = openEditor(2, 1);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("6"));
    grid.setCell(2, 1, QStringLiteral("0"));
    EXPECT_EQ(editor->text(), QStringLiteral("6"));
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
    EXPECT_EQ(commits, (QList<Commit>{{2, 1, QStringLiteral("6")}}));
}

// A grid that is not editable opens no editor.
TEST_F(EditedGrid, AGridThatIsNotEditableOpensNoEditor)
{
    grid.setEditable(false);
    grid.setCurrentCell(0, 1);
    QTest::keyClick(grid.viewport(), Qt::Key_F2);
    QTest::keyClicks(grid.viewport(), QStringLiteral("9"));
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);
    EXPECT_TRUE(commits.isEmpty());
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("15"));
}
