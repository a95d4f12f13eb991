/*
 * Records the breadth-first traversal scene by scene. Run keeps the queue, its two ends and the
 * seen flags, and before each pause writes them to the recorder: numbers for the ends and queue
 * positions, texts for a two-row queue grid and the loop caption, and vertex colours. The static
 * accessors and traceColumns read the same slots back from a recorded scene, so columns, cellText
 * and loopText must give the same slots for writing and reading. opening builds the blank scene
 * shown before a run, and layout sizes it for n vertices.
 */
#include "walk/breadthfirst.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"

#include <algorithm>
#include <array>

namespace walk {

namespace {

namespace texts {
const QString loopStart = QStringLiteral("   i:");
const QString loopValue = QStringLiteral("   i: ");
const QString head = QStringLiteral("K");
const QString tail = QStringLiteral("V");
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Bejár_Szélességben(Szögpont:Integer);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var i:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Push(Szögpont); Láttam[Szögpont]:=true;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     repeat")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "        Szögpont:=Pop();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "        for i:=1 to Szögpontszám do")},
    {"walk::listing",
     QT_TRANSLATE_NOOP("walk::listing", "            if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                 Push(i);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "                 Láttam[i]:=true")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "            end;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     until a_sor_ures();")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
//: A legend entry: what a vertex colour means.
constexpr toolkit::UiText legendTakenLast{"walk::breadthFirst",
                                          QT_TRANSLATE_NOOP("walk::breadthFirst", "a sorból utoljára kivett szögpont")};
constexpr toolkit::UiText legendTakenEarlier{"walk::breadthFirst",
                                             QT_TRANSLATE_NOOP("walk::breadthFirst",
                                                               "a sorból korábban kivett szögpont")};
constexpr toolkit::UiText legendWaiting{"walk::breadthFirst",
                                        QT_TRANSLATE_NOOP("walk::breadthFirst", "a sorban várakozik")};
constexpr toolkit::UiText legendUnseen{"walk::breadthFirst",
                                       QT_TRANSLATE_NOOP("walk::breadthFirst", "még nem látott szögpont")};
} // namespace texts

// The walk's own numbers: qhead, qtail, then queue 1..n.
enum Number { Head = 0, Tail = 1, Queue = 2 };

// Texts: the queue grid's columns (max(1, n) of them) in row 1, the same in row 2, then the loop
// variable's caption.
int columns(int n)
{
    // Keeps at least one column, so the grid has a cell even when the graph has no vertices.
    return std::max(1, n);
}
int cellText(int n, int column, int row)
{
    // Example with n = 3: row 1 column 2 is slot 2, row 2 column 2 is slot 3 + 2 = 5, and loopText
    // gives 6, the last of the 2 * 3 + 1 texts that layout reserves.
    return (row - 1) * columns(n) + column;
}
int loopText(int n)
{
    return 2 * columns(n);
}

constexpr int maxVertices = graph::Graph::capacity;

class Run {
public:
    Run(Recorder& recorder, const graph::Graph& graph) : r_(recorder), graph_(graph), n_(graph.count) {}

    // Runs the whole traversal from s, which must be in 1..n. Before each pause, showline and the
    // changed values are written, so each recorded scene matches the listing line it highlights.
    void start(int s)
    {
        const int n = n_;
        for (int v = 1; v <= n; ++v)
            seen[v] = false;
        showseen();
        // Before the push both ends are 0, so the first scene shows an empty queue with no K or V
        // mark.
        qtail = 0;
        putEnds();

        showline(BreadthFirst::LinePush);
        showLoopVariable(0);
        r_.pause();

        // The start takes position 1, and qhead = qtail = 1 make a one-element queue; its number
        // slot is Queue + 1 - 1.
        queue[1] = s;
        qhead = 1;
        qtail = 1;
        putEnds();
        r_.setNumber(Queue, s);
        seen[s] = true;
        showqueue();
        showseen();
        showline(BreadthFirst::LineRepeat);
        r_.pause();

        do {
            showline(BreadthFirst::LinePop);
            r_.pause();

            // After this step qhead points past the vertex just taken, so queue[qhead - 1] is the
            // one being processed; showline colours it as taken last, and the question code reads
            // it back the same way.
            const int v = queue[qhead];
            qhead = toolkit::checkedAdd(qhead, 1);
            putEnds();
            showqueue();
            showline(BreadthFirst::LineFor);
            r_.pause();

            const auto& row = graph_.matrix.at(std::size_t(v));
            for (int i = 1; i <= n; ++i) {
                showline(BreadthFirst::LineIf);
                showLoopVariable(i);
                r_.pause();
                // A vertex is marked seen as soon as it is queued, so each vertex enters at most
                // once and qtail never exceeds n. That keeps Queue + qtail - 1 inside the Queue +
                // n numbers that layout reserves.
                if (row.at(std::size_t(i)) != 0 && !seen[i]) {
                    showline(BreadthFirst::LinePushI);
                    r_.pause();

                    qtail = toolkit::checkedAdd(qtail, 1);
                    queue[qtail] = i;
                    putEnds();
                    r_.setNumber(Queue + qtail - 1, i);
                    showqueue();
                    showline(BreadthFirst::LineSeenI);
                    r_.pause();

                    seen[i] = true;
                    showseen();
                    showline(BreadthFirst::LineEndIf);
                    r_.pause();
                }
            }

            showline(BreadthFirst::LineUntil);
            // The loop ends once every queued vertex has been taken, that is, when qhead has moved
            // one past qtail.
            r_.pause();
        } while (qhead <= qtail);

        // At the end no line is highlighted and every vertex is white.
        showline(-1);
        for (int v = 1; v <= n; ++v)
            r_.setVertexColour(v, colors::white);
    }

    // Positions 1..qtail hold the vertices in the order they were queued. Taken vertices stay in
    // place; only qhead moves past them.
    toolkit::CheckedArray<int, 1, maxVertices> queue;
    int qhead = 0;
    int qtail = 0;
    toolkit::CheckedArray<bool, 1, maxVertices> seen;

private:
    void putEnds()
    {
        r_.setNumber(Head, qhead);
        r_.setNumber(Tail, qtail);
    }

    void showLoopVariable(int i) { r_.setText(loopText(n_), texts::loopValue + QString::number(i)); }

    void showseen()
    {
        for (int v = 1; v <= n_; ++v)
            r_.setSeen(v, seen[v]);
    }

    // Every column with what it must show: the vertices put in, "V" under the last one, "K"
    // under the next to take where it is not the last; a mark beyond the last column is not
    // shown. Only the columns near the two ends can change.
    void showqueue()
    {
        const int cols = columns(n_);
        for (int c = 0; c < cols; ++c) {
            const int p = c + 1;
            r_.setText(cellText(n_, c, 1), p <= qtail ? QString::number(queue[p]) : QString());
            // When both ends fall in one column the tail mark wins: with queue 1, 2, 3 and qhead =
            // qtail = 3, column 2 shows "3" over "V" and no "K". After the last pop, qhead = qtail
            // + 1, so K sits in the column after the last vertex, or is not shown at all when
            // qtail = n.
            const QString& mark = c == qtail - 1 ? texts::tail : c == qhead - 1 ? texts::head : empty_;
            r_.setText(cellText(n_, c, 2), mark);
        }
    }

    // The line, then every vertex coloured by its place in the queue, when the queue changed.
    void showline(int line)
    {
        r_.setLine(line);
        // Colours depend only on the queue and its two ends, and queue cells change only when
        // qtail grows, so unchanged ends mean there is nothing to recolour. A negative line always
        // recolours.
        if (line >= 0 && qhead == colouredHead_ && qtail == colouredTail_)
            return;
        colouredHead_ = qhead;
        colouredTail_ = qtail;
        std::array<Color, maxVertices + 1> colour;
        for (int v = 1; v <= n_; ++v)
            colour.at(std::size_t(v)) = colors::white;
        for (int p = 1; p <= qtail; ++p) {
            Color c = colors::waiting;
            // Example with queue 4, 1, 2 and qhead = 3: position 2 (vertex 1) is visited, position
            // 1 (vertex 4) is current and position 3 (vertex 2) is waiting.
            if (p == qhead - 1)
                c = colors::visited;
            else if (p < qhead - 1)
                c = colors::current;
            colour.at(std::size_t(queue[p])) = c;
        }
        for (int v = 1; v <= n_; ++v)
            r_.setVertexColour(v, colour.at(std::size_t(v)));
    }

    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    const QString empty_;
    int colouredHead_ = -1; // the queue's ends at the last colouring
    int colouredTail_ = -1;
};

} // namespace

const QStringList& BreadthFirst::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

Layout BreadthFirst::layout(int n) const
{
    // Numbers for Head, Tail and the n queue positions; texts for the two grid rows plus the loop
    // caption. Example with n = 4: 6 numbers and 9 texts.
    return {n, false, Queue + n, 2 * columns(n) + 1};
}

Scene BreadthFirst::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    // The scene keeps the previous line highlighted but paints every vertex white.
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v)
        scene.values()[std::size_t(scene.layout().vertexSlot(v))] = std::int32_t(colors::white);
    // The loop variable keeps the last value shown.
    scene.texts()[std::size_t(loopText(n))] = previous.texts().empty() ? texts::loopStart : previous.texts().back();
    return scene;
}

