/*
 * A recorded run of Kahn's topological sort for the walkthrough window. Run performs the algorithm
 * on the graph's matrix, mirrors each variable into the Recorder's numbers, flags and colours, and
 * pauses at the listing line about to execute. The TopologicalOrder methods describe the walk
 * (listing, explanation, legend, layout, opening scene) and read an end or paused Scene back
 * through the same number layout, for the trace columns, the failure text and the result line.
 * check() refuses undirected graphs before a run.
 */
#include "walk/topologicalorder.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"
#include "walk/cycle.h"

namespace walk {

namespace {

namespace texts {
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Topologikus_rendezés;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var u,v:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Befokok_kiszámítása();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          if Befok[v]=0 then Sorba(v);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     while not Sor_üres() do begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          u:=Sorból();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          Sorrendhez_ad(u);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          for v:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               if Mátrix[u,v]<>0 then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    Befok[v]:=Befok[v]-1;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    if Befok[v]=0 then Sorba(v)")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     end;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     if Sorrend_hossza<Szögpontszám then Kör_van()")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
constexpr toolkit::UiText explanation[] = {
    {"walk::topologicalOrder",
     QT_TRANSLATE_NOOP("walk::topologicalOrder",
                       "Egy irányított gráf topologikus sorrendje a szögpontok olyan sorrendje, amelyben minden él "
                       "előrefelé mutat: egy él kezdőpontja mindig előbb van, mint a végpontja. Ilyen sorrend pontosan "
                       "akkor van, ha a gráfban nincs irányított kör. ")},
    {"walk::topologicalOrder",
     QT_TRANSLATE_NOOP("walk::topologicalOrder",
                       "Kahn módszere a befokokkal dolgozik: egy szögpont befoka a bele vezető élek száma. Amelynek a "
                       "befoka 0, abba nem vezet él, ezért bármikor sorra kerülhet. ")},
    {"walk::topologicalOrder",
     QT_TRANSLATE_NOOP("walk::topologicalOrder",
                       "Az ilyen szögpontok egy sorba kerülnek, amely mindig növekvő sorrendben áll, így a Sorból "
                       "függvény a legkisebb sorszámút adja. ")},
    {"walk::topologicalOrder",
     QT_TRANSLATE_NOOP("walk::topologicalOrder",
                       "A kivett szögpont a sorrend végére kerül, a belőle induló élek pedig törlődnek: végpontjaik "
                       "befoka eggyel csökken, és amelynek a befoka így 0 lett, bekerül a sorba. ")},
    {"walk::topologicalOrder",
     QT_TRANSLATE_NOOP(
         "walk::topologicalOrder",
         "Ha a sor kiürül, mielőtt minden szögpont sorra került volna, a maradék szögpontok "
         "mindegyikébe vezet él a maradékból: köztük kör van, és a gráfnak nincs topologikus sorrendje.")},
};
//: A legend entry: what a vertex or edge colour means.
constexpr toolkit::UiText vertexTaken{"walk::topologicalOrder",
                                      QT_TRANSLATE_NOOP("walk::topologicalOrder", "a sorból kivett szögpont (u)")};
constexpr toolkit::UiText vertexPlaced{"walk::topologicalOrder",
                                       QT_TRANSLATE_NOOP("walk::topologicalOrder", "már a sorrendben van")};
constexpr toolkit::UiText vertexQueued{"walk::topologicalOrder",
                                       QT_TRANSLATE_NOOP("walk::topologicalOrder", "a sorban várakozik (befoka 0)")};
constexpr toolkit::UiText vertexWaiting{"walk::topologicalOrder",
                                        QT_TRANSLATE_NOOP("walk::topologicalOrder", "befoka még nem 0")};
constexpr toolkit::UiText vertexCycle{"walk::topologicalOrder",
                                      QT_TRANSLATE_NOOP("walk::topologicalOrder", "egy kör szögpontja a maradékban")};
constexpr toolkit::UiText edgeExamined{"walk::topologicalOrder",
                                       QT_TRANSLATE_NOOP("walk::topologicalOrder", "a vizsgált él")};
constexpr toolkit::UiText edgeRemoved{"walk::topologicalOrder",
                                      QT_TRANSLATE_NOOP("walk::topologicalOrder", "törölt él")};
constexpr toolkit::UiText edgeCycle{"walk::topologicalOrder",
                                    QT_TRANSLATE_NOOP("walk::topologicalOrder", "egy kör éle a maradékban")};
constexpr toolkit::UiText undirected{
    "walk::topologicalOrder",
    QT_TRANSLATE_NOOP("walk::topologicalOrder", "Topologikus sorrendje csak irányított gráfnak van, ez a gráf viszont "
                                                "irányítatlan.")};
//: %1: the vertices left out, %2: a cycle among them ("2 → 5 → 2").
constexpr toolkit::UiText
    cycle{"walk::topologicalOrder",
          QT_TRANSLATE_NOOP("walk::topologicalOrder",
                            "A gráfban irányított kör van, ezért nincs topologikus sorrendje: a(z) %1 "
                            "szögpont nem kerülhetett sorra, mert mindegyikbe vezet él a többi közül. Egy "
                            "kör köztük: %2.")};
//: %1: a cycle ("2 → 5 → 2"), %2: the vertices left out.
constexpr toolkit::UiText cycleNote{"walk::topologicalOrder",
                                    QT_TRANSLATE_NOOP("walk::topologicalOrder",
                                                      "Irányított kör van a gráfban: %1. Nem került sorra: %2.")};
//: %1: the vertices in topological order.
constexpr toolkit::UiText done{"walk::topologicalOrder",
                               QT_TRANSLATE_NOOP("walk::topologicalOrder", "Kész: a topologikus sorrend %1.")};
// Separates vertex numbers in the done note, the cycle note and the failure text.
const QString listSeparator = QStringLiteral(", ");
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString arrays = QStringLiteral("Befok: %1 | Sor: %2");
// u and v as the trace shows them; 0 stands for no vertex.
const QString uv = QStringLiteral("u: %1, v: %2");
const QString notSet = QStringLiteral("-");
// The keyword that opens the single result line, followed by the order.
const QString order = QStringLiteral("sorrend");
} // namespace texts

// The walk's own numbers: u, v, the length of the order and the size of the cycle drawn; then the
// in-degree and whether it waits in the queue for 1..n, the order and the cycle's vertices.
enum Number { U = 0, V = 1, OrderCount = 2, CycleSize = 3, Arrays = 4 };

// After Arrays the walk's numbers form four blocks of n: in-degrees, queued flags, order places,
// cycle places. With n = 5, vertex 2's in-degree is number 5 and its queued flag number 10, while
// order place 1 is number 14 and cycle place 1 is number 19.
int inDegreeNumber(int v)
{
    return Arrays + v - 1;
}
int queuedNumber(int n, int v)
{
    return Arrays + n + v - 1;
}
int orderNumber(int n, int k)
{
    return Arrays + 2 * n + k - 1;
}
int cycleNumber(int n, int k)
{
    return Arrays + 3 * n + k - 1;
}
// Texts: the note.
constexpr int noteText = 0;

// Bounds the checked arrays below, which are indexed by vertex from 1.
constexpr int maxVertices = graph::Graph::capacity;

class Run {
public:
    // removed_ is an (n + 1) × (n + 1) matrix of flags addressed by index(a, b), with row and
    // column 0 unused. It marks the edges already taken out, which paintEdge then draws in the
    // removed colour.
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), graph_(graph), n_(graph.count), removed_(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0)
    {
    }

