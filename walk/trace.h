#pragma once
// The printable trace of a run: UTF-8 text, one line per pause, its fields separated by tabs:
// the pause number (from 1), the highlighted listing line (0-based), that line's text, then the
// walk's own columns (the stack or queue lines joined by " | ", the loop-variable display, the
// visited array as T/F letters, the output). A walk with a result (the shortest paths) closes it
// with the result's lines.
#include "walk/recording.h"
#include "walk/walk.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace walk {

// The lines of every pause, then the result's lines unless the run ended without a result.
QByteArray trace(const Walk& walk, Recording& recording);

// The walk a name stands for: "dfs" depth-first, "bfs" breadth-first, "dijkstra" Dijkstra's
// algorithm, "floyd" Floyd-Warshall, "floyd-all" Floyd-Warshall pausing at every comparison,
// "bellman-ford" Bellman-Ford, "prim" Prim's and "kruskal" Kruskal's minimum spanning tree,
// "topo" the topological order; none for another name.
std::unique_ptr<Walk> walkNamed(const QString& name);

// The trace of a whole run of the named walk on a graph file from a start vertex, the run
// starting from the scene a freshly opened window shows, then the result's lines. A walk that
// needs no start vertex takes any integer and ignores it. Throws toolkit::Error with a message
// for an unknown walk, a file that cannot be read and a start that is not a vertex (or not an
// integer); Refused for a run the walk does not make (no steps) or one that ends without a
// result (with the steps made until then). What the walk warns of before the run (see
// Walk::warning) goes into `warning`, when given, before the run is made.
QByteArray traceOfFile(const QString& walkName, const QString& fileName, const QString& start,
                       QString* warning = nullptr);

// The answer key of a run's questions: UTF-8 text, one line per question, its fields separated by
// tabs: the pause number (from 1, as the timeline counts), the kind, the question, the right
// answer as Answer::text() writes it, and the explanation.
QByteArray answerKey(const std::vector<Question>& questions);

// The answer key of a whole run of the named walk on a graph file from a start vertex, as
// traceOfFile runs it, with the same errors; a run that ends without a result throws Refused
// with the key of the questions up to the stop.
QByteArray answerKeyOfFile(const QString& walkName, const QString& fileName, const QString& start,
                           QString* warning = nullptr);

} // namespace walk
