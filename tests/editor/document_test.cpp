// The edited graph as a document, and the undo commands on it, without a window: each edit and
// the signal that tells it, each command done, undone and redone, and random sequences of
// commands walked back and forth, compared at every step with a replay of the edits on the graph
// read from the file.
#include "editor_support.h"

#include "editor/editcommands.h"
#include "editor/graphdocument.h"
#include "toolkit/error.h"

#include <QUndoStack>
#include <functional>
#include <optional>
#include <random>

using namespace editor_testing;
using editor::GraphDocument;

namespace {

// Builds the graph and turns it into file bytes, so every expected state is compared byte for byte
// with the document's `toBytes`.
QByteArray bytesOf(const GraphSetup& setup)
{
    return test_graphs::graphFileBytes(makeGraph(setup));
}

// Every signal of the document, in words.
class SignalLog {
public:
    // Each signal appends one line in the order it comes, so a test checks both which signals came
    // and how many. Deleting vertex 2 and putting it back gives "removed 2", "added 2".
    explicit SignalLog(GraphDocument& document)
    {
        QObject::connect(&document, &GraphDocument::vertexAdded, &context_,
                         [this](int v) { lines << QStringLiteral("added %1").arg(v); });
        QObject::connect(&document, &GraphDocument::vertexRemoved, &context_,
                         [this](int v) { lines << QStringLiteral("removed %1").arg(v); });
        QObject::connect(&document, &GraphDocument::vertexMoved, &context_,
                         [this](int v) { lines << QStringLiteral("moved %1").arg(v); });
        QObject::connect(&document, &GraphDocument::edgeChanged, &context_,
                         [this](int a, int b) { lines << QStringLiteral("edge %1 %2").arg(a).arg(b); });
        QObject::connect(&document, &GraphDocument::reset, &context_, [this] { lines << QStringLiteral("reset"); });
    }
    QStringList lines;

private:
    // Declared after `lines`, so it is destroyed first and no lambda can append to a list that is
    // already gone.
    QObject context_; // the connections end with the log
};

// A copy of the graph kept up from the signals alone, as the edit form keeps what it shows: a new
// last vertex brings its row, column and position, any other added or removed vertex the whole
// graph, a move the vertex's position, an edge signal the two entries it names. A signal that is
// missing or names too little leaves the copy behind.
class Follower {
public:
    explicit Follower(GraphDocument& document) : document_(document)
    {
        // After a load or close, only the whole graph can be trusted, so the copy is taken again
        // in full.
        QObject::connect(&document, &GraphDocument::reset, &context_, [this] { copy_ = document_.graph(); });
        QObject::connect(&document, &GraphDocument::vertexAdded, &context_, [this](int v) {
            const graph::Graph& g = document_.graph();
            // Only a vertex appended as the new last one can be patched in place. Adding to 3
            // vertices tells 4 with count 4, so it is patched. `insertVertex` of 2 leaves count 3,
            // so 2 != 3 and the whole graph is copied, because later vertices shifted.
            if (v != g.count) {
                copy_ = g;
                return;
            }
            // The count goes first, so the copy covers the new row and column before they are
            // filled.
            copy_.count = g.count;
            // Runs k over every vertex, the new one included, so row v, column v and a loop at (v,
            // v) all come across.
            for (int k = 1; k <= g.count; ++k) {
                copy_.matrix[std::size_t(v)][std::size_t(k)] = g.matrix[std::size_t(v)][std::size_t(k)];
                copy_.matrix[std::size_t(k)][std::size_t(v)] = g.matrix[std::size_t(k)][std::size_t(v)];
            }
            copy_.coords[std::size_t(v)] = g.coords[std::size_t(v)];
        });
        QObject::connect(&document, &GraphDocument::vertexRemoved, &context_,
                         [this](int) { copy_ = document_.graph(); });
        QObject::connect(&document, &GraphDocument::vertexMoved, &context_,
                         [this](int v) { copy_.coords[std::size_t(v)] = document_.graph().coords[std::size_t(v)]; });
        // Both directions are taken, because one edge signal may stand for a mirrored undirected
        // entry or for both ways deleted at once.
        QObject::connect(&document, &GraphDocument::edgeChanged, &context_, [this](int a, int b) {
            const graph::Graph& g = document_.graph();
            copy_.matrix[std::size_t(a)][std::size_t(b)] = g.matrix[std::size_t(a)][std::size_t(b)];
            copy_.matrix[std::size_t(b)][std::size_t(a)] = g.matrix[std::size_t(b)][std::size_t(a)];
        });
        // The starting copy is taken after the connections exist, so no signal can fall between
        // the two.
        copy_ = document.graph();
    }
    // Serialized the same way as the document's graph, so a lagging entry shows up as a byte
    // difference.
    QByteArray bytes() const { return copy_.toBytes(); }

private:
    GraphDocument& document_;
    graph::Graph copy_;
    QObject context_;
};

// Directed and weighted: 1 -> 2 of 5, 2 -> 3 of -4, 3 -> 1 of 7, a loop of 9 on 2.
const GraphSetup directedBase = {3,
                                 true,
                                 true,
                                 {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}},
                                 {{20, 30}, {120, 40}, {60, 150}}};
