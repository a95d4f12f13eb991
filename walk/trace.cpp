/*
 * Turns a walk's recorded run into printable text: a trace with its heading, an answer key of its
 * questions, or a worksheet. The file-based entry points share recordFile, which resolves the walk
 * by name, loads the graph, parses the start and records a whole run from the scene a fresh window
 * shows. Each one then reads the end scene's failure and throws Refused when there is one; the
 * trace and the answer key carry the text made so far. Every function that seeks a recording puts
 * its position back afterwards.
 */
#include "walk/trace.h"

#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "walk/bellmanford.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"

#include <QDir>
#include <QFileInfo>

#include "toolkit/uitext.h"

namespace walk {

namespace {

namespace texts {
// The heading's comment lines; the data lines after them stay as they are in every language.
//: A comment line of a printed trace. %1: the graph's name, %2: its file.
constexpr toolkit::UiText graphLine{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "# Gráf: %1 (%2)\n")};
constexpr toolkit::UiText algorithmLine{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "# Algoritmus: %1\n")};
constexpr toolkit::UiText startLine{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "# Kezdő szögpont: %1\n")};
constexpr toolkit::UiText noStartLine{
    "walk::trace", QT_TRANSLATE_NOOP("walk::trace", "# Kezdő szögpont: nincs, az algoritmus az egész gráfon fut\n")};
constexpr toolkit::UiText columnsLine{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "# Oszlopok: %1\n")};
//: The titles of a printed trace's first columns: the step's number, the listing line, the statement.
constexpr toolkit::UiText firstColumns[] = {{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "lépés")},
                                            {"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "sor")},
                                            {"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "utasítás")}};
//: The title of a trace's last columns when the walk names none of them.
constexpr toolkit::UiText ownColumns{"walk::trace", QT_TRANSLATE_NOOP("walk::trace", "a bejárás saját mezői")};
//: %1: the walk's name as given on the command line; the quoted names are command-line values:
//: keep them as they are.
constexpr toolkit::UiText unknownWalk{
    "walk::trace",
    QT_TRANSLATE_NOOP("walk::trace",
                      "Ismeretlen bejárás: „%1”. A választhatók: „dfs” (mélységi bejárás), „bfs” (szélességi "
                      "bejárás), „dijkstra” (Dijkstra-algoritmus), „bellman-ford” (Bellman–Ford-algoritmus), "
                      "„floyd” (Floyd–Warshall-algoritmus), „floyd-all” (Floyd–Warshall-algoritmus minden "
                      "összehasonlítással), „prim” (Prim-algoritmus), „kruskal” (Kruskal-algoritmus) és „topo” "
                      "(topologikus rendezés).")};
//: %1: the start vertex as given on the command line.
constexpr toolkit::UiText badStart{
    "walk::trace",
    QT_TRANSLATE_NOOP("walk::trace", "A kezdő szögpontnak egy szögpont számának kell lennie, de ezt kaptam: „%1”.")};
} // namespace texts

} // namespace

// Looks for the catalogue in the file's own folder. For "graphs/k4.txt" with no catalogue there,
// or with a catalogue that does not list the file, the name is "k4".
QString graphNameOf(const QString& fileName)
{
    const QFileInfo file(fileName);
    try {
        const QString catalogueFile = file.dir().filePath(graph::catalogue::fileName);
        if (QFileInfo(catalogueFile).isFile()) {
            graph::Catalogue catalogue;
            catalogue.load(catalogueFile);
            // Only an entry number above 0 is taken as a match; any other result falls through to
            // the file's name.
            if (const int entry = catalogue.findFile(file.fileName()); entry > 0)
                return catalogue.entry(entry).name;
        }
    } catch (const toolkit::Error&) {
        // A catalogue that cannot be read names nothing: the file's name stands for the graph.
    }
    // completeBaseName drops only the last extension, so "a.b.txt" gives "a.b".
    return file.completeBaseName();
}

QByteArray traceHeading(const Walk& walk, const QString& graphName, const QString& fileName, int start)
{
    // The three fixed titles come first, then the walk's own titles, or one placeholder title when
    // it gives none.
    QStringList columns = toolkit::translatedLines(texts::firstColumns);
    const QStringList own = walk.traceColumnTitles();
    columns << (own.isEmpty() ? QStringList{texts::ownColumns} : own);
    QString heading = texts::graphLine.arg(traceText(graphName), traceText(fileName));
    heading += texts::algorithmLine.arg(walk.title());
    // The start vertex is printed only for a walk that needs one; otherwise a line says the run
    // covers the whole graph.
    heading += walk.needsStart() ? texts::startLine.arg(start) : texts::noStartLine;
    heading += texts::columnsLine.arg(columns.join(QLatin1Char('\t')));
    return heading.toUtf8();
}