    // Performs the whole algorithm on the recorder. Each pauseAt highlights the line about to run,
    // with the values left by the statements before it, so stepping through the recording follows
    // the listing statement by statement.
    void start()
    {
        const int n = n_;
        // Every display starts empty: nothing is counted yet.
        for (int w = 1; w <= n; ++w) {
            // -1 marks an in-degree not counted yet; traceColumns shows it as notSet, and
            // opening() starts from it as well.
            inDegree[w] = -1;
            r_.setNumber(inDegreeNumber(w), -1);
            r_.setNumber(queuedNumber(n, w), 0);
            r_.setNumber(orderNumber(n, w), 0);
            r_.setNumber(cycleNumber(n, w), 0);
            r_.setSeen(w, false);
            r_.setVertexColour(w, colors::white);
            for (int x = 1; x <= n; ++x)
                r_.setEdgeColour(w, x, colors::edgeIdle);
        }
        r_.setNumber(OrderCount, 0);
        r_.setNumber(CycleSize, 0);
        setU(0);
        setV(0);
        r_.setText(noteText, QString());
        pauseAt(TopologicalOrder::LineInDegrees);

        // A vertex's in-degree counts the nonzero entries of its column. A loop w → w therefore
        // adds to w's own in-degree, and since that edge is only removed once w is taken, w never
        // reaches 0 and stays out of the order.
        for (int w = 1; w <= n; ++w) {
            int count = 0;
            for (int a = 1; a <= n; ++a)
                count += edge(a, w) ? 1 : 0;
            inDegree[w] = count;
            r_.setNumber(inDegreeNumber(w), count);
        }
        pauseAt(TopologicalOrder::LineForAll);

        for (int w = 1; w <= n; ++w) {
            setV(w);
            pauseAt(TopologicalOrder::LineIfSource);
            if (inDegree[w] == 0)
                enqueue(w);
        }
        // Clears v so that the while loop starts with no v shown.
        setV(0);

        int placed = 0;
        for (;;) {
            pauseAt(TopologicalOrder::LineWhile);
            // The queue is kept as flags, not a list: first() gives the smallest queued vertex, so
            // ties go to vertex numbers. With sources 3 and 1, vertex 1 is taken first.
            const int next = first();
            if (next == 0)
                break;
            pauseAt(TopologicalOrder::LineTake);

            // The vertex leaves the queue before setU, so no vertex is ever both queued and placed
            // when paintVertex looks at it.
            queued[next] = false;
            r_.setNumber(queuedNumber(n, next), 0);
            setU(next);
            pauseAt(TopologicalOrder::LineAppend);

            placed = toolkit::checkedAdd(placed, 1);
            // inOrder is set before u changes again, so when the next setU repaints this vertex it
            // gets the placed colour.
            inOrder[u] = true;
            r_.setNumber(OrderCount, placed);
            // Order place k is stored in number orderNumber(n, k), and OrderCount tells readers
            // how many places are filled.
            r_.setNumber(orderNumber(n, placed), u);
            // seen marks the placed vertices; remaining() reads the vertices left out from it.
            r_.setSeen(u, true);
            pauseAt(TopologicalOrder::LineFor);

            for (int w = 1; w <= n; ++w) {
                setV(w);
                // examine runs before the pause so that the highlighted edge is the one the if
                // tests. With no edge it only restores the previous edge's colour.
                examine(edge(u, w) ? w : 0);
                pauseAt(TopologicalOrder::LineIfEdge);
                if (!edge(u, w))
                    continue;
                pauseAt(TopologicalOrder::LineDecrease);

                // The edge is marked removed now, but it keeps the examined colour until the next
                // examine repaints it in the removed colour.
                removed_[index(u, w)] = 1;
                inDegree[w] = inDegree[w] - 1;
                r_.setNumber(inDegreeNumber(w), inDegree[w]);
                pauseAt(TopologicalOrder::LineIfZero);

                // Each vertex is queued at most once: its in-degree reaches 0 either in the first
                // count or by exactly one decrement.
                if (inDegree[w] == 0)
                    enqueue(w);
            }
            // Clears the last examined edge so that no edge stays highlighted once u changes.
            examine(0);
            setV(0);
        }
        setU(0);
        pauseAt(TopologicalOrder::LineCheck);

        // The end scene gets line -1, which is no index of the listing; it comes after the last
        // pause, so only the end of the run carries it.
        r_.setLine(-1);
        // All n vertices are placed: the note lists the order as read back from the recorder's
        // scene. Otherwise stop() draws a cycle among the vertices left.
        if (placed == n) {
            QStringList order;
            for (int k = 1; k <= n; ++k)
                order << QString::number(r_.scene().number(orderNumber(n, k)));
            r_.setText(noteText, texts::done.arg(order.join(texts::listSeparator)));
            return;
        }
        stop();
    }

private:
    // Row-major in a matrix n + 1 wide: with n = 4, the pair (2, 3) is 2 · 5 + 3 = 13.
    std::size_t index(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }
    // Any nonzero matrix entry is an edge; weights play no part in this walk.
    bool edge(int a, int b) const { return graph_.matrix.at(std::size_t(a)).at(std::size_t(b)) != 0; }

