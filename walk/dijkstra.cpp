/*
 * Records a step-by-step run of Dijkstra's shortest-path algorithm and reads it back from the
 * recorded scenes. Run drives the algorithm on the graph, writing each variable, vertex colour and
 * edge colour into the Recorder and pausing before listing lines, so a paused scene shows the
 * state just before that line runs. All values live in one flat array of numbers whose slots the
 * *Number functions compute from n, and the static Dijkstra getters read the same slots back from
 * a Scene. When the graph has a negative edge, the end of the run is compared with Bellman-Ford,
 * and the wrong distances or a reachable negative cycle are stored in further slots. Once the run
 * has ended (line -1), a click on a vertex shows the shortest path to it.
 */
#include "walk/dijkstra.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"
#include "walk/cycle.h"
#include "walk/shortest.h"

namespace walk {

namespace {

namespace texts {
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Dijkstra(Kezdő:Integer);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var u,v:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Távolság[v]:=∞;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Előző[v]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Kész[v]:=false;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Távolság[Kezdő]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     repeat")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          u:=Legközelebbi();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          if u<>0 then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Kész[u]:=true;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               for v:=1 to Szögpontszám do")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "                    if (Mátrix[u,v]<>0)and(not Kész[v]) then")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "                         if Távolság[u]+Mátrix[u,v]<Távolság[v] then begin")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "                              Távolság[v]:=Távolság[u]+Mátrix[u,v];")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                              Előző[v]:=u")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                         end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     until u=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
// Shown by warning() whenever any edge is negative, before and regardless of what the run finds.
constexpr toolkit::UiText negativeWarning{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra",
                      "Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat.")};
// The note compare() leaves when no distance differs from Bellman-Ford's and no negative cycle is
// reachable.
constexpr toolkit::UiText happenedRight{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra", "Negatív súlyú él van a gráfban, a Dijkstra-algoritmus mégis helyes "
                                        "távolságokat adott: a Bellman–Ford-algoritmus ugyanezeket adja.")};
//: %1: the list of wrong distances, each "a(z) 3. szögpontba 5 helyett 2".
constexpr toolkit::UiText wrongDistances{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra", "A negatív súlyú él miatt hibás távolságok (a Bellman–Ford-algoritmus "
                                        "szerint): %1.")};
//: One item of the list of wrong distances: %1: the vertex, %2: the distance found, %3: the right one.
constexpr toolkit::UiText wrongDistance{"walk::dijkstra",
                                        QT_TRANSLATE_NOOP("walk::dijkstra", "a(z) %1. szögpontba %2 helyett %3")};
// Joins the items built from wrongDistance into the %1 of wrongDistances.
const QString listSeparator = QStringLiteral(", ");
//: %1: the start vertex, %2: the cycle ("2 → 5 → 2"), %3: its length.
constexpr toolkit::UiText negativeCycle{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra", "A(z) %1. szögpontból negatív hosszúságú kör érhető el: %2 (hossza %3). "
                                        "Ilyen gráfban nincs legrövidebb út, mert a kört újra meg újra bejárva "
                                        "az út akármilyen rövid lehet, ezért a Dijkstra-algoritmus eredménye "
                                        "sem lehet helyes.")};
//: %1: the start vertex, %2: the cycle ("2 → 5 → 2").
constexpr toolkit::UiText negativeCycleNote{
    "walk::dijkstra", QT_TRANSLATE_NOOP("walk::dijkstra", "Negatív kör érhető el a(z) %1. szögpontból: %2, ezért nincs "
                                                          "legrövidebb út.")};
//: %1: the start vertex.
constexpr toolkit::UiText
    clickHint{"walk::dijkstra",
              QT_TRANSLATE_NOOP("walk::dijkstra", "Kattintson egy szögpontra: a gráfon megjelenik a(z) %1. szögpontból "
                                                  "hozzá vezető legrövidebb út.")};
