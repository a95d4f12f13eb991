// The Dijkstra and Floyd-Warshall walkthroughs: runs stepped through and jumped, the arrays and
// matrices with their highlights, the warning of a negative edge before the run, the stop at a
// negative cycle and the path shown after the end.
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/shortest.h"
#include "walk/trace.h"
#include "walk_test_support.h"
#include "widgets/qcolor.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::DijkstraWindow;
using viewer::FloydWindow;
using viewer::NumberGrid;
namespace colors = viewer::colors;

namespace {

// Short name for white, the colour every expectation below uses for a grid cell or a vertex that
// has no highlight.
constexpr toolkit::Color W = colors::white;

// Reads the texts of one 0-based grid row, column by column, so that a whole row can be checked in
// one comparison; for the Dijkstra arrays, row 0 holds the distances and row 1 the predecessors.
QStringList gridTexts(const NumberGrid& grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid.columns(); ++c)
        texts << grid.text(row, c);
    return texts;
}

// Does the same as gridTexts for the cell backgrounds, so that a row's highlights can be compared
// as a whole.
std::vector<toolkit::Color> gridBackgrounds(const NumberGrid& grid, int row)
{
    std::vector<toolkit::Color> colours;
    for (int c = 0; c < grid.columns(); ++c)
        colours.push_back(grid.background(row, c));
    return colours;
}

// Records the walk on the graph from the start vertex, then seeks each pause in turn and collects
// the listing line it shows; this gives the line sequence that a window's run must match in
// driver.lines.
std::vector<int> walkPauses(const walk::Walk& walk, const graph::Graph& g, int start)
{
    // The recording begins from the walk's own opening scene, built from an empty Scene, so it
    // does not depend on anything a window has shown.
    walk::Recording r = walk.record(g, start, walk.opening(g, walk::Scene()));
    std::vector<int> result;
    // Pauses are sought by 0-based index, from 0 to pauseCount() - 1.
    for (int k = 0; k < r.pauseCount(); ++k)
        result.push_back(r.seek(k).line());
    return result;
}

// Everything a shortest-path window shows but the graph's pixels, as texts.
QStringList displays(const viewer::WalkFrame& frame)
{
    // Texts only: two states are equal exactly when every listed display matches, so a change
    // anywhere shows up as a mismatch in one comparison.
    QStringList texts;
    texts << QString::number(selectedListingLine(frame)) << frame.note();
    // Vertex colours are written in hex, so a changed highlight shows as changed text.
    for (toolkit::Color c : vertexColours(frame))
        texts << QString::number(c, 16);
    // Every ordered pair from 1 to n is listed, including a == b and pairs with no edge, so a
    // recolouring of any edge entry is caught; indices are 1-based, as in edgeColors[1][2] below.
    const int n = frame.graphPanel->graph.count;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            texts << QString::number(frame.graphPanel->edgeColors[std::size_t(a)][std::size_t(b)], 16);
    QList<const NumberGrid*> grids;
    // For a Dijkstra window, the visited row, the u/v label and the arrays and rounds grids are
    // listed.
    if (const auto* d = dynamic_cast<const DijkstraWindow*>(&frame)) {
        texts << gridRow(*d->visitedGrid, 1, n).join(QLatin1Char(',')) << d->uv->text();
        grids = {d->arrays, d->rounds};
    } else {
        // Otherwise the frame must be a FloydWindow: a reference dynamic_cast throws std::bad_cast
        // for any other kind, so this helper only suits these two windows.
        const auto& f = dynamic_cast<const FloydWindow&>(frame);
        texts << f.kij->text();
        grids = {f.distances, f.previous};
    }
    // For each row, the cell texts are joined by commas, followed by each cell's background.
    for (const NumberGrid* grid : grids)
        for (int r = 0; r < grid->rows(); ++r) {
            texts << gridTexts(*grid, r).join(QLatin1Char(','));
            for (toolkit::Color c : gridBackgrounds(*grid, r))
                texts << QString::number(c, 16);
        }
    texts << frame.stepLabel->text();
    return texts;
}

// Counts the pixels whose colour is exactly the given one after conversion by widgets::qcolor; a
// count of 0 for pathEdge shows that no path is drawn.
int pixelsOf(const QImage& image, toolkit::Color colour)
{
    int count = 0;
    const QColor wanted = widgets::qcolor(colour);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == wanted;
    return count;
}

