/*
 * Holds the walk logic shared by every algorithm: checking a graph and start and then recording a
 * run, empty defaults for questions and hand runs, and small text helpers for printed traces.
 * record calls the walk's check and run hooks, and chooses the scene it starts from.
 */
#include "walk/walk.h"

#include "toolkit/error.h"
#include "toolkit/uitext.h"

namespace walk {

namespace {

namespace texts {
constexpr toolkit::UiText noVertices{
    "walk::walk", QT_TRANSLATE_NOOP("walk::walk", "A gráfnak nincs szögpontja, ezért a bejárás nem indítható el.")};
//: %1: the start vertex asked for, %2: the graph's number of vertices.
constexpr toolkit::UiText badStart{
    "walk::walk",
    QT_TRANSLATE_NOOP("walk::walk", "A(z) %1 nem szögpontja a gráfnak: a kezdő szögpont 1 és %2 közötti szám lehet.")};
} // namespace texts

} // namespace

const QString& visitedLetter(bool seen)
{
    // Static strings keep the returned references valid after the call.
    static const QString yes = QStringLiteral("T");
    static const QString no = QStringLiteral("F");
    return seen ? yes : no;
}

// The checks run in order: the vertex count within 1..capacity, then the start for a walk that
// needs one, then the walk's own check. For example, n = 5 with start 6 throws badStart with "6"
// and "5".
Recording Walk::record(const graph::Graph& graph, int start, const Scene& shown) const
{
    const int n = graph.count;
    if (n < 1 || n > graph::Graph::capacity)
        throw toolkit::Error(texts::noVertices);
    if (needsStart() && (start < 1 || start > n))
        throw toolkit::Error(texts::badStart.arg(QString::number(start), QString::number(n)));
    check(graph);
    // A shown scene laid out for another walk or graph size is replaced by the walk's opening;
    // otherwise the run continues from what is shown.
    Recorder recorder(shown.layout() == layout(n) ? shown : opening(graph, shown));
    run(recorder, graph, start);
    return recorder.finish();
}

std::vector<Question> Walk::questions(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    (void)recording;
    return {};
}

std::vector<Question> Walk::practice(const graph::Graph& graph, Recording& recording) const
{
    (void)graph;
    (void)recording;
    return {};
}

QString visitedLetters(const Scene& scene)
{
    QString letters;
    for (int v = 1; v <= scene.vertexCount(); ++v)
        letters += visitedLetter(scene.seen(v));
    return letters;
}

// For example, "\ta\nb " becomes "a b".
QString traceText(const QString& text)
{
    QString t = text;
    for (QChar& c : t)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return t.trimmed();
}

} // namespace walk
