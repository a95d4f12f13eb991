/*
 * Records a step-by-step run of Kruskal's algorithm and reads it back from the recorded scenes.
 * Run gathers each edge of the undirected graph once and sorts it by weight and then by its ends.
 * It gives every vertex a set name, which unite merges into the smaller name, and pauses at
 * listing lines so that each pause becomes a scene. Every variable is written into numbered scene
 * slots: fixed slots first, then one set per vertex, four slots per sorted edge, then the accepted
 * edge indices. The static accessors, sets, traceColumns and resultLines decode that same slot
 * map, so setNumber, edgeNumber, acceptedNumber and layout() must change together.
 */
#include "walk/kruskal.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"
#include "walk/shortest.h"
#include "walk/spanning.h"

#include <algorithm>
#include <tuple>

namespace walk {

namespace {

namespace texts {
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Kruskal;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var i,u,v:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Élek_rendezése();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Halmaz[v]:=v;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for i:=1 to Élszám do begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          u:=Él[i].u; v:=Él[i].v;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          if Halmaz[u]<>Halmaz[v] then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Fához_ad(u,v);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Egyesít(Halmaz[u],Halmaz[v])")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          end else")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Elvet(u,v)")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
constexpr toolkit::UiText explanation[] = {
    {"walk::kruskal",
     QT_TRANSLATE_NOOP(
         "walk::kruskal",
         "A Kruskal-algoritmus egy irányítatlan, súlyozott gráf minimális feszítőfáját keresi: azt a fát, "
         "amely a gráf minden szögpontját összeköti, és éleinek összsúlya a lehető legkisebb. ")},
    {"walk::kruskal",
     QT_TRANSLATE_NOOP(
         "walk::kruskal",
         "Az Élek_rendezése eljárás súly szerint növekvő sorba rendezi az éleket; egyenlő súlyú élek közül "
         "az kerül előre, amelyiknek a kisebbik vége kisebb, ha az is egyenlő, a nagyobbik vége. ")},
    {"walk::kruskal",
     QT_TRANSLATE_NOOP("walk::kruskal",
                       "Kezdetben minden szögpont egy egyelemű halmaz; a halmazokat legkisebb elemük sorszáma "
                       "nevezi meg. ")},
    {"walk::kruskal",
     QT_TRANSLATE_NOOP("walk::kruskal",
                       "Az algoritmus sorra veszi az éleket: ha egy él két vége különböző halmazban van, az él nem zár "
                       "kört, ezért bekerül a fába, és az Egyesít eljárás a két halmazt egyesíti. ")},
    {"walk::kruskal",
     QT_TRANSLATE_NOOP("walk::kruskal",
                       "Ha a két vég ugyanabban a halmazban van, az él kört zárna a fa már kiválasztott éleivel, ezért "
                       "kimarad. ")},
    {"walk::kruskal",
     QT_TRANSLATE_NOOP("walk::kruskal",
                       "Nem összefüggő gráfban az eredmény feszítő erdő: minden komponensnek saját fája van. ")},
    {"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "Súlyozatlan gráfban minden él súlya 1.")},
};
//: A legend entry: what a vertex or edge colour means.
constexpr toolkit::UiText vertexEnds{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "a vizsgált él vége (u, v)")};
constexpr toolkit::UiText vertexInTree{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "a fa egy élének vége")};
constexpr toolkit::UiText vertexAlone{"walk::kruskal",
                                      QT_TRANSLATE_NOOP("walk::kruskal", "még egyetlen fába került él sem éri el")};
constexpr toolkit::UiText edgeTaken{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "a vizsgált él")};
constexpr toolkit::UiText edgeAccepted{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "a fába került él")};
constexpr toolkit::UiText edgeRejected{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "elvetett él, kört zárna")};
constexpr toolkit::UiText edgeWaiting{"walk::kruskal", QT_TRANSLATE_NOOP("walk::kruskal", "még nem vizsgált él")};
constexpr toolkit::UiText
    directed{"walk::kruskal",
             QT_TRANSLATE_NOOP("walk::kruskal", "A Kruskal-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf "
                                                "viszont irányított.")};