// Whether the colour is at the point or next to it.
bool colourNear(const QImage& image, QPoint at, toolkit::Color colour)
{
    // Searching the 3×3 neighbourhood lets a check pass when the line is drawn one pixel off the
    // expected point.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(at + QPoint(dx, dy)) == widgets::qcolor(colour))
                return true;
    return false;
}

void press(viewer::WalkFrame& frame, int vertex)
{
    // Clicks the marker widget of the vertex with the left button, no modifiers, at (9, 9) in the
    // marker's own coordinates; markers.at throws if no marker has that index. What a click does
    // depends on the window's state: it picks the start vertex, drags the vertex during a pause,
    // or asks for a path after the end.
    QTest::mouseClick(frame.graphPanel->markers.at(std::size_t(vertex)), Qt::LeftButton, {}, QPoint(9, 9));
}

// Each test gets its own WorkDir and MessageRecorder; messages.texts collects the text of every
// message box, in the order shown.
class ShortestTest : public ::testing::Test {
protected:
    WorkDir dir;
    MessageRecorder messages;
};

} // namespace

// A whole run on 1 -> 2 (4), 1 -> 3 (1), 3 -> 2 (2) from 1, stepped through as the user does.
TEST_F(ShortestTest, DijkstraRunAndItsDisplays)
{
    // The graph is kept so that walkPauses can record the same graph the window loads.
    const graph::Graph g = writeGraph(QStringLiteral("g.grf"), 3, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}}, true);
    DijkstraWindow window;
    window.prepare(QStringLiteral("g.grf"));
    window.show();
    // Before any run the arrays are blank and every vertex reads F in the visited row.
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"", "", ""}));
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"F", "F", "F"}));
    EXPECT_EQ(window.uv->text(), QStringLiteral("   u: 0   v: 0"));
    EXPECT_TRUE(window.startVertexBox->isVisibleTo(&window));
    // The highlight colours of the u column and the v column in the arrays.
    const toolkit::Color U = DijkstraWindow::uColumn;
    const toolkit::Color V = DijkstraWindow::vColumn;
    int checked = 0;
    // Runs from vertex 1; the callback gets each pause's number, checks a few chosen ones and
    // returns true every time.
    RunDriver driver(window, 1);
    driver.atPause = [&](int pause) {
        switch (pause) {
        case 1: // line 4: every distance infinite, no predecessor set yet
            EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"∞", "∞", "∞"}));
            EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"", "", ""}));
            ++checked;
            break;
        case 11: // line 13: 1 -> 2 being relaxed
            EXPECT_EQ(window.uv->text(), QStringLiteral("   u: 1   v: 2"));
            // Columns 1 and 2, for u and v, are highlighted in both rows; column 3 stays white.
            EXPECT_EQ(gridBackgrounds(*window.arrays, 0), (std::vector<toolkit::Color>{U, V, W}));
            EXPECT_EQ(gridBackgrounds(*window.arrays, 1), (std::vector<toolkit::Color>{U, V, W}));
            EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::relaxedEdge);
            EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{colors::chosen, W, W}));
            // Vertex 1 is already T when its outgoing edges are relaxed, and the rounds row marks
            // it as finished in round 1.
            EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"T", "F", "F"}));
            EXPECT_EQ(gridTexts(*window.rounds, 0), (QStringList{"1", "", ""}));
            ++checked;
            break;
        case 14: // line 16: 2 reached from 1
            // Worked: d[2] = d[1] + 4 = 0 + 4 = 4 with predecessor 1; 1 -> 3 has not been relaxed
            // yet, so d[3] stays ∞ and its predecessor 0.
            EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "4", "∞"}));
            EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"0", "1", "0"}));
            EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{colors::chosen, colors::reached, W}));
            ++checked;
            break;
        case 20: // line 18: v is no longer examined
            EXPECT_EQ(gridBackgrounds(*window.arrays, 0), (std::vector<toolkit::Color>{U, W, W}));
            EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::treeEdge);
            ++checked;
            break;
        case 30: // line 16 in round 2: 3 -> 2 takes over from 1 -> 2
            // Worked: round 2 takes vertex 3 (d = 1) and relaxes 3 -> 2, where 1 + 2 = 3 < 4, so
            // d[2] becomes 3 with predecessor 3; 1 -> 2 drops back to idle.
            EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "3", "1"}));
            EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"0", "3", "1"}));
            EXPECT_EQ(gridBackgrounds(*window.arrays, 0), (std::vector<toolkit::Color>{W, V, U}));
            EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::edgeIdle);
            EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::relaxedEdge);
            EXPECT_EQ(vertexColours(window),
                      (std::vector<toolkit::Color>{colors::finished, colors::reached, colors::chosen}));
            ++checked;
            break;
        default:
            break;
        }
        // The note line stays empty at every pause, not just the checked ones.
        EXPECT_TRUE(window.note().isEmpty()) << pause;
        return true;
    };
    driver.run();
    // All five cases were reached, so those pause numbers exist in this run.
    EXPECT_EQ(checked, 5);
    walk::Dijkstra dijkstra;
    // The window pauses on exactly the lines the walk records.
    EXPECT_EQ(driver.lines, walkPauses(dijkstra, g, 1));
    // No weight is negative, so the only message box is the request to pick the start vertex.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, válassza ki a kezdő szögpontot!")});
    // The end: the arrays, the finished set, the rounds, the tree, and what to do next.
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "3", "1"}));
    // After the end no cell is highlighted, and the rounds row reads 1, 3, 2: vertex 1 finished in
    // round 1, vertex 3 in round 2 and vertex 2 in round 3.
    EXPECT_EQ(gridTexts(*window.arrays, 1), (QStringList{"0", "3", "1"}));
    EXPECT_EQ(gridBackgrounds(*window.arrays, 0), (std::vector<toolkit::Color>{W, W, W}));
    EXPECT_EQ(gridRow(*window.visitedGrid, 1, 3), (QStringList{"T", "T", "T"}));
    EXPECT_EQ(gridTexts(*window.rounds, 0), (QStringList{"1", "3", "2"}));
    EXPECT_EQ(vertexColours(window), std::vector<toolkit::Color>(3, colors::finished));
    // The tree is 1 -> 3 -> 2; the replaced edge 1 -> 2 goes back to idle.
    EXPECT_EQ(window.graphPanel->edgeColors[1][3], colors::treeEdge);
    EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::treeEdge);
    EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::edgeIdle);
    EXPECT_EQ(window.note(), QStringLiteral("Kattintson egy szögpontra: a gráfon megjelenik az 1. szögpontból hozzá "
                                            "vezető legrövidebb út."));
    EXPECT_EQ(window.noteLabel->text(), window.note());
    // The listing line reads -1 after the end, and only "|<< Indítás" can be pressed, not the
    // next-step button.
    EXPECT_EQ(selectedListingLine(window), -1);
    EXPECT_TRUE(window.startButton->isEnabled());
    EXPECT_FALSE(window.nextButton->isEnabled());
}

