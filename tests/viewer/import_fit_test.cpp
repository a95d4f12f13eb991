// A graph that other tools wrote without positions, laid out on import, is whole in the
// walkthrough windows' graph panel at its design size: every marker inside the panel's bevel,
// and no two markers on each other.
#include "exchange/exchange.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"

#include "common/support.h"

#include <QByteArray>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::WorkDir;
using testing_support::writeBytes;

// Builds a directed cycle v1 -> v2 -> ... -> vn, where v % n + 1 sends vn back to v1. With chords,
// every third vertex in the first half also links to the vertex opposite it. For n = 30 that adds
// 3->18, 6->21, 9->24, 12->27 and 15->30.
QByteArray cycleDot(int n, bool chords)
{
    QByteArray t = "digraph {";
    for (int v = 1; v <= n; ++v) {
        t += " v" + QByteArray::number(v) + " -> v" + QByteArray::number(v % n + 1) + ";";
        if (chords && v % 3 == 0 && v <= n / 2) // across the cycle
            t += " v" + QByteArray::number(v) + " -> v" + QByteArray::number(v + n / 2) + ";";
    }
    return t + " }";
}

// Lists each unordered pair once, since b starts at a + 1, so 12 vertices give 66 edges. Vertices
// are named by bare numbers.
QByteArray completeDot(int n)
{
    QByteArray t = "graph {";
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            t += " " + QByteArray::number(a) + " -- " + QByteArray::number(b) + ";";
    return t + " }";
}

// Only nodes n0 .. n(n-1), with no edges, so the layout gets no links to go by.
QByteArray isolatedGraphml(int n)
{
    QByteArray t = "<graphml><graph edgedefault=\"undirected\">";
    for (int v = 0; v < n; ++v)
        t += "<node id=\"n" + QByteArray::number(v) + "\"/>";
    return t + "</graph></graphml>";
}

} // namespace

TEST(ImportFit, LaidOutGraphsStandWholeInTheGraphPanel)
{
    const struct {
        const char* name;
        const char* file;
        QByteArray text;
        int count;
    } cases[] = {
        {"two vertices", "ket.dot", "graph { a -- b }", 2},
        {"path of 8", "ut.gv", "graph { a -- b -- c -- d -- e -- f -- g -- h }", 8},
        {"complete 12", "teljes.dot", completeDot(12), 12},
        {"cycle of 30 with chords", "kor.dot", cycleDot(30, true), 30},
        {"cycle of 100", "nagy.dot", cycleDot(100, false), 100},
        {"100 isolated vertices", "pontok.graphml", isolatedGraphml(100), 100},
    };
    // Factories, so each case gets fresh windows of each of the four kinds.
    const std::function<std::unique_ptr<viewer::WalkFrame>()> windows[] = {
        [] { return std::make_unique<viewer::DepthFirstWindow>(); },
        [] { return std::make_unique<viewer::BreadthFirstWindow>(); },
        [] { return std::make_unique<viewer::DijkstraWindow>(); },
        [] { return std::make_unique<viewer::FloydWindow>(); },
    };
    WorkDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromLatin1(c.file);
        writeBytes(file, c.text);
        const exchange::Import imported = exchange::importFile(file);
        // Stops this case before saving, so no window reads a graph of the wrong size.
        ASSERT_EQ(imported.graph.count, c.count);
        // Every window loads the graph from this file, which each case overwrites.
        imported.graph.save(QStringLiteral("g.txt"));
        for (const auto& make : windows) {
            const std::unique_ptr<viewer::WalkFrame> window = make();
            // Puts the window's class in failure messages, telling the four kinds apart.
            SCOPED_TRACE(window->metaObject()->className());
            window->prepare(QStringLiteral("g.txt"));
            window->show();
            const viewer::GraphPanel& panel = *window->graphPanel;
            ASSERT_EQ(panel.graph.count, c.count);
            // Shrinks the panel by one pixel on each side.
            const QRect inside = panel.rect().adjusted(1, 1, -1, -1); // within the bevel
            for (int v = 1; v <= c.count; ++v) {
                // Markers are indexed from 1 up to count, matching vertex numbers; slot 0 is not
                // checked.
                const drawing::VertexMarker* m = panel.markers[std::size_t(v)];
                ASSERT_NE(m, nullptr);
                EXPECT_TRUE(inside.contains(m->geometry())) << "vertex " << v;
                // Checks each unordered pair once (u < v), so 100 vertices give 4950 pairs.
                for (int u = 1; u < v; ++u) {
                    const drawing::VertexMarker* o = panel.markers[std::size_t(u)];
                    // A marker's size and a margin between the centres.
                    EXPECT_GE(std::hypot(m->centreX() - o->centreX(), m->centreY() - o->centreY()),
                              drawing::VertexMarker::size + 4)
                        << "vertices " << u << " and " << v;
                }
            }
        }
    }
}