//: %1: the edge ("2-5"), %2 and %3: the sets of its ends ("{1, 2}").
constexpr toolkit::UiText accept{
    "walk::kruskal",
    QT_TRANSLATE_NOOP("walk::kruskal", "A(z) %1 él két vége különböző halmazban van (%2 és %3): az él nem zár kört, "
                                       "ezért bekerül a fába.")};
//: %1: the edge ("2-5"), %2: the set of both ends ("{1, 2, 5}").
constexpr toolkit::UiText reject{
    "walk::kruskal",
    QT_TRANSLATE_NOOP("walk::kruskal", "A(z) %1 él két vége ugyanabban a halmazban van (%2): az él kört zárna, ezért "
                                       "kimarad.")};
//: %1: the number of edges, %2: the total weight.
constexpr toolkit::UiText spanning{"walk::kruskal",
                                   QT_TRANSLATE_NOOP("walk::kruskal",
                                                     "Kész a minimális feszítőfa: %1 éle van, összsúlya %2.")};
//: %1: the number of trees, %2: the number of edges, %3: the total weight.
constexpr toolkit::UiText forest{
    "walk::kruskal",
    QT_TRANSLATE_NOOP("walk::kruskal", "A gráf nem összefüggő: az eredmény %1 fából álló feszítő erdő, %2 éle van, "
                                       "összsúlya %3.")};
const QString set = QStringLiteral("{%1}");
const QString setSeparator = QStringLiteral(", ");
// edgeText fills %1 with the edge's ends and %2 with its weight.
const QString edge = QStringLiteral("%1 (%2)");
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString place = QStringLiteral("i: %1, u: %2, v: %3");
} // namespace texts

// The walk's own numbers: the edge taken, the number of edges, of edges accepted, the tree's
// weight (two numbers), u and v; then the set of each vertex 1..n, the sorted edges (from, to,
// weight, status each) and the edges accepted, in order.
enum Number { Current = 0, EdgeCount = 1, AcceptedCount = 2, Weight = 3, U = 5, V = 6, Arrays = 7 };

// The most edges an undirected graph of n vertices holds, loops included.
int edgeCapacity(int n)
{
    // Counts the unordered pairs a ≤ b. For n = 4 this is 4*5/2 = 10: six pairs with a < b plus
    // four loops. That is the most edges the collection loop in start() can produce.
    return n * (n + 1) / 2;
}
int setNumber(int v)
{
    // Set slots follow the fixed slots. Vertex 1 sits at slot 7 and vertex n at slot 6 + n.
    return Arrays + v - 1;
}
int edgeNumber(int n, int i, int field)
{
    // Edges follow the n set slots, four slots each. For n = 4, edge 2's weight is at 7 + 4 + 4 +
    // 2 = 17.
    return Arrays + n + 4 * (i - 1) + field;
}
enum EdgeField { From = 0, To = 1, EdgeWeight = 2, EdgeStatus = 3 };
int acceptedNumber(int n, int k)
{
    // The edge block is sized by edgeCapacity, not by the real edge count, so these slots do not
    // move with the graph's edges. For n = 4 the k-th accepted index is at 7 + 4 + 40 + k - 1 = 50
    // + k.
    return Arrays + n + 4 * edgeCapacity(n) + k - 1;
}
// Texts: the note, the verdict.
constexpr int noteText = 0;
constexpr int verdictText = 1;

// start() collects each edge with from ≤ to.
struct Edge {
    int from;
    int to;
    std::int64_t weight;
};