// After the end a press on a vertex shows the shortest path to it, on the graph and in words;
// another press replaces it; leaving the end takes it away; a press during a pause does nothing.
TEST_F(ShortestTest, DijkstraPathAfterTheEnd)
{
    // 3 -> 1 runs beside the path's edge 1 -> 3 (opposite edges are drawn apart) and is drawn
    // after it in the order of the edges: the path shows all the same.
    graph::Graph g =
        writeGraph(QStringLiteral("g.grf"), 4, true, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {4, 1, 1}, {3, 1, 5}}, true);
    // Fixed coordinates put the path's edges at known pixels for the checks below.
    g.coords[1] = {40, 40};
    g.coords[2] = {200, 40};
    g.coords[3] = {120, 160};
    g.coords[4] = {300, 160};
    // The file is written again so that the window loads these coordinates.
    test_graphs::writeGraphFile(QStringLiteral("g.grf"), g);
    DijkstraWindow window;
    window.prepare(QStringLiteral("g.grf"));
    window.show();
    // Starting, then pressing vertex 1 while the window asks for a start, makes 1 the start;
    // goTo(5) lands on a pause mid-run.
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    press(window, 1);
    window.goTo(5);
    // During a pause a press on a vertex only drags it.
    const QStringList atPause = displays(window);
    press(window, 2);
    EXPECT_EQ(displays(window), atPause);

    // Jumping to the end; the displays and pixels there are kept, to be compared once the path has
    // been taken away.
    QTest::mouseClick(window.endButton, Qt::LeftButton);
    ASSERT_FALSE(window.running());
    const QStringList atEnd = displays(window);
    const QImage endPixels = graphPixels(window);
    EXPECT_EQ(pixelsOf(endPixels, colors::pathEdge), 0);

    // Worked: the path to 2 is 1 -> 3 -> 2, of length 1 + 2 = 3, which is shorter than 1 -> 2 at
    // 4; 3 -> 1, of weight 5, is not on it.
    press(window, 2);
    const toolkit::Color Or = colors::pathVertex;
    // Only the vertices on the path take the path colour; vertex 4 stays white.
    EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{Or, Or, Or, W}));
    EXPECT_EQ(window.graphPanel->edgeColors[1][3], colors::pathEdge);
    EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::pathEdge);
    EXPECT_EQ(window.graphPanel->edgeColors[1][2], colors::edgeIdle);
    EXPECT_EQ(window.note(), QStringLiteral("Legrövidebb út az 1. szögpontból a 2. szögpontba: 1 → 3 → 2, hossza 3."));
    // Both edges of the path are on screen, a quarter of the way along each: (53, 75) on the
    // curve of 1 -> 3, which bends 9 pixels to its right there, (140, 130) on the line 3 -> 2.
    const QImage pathPixels = graphPixels(window);
    EXPECT_TRUE(colourNear(pathPixels, {53, 75}, colors::pathEdge));
    EXPECT_TRUE(colourNear(pathPixels, {140, 130}, colors::pathEdge));
    EXPECT_FALSE(colourNear(endPixels, {53, 75}, colors::pathEdge));

    // Vertex 4 only has the outgoing edge 4 -> 1, so nothing reaches it from 1; the earlier path
    // is taken away, so 3 -> 2 is a tree edge again.
    press(window, 4);
    EXPECT_EQ(vertexColours(window),
              (std::vector<toolkit::Color>{colors::finished, colors::finished, colors::finished, Or}));
    EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::treeEdge);
    EXPECT_EQ(window.note(), QStringLiteral("A 4. szögpontba nem vezet út az 1. szögpontból: távolsága ∞."));

    // Back one step and to the end again: the recorded scenes, no path.
    QTest::mouseClick(window.backButton, Qt::LeftButton);
    // Stepping back clears the note.
    EXPECT_TRUE(window.note().isEmpty());
    EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::treeEdge);
    // Setting the timeline to pauseCount() reaches the end again, which must show exactly the
    // recorded end, with no trace of the path presses.
    window.timeline->setValue(window.pauseCount());
    EXPECT_EQ(displays(window), atEnd);
    EXPECT_EQ(graphPixels(window), endPixels);
}

