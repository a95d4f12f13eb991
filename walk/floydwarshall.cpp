/*
 * Runs Floyd-Warshall on the whole graph and records it as paused scenes, so the run can be
 * stepped through against the listing. Run keeps D and Előző in its own vectors and copies every
 * change into numbered scene slots, whose positions are fixed by the layout functions below. The
 * public static readers decode a scene through those same slot numbers, so they and Run must agree
 * on the layout. A negative diagonal entry stops the run and draws a cycle. After a finished run
 * without one, answerClick turns two clicks into a shortest path drawn on the graph.
 */
#include "walk/floydwarshall.h"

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
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Floyd_Warshall;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var i,j,k:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Kezdőértékek();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for k:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          for i:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "               for j:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    if D[i,k]+D[k,j]<D[i,j] then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                         D[i,j]:=D[i,k]+D[k,j];")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                         Előző[i,j]:=Előző[k,j];")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                         if D[i,i]<0 then Negatív_kör(i)")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                    end;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
//: %1: a vertex of the cycle, %2: D[%1,%1], %3: the cycle ("2 → 5 → 2"). D is the distance matrix of the
//: listing.
constexpr toolkit::UiText negativeCycle{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "A gráfban negatív hosszúságú kör van, amely a(z) %1. szögponton is "
                                             "átmegy (D[%1,%1] = %2). Ilyen gráfban nincs legrövidebb út, mert a "
                                             "kört újra meg újra bejárva az út akármilyen rövid lehet, ezért az "
                                             "algoritmus itt megáll. A kör: %3.")};
//: %1: a vertex of the cycle, %2: D[%1,%1], the negative length.
constexpr toolkit::UiText negativeCycleNote{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "Negatív kör: a(z) %1. szögponton átmenő kör hossza negatív "
                                             "(D[%1,%1] = %2), ezért nincs legrövidebb út; az algoritmus "
                                             "megállt.")};
constexpr toolkit::UiText clickHint{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "Kattintson két szögpontra egymás után: a gráfon megjelenik az elsőből a "
                                             "másodikba vezető legrövidebb út.")};
//: %1: the first vertex clicked.
constexpr toolkit::UiText secondClick{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "Az út a(z) %1. szögpontból indul: kattintson arra a szögpontra, ahová "
                                             "az utat keresi.")};
//: %1: the first vertex clicked, %2: the second, %3: the path ("1 → 3 → 5"), %4: its length.
constexpr toolkit::UiText pathFound{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "Legrövidebb út a(z) %1. szögpontból a(z) %2. szögpontba: %3, hossza %4. "
                                             "Újabb úthoz kattintson ismét két szögpontra.")};
//: %1: the first vertex clicked, %2: the second.
constexpr toolkit::UiText noPath{
    "walk::floydWarshall",
    QT_TRANSLATE_NOOP("walk::floydWarshall", "A(z) %1. szögpontból nem vezet út a(z) %2. szögpontba: D[%1,%2] = ∞. "
                                             "Újabb úthoz kattintson ismét két szögpontra.")};
// Not translated: the trace's data fields and the result lines' keywords, which other programs read.
const QString distances = QStringLiteral("távolság %1");
//: "Minden összehasonlítás": the name of the option in the window. %1: the most vertices, %2: the graph's
//: vertices, %3: the comparisons.
constexpr toolkit::UiText
    tooLarge{"walk::floydWarshall",
             QT_TRANSLATE_NOOP("walk::floydWarshall",
                               "A „Minden összehasonlítás” legfeljebb %1 szögpontú gráfon választható: "
                               "ennek a gráfnak %2 szögpontja van, a futás %3 összehasonlítást mutatna.")};
//: A legend entry: what a vertex or edge colour means. k, i, j: the loop variables of the listing.
constexpr toolkit::UiText legendK{"walk::floydWarshall",
                                  QT_TRANSLATE_NOOP("walk::floydWarshall", "k, a közbülső szögpont")};
constexpr toolkit::UiText legendIJ{"walk::floydWarshall",
                                   QT_TRANSLATE_NOOP("walk::floydWarshall", "i és j, a vizsgált út végei")};
constexpr toolkit::UiText legendOther{"walk::floydWarshall",
                                      QT_TRANSLATE_NOOP("walk::floydWarshall", "a többi szögpont")};
