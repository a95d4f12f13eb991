#pragma once
// Helpers for the walkthrough tests: graph files written in a test's own folder, and a driver
// that plays the user through a whole run: it presses the start vertex at the pick and, at every
// pause, records the highlighted listing line, lets the test look, then presses "Tovább >".
#include "common/graphs.h"
#include "common/support.h"
#include "graph/graph.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "viewer/walkframe.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace walk_test {

using test_graphs::Edge;

// Writes a graph file (test_graphs::graph) and returns the graph.
inline graph::Graph writeGraph(const QString& fileName, int count, bool directed, const std::vector<Edge>& edges,
                               bool weighted = false)
{
    graph::Graph g = test_graphs::makeGraph(count, directed, edges, weighted);
    test_graphs::writeGraphFile(fileName, g);
    return g;
}

// The chain 1 -> 2 -> ... -> n (directed) laid out on a grid.
inline void writeChain(const QString& fileName, int n)
{
    graph::Graph g;
    g.count = n;
    g.directed = true;
    for (int v = 1; v < n; ++v)
        g.matrix[std::size_t(v)][std::size_t(v + 1)] = 1;
    for (int v = 1; v <= n; ++v)
        g.coords[std::size_t(v)] = {20 + 30 * ((v - 1) % 10), 20 + 20 * ((v - 1) / 10)};
    test_graphs::writeGraphFile(fileName, g);
}

// Plays one run of a walkthrough window as the user does: presses "|<< Indítás", then the start
// vertex at the pick and, at every pause, records the highlighted listing line, lets the test
// look, then presses "Tovább >", until the run is over.
class RunDriver {
public:
    RunDriver(viewer::WalkFrame& frame, int start) : frame_(frame), start_(start) {}

    // Called at the pick, before the start vertex is pressed.
    std::function<void()> atPick;
    // Called at every pause with its number (from 0), after the line is recorded; returns
    // whether to press "Tovább >" (false: the test pressed something itself).
    std::function<bool(int pause)> atPause;

    std::vector<int> lines; // the highlighted line at each pause
    int picks = 0;

    // Presses "|<< Indítás" and plays the run to its end.
    void run()
    {
        QTest::mouseClick(frame_.startButton, Qt::LeftButton);
        if (frame_.picking()) {
            ++picks;
            if (atPick)
                atPick();
            if (frame_.picking()) {
                drawing::VertexMarker* marker = frame_.graphPanel->markers.at(std::size_t(start_));
                QTest::mouseClick(marker, Qt::LeftButton, {}, QPoint(9, 9));
            }
        }
        while (frame_.running() && !frame_.picking()) {
            if (lines.size() > 1000000) {
                ADD_FAILURE() << "the run does not end";
                return;
            }
            lines.push_back(frame_.currentLine);
            const bool press = atPause ? atPause(int(lines.size()) - 1) : true;
            if (press)
                QTest::mouseClick(frame_.nextButton, Qt::LeftButton);
        }
    }

private:
    viewer::WalkFrame& frame_;
    int start_;
};

// The two walkthrough windows, for tests that hold for both.
enum class Window { DepthFirst, BreadthFirst };

inline std::unique_ptr<viewer::WalkFrame> makeWindow(Window w)
{
    if (w == Window::DepthFirst)
        return std::make_unique<viewer::DepthFirstWindow>();
    return std::make_unique<viewer::BreadthFirstWindow>();
}

// Every walkthrough window, for tests that hold for all of them.
enum class WindowKind { DepthFirst, BreadthFirst, Floyd, Dijkstra, BellmanFord, Prim, Kruskal, TopologicalOrder };