    // The line is set before pause() so that the pause takes the scene with that line highlighted.
    void pauseAt(int line)
    {
        r_.setLine(line);
        r_.pause();
    }

    void enqueue(int w)
    {
        queued[w] = true;
        r_.setNumber(queuedNumber(n_, w), 1);
        paintVertex(w);
    }

    // The smallest vertex in the queue; 0 when it is empty.
    int first() const
    {
        for (int w = 1; w <= n_; ++w)
            if (queued[w])
                return w;
        return 0;
    }

    // Both the old and the new u are repainted, since paintVertex gives the current u its own
    // colour; 0 on either side means no vertex.
    void setU(int vertex)
    {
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

    // The edge from u to w being examined (none with 0); the one before gets its own colour back.
    void examine(int w)
    {
        // The fields change before the old edge is repainted, so paintEdge no longer sees it as
        // examined and gives it its removed or idle colour.
        const int beforeFrom = examinedFrom_;
        const int beforeTo = examinedTo_;
        examinedFrom_ = w > 0 ? u : 0;
        examinedTo_ = w;
        if (beforeFrom > 0)
            paintEdge(beforeFrom, beforeTo);
        if (w > 0)
            paintEdge(u, w);
    }

    // The vertex taken, those in the order, those in the queue, the rest white.
    void paintVertex(int w)
    {
        // Taken wins over placed, and placed over queued.
        Color c = colors::white;
        if (w == u)
            c = colors::chosen;
        else if (inOrder[w])
            c = colors::inTree;
        else if (queued[w])
            c = colors::waiting;
        r_.setVertexColour(w, c);
    }

    // The edge being examined red, the removed ones grey, the rest black.
    void paintEdge(int a, int b)
    {
        Color c = colors::edgeIdle;
        if (a == examinedFrom_ && b == examinedTo_)
            c = colors::relaxedEdge;
        else if (removed_[index(a, b)])
            c = colors::discardedEdge;
        r_.setEdgeColour(a, b, c);
    }

    // The queue ran empty too soon: every vertex left has an edge from another one left, so going
    // back along such edges comes round to a cycle.
    void stop()
    {
        // Each vertex left gets as before the smallest vertex left that has an edge into it. Every
        // vertex left has one, because its in-degree stayed above 0 and only edges from placed
        // vertices were removed. Following before from the smallest vertex left must come round to
        // a vertex again. With edges 2 → 5 and 5 → 2 left, before[2] = 5, before[5] = 2 and from =
        // 2.
        const int n = n_;
        std::vector<int> before(std::size_t(n) + 1, 0);
        QStringList left;
        int from = 0;
        for (int w = 1; w <= n; ++w) {
            if (inOrder[w])
                continue;
            left << QString::number(w);
            from = from == 0 ? w : from;
            for (int a = 1; a <= n && before[std::size_t(w)] == 0; ++a)
                if (!inOrder[a] && edge(a, w))
                    before[std::size_t(w)] = a;
        }
        const std::vector<int> cycle = predecessorCycle(before, from);
        // The cycle's size and vertices go into the numbers so that cycle() and failure() can read
        // them back from the end scene. A CycleSize above 0 is also what makes remaining() report
        // the vertices left.
        r_.setNumber(CycleSize, int(cycle.size()));
        for (std::size_t k = 0; k < cycle.size(); ++k)
            r_.setNumber(cycleNumber(n, int(k) + 1), cycle[k]);
        markCycle(r_, cycle, true);
        r_.setText(noteText, texts::cycleNote.arg(cycleText(cycle), left.join(texts::listSeparator)));
    }

public:
    toolkit::CheckedArray<int, 1, maxVertices> inDegree;
    toolkit::CheckedArray<bool, 1, maxVertices> queued;
    toolkit::CheckedArray<bool, 1, maxVertices> inOrder;
    int u = 0;
    int v = 0;

private:
    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    std::vector<char> removed_;
    int examinedFrom_ = 0;
    int examinedTo_ = 0;
};

} // namespace