// One recorded run over one graph. It holds the recorder and the graph by reference, so it must
// not outlive them. current_, u_, v_, status_ and inTree_ mirror what the scene shows, so a single
// vertex or edge can be repainted without reading the scene back.
class Run {
public:
    // setTexts_ has n + 1 entries so it can be indexed directly by a set name in 1..n.
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), graph_(graph), n_(graph.count), setTexts_(std::size_t(n_) + 1)
    {
    }

    void start()
    {
        const int n = n_;
        // Every display starts empty: no edge sorted, no set made.
        for (int v = 1; v <= n; ++v) {
            r_.setNumber(setNumber(v), 0);
            r_.setNumber(acceptedNumber(n, v), 0);
            r_.setVertexColour(v, colors::white);
            for (int w = 1; w <= n; ++w)
                r_.setEdgeColour(v, w, colors::edgeIdle);
        }
        // The scene's EdgeCount tells how many edge slots hold values. It must be read before the
        // reset below sets EdgeCount to 0.
        const Scene& shown = r_.scene();
        for (int i = 1; i <= shown.number(EdgeCount); ++i)
            for (int field : {From, To, EdgeWeight, EdgeStatus})
                r_.setNumber(edgeNumber(n, i, field), 0);
        r_.setNumber(EdgeCount, 0);
        r_.setNumber(AcceptedCount, 0);
        r_.setNumber64(Weight, 0);
        r_.setNumber(Current, 0);
        r_.setNumber(U, 0);
        r_.setNumber(V, 0);
        r_.setText(noteText, QString());
        r_.setText(verdictText, QString());
        // The first pause shows every display empty, at the sort line.
        pauseAt(Kruskal::LineSort);

        // Each unordered pair is tried once, loops included, because b starts at a. Only pairs for
        // which edgeLength yields a weight become edges.
        for (int a = 1; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                if (const auto w = edgeLength(graph_, a, b))
                    edges_.push_back({a, b, *w});
        // Edges are ordered by weight, then by smaller end, then by larger end. For example, 1-4
        // and 2-5 both of weight 3 sort with 1-4 first.
        std::stable_sort(edges_.begin(), edges_.end(), [](const Edge& x, const Edge& y) {
            return std::tie(x.weight, x.from, x.to) < std::tie(y.weight, y.from, y.to);
        });
        const int m = int(edges_.size());
        // status_ is indexed from 1 like the sorted edges; index 0 is unused.
        status_.assign(std::size_t(m) + 1, Kruskal::Waiting);
        r_.setNumber(EdgeCount, m);
        for (int i = 1; i <= m; ++i) {
            const Edge& e = edges_[std::size_t(i - 1)];
            r_.setNumber(edgeNumber(n, i, From), e.from);
            r_.setNumber(edgeNumber(n, i, To), e.to);
            // The scene stores each edge's weight as 32 bits. The running total below adds
            // e.weight at 64 bits and goes into the two-number Weight slot.
            r_.setNumber(edgeNumber(n, i, EdgeWeight), std::int32_t(e.weight));
        }
        pauseAt(Kruskal::LineSets);

        for (int v = 1; v <= n; ++v) {
            // Every set starts named after its only vertex.
            set[v] = v;
            r_.setNumber(setNumber(v), v);
        }
        pauseAt(Kruskal::LineFor);

        int accepted = 0;
        std::int64_t weight = 0;
        for (int i = 1; i <= m; ++i) {
            const Edge& e = edges_[std::size_t(i - 1)];
            // Clearing the ends repaints the previous edge's ends. The new edge is then shown at
            // LineTake with u and v still 0; its ends appear only at LineIf, the pause the
            // questions read u and v from.
            setEnds(0, 0);
            setCurrent(i);
            // The verdict stays empty through LineTake and LineIf and is filled only at LineAdd or
            // LineReject.
            r_.setText(verdictText, QString());
            pauseAt(Kruskal::LineTake);

            setEnds(e.from, e.to);
            pauseAt(Kruskal::LineIf);

            const QString edgeName = treeEdgeText(e.from, e.to);
            // Two vertices share a set name exactly when the accepted edges already connect them.
            if (set[e.from] != set[e.to]) {
                r_.setText(verdictText, texts::accept.arg(edgeName, setText(set[e.from]), setText(set[e.to])));
                pauseAt(Kruskal::LineAdd);

                accepted = toolkit::checkedAdd(accepted, 1);
                weight = toolkit::checkedAdd64(weight, e.weight);
                r_.setNumber(AcceptedCount, accepted);
                // The k-th accepted slot stores the sorted index i. Each acceptance merges two
                // sets, so at most n - 1 edges are accepted and they fit in the n slots.
                r_.setNumber(acceptedNumber(n, accepted), i);
                r_.setNumber64(Weight, weight);
                setStatus(i, Kruskal::Accepted);
                // These ends still equal u_ and v_, so paintVertex keeps them in the chosen
                // colour. They turn to the tree colour when setEnds(0, 0) repaints them at the
                // next edge.
                inTree_[e.from] = true;
                inTree_[e.to] = true;
                paintVertex(e.from);
                paintVertex(e.to);
                pauseAt(Kruskal::LineUnion);

                // The union comes after the LineUnion pause, so that scene still shows the two
                // sets apart. The merged set appears from the next pause on.
                unite(set[e.from], set[e.to]);
            } else {
                // Both ends share one set here, so a single set text names it.
                r_.setText(verdictText, texts::reject.arg(edgeName, setText(set[e.from])));
                pauseAt(Kruskal::LineReject);

                setStatus(i, Kruskal::Rejected);
            }
        }

        // The end: the tree or the forest.
        setEnds(0, 0);
        setCurrent(0);
        r_.setText(verdictText, QString());
        // The final state marks no listing line.
        r_.setLine(-1);
        int trees = 0;
        // A set name equals its own vertex only for the set's smallest member, so each set is
        // counted once. For sets {1, 2} and {3}, set[1] = 1 and set[3] = 3, giving 2 trees. With
        // no vertices the count is 0, and the forest text is chosen.
        for (int v = 1; v <= n; ++v)
            trees += set[v] == v ? 1 : 0;
        r_.setText(noteText, trees == 1 ? texts::spanning.arg(accepted).arg(weight)
                                        : texts::forest.arg(trees).arg(accepted).arg(weight));
    }

private:
    void pauseAt(int line)
    {
        // Each pause records the line together with everything written so far.
        r_.setLine(line);
        r_.pause();
    }

    // The set named a, as "{1, 2, 5}"; made again only after the set changed.
    const QString& setText(int a)
    {
        // The cached text is rebuilt only when it is empty; unite clears it for both names it
        // touches.
        QString& text = setTexts_[std::size_t(a)];
        if (text.isEmpty()) {
            QStringList members;
            for (int v = 1; v <= n_; ++v)
                if (set[v] == a)
                    members << QString::number(v);
            // For members 1, 2 and 5 this gives "{1, 2, 5}".
            text = texts::set.arg(members.join(texts::setSeparator));
        }
        return text;
    }

    // The two sets become one, named after the smaller name.
    void unite(int a, int b)
    {
        // For example, unite(3, 1) keeps 1, and every vertex named 3 is renamed 1 in both the
        // array and the scene.
        const int kept = std::min(a, b);
        const int gone = std::max(a, b);
        for (int v = 1; v <= n_; ++v)
            if (set[v] == gone) {
                set[v] = kept;
                r_.setNumber(setNumber(v), kept);
            }
        setTexts_[std::size_t(kept)].clear();
        // No vertex carries the gone name any more, but its cached text is cleared as well.
        setTexts_[std::size_t(gone)].clear();
    }

    void setCurrent(int i)
    {
        const int before = current_;
        // current_ must change before the old edge is repainted; otherwise paintEdge would still
        // give it the taken colour.
        current_ = i;
        r_.setNumber(Current, i);
        if (before > 0)
            paintEdge(before);
        if (i > 0)
            paintEdge(i);
    }

    void setStatus(int i, Kruskal::Status status)
    {
        status_[std::size_t(i)] = status;
        r_.setNumber(edgeNumber(n_, i, EdgeStatus), status);
        paintEdge(i);
    }

    void setEnds(int a, int b)
    {
        const int beforeU = u_;
        const int beforeV = v_;
        u_ = a;
        v_ = b;
        r_.setNumber(U, a);
        r_.setNumber(V, b);
        // A loop edge has a == b, so that vertex is just painted twice. Zeros mean no vertex and
        // are skipped.
        for (int w : {beforeU, beforeV, a, b})
            if (w > 0)
                paintVertex(w);
    }

    // The ends of the edge taken, the vertices the tree reaches, the rest white.
    void paintVertex(int w)
    {
        Color c = colors::white;
        // Being an end of the taken edge outranks being in the tree.
        if (w == u_ || w == v_)
            c = colors::chosen;
        else if (inTree_[w])
            c = colors::inTree;
        r_.setVertexColour(w, c);
    }

    // The edge taken red, the accepted ones blue, the rejected ones grey, the rest black; both
    // ways, the graph being undirected.
    void paintEdge(int i)
    {
        const Edge& e = edges_[std::size_t(i - 1)];
        Color c = colors::edgeIdle;
        // Being the taken edge outranks the edge's status.
        if (i == current_)
            c = colors::relaxedEdge;
        else if (status_[std::size_t(i)] == Kruskal::Accepted)
            c = colors::treeEdge;
        else if (status_[std::size_t(i)] == Kruskal::Rejected)
            c = colors::discardedEdge;
        // Both directions of an edge are painted alike.
        r_.setEdgeColour(e.from, e.to, c);
        r_.setEdgeColour(e.to, e.from, c);
    }

public:
    toolkit::CheckedArray<int, 1, graph::Graph::capacity> set;

private:
    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    std::vector<Edge> edges_;
    std::vector<int> status_;
    std::vector<QString> setTexts_; // by the set's name; empty until asked for
    // Set for both ends of each accepted edge and never cleared during the run.
    toolkit::CheckedArray<bool, 1, graph::Graph::capacity> inTree_;
    int current_ = 0;
    int u_ = 0;
    int v_ = 0;
};

} // namespace

