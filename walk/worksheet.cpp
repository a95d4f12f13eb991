/*
 * Builds the worksheet tables of each walk by replaying its recording. Each builder saves the
 * recording's position and seeks pause by pause to find the scenes where the hand-written state
 * changes. It turns those scenes into rows of text, then seeks back so the viewer's place is kept.
 * Walk's own builder watches one trace column and adds a result table. Depth-first, breadth-first,
 * Dijkstra and Floyd–Warshall read their own scene fields instead: the stack, the queue, the
 * arrays or the matrix. Rows are answer-key cells, and WorksheetTable::taskRow blanks all but the
 * given columns for the empty task.
 */
#include "walk/worksheet.h"

#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/shortest.h"
#include "walk/walk.h"

#include <algorithm>

#include "toolkit/uitext.h"

namespace walk {

namespace {

namespace texts {
constexpr toolkit::UiText step{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Lépés")};
constexpr toolkit::UiText number{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Sorszám")};
//: The task above a table of a worksheet.
constexpr toolkit::UiText
    generalTitle{"walk::worksheet",
                 QT_TRANSLATE_NOOP("walk::worksheet", "Írja be minden olyan lépés után, amelyben a felépített eredmény "
                                                      "változik, a futás állását!")};
//: A worksheet's column title: %1: the column's number.
constexpr toolkit::UiText column{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "%1. mező")};
constexpr toolkit::UiText result{"walk::worksheet",
                                 QT_TRANSLATE_NOOP("walk::worksheet", "Írja be a futás eredményét!")};
constexpr toolkit::UiText resultName{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Eredmény")};
//: A worksheet's column title: %1: the value's number.
constexpr toolkit::UiText resultValue{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "%1. érték")};
constexpr toolkit::UiText depthFirstTitle{
    "walk::worksheet",
    QT_TRANSLATE_NOOP("walk::worksheet", "Írja be a bejárás sorrendjében minden szögpont bejárása után a "
                                         "bejárt szögpontot és a verem tartalmát (a verem alja balra)!")};
constexpr toolkit::UiText visited{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Bejárt szögpont")};
constexpr toolkit::UiText stack{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "A verem a bejárás után")};
constexpr toolkit::UiText breadthFirstTitle{
    "walk::worksheet",
    QT_TRANSLATE_NOOP("walk::worksheet", "Írja be minden szögpontnak a sorból való kivétele és szomszédainak "
                                         "sorba tétele után a kivett szögpontot és a sor tartalmát (a sor "
                                         "eleje balra)!")};
constexpr toolkit::UiText taken{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Kivett szögpont")};
constexpr toolkit::UiText queue{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "A sor utána")};
constexpr toolkit::UiText
    dijkstraTitle{"walk::worksheet",
                  QT_TRANSLATE_NOOP("walk::worksheet", "Írja be a kezdő értékeket, majd minden kör után a kiválasztott "
                                                       "szögpontot (u), a Távolság és az Előző tömböt!")};
constexpr toolkit::UiText round{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Kör")};
constexpr toolkit::UiText array{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Tömb")};
// Left untranslated: the title of the column that holds the vertex chosen in a round.
const QString chosen = QStringLiteral("u");
//: A worksheet's row title: the values before the first round.
constexpr toolkit::UiText start{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "kezdet")};
//: A worksheet's row title: the listing's distance array.
constexpr toolkit::UiText distances{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Távolság")};
//: A worksheet's row title: the listing's predecessor array.
constexpr toolkit::UiText previous{"walk::worksheet", QT_TRANSLATE_NOOP("walk::worksheet", "Előző")};
//: %1: the round k after which D is written. D: the distance matrix of the listing.
constexpr toolkit::UiText floydTitle{"walk::worksheet",
                                     QT_TRANSLATE_NOOP("walk::worksheet", "Írja be a D mátrixot a k = %1 kör után!")};
// The corner cell of a matrix table, rows being i and columns j.
const QString rowColumn = QStringLiteral("i \\ j");
// Shown for an empty vertex list, and as the chosen vertex of the start row.
const QString empty = QStringLiteral("–");
} // namespace texts

// Joins the vertices with ", ": {3, 1} gives "3, 1", and an empty vector gives the dash.
QString vertexList(const std::vector<int>& vertices)
{
    QStringList list;
    for (int v : vertices)
        list << QString::number(v);
    return list.isEmpty() ? texts::empty : list.join(QStringLiteral(", "));
}

// Appends the vertex numbers 1..n after the leading titles: n = 3 after {Kör, Tömb} gives Kör,
// Tömb, 1, 2, 3; n ≤ 0 adds none.
QStringList vertexColumns(const QStringList& leading, int n)
{
    QStringList columns = leading;
    for (int v = 1; v <= n; ++v)
        columns << QString::number(v);
    return columns;
}

// What the general table records: a row at every pause where what the walk has built so far (its
// last column, or its first when the last is always empty) changes.
std::vector<WorksheetTable> generalTables(const Walk& walk, Recording& recording)
{
    WorksheetTable table;
    table.title = texts::generalTitle;
    table.givenColumns = 1;
    std::vector<QStringList> lines;
    // Only pauses 0..pauseCount-1 are read here; the end scene is read separately for the result.
    for (int k = 0; k < recording.pauseCount(); ++k)
        lines.push_back(walk.traceColumns(recording.seek(k)));
    // The width comes from the first line; value() returns an empty string for a missing field, so
    // a shorter line reads as empty cells.
    const qsizetype width = lines.empty() ? 0 : lines.front().size();
    qsizetype watched = width - 1;
    // all_of over no lines is true, so an empty recording watches column 0.
    const bool lastEmpty =
        std::all_of(lines.begin(), lines.end(), [&](const QStringList& l) { return l.value(watched).isEmpty(); });
    if (lastEmpty)
        watched = 0;
    const QStringList titles = walk.traceColumnTitles();
    table.columns = {texts::step};
    for (qsizetype c = 0; c < width; ++c)
        table.columns << (c < titles.size() ? titles[c] : texts::column.arg(c + 1));
    // last starts empty, so leading pauses whose watched field is empty give no row: watched
    // values "", "", "1", "1", "1,2" give rows for steps 3 and 5.
    QString last;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QString watchedText = lines[k].value(watched);
        if (watchedText == last)
            continue;
        last = watchedText;
        // The step number is the pause index plus one, so skipped pauses leave gaps in the
        // numbering.
        table.rows.push_back(QStringList{QString::number(k + 1)} + lines[k]);
    }
    std::vector<WorksheetTable> tables;
    if (!table.rows.empty())
        tables.push_back(std::move(table));
    // The result: a row for each line, its first field given.
    const Scene& end = recording.seek(recording.endPosition());
    // A run whose end scene reports a failure gets no result table.
    const QStringList results = walk.failure(end).isEmpty() ? walk.resultLines(end) : QStringList();
    if (!results.isEmpty()) {
        WorksheetTable result;
        result.title = texts::result;
        result.columns = {texts::resultName};
        for (const QString& line : results) {
            // Fields are tab-separated, and the columns grow to the widest line: "a\tb\tc" adds
            // "1. érték" and "2. érték" after Eredmény.
            QStringList fields = line.split(QLatin1Char('\t'));
            while (result.columns.size() < fields.size())
                result.columns << texts::resultValue.arg(result.columns.size());
            result.rows.push_back(fields);
        }
        // Shorter rows are padded so every row has as many cells as there are columns.
        for (QStringList& row : result.rows)
            while (row.size() < result.columns.size())
                row << QString();
        tables.push_back(std::move(result));
    }
    return tables;
}

} // namespace

// at() throws std::out_of_range for a bad index; the cleared cells are kept, so the row keeps its
// width.
QStringList WorksheetTable::taskRow(std::size_t row) const
{
    QStringList cells = rows.at(row);
    for (qsizetype c = givenColumns; c < cells.size(); ++c)
        cells[c].clear();
    return cells;
}

std::vector<WorksheetTable> Walk::worksheetTables(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    // Every builder restores this position at its end, because reading the scenes moves the
    // recording.
    const int cursor = recording.position();
    std::vector<WorksheetTable> tables = generalTables(*this, recording);
    recording.seek(cursor);
    return tables;
}

std::vector<WorksheetTable> DepthFirst::worksheetTables(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    const int cursor = recording.position();
    WorksheetTable table{texts::depthFirstTitle, {texts::number, texts::visited, texts::stack}, {}, 1};
    // A row as soon as a vertex is written out: the call stack then holds the path to it.
    int written = 0;
    // Runs to pauseCount inclusive, one step further than the general table's loop.
    for (int k = 0; k <= recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        // A row only when outcount grew: counts 0, 1, 1, 2 give rows at the second and fourth
        // scenes. If two vertices are written between pauses, only the later one gets a row.
        if (outcount(scene) <= written)
            continue;
        written = outcount(scene);
        std::vector<int> calls;
        // Depth 1 first, so the list reads from the bottom of the stack, as the title asks.
        for (int d = 1; d <= depth(scene); ++d)
            calls.push_back(stackv(scene, d));
        table.rows.push_back({QString::number(written), QString::number(out(scene, written)), vertexList(calls)});
    }
    recording.seek(cursor);
    return {table};
}

std::vector<WorksheetTable> BreadthFirst::worksheetTables(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    const int cursor = recording.position();
    WorksheetTable table{texts::breadthFirstTitle, {texts::number, texts::taken, texts::queue}, {}, 1};
    // A vertex is taken at the pause after its Pop; the row is written when its neighbours are in
    // the queue: at the next Pop, or at the end.
    auto row = [&](const Scene& scene) {
        const int head = qhead(scene);
        std::vector<int> waiting;
        // Slots head..qtail inclusive; head past the tail gives an empty list, shown as the dash.
        for (int p = head; p <= qtail(scene); ++p)
            waiting.push_back(queue(scene, p));
        table.rows.push_back(
            {QString::number(table.rows.size() + 1), QString::number(queue(scene, head - 1)), vertexList(waiting)});
    };
    bool taking = false;
    for (int k = 0; k <= recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        // The last k is never a pop, so the final row comes from the end check below.
        const bool atPop = k < recording.pauseCount() && scene.line() == LinePop;
        // taking is false before the first pop, so that pop writes nothing; each later pop, and
        // the end, writes the row of the vertex taken before it.
        if (taking && (atPop || k == recording.pauseCount()))
            row(scene);
        if (atPop)
            taking = true;
    }
    recording.seek(cursor);
    return {table};
}

std::vector<WorksheetTable> Dijkstra::worksheetTables(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    const int cursor = recording.position();
    // The vertex count is read from the current scene before any seek.
    const int n = recording.scene().vertexCount();
    // Two given columns, the round and the array's name; the chosen-vertex column is appended
    // after the vertex columns.
    WorksheetTable table{texts::dijkstraTitle, vertexColumns({texts::round, texts::array}, n), {}, 2};
    table.columns << texts::chosen;
    auto rows = [&](const Scene& scene, const QString& round, const QString& u) {
        QStringList d = {round, texts::distances};
        QStringList p = {round, texts::previous};
        for (int v = 1; v <= n; ++v) {
            d << distanceText(distance(scene, v));
            // A predecessor below zero is shown as 0: -1 gives "0".
            p << QString::number(std::max(0, previous(scene, v)));
        }
        // The distance row carries u, and the predecessor row an empty cell, so both have n + 3
        // cells.
        table.rows.push_back(d << u);
        table.rows.push_back(p << QString());
    };
    // The arrays as the loop starts, then after each round that chose a vertex.
    int round = 0;
    bool started = false;
    for (int k = 0; k < recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        // The first LineChoose gives the start rows. Later rows come at LineUntil only when rounds
        // grew, so passing LineUntil twice with rounds at 1 gives one pair of rows.
        if (!started && scene.line() == LineChoose) {
            started = true;
            rows(scene, texts::start, texts::empty);
        } else if (scene.line() == LineUntil && rounds(scene) > round) {
            round = rounds(scene);
            rows(scene, QString::number(round), QString::number(chosen(scene, round)));
        }
    }
    recording.seek(cursor);
    return {table};
}

std::vector<WorksheetTable> FloydWarshall::worksheetTables(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    const int cursor = recording.position();
    const int n = recording.scene().vertexCount();
    std::vector<WorksheetTable> tables;
    auto matrix = [&](const Scene& scene, int after) {
        // One given column, the row's vertex number i.
        WorksheetTable table{texts::floydTitle.arg(after), vertexColumns({texts::rowColumn}, n), {}, 1};
        table.rows.reserve(std::size_t(n));
        for (int i = 1; i <= n; ++i) {
            QStringList row = {QString::number(i)};
            row.reserve(n + 1);
            for (int j = 1; j <= n; ++j)
                row << distanceText(distance(scene, i, j));
            table.rows.push_back(std::move(row));
        }
        tables.push_back(std::move(table));
    };
    // The matrix after round k - 1 stands at the pause where k begins; the last at the end.
    for (int k = 0; k < recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        // At k's first LineK the matrix after k - 1 is written, once: with one table so far, k = 3
        // writes the table after 2, and k = 1 writes none.
        if (scene.line() == LineK && FloydWarshall::k(scene) >= 2 && int(tables.size()) < FloydWarshall::k(scene) - 1)
            matrix(scene, FloydWarshall::k(scene) - 1);
    }
    const Scene& end = recording.seek(recording.endPosition());
    // The final matrix is titled as after k = n and is written only when the run ended without
    // failure.
    if (failure(end).isEmpty())
        matrix(end, n);
    recording.seek(cursor);
    return tables;
}

} // namespace walk