// Undirected: 1 - 2 both ways, 2 -> 3 held one way only (as a hand-made file may have it).
const GraphSetup undirectedBase = {3,
                                   false,
                                   false,
                                   {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}},
                                   {{20, 30}, {120, 40}, {60, 150}}};

} // namespace

TEST(GraphDocument, LoadingAndClosingTellReset)
{
    GraphDocument document;
    // A new document is closed and holds an empty graph.
    EXPECT_FALSE(document.isOpen());
    EXPECT_EQ(document.graph().count, 0);
    // Attached after construction, so only the load, the failed load and the close can add lines.
    SignalLog log(document);
    document.load(bytesOf(directedBase), QStringLiteral("g.txt"));
    EXPECT_TRUE(document.isOpen());
    EXPECT_EQ(document.fileName(), QStringLiteral("g.txt"));
    EXPECT_EQ(document.graph().toBytes(), bytesOf(directedBase));
    // A file that does not read leaves the document as it was.
    EXPECT_THROW(document.load(QByteArray("2\r\n0\r\n0\r\nx 0 \r\n"), QStringLiteral("rossz.txt")), toolkit::Error);
    // The two lines expected at the end also prove that the refused load emitted no reset.
    EXPECT_EQ(document.fileName(), QStringLiteral("g.txt"));
    EXPECT_EQ(document.graph().toBytes(), bytesOf(directedBase));
    document.close();
    EXPECT_FALSE(document.isOpen());
    EXPECT_EQ(document.graph().count, 0);
    EXPECT_TRUE(document.fileName().isEmpty());
    // One reset for the load and one for the close.
    EXPECT_EQ(log.lines, (QStringList{"reset", "reset"}));
}

