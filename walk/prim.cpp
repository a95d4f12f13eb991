/*
 * Runs Prim's algorithm step by step into a Recorder, pausing before each listing statement so
 * that every pause leaves a scene with the key, parent and tree arrays, u, v and the colours. It
 * also reads the run's variables back out of recorded scenes. Run holds the working arrays and a
 * weight matrix built from the graph, and start() performs the whole walk, writing each change to
 * the recorder through putKey, putParent, setU, setV and the paint helpers. Every value lives in a
 * numbered slot of the scene, laid out by the *Number functions and Prim::layout, so the static
 * accessors, trace columns and result lines work from a scene alone. opening gives the display
 * before the first pause with the same white vertices, unset keys and -1 parents that start writes
 * first.
 */
#include "walk/prim.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"
#include "walk/shortest.h"
#include "walk/spanning.h"

namespace walk {

namespace {

namespace texts {
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Prim(Kezdő:Integer);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var u,v:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Kulcs[v]:=∞;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Szülő[v]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Fában[v]:=false;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Kulcs[Kezdő]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     repeat")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          u:=Legkisebb_kulcsú();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          if u<>0 then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Fában[u]:=true;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               if Szülő[u]<>0 then Fához_ad(Szülő[u],u);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               for v:=1 to Szögpontszám do")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "                    if (Mátrix[u,v]<>0)and(not Fában[v]) then")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "                         if Mátrix[u,v]<Kulcs[v] then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                              Kulcs[v]:=Mátrix[u,v];")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                              Szülő[v]:=u")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                         end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     until u=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
// These sentences state the same rules the code follows: lightest() breaks ties by the lowest
// vertex number, and start changes a key only for a strictly lighter edge.
constexpr toolkit::UiText explanation[] = {
    {"walk::prim",
     QT_TRANSLATE_NOOP(
         "walk::prim",
         "A Prim-algoritmus egy irányítatlan, súlyozott gráf minimális feszítőfáját építi fel: azt a fát, "
         "amely a gráf minden szögpontját összeköti, és éleinek összsúlya a lehető legkisebb. ")},
    {"walk::prim",
     QT_TRANSLATE_NOOP("walk::prim",
                       "A fa a kezdő szögpontból nő. Minden szögpontnak van egy kulcsa, a fához vezető legkönnyebb "
                       "élének súlya, és egy szülője, ennek az élnek a fában lévő vége. ")},
    {"walk::prim",
     QT_TRANSLATE_NOOP("walk::prim",
                       "Körönként a Legkisebb_kulcsú függvény a fán kívüli szögpontok közül a legkisebb kulcsút adja "
                       "(egyenlők közül a kisebb sorszámút): ez a szögpont a szülőjéhez vezető éllel együtt a fába "
                       "kerül. ")},
    {"walk::prim",
     QT_TRANSLATE_NOOP("walk::prim",
                       "Ezután az algoritmus u minden fán kívüli szomszédjára megnézi, hogy az u-t vele összekötő él "
                       "könnyebb-e az eddigi kulcsánál; ha igen, ez az él adja az új kulcsát, és u lesz a szülője. ")},
    {"walk::prim",
     QT_TRANSLATE_NOOP("walk::prim",
                       "Ha csak ∞ kulcsú szögpont maradt, a Legkisebb_kulcsú 0-t ad: ezek nem érhetők el a kezdő "
                       "szögpontból, a gráf nem összefüggő, és a fa csak a kezdő szögpont komponensét fedi le. ")},
    {"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "Súlyozatlan gráfban minden él súlya 1.")},
};
//: A legend entry: what a vertex or edge colour means. u: the vertex chosen in the round.
constexpr toolkit::UiText vertexChosen{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "a kör szögpontja (u)")};
// Each legend text pairs with one colour in Prim::legend, and paintVertex and paintEdge pick those
// colours.
constexpr toolkit::UiText vertexInTree{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "a fában van")};
constexpr toolkit::UiText vertexKeyed{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "van kulcsa, még nincs a fában")};
constexpr toolkit::UiText vertexNoKey{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "a kulcsa ∞")};
constexpr toolkit::UiText edgeTree{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "a fa éle")};
constexpr toolkit::UiText edgeCandidate{"walk::prim",
                                        QT_TRANSLATE_NOOP("walk::prim", "egy fán kívüli szögpont kulcsát adó él")};
