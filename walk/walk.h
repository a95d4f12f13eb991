#pragma once
// A walk: one graph algorithm of the viewer, without any window. It runs from a start vertex (or
// on the whole graph) and records the run as a sequence of pauses, each the scene that the
// walkthrough window shows at that moment; the window only shows the scenes. A walk also knows
// its listing, what its window shows after being opened, the columns it adds to a printed trace,
// and what a click on a vertex shows after the end of a run, and derives from a recorded run the
// questions for a student and the steps of a hand run.
#include "graph/graph.h"
#include "toolkit/error.h"
#include "walk/questions.h"
#include "walk/recording.h"
#include "walk/scene.h"
#include "walk/worksheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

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
// Shortest paths: the same colours in the same senses, and two of their own for the path shown
// after the end of a run.
inline constexpr Color finished = current;         // Dijkstra: finished vertex
inline constexpr Color chosen = visited;           // Dijkstra: the round's vertex; Floyd-Warshall: k
inline constexpr Color reached = waiting;          // Dijkstra: a distance known; Floyd-Warshall: i and j
inline constexpr Color treeEdge = edgePath;        // Dijkstra: edge of the shortest-path tree
inline constexpr Color relaxedEdge = edgeExamined; // Dijkstra: the edge being relaxed
inline constexpr Color pathVertex = 0x3CAAFF;      // orange (red 255, green 170, blue 60)
inline constexpr Color pathEdge = 0xB400B4;        // magenta (red 180, green 0, blue 180)
// Spanning trees, Bellman-Ford and the topological order: the senses above, and these.
inline constexpr Color inTree = finished;        // a vertex of the tree; a vertex placed in the order
inline constexpr Color candidateEdge = 0x009600; // Prim: edge that gives a vertex its key (green)
inline constexpr Color discardedEdge = 0xA0A0A0; // Kruskal: rejected edge; topological order: edge removed
inline constexpr Color wrongVertex = 0x8080FF;   // Dijkstra: a distance that is wrong (light red)
inline constexpr Color cycleVertex = 0x3C3CDC;   // a vertex of the cycle found (red 220, green 60, blue 60)
inline constexpr Color cycleEdge = 0x0000C8;     // an edge of the cycle found (red 200)
} // namespace colors

// One entry of a walkthrough window's legend: a colour and what it means on a vertex or an edge.
struct LegendEntry {
    Color colour;
    bool edge; // an edge colour; else a vertex colour
    QString text;
    bool operator==(const LegendEntry&) const = default;
};

// A run that a walk does not make on a graph, or that ends without a result, and why: a negative
// edge for Dijkstra's algorithm, a negative cycle for Floyd-Warshall's. A printed trace carries
// the lines of the pauses made before the run stopped.
class Refused : public toolkit::Error {
public:
    explicit Refused(const QString& message, QByteArray steps = {}) : Error(message), steps(std::move(steps)) {}
    QByteArray steps;
};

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
    virtual Scene opening(const graph::Graph& graph, const Scene& previous) const = 0;
    // Runs the algorithm on the graph from the start vertex and records the run, starting from
    // the scene shown when the run starts (of this walk's layout for the graph). Throws
    // toolkit::Error when the start vertex is not a vertex of the graph (for a walk that needs
    // one), Refused when the walk does not run on the graph (see check).
    Recording record(const graph::Graph& graph, int start, const Scene& shown) const;

    // Whether a run starts from a vertex the user picks; a walk that needs none ignores `start`.
    virtual bool needsStart() const { return true; }
    // Throws Refused, with the reason, when the walk does not run on the graph.
    virtual void check(const graph::Graph& graph) const { (void)graph; }
    // Why the run that ended in this scene gave no result; empty when it gave one.
    virtual QString failure(const Scene& end) const
    {
        (void)end;
        return {};
    }
    // What the window says under its controls: guidance after the end of a run, or the failure.
    virtual QString note(const Scene& scene) const
    {
        (void)scene;
        return {};
    }
    // The lines that close a printed trace: the result of the run that ended in this scene.
    virtual QStringList resultLines(const Scene& end) const
    {
        (void)end;
        return {};
    }
    // After the end of a run on the graph: what the window shows when the user presses a vertex,
    // given the scene at the end of the run and the scene shown now (which may hold an earlier
    // answer).
    virtual Scene answerClick(const graph::Graph& graph, const Scene& end, const Scene& shown, int vertex) const
    {
        (void)graph;
        (void)end;
        (void)vertex;
        return shown;
    }

    // The explanation of the algorithm, one sentence a string, shown as one paragraph; empty for a
    // walk whose window brings its own.
    virtual QStringList explanation() const { return {}; }
    // What each vertex and edge colour of the walk means, for a legend; empty for a walk whose
    // window brings its own.
    virtual std::vector<LegendEntry> legend() const { return {}; }
    // What the user is to know before a run on the graph starts (the run is made all the same);
    // empty when nothing.
    virtual QString warning(const graph::Graph& graph) const
    {
        (void)graph;
        return {};
    }

    // The walk's own columns of a trace line: the stack or queue lines joined by " | ", the
    // loop-variable display, the visited array as letters, the output.
    virtual QStringList traceColumns(const Scene& scene) const = 0;
    // The titles of those columns, for the heading of a printed trace; a column without one is
    // named by its number.
    virtual QStringList traceColumnTitles() const { return {}; }
    // The algorithm's name as a heading names it ("mélységi bejárás"); a walk without one of its
    // own is called by a general name.
    virtual QString title() const;

    // The tables of a worksheet of the recorded run on the graph: what the student writes down,
    // filled in from the run (see walk/worksheet.h). A walk without tables of its own gets the
    // general ones: its trace columns at every pause where what it has built so far changes,
    // then its result lines. The recording's position is kept.
    virtual std::vector<WorksheetTable> worksheetTables(const graph::Graph& graph, Recording& recording) const;

    // The questions a student should be able to answer at the pauses of a run this walk recorded
    // on the graph, in the order of their pauses; none unless the walk has its own. The
    // recording's position is kept.
    virtual std::vector<Question> questions(const graph::Graph& graph, Recording& recording) const;
    // The hand run ("Gyakorlás") of the recorded run: the actions the student performs, in order,
    // each a question asked at the position where the one before it leads (its revealPosition);
    // none unless the walk has its own. The recording's position is kept.
    virtual std::vector<Question> practice(const graph::Graph& graph, Recording& recording) const;
    // Whether the walk has questions of its own (questions() above), and whether it has a hand run
    // (practice()); a walkthrough window offers its "Kérdések" and "Gyakorlás" modes only then.
    virtual bool asksQuestions() const { return false; }
    virtual bool runsByHand() const { return false; }

protected:
    // Performs the run: sets what each step changes and calls pause() at every pause; leaves
    // the scene of the end of the run.
    virtual void run(Recorder& recorder, const graph::Graph& graph, int start) const = 0;
};

// The visited array of a scene as letters, "TTF…".
QString visitedLetters(const Scene& scene);
// A shown text for a trace: without its leading and trailing blanks, tabs and line ends as blanks.
QString traceText(const QString& text);

} // namespace walk