//: %1: the start vertex, %2: the vertex clicked, %3: the path ("1 → 3 → 5"), %4: its length.
constexpr toolkit::UiText pathFound{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra", "Legrövidebb út a(z) %1. szögpontból a(z) %2. szögpontba: %3, hossza %4.")};
//: %1: the start vertex, which was clicked.
constexpr toolkit::UiText atStart{"walk::dijkstra",
                                  QT_TRANSLATE_NOOP("walk::dijkstra",
                                                    "A(z) %1. szögpont maga a kezdő szögpont: távolsága 0.")};
//: %1: the start vertex, %2: the vertex clicked.
constexpr toolkit::UiText unreachable{
    "walk::dijkstra",
    QT_TRANSLATE_NOOP("walk::dijkstra", "A(z) %2. szögpontba nem vezet út a(z) %1. szögpontból: távolsága ∞.")};
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString distances = QStringLiteral("távolság");
// Heads the second result line; resultLines writes each predecessor after it, clamped to at least
// 0.
const QString previous = QStringLiteral("előző");
// Heads the third result line, which resultLines writes only when the graph has a negative edge.
const QString wrong = QStringLiteral("hibás");
//: A legend entry: what a vertex or edge colour means. u: the vertex chosen in the round.
constexpr toolkit::UiText legendChosen{"walk::dijkstra", QT_TRANSLATE_NOOP("walk::dijkstra", "a kör szögpontja (u)")};
constexpr toolkit::UiText legendFinished{"walk::dijkstra",
                                         QT_TRANSLATE_NOOP("walk::dijkstra", "kész: a távolsága végleges")};
constexpr toolkit::UiText legendReached{"walk::dijkstra",
                                        QT_TRANSLATE_NOOP("walk::dijkstra", "van már útja, még nem kész")};
constexpr toolkit::UiText legendUnreached{"walk::dijkstra", QT_TRANSLATE_NOOP("walk::dijkstra", "a távolsága ∞")};
constexpr toolkit::UiText legendPathVertex{"walk::dijkstra",
                                           QT_TRANSLATE_NOOP("walk::dijkstra",
                                                             "a kattintott szögponthoz vezető út szögpontja")};
constexpr toolkit::UiText legendWrong{"walk::dijkstra",
                                      QT_TRANSLATE_NOOP("walk::dijkstra", "hibás távolság (negatív él miatt)")};
constexpr toolkit::UiText legendCycleVertex{"walk::dijkstra",
                                            QT_TRANSLATE_NOOP("walk::dijkstra", "az elérhető negatív kör szögpontja")};
constexpr toolkit::UiText legendTreeEdge{"walk::dijkstra",
                                         QT_TRANSLATE_NOOP("walk::dijkstra", "a legrövidebb utak fájának éle")};
constexpr toolkit::UiText legendRelaxed{"walk::dijkstra", QT_TRANSLATE_NOOP("walk::dijkstra", "a vizsgált él")};
constexpr toolkit::UiText legendPathEdge{"walk::dijkstra",
                                         QT_TRANSLATE_NOOP("walk::dijkstra", "a kattintott szögponthoz vezető út éle")};
constexpr toolkit::UiText legendCycleEdge{"walk::dijkstra", QT_TRANSLATE_NOOP("walk::dijkstra", "a negatív kör éle")};
} // namespace texts

// The walk's own numbers: the start vertex, u, v, the number of rounds, then the distances (two
// numbers each), the predecessors and the vertex chosen in each round, for 1..n.
enum Number { Start = 0, U = 1, V = 2, Rounds = 3, Arrays = 4 };