// A negative edge is warned of at "|<< Indítás", before the pick, and the run is made: its end
// names the vertices whose distance is wrong on the note line and colours them; a negative cycle
// that can be reached is said in a message box at the end and drawn.
TEST_F(ShortestTest, DijkstraWarnsOfANegativeEdgeBeforeThePick)
{
    const QString warning =
        QStringLiteral("Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat.");
    const QString pickStart = QStringLiteral("Kérem, válassza ki a kezdő szögpontot!");
    // Worked: Dijkstra finishes 2 at 2 and 4 at 2 + 1 = 3 before it takes 3 (d = 3); relaxing 3 ->
    // 2 would give 3 - 2 = 1, but 2 is already finished. Through 3 the distances are 1 for vertex
    // 2 and 2 for vertex 4, which the note names.
    writeGraph(QStringLiteral("w.grf"), 4, true, {{1, 2, 2}, {1, 3, 3}, {3, 2, -2}, {2, 4, 1}}, true);
    DijkstraWindow window;
    window.prepare(QStringLiteral("w.grf"));
    window.show();
    // atPick runs while the window waits for the start vertex, which shows that the warning came
    // before the pick.
    RunDriver wrong(window, 1);
    wrong.atPick = [&] {
        EXPECT_EQ(messages.texts, (QStringList{warning, pickStart}));
        EXPECT_TRUE(window.picking());
        EXPECT_TRUE(window.startVertexBox->isEnabled());
    };
    wrong.run();
    // The run picked its start once, reached its end and added no further box.
    EXPECT_EQ(wrong.picks, 1);
    EXPECT_EQ(messages.texts, (QStringList{warning, pickStart}));
    EXPECT_FALSE(window.running());
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"0", "2", "3", "3"}));
    EXPECT_EQ(window.note(), QStringLiteral("A negatív súlyú él miatt hibás távolságok (a Bellman–Ford-algoritmus "
                                            "szerint): a 2. szögpontba 2 helyett 1, a 4. szögpontba 3 helyett 2."));
    EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{colors::finished, colors::wrongVertex,
                                                                  colors::finished, colors::wrongVertex}));

    // The same window is prepared on another file. Undirected, the edge 3–2 of weight -4 gives the
    // cycle 2 -> 3 -> 2 of length -8, and vertex 1 reaches it through edge 1–2.
    writeGraph(QStringLiteral("n.grf"), 3, false, {{1, 2, 3}, {3, 2, -4}}, true);
    window.prepare(QStringLiteral("n.grf"));
    RunDriver cycle(window, 1);
    cycle.run();
    // Worked: the two earlier messages, the warning and the pick request again, then the box about
    // the cycle make five.
    ASSERT_EQ(messages.texts.size(), 5);
    EXPECT_EQ(messages.texts.mid(2, 2), (QStringList{warning, pickStart}));
    // Only the start of the box's text is checked.
    EXPECT_TRUE(messages.texts[4].startsWith(
        QStringLiteral("Az 1. szögpontból negatív hosszúságú kör érhető el: 2 → 3 → 2 (hossza -8).")))
        << messages.texts[4].toStdString();
    EXPECT_EQ(window.note(), QStringLiteral("Negatív kör érhető el az 1. szögpontból: 2 → 3 → 2, ezért nincs "
                                            "legrövidebb út."));
    EXPECT_EQ(vertexColours(window),
              (std::vector<toolkit::Color>{colors::finished, colors::cycleVertex, colors::cycleVertex}));
    // Both directions of the undirected negative edge are drawn as cycle edges.
    EXPECT_EQ(window.graphPanel->edgeColors[2][3], colors::cycleEdge);
    EXPECT_EQ(window.graphPanel->edgeColors[3][2], colors::cycleEdge);

    // No weight is negative, so this run only adds the pick request; from vertex 2, vertex 1 is at
    // 3 and vertex 3 at 4.
    writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2, 3}, {3, 2, 4}}, true);
    window.prepare(QStringLiteral("p.grf"));
    RunDriver driver(window, 2);
    driver.run();
    EXPECT_EQ(messages.texts.size(), 6);
    EXPECT_EQ(messages.texts[5], pickStart);
    EXPECT_EQ(gridTexts(*window.arrays, 0), (QStringList{"3", "0", "4"}));
}

