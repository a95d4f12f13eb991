/*
 * Builds reproducible random graphs from RandomGraphOptions. randomGraph checks the options, then
 * passes one Draws object, a Mersenne Twister seeded with the seed, through the structure step and
 * then addWeights. The structure step is either addByChance, or addTree followed by
 * pointAwayFromFirst and perhaps addByChance. Every step's draws depend on how many draws the
 * steps before it took. Only integer arithmetic on the engine's raw outputs is used, so the
 * results follow from the seed alone.
 */
#include "graph/randomgraph.h"

#include "toolkit/error.h"

#include <QCoreApplication>
#include <QString>
#include <random>
#include <vector>

namespace graph {

namespace {

using Options = RandomGraphOptions;

// The engine's draws, as the header describes them.
class Draws {
public:
    explicit Draws(std::uint32_t seed) : engine_(seed) {}

    // A number below bound (1..2^32), without the bias of a plain remainder.
    std::uint32_t below(std::uint64_t bound)
    {
        constexpr std::uint64_t range = std::uint64_t(1) << 32;
        // bound must be at least 1. Example: bound 1,000,000 gives a limit of 4,294,000,000, since
        // 2^32 mod 1,000,000 is 967,296. Outputs at or above the limit are drawn again, so every
        // remainder has the same number of sources; a bound of 2^32 accepts every output.
        const std::uint64_t limit = range - range % bound;
        for (;;) {
            // Masking keeps x within 32 bits whatever width the engine's result type has.
            const std::uint64_t x = std::uint64_t(engine_()) & 0xFFFF'FFFFu;
            if (x < limit)
                return std::uint32_t(x % bound);
        }
    }
    // A chance of 0 is never met, and certain (1,000,000) always is.
    bool chance(std::int32_t millionths) { return below(std::uint64_t(Options::certain)) < std::uint32_t(millionths); }

private:
    std::mt19937 engine_;
};

// The non-zero values of the weight range.
std::uint64_t weightChoices(const Options& o)
{
    // Computed in 64 bits so that a range as wide as the whole int32 span (2^32 values) does not
    // overflow. Example: -2..3 holds 6 values, 5 without 0.
    const std::uint64_t all = std::uint64_t(std::int64_t(o.maxWeight) - std::int64_t(o.minWeight) + 1);
    return o.minWeight <= 0 && o.maxWeight >= 0 ? all - 1 : all;
}

// A random tree of n vertices by a Prüfer sequence; matrix entries set to 1 both ways.
void addTree(Graph& g, Draws& draws)
{
    const int n = g.count;
    std::vector<int> sequence;
    // Needs n of at least 2. For n 2 the sequence is empty, and the final loop alone joins 1 and
    // 2.
    for (int k = 0; k < n - 2; ++k)
        sequence.push_back(int(draws.below(std::uint64_t(n))) + 1);
    std::vector<int> degree(std::size_t(n + 1), 1);
    for (int v : sequence)
        ++degree[std::size_t(v)];
    auto join = [&g](int a, int b) {
        g.matrix[std::size_t(a)][std::size_t(b)] = 1;
        g.matrix[std::size_t(b)][std::size_t(a)] = 1;
    };
    // Example: n 4 with sequence 3, 3 starts with degrees 1, 1, 3, 1. Vertex 1 joins 3, then 2
    // joins 3, which leaves 3 and 4 at degree 1 for the last loop to join.
    for (int v : sequence) {
        int leaf = 1;
        // Finds the smallest vertex whose remaining degree is 1; used leaves have dropped to 0 and
        // are passed over.
        while (degree[std::size_t(leaf)] != 1)
            ++leaf;
        join(leaf, v);
        --degree[std::size_t(leaf)];
        --degree[std::size_t(v)];
    }
    int first = 0;
    for (int v = 1; v <= n; ++v)
        if (degree[std::size_t(v)] == 1) {
            if (first == 0)
                first = v;
            else
                join(first, v);
        }
}

// Keeps of an undirected tree the direction of each edge away from vertex 1.
void pointAwayFromFirst(Graph& g)
{
    const int n = g.count;
    std::vector<bool> seen(std::size_t(n + 1), false);
    std::vector<int> queue{1};
    seen[1] = true;
    // A breadth-first walk from vertex 1 reaches each vertex of the connected tree once. Clearing
    // the entry back toward the vertex it came from keeps only the parent-to-child direction. The
    // walk must run on the bare tree, or it would follow extra edges too.
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int a = queue[k];
        for (int b = 1; b <= n; ++b)
            if (g.matrix[std::size_t(a)][std::size_t(b)] != 0 && !seen[std::size_t(b)]) {
                seen[std::size_t(b)] = true;
                g.matrix[std::size_t(b)][std::size_t(a)] = 0;
                queue.push_back(b);
            }
    }
}

// Every pair in row order without an edge gets one at the chance.
void addByChance(Graph& g, Draws& draws, std::int32_t millionths)
{
    const int n = g.count;
    for (int a = 1; a <= n; ++a)
        for (int b = g.directed ? 1 : a + 1; b <= n; ++b) {
            auto& entry = g.matrix[std::size_t(a)][std::size_t(b)];
            // Loops and existing edges are passed over without a draw, so which pairs use draws
            // depends on the edges already there.
            if (a == b || entry != 0)
                continue;
            if (draws.chance(millionths)) {
                entry = 1;
                if (!g.directed)
                    g.matrix[std::size_t(b)][std::size_t(a)] = 1;
            }
        }
}

void addWeights(Graph& g, Draws& draws, const Options& o)
{
    const int n = g.count;
    const std::uint64_t choices = weightChoices(o);
    for (int a = 1; a <= n; ++a)
        for (int b = g.directed ? 1 : a + 1; b <= n; ++b) {
            if (g.matrix[std::size_t(a)][std::size_t(b)] == 0)
                continue;
            // Example: weights -2..3 give 5 choices. k from 0 to 4 makes w -2, -1, then 0 becomes
            // 1, 1 becomes 2 and 2 becomes 3.
            std::int64_t w = std::int64_t(o.minWeight) + std::int64_t(draws.below(choices));
            if (o.minWeight <= 0 && w >= 0)
                ++w; // 0 is skipped: it means no edge
            // The cast cannot wrap: after the skip, w lies within minWeight..maxWeight.
            g.matrix[std::size_t(a)][std::size_t(b)] = std::int32_t(w);
            if (!g.directed)
                g.matrix[std::size_t(b)][std::size_t(a)] = std::int32_t(w);
        }
}

} // namespace

