#include "walk/dijkstra.h"

#include "toolkit/checked.h"
#include "walk/shortest.h"

namespace walk {

namespace {

namespace texts {
const QStringList listing = {
    QStringLiteral("procedure Dijkstra(Kezdő:Integer);"),
    QStringLiteral("var u,v:integer;"),
    QStringLiteral("begin"),
    QStringLiteral("     for v:=1 to Szögpontszám do Távolság[v]:=∞;"),
    QStringLiteral("     for v:=1 to Szögpontszám do Előző[v]:=0;"),
    QStringLiteral("     for v:=1 to Szögpontszám do Kész[v]:=false;"),
    QStringLiteral("     Távolság[Kezdő]:=0;"),
    QStringLiteral("     repeat"),
    QStringLiteral("          u:=Legközelebbi();"),
    QStringLiteral("          if u<>0 then begin"),
    QStringLiteral("               Kész[u]:=true;"),
    QStringLiteral("               for v:=1 to Szögpontszám do"),
    QStringLiteral("                    if (Mátrix[u,v]<>0)and(not Kész[v]) then"),
    QStringLiteral("                         if Távolság[u]+Mátrix[u,v]<Távolság[v] then begin"),
    QStringLiteral("                              Távolság[v]:=Távolság[u]+Mátrix[u,v];"),
    QStringLiteral("                              Előző[v]:=u"),
    QStringLiteral("                         end"),
    QStringLiteral("          end"),
    QStringLiteral("     until u=0;"),
    QStringLiteral("end;"),
};
const QString negativeEdge = QStringLiteral("A(z) %1 él súlya negatív (%2), ezért a Dijkstra-algoritmus hibás "
                                            "eredményt adhatna. Negatív élsúlyú gráfon a Floyd–Warshall-algoritmus "
                                            "ad helyes eredményt.");
const QString directedEdge = QStringLiteral("%1 → %2");
const QString undirectedEdge = QStringLiteral("%1 – %2");
const QString clickHint = QStringLiteral("Kattintson egy szögpontra: a gráfon megjelenik a(z) %1. szögpontból "
                                         "hozzá vezető legrövidebb út.");
const QString pathFound = QStringLiteral("Legrövidebb út a(z) %1. szögpontból a(z) %2. szögpontba: %3, hossza %4.");
const QString atStart = QStringLiteral("A(z) %1. szögpont maga a kezdő szögpont: távolsága 0.");
const QString unreachable = QStringLiteral("A(z) %2. szögpontba nem vezet út a(z) %1. szögpontból: távolsága ∞.");
const QString distances = QStringLiteral("távolság");
const QString previous = QStringLiteral("előző");
} // namespace texts

// The walk's own numbers: the start vertex, u, v, the number of rounds, then the distances (two
// numbers each), the predecessors and the vertex chosen in each round, for 1..n.
enum Number { Start = 0, U = 1, V = 2, Rounds = 3, Arrays = 4 };

int distanceNumber(int v)
{
    return Arrays + 2 * (v - 1);
}
int previousNumber(int n, int v)
{
    return Arrays + 2 * n + v - 1;
}
int chosenNumber(int n, int round)
{
    return Arrays + 3 * n + round - 1;
}
// Texts: the note.
constexpr int noteText = 0;

constexpr int maxVertices = graph::Graph::capacity;

// One run: the algorithm's variables and what the displays last showed of them.
class Run {
public:
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), n_(graph.count), directed_(graph.directed),
          length_(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0), edge_(length_.size(), 0)
    {
        for (int a = 1; a <= n_; ++a)
            for (int b = 1; b <= n_; ++b)
                if (const auto l = edgeLength(graph, a, b)) {
                    edge_[index(a, b)] = 1;
                    length_[index(a, b)] = *l;
                }
    }