// Each edit changes the graph as the graph's own edit does and tells exactly what changed.
TEST(GraphDocument, EachEditTellsWhatChanged)
{
    // One edit: the graph it starts from, the edit, the lines it must tell in order, and the graph
    // expected after.
    struct Case {
        const char* name;
        const GraphSetup* base;
        std::function<void(GraphDocument&)> edit;
        QStringList told;
        GraphSetup after;
    };
    const Case cases[] = {
        {"a new vertex",
         &directedBase,
         [](GraphDocument& d) {
             // The new vertex takes number count + 1, here 3 + 1 = 4.
             EXPECT_EQ(d.addVertex({70, 80}), 4);
         },
         {"added 4"},
         {4, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {120, 40}, {60, 150}, {70, 80}}}},
        {"vertex 2 deleted",
         &directedBase,
         [](GraphDocument& d) {
             // The returned slice holds what was removed, its position included. Afterwards old
             // vertex 3 is vertex 2, so 3 -> 1 of 7 reads 2 -> 1.
             EXPECT_EQ(d.deleteVertex(2).coord, (graph::Coord{120, 40}));
         },
         {"removed 2"},
         {2, true, true, {{2, 1, 7}}, {{20, 30}, {60, 150}}}},
        {"vertex 2 deleted and put back",
         &directedBase,
         [](GraphDocument& d) {
             // Putting the slice back at vertex 2 must restore its edges, its loop of 9 and its
             // position exactly.
             const graph::Graph::VertexSlice slice = d.deleteVertex(2);
             d.insertVertex(slice);
         },
         {"removed 2", "added 2"},
         directedBase},
        {"vertex 3 moved",
         &directedBase,
         [](GraphDocument& d) {
             d.moveVertex(3, {-5, 600});
         },
         {"moved 3"},
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {120, 40}, {-5, 600}}}},
        {"a vertex moved to where it stands",
         &directedBase,
         [](GraphDocument& d) {
             // A move to the position the vertex already has tells nothing.
             d.moveVertex(1, {20, 30});
         },
         {},
         directedBase},
        {"a directed edge set, negative",
         &directedBase,
         [](GraphDocument& d) { d.setEdge(3, 2, -1); },
         {"edge 3 2"},
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}, {3, 2, -1}}, directedBase.coords}},
        {"a directed edge set to 0",
         &directedBase,
         [](GraphDocument& d) { d.setEdge(1, 2, 0); },
         {"edge 1 2"},
         {3, true, true, {{2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, directedBase.coords}},
        {"a directed edge deleted the other way round: both ways go",
         &directedBase,
         [](GraphDocument& d) { EXPECT_FALSE(d.deleteEdge(3, 2)); },
         {"edge 3 2"},
         {3, true, true, {{1, 2, 5}, {3, 1, 7}, {2, 2, 9}}, directedBase.coords}},
        {"an undirected edge set: the mirror follows",
         &undirectedBase,
         [](GraphDocument& d) { d.setEdge(3, 2, 1); },
         {"edge 3 2"},
         {3, false, false, {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 2, 1}}, undirectedBase.coords}},
        {"an edge pair put back",
         &undirectedBase,
         [](GraphDocument& d) {
             // The pair is taken before the deletion, so `restore` brings back the uneven state: 2
             // -> 3 set and 3 -> 2 empty.
             const graph::Graph::EdgePair pair = d.graph().edgePair(2, 3);
             d.deleteEdge(2, 3);
             d.restore(pair);
         },
         {"edge 2 3", "edge 2 3"},
         undirectedBase},
    };
    // Each case gets a fresh document, and the log is attached after the load, so the load's reset
    // is not among the told lines.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphDocument document;
        document.load(bytesOf(*c.base), QStringLiteral("g.txt"));
        SignalLog log(document);
        c.edit(document);
        EXPECT_EQ(log.lines, c.told);
        EXPECT_EQ(document.graph().toBytes(), bytesOf(c.after));
    }
}

// An edit of a vertex that is not there, or of a closed document, is refused before anything
// changes or is told.
TEST(GraphDocument, RefusedEditsChangeNothing)
{
    // Never loaded, so every edit meets a closed document.
    GraphDocument document;
    SignalLog log(document);
    EXPECT_THROW(document.addVertex({1, 1}), toolkit::Error);
    EXPECT_THROW(document.setEdge(1, 1, 3), toolkit::Error);
    EXPECT_EQ(document.graph().count, 0);
    document.load(bytesOf(directedBase), QStringLiteral("g.txt"));
    log.lines.clear();
    // On the 3-vertex graph each of these names a vertex that is not there: 0, 4 or 5.
    const std::function<void()> edits[] = {
        [&] { document.deleteVertex(0); },
        [&] { document.deleteVertex(4); },
        [&] {
            document.moveVertex(4, {1, 1});
        },
        [&] { document.setEdge(1, 4, 2); },
        [&] { document.setEdge(0, 1, 2); },
        [&] { document.deleteEdge(4, 4); },
        [&] {
            // A pair naming vertex 5.
            document.restore({1, 5, 2, 2});
        },
        [&] {
            // An otherwise empty slice naming vertex 5.
            graph::Graph::VertexSlice slice;
            slice.vertex = 5;
            document.insertVertex(slice);
        },
    };
    // Every edit must throw, and the two checks after it show that nothing changed and nothing was
    // told.
    for (const auto& edit : edits)
        EXPECT_THROW(edit(), toolkit::Error);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(document.graph().toBytes(), bytesOf(directedBase));
    // A full graph takes no further vertex.
    GraphSetup full{graph::Graph::capacity, false, false, {}, {}};
    full.coords.assign(std::size_t(graph::Graph::capacity), graph::Coord{10, 10});
    // Loading replaces the graph; the log is cleared after it so that its reset is not counted.
    document.load(bytesOf(full), QStringLiteral("teli.txt"));
    log.lines.clear();
    EXPECT_THROW(document.addVertex({1, 1}), toolkit::Error);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_EQ(document.graph().count, graph::Graph::capacity);
}

