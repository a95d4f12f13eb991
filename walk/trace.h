#pragma once
// The printable trace of a run: UTF-8 text, one line per pause, its fields separated by tabs:
// the pause number (from 1), the highlighted listing line (0-based), that line's text, then the
// walk's own columns (the stack or queue lines joined by " | ", the loop-variable display, the
// visited array as T/F letters, the output). A walk with a result (the shortest paths) closes it
// with the result's lines. A heading of comment lines, each beginning with "# ", can go before the
// lines: the graph's name and file, the algorithm, the start vertex and the column titles.
#include "graph/graph.h"
#include "walk/recording.h"
#include "walk/walk.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace walk {

// The lines of every pause, then the result's lines unless the run ended without a result.
QByteArray trace(const Walk& walk, Recording& recording);

// The graph's name for a graph file: the name of its entry in the catalogue of the file's folder,
// or, when there is none (or it cannot be read), the file's name without its extension.
QString graphNameOf(const QString& fileName);

// The heading of a trace, "# " lines: the graph's name and file, the algorithm, the start vertex
// (for a walk that needs one) and the column titles, separated by tabs as the fields are.
QByteArray traceHeading(const Walk& walk, const QString& graphName, const QString& fileName, int start);

// Everything a worksheet of a run shows: the graph with its name and file, the algorithm and its
// listing, the start vertex (0 for a walk without one), the tables the student fills in (filled
// in from the run, for the answer key) and the run's questions with their answers.
struct Worksheet {
    QString graphName;
    QString fileName;
    QString algorithm;
    int start = 0;
    graph::Graph graph;
    QStringList listing;
    std::vector<WorksheetTable> tables;
    std::vector<Question> questions;
};
// The worksheet of a recorded run; throws Refused, with the reason, when the run ended without a
// result (there is no answer key then). The recording's position is kept.
Worksheet makeWorksheet(const Walk& walk, const graph::Graph& graph, Recording& recording, const QString& graphName,
                        const QString& fileName, int start);

// The walk a name stands for: "dfs" depth-first, "bfs" breadth-first, "dijkstra" Dijkstra's
// algorithm, "floyd" Floyd-Warshall, "floyd-all" Floyd-Warshall pausing at every comparison,
// "bellman-ford" Bellman-Ford, "prim" Prim's and "kruskal" Kruskal's minimum spanning tree,
// "topo" the topological order; none for another name.
std::unique_ptr<Walk> walkNamed(const QString& name);

// The trace of a whole run of the named walk on a graph file from a start vertex, the run
// starting from the scene a freshly opened window shows: its heading, its lines, then the
// result's lines. A walk that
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

// The worksheet of a whole run of the named walk on a graph file from a start vertex, as
// traceOfFile runs it, with the same errors; a run that ends without a result throws Refused
// without steps.
Worksheet worksheetOfFile(const QString& walkName, const QString& fileName, const QString& start,
                          QString* warning = nullptr);

} // namespace walk