// Each distance takes two consecutive slots because it is written with setNumber64; for n = 3 the
// distances occupy slots 4..9.
int distanceNumber(int v)
{
    return Arrays + 2 * (v - 1);
}
// The predecessors follow the 2n distance slots, one each; for n = 3 they are slots 10..12.
int previousNumber(int n, int v)
{
    return Arrays + 2 * n + v - 1;
}
// One slot per round after the predecessors. n slots suffice because each counted round finishes
// one vertex, so there are at most n rounds; for n = 3 these are slots 13..15.
int chosenNumber(int n, int round)
{
    return Arrays + 3 * n + round - 1;
}
// After them, what the end says on a graph with a negative edge: whether there is one, the length
// and size of the negative cycle found, then for 1..n whether the distance is wrong, the correct
// distance (two numbers each) and the vertices of the cycle.
int negativeEdgesNumber(int n)
{
    // The first slot after the 4n slots of the walk; for n = 3 it is slot 16.
    return Arrays + 4 * n;
}
int cycleLengthNumber(int n)
{
    // Written with setNumber64, so the length occupies this slot and the next one.
    return Arrays + 4 * n + 1;
}
int cycleSizeNumber(int n)
{
    // Slot 4n+7, because 4n+5 and 4n+6 hold the 64-bit cycle length.
    return Arrays + 4 * n + 3;
}
int wrongNumber(int n, int v)
{
    // One flag per vertex after the cycle size; for n = 3 these are slots 20..22.
    return Arrays + 4 * n + 4 + v - 1;
}
int correctNumber(int n, int v)
{
    // The correct distances are 64-bit, two slots each; for n = 3 they are slots 23..28.
    return Arrays + 5 * n + 4 + 2 * (v - 1);
}
int cycleNumber(int n, int k)
{
    // One slot per cycle vertex, n of them; for n = 3 these are slots 29..31.
    return Arrays + 7 * n + 4 + k - 1;
}
int numberCount(int n)
{
    // The size of the whole number array: for n = 3, 4 + 24 + 4 = 32, one past the last cycle
    // slot.
    return Arrays + 8 * n + 4;
}
// Texts: the note.
constexpr int noteText = 0;

// The CheckedArray members of Run are indexed 1..maxVertices, so a graph may hold at most this
// many vertices.
constexpr int maxVertices = graph::Graph::capacity;

// One run: the algorithm's variables and what the displays last showed of them.
class Run {
public:
    // Copies the graph's edges into flat (n+1)×(n+1) tables, so the loop can test an edge and read
    // its length by index(a, b); row and column 0 stay unused. It also notes whether any edge is
    // negative, which decides whether start() ends with compare().
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), graph_(graph), n_(graph.count), directed_(graph.directed),
          length_(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0), edge_(length_.size(), 0)
    {
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b)
                if (const auto l = edgeLength(graph, a, b)) {
                    edge_[index(a, b)] = 1;
                    length_[index(a, b)] = *l;
                    negative_ = negative_ || *l < 0;
                }
    }

    // Plays the whole algorithm from start vertex s. Each pauseAt records a scene before the named
    // listing line runs, so what was written just before a pause is the state that line sees.
    void start(int s)
    {
        const int n = n_;
        // Every display starts empty: nothing is set yet.
        for (int v = 1; v <= n; ++v) {
            // unset and -1 differ from the algorithm's own infinity and 0, so the first scene
            // shows empty cells; traceColumns prints '-' for both.
            distance[v] = unset;
            previous[v] = -1;
            finished[v] = false;
            putDistance(v);
            putPrevious(v);
            r_.setSeen(v, false);
            // chosenNumber(n, v) over v = 1..n covers all n round slots, so every round is cleared
            // here.
            r_.setNumber(chosenNumber(n, v), 0);
            r_.setVertexColour(v, colors::white);
            for (int w = 1; w <= n; ++w)
                r_.setEdgeColour(v, w, colors::edgeIdle);
        }
        r_.setNumber(Start, s);
        r_.setNumber(Rounds, 0);
        // Nothing is compared yet.
        r_.setNumber(negativeEdgesNumber(n), 0);
        r_.setNumber64(cycleLengthNumber(n), 0);
        r_.setNumber(cycleSizeNumber(n), 0);
        for (int w = 1; w <= n; ++w) {
            r_.setNumber(wrongNumber(n, w), 0);
            // Correct distances start unset and stay unset if compare() is never called or stops
            // at a negative cycle.
            r_.setNumber64(correctNumber(n, w), unset);
            r_.setNumber(cycleNumber(n, w), 0);
        }
        setU(0);
        setV(0);
        r_.setText(noteText, QString());
        pauseAt(Dijkstra::LineInfinity);

        for (int v = 1; v <= n; ++v) {
            distance[v] = infinity;
            putDistance(v);
        }
        pauseAt(Dijkstra::LineNoPrevious);

        for (int v = 1; v <= n; ++v) {
            previous[v] = 0;
            putPrevious(v);
        }
        pauseAt(Dijkstra::LineNotFinished);

        for (int v = 1; v <= n; ++v) {
            finished[v] = false;
            r_.setSeen(v, false);
        }
        pauseAt(Dijkstra::LineStartZero);

        distance[s] = 0;
        putDistance(s);
        // Repainted so the start shows as reached now that its distance is no longer infinite.
        paintVertex(s);
        pauseAt(Dijkstra::LineRepeat);

        int round = 0;
        do {
            pauseAt(Dijkstra::LineChoose);

            // closest() returns 0 once no unfinished vertex has a finite distance; setU also
            // repaints the previous u, which has been finished by then.
            setU(closest());
            if (u != 0) {
                // The count goes up only when a vertex was chosen, so rounds() equals the number
                // of finished vertices and never exceeds n.
                round = toolkit::checkedAdd(round, 1);
                r_.setNumber(Rounds, round);
                r_.setNumber(chosenNumber(n, round), u);
            }
            pauseAt(Dijkstra::LineIfChosen);

            if (u != 0) {
                pauseAt(Dijkstra::LineFinish);

                finished[u] = true;
                r_.setSeen(u, true);
                pauseAt(Dijkstra::LineFor);

                for (int w = 1; w <= n; ++w) {
                    setV(w);
                    // Clears the highlight of the edge examined for the previous w before the test
                    // for the new edge is shown.
                    relax(0, 0);
                    pauseAt(Dijkstra::LineIfEdge);
                    // Finished vertices are skipped, so a distance never changes after its vertex
                    // has been chosen.
                    if (edge_[index(u, w)] && !finished[w]) {
                        relax(u, w);
                        pauseAt(Dijkstra::LineIfShorter);
                        // distance[u] is finite here because closest() skips infinite distances,
                        // so the sum is the length of a real path through u.
                        const std::int64_t shorter = toolkit::checkedAdd64(distance[u], length_[index(u, w)]);
                        // Example: distance[u] = 3 and an edge of length 2 give 5; if distance[w]
                        // is 7, w gets distance 5 and predecessor u.
                        if (shorter < distance[w]) {
                            pauseAt(Dijkstra::LineSetDistance);

                            distance[w] = shorter;
                            putDistance(w);
                            paintVertex(w);
                            pauseAt(Dijkstra::LineSetPrevious);

                            // previous[w] is changed before the old edge is repainted, so
                            // paintEdge no longer finds before → w in the tree and gives it the
                            // idle colour.
                            const int before = previous[w];
                            previous[w] = u;
                            putPrevious(w);
                            if (before > 0)
                                paintEdge(before, w);
                            paintEdge(u, w);
                            pauseAt(Dijkstra::LineEndIf);
                        }
                    }
                }
                // Drops the highlight of the last examined edge once the for loop is over.
                relax(0, 0);
            }
            pauseAt(Dijkstra::LineUntil);
        } while (u != 0);

        // The end: the finished vertices and the tree; a click shows a path.
        r_.setLine(-1);
        // The line has just been set to -1, which answerClick requires; compare() may replace this
        // click hint with the negative-edge result.
        r_.setText(noteText, texts::clickHint.arg(s));
        if (negative_)
            compare(s);
    }