const QStringList& Kruskal::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

QStringList Kruskal::explanation() const
{
    return toolkit::translatedLines(texts::explanation);
}

std::vector<LegendEntry> Kruskal::legend() const
{
    return {{colors::chosen, false, texts::vertexEnds},    {colors::inTree, false, texts::vertexInTree},
            {colors::white, false, texts::vertexAlone},    {colors::relaxedEdge, true, texts::edgeTaken},
            {colors::treeEdge, true, texts::edgeAccepted}, {colors::discardedEdge, true, texts::edgeRejected},
            {colors::edgeIdle, true, texts::edgeWaiting}};
}

Layout Kruskal::layout(int n) const
{
    // The slot count is the fixed slots, n set slots, four per possible edge, and n accepted
    // slots. For n = 4 that is 7 + 8 + 40 = 55.
    return {n, true, Arrays + 2 * n + 4 * edgeCapacity(n), 2};
}

Scene Kruskal::opening(const graph::Graph& graph, const Scene& previous) const
{
    Scene scene(layout(graph.count));
    // The new scene keeps the previous scene's line; everything else starts fresh, with every
    // vertex white.
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= graph.count; ++v)
        scene.setVertexColour(v, colors::white);
    return scene;
}

void Kruskal::check(const graph::Graph& graph) const
{
    // A directed graph is refused with the directed text before any run.
    if (graph.directed)
        throw Refused(texts::directed);
}

