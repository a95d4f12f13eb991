/*
 * Runs Bellman–Ford step by step into a Recorder and reads its state back from recorded Scenes.
 * Run::start follows the listing: before applying each statement it sets that line and pauses,
 * keeping distance and previous in checked arrays and writing every change into the Recorder's
 * numbered slots, whose places the Number enum and the …Number helpers fix. The static readers
 * (start, round, u, v, distance, previous, negativeCycle) decode the same slots from any Scene,
 * and traceColumns, resultLines and failure build their texts from those readers, so a change to
 * the slot layout must be made in the writers, the readers and layout() together.
 */
#include "walk/bellmanford.h"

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
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Bellman_Ford(Kezdő:Integer);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var kör,u,v:integer; Változott:boolean;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Távolság[v]:=∞;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for v:=1 to Szögpontszám do Előző[v]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Távolság[Kezdő]:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     kör:=0;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     repeat")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          kör:=kör+1; Változott:=false;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          for minden (u,v) élre do")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "               if Távolság[u]+Mátrix[u,v]<Távolság[v] then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    Távolság[v]:=Távolság[u]+Mátrix[u,v];")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    Előző[v]:=u; Változott:=true")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               end")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     until (kör>=Szögpontszám-1)or(not Változott);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for minden (u,v) élre do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          if Távolság[u]+Mátrix[u,v]<Távolság[v] then")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               Negatív_kör(v);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
constexpr toolkit::UiText explanation[] = {
    {"walk::bellmanFord",
     QT_TRANSLATE_NOOP("walk::bellmanFord",
                       "A Bellman–Ford-algoritmus a kezdő szögpontból minden szögpontba megkeresi a legrövidebb utat, "
                       "akkor is, ha egyes élek hossza negatív. ")},
    {"walk::bellmanFord",
     QT_TRANSLATE_NOOP(
         "walk::bellmanFord",
         "Körönként sorra veszi a gráf összes élét, kezdőpontjuk, azon belül végpontjuk sorszáma szerint, "
         "és minden (u,v) élre megnézi, hogy u-n át rövidebb út vezet-e v-be; ha igen, javítja v "
         "Távolság és Előző értékét. ")},
    {"walk::bellmanFord",
     QT_TRANSLATE_NOOP("walk::bellmanFord",
                       "Egy legrövidebb út legfeljebb Szögpontszám-1 élből áll, ezért ennyi kör elég; ha egy körben "
                       "semmi sem változott, a többi kör sem változtatna, így az algoritmus korábban megáll. ")},
    {"walk::bellmanFord",
     QT_TRANSLATE_NOOP(
         "walk::bellmanFord",
         "Végül egy ellenőrző kör még egyszer végignézi az éleket: ha valamelyik él még mindig javítana, "
         "akkor a kezdő szögpontból negatív hosszúságú kör érhető el, és nincs legrövidebb út, mert a kört "
         "újra meg újra bejárva az út akármilyen rövid lehet. ")},
    {"walk::bellmanFord",
     QT_TRANSLATE_NOOP("walk::bellmanFord",
                       "Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható, így egy "
                       "negatív él oda-vissza bejárva maga is negatív kör.")},
};
//: A legend entry: what a vertex or edge colour means.
constexpr toolkit::UiText vertexU{"walk::bellmanFord",
                                  QT_TRANSLATE_NOOP("walk::bellmanFord", "a vizsgált él kezdőpontja (u)")};
constexpr toolkit::UiText vertexReached{"walk::bellmanFord",
                                        QT_TRANSLATE_NOOP("walk::bellmanFord", "van már útja a kezdő szögpontból")};
constexpr toolkit::UiText vertexUnreached{"walk::bellmanFord", QT_TRANSLATE_NOOP("walk::bellmanFord", "a távolsága ∞")};
constexpr toolkit::UiText vertexCycle{"walk::bellmanFord",
                                      QT_TRANSLATE_NOOP("walk::bellmanFord", "a negatív kör szögpontja")};
