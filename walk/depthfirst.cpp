/*
 * Records a depth-first traversal into a Recorder one statement at a time, so that it can be
 * replayed beside its Pascal-like listing. Run holds the listing's variables (depth, stackv,
 * stacki, out, outcount, seen), and visit recurses just as the listing does, pausing before each
 * statement. Each change is written into the scene's numbers and texts. Run remembers what the
 * displays last showed, so that only what changed is written again. The scene slots are laid out
 * by the number functions, and DepthFirst's static readers decode them the same way, so those
 * functions, layout(n) and the readers must stay in step.
 */
#include "walk/depthfirst.h"

#include "toolkit/uitext.h"

#include "toolkit/checked.h"

#include <utility>
#include <vector>

namespace walk {

namespace {

namespace texts {
// The output when nothing has been written: showout with outcount 0 builds the same " " followed
// by "_".
const QString outputStart = QStringLiteral(" _");
const QString outputEnd = QStringLiteral("_");
// A stack line is built as k-1 spaces, k, stackCall, the call's vertex, stackLoop and its loop
// variable; for k=2, vertex 4, i=3 that gives " 2" + stackCall + "4" + stackLoop + "3".
const QString stackCall = QStringLiteral(". Bejár_Mélységben(");
const QString stackLoop = QStringLiteral(") i:");
//: A line of an algorithm's listing (Pascal-like pseudocode): the same statement, with the
//: same indentation, in the language's keywords and names.
constexpr toolkit::UiText listing[] = {
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "procedure Bejár_Mélységben(Szögpont:Integer);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "var i:integer;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "begin")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Láttam[Szögpont]:=true;")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     Write(Szögpont,' ');")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "     for i:=1 to Szögpontszám do")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "         if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "          Bejár_Mélységben(i);")},
    {"walk::listing", QT_TRANSLATE_NOOP("walk::listing", "end;")},
};
//: A legend entry: what a vertex or edge colour means.
constexpr toolkit::UiText legendCurrent{"walk::depthFirst",
                                        QT_TRANSLATE_NOOP("walk::depthFirst", "a legbelső hívás szögpontja")};
constexpr toolkit::UiText legendVisited{"walk::depthFirst",
                                        QT_TRANSLATE_NOOP("walk::depthFirst", "már meglátogatott szögpont")};
constexpr toolkit::UiText legendUnseen{"walk::depthFirst",
                                       QT_TRANSLATE_NOOP("walk::depthFirst", "még nem látott szögpont")};
constexpr toolkit::UiText legendCallEdge{"walk::depthFirst",
                                         QT_TRANSLATE_NOOP("walk::depthFirst", "a hívások útjának éle")};
constexpr toolkit::UiText legendExamined{"walk::depthFirst", QT_TRANSLATE_NOOP("walk::depthFirst", "a vizsgált él")};
} // namespace texts

// The walk's own numbers: depth, outcount, then stackv, stacki and out for 1..n.
enum Number { Depth = 0, Outcount = 1, Arrays = 2 };

// The three arrays follow the two counters, each n long. For n=5, stackv[1..5] uses numbers 2..6,
// stacki uses 7..11 and out uses 12..16, which is Arrays + 3n = 17 numbers in all. n is not needed
// to place stackv.
int stackvNumber(int n, int k)
{
    (void)n;
    return Arrays + k - 1;
}
int stackiNumber(int n, int k)
{
    return Arrays + n + k - 1;
}
int outNumber(int n, int k)
{
    return Arrays + 2 * n + k - 1;
}
// Texts: the stack lines 1..n, then the output.
int outputText(int n)
{
    // The output text comes after the n stack lines, so a scene has n+1 texts.
    return n;
}

// Bounds the checked arrays, which are indexed 1..capacity.
constexpr int maxVertices = graph::Graph::capacity;

