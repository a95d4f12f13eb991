#pragma once
// A walk: one graph algorithm of the viewer, without any window. It runs from a start vertex and
// records the run as a sequence of pauses, each the scene that the walkthrough window shows at
// that moment; the window only shows the scenes. A walk also knows its listing, what its window
// shows after being opened, and the columns it adds to a printed trace.
#include "graph/ugraf.h"
#include "walk/recording.h"
#include "walk/scene.h"

#include <QString>
#include <QStringList>

namespace walk {

// Colours of the walkthroughs (0x00BBGGRR).
namespace colors {
inline constexpr Color white = 0xFFFFFF;        // vertex not reached
inline constexpr Color visited = 0x92FEEE;      // depth-first: visited; breadth-first: taken last
inline constexpr Color current = 0xC8FF91;      // depth-first: innermost call; breadth-first: taken earlier
inline constexpr Color waiting = 0xFF91C8;      // breadth-first: waiting in the queue
inline constexpr Color edgeIdle = 0x000000;     // black
inline constexpr Color edgePath = 0xFF0000;     // blue
inline constexpr Color edgeExamined = 0x0000FF; // red
} // namespace colors

// The visited array's letter for a flag: "T" or "F".
const QString& visitedLetter(bool seen);

class Walk {
public:
    virtual ~Walk() = default;

    // The algorithm's listing, one statement a line; the scenes' line numbers index it.
    virtual const QStringList& listing() const = 0;
    // How this walk's scenes are laid out for a graph of n vertices.
    virtual Layout layout(int n) const = 0;
    // What the window shows after it is opened on a graph: every vertex white, every visited
    // flag false, every edge black, the walk's displays as the opening leaves them. What the
    // opening does not reset (the highlighted line, and what the walk says) is kept from the
    // scene shown until then; `previous` is an empty Scene() before the first opening.
    virtual Scene opening(const Tgraf& graph, const Scene& previous) const = 0;
    // Runs the algorithm on the graph from the start vertex and records the run, starting from
    // the scene shown when the run starts (of this walk's layout for the graph). Throws
    // toolkit::Error when the start vertex is not a vertex of the graph.
    Recording record(const Tgraf& graph, int start, const Scene& shown) const;

    // The walk's own columns of a trace line: the stack or queue lines joined by " | ", the
    // loop-variable display, the visited array as letters, the output.
    virtual QStringList traceColumns(const Scene& scene) const = 0;

protected:
    // Performs the run: sets what each step changes and calls pause() at every pause; leaves
    // the scene of the end of the run.
    virtual void run(Recorder& recorder, const Tgraf& graph, int start) const = 0;
};

// The visited array of a scene as letters, "TTF…".
QString visitedLetters(const Scene& scene);
// A shown text for a trace: without its leading and trailing blanks, tabs and line ends as blanks.
QString traceText(const QString& text);

} // namespace walk