void Kruskal::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    (void)start;
    // The start vertex is ignored: all edges are examined regardless of where a walk would begin.
    Run run(recorder, graph);
    run.start();
}

int Kruskal::edgeCount(const Scene& scene)
{
    return scene.number(EdgeCount);
}

int Kruskal::edgeFrom(const Scene& scene, int i)
{
    // The scene's vertex count stands for the n the slots were laid out with.
    return scene.number(edgeNumber(scene.vertexCount(), i, From));
}

int Kruskal::edgeTo(const Scene& scene, int i)
{
    return scene.number(edgeNumber(scene.vertexCount(), i, To));
}

std::int32_t Kruskal::edgeWeight(const Scene& scene, int i)
{
    return scene.number(edgeNumber(scene.vertexCount(), i, EdgeWeight));
}

Kruskal::Status Kruskal::edgeStatus(const Scene& scene, int i)
{
    // The stored number is converted back to the Status value setStatus wrote.
    return Status(scene.number(edgeNumber(scene.vertexCount(), i, EdgeStatus)));
}

int Kruskal::current(const Scene& scene)
{
    return scene.number(Current);
}

int Kruskal::u(const Scene& scene)
{
    return scene.number(U);
}

int Kruskal::v(const Scene& scene)
{
    return scene.number(V);
}

