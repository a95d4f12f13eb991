// The sample catalogue in examples/: every file in the exact formats, the catalogue agreeing with
// the graph files, and layouts that fit the viewer's graph panel.
#include "common/support.h"
#include "graph/catalogue.h"
#include "graph/graph.h"
#include "views/cataloguegrid.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#ifndef EXAMPLES_DIR
#error "EXAMPLES_DIR must name the examples folder"
#endif

using testing_support::readBytes;
using testing_support::WorkDir;

namespace {

// The folder comes from the EXAMPLES_DIR macro; without it the file stops compiling at the #error
// above.
const QString examples = QStringLiteral(EXAMPLES_DIR);

QString example(const QString& name)
{
    return QDir(examples).filePath(name);
}

// Distance from p to the closed segment a–b: t is p's projection onto the line through a and b as
// a fraction of the segment, clamped to [0, 1] so that a point beyond an end is measured to that
// end. Example: a = (0, 0), b = (10, 0), p = (15, 3) gives t = 1.5, clamped to 1, and a distance
// of hypot(5, 3) ≈ 5.83.
double distanceToSegment(graph::Coord p, graph::Coord a, graph::Coord b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Vertices reachable from vertex 1 along the edges' directions.
std::vector<bool> reachableFromFirst(const graph::Graph& g)
{
    // Depth-first search with an explicit stack; seen is indexed by vertex number with slot 0
    // unused, and a vertex is marked when pushed, so each one enters the stack at most once.
    std::vector<bool> seen(g.count + 1, false);
    std::vector<int> stack{1};
    seen[1] = true;
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        // Any non-zero entry, a negative weight included, counts as an edge from a to b.
        for (int b = 1; b <= g.count; ++b)
            if (g.matrix[a][b] != 0 && !seen[b]) {
                seen[b] = true;
                stack.push_back(b);
            }
    }
    return seen;
}

} // namespace

TEST(Examples, CatalogueIsInTheExactFormatAndListsEveryGraphFile)
{
    graph::Catalogue list;
    views::CatalogueGrid grid;
    grid.setCatalogue(&list);
    EXPECT_EQ(list.load(example(graph::catalogue::fileName)), QString());
    // The sample catalogue must hold between 5 and 8 entries; the loops below read rows 1 to
    // entryCount through the grid.
    ASSERT_GE(grid.entryCount(), 5);
    ASSERT_LE(grid.entryCount(), 8);
    // Writing the loaded catalogue back must give the file's own bytes, so the sample is already
    // in the exact form the program writes.
    EXPECT_EQ(list.toBytes(), readBytes(example(graph::catalogue::fileName)));

    QStringList files;
    for (int r = 1; r <= grid.entryCount(); ++r) {
        const QString name = grid.cell(graph::catalogue::NameCol, r);
        const QString file = grid.cell(graph::catalogue::FileCol, r);
        SCOPED_TRACE(file.toStdString());
        EXPECT_FALSE(name.isEmpty());
        EXPECT_LE(name.size(), graph::catalogue::maxNameLength);
        EXPECT_LE(file.size(), graph::catalogue::maxNameLength);
        for (QChar c : file)
            EXPECT_TRUE(c.unicode() > 32 && c.unicode() < 127) << "file names are plain ASCII";
        files << file;
    }
    // With the catalogue's own file added, the sorted names must equal the folder's files exactly:
    // a stray file, an entry with no file or a file listed twice all make the lists differ.
    files << graph::catalogue::fileName;
    files.sort();
    EXPECT_EQ(QDir(examples).entryList(QDir::Files, QDir::Name), files);
}