// Floyd-Warshall needs no start vertex: "|<< Indítás" starts the run at once.
TEST_F(ShortestTest, FloydRunAndItsDisplays)
{
    // No weights are given, and each edge counts as 1, as the distances 0, 1, ∞ show.
    const graph::Graph g = writeGraph(QStringLiteral("p.grf"), 3, false, {{1, 2}, {2, 3}});
    FloydWindow window;
    window.prepare(QStringLiteral("p.grf"));
    window.show();
    // Floyd has no start vertex box and no visited grid; the distances grid takes the visited
    // grid's place in the layout.
    EXPECT_FALSE(window.startVertexBox->isVisibleTo(&window));
    EXPECT_EQ(window.visitedGrid, nullptr);
    EXPECT_EQ(window.panel(viewer::WalkFrame::VisitedPlace)->content, window.distances);
    EXPECT_EQ(gridTexts(*window.distances, 0), (QStringList{"", "", ""}));
    // The highlight colours for the k row and column, for a cell being added, and for a cell being
    // updated.
    const toolkit::Color K = FloydWindow::kLine;
    const toolkit::Color A = FloydWindow::added;
    const toolkit::Color U = FloydWindow::updated;
    int checked = 0;
    RunDriver driver(window, 1);
    driver.atPause = [&](int pause) {
        switch (pause) {
        case 1: // line 4, k = 1: the initial matrices, row and column 1 highlighted
            EXPECT_EQ(gridTexts(*window.distances, 0), (QStringList{"0", "1", "∞"}));
            // At the start, Előző[3,2] is 3 because of the edge 3–2; every other entry in row 3 is
            // 0.
            EXPECT_EQ(gridTexts(*window.previous, 2), (QStringList{"0", "3", "0"}));
            EXPECT_EQ(gridBackgrounds(*window.distances, 0), (std::vector<toolkit::Color>{K, K, K}));
            EXPECT_EQ(gridBackgrounds(*window.distances, 1), (std::vector<toolkit::Color>{K, W, W}));
            EXPECT_EQ(window.kij->text(), QStringLiteral("   k: 1   i: 0   j: 0"));
            EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{colors::chosen, W, W}));
            ++checked;
            break;
        case 3: // line 8: D[1,3] := D[1,2] + D[2,3]
            EXPECT_EQ(window.kij->text(), QStringLiteral("   k: 2   i: 1   j: 3"));
            // D[1,2] and D[2,3] are the added cells, D[1,3] is the updated one, and row 2 and
            // column 2 carry the k highlight; vertex 2 is k, and 1 and 3 are i and j.
            EXPECT_EQ(gridBackgrounds(*window.distances, 0), (std::vector<toolkit::Color>{W, A, U}));
            EXPECT_EQ(gridBackgrounds(*window.distances, 1), (std::vector<toolkit::Color>{K, K, A}));
            EXPECT_EQ(gridBackgrounds(*window.distances, 2), (std::vector<toolkit::Color>{W, K, W}));
            EXPECT_EQ(gridBackgrounds(*window.previous, 0), (std::vector<toolkit::Color>{W, A, U}));
            EXPECT_EQ(window.distances->text(0, 2), QStringLiteral("∞"));
            EXPECT_EQ(vertexColours(window),
                      (std::vector<toolkit::Color>{colors::reached, colors::chosen, colors::reached}));
            ++checked;
            break;
        case 4: // line 9: D[1,3] updated
            // Worked: D[1,2] + D[2,3] = 1 + 1 = 2; Előző[1,3] changes only at the next pause.
            EXPECT_EQ(window.distances->text(0, 2), QStringLiteral("2"));
            EXPECT_EQ(window.previous->text(0, 2), QStringLiteral("0"));
            ++checked;
            break;
        case 5: // line 10: Előző[1,3] updated
            EXPECT_EQ(window.previous->text(0, 2), QStringLiteral("2"));
            ++checked;
            break;
        default:
            break;
        }
        return true;
    };
    driver.run();
    // No pick was needed and no message box was shown.
    EXPECT_EQ(checked, 4);
    EXPECT_EQ(driver.picks, 0);
    EXPECT_TRUE(messages.texts.isEmpty());
    walk::FloydWarshall floyd;
    EXPECT_EQ(driver.lines, walkPauses(floyd, g, 1));
    // At the end D[1,3] and D[3,1] are both 2, reached through vertex 2, and Előző[3,1] is 2.
    EXPECT_EQ(gridTexts(*window.distances, 0), (QStringList{"0", "1", "2"}));
    EXPECT_EQ(gridTexts(*window.distances, 2), (QStringList{"2", "1", "0"}));
    EXPECT_EQ(gridTexts(*window.previous, 2), (QStringList{"2", "3", "0"}));
    // At the end no cell of any row is highlighted.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(gridBackgrounds(*window.distances, r), std::vector<toolkit::Color>(3, W)) << r;
    EXPECT_EQ(vertexColours(window), std::vector<toolkit::Color>(3, W));
    EXPECT_EQ(window.note(), QStringLiteral("Kattintson két szögpontra egymás után: a gráfon megjelenik az elsőből a "
                                            "másodikba vezető legrövidebb út."));

    // Two presses show a path; the steps saved end with the result.
    press(window, 3);
    // The first press marks only the first vertex; the second completes the path 3 -> 2 -> 1.
    EXPECT_EQ(vertexColours(window), (std::vector<toolkit::Color>{W, W, colors::pathVertex}));
    press(window, 1);
    EXPECT_EQ(vertexColours(window), std::vector<toolkit::Color>(3, colors::pathVertex));
    // The graph is undirected, so both directed entries of each path edge are coloured.
    for (auto [a, b] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 3}, std::pair{3, 2}})
        EXPECT_EQ(window.graphPanel->edgeColors[std::size_t(a)][std::size_t(b)], colors::pathEdge) << a << "-" << b;
    EXPECT_TRUE(window.note().startsWith(QStringLiteral("Legrövidebb út a 3. szögpontból az 1. szögpontba: "
                                                        "3 → 2 → 1, hossza 2.")))
        << window.note().toStdString();
    // The file dialog is answered with lepesek.txt, so pressing the button saves without a real
    // dialog.
    testing_support::FileDialogAnswers answers;
    answers.files = {{QStringLiteral("lepesek.txt"), 0}};
    QTest::mouseClick(window.saveStepsButton, Qt::LeftButton);
    // The saved file must equal, byte for byte, the trace that traceOfFile produces for the same
    // walk, file and start.
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("lepesek.txt")),
              walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("p.grf"), QStringLiteral("1")));
}