constexpr toolkit::UiText edgeRelaxed{"walk::bellmanFord", QT_TRANSLATE_NOOP("walk::bellmanFord", "a vizsgált él")};
constexpr toolkit::UiText edgeTree{"walk::bellmanFord",
                                   QT_TRANSLATE_NOOP("walk::bellmanFord", "a legrövidebb utak fájának éle")};
constexpr toolkit::UiText edgeCycle{"walk::bellmanFord", QT_TRANSLATE_NOOP("walk::bellmanFord", "a negatív kör éle")};
//: %1: the start vertex, %2: a vertex of the cycle, %3: the cycle ("2 → 5 → 2"), %4: its length.
constexpr toolkit::UiText negativeCycle{
    "walk::bellmanFord",
    QT_TRANSLATE_NOOP("walk::bellmanFord", "A(z) %1. szögpontból negatív hosszúságú kör érhető el, amely a(z) %2. "
                                           "szögponton is átmegy: %3 (hossza %4). Ilyen gráfban nincs legrövidebb "
                                           "út, mert a kört újra meg újra bejárva az út akármilyen rövid lehet, "
                                           "ezért az algoritmus itt megáll.")};
//: %1: the cycle ("2 → 5 → 2"), %2: its length.
constexpr toolkit::UiText negativeCycleNote{
    "walk::bellmanFord",
    QT_TRANSLATE_NOOP("walk::bellmanFord", "Negatív kör: %1 (hossza %2), ezért nincs legrövidebb út; az "
                                           "algoritmus megállt.")};
//: %1: the number of rounds, %2: the start vertex.
constexpr toolkit::UiText finished{
    "walk::bellmanFord",
    QT_TRANSLATE_NOOP("walk::bellmanFord", "Kész: %1 kör után minden távolság végleges, negatív kör nem érhető el a(z) "
                                           "%2. szögpontból.")};
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString arrays = QStringLiteral("Távolság: %1 | Előző: %2");
// Filled with round, u and v; between edges setEdge(0, 0) makes u and v read 0.
const QString place = QStringLiteral("kör: %1, u: %2, v: %3");
const QString changedText = QStringLiteral("Változott: %1");
const QString yes = QStringLiteral("true");
const QString no = QStringLiteral("false");
// Shown for values not assigned yet: a distance still unset or a predecessor of -1.
const QString notSet = QStringLiteral("-");
const QString distances = QStringLiteral("távolság");
const QString previous = QStringLiteral("előző");
} // namespace texts

// The walk's own numbers: the start vertex, the round, u, v, whether the round changed anything,
// the length (two numbers) and size of the negative cycle found; then the distances (two numbers
// each) and predecessors of 1..n, and the negative cycle's vertices.
enum Number { Start = 0, Round = 1, U = 2, V = 3, Changed = 4, CycleLength = 5, CycleSize = 7, Arrays = 8 };

// A distance takes two slots, like every 64-bit number here. E.g. n = 5: distances fill 8..17,
// previousNumber gives 18..22, cycleNumber 23..27, which is the Arrays + 4n = 28 slots layout()
// asks for.
int distanceNumber(int v)
{
    return Arrays + 2 * (v - 1);
}
int previousNumber(int n, int v)
{
    return Arrays + 2 * n + v - 1;
}
// Slot of the k-th vertex of the negative cycle, k counted from 1.
int cycleNumber(int n, int k)
{
    return Arrays + 3 * n + k - 1;
}
// Texts: the note.
constexpr int noteText = 0;

// The distance and previous arrays take vertex numbers up to the graph type's capacity.
constexpr int maxVertices = graph::Graph::capacity;