const QStringList& TopologicalOrder::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

QStringList TopologicalOrder::explanation() const
{
    return toolkit::translatedLines(texts::explanation);
}

std::vector<LegendEntry> TopologicalOrder::legend() const
{
    return {{colors::chosen, false, texts::vertexTaken},       {colors::inTree, false, texts::vertexPlaced},
            {colors::waiting, false, texts::vertexQueued},     {colors::white, false, texts::vertexWaiting},
            {colors::cycleVertex, false, texts::vertexCycle},  {colors::relaxedEdge, true, texts::edgeExamined},
            {colors::discardedEdge, true, texts::edgeRemoved}, {colors::cycleEdge, true, texts::edgeCycle}};
}

// The walk colours edges, has 4 + 4n numbers (u, v, order length, cycle size, then the four blocks
// of n) and one text, the note. With n = 5 that is 24 numbers, the last being cycleNumber(5, 5) =
// 23.
Layout TopologicalOrder::layout(int n) const
{
    return {n, true, Arrays + 4 * n, 1};
}

// The scene shown before the run: previous's listing line is kept, every vertex is white and every
// in-degree is -1 as not counted, and all other values stay 0.
Scene TopologicalOrder::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v) {
        scene.setVertexColour(v, colors::white);
        scene.setNumber(inDegreeNumber(v), -1);
    }
    return scene;
}