private:
    // A graph with a negative edge: the distances found against Bellman-Ford's. The wrong ones are
    // coloured and named; a negative cycle that can be reached is drawn, and there is no result.
    void compare(int s)
    {
        const int n = n_;
        r_.setNumber(negativeEdgesNumber(n), 1);
        // bellmanFord gives the reference distances and, when one exists, a negative cycle
        // reachable from s.
        const ShortestPaths correct = bellmanFord(graph_, s);
        // With a reachable cycle the function returns early: the wrong flags stay 0 and the
        // correct distances stay unset, so resultLines lists no wrong vertex.
        if (!correct.negativeCycle.empty()) {
            const std::vector<int>& cycle = correct.negativeCycle;
            r_.setNumber64(cycleLengthNumber(n), cycleLength(graph_, cycle));
            r_.setNumber(cycleSizeNumber(n), int(cycle.size()));
            for (std::size_t k = 0; k < cycle.size(); ++k)
                r_.setNumber(cycleNumber(n, int(k) + 1), cycle[k]);
            markCycle(r_, cycle, directed_);
            r_.setText(noteText, texts::negativeCycleNote.arg(s).arg(cycleText(cycle)));
            return;
        }
        QStringList wrong;
        for (int w = 1; w <= n; ++w) {
            const std::int64_t d = correct.distance[std::size_t(w)];
            r_.setNumber64(correctNumber(n, w), d);
            // Equal distances, infinity included, are left alone; only differences are flagged,
            // coloured and listed.
            if (d == distance[w])
                continue;
            r_.setNumber(wrongNumber(n, w), 1);
            r_.setVertexColour(w, colors::wrongVertex);
            // Each item gives the vertex, the distance found, then the correct one, for example
            // vertex 3 with 5 found and 2 correct.
            wrong << texts::wrongDistance.arg(w).arg(distanceText(distance[w]), distanceText(d));
        }
        r_.setText(noteText, wrong.isEmpty() ? texts::happenedRight
                                             : texts::wrongDistances.arg(wrong.join(texts::listSeparator)));
    }

    // Row-major position in the (n+1)-wide tables; for n = 3, index(2, 1) = 2·4 + 1 = 9.
    std::size_t index(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }

    // Sets the current listing line, then records the scene with that line.
    void pauseAt(int line)
    {
        r_.setLine(line);
        r_.pause();
    }

    void putDistance(int v) { r_.setNumber64(distanceNumber(v), distance[v]); }
    void putPrevious(int v) { r_.setNumber(previousNumber(n_, v), previous[v]); }

    // u changes colour with the vertex it was and the one it becomes.
    void setU(int vertex)
    {
        // The old u is kept so it can be repainted once it is no longer the round's vertex;
        // otherwise it would keep the chosen colour.
        const int before = u;
        u = vertex;
        r_.setNumber(U, u);
        if (before > 0)
            paintVertex(before);
        if (u > 0)
            paintVertex(u);
    }
    void setV(int vertex)
    {
        v = vertex;
        r_.setNumber(V, v);
    }

    // The edge being relaxed (none with 0, 0); the one before gets its own colour back.
    void relax(int from, int to)
    {
        // The old edge is repainted after relaxFrom_ and relaxTo_ change, so paintEdge no longer
        // sees it as relaxed; from = 0 leaves no edge highlighted.
        const int beforeFrom = relaxFrom_;
        const int beforeTo = relaxTo_;
        relaxFrom_ = from;
        relaxTo_ = to;
        if (beforeFrom > 0)
            paintEdge(beforeFrom, beforeTo);
        if (from > 0)
            paintEdge(from, to);
    }

    // The unfinished vertex of the smallest distance that is not infinite, the lowest number
    // among equals; 0 when there is none.
    int closest() const
    {
        // The strict < keeps the first of equal distances: with distance 5 at both vertex 2 and
        // vertex 3, vertex 2 is chosen.
        int best = 0;
        for (int w = 1; w <= n_; ++w)
            if (!finished[w] && distance[w] != infinity && (best == 0 || distance[w] < distance[best]))
                best = w;
        return best;
    }

    // The round's vertex, the finished ones, the ones reached, the rest white.
    void paintVertex(int w)
    {
        // Priority: the round's u first, then finished vertices, then any vertex whose distance is
        // set and finite; the rest stay white.
        Color c = colors::white;
        if (w == u)
            c = colors::chosen;
        else if (finished[w])
            c = colors::finished;
        else if (distance[w] != infinity && distance[w] != unset)
            c = colors::reached;
        r_.setVertexColour(w, c);
    }

    // The edge being relaxed red, the edges of the tree blue, the rest black; an undirected
    // graph's edges both ways.
    void paintEdge(int a, int b)
    {
        // In an undirected graph this matches an edge in either orientation.
        auto is = [&](int x, int y) { return (a == x && b == y) || (!directed_ && a == y && b == x); };
        Color c = colors::edgeIdle;
        if (relaxFrom_ > 0 && is(relaxFrom_, relaxTo_))
            c = colors::relaxedEdge;
        else if (previous[b] == a || (!directed_ && previous[a] == b))
            c = colors::treeEdge;
        r_.setEdgeColour(a, b, c);
        if (!directed_)
            r_.setEdgeColour(b, a, c);
    }