constexpr toolkit::UiText edgeExamined{"walk::prim", QT_TRANSLATE_NOOP("walk::prim", "a vizsgált él")};
// Thrown by Prim::check.
constexpr toolkit::UiText directed{
    "walk::prim", QT_TRANSLATE_NOOP("walk::prim", "A Prim-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf "
                                                  "viszont irányított.")};
//: %1: the number of edges, %2: the total weight.
constexpr toolkit::UiText spanning{"walk::prim",
                                   QT_TRANSLATE_NOOP("walk::prim",
                                                     "Kész a minimális feszítőfa: %1 éle van, összsúlya %2.")};
//: %1: the start vertex, %2: the number of edges, %3: the total weight, %4: the vertices left out.
constexpr toolkit::UiText notConnected{
    "walk::prim",
    QT_TRANSLATE_NOOP("walk::prim", "A gráf nem összefüggő: a fa csak a(z) %1. szögpont komponensét fedi le "
                                    "(%2 éle van, összsúlya %3). Kimaradt szögpontok: %4.")};
// Joins the left-out vertex numbers in the notConnected note.
const QString listSeparator = QStringLiteral(", ");
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString leftOut = QStringLiteral("kimaradt");
// The first trace column: the keys and the parents, each a space-separated list in vertex order.
const QString arrays = QStringLiteral("Kulcs: %1 | Szülő: %2");
const QString uv = QStringLiteral("u: %1, v: %2");
// Shown for a key still unset or a parent still -1, that is, before the run's first assignment to
// it.
const QString notSet = QStringLiteral("-");
} // namespace texts

// The walk's own numbers: the start vertex, u, v, the number of rounds, then the keys (two
// numbers each), the parents, and each round's vertex and its parent, for 1..n.
enum Number { Start = 0, U = 1, V = 2, Rounds = 3, Arrays = 4 };

// Keys are 64-bit and take two consecutive slots each, so vertex v's key starts at Arrays +
// 2(v-1). With n = 3 the keys start at 4, 6 and 8, and the last one ends at 9.
int keyNumber(int v)
{
    return Arrays + 2 * (v - 1);
}
// Parents follow the 2n key slots, one slot each. With n = 3 they sit at 10, 11 and 12.
int parentNumber(int n, int v)
{
    return Arrays + 2 * n + v - 1;
}
// Round vertices start at Arrays + 3n. With n = 3, rounds 1..3 sit at 13..15. There are at most n
// rounds, since each puts a new vertex into the tree.
int roundVertexNumber(int n, int round)
{
    return Arrays + 3 * n + round - 1;
}
// Round parents come last. With n = 3 they sit at 16..18, so the Arrays + 5n = 19 slots that
// Prim::layout requests cover them all.
int roundParentNumber(int n, int round)
{
    return Arrays + 4 * n + round - 1;
}
// Texts: the note.
constexpr int noteText = 0;

// Upper bound of the 1-based working arrays below.
constexpr int maxVertices = graph::Graph::capacity;