    void start(int s)
    {
        const int n = n_;
        // Every display starts empty: nothing is set yet.
        for (int v = 1; v <= n; ++v) {
            distance[v] = unset;
            previous[v] = -1;
            finished[v] = false;
            putDistance(v);
            putPrevious(v);
            r_.setSeen(v, false);
            r_.setNumber(chosenNumber(n, v), 0);
            r_.setVertexColour(v, colors::white);
            for (int w = 1; w <= n; ++w)
                r_.setEdgeColour(v, w, colors::edgeIdle);
        }
        r_.setNumber(Start, s);
        r_.setNumber(Rounds, 0);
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
        paintVertex(s);
        pauseAt(Dijkstra::LineRepeat);

        int round = 0;
        do {
            pauseAt(Dijkstra::LineChoose);

            setU(closest());
            if (u != 0) {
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
                    relax(0, 0);
                    pauseAt(Dijkstra::LineIfEdge);
                    if (edge_[index(u, w)] && !finished[w]) {
                        relax(u, w);
                        pauseAt(Dijkstra::LineIfShorter);
                        const std::int64_t shorter = toolkit::checkedAdd64(distance[u], length_[index(u, w)]);
                        if (shorter < distance[w]) {
                            pauseAt(Dijkstra::LineSetDistance);

                            distance[w] = shorter;
                            putDistance(w);
                            paintVertex(w);
                            pauseAt(Dijkstra::LineSetPrevious);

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
                relax(0, 0);
            }
            pauseAt(Dijkstra::LineUntil);
        } while (u != 0);

        // The end: the finished vertices and the tree; a click shows a path.
        r_.setLine(-1);
        r_.setText(noteText, texts::clickHint.arg(s));
    }

private:
    std::size_t index(int a, int b) const { return std::size_t(a) * std::size_t(n_ + 1) + std::size_t(b); }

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
        int best = 0;
        for (int w = 1; w <= n_; ++w)
            if (!finished[w] && distance[w] != infinity && (best == 0 || distance[w] < distance[best]))
                best = w;
        return best;
    }

    // The round's vertex, the finished ones, the ones reached, the rest white.
    void paintVertex(int w)
    {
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
    toolkit::CheckedArray<std::int64_t, 1, maxVertices> distance;
    toolkit::CheckedArray<int, 1, maxVertices> previous;
    toolkit::CheckedArray<bool, 1, maxVertices> finished;
    int u = 0;
    int v = 0;

private:
    Recorder& r_;
    int n_;
    bool directed_;
    std::vector<std::int64_t> length_;
    std::vector<char> edge_;
    int relaxFrom_ = 0;
    int relaxTo_ = 0;
};

} // namespace

const QStringList& Dijkstra::listing() const
{
    return texts::listing;
}

Layout Dijkstra::layout(int n) const
{
    return {n, true, Arrays + 4 * n, 1};
}

Scene Dijkstra::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v) {
        scene.setVertexColour(v, colors::white);
        scene.setNumber64(distanceNumber(v), unset);
        scene.setNumber(previousNumber(n, v), -1);
    }
    return scene;
}

void Dijkstra::check(const graph::Graph& graph) const
{
    const int n = graph.count;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            const auto length = edgeLength(graph, a, b);
            if (length && *length < 0) {
                const QString edge = graph.directed ? texts::directedEdge.arg(a).arg(b)
                                                    : texts::undirectedEdge.arg(std::min(a, b)).arg(std::max(a, b));
                throw Refused(texts::negativeEdge.arg(edge).arg(*length));
            }
        }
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

std::vector<int> Dijkstra::pathTo(const Scene& end, int v)
{
    const int s = start(end);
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
    if (end.line() != -1 || shown.line() != -1 || s < 1 || vertex < 1 || vertex > end.vertexCount())
        return shown;
    Scene answer = end;
    const std::vector<int> path = pathTo(end, vertex);
    if (path.empty()) {
        answer.setVertexColour(vertex, colors::pathVertex);
        answer.setText(noteText, texts::unreachable.arg(s).arg(vertex));
    } else {
        markPath(answer, path, graph.directed);
        answer.setText(noteText,
                       vertex == s
                           ? texts::atStart.arg(s)
                           : texts::pathFound.arg(s).arg(vertex).arg(pathText(path)).arg(distance(end, vertex)));
    }
    return answer;
}

QStringList Dijkstra::traceColumns(const Scene& scene) const
{
    QStringList distances;
    QStringList previous;
    for (int v = 1; v <= scene.vertexCount(); ++v) {
        const std::int64_t d = distance(scene, v);
        distances << (d == unset ? QStringLiteral("-") : distanceText(d));
        const int p = Dijkstra::previous(scene, v);
        previous << (p < 0 ? QStringLiteral("-") : QString::number(p));
    }
    QStringList chosenVertices;
    for (int r = 1; r <= rounds(scene); ++r)
        chosenVertices << QString::number(chosen(scene, r));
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
        previous << QString::number(std::max(0, Dijkstra::previous(end, v)));
    }
    return {distances.join(QLatin1Char('\t')), previous.join(QLatin1Char('\t'))};
}

} // namespace walk