class Run {
public:
    // The arcs are taken once; their order is the order in which every round and the final check
    // visit them.
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), graph_(graph), n_(graph.count), directed_(graph.directed), arcs_(arcs(graph))
    {
    }

    void start(int s)
    {
        const int n = n_;
        // Every display starts empty: nothing is set yet.
        for (int w = 1; w <= n; ++w) {
            distance[w] = unset;
            previous[w] = -1;
            putDistance(w);
            putPrevious(w);
            r_.setNumber(cycleNumber(n, w), 0);
            r_.setVertexColour(w, colors::white);
            for (int x = 1; x <= n; ++x)
                r_.setEdgeColour(w, x, colors::edgeIdle);
        }
        r_.setNumber(Start, s);
        r_.setNumber(Round, 0);
        r_.setNumber(Changed, 0);
        r_.setNumber64(CycleLength, 0);
        r_.setNumber(CycleSize, 0);
        // Clears u and v; u_ is still 0 here, so nothing is repainted.
        setEdge(0, 0);
        r_.setText(noteText, QString());
        // The pause comes before the statement takes effect: at LineInfinity the distances are
        // still unset, and the loop below fills them with ∞.
        pauseAt(BellmanFord::LineInfinity);

        for (int w = 1; w <= n; ++w) {
            distance[w] = infinity;
            putDistance(w);
        }
        pauseAt(BellmanFord::LineNoPrevious);

        for (int w = 1; w <= n; ++w) {
            previous[w] = 0;
            putPrevious(w);
        }
        pauseAt(BellmanFord::LineStartZero);

        distance[s] = 0;
        putDistance(s);
        paintVertex(s);
        pauseAt(BellmanFord::LineRoundZero);

        // kör:=0 changes no slot (Round was set to 0 above), so this pause and the next just show
        // the two lines in turn.
        pauseAt(BellmanFord::LineRepeat);

        int round = 0;
        bool changed = false;
        do {
            pauseAt(BellmanFord::LineNewRound);

            round = toolkit::checkedAdd(round, 1);
            changed = false;
            r_.setNumber(Round, round);
            r_.setNumber(Changed, 0);
            // Round and Changed are written before this pause, so the new round shows with Changed
            // back at 0.
            pauseAt(BellmanFord::LineForEdges);

            // An edge out of a vertex at ∞ is skipped without a pause, since its test cannot
            // succeed.
            for (const Arc& e : arcs_) {
                const std::int64_t from = distance[e.from];
                if (from == infinity)
                    continue;
                const std::int64_t through = toolkit::checkedAdd64(from, e.length);
                // Only improving edges get pauses; the others pass silently. E.g. distance[u] = 3,
                // length -1, distance[v] = 2: through = 2, not less than 2, so skipped.
                if (through >= distance[e.to])
                    continue;
                setEdge(e.from, e.to);
                pauseAt(BellmanFord::LineIfShorter);
                pauseAt(BellmanFord::LineSetDistance);

                distance[e.to] = through;
                putDistance(e.to);
                paintVertex(e.to);
                pauseAt(BellmanFord::LineSetPrevious);

                // The old predecessor edge is repainted after previous changes, so it loses its
                // tree colour; before is 0 the first time the vertex is reached, and 0 is no
                // vertex, so nothing is painted then.
                const int before = previous[e.to];
                previous[e.to] = e.from;
                putPrevious(e.to);
                if (before > 0)
                    paintEdge(before, e.to);
                paintEdge(e.from, e.to);
                changed = true;
                r_.setNumber(Changed, 1);
            }
            setEdge(0, 0);
            pauseAt(BellmanFord::LineUntil);
        } while (round < n - 1 && changed);

        pauseAt(BellmanFord::LineCheckEdges);
        for (const Arc& e : arcs_) {
            const std::int64_t from = distance[e.from];
            // The check pauses only at the first edge that still shortens a path; with none,
            // LineCheckEdges is its only pause.
            if (from == infinity || toolkit::checkedAdd64(from, e.length) >= distance[e.to])
                continue;
            // An edge that still shortens a path: a negative cycle leads to its end.
            setEdge(e.from, e.to);
            pauseAt(BellmanFord::LineCheckIf);
            pauseAt(BellmanFord::LineNegativeCycle);
            // stop ends the run at once: the edges after this one are not checked.
            stop(e.from, e.to);
            return;
        }

        r_.setLine(-1);
        // The note gives the rounds actually run, which is fewer than n-1 when a round changed
        // nothing.
        r_.setText(noteText, texts::finished.arg(QString::number(round), QString::number(s)));
    }