class Run {
public:
    // Copies the graph into an (n+1)×(n+1) matrix indexed from 1, so start can test and weigh u–w
    // in constant time. Row and column 0 stay unused.
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), n_(graph.count), weight_(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0), edge_(weight_.size(), 0)
    {
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b)
                if (const auto w = edgeLength(graph, a, b)) {
                    // Presence is kept apart from the weight, so no weight value stands for "no
                    // edge".
                    edge_[index(a, b)] = 1;
                    weight_[index(a, b)] = *w;
                }
    }

    // Performs the whole walk from s, pausing before each listing statement. s is used directly as
    // an index into key, so it has to be a vertex 1..n.
    void start(int s)
    {
        const int n = n_;
        // Every display starts empty: nothing is set yet.
        for (int v = 1; v <= n; ++v) {
            // unset and -1 mark values the listing has not assigned yet. They show as "-" in the
            // trace, unlike infinity and 0, which the first two for-lines write.
            key[v] = unset;
            parent[v] = -1;
            inTree[v] = false;
            added[v] = false;
            putKey(v);
            putParent(v);
            // Scene::seen carries Fában, so it is cleared together with inTree.
            r_.setSeen(v, false);
            // All n round slots are cleared, since a run has at most n rounds.
            r_.setNumber(roundVertexNumber(n, v), 0);
            r_.setNumber(roundParentNumber(n, v), 0);
            r_.setVertexColour(v, colors::white);
            for (int w = 1; w <= n; ++w)
                r_.setEdgeColour(v, w, colors::edgeIdle);
        }
        r_.setNumber(Start, s);
        r_.setNumber(Rounds, 0);
        setU(0);
        setV(0);
        r_.setText(noteText, QString());
        // The first pause shows the cleared state before Kulcs[v]:=∞ runs.
        pauseAt(Prim::LineInfinity);

        for (int v = 1; v <= n; ++v) {
            key[v] = infinity;
            putKey(v);
        }
        pauseAt(Prim::LineNoParent);

        for (int v = 1; v <= n; ++v) {
            parent[v] = 0;
            putParent(v);
        }
        pauseAt(Prim::LineNotInTree);

        // Fában was already set false in the first loop, so its line changes nothing on screen and
        // the next pause follows at once.
        pauseAt(Prim::LineStartZero);

        key[s] = 0;
        putKey(s);
        // With u still 0, the start vertex now takes the "has a key" colour.
        paintVertex(s);
        pauseAt(Prim::LineRepeat);

        // Counts only the rounds that chose a vertex. The final pass, where lightest returns 0, is
        // not counted.
        int round = 0;
        do {
            pauseAt(Prim::LineChoose);

            // lightest skips infinite keys and tree vertices, so u becomes 0 exactly when every
            // vertex left outside the tree is unreachable, or none is left.
            setU(lightest());
            if (u != 0) {
                round = toolkit::checkedAdd(round, 1);
                r_.setNumber(Rounds, round);
                // parent[u] is final here: keys and parents change only for vertices outside the
                // tree, and u joins it next. For the start vertex it is 0.
                r_.setNumber(roundVertexNumber(n, round), u);
                r_.setNumber(roundParentNumber(n, round), parent[u]);
            }
            pauseAt(Prim::LineIfChosen);

            if (u != 0) {
                pauseAt(Prim::LineIntoTree);

                inTree[u] = true;
                // Mirrors Fában into the scene. leftOut and the questions read the tree from seen.
                r_.setSeen(u, true);
                pauseAt(Prim::LineAddEdge);

                // added is set for the start vertex too. paintEdge uses it to tell a tree edge
                // from one that only gives a key. u keeps the "chosen" colour until setU moves on.
                added[u] = true;
                if (parent[u] > 0) {
                    // key[u] equals the weight of the edge from parent[u], because key and parent
                    // are always set together in the inner loop.
                    treeWeight_ = toolkit::checkedAdd64(treeWeight_, key[u]);
                    ++treeEdges_;
                    paintEdge(parent[u], u);
                }
                pauseAt(Prim::LineFor);

                // w also runs over u itself, which the edge test skips because u is already in the
                // tree. examine(0, 0) clears the previous w's highlight before each edge test.
                for (int w = 1; w <= n; ++w) {
                    setV(w);
                    examine(0, 0);
                    pauseAt(Prim::LineIfEdge);
                    if (edge_[index(u, w)] && !inTree[w]) {
                        examine(u, w);
                        pauseAt(Prim::LineIfLighter);
                        const std::int64_t weight = weight_[index(u, w)];
                        // Only a strictly lighter edge counts: an equal weight keeps the earlier
                        // key and parent.
                        if (weight < key[w]) {
                            pauseAt(Prim::LineSetKey);

                            key[w] = weight;
                            putKey(w);
                            paintVertex(w);
                            pauseAt(Prim::LineSetParent);

                            // The old parent edge is repainted after parent[w] changes, so it
                            // loses its candidate colour. The new edge stays red while it is being
                            // examined.
                            const int before = parent[w];
                            parent[w] = u;
                            putParent(w);
                            if (before > 0)
                                paintEdge(before, w);
                            paintEdge(u, w);
                            pauseAt(Prim::LineEndIf);
                        }
                    }
                }
                // Returns the last examined edge to its own colour before the until pause.
                examine(0, 0);
            }
            pauseAt(Prim::LineUntil);
        } while (u != 0);

        // The end: the tree, and what it covers.
        r_.setLine(-1);
        QStringList left;
        for (int v = 1; v <= n; ++v)
            if (!inTree[v])
                left << QString::number(v);
        // For example, with vertices 4 and 6 outside the tree, the note names s, the tree's edge
        // count and weight, and "4, 6".
        r_.setText(
            noteText,
            left.isEmpty()
                ? texts::spanning.arg(treeEdges_).arg(treeWeight_)
                : texts::notConnected.arg(s).arg(treeEdges_).arg(treeWeight_).arg(left.join(texts::listSeparator)));
    }