// One run: the variables of the traversal and what the displays last showed of them.
class Run {
public:
    // Each non-empty stack line left from an earlier run gets a (-1, -1) entry, which no real call
    // can equal. showstack then rewrites those lines, or clears them once depth falls below them.
    // tree_ is an (n+1)×(n+1) table of stamps, indexed i*(n+1)+j.
    Run(Recorder& recorder, const graph::Graph& graph)
        : r_(recorder), graph_(graph), n_(graph.count), directed_(graph.directed)
    {
        // What the stack shows when the run starts; its lines are written anew when they differ.
        const Scene& s = r_.scene();
        for (int k = 1; k <= n_ && !s.text(k - 1).isEmpty(); ++k)
            shownStack_.emplace_back(-1, -1);
        tree_.assign(std::size_t(n_ + 1) * std::size_t(n_ + 1), 0);
    }

    // out and stacki are not cleared: only entries 1..outcount and 1..depth are ever read or
    // shown.
    void start(int s)
    {
        outcount = 0;
        putOutcount();
        for (int v = 1; v <= n_; ++v)
            seen[v] = false;
        showseen();
        depth = 0;
        putDepth();
        showout();
        // Each vertex is marked seen before its loop, and visit recurses only into unseen
        // vertices. Each vertex is therefore visited at most once, so depth and outcount stay
        // within 1..n.
        visit(s);
        // The final setLine(-1) is recorded after the outermost call has returned.
        showline(-1);
    }

private:
    void visit(int a)
    {
        depth = toolkit::checkedAdd(depth, 1);
        stackv[depth] = a;
        // The loop variable starts at 0, so the new call's stack line first shows i:0.
        stacki[depth] = 0;
        putDepth();
        putCall(depth);
        showstack();
        showline(DepthFirst::LineSeen);
        r_.pause();

        see(a);
        showline(DepthFirst::LineWrite);
        r_.pause();

        outcount = toolkit::checkedAdd(outcount, 1);
        out[outcount] = a;
        putOutcount();
        r_.setNumber(outNumber(n_, outcount), a);
        showout();
        showline(DepthFirst::LineFor);
        r_.pause();

        const int n = n_;
        const auto& row = graph_.matrix.at(std::size_t(a));
        // After a recursive visit returns, depth is back to this call's depth, so stacki[depth]
        // again belongs to this call and the loop goes on from i.
        for (int i = 1; i <= n; ++i) {
            stacki[depth] = i;
            putCall(depth);
            showstack();
            showline(DepthFirst::LineIf);
            // Edges are coloured only here, where stacki[depth] is at least 1, so the examined
            // edge (stackv[depth], i) is a real pair of vertices.
            showtree();
            r_.pause();
            if (row.at(std::size_t(i)) != 0 && !seen[i]) {
                showline(DepthFirst::LineCall);
                r_.pause();
                visit(i);
            }
        }

        // The finished call's stack line is removed by the trimming loop in showstack. When the
        // outermost call ends, depth is 0 and no vertex is marked innermost.
        depth = toolkit::checkedAdd(depth, -1);
        putDepth();
        showstack();
        showline(DepthFirst::LineEnd);
        r_.pause();
    }

    void putDepth() { r_.setNumber(Depth, depth); }
    void putOutcount() { r_.setNumber(Outcount, outcount); }
    void putCall(int k)
    {
        r_.setNumber(stackvNumber(n_, k), stackv[k]);
        r_.setNumber(stackiNumber(n_, k), stacki[k]);
    }

    // The stack's lines; only those that differ from what it shows are written.
    void showstack()
    {
        // Lines are compared with the remembered entries, so a pause inside a deep call rewrites
        // only the changed loop variable.
        for (int k = 1; k <= depth; ++k) {
            const std::pair<int, int> entry{stackv[k], stacki[k]};
            const auto index = std::size_t(k - 1);
            if (index < shownStack_.size() && shownStack_[index] == entry)
                continue;
            r_.setText(k - 1, QString(k - 1, QLatin1Char(' ')) + QString::number(k) + texts::stackCall +
                                  QString::number(entry.first) + texts::stackLoop + QString::number(entry.second));
            if (index < shownStack_.size())
                shownStack_[index] = entry;
            else
                shownStack_.push_back(entry);
        }
        // Lines above the current depth are cleared from the end, which keeps the non-empty lines
        // contiguous; stackLines relies on this.
        while (int(shownStack_.size()) > std::max(depth, 0)) {
            r_.setText(int(shownStack_.size()) - 1, QString());
            shownStack_.pop_back();
        }
    }