constexpr toolkit::UiText legendPathVertex{"walk::floydWarshall",
                                           QT_TRANSLATE_NOOP("walk::floydWarshall", "a kattintott út szögpontja")};
constexpr toolkit::UiText legendPathEdge{"walk::floydWarshall",
                                         QT_TRANSLATE_NOOP("walk::floydWarshall", "a kattintott út éle")};
constexpr toolkit::UiText legendCycleVertex{"walk::floydWarshall",
                                            QT_TRANSLATE_NOOP("walk::floydWarshall", "a negatív kör szögpontja")};
constexpr toolkit::UiText legendCycleEdge{"walk::floydWarshall",
                                          QT_TRANSLATE_NOOP("walk::floydWarshall", "a negatív kör éle")};
} // namespace texts

// The walk's own numbers: k, i, j, the vertex on a negative cycle, the first vertex pressed for a
// path after the end, then D (two numbers a cell) and Előző, row by row.
enum Number { K = 0, I = 1, J = 2, Negative = 3, PathStart = 4, Matrices = 5 };

// Zero-based row-major index of cell (i,j); for n = 3, cell (2,3) is 3 + 2 = 5.
int cell(int n, int i, int j)
{
    return (i - 1) * n + (j - 1);
}
// Each D cell takes two slots because it is stored as a 64-bit number; for n = 3, cell (2,3) uses
// slots 5 + 10 = 15 and 16.
int distanceNumber(int n, int i, int j)
{
    return Matrices + 2 * cell(n, i, j);
}
// Előző follows the 2n² distance slots, one slot a cell; for n = 3, cell (2,3) is 5 + 18 + 5 = 28.
int previousNumber(int n, int i, int j)
{
    return Matrices + 2 * n * n + cell(n, i, j);
}
// After the matrices, the size of the negative cycle drawn, then its vertices.
int cycleSizeNumber(int n)
{
    return Matrices + 3 * n * n;
}
// k runs from 1, so for n = 3 the size sits in slot 32 and the cycle vertices in 33..35, the last
// slot the layout provides.
int cycleNumber(int n, int k)
{
    return Matrices + 3 * n * n + k;
}
// Texts: the note.
constexpr int noteText = 0;

// One recorded run. d_ and p_ mirror the D and Előző slots, and put is the only place either
// changes, which keeps them in step. It holds references to the recorder and graph, so both must
// outlive it.
class Run {
public:
    Run(Recorder& recorder, const graph::Graph& graph, bool everyComparison)
        : r_(recorder), graph_(graph), n_(graph.count), everyComparison_(everyComparison),
          d_(std::size_t(n_) * std::size_t(n_), infinity), p_(d_.size(), 0)
    {
    }

    // Records the whole run in one call: the empty display, the initial matrices, then the k, i, j
    // rounds until the end or a negative cycle.
    void start()
    {
        const int n = n_;
        // Every display starts empty: nothing is set yet.
        for (int a = 1; a <= n; ++a) {
            r_.setVertexColour(a, colors::white);
            r_.setNumber(cycleNumber(n, a), 0);
            for (int b = 1; b <= n; ++b) {
                // unset and -1 mark cells not yet filled, which is different from infinity and "no
                // predecessor" (0).
                r_.setNumber64(distanceNumber(n, a, b), unset);
                r_.setNumber(previousNumber(n, a, b), -1);
                r_.setEdgeColour(a, b, colors::edgeIdle);
            }
        }
        r_.setNumber(Negative, 0);
        r_.setNumber(cycleSizeNumber(n), 0);
        r_.setNumber(PathStart, 0);
        r_.setText(noteText, QString());
        setPlace(0, 0, 0);
        pauseAt(FloydWarshall::LineStart);

        // D: the edges' lengths, 0 on the diagonal unless a loop is negative, infinity elsewhere;
        // Előző: the edge's start where there is an edge.
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) {
                const auto length = edgeLength(graph_, a, b);
                std::int64_t d = a == b ? 0 : infinity;
                int p = 0;
                // A non-negative loop is ignored because the diagonal's 0 is already shorter. A
                // negative loop is kept, and the check below catches it.
                if (length && (a != b || *length < 0)) {
                    d = *length;
                    p = a;
                }
                put(a, b, d, p);
            }
        // A negative loop is already a negative cycle of one vertex, so the run stops before any
        // round.
        for (int a = 1; a <= n; ++a)
            if (at(d_, a, a) < 0) {
                // A negative loop: a negative cycle before any round.
                setPlace(0, a, a);
                stop(a, {a});
                return;
            }