// Each command: done, the graph is as the edit makes it; undone, as it was, byte for byte (an
// uneven undirected pair included); redone, as after it. A follower kept only from the signals
// stays in step all along.
TEST(EditCommands, EachCommandUndoneAndRedone)
{
    using editor::AddVertexCommand;
    using editor::DeleteVertexCommand;
    using editor::EdgeCommand;
    using editor::MoveVertexCommand;
    // `steps` is the number of commands the stack must keep: 0 where the command changes nothing.
    struct Case {
        const char* name;
        const GraphSetup* base;
        std::function<void(QUndoStack&, GraphDocument&)> push;
        int steps;
        GraphSetup after;
    };
    // Copied from the directed setup and shared by the edge cases on both bases, which move no
    // vertex.
    const std::vector<graph::Coord> baseCoords = directedBase.coords;
    const Case cases[] = {
        {"a move",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) {
             // The old and new positions are passed in. Undo must bring the vertex back to (120,
             // 40).
             s.push(new MoveVertexCommand(d, 2, {120, 40}, {300, 10}, false));
         },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {300, 10}, {60, 150}}}},
        {"a move after a drag that made it already",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) {
             // The graph already shows the new position, as after a drag. Pushing must still leave
             // one step whose undo returns to (120, 40).
             d.moveVertex(2, {300, 10});
             s.push(new MoveVertexCommand(d, 2, {120, 40}, {300, 10}, false));
         },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {300, 10}, {60, 150}}}},
        {"a new vertex",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) {
             s.push(new AddVertexCommand(d, {9, 9}));
         },
         1,
         {4, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {120, 40}, {60, 150}, {9, 9}}}},
        {"a new vertex and its placement: one step",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) {
             s.push(new AddVertexCommand(d, {9, 9}));
             // With the last argument true, the move merges into the addition: the stack keeps 1
             // step, and one undo removes the vertex as well.
             s.push(new MoveVertexCommand(d, 4, {9, 9}, {200, 220}, true));
         },
         1,
         {4, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}}, {{20, 30}, {120, 40}, {60, 150}, {200, 220}}}},
        {"a vertex in the middle deleted",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new DeleteVertexCommand(d, 2)); },
         1,
         {2, true, true, {{2, 1, 7}}, {{20, 30}, {60, 150}}}},
        {"the last vertex deleted",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new DeleteVertexCommand(d, 3)); },
         1,
         {2, true, true, {{1, 2, 5}, {2, 2, 9}}, {{20, 30}, {120, 40}}}},
        {"a new edge",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 1, 3, -2147483647 - 1)); },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, 9}, {1, 3, -2147483647 - 1}}, baseCoords}},
        {"an edge given another weight",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 2, 2, -1)); },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {3, 1, 7}, {2, 2, -1}}, baseCoords}},
        {"a value of 0",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 3, 1, 0)); },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {2, 2, 9}}, baseCoords}},
        {"an edge deleted the other way round: both ways go",
         &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 1, 3, std::nullopt)); },
         1,
         {3, true, true, {{1, 2, 5}, {2, 3, -4}, {2, 2, 9}}, baseCoords}},
        {"an uneven undirected pair set",
         &undirectedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 3, 2, 4)); },
         1,
         {3, false, false, {{1, 2, 1}, {2, 1, 1}, {2, 3, 4}, {3, 2, 4}}, baseCoords}},
        {"an uneven undirected pair deleted",
         &undirectedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 3, 2, std::nullopt)); },
         1,
         {3, false, false, {{1, 2, 1}, {2, 1, 1}}, baseCoords}},
        {"a value the entry has already: no step", &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 1, 2, 5)); }, 0, directedBase},
        {"an edge deleted that is not there: no step", &directedBase,
         [](QUndoStack& s, GraphDocument& d) { s.push(new EdgeCommand(d, 1, 1, std::nullopt)); }, 0, directedBase},
    };
    // Each case starts from a fresh document, follower and stack.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphDocument document;
        document.load(bytesOf(*c.base), QStringLiteral("g.txt"));
        const Follower follower(document);
        QUndoStack stack;
        c.push(stack, document);
        // A command that changes nothing is not kept, so the count is 0.
        EXPECT_EQ(stack.count(), c.steps);
        EXPECT_EQ(document.graph().toBytes(), bytesOf(c.after));
        EXPECT_EQ(follower.bytes(), document.graph().toBytes());
        // With no step, there is nothing to undo or redo.
        if (c.steps == 0)
            continue;
        // Undo, redo, then undo again, so a command must be able to run more than once and still
        // land on the same bytes.
        stack.undo();
        EXPECT_EQ(document.graph().toBytes(), bytesOf(*c.base));
        EXPECT_EQ(follower.bytes(), document.graph().toBytes());
        stack.redo();
        EXPECT_EQ(document.graph().toBytes(), bytesOf(c.after));
        EXPECT_EQ(follower.bytes(), document.graph().toBytes());
        stack.undo();
        EXPECT_EQ(document.graph().toBytes(), bytesOf(*c.base));
    }
}