int Kruskal::set(const Scene& scene, int v)
{
    return scene.number(setNumber(v));
}

int Kruskal::acceptedCount(const Scene& scene)
{
    return scene.number(AcceptedCount);
}

int Kruskal::accepted(const Scene& scene, int k)
{
    return scene.number(acceptedNumber(scene.vertexCount(), k));
}

std::int64_t Kruskal::treeWeight(const Scene& scene)
{
    return scene.number64(Weight);
}

QString Kruskal::edgeText(const Scene& scene, int i)
{
    return texts::edge.arg(treeEdgeText(edgeFrom(scene, i), edgeTo(scene, i))).arg(edgeWeight(scene, i));
}

QStringList Kruskal::sets(const Scene& scene)
{
    const int n = scene.vertexCount();
    // Members are grouped by set name, so the result is ordered by each set's smallest vertex.
    // Names outside 1..n, such as the 0 held before the sets are made, are skipped, so the list is
    // empty until LineSets.
    std::vector<QStringList> members(std::size_t(n) + 1);
    for (int v = 1; v <= n; ++v) {
        const int a = set(scene, v);
        if (a >= 1 && a <= n)
            members[std::size_t(a)] << QString::number(v);
    }
    QStringList result;
    for (const QStringList& m : members)
        if (!m.isEmpty())
            result << texts::set.arg(m.join(texts::setSeparator));
    return result;
}

const QString& Kruskal::verdict(const Scene& scene)
{
    return scene.text(verdictText);
}

QString Kruskal::note(const Scene& scene) const
{
    return scene.text(noteText);
}

QStringList Kruskal::traceColumns(const Scene& scene) const
{
    QStringList tree;
    // Tree edges are listed in acceptance order, which is sorted-list order.
    for (int k = 1; k <= acceptedCount(scene); ++k) {
        const int i = accepted(scene, k);
        tree << treeEdgeText(edgeFrom(scene, i), edgeTo(scene, i));
    }
    // Four columns: the sets, the i/u/v place, the verdict, and the tree so far.
    return {sets(scene).join(QLatin1Char(' ')), texts::place.arg(current(scene)).arg(u(scene)).arg(v(scene)),
            traceText(verdict(scene)), tree.join(QLatin1Char(' '))};
}

QStringList Kruskal::resultLines(const Scene& end) const
{
    // Each pair keeps the collected order, from ≤ to.
    std::vector<std::pair<int, int>> edges;
    for (int k = 1; k <= acceptedCount(end); ++k) {
        const int i = accepted(end, k);
        edges.emplace_back(edgeFrom(end, i), edgeTo(end, i));
    }
    return treeResultLines(edges, treeWeight(end));
}

} // namespace walk