public:
    // Only indices 1..n are used for a graph of n vertices.
    toolkit::CheckedArray<std::int64_t, 1, maxVertices> distance;
    toolkit::CheckedArray<int, 1, maxVertices> previous;
    toolkit::CheckedArray<bool, 1, maxVertices> finished;
    // The round's chosen vertex and the vertex of the for loop; 0 means none.
    int u = 0;
    int v = 0;

private:
    Recorder& r_;
    // Held by reference, so the graph must outlive the Run: compare() reads it at the end of
    // start().
    const graph::Graph& graph_;
    int n_;
    bool directed_;
    bool negative_ = false;
    std::vector<std::int64_t> length_;
    std::vector<char> edge_;
    // The edge currently highlighted as relaxed; relaxFrom_ = 0 means none.
    int relaxFrom_ = 0;
    int relaxTo_ = 0;
};

} // namespace

const QStringList& Dijkstra::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

Layout Dijkstra::layout(int n) const
{
    // There is one text slot, the note at noteText, and numberCount(n) number slots.
    return {n, true, numberCount(n), 1};
}

// Builds the empty first scene: white vertices, and unset distances, predecessors and correct
// distances, so no value shows before the run writes one. The listing line is carried over from
// previous.
Scene Dijkstra::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v) {
        scene.setVertexColour(v, colors::white);
        scene.setNumber64(distanceNumber(v), unset);
        scene.setNumber(previousNumber(n, v), -1);
        scene.setNumber64(correctNumber(n, v), unset);
    }
    return scene;
}