private:
    // Every step is recorded as a line followed by a pause, so the listing line shown always
    // belongs to the state recorded with it.
    void pauseAt(int line)
    {
        r_.setLine(line);
        r_.pause();
    }

    void putDistance(int w) { r_.setNumber64(distanceNumber(w), distance[w]); }
    void putPrevious(int w) { r_.setNumber(previousNumber(n_, w), previous[w]); }

    // The edge being relaxed (none with 0, 0), its start as u; what was so before gets its own
    // colour back.
    void setEdge(int from, int to)
    {
        // The old edge is repainted after u_ and v_ move on, so its relaxed colour falls back to
        // tree or idle, and its start loses the u colour.
        const int beforeFrom = u_;
        const int beforeTo = v_;
        u_ = from;
        v_ = to;
        r_.setNumber(U, from);
        r_.setNumber(V, to);
        if (beforeFrom > 0) {
            paintEdge(beforeFrom, beforeTo);
            paintVertex(beforeFrom);
        }
        if (from > 0) {
            paintEdge(from, to);
            paintVertex(from);
        }
    }

    // The stop at a negative cycle: the predecessors, with the edge just found, lead into it.
    void stop(int from, int to)
    {
        // A copy, so the previous array and the slots already recorded for it stay as they were
        // while the edge just found is added as to's predecessor.
        std::vector<int> before(std::size_t(n_) + 1, 0);
        for (int w = 1; w <= n_; ++w)
            before[std::size_t(w)] = previous[w];
        before[std::size_t(to)] = from;
        const std::vector<int> cycle = predecessorCycle(before, to);
        // The relaxed edge's colour is cleared before markCycle, so the cycle colours are painted
        // last and stay visible.
        setEdge(0, 0);
        const std::int64_t length = cycleLength(graph_, cycle);
        r_.setNumber(CycleSize, int(cycle.size()));
        r_.setNumber64(CycleLength, length);
        for (std::size_t k = 0; k < cycle.size(); ++k)
            r_.setNumber(cycleNumber(n_, int(k) + 1), cycle[k]);
        markCycle(r_, cycle, directed_);
        r_.setLine(-1);
        r_.setText(noteText, texts::negativeCycleNote.arg(cycleText(cycle)).arg(length));
    }

    // The start of the edge being relaxed, the vertices reached, the rest white.
    void paintVertex(int w)
    {
        // Both ∞ and the unset mark leave a vertex white; only a finite distance counts as
        // reached.
        Color c = colors::white;
        if (w == u_)
            c = colors::chosen;
        else if (distance[w] != infinity && distance[w] != unset)
            c = colors::reached;
        r_.setVertexColour(w, c);
    }

    // The edge being relaxed red, the edges of the tree blue, the rest black; an undirected
    // graph's edges both ways.
    void paintEdge(int a, int b)
    {
        // Whether the edge being painted is (x, y), either way round when the graph is undirected.
        auto is = [&](int x, int y) { return (a == x && b == y) || (!directed_ && a == y && b == x); };
        Color c = colors::edgeIdle;
        // The relaxed colour takes precedence over the tree colour, since the edge just relaxed
        // becomes a tree edge as soon as previous is set.
        if (u_ > 0 && is(u_, v_))
            c = colors::relaxedEdge;
        else if (previous[b] == a || (!directed_ && previous[a] == b))
            c = colors::treeEdge;
        r_.setEdgeColour(a, b, c);
        // An undirected edge is stored both ways, so both get the same colour.
        if (!directed_)
            r_.setEdgeColour(b, a, c);
    }

public:
    toolkit::CheckedArray<std::int64_t, 1, maxVertices> distance;
    toolkit::CheckedArray<int, 1, maxVertices> previous;

private:
    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    bool directed_;
    std::vector<Arc> arcs_;
    int u_ = 0;
    int v_ = 0;
};

} // namespace

const QStringList& BellmanFord::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

QStringList BellmanFord::explanation() const
{
    return toolkit::translatedLines(texts::explanation);
}

std::vector<LegendEntry> BellmanFord::legend() const
{
    // The second field is true for the edge colours and false for the vertex colours.
    return {{colors::chosen, false, texts::vertexU},         {colors::reached, false, texts::vertexReached},
            {colors::white, false, texts::vertexUnreached},  {colors::cycleVertex, false, texts::vertexCycle},
            {colors::relaxedEdge, true, texts::edgeRelaxed}, {colors::treeEdge, true, texts::edgeTree},
            {colors::cycleEdge, true, texts::edgeCycle}};
}