        for (int k = 1; k <= n; ++k) {
            setPlace(k, 0, 0);
            pauseAt(FloydWarshall::LineK);
            for (int i = 1; i <= n; ++i) {
                const std::int64_t ik = at(d_, i, k);
                // When D[i,k] is infinite, no j can improve through k, so the row is skipped. With
                // everyComparison the row is still walked so that every comparison gets its pause.
                if (ik == infinity && !everyComparison_)
                    continue;
                // A raw pointer into d_ is fine here: d_ is never resized, and the values are read
                // as they are now.
                const std::int64_t* kRow = &d_[std::size_t(k - 1) * std::size_t(n)];
                for (int j = 1; j <= n; ++j) {
                    if (everyComparison_) {
                        setPlace(k, i, j);
                        pauseAt(FloydWarshall::LineIf);
                    }
                    const std::int64_t kj = kRow[j - 1];
                    // An infinite operand cannot give a shorter path, and skipping it keeps
                    // infinity out of the sum.
                    if (ik == infinity || kj == infinity)
                        continue;
                    const std::int64_t through = toolkit::checkedAdd64(ik, kj);
                    // Only a strictly shorter path counts. If D[i,k] + D[k,j] equals D[i,j], the
                    // cell and its predecessor stay as they are.
                    if (through >= at(d_, i, j))
                        continue;
                    setPlace(k, i, j);
                    pauseAt(FloydWarshall::LineSetDistance);
                    // Written in two steps to match the listing. The LineSetPrevious pause shows
                    // the new distance with the old Előző, and only then is Előző[i,j] set to
                    // Előző[k,j].
                    put(i, j, through, at(p_, i, j));
                    pauseAt(FloydWarshall::LineSetPrevious);
                    put(i, j, through, at(p_, k, j));
                    pauseAt(FloydWarshall::LineCheck);
                    // Only D[i,i] is tested, as in the listing. It can only fall below 0 in an
                    // update where j equals i.
                    if (at(d_, i, i) < 0) {
                        stop(i, cycleThrough(i, k));
                        return;
                    }
                }
            }
        }
        setPlace(0, 0, 0);
        // Line -1 marks the run as finished, and answerClick accepts clicks only in that state.
        r_.setLine(-1);
        r_.setText(noteText, texts::clickHint);
    }

private:
    template <class T>
    T& at(std::vector<T>& m, int a, int b)
    {
        return m[std::size_t(cell(n_, a, b))];
    }

    // Changes the working matrices and the recorded slots together, so the scenes never drift from
    // d_ and p_.
    void put(int a, int b, std::int64_t d, int p)
    {
        at(d_, a, b) = d;
        at(p_, a, b) = p;
        r_.setNumber64(distanceNumber(n_, a, b), d);
        r_.setNumber(previousNumber(n_, a, b), p);
    }

    // The line is set before the pause, so the paused scene records which statement comes next.
    void pauseAt(int line)
    {
        r_.setLine(line);
        r_.pause();
    }

    // k, i and j, and their colours: k as the round's vertex, i and j as the pair updated.
    void setPlace(int k, int i, int j)
    {
        // First whitens the previous k, i and j, so a vertex that has left its role loses its
        // colour. k is painted after i and j, so when k equals i or j it shows as chosen.
        for (int v : {k_, i_, j_})
            if (v > 0)
                r_.setVertexColour(v, colors::white);
        k_ = k;
        i_ = i;
        j_ = j;
        r_.setNumber(K, k);
        r_.setNumber(I, i);
        r_.setNumber(J, j);
        for (int v : {i, j})
            if (v > 0)
                r_.setVertexColour(v, colors::reached);
        if (k > 0)
            r_.setVertexColour(k, colors::chosen);
    }

    // The negative cycle through i found when D[i,i] went below 0 by way of k: the path from i to
    // k (read from row i of Előző) and back from k to i (row k) make a closed walk of that length,
    // from which a cycle of its own is taken. Should the predecessors not lead back, Bellman-Ford
    // from i finds the cycle.
    std::vector<int> cycleThrough(int i, int k)
    {
        const auto out = pathBack(i, k, n_, [&](int v) { return at(p_, i, v); });
        const auto back = pathBack(k, i, n_, [&](int v) { return at(p_, k, v); });
        std::vector<int> cycle;
        if (!out.empty() && !back.empty()) {
            // Joins the i→k path to the k→i path without repeating k. For example, {2,4,5} and
            // {5,2} give the closed walk {2,4,5,2}.
            std::vector<int> closed = out;
            closed.insert(closed.end(), back.begin() + 1, back.end());
            cycle = negativeCycleOf(graph_, closed, i);
        }
        return cycle.empty() ? bellmanFord(graph_, i).negativeCycle : cycle;
    }

    // The run ends without a result: vertex v lies on a negative cycle, which is drawn.
    void stop(int v, const std::vector<int>& cycle)
    {
        // A non-zero Negative marks a failed run: path, failure and answerClick all check it.
        r_.setNumber(Negative, v);
        r_.setNumber(cycleSizeNumber(n_), int(cycle.size()));
        for (std::size_t k = 0; k < cycle.size(); ++k)
            r_.setNumber(cycleNumber(n_, int(k) + 1), cycle[k]);
        markCycle(r_, cycle, graph_.directed);
        r_.setLine(-1);
        // Ends the recording (line -1), and the note reports D[v,v] as it stood when the run
        // stopped.
        r_.setText(noteText, texts::negativeCycleNote.arg(v).arg(at(d_, v, v)));
    }

    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    bool everyComparison_;
    std::vector<std::int64_t> d_;
    std::vector<int> p_;
    // The vertices last coloured by setPlace, kept so the next call can reset their colour.
    int k_ = 0;
    int i_ = 0;
    int j_ = 0;
};

} // namespace