void TopologicalOrder::check(const graph::Graph& graph) const
{
    if (!graph.directed)
        throw Refused(texts::undirected);
}

// The start vertex plays no part: the walk begins from every vertex with in-degree 0.
void TopologicalOrder::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    (void)start;
    Run run(recorder, graph);
    run.start();
}

int TopologicalOrder::u(const Scene& scene)
{
    return scene.number(U);
}

int TopologicalOrder::v(const Scene& scene)
{
    return scene.number(V);
}

int TopologicalOrder::inDegree(const Scene& scene, int v)
{
    return scene.number(inDegreeNumber(v));
}

// Reads the queued flags in ascending order, the same order in which first() takes vertices.
std::vector<int> TopologicalOrder::queue(const Scene& scene)
{
    const int n = scene.vertexCount();
    std::vector<int> result;
    for (int v = 1; v <= n; ++v)
        if (scene.number(queuedNumber(n, v)) != 0)
            result.push_back(v);
    return result;
}

std::vector<int> TopologicalOrder::order(const Scene& scene)
{
    const int n = scene.vertexCount();
    std::vector<int> result;
    for (int k = 1; k <= scene.number(OrderCount); ++k)
        result.push_back(scene.number(orderNumber(n, k)));
    return result;
}

// Empty unless a cycle was drawn, so a scene in the middle of a run, where unplaced vertices are
// expected, gives nothing.
std::vector<int> TopologicalOrder::remaining(const Scene& scene)
{
    std::vector<int> result;
    if (scene.number(CycleSize) == 0)
        return result;
    for (int v = 1; v <= scene.vertexCount(); ++v)
        if (!scene.seen(v))
            result.push_back(v);
    return result;
}

std::vector<int> TopologicalOrder::cycle(const Scene& scene)
{
    const int n = scene.vertexCount();
    std::vector<int> result;
    for (int k = 1; k <= scene.number(CycleSize); ++k)
        result.push_back(scene.number(cycleNumber(n, k)));
    return result;
}

// Empty for a run whose end scene has no cycle; otherwise names the vertices left out and the
// cycle, both read from the end scene.
QString TopologicalOrder::failure(const Scene& end) const
{
    const std::vector<int> found = cycle(end);
    if (found.empty())
        return {};
    QStringList left;
    for (int v : remaining(end))
        left << QString::number(v);
    return texts::cycle.arg(left.join(texts::listSeparator), cycleText(found));
}

QString TopologicalOrder::note(const Scene& scene) const
{
    return scene.text(noteText);
}

// Four columns: the in-degrees (notSet for -1) with the queue, then u and v, then the visited
// letters, then the order so far.
QStringList TopologicalOrder::traceColumns(const Scene& scene) const
{
    QStringList degrees;
    for (int v = 1; v <= scene.vertexCount(); ++v) {
        const int d = inDegree(scene, v);
        degrees << (d < 0 ? texts::notSet : QString::number(d));
    }
    QStringList waiting;
    for (int v : queue(scene))
        waiting << QString::number(v);
    QStringList placed;
    for (int v : order(scene))
        placed << QString::number(v);
    return {texts::arrays.arg(degrees.join(QLatin1Char(' ')), waiting.join(QLatin1Char(' '))),
            texts::uv.arg(u(scene)).arg(v(scene)), visitedLetters(scene), placed.join(QLatin1Char(' '))};
}

// One tab-separated line holding the keyword and then the order. After a cycle it holds only the
// vertices placed before the queue ran empty.
QStringList TopologicalOrder::resultLines(const Scene& end) const
{
    QStringList fields = {texts::order};
    for (int v : order(end))
        fields << QString::number(v);
    return {fields.join(QLatin1Char('\t'))};
}

} // namespace walk