void BreadthFirst::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    Run run(recorder, graph);
    run.start(start);
}

int BreadthFirst::qhead(const Scene& scene)
{
    return scene.number(Head);
}

int BreadthFirst::qtail(const Scene& scene)
{
    return scene.number(Tail);
}

int BreadthFirst::queue(const Scene& scene, int p)
{
    // Queue position p lives in number slot Queue + p - 1, the slot that run writes at each push.
    return scene.number(Queue + p - 1);
}

const QString& BreadthFirst::queueCell(const Scene& scene, int column, int row)
{
    return scene.text(cellText(scene.vertexCount(), column, row));
}

const QString& BreadthFirst::loopCaption(const Scene& scene)
{
    return scene.text(loopText(scene.vertexCount()));
}

const QString& BreadthFirst::emptyLoopCaption()
{
    return texts::loopStart;
}

QStringList BreadthFirst::traceColumns(const Scene& scene) const
{
    // Each column of the queue grid that shows anything: its vertex ("-" when none) and mark.
    QStringList queue;
    for (int c = 0; c < columns(scene.vertexCount()); ++c) {
        const QString& vertex = queueCell(scene, c, 1);
        const QString& mark = queueCell(scene, c, 2);
        if (vertex.isEmpty() && mark.isEmpty())
            continue;
        // Example: cells "1", "2" over K and "3" over V give "1 | 2 K | 3 V"; a mark over an empty
        // cell reads "- K".
        queue << (mark.isEmpty() ? vertex
                                 : (vertex.isEmpty() ? QStringLiteral("-") : vertex) + QLatin1Char(' ') + mark);
    }
    // Four trace columns: the queue, the loop caption, the visited vertices' letters and an empty
    // one.
    return {queue.join(QStringLiteral(" | ")), traceText(loopCaption(scene)), visitedLetters(scene), QString()};
}

std::vector<LegendEntry> BreadthFirst::legend() const
{
    // Each colour matches showline's choice: visited for the vertex taken last, current for those
    // taken earlier, waiting for those still queued, and white otherwise.
    return {{colors::visited, false, texts::legendTakenLast},
            {colors::current, false, texts::legendTakenEarlier},
            {colors::waiting, false, texts::legendWaiting},
            {colors::white, false, texts::legendUnseen}};
}

} // namespace walk