private:
    // Row-major and 1-based: with n = 3, index(2, 3) = 2·4 + 3 = 11 in a 16-cell matrix.
    std::size_t index(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }

    // The line is set before the pause, so each recorded scene names the line about to run.
    void pauseAt(int line)
    {
        r_.setLine(line);
        r_.pause();
    }

    // Every change to a working array goes through these two, so the recorded numbers stay equal
    // to key and parent.
    void putKey(int v) { r_.setNumber64(keyNumber(v), key[v]); }
    void putParent(int v) { r_.setNumber(parentNumber(n_, v), parent[v]); }

    void setU(int vertex)
    {
        // u is assigned before the repaints because paintVertex compares against the current u.
        // The old vertex drops the "chosen" colour and the new one takes it.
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

    // The edge being examined (none with 0, 0); the one before gets its own colour back.
    void examine(int from, int to)
    {
        // The fields change before the old edge is repainted, so paintEdge no longer sees it as
        // examined and gives it its own colour.
        const int beforeFrom = examinedFrom_;
        const int beforeTo = examinedTo_;
        examinedFrom_ = from;
        examinedTo_ = to;
        if (beforeFrom > 0)
            paintEdge(beforeFrom, beforeTo);
        if (from > 0)
            paintEdge(from, to);
    }

    // The vertex outside the tree of the smallest key that is not infinite, the lowest number
    // among equals; 0 when there is none.
    int lightest() const
    {
        // Scanning upward with a strict < lets the first of several equal keys win. With keys ∞,
        // 4, 2, 2 for vertices 1..4, best goes to 2, then 3, and stays 3.
        int best = 0;
        for (int w = 1; w <= n_; ++w)
            if (!inTree[w] && key[w] != infinity && (best == 0 || key[w] < key[best]))
                best = w;
        return best;
    }

    // The round's vertex, the tree's vertices, those with a key, the rest white.
    void paintVertex(int w)
    {
        // The order of precedence is chosen, then in the tree, then having a key. Unset and
        // infinite keys both stay white.
        Color c = colors::white;
        if (w == u)
            c = colors::chosen;
        else if (inTree[w])
            c = colors::inTree;
        else if (key[w] != infinity && key[w] != unset)
            c = colors::reached;
        r_.setVertexColour(w, c);
    }

    // The edge being examined red; a vertex's edge to its parent blue once in the tree, green
    // while it only gives the key; the rest black. Both ways, the graph being undirected.
    void paintEdge(int a, int b)
    {
        // is matches the pair in either order. parentEdge(child, other) holds once child's parent
        // has been set, above 0, to other.
        auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
        auto parentEdge = [&](int child, int other) { return parent[child] > 0 && parent[child] == other; };
        Color c = colors::edgeIdle;
        // Red comes first. Then blue for a parent edge whose child has joined the tree, then green
        // for a parent edge whose child is still outside.
        if (examinedFrom_ > 0 && is(examinedFrom_, examinedTo_))
            c = colors::relaxedEdge;
        else if ((parentEdge(b, a) && added[b]) || (parentEdge(a, b) && added[a]))
            c = colors::treeEdge;
        else if (parentEdge(b, a) || parentEdge(a, b))
            c = colors::candidateEdge;
        r_.setEdgeColour(a, b, c);
        r_.setEdgeColour(b, a, c);
    }

public:
    // Indexed 1..maxVertices, of which only 1..n are used.
    toolkit::CheckedArray<std::int64_t, 1, maxVertices> key;
    toolkit::CheckedArray<int, 1, maxVertices> parent;
    toolkit::CheckedArray<bool, 1, maxVertices> inTree;
    // The vertex's edge to its parent is in the tree.
    toolkit::CheckedArray<bool, 1, maxVertices> added;
    // u is 0 before the first choice and after the last one. v is 0 until the inner loop first
    // sets it.
    int u = 0;
    int v = 0;

private:
    Recorder& r_;
    int n_;
    std::vector<std::int64_t> weight_;
    std::vector<char> edge_;
    int examinedFrom_ = 0;
    int examinedTo_ = 0;
    // Totals for the end note: each round with a parent adds its edge once, so treeEdges_ is one
    // less than the number of tree vertices.
    std::int64_t treeWeight_ = 0;
    int treeEdges_ = 0;
};

} // namespace