// Returns at the first negative edge found; an empty string means no edge is negative.
QString Dijkstra::warning(const graph::Graph& graph) const
{
    for (int a = 1; a <= graph.count; ++a)
        for (int b = 1; b <= graph.count; ++b)
            if (const auto length = edgeLength(graph, a, b); length && *length < 0)
                return texts::negativeWarning;
    return {};
}

QString Dijkstra::failure(const Scene& end) const
{
    // The cycle is read back from the recorded slots, so a run without a reachable negative cycle
    // gives an empty list and no failure text.
    const std::vector<int> cycle = negativeCycle(end);
    if (cycle.empty())
        return {};
    return texts::negativeCycle.arg(start(end))
        .arg(cycleText(cycle))
        .arg(end.number64(cycleLengthNumber(end.vertexCount())));
}

void Dijkstra::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    Run run(recorder, graph);
    run.start(start);
}

int Dijkstra::start(const Scene& scene)
{
    return scene.number(Start);
}

int Dijkstra::u(const Scene& scene)
{
    return scene.number(U);
}

int Dijkstra::v(const Scene& scene)
{
    return scene.number(V);
}

// Reads both slots of the 64-bit distance.
std::int64_t Dijkstra::distance(const Scene& scene, int v)
{
    return scene.number64(distanceNumber(v));
}

int Dijkstra::previous(const Scene& scene, int v)
{
    return scene.number(previousNumber(scene.vertexCount(), v));
}

int Dijkstra::rounds(const Scene& scene)
{
    return scene.number(Rounds);
}

int Dijkstra::chosen(const Scene& scene, int round)
{
    return scene.number(chosenNumber(scene.vertexCount(), round));
}

bool Dijkstra::negativeEdges(const Scene& scene)
{
    return scene.number(negativeEdgesNumber(scene.vertexCount())) != 0;
}

bool Dijkstra::wrong(const Scene& scene, int v)
{
    return scene.number(wrongNumber(scene.vertexCount(), v)) != 0;
}

std::int64_t Dijkstra::correctDistance(const Scene& scene, int v)
{
    return scene.number64(correctNumber(scene.vertexCount(), v));
}

std::vector<int> Dijkstra::negativeCycle(const Scene& scene)
{
    const int n = scene.vertexCount();
    std::vector<int> cycle;
    // cycleSizeNumber holds how many cycle slots were written; it is 0 unless compare() found a
    // cycle.
    for (int k = 1; k <= scene.number(cycleSizeNumber(n)); ++k)
        cycle.push_back(scene.number(cycleNumber(n, k)));
    return cycle;
}

std::vector<int> Dijkstra::pathTo(const Scene& end, int v)
{
    const int s = start(end);
    // There is no path without a start, or when v's distance is infinity or still unset; otherwise
    // the predecessors are followed back from v.
    if (s < 1 || distance(end, v) == infinity || distance(end, v) == unset)
        return {};
    return pathBack(s, v, end.vertexCount(), [&](int w) { return previous(end, w); });
}

QString Dijkstra::note(const Scene& scene) const
{
    return scene.text(noteText);
}