void checkRandomGraphOptions(const RandomGraphOptions& o)
{
    if (o.count < Options::minCount || o.count > Options::maxCount)
        throw toolkit::Error(
            //: %1–%2: the allowed vertex counts, %3: the one asked for.
            QCoreApplication::translate("graph::randomGraph", "Egy véletlen gráfnak %1–%2 szögpontja lehet, %3 nem.")
                .arg(Options::minCount)
                .arg(Options::maxCount)
                .arg(o.count));
    // Density is checked only for the shape that uses it.
    if (o.shape == Options::Shape::Density && (o.density < 0 || o.density > Options::certain))
        throw toolkit::Error(
            QCoreApplication::translate("graph::randomGraph", "A sűrűség egy 0 és 1 közötti valószínűség."));
    if (o.weighted) {
        // This test comes before weightChoices, which would turn a reversed range's negative size
        // into a huge unsigned one.
        if (o.minWeight > o.maxWeight)
            throw toolkit::Error(
                QCoreApplication::translate("graph::randomGraph",
                                            "A súlyok tartományában az alsó határ (%1) nagyobb a felsőnél (%2).")
                    .arg(o.minWeight)
                    .arg(o.maxWeight));
        if (weightChoices(o) == 0)
            throw toolkit::Error(QCoreApplication::translate("graph::randomGraph",
                                                             "A súlyok tartományában a 0-n kívül más értéknek is "
                                                             "lennie kell, mert a 0 azt jelenti, hogy nincs él."));
    }
}

Graph randomGraph(const RandomGraphOptions& o)
{
    checkRandomGraphOptions(o);
    Graph g;
    g.count = o.count;
    g.directed = o.directed;
    g.weighted = o.weighted;
    // One Draws object serves every step, so the weights drawn depend on the structure drawn
    // before them.
    Draws draws(o.seed);
    switch (o.shape) {
    case Options::Shape::Density:
        addByChance(g, draws, o.density);
        break;
    case Options::Shape::Tree:
    case Options::Shape::Connected:
        addTree(g, draws);
        // The tree is turned before the extra edges, so a pair whose reverse entry was cleared can
        // still get an edge by chance.
        if (o.directed)
            pointAwayFromFirst(g);
        if (o.shape == Options::Shape::Connected)
            addByChance(g, draws, Options::connectedExtra);
        break;
    }
    if (o.weighted)
        addWeights(g, draws, o);
    return g;
}

} // namespace graph
