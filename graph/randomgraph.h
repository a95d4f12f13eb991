#pragma once
// Random graphs from a seed: the same options give the same graph on every machine, in every
// version of the program that keeps this generator (randomGeneratorVersion). A class can so be
// given one graph by a few words: "the seed 2024, 8 vertices".
//
// The generator, version 1. Its only source of chance is std::mt19937 (the 32-bit Mersenne
// Twister, whose every output the C++ standard fixes) seeded with the seed; no standard
// distribution and no floating point is used, because their results may differ between
// libraries and machines. Each draw takes the engine's next 32-bit output x:
// - a number below `bound` (at most 2^32): outputs at or above the largest multiple of `bound`
//   not above 2^32 are skipped, and the first other x gives x mod bound;
// - a chance of p millionths is a number below 1,000,000 that is less than p.
// The draws come in this order, vertices numbered 1..n:
// 1. Density: every pair in row order (a = 1..n; undirected b = a+1..n, directed b = 1..n but
//    not a) gets an edge at the chance of the density.
//    Tree: a Prüfer sequence of n - 2 numbers below n (each plus one is a vertex), decoded in
//    the usual way (the smallest leaf joins the sequence's next vertex; the last two left are
//    joined): every tree of n numbered vertices is as likely as any other. A directed tree has
//    its edges pointing away from vertex 1, so that every vertex can be reached from it.
//    Connected: the tree of the previous point, then every pair in row order that has no edge
//    yet gets one at the chance of connectedExtra. Undirected it is connected; directed every
//    vertex can be reached from vertex 1.
// 2. Weights: every edge in row order (undirected only a < b) gets a number k below the count
//    of non-zero values in [minWeight, maxWeight]; its weight is the k-th of them from the
//    lowest. An unweighted graph's edges are 1; an undirected graph's matrix is symmetric.
// Loops (an edge from a vertex to itself) are never made. Positions are left at 0: placing the
// vertices is the layout's work.
#include "graph/graph.h"

#include <cstdint>

namespace graph {

inline constexpr int randomGeneratorVersion = 1;

struct RandomGraphOptions {
    enum class Shape { Density, Tree, Connected };

    static constexpr int minCount = 2;
    static constexpr int maxCount = Graph::capacity;
    // Chances in millionths.
    static constexpr std::int32_t certain = 1'000'000;
    static constexpr std::int32_t defaultDensity = 300'000;
    // Connected: a tree and a few more edges, few enough for a picture that is easy to follow.
    static constexpr std::int32_t connectedExtra = 100'000;

    int count = 8;
    std::uint32_t seed = 0;
    bool directed = false;
    bool weighted = false;
    std::int32_t minWeight = 1;
    std::int32_t maxWeight = 10;
    Shape shape = Shape::Density;
    std::int32_t density = defaultDensity; // Density: the chance of each pair, 0..certain
};

// Refuses options the generator cannot follow with toolkit::Error (a Hungarian message): a
// vertex count outside 2..100, a density outside 0..1, a weight range that is empty or holds
// only 0 (the value of no edge).
void checkRandomGraphOptions(const RandomGraphOptions& options);

// The graph of the options, by the generator described above; checks them first.
Graph randomGraph(const RandomGraphOptions& options);

} // namespace graph