// The Prim::Line values index this list from 0: LineInfinity = 3 is the Kulcs[v]:=∞ line, and
// LineUntil = 19 is "until u=0".
const QStringList& Prim::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

QStringList Prim::explanation() const
{
    return toolkit::translatedLines(texts::explanation);
}

std::vector<LegendEntry> Prim::legend() const
{
    return {{colors::chosen, false, texts::vertexChosen},    {colors::inTree, false, texts::vertexInTree},
            {colors::reached, false, texts::vertexKeyed},    {colors::white, false, texts::vertexNoKey},
            {colors::treeEdge, true, texts::edgeTree},       {colors::candidateEdge, true, texts::edgeCandidate},
            {colors::relaxedEdge, true, texts::edgeExamined}};
}

// The Arrays + 5n numbers hold the slots the *Number functions lay out. The last one is
// roundParentNumber(n, n) = Arrays + 5n − 1.
Layout Prim::layout(int n) const
{
    return {n, true, Arrays + 5 * n, 1};
}

// Only the listing line is taken from previous. The vertices, keys and parents start in the unset
// state that start() writes first.
Scene Prim::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v) {
        scene.setVertexColour(v, colors::white);
        scene.setNumber64(keyNumber(v), unset);
        scene.setNumber(parentNumber(n, v), -1);
    }
    return scene;
}

// Refuses a directed graph with the Refused message. An undirected graph passes.
void Prim::check(const graph::Graph& graph) const
{
    if (graph.directed)
        throw Refused(texts::directed);
}

void Prim::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    Run run(recorder, graph);
    run.start(start);
}

int Prim::start(const Scene& scene)
{
    return scene.number(Start);
}

int Prim::u(const Scene& scene)
{
    return scene.number(U);
}