const QStringList& FloydWarshall::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

Layout FloydWarshall::layout(int n) const
{
    // Slots cover the five fixed numbers, 3n² for the matrices, and the cycle size plus up to n
    // cycle vertices. For n = 3 that is 5 + 27 + 1 + 3 = 36 slots, with one text slot for the
    // note.
    return {n, true, Matrices + 3 * n * n + 1 + n, 1};
}

// The scene shown before a run: every cell unset, with the line slot taken from the previous
// scene.
Scene FloydWarshall::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    scene.values()[Layout::lineSlot] = previous.line();
    for (int a = 1; a <= n; ++a) {
        scene.setVertexColour(a, colors::white);
        for (int b = 1; b <= n; ++b) {
            scene.setNumber64(distanceNumber(n, a, b), unset);
            scene.setNumber(previousNumber(n, a, b), -1);
        }
    }
    return scene;
}

void FloydWarshall::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    (void)start;
    Run run(recorder, graph, everyComparison_);
    run.start();
}

int FloydWarshall::k(const Scene& scene)
{
    return scene.number(K);
}

int FloydWarshall::i(const Scene& scene)
{
    return scene.number(I);
}

int FloydWarshall::j(const Scene& scene)
{
    return scene.number(J);
}

std::int64_t FloydWarshall::distance(const Scene& scene, int i, int j)
{
    return scene.number64(distanceNumber(scene.vertexCount(), i, j));
}

int FloydWarshall::previous(const Scene& scene, int i, int j)
{
    return scene.number(previousNumber(scene.vertexCount(), i, j));
}

int FloydWarshall::negativeCycleVertex(const Scene& scene)
{
    return scene.number(Negative);
}

std::vector<int> FloydWarshall::negativeCycle(const Scene& scene)
{
    const int n = scene.vertexCount();
    std::vector<int> cycle;
    // The stored size bounds the loop, so a run without a cycle (size 0) yields an empty vector.
    for (int k = 1; k <= scene.number(cycleSizeNumber(n)); ++k)
        cycle.push_back(scene.number(cycleNumber(n, k)));
    return cycle;
}

void FloydWarshall::check(const graph::Graph& graph) const
{
    // Refuses a graph that is too large when every comparison would pause. The message gives n³
    // comparisons, computed in 64 bits; for example n = 20 gives 8000.
    if (everyComparison_ && graph.count > maxEveryComparison)
        throw Refused(texts::tooLarge.arg(maxEveryComparison)
                          .arg(graph.count)
                          .arg(std::int64_t(graph.count) * graph.count * graph.count));
}