inline std::unique_ptr<viewer::WalkFrame> makeAnyWindow(WindowKind kind)
{
    switch (kind) {
    case WindowKind::DepthFirst:
        return std::make_unique<viewer::DepthFirstWindow>();
    case WindowKind::BreadthFirst:
        return std::make_unique<viewer::BreadthFirstWindow>();
    case WindowKind::Floyd:
        return std::make_unique<viewer::FloydWindow>();
    case WindowKind::Dijkstra:
        return std::make_unique<viewer::DijkstraWindow>();
    case WindowKind::BellmanFord:
        return std::make_unique<viewer::BellmanFordWindow>();
    case WindowKind::Prim:
        return std::make_unique<viewer::PrimWindow>();
    case WindowKind::Kruskal:
        return std::make_unique<viewer::KruskalWindow>();
    case WindowKind::TopologicalOrder:
        break;
    }
    return std::make_unique<viewer::TopologicalOrderWindow>();
}

inline std::string windowName(const ::testing::TestParamInfo<Window>& info)
{
    return info.param == Window::DepthFirst ? "DepthFirst" : "BreadthFirst";
}

// The texts of one row of a string grid, columns 0 .. count - 1.
inline QStringList gridRow(const widgets::StringGrid& grid, int row, int count)
{
    QStringList texts;
    for (int c = 0; c < count; ++c)
        texts << grid.cell(c, row);
    return texts;
}

inline std::vector<toolkit::Color> vertexColours(const viewer::WalkFrame& frame)
{
    std::vector<toolkit::Color> colours;
    for (int v = 1; v <= frame.graphPanel->graph.count; ++v)
        colours.push_back(frame.graphPanel->markers.at(std::size_t(v))->brushColor());
    return colours;
}

inline int selectedListingLine(const viewer::WalkFrame& frame)
{
    const auto selected = frame.listing->selectedItems();
    if (selected.isEmpty())
        return -1;
    return frame.listing->row(selected.front());
}

// What the graph panel shows, with pending paints done.
inline QImage graphPixels(viewer::WalkFrame& frame)
{
    QApplication::processEvents();
    return frame.graphPanel->picture();
}

// Plays a run from the start vertex forward, as the user does, in a window made by `make`, noting
// what `displays` and the graph's pixels show at every pause and at the end. Then, in a second
// window, moves by random routes (next, back, the timeline, the end, the first pause, a jump) and
// expects at every position what stepping forward showed there.
inline void expectAnyRouteShowsTheSame(const std::function<std::unique_ptr<viewer::WalkFrame>()>& make, int start,
                                       const std::function<QStringList(const viewer::WalkFrame&)>& displays,
                                       std::mt19937& rng, int moves, const std::string& what)
{
    auto forward = make();
    RunDriver driver(*forward, start);
    std::vector<QStringList> texts;
    std::vector<QImage> pixels;
    driver.atPause = [&](int) {
        texts.push_back(displays(*forward));
        pixels.push_back(graphPixels(*forward));
        return true;
    };
    driver.run();
    texts.push_back(displays(*forward));
    pixels.push_back(graphPixels(*forward));

    auto routed = make();
    QTest::mouseClick(routed->startButton, Qt::LeftButton);
    routed->pick(start);
    const int end = routed->pauseCount();
    ASSERT_EQ(end + 1, int(texts.size())) << what;
    std::uniform_int_distribution<int> route(0, 5);
    std::uniform_int_distribution<int> anywhere(0, end);
    for (int move = 0; move < moves; ++move) {
        switch (route(rng)) {
        case 0:
            QTest::mouseClick(routed->nextButton, Qt::LeftButton);
            break;
        case 1:
            QTest::mouseClick(routed->backButton, Qt::LeftButton);
            break;
        case 2:
            routed->timeline->setValue(anywhere(rng));
            break;
        case 3:
            QTest::mouseClick(routed->endButton, Qt::LeftButton);
            break;
        case 4:
            routed->firstPause();
            break;
        default:
            routed->goTo(anywhere(rng));
            break;
        }
        const int k = routed->position();
        ASSERT_EQ(displays(*routed), texts[std::size_t(k)]) << what << ", position " << k;
        ASSERT_EQ(graphPixels(*routed), pixels[std::size_t(k)]) << what << ", position " << k;
    }
}

} // namespace walk_test