namespace {

// One edit as the replay does it on a plain graph.
struct Edit {
    // `Place` is a move of the newest vertex that is pushed with the merge flag set.
    enum Kind { Move, Add, Place, Delete, SetEdge, DeleteEdge };
    Kind kind = Move;
    int a = 0, b = 0;
    std::int32_t w = 0;
    graph::Coord at;

    // Applies the edit to a plain graph, the reference the document is checked against. `Move` and
    // `Place` are the same move there.
    void replay(graph::Graph& g) const
    {
        switch (kind) {
        case Move:
        case Place:
            g.moveVertex(a, at);
            break;
        case Add:
            g.addVertex(at);
            break;
        case Delete:
            g.deleteVertex(a);
            break;
        case SetEdge:
            g.setEdge(a, b, w);
            break;
        case DeleteEdge:
            g.deleteEdge(a, b);
            break;
        }
    }
    // `g` must be the graph before the push: its position of `a` becomes the move's old position.
    QUndoCommand* command(GraphDocument& d, const graph::Graph& g) const
    {
        switch (kind) {
        case Move:
        case Place:
            // The merge flag is set only for `Place`.
            return new editor::MoveVertexCommand(d, a, g.coords[std::size_t(a)], at, kind == Place);
        case Add:
            return new editor::AddVertexCommand(d, at);
        case Delete:
            return new editor::DeleteVertexCommand(d, a);
        case SetEdge:
            return new editor::EdgeCommand(d, a, b, w);
        case DeleteEdge:
            return new editor::EdgeCommand(d, a, b, std::nullopt);
        }
        // Reached only for a value outside the six kinds.
        return nullptr;
    }
};

} // namespace