// A negative cycle stops the run: the end says so in a message box, once, and on the note line;
// a press on a vertex then shows no path; the steps saved are those before the stop.
TEST_F(ShortestTest, FloydNegativeCycle)
{
    // Worked: the cycle 2 -> 3 -> 2 has length -3 + 1 = -2, which appears as D[3,3] = D[3,2] +
    // D[2,3] = 1 - 3 = -2.
    writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    FloydWindow window;
    window.prepare(QStringLiteral("n.grf"));
    window.show();
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    ASSERT_TRUE(window.running());
    // On the last pause no box has appeared yet; the next step runs off the end and shows it.
    window.goTo(window.pauseCount() - 1);
    EXPECT_TRUE(messages.texts.isEmpty());
    QTest::mouseClick(window.nextButton, Qt::LeftButton);
    ASSERT_FALSE(window.running());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("A gráfban negatív hosszúságú kör van, amely a 3. "
                                                            "szögponton is átmegy (D[3,3] = -2).")))
        << messages.texts[0].toStdString();
    EXPECT_EQ(window.note(), QStringLiteral("Negatív kör: a 3. szögponton átmenő kör hossza negatív (D[3,3] = -2), "
                                            "ezért nincs legrövidebb út; az algoritmus megállt."));
    EXPECT_EQ(window.distances->text(2, 2), QStringLiteral("-2"));
    // The diagonal cell that turned negative keeps the updated highlight.
    EXPECT_EQ(window.distances->background(2, 2), FloydWindow::updated);
    const QStringList atEnd = displays(window);
    // After the stop, presses on vertices change no display.
    press(window, 1);
    press(window, 2);
    EXPECT_EQ(displays(window), atEnd);
    // Back and to the end again: no second box.
    QTest::mouseClick(window.backButton, Qt::LeftButton);
    QTest::mouseClick(window.nextButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts.size(), 1);
    // A new run says it again.
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    QTest::mouseClick(window.endButton, Qt::LeftButton);
    EXPECT_EQ(messages.texts.size(), 2);

    testing_support::FileDialogAnswers answers;
    answers.files = {{QStringLiteral("lepesek.txt"), 0}};
    QTest::mouseClick(window.saveStepsButton, Qt::LeftButton);
    // traceOfFile refuses this graph with walk::Refused, whose steps must equal the file the
    // window saved; if it returns instead, the test fails.
    try {
        walk::traceOfFile(QStringLiteral("floyd"), QStringLiteral("n.grf"), QStringLiteral("1"));
        ADD_FAILURE() << "no refusal";
    } catch (const walk::Refused& e) {
        EXPECT_EQ(testing_support::readBytes(QStringLiteral("lepesek.txt")), e.steps);
    }
}