Layout BellmanFord::layout(int n) const
{
    // Arrays + 4n slots: two per distance, one per predecessor and one per possible cycle vertex.
    return {n, true, Arrays + 4 * n, 1};
}

Scene BellmanFord::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    // The opening scene keeps the previous scene's line and shows the same blank values Run::start
    // writes first: unset distances, predecessors of -1, white vertices.
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v) {
        scene.setVertexColour(v, colors::white);
        scene.setNumber64(distanceNumber(v), unset);
        scene.setNumber(previousNumber(n, v), -1);
    }
    return scene;
}

void BellmanFord::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    Run run(recorder, graph);
    run.start(start);
}

int BellmanFord::start(const Scene& scene)
{
    return scene.number(Start);
}

int BellmanFord::round(const Scene& scene)
{
    return scene.number(Round);
}

int BellmanFord::u(const Scene& scene)
{
    return scene.number(U);
}

int BellmanFord::v(const Scene& scene)
{
    return scene.number(V);
}

bool BellmanFord::changed(const Scene& scene)
{
    return scene.number(Changed) != 0;
}

std::int64_t BellmanFord::distance(const Scene& scene, int v)
{
    return scene.number64(distanceNumber(v));
}

int BellmanFord::previous(const Scene& scene, int v)
{
    // The predecessor slots depend on n, read from the scene, so the scene must have been laid out
    // for the graph the run used.
    return scene.number(previousNumber(scene.vertexCount(), v));
}

std::vector<int> BellmanFord::negativeCycle(const Scene& scene)
{
    std::vector<int> cycle;
    // Reads CycleSize vertices; after a normal finish CycleSize is 0 and the result is empty.
    for (int k = 1; k <= scene.number(CycleSize); ++k)
        cycle.push_back(scene.number(cycleNumber(scene.vertexCount(), k)));
    return cycle;
}

std::int64_t BellmanFord::negativeCycleLength(const Scene& scene)
{
    return scene.number64(CycleLength);
}

QString BellmanFord::failure(const Scene& end) const
{
    const std::vector<int> cycle = negativeCycle(end);
    // An empty cycle means the run finished without a negative cycle, so there is no failure text.
    if (cycle.empty())
        return {};
    return texts::negativeCycle.arg(QString::number(start(end)), QString::number(cycle.front()), cycleText(cycle),
                                    QString::number(negativeCycleLength(end)));
}

QString BellmanFord::note(const Scene& scene) const
{
    return scene.text(noteText);
}

QStringList BellmanFord::traceColumns(const Scene& scene) const
{
    QStringList distances;
    QStringList previous;
    for (int v = 1; v <= scene.vertexCount(); ++v) {
        const std::int64_t d = distance(scene, v);
        // Before their first assignment a distance and a predecessor show "-" rather than their
        // marker values.
        distances << (d == unset ? texts::notSet : distanceText(d));
        const int p = BellmanFord::previous(scene, v);
        previous << (p < 0 ? texts::notSet : QString::number(p));
    }
    // Four columns: the arrays, the place in the loops, the Változott flag and an empty fourth
    // one.
    return {texts::arrays.arg(distances.join(QLatin1Char(' ')), previous.join(QLatin1Char(' '))),
            texts::place.arg(round(scene)).arg(u(scene)).arg(v(scene)),
            texts::changedText.arg(changed(scene) ? texts::yes : texts::no), QString()};
}

QStringList BellmanFord::resultLines(const Scene& end) const
{
    QStringList distances = {texts::distances};
    QStringList previous = {texts::previous};
    for (int v = 1; v <= end.vertexCount(); ++v) {
        distances << distanceText(distance(end, v));
        // std::max turns the -1 of an unset predecessor into 0, the listing's "no predecessor".
        previous << QString::number(std::max(0, BellmanFord::previous(end, v)));
    }
    return {distances.join(QLatin1Char('\t')), previous.join(QLatin1Char('\t'))};
}

} // namespace walk