// Random commands, undone and redone at random, new ones pushed in between (which drop what
// could be redone): at every moment the document holds exactly what the file's graph becomes by
// the edits of the steps done so far, and the follower is in step with it.
TEST(EditCommands, RandomSequencesMatchAReplayFromTheFile)
{
    struct Case {
        bool directed, weighted;
        unsigned seed;
    };
    // Two directed weighted runs, one undirected unweighted run and one undirected weighted run,
    // each with its own seed.
    for (const Case& c : {Case{true, true, 1}, Case{true, true, 5}, Case{false, false, 2}, Case{false, true, 9}}) {
        SCOPED_TRACE(testing::Message() << c.directed << c.weighted << " seed " << c.seed);
        // Seeded, so a failing sequence comes back the same on every run.
        std::mt19937 random(c.seed);
        // Both bounds are inclusive.
        auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        // A random graph of 6 vertices; in the undirected one some pairs are uneven.
        GraphSetup setup{6, c.directed, c.weighted, {}, {}};
        // Every ordered pair, loops included, gets an edge with chance 1 in 3. In the undirected
        // graphs a pair may so be set one way only.
        for (int a = 1; a <= 6; ++a) {
            setup.coords.push_back({pick(0, 300), pick(0, 400)});
            for (int b = 1; b <= 6; ++b)
                if (pick(0, 2) == 0)
                    setup.edges.push_back({a, b, c.weighted ? pick(-9, 30) : 1});
        }
        // The file bytes are the start every replay goes back to.
        const QByteArray file = bytesOf(setup);
        GraphDocument document;
        document.load(file, QStringLiteral("g.txt"));
        const Follower follower(document);
        QUndoStack stack;
        // `steps[k]` holds the edits of stack command k, kept so that it matches the stack's count
        // after every push.
        std::vector<std::vector<Edit>> steps; // the edits of each step of the stack
        // Reads the file anew and replays only the steps below `stack.index()`, the ones done.
        // Undone steps above the index wait for a redo.
        auto replayed = [&] {
            graph::Graph g;
            g.loadBytes(file, QStringLiteral("g.txt"));
            for (int k = 0; k < stack.index(); ++k)
                for (const Edit& e : steps[std::size_t(k)])
                    e.replay(g);
            return g.toBytes();
        };
        // `Place` is forced only right after an `Add`, so its merge can be tried on a fresh
        // addition.
        bool lastWasAdd = false;
        for (int round = 0; round < 160; ++round) {
            const int n = document.graph().count;
            // 0 or 1 undoes and 2 redoes. When that is not possible, the round pushes an edit
            // instead.
            const int action = pick(0, 9);
            std::string what;
            if (action <= 1 && stack.canUndo()) {
                what = "undo";
                stack.undo();
                lastWasAdd = false;
            } else if (action == 2 && stack.canRedo()) {
                what = "redo";
                stack.redo();
                lastWasAdd = false;
            } else {
                Edit e;
                // After an `Add`, half the rounds are `Place`. Otherwise a kind is picked evenly
                // from all six.
                const int kind = lastWasAdd && pick(0, 1) == 0 ? int(Edit::Place) : pick(0, 5);
                e.kind = Edit::Kind(kind);
                // No addition beyond 12 vertices and no deletion of the last vertex. An empty
                // graph is handled just below.
                if ((e.kind == Edit::Add && n >= 12) || (e.kind == Edit::Delete && n <= 1) || n == 0)
                    e.kind = Edit::Move;
                if (n == 0)
                    e.kind = Edit::Add;
                // `Place` targets the newest vertex n. `std::max` keeps the range 1..1 valid when
                // n is 0.
                e.a = e.kind == Edit::Place ? n : pick(1, std::max(n, 1));
                e.b = pick(1, std::max(n, 1));
                // Weights may be 0, which the tests above show clears the entry.
                e.w = c.weighted ? pick(-3, 3) : pick(0, 1);
                e.at = {pick(0, 300), pick(0, 400)};
                what = "edit " + std::to_string(kind) + " " + std::to_string(e.a) + "," + std::to_string(e.b);
                // The index before the push tells afterwards whether a step was added, merged or
                // dropped.
                const int index = stack.index();
                // The graph is read before the push, so a move gets the position it had.
                stack.push(e.command(document, document.graph()));
                // A new step sits at `index`. Anything that could have been redone was dropped by
                // the push, so the list is cut to match.
                if (stack.index() > index) {
                    steps.resize(std::size_t(index));
                    steps.push_back({e});
                } else if (e.kind == Edit::Place && index > 0) {
                    steps.resize(std::size_t(index));
                    steps.back().push_back(e); // merged into the vertex's addition
                } else {
                    // The push still dropped what could be redone, so the list is cut even though
                    // no step was kept.
                    steps.resize(std::size_t(index)); // changed nothing: no step
                }
                lastWasAdd = e.kind == Edit::Add;
            }
            SCOPED_TRACE(what);
            // Checks the bookkeeping first, so that a replay mismatch is not blamed on a wrong
            // step list.
            ASSERT_EQ(stack.count(), int(steps.size()));
            ASSERT_EQ(document.graph().toBytes(), replayed());
            ASSERT_EQ(follower.bytes(), document.graph().toBytes());
        }
        // All the way back is the file, all the way forth the last state again.
        const QByteArray last = [&] {
            while (stack.canRedo())
                stack.redo();
            return document.graph().toBytes();
        }();
        while (stack.canUndo())
            stack.undo();
        // With every step undone, the document and the follower must equal the file.
        EXPECT_EQ(document.graph().toBytes(), file);
        EXPECT_EQ(follower.bytes(), file);
        while (stack.canRedo())
            stack.redo();
        EXPECT_EQ(document.graph().toBytes(), last);
        EXPECT_EQ(follower.bytes(), last);
    }
}
