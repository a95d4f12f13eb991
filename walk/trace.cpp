#include "walk/trace.h"

#include "toolkit/error.h"
#include "walk/bellmanford.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"

namespace walk {

QByteArray trace(const Walk& walk, Recording& recording)
{
    const QStringList& listing = walk.listing();
    const int cursor = recording.position();
    QByteArray out;
    for (int k = 0; k < recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        const int line = scene.line();
        const QString text = line >= 0 && line < listing.size() ? listing[line] : QString();
        QStringList fields = {QString::number(k + 1), QString::number(line), text};
        for (const QString& column : walk.traceColumns(scene))
            fields << column;
        for (QString& field : fields)
            field.replace(QLatin1Char('\t'), QLatin1Char(' '));
        out += fields.join(QLatin1Char('\t')).toUtf8();
        out += '\n';
    }
    // The result, unless the run ended without one.
    const Scene& end = recording.seek(recording.endPosition());
    if (walk.failure(end).isEmpty())
        for (const QString& line : walk.resultLines(end)) {
            out += line.toUtf8();
            out += '\n';
        }
    recording.seek(cursor);
    return out;
}

std::unique_ptr<Walk> walkNamed(const QString& name)
{
    if (name == QLatin1String("dfs"))
        return std::make_unique<DepthFirst>();
    if (name == QLatin1String("bfs"))
        return std::make_unique<BreadthFirst>();
    if (name == QLatin1String("dijkstra"))
        return std::make_unique<Dijkstra>();
    if (name == QLatin1String("floyd"))
        return std::make_unique<FloydWarshall>();
    if (name == QLatin1String("floyd-all"))
        return std::make_unique<FloydWarshall>(true);
    if (name == QLatin1String("bellman-ford"))
        return std::make_unique<BellmanFord>();
    if (name == QLatin1String("prim"))
        return std::make_unique<Prim>();
    if (name == QLatin1String("kruskal"))
        return std::make_unique<Kruskal>();
    if (name == QLatin1String("topo"))
        return std::make_unique<TopologicalOrder>();
    return nullptr;
}

namespace {

// A whole run of the named walk on a graph file, from what a freshly opened window shows.
struct FileRun {
    std::unique_ptr<Walk> walk;
    graph::Graph graph;
    Recording recording;
};

FileRun recordFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    std::unique_ptr<Walk> walk = walkNamed(walkName);
    if (!walk)
        throw toolkit::Error(
            QStringLiteral("Ismeretlen bejárás: „%1”. A választhatók: „dfs” (mélységi bejárás), „bfs” (szélességi "
                           "bejárás), „dijkstra” (Dijkstra-algoritmus), „bellman-ford” (Bellman–Ford-algoritmus), "
                           "„floyd” (Floyd–Warshall-algoritmus), „floyd-all” (Floyd–Warshall-algoritmus minden "
                           "összehasonlítással), „prim” (Prim-algoritmus), „kruskal” (Kruskal-algoritmus) és „topo” "
                           "(topologikus rendezés).")
                .arg(walkName));
    graph::Graph graph;
    graph.load(fileName);
    bool isNumber = false;
    const int vertex = start.toInt(&isNumber);
    if (!isNumber)
        throw toolkit::Error(
            QStringLiteral("A kezdő szögpont egy szögpont száma kell legyen, de ezt kaptam: „%1”.").arg(start));
    if (warning)
        *warning = walk->warning(graph);
    Recording recording = walk->record(graph, vertex, walk->opening(graph, Scene()));
    return {std::move(walk), graph, std::move(recording)};
}

// Why the run gave no result; empty when it gave one.
QString failureOf(FileRun& run)
{
    const int cursor = run.recording.position();
    const QString failure = run.walk->failure(run.recording.seek(run.recording.endPosition()));
    run.recording.seek(cursor);
    return failure;
}

} // namespace

QByteArray traceOfFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    FileRun run = recordFile(walkName, fileName, start, warning);
    const QByteArray out = trace(*run.walk, run.recording);
    const QString failure = failureOf(run);
    if (!failure.isEmpty())
        throw Refused(failure, out);
    return out;
}

QByteArray answerKey(const std::vector<Question>& questions)
{
    QByteArray out;
    for (const Question& q : questions) {
        QStringList fields = {QString::number(q.pause()), q.kind, q.text, q.answer.text(), q.why};
        for (QString& field : fields)
            field = traceText(field);
        out += fields.join(QLatin1Char('\t')).toUtf8();
        out += '\n';
    }
    return out;
}

QByteArray answerKeyOfFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    FileRun run = recordFile(walkName, fileName, start, warning);
    const QByteArray out = answerKey(run.walk->questions(run.graph, run.recording));
    const QString failure = failureOf(run);
    if (!failure.isEmpty())
        throw Refused(failure, out);
    return out;
}

} // namespace walk