// Any route to a pause (forward, back, a jump, the end and back) shows what stepping forward
// from the start shows, on the displays and on the graph.
TEST_F(ShortestTest, AnyRouteShowsWhatStepsForwardShow)
{
    // A fixed seed makes every round the same on each run.
    std::mt19937 rng(31);
    for (int round = 0; round < 6; ++round) {
        // Even rounds use Dijkstra and odd rounds use Floyd.
        const bool dijkstra = round % 2 == 0;
        const int n = std::uniform_int_distribution<int>(1, 6)(rng);
        const bool directed = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
        // Dijkstra gets weights from 1 to 9, so no negative-edge warning appears; Floyd gets
        // weights from -2 to 9, so negative cycles can occur.
        std::uniform_int_distribution<int> weight(dijkstra ? 1 : -2, 9);
        std::vector<Edge> edges;
        // Undirected pairs start at b = a, so each unordered pair, loops included, is tried once;
        // each tried pair becomes an edge with chance 1 in 3, and zero weights are skipped.
        for (int a = 1; a <= n; ++a)
            for (int b = directed ? 1 : a; b <= n; ++b)
                if (std::uniform_int_distribution<int>(0, 2)(rng) == 0)
                    if (const int w = weight(rng); w != 0)
                        edges.push_back({a, b, w});
        writeGraph(QStringLiteral("r.grf"), n, directed, edges, true);
        const int s = std::uniform_int_distribution<int>(1, n)(rng);
        // Each call builds a new window, prepared on r.grf and shown, so every route starts from
        // the same state.
        auto make = [&]() -> std::unique_ptr<viewer::WalkFrame> {
            std::unique_ptr<viewer::WalkFrame> w;
            if (dijkstra)
                w = std::make_unique<DijkstraWindow>();
            else
                w = std::make_unique<FloydWindow>();
            w->prepare(QStringLiteral("r.grf"));
            w->show();
            return w;
        };
        // Any fatal failure inside the helper also stops this test; the round number labels its
        // messages.
        ASSERT_NO_FATAL_FAILURE(
            expectAnyRouteShowsTheSame(make, s, displays, rng, 20, "round " + std::to_string(round)));
    }
}