Scene Dijkstra::answerClick(const graph::Graph& graph, const Scene& end, const Scene& shown, int vertex) const
{
    const int s = start(end);
    // A click counts only when both the run's end and the shown scene are at line -1, a start is
    // set and the vertex is in range; otherwise the shown scene is returned unchanged.
    if (end.line() != -1 || shown.line() != -1 || s < 1 || vertex < 1 || vertex > end.vertexCount())
        return shown;
    // Each click starts again from the end scene, so the marks of an earlier click disappear.
    Scene answer = end;
    const std::vector<int> path = pathTo(end, vertex);
    if (path.empty()) {
        // An unreachable vertex gets only the path-vertex colour, since there is no path to draw.
        answer.setVertexColour(vertex, colors::pathVertex);
        answer.setText(noteText, texts::unreachable.arg(QString::number(s), QString::number(vertex)));
    } else {
        markPath(answer, path, graph.directed);
        // A click on the start itself gets the atStart note instead of the path text.
        answer.setText(noteText, vertex == s
                                     ? texts::atStart.arg(s)
                                     : texts::pathFound.arg(QString::number(s), QString::number(vertex), pathText(path),
                                                            QString::number(distance(end, vertex))));
    }
    return answer;
}

QStringList Dijkstra::traceColumns(const Scene& scene) const
{
    QStringList distances;
    QStringList previous;
    for (int v = 1; v <= scene.vertexCount(); ++v) {
        const std::int64_t d = distance(scene, v);
        // '-' marks a distance still unset, as opening() and the first steps of start() leave it.
        distances << (d == unset ? QStringLiteral("-") : distanceText(d));
        const int p = Dijkstra::previous(scene, v);
        // A predecessor of -1, from before LineNoPrevious has run, also shows as '-'.
        previous << (p < 0 ? QStringLiteral("-") : QString::number(p));
    }
    QStringList chosenVertices;
    for (int r = 1; r <= rounds(scene); ++r)
        chosenVertices << QString::number(chosen(scene, r));
    // Four columns: distances and predecessors, the loop variables u and v, the seen vertices, and
    // the vertex chosen in each round.
    return {QStringLiteral("Távolság: %1 | Előző: %2")
                .arg(distances.join(QLatin1Char(' ')), previous.join(QLatin1Char(' '))),
            QStringLiteral("u: %1, v: %2").arg(u(scene)).arg(v(scene)), visitedLetters(scene),
            chosenVertices.join(QLatin1Char(' '))};
}

QStringList Dijkstra::resultLines(const Scene& end) const
{
    QStringList distances = {texts::distances};
    QStringList previous = {texts::previous};
    for (int v = 1; v <= end.vertexCount(); ++v) {
        distances << distanceText(distance(end, v));
        // std::max turns an unset -1 into 0, so a predecessor never prints as -1 in the result.
        previous << QString::number(std::max(0, Dijkstra::previous(end, v)));
    }
    QStringList lines = {distances.join(QLatin1Char('\t')), previous.join(QLatin1Char('\t'))};
    // On a graph with a negative edge: the vertices whose distance is wrong.
    if (negativeEdges(end)) {
        // Only the keyword remains when no flag is set, as after a negative cycle.
        QStringList wrongVertices = {texts::wrong};
        for (int v = 1; v <= end.vertexCount(); ++v)
            if (wrong(end, v))
                wrongVertices << QString::number(v);
        lines << wrongVertices.join(QLatin1Char('\t'));
    }
    return lines;
}

std::vector<LegendEntry> Dijkstra::legend() const
{
    // The second field is false for the seven vertex colours and true for the four edge colours.
    return {{colors::chosen, false, texts::legendChosen},           {colors::finished, false, texts::legendFinished},
            {colors::reached, false, texts::legendReached},         {colors::white, false, texts::legendUnreached},
            {colors::pathVertex, false, texts::legendPathVertex},   {colors::wrongVertex, false, texts::legendWrong},
            {colors::cycleVertex, false, texts::legendCycleVertex}, {colors::treeEdge, true, texts::legendTreeEdge},
            {colors::relaxedEdge, true, texts::legendRelaxed},      {colors::pathEdge, true, texts::legendPathEdge},
            {colors::cycleEdge, true, texts::legendCycleEdge}};
}

} // namespace walk