int Prim::v(const Scene& scene)
{
    return scene.number(V);
}

std::int64_t Prim::key(const Scene& scene, int v)
{
    return scene.number64(keyNumber(v));
}

int Prim::parent(const Scene& scene, int v)
{
    // The scene's vertexCount must equal the run's n, since the parent and round slots are placed
    // by n.
    return scene.number(parentNumber(scene.vertexCount(), v));
}

int Prim::rounds(const Scene& scene)
{
    return scene.number(Rounds);
}

int Prim::roundVertex(const Scene& scene, int round)
{
    return scene.number(roundVertexNumber(scene.vertexCount(), round));
}

int Prim::roundParent(const Scene& scene, int round)
{
    return scene.number(roundParentNumber(scene.vertexCount(), round));
}

QString Prim::roundText(const Scene& scene, int round)
{
    const int vertex = roundVertex(scene, round);
    const int from = roundParent(scene, round);
    // Round 1 has parent 0 and shows only the start vertex. Every later round shows its edge.
    return from > 0 ? treeEdgeText(from, vertex) : QString::number(vertex);
}

// Each round with a parent gives one edge, with its ends ordered, in the order the rounds chose
// them. For example, vertex 1 with parent 3 gives (1, 3).
std::vector<std::pair<int, int>> Prim::treeEdges(const Scene& end)
{
    std::vector<std::pair<int, int>> edges;
    for (int r = 1; r <= rounds(end); ++r)
        if (roundParent(end, r) > 0)
            edges.emplace_back(std::min(roundParent(end, r), roundVertex(end, r)),
                               std::max(roundParent(end, r), roundVertex(end, r)));
    return edges;
}

// Reads the keys from the end scene. A vertex's key no longer changes once it is in the tree, so
// it still equals its tree edge's weight.
std::int64_t Prim::treeWeight(const Scene& end)
{
    std::int64_t weight = 0;
    for (int r = 1; r <= rounds(end); ++r)
        if (roundParent(end, r) > 0)
            weight += key(end, roundVertex(end, r));
    return weight;
}

// seen is Fában, so these are the vertices never chosen.
std::vector<int> Prim::leftOut(const Scene& end)
{
    std::vector<int> left;
    for (int v = 1; v <= end.vertexCount(); ++v)
        if (!end.seen(v))
            left.push_back(v);
    return left;
}

QString Prim::note(const Scene& scene) const
{
    return scene.text(noteText);
}

// Returns four columns: keys and parents, u and v, the visitedLetters column, and the round texts
// joined by spaces.
QStringList Prim::traceColumns(const Scene& scene) const
{
    QStringList keys;
    QStringList parents;
    for (int v = 1; v <= scene.vertexCount(); ++v) {
        const std::int64_t k = key(scene, v);
        keys << (k == unset ? texts::notSet : distanceText(k));
        const int p = parent(scene, v);
        parents << (p < 0 ? texts::notSet : QString::number(p));
    }
    QStringList chosen;
    for (int r = 1; r <= rounds(scene); ++r)
        chosen << roundText(scene, r);
    return {texts::arrays.arg(keys.join(QLatin1Char(' ')), parents.join(QLatin1Char(' '))),
            texts::uv.arg(u(scene)).arg(v(scene)), visitedLetters(scene), chosen.join(QLatin1Char(' '))};
}

// For example, with vertices 2 and 5 unreached, the extra line is "kimaradt\t2\t5". A connected
// graph adds no line.
QStringList Prim::resultLines(const Scene& end) const
{
    QStringList lines = treeResultLines(treeEdges(end), treeWeight(end));
    // A graph that is not connected: the vertices the tree does not reach.
    const std::vector<int> left = leftOut(end);
    if (!left.empty()) {
        QStringList fields = {texts::leftOut};
        for (int v : left)
            fields << QString::number(v);
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines;
}

} // namespace walk