// Large numbers fit their columns; the displays after a jump across a whole run of the complete
// graph of 100 vertices are the run's end.
TEST_F(ShortestTest, LargeNumbersAndAJumpOnAHundredVertices)
{
    // A directed, weighted chain of 10 vertices in which every edge v -> v+1 weighs the largest
    // int32.
    graph::Graph chain = test_graphs::makeGraph(10, true, {}, true);
    for (int v = 1; v < 10; ++v)
        chain.matrix[std::size_t(v)][std::size_t(v + 1)] = std::numeric_limits<std::int32_t>::max();
    test_graphs::writeGraphFile(QStringLiteral("chain.grf"), chain);
    DijkstraWindow dijkstra;
    dijkstra.prepare(QStringLiteral("chain.grf"));
    dijkstra.show();
    QTest::mouseClick(dijkstra.startButton, Qt::LeftButton);
    dijkstra.pick(1);
    QTest::mouseClick(dijkstra.endButton, Qt::LeftButton);
    // Worked: the distance to vertex 10 (column 9) is 9 × 2147483647 = 19327352823, a sum too
    // large for 32 bits.
    EXPECT_EQ(dijkstra.arrays->text(0, 9), QStringLiteral("19327352823"));
    // The column must be at least as wide as the text plus 4 pixels.
    EXPECT_GE(dijkstra.arrays->columnWidth(9),
              QFontMetrics(dijkstra.arrays->font()).horizontalAdvance(QStringLiteral("19327352823")) + 4);

    // A complete directed graph with weights from 1 to 250; for example, 1 -> 2 weighs 1 + (37 +
    // 22) % 250 = 60.
    graph::Graph g = test_graphs::makeGraph(100, true, {}, true);
    for (int a = 1; a <= 100; ++a)
        for (int b = 1; b <= 100; ++b)
            if (a != b)
                g.matrix[std::size_t(a)][std::size_t(b)] = 1 + (a * 37 + b * 11) % 250;
    test_graphs::writeGraphFile(QStringLiteral("complete.grf"), g);
    FloydWindow floyd;
    floyd.prepare(QStringLiteral("complete.grf"));
    floyd.show();
    QTest::mouseClick(floyd.startButton, Qt::LeftButton);
    ASSERT_GT(floyd.pauseCount(), 100000);
    // The step label shows six digits whole.
    floyd.goTo(floyd.pauseCount() - 1);
    EXPECT_LE(floyd.stepLabel->fontMetrics().horizontalAdvance(floyd.stepLabel->text()), floyd.stepLabel->width());
    // A jump back to pause 7, then straight to the end, must show the end's matrices.
    floyd.goTo(7);
    floyd.goTo(floyd.pauseCount());
    const walk::Scene& end = floyd.scene();
    for (int i = 1; i <= 100; ++i)
        for (int j = 1; j <= 100; ++j) {
            // Grid cells are 0-based while vertices are 1-based; every cell must match the
            // distance and predecessor read from the end scene, with no highlight left.
            ASSERT_EQ(floyd.distances->number(i - 1, j - 1), walk::FloydWarshall::distance(end, i, j)) << i << "," << j;
            ASSERT_EQ(floyd.previous->number(i - 1, j - 1), walk::FloydWarshall::previous(end, i, j)) << i << "," << j;
            ASSERT_EQ(floyd.distances->background(i - 1, j - 1), W) << i << "," << j;
        }
}