TEST(Examples, EveryGraphFileMatchesItsEntryAndWhatSaveWrites)
{
    graph::Catalogue list;
    views::CatalogueGrid grid;
    grid.setCatalogue(&list);
    list.load(example(graph::catalogue::fileName));
    WorkDir dir;
    bool hungarianName = false, negativeWeight = false, unreachable = false;
    int directedWeighted = 0, undirectedUnweighted = 0;
    for (int r = 1; r <= grid.entryCount(); ++r) {
        const QString file = grid.cell(graph::catalogue::FileCol, r);
        SCOPED_TRACE(file.toStdString());
        auto g = std::make_unique<graph::Graph>();
        ASSERT_NO_THROW(g->load(example(file)));

        EXPECT_EQ(grid.cell(graph::catalogue::VertexCountCol, r), QString::number(g->count));
        EXPECT_EQ(grid.cell(graph::catalogue::EdgeCountCol, r), QString::number(g->edgeCount()));
        EXPECT_EQ(grid.cell(graph::catalogue::DirectedCol, r),
                  g->directed ? graph::catalogue::directedText : graph::catalogue::undirectedText);
        EXPECT_EQ(grid.cell(graph::catalogue::WeightedCol, r),
                  g->weighted ? graph::catalogue::weightedText : graph::catalogue::unweightedText);

        // The sample must be byte for byte what save writes for the graph it loads to.
        g->save(QStringLiteral("saved.txt"));
        EXPECT_EQ(readBytes(QStringLiteral("saved.txt")), readBytes(example(file)));

        // The matrix agrees with the flags.
        for (int a = 1; a <= g->count; ++a)
            for (int b = 1; b <= g->count; ++b) {
                if (!g->weighted) {
                    EXPECT_TRUE(g->matrix[a][b] == 0 || g->matrix[a][b] == 1) << a << "," << b;
                }
                if (!g->directed) {
                    EXPECT_EQ(g->matrix[a][b], g->matrix[b][a]) << a << "," << b;
                }
                negativeWeight = negativeWeight || g->matrix[a][b] < 0;
            }
        EXPECT_GE(g->count, 2);
        EXPECT_GE(g->edgeCount(), 1);

        // The layout fits the viewer's 369 x 257 graph panel: centres inside, markers well apart,
        // no edge running across a marker that is not its own.
        for (int v = 1; v <= g->count; ++v) {
            EXPECT_GE(g->coords[v].x, 15) << v;
            EXPECT_LE(g->coords[v].x, 350) << v;
            EXPECT_GE(g->coords[v].y, 15) << v;
            EXPECT_LE(g->coords[v].y, 225) << v;
            // w starts after v, so each pair of markers is measured once; their centres must be at
            // least 40 apart.
            for (int w = v + 1; w <= g->count; ++w)
                EXPECT_GE(std::hypot(g->coords[v].x - g->coords[w].x, g->coords[v].y - g->coords[w].y), 40.0)
                    << v << " and " << w;
        }
        for (int a = 1; a <= g->count; ++a)
            for (int b = 1; b <= g->count; ++b) {
                if (g->matrix[a][b] == 0)
                    continue;
                EXPECT_NE(a, b) << "no loops in the samples";
                for (int v = 1; v <= g->count; ++v) {
                    if (v != a && v != b) {
                        // Every other marker's centre must lie at least 15 from the edge's
                        // segment; an undirected edge is checked from both of its entries.
                        EXPECT_GE(distanceToSegment(g->coords[v], g->coords[a], g->coords[b]), 15.0)
                            << "edge " << a << "-" << b << " crosses marker " << v;
                    }
                }
            }

        const QString name = grid.cell(graph::catalogue::NameCol, r);
        hungarianName = hungarianName || (name.contains(QStringLiteral("ő")) && name.contains(QStringLiteral("ű")));
        if (g->directed) {
            const std::vector<bool> seen = reachableFromFirst(*g);
            // The search starts past slot 0, which never gets set; any false left marks a vertex
            // that vertex 1 cannot reach.
            unreachable = unreachable || std::find(seen.begin() + 1, seen.end(), false) != seen.end();
        }
        // The bools add as 0 or 1, counting the graphs of each of the two kinds.
        directedWeighted += g->directed && g->weighted;
        undirectedUnweighted += !g->directed && !g->weighted;
    }
    // The kinds of graph the samples are there to show.
    EXPECT_TRUE(hungarianName);
    EXPECT_TRUE(negativeWeight);
    EXPECT_TRUE(unreachable);
    EXPECT_GE(directedWeighted, 1);
    EXPECT_GE(undirectedUnweighted, 1);
}