QByteArray trace(const Walk& walk, Recording& recording)
{
    const QStringList& listing = walk.listing();
    // Seeking moves the recording, so its position is saved here and restored before returning.
    const int cursor = recording.position();
    QByteArray out;
    for (int k = 0; k < recording.pauseCount(); ++k) {
        const Scene& scene = recording.seek(k);
        const int line = scene.line();
        const QString text = line >= 0 && line < listing.size() ? listing[line] : QString();
        QStringList fields = {QString::number(k + 1), QString::number(line), text};
        for (const QString& column : walk.traceColumns(scene))
            fields << column;
        // Tabs inside a field become blanks so that the tab-separated columns still split
        // correctly.
        for (QString& field : fields)
            field.replace(QLatin1Char('\t'), QLatin1Char(' '));
        out += fields.join(QLatin1Char('\t')).toUtf8();
        out += '\n';
    }
    // The result, unless the run ended without one.
    const Scene& end = recording.seek(recording.endPosition());
    // A run that failed ends after its pause lines, with no result lines.
    if (walk.failure(end).isEmpty())
        for (const QString& line : walk.resultLines(end)) {
            out += line.toUtf8();
            out += '\n';
        }
    recording.seek(cursor);
    return out;
}

// Names must match exactly and are case-sensitive. "floyd-all" builds the same walk as "floyd" but
// passes true to its constructor. Any other name gives null, which callers turn into an error.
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
    int start = 0;
};

// The walk's name is checked before the file is read. The start must parse as an integer even for
// a walk that ignores it. Walk::record then rejects a start outside 1..n for a walk that needs
// one.
FileRun recordFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    std::unique_ptr<Walk> walk = walkNamed(walkName);
    if (!walk)
        throw toolkit::Error(texts::unknownWalk.arg(walkName));
    graph::Graph graph;
    graph.load(fileName);
    bool isNumber = false;
    const int vertex = start.toInt(&isNumber);
    if (!isNumber)
        throw toolkit::Error(texts::badStart.arg(start));
    // The warning is filled in before recording, so a caller gets it even when the recording
    // throws.
    if (warning)
        *warning = walk->warning(graph);
    // The run starts from opening(graph, Scene()), which is the scene a newly opened window shows.
    Recording recording = walk->record(graph, vertex, walk->opening(graph, Scene()));
    return {std::move(walk), graph, std::move(recording), vertex};
}

// Why the run gave no result; empty when it gave one.
QString failureOf(FileRun& run)
{
    // The end scene is read through seek, so the position is restored afterwards.
    const int cursor = run.recording.position();
    const QString failure = run.walk->failure(run.recording.seek(run.recording.endPosition()));
    run.recording.seek(cursor);
    return failure;
}

} // namespace

QByteArray traceOfFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    FileRun run = recordFile(walkName, fileName, start, warning);
    // The heading and the pause lines are built before the failure check, so a Refused run still
    // carries every line it made.
    const QByteArray out =
        traceHeading(*run.walk, graphNameOf(fileName), fileName, run.start) + trace(*run.walk, run.recording);
    const QString failure = failureOf(run);
    if (!failure.isEmpty())
        throw Refused(failure, out);
    return out;
}

// One line per question: its pause, kind, text, answer and explanation. traceText flattens tabs
// and line ends, so a multi-line explanation still takes one line.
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
    // The questions are derived from the recording before the failure check, so a stopped run
    // yields the key up to its stop.
    const QByteArray out = answerKey(run.walk->questions(run.graph, run.recording));
    const QString failure = failureOf(run);
    if (!failure.isEmpty())
        throw Refused(failure, out);
    return out;
}

// The run's failure is checked first. Without a result there is no answer key, so Refused is
// thrown without steps.
Worksheet makeWorksheet(const Walk& walk, const graph::Graph& graph, Recording& recording, const QString& graphName,
                        const QString& fileName, int start)
{
    const int cursor = recording.position();
    const QString failure = walk.failure(recording.seek(recording.endPosition()));
    recording.seek(cursor);
    if (!failure.isEmpty())
        throw Refused(failure);
    Worksheet sheet;
    sheet.graphName = graphName;
    sheet.fileName = fileName;
    sheet.algorithm = walk.title();
    // A walk without a start vertex gets 0, whatever `start` holds.
    sheet.start = walk.needsStart() ? start : 0;
    sheet.graph = graph;
    sheet.listing = walk.listing();
    sheet.tables = walk.worksheetTables(graph, recording);
    sheet.questions = walk.questions(graph, recording);
    return sheet;
}

Worksheet worksheetOfFile(const QString& walkName, const QString& fileName, const QString& start, QString* warning)
{
    FileRun run = recordFile(walkName, fileName, start, warning);
    return makeWorksheet(*run.walk, run.graph, run.recording, graphNameOf(fileName), fileName, run.start);
}

} // namespace walk