    void showout()
    {
        // The whole output is rebuilt each time, for example " 1 3 2 _" after three writes.
        QString text = QStringLiteral(" ");
        for (int k = 1; k <= outcount; ++k)
            text += QString::number(out[k]) + QLatin1Char(' ');
        text += texts::outputEnd;
        r_.setText(outputText(n_), text);
    }

    void showseen()
    {
        for (int v = 1; v <= n_; ++v)
            r_.setSeen(v, seen[v]);
    }
    // Marks one vertex visited and shows it.
    void see(int a)
    {
        seen[a] = true;
        r_.setSeen(a, true);
        lastSeen_ = a;
    }

    // The line, then the vertex colours: the innermost call's vertex, the visited ones, the rest.
    // Between two calls only the innermost vertex and a newly visited one can change colour.
    void showline(int line)
    {
        // The first call colours every vertex. Later calls colour only the previous innermost
        // vertex, the new innermost vertex and a vertex just seen. For example, returning from the
        // call on 4 to the call on 2 turns 4 to the visited colour and 2 to the current colour.
        r_.setLine(line);
        const int innermost = depth > 0 ? stackv[depth] : 0;
        auto colour = [&](int v) {
            r_.setVertexColour(v, v == innermost ? colors::current : seen[v] ? colors::visited : colors::white);
        };
        if (recolourAll_) {
            for (int v = 1; v <= n_; ++v)
                colour(v);
            recolourAll_ = false;
        } else {
            for (int v : {shownInnermost_, innermost, lastSeen_})
                if (v > 0)
                    colour(v);
        }
        shownInnermost_ = innermost;
        // Cleared so that a vertex is recoloured for being seen only once, right after see.
        lastSeen_ = 0;
    }

    // The path of calls in blue, the examined edge in red, every other edge black. The first
    // time in a run the whole table is set; later only what was coloured last and what is now.
    void showtree()
    {
        // Each call gets a new stamp. An edge painted now carries the current stamp in tree_, so
        // edges painted last time can be told apart without clearing the table.
        ++stamp_;
        auto& now = colouring_;
        now.clear();
        auto paint = [&](int i, int j, Color c) {
            now.push_back({{i, j}, c});
            tree_[std::size_t(i) * std::size_t(n_ + 1) + std::size_t(j)] = stamp_;
            if (!directed_) {
                now.push_back({{j, i}, c});
                tree_[std::size_t(j) * std::size_t(n_ + 1) + std::size_t(i)] = stamp_;
            }
        };
        // The path of calls joins the vertices of consecutive stack entries: stackv[k] to
        // stackv[k+1].
        for (int k = 1; k <= depth - 1; ++k)
            paint(stackv[k], stackv[k + 1], colors::edgePath);
        paint(stackv[depth], stacki[depth], colors::edgeExamined);
        auto stamped = [&](int i, int j) {
            return tree_[std::size_t(i) * std::size_t(n_ + 1) + std::size_t(j)] == stamp_;
        };
        // On the first call, every pair not painted now is set to the idle colour. After that,
        // only pairs coloured last time and not painted now are reset.
        if (treeClearAll_) {
            for (int i = 1; i <= n_; ++i)
                for (int j = 1; j <= n_; ++j)
                    if (!stamped(i, j))
                        r_.setEdgeColour(i, j, colors::edgeIdle);
            treeClearAll_ = false;
        } else {
            for (const auto& [edge, colour] : coloured_)
                if (!stamped(edge.first, edge.second))
                    r_.setEdgeColour(edge.first, edge.second, colors::edgeIdle);
        }
        // Where the path and the examined edge meet, the later colour stands.
        for (const auto& [edge, colour] : now)
            r_.setEdgeColour(edge.first, edge.second, colour);
        // coloured_ keeps this colouring for the next call, and colouring_ takes the old vector,
        // whose storage is reused after clear.
        std::swap(coloured_, now);
    }

public:
    int depth = 0;
    toolkit::CheckedArray<int, 1, maxVertices> stackv;
    toolkit::CheckedArray<int, 1, maxVertices> stacki;
    toolkit::CheckedArray<int, 1, maxVertices> out;
    int outcount = 0;
    toolkit::CheckedArray<bool, 1, maxVertices> seen;

private:
    Recorder& r_;
    const graph::Graph& graph_;
    int n_;
    bool directed_;
    // The (vertex, loop variable) pair each stack line was last written with, outermost first.
    std::vector<std::pair<int, int>> shownStack_;
    std::vector<std::pair<std::pair<int, int>, Color>> coloured_;
    std::vector<std::pair<std::pair<int, int>, Color>> colouring_;
    bool recolourAll_ = true;
    int shownInnermost_ = 0;
    int lastSeen_ = 0;
    // Stamp of the showtree call that last painted each ordered pair of vertices.
    std::vector<unsigned> tree_;
    unsigned stamp_ = 0;
    bool treeClearAll_ = true;
};

} // namespace