int FloydWarshall::pathStart(const Scene& scene)
{
    return scene.number(PathStart);
}

std::vector<int> FloydWarshall::path(const Scene& end, int i, int j)
{
    const std::int64_t d = distance(end, i, j);
    // No path is returned when the cell is infinite, when it is still unset because the run
    // stopped early, or when a negative cycle was found. Otherwise the path is walked back along
    // row i of Előző.
    if (d == infinity || d == unset || negativeCycleVertex(end) != 0)
        return {};
    return pathBack(i, j, end.vertexCount(), [&](int v) { return previous(end, i, v); });
}

QString FloydWarshall::failure(const Scene& end) const
{
    const int v = negativeCycleVertex(end);
    // An empty string means the run ended without failure.
    if (v == 0)
        return {};
    return texts::negativeCycle.arg(v).arg(distance(end, v, v)).arg(cycleText(negativeCycle(end)));
}

QString FloydWarshall::note(const Scene& scene) const
{
    return scene.text(noteText);
}

Scene FloydWarshall::answerClick(const graph::Graph& graph, const Scene& end, const Scene& shown, int vertex) const
{
    // Clicks during the run, after a negative cycle, or outside 1..n are ignored, and the shown
    // scene is returned unchanged.
    if (end.line() != -1 || shown.line() != -1 || negativeCycleVertex(end) != 0 || vertex < 1 ||
        vertex > end.vertexCount())
        return shown;
    // Built afresh from the end scene each time, so earlier path marks disappear. Its PathStart is
    // also 0 again, so after a path is drawn the next click starts a new pair.
    Scene answer = end;
    // The first vertex is read from the shown scene only when that scene has the same layout as
    // this run's end; otherwise the click counts as the first.
    const int from = shown.layout() == end.layout() ? pathStart(shown) : 0;
    if (from == 0) {
        answer.setNumber(PathStart, vertex);
        answer.setVertexColour(vertex, colors::pathVertex);
        answer.setText(noteText, texts::secondClick.arg(vertex));
        return answer;
    }
    const std::vector<int> found = path(end, from, vertex);
    if (found.empty()) {
        answer.setVertexColour(from, colors::pathVertex);
        answer.setVertexColour(vertex, colors::pathVertex);
        answer.setText(noteText, texts::noPath.arg(QString::number(from), QString::number(vertex)));
    } else {
        markPath(answer, found, graph.directed);
        answer.setText(noteText, texts::pathFound.arg(QString::number(from), QString::number(vertex), pathText(found),
                                                      QString::number(distance(end, from, vertex))));
    }
    return answer;
}

QStringList FloydWarshall::traceColumns(const Scene& scene) const
{
    const int a = i(scene);
    const int b = j(scene);
    QString cellText;
    // The cell text appears only once both i and j are set. The last two of the four columns are
    // always empty.
    if (a > 0 && b > 0)
        cellText = QStringLiteral("D[%1,%2]=%3 Előző[%1,%2]=%4")
                       .arg(a)
                       .arg(b)
                       .arg(distanceText(distance(scene, a, b)))
                       .arg(previous(scene, a, b));
    return {cellText, QStringLiteral("k: %1, i: %2, j: %3").arg(k(scene)).arg(a).arg(b), QString(), QString()};
}

QStringList FloydWarshall::resultLines(const Scene& end) const
{
    QStringList lines;
    const int n = end.vertexCount();
    for (int a = 1; a <= n; ++a) {
        // One tab-separated line per start vertex, led by the untranslated keyword so that other
        // programs can parse it.
        QStringList fields = {texts::distances.arg(a)};
        for (int b = 1; b <= n; ++b)
            fields << distanceText(distance(end, a, b));
        lines << fields.join(QLatin1Char('\t'));
    }
    return lines;
}

std::vector<LegendEntry> FloydWarshall::legend() const
{
    // Vertex colours first, then the two edge colours; the boolean separates edges from vertices.
    return {{colors::chosen, false, texts::legendK},
            {colors::reached, false, texts::legendIJ},
            {colors::white, false, texts::legendOther},
            {colors::pathVertex, false, texts::legendPathVertex},
            {colors::cycleVertex, false, texts::legendCycleVertex},
            {colors::pathEdge, true, texts::legendPathEdge},
            {colors::cycleEdge, true, texts::legendCycleEdge}};
}

} // namespace walk