const QStringList& DepthFirst::listing() const
{
    return toolkit::translatedLines(texts::listing);
}

Layout DepthFirst::layout(int n) const
{
    // The counts follow the slot functions: the two counters plus three arrays of n numbers, and n
    // stack lines plus one output text.
    return {n, true, Arrays + 3 * n, n + 1};
}

Scene DepthFirst::opening(const graph::Graph& graph, const Scene& previous) const
{
    const int n = graph.count;
    Scene scene(layout(n));
    // The new scene keeps the previous line, starts every vertex white, and carries over the
    // previous output text. When the previous scene has no texts, it uses the empty output
    // instead.
    scene.values()[Layout::lineSlot] = previous.line();
    for (int v = 1; v <= n; ++v)
        scene.values()[std::size_t(scene.layout().vertexSlot(v))] = std::int32_t(colors::white);
    // The output stays as the last run left it.
    scene.texts()[std::size_t(outputText(n))] = previous.texts().empty() ? texts::outputStart : previous.texts().back();
    return scene;
}

void DepthFirst::run(Recorder& recorder, const graph::Graph& graph, int start) const
{
    Run run(recorder, graph);
    run.start(start);
}

// The readers take n from the scene's vertex count, which must equal the graph count the scene was
// recorded with for the slot arithmetic to match.
int DepthFirst::depth(const Scene& scene)
{
    return scene.number(Depth);
}

int DepthFirst::stackv(const Scene& scene, int k)
{
    return scene.number(stackvNumber(scene.vertexCount(), k));
}

int DepthFirst::stacki(const Scene& scene, int k)
{
    return scene.number(stackiNumber(scene.vertexCount(), k));
}

int DepthFirst::outcount(const Scene& scene)
{
    return scene.number(Outcount);
}

int DepthFirst::out(const Scene& scene, int k)
{
    return scene.number(outNumber(scene.vertexCount(), k));
}

QStringList DepthFirst::stackLines(const Scene& scene)
{
    QStringList lines;
    // Stops at the first empty line; showstack keeps the written lines contiguous from the first.
    for (int k = 0; k < scene.vertexCount() && !scene.text(k).isEmpty(); ++k)
        lines << scene.text(k);
    return lines;
}

const QString& DepthFirst::output(const Scene& scene)
{
    return scene.text(outputText(scene.vertexCount()));
}

const QString& DepthFirst::emptyOutput()
{
    return texts::outputStart;
}

QStringList DepthFirst::traceColumns(const Scene& scene) const
{
    QStringList stack;
    for (const QString& line : stackLines(scene))
        stack << traceText(line);
    // Columns: the stack lines joined with " | ", an empty column, the visited vertices and the
    // output.
    return {stack.join(QStringLiteral(" | ")), QString(), visitedLetters(scene), traceText(output(scene))};
}

std::vector<LegendEntry> DepthFirst::legend() const
{
    return {{colors::current, false, texts::legendCurrent},
            {colors::visited, false, texts::legendVisited},
            {colors::white, false, texts::legendUnseen},
            {colors::edgePath, true, texts::legendCallEdge},
            {colors::edgeExamined, true, texts::legendExamined}};
}

} // namespace walk
