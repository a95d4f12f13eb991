// Worksheets and a run as pictures: `bejaro --worksheet` and "Feladatlap…" write an A4 PDF whose
// answer key, read back with poppler's pdftotext, holds the run's result as the trace gives it;
// bad arguments write nothing; "Futás mentése képekként…" writes numbered PNGs or one PDF.
#include "common/support.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/runpictures.h"
#include "walk/trace.h"
#include "walk_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using testing_support::FileDialogAnswers;
using testing_support::MessageRecorder;
using testing_support::WorkDir;

namespace {

struct Outcome {
    int status;
    QByteArray out;
    QString err;
};

Outcome run(const QString& program, const QStringList& arguments, bool display = false)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!display)
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

Outcome bejaro(const QStringList& arguments)
{
    return run(QStringLiteral(BEJARO_PATH), arguments);
}

// The pages of a PDF as pdftotext -layout reads them.
QStringList pdfPages(const QString& fileName)
{
    const Outcome o = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    EXPECT_EQ(o.status, 0) << o.err.toStdString();
    QStringList pages = QString::fromUtf8(o.out).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int pdfPageCount(const QString& fileName)
{
    const Outcome o = run(QStringLiteral("pdfinfo"), {fileName});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(o.out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList words(const QString& line)
{
    return line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The text of the answer key: the pages from the one that begins it.
QStringList keyLines(const QStringList& pages)
{
    QStringList lines;
    bool key = false;
    for (const QString& page : pages) {
        key = key || page.contains(QStringLiteral("Megoldókulcs:"));
        if (key)
            lines << page.split(QLatin1Char('\n'));
    }
    return lines;
}

// The trace's lines without its heading.
QStringList traceLines(const QString& walk, const QString& file)
{
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(walk::traceOfFile(walk, file, QStringLiteral("1"))).split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith(QStringLiteral("# ")))
            lines << line;
    return lines;
}

// The rows of a traversal's answer table: the visit's number and the vertex, in order.
QStringList visitedOrder(const QStringList& key)
{
    QStringList order;
    bool inTable = false;
    for (const QString& line : key) {
        const QStringList w = words(line);
        if (w.value(0) == QStringLiteral("Sorszám"))
            inTable = true;
        else if (inTable && w.size() >= 2 && w[0] == QString::number(order.size() + 1))
            order << w[1];
    }
    return order;
}

// A graph of six vertices, directed and weighted, like the sample "Városok".
void writeTowns()
{
    walk_test::writeGraph(QStringLiteral("v.grf"), 6, true,
                          {{1, 2, 121},
                           {1, 4, 230},
                           {1, 6, 180},
                           {2, 5, 250},
                           {3, 1, 170},
                           {4, 1, 230},
                           {4, 3, 225},
                           {5, 1, 200},
                           {5, 3, 190},
                           {6, 4, 100}},
                          true);
    test_graphs::writeCatalogue({{QStringLiteral("Városok"), QStringLiteral("v.grf"), 6, 10, true, true}});
}

class WorksheetCommand : public ::testing::TestWithParam<const char*> {};

} // namespace

// The answer key read back from the PDF holds the trace's result: the traversals' order, the
// last round's distance and predecessor arrays, the last distance matrix. The task page holds
// none of it, and the header names the graph, the algorithm and the start vertex.
TEST_P(WorksheetCommand, AnswerKeyHoldsTheTracesResult)
{
    WorkDir dir;
    writeTowns();
    const QString walk = QString::fromUtf8(GetParam());
    const Outcome o = bejaro(
        {QStringLiteral("--worksheet"), walk, QStringLiteral("v.grf"), QStringLiteral("1"), QStringLiteral("lap.pdf")});
    ASSERT_EQ(o.status, 0) << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty());
    EXPECT_TRUE(o.err.isEmpty()) << o.err.toStdString();
    EXPECT_TRUE(testing_support::readBytes(QStringLiteral("lap.pdf")).startsWith("%PDF-"));

    const QStringList pages = pdfPages(QStringLiteral("lap.pdf"));
    EXPECT_EQ(int(pages.size()), pdfPageCount(QStringLiteral("lap.pdf")));
    ASSERT_GE(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Feladatlap:"))) << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Gráf: Városok (v.grf)")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("A gráf szomszédsági mátrixa")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Megoldókulcs:")));
    const QStringList key = keyLines(pages);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_TRUE(key.join('\n').contains(QStringLiteral("A futás kérdései és válaszai")));

    const QStringList trace = traceLines(walk, QStringLiteral("v.grf"));
    const QStringList last = trace.back().split(QLatin1Char('\t'));
    if (walk == QStringLiteral("dfs") || walk == QStringLiteral("bfs")) {
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Kezdő szögpont: 1")));
        // The order of visits: the depth-first output, the breadth-first queue in the order put in.
        QStringList expected;
        if (walk == QStringLiteral("dfs"))
            expected = words(last[6]).mid(0, words(last[6]).size() - 1); // "1 2 5 3 4 6 _"
        else
            for (const QString& cell : last[3].split(QStringLiteral(" | ")))
                expected << words(cell).value(0);
        EXPECT_EQ(expected.size(), 6);
        EXPECT_EQ(visitedOrder(key), expected);
        EXPECT_EQ(visitedOrder(pages[0].split('\n')), QStringList{}); // the task's table is empty
    } else if (walk == QStringLiteral("dijkstra")) {
        // The key's last "Távolság" and "Előző" rows are the result lines.
        QStringList distances, previous;
        for (const QString& line : key) {
            const QStringList w = words(line);
            if (w.value(1) == QStringLiteral("Távolság"))
                distances = w.mid(2, 6);
            if (w.value(1) == QStringLiteral("Előző"))
                previous = w.mid(2, 6);
        }
        const QStringList result = trace.mid(trace.size() - 2);
        EXPECT_EQ(distances, words(result[0]).mid(1));
        EXPECT_EQ(previous, words(result[1]).mid(1));
        // The task's rows hold their round and array only.
        int taskRows = 0;
        for (const QString& line : pages[0].split('\n'))
            if (words(line).value(1) == QStringLiteral("Távolság") || words(line).value(1) == QStringLiteral("Előző")) {
                ++taskRows;
                EXPECT_EQ(words(line).size(), 2) << line.toStdString();
            }
        EXPECT_EQ(taskRows, 14); // the start and six rounds
    } else {
        // The matrix after k = 6: the six lines after its title are the result's rows.
        const qsizetype title = key.indexOf(QRegularExpression(QStringLiteral(".*k = 6 kör után.*")));
        ASSERT_GE(title, 0);
        QStringList rows;
        for (qsizetype k = title + 1; k < key.size() && rows.size() < 6; ++k) {
            const QStringList w = words(key[k]);
            if (w.size() == 7 && w[0] == QString::number(rows.size() + 1))
                rows << w.mid(1).join(QLatin1Char(' '));
        }
        QStringList expected;
        for (const QString& line : trace.mid(trace.size() - 6))
            expected << words(line).mid(2).join(QLatin1Char(' '));
        EXPECT_EQ(rows, expected);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Kezdő szögpont: nincs")));
    }
}

INSTANTIATE_TEST_SUITE_P(Walks, WorksheetCommand, ::testing::Values("dfs", "bfs", "dijkstra", "floyd"));

// A table longer than a page goes on on the next, its column titles again; the answer key starts
// on a page of its own.
TEST(WorksheetPages, LongTablesGoOnOnTheNextPage)
{
    WorkDir dir;
    walk_test::writeChain(QStringLiteral("c.grf"), 70);
    ASSERT_EQ(bejaro({"--worksheet", "dfs", "c.grf", "1", "c.pdf"}).status, 0);
    const QStringList pages = pdfPages(QStringLiteral("c.pdf"));
    ASSERT_GE(pages.size(), 4);
    int titles = 0;
    int keyPage = -1;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        titles += int(pages[p].count(QStringLiteral("Sorszám")));
        if (keyPage < 0 && pages[p].contains(QStringLiteral("Megoldókulcs:")))
            keyPage = int(p);
    }
    EXPECT_GE(keyPage, 2); // the 70 rows of the task take more than the first page
    EXPECT_GE(titles, 4);
    EXPECT_EQ(visitedOrder(keyLines(pages)).size(), 70);
    EXPECT_TRUE(keyLines(pages).join('\n').contains(QStringLiteral("A futás kérdései és válaszai")));
}

namespace {

// A matrix as a worksheet's text holds it, from the line that contains `from` to the next that
// contains `until`: its bands of columns, each read under its column titles, and its cells keyed
// by "i j".
struct MatrixText {
    int bands = 0;
    QHash<QString, QString> cells;
};

MatrixText matrixText(const QStringList& lines, const QString& from, const QString& until)
{
    MatrixText matrix;
    QHash<QString, QString>& cells = matrix.cells;
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral(".*%1.*").arg(from)));
    QStringList columns;
    for (qsizetype k = first + 1; first >= 0 && k < lines.size(); ++k) {
        if (lines[k].contains(until))
            break;
        const QStringList w = words(lines[k]);
        // The titles "i \ j 1 2 …", the corner read with or without its blanks.
        if (w.join(QString()).startsWith(QStringLiteral("i\\j"))) {
            qsizetype c = 0;
            for (QString corner; c < w.size() && corner != QStringLiteral("i\\j");)
                corner += w[c++];
            columns = w.mid(c);
            ++matrix.bands;
        } else if (!columns.isEmpty() && w.size() == columns.size() + 1)
            for (qsizetype c = 0; c < columns.size(); ++c)
                cells.insert(w[0] + QLatin1Char(' ') + columns[c], w[c + 1]);
    }
    return matrix;
}

} // namespace

// A matrix wider than the page goes on in bands of columns, each with the row numbers: the task's
// adjacency matrix holds every weight and the answer key's last matrix every distance of the
// trace's result.
TEST(WorksheetPages, WideMatricesGoOnInBandsOfColumns)
{
    WorkDir dir;
    const int n = 45;
    std::vector<test_graphs::Edge> edges;
    for (int v = 1; v <= n; ++v) {
        edges.push_back({v, v % n + 1, (v * 7) % 40 + 1});
        edges.push_back({v, (v * 5) % n + 1, (v * 11) % 90 + 10});
    }
    const graph::Graph g = walk_test::writeGraph(QStringLiteral("w.grf"), n, true, edges, true);
    ASSERT_EQ(bejaro({"--worksheet", "floyd", "w.grf", "1", "w.pdf"}).status, 0);
    const QStringList pages = pdfPages(QStringLiteral("w.pdf"));
    QStringList task;
    for (const QString& page : pages) {
        if (page.contains(QStringLiteral("Megoldókulcs:")))
            break;
        task << page.split(QLatin1Char('\n'));
    }

    const MatrixText adjacency =
        matrixText(task, QStringLiteral("szomszédsági mátrixa"), QStringLiteral("Írja be a D mátrixot"));
    EXPECT_GE(adjacency.bands, 2);
    const QHash<QString, QString>& weights = adjacency.cells;
    EXPECT_EQ(weights.size(), n * n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            EXPECT_EQ(weights.value(QStringLiteral("%1 %2").arg(i).arg(j)),
                      QString::number(g.matrix[std::size_t(i)][std::size_t(j)]))
                << i << " " << j;

    const MatrixText last = matrixText(keyLines(pages), QStringLiteral("k = %1 kör után").arg(n),
                                       QStringLiteral("A futás kérdései és válaszai"));
    EXPECT_GE(last.bands, 2);
    const QHash<QString, QString>& distances = last.cells;
    EXPECT_EQ(distances.size(), n * n);
    const QStringList trace = traceLines(QStringLiteral("floyd"), QStringLiteral("w.grf"));
    ASSERT_GE(trace.size(), n);
    for (int i = 1; i <= n; ++i) {
        QStringList row;
        for (int j = 1; j <= n; ++j)
            row << distances.value(QStringLiteral("%1 %2").arg(i).arg(j));
        EXPECT_EQ(row, words(trace[trace.size() - n + i - 1]).mid(2)) << i;
    }

    // The key prints the run's first 100 questions, then says how many more there are.
    const std::unique_ptr<walk::Walk> floyd = walk::walkNamed(QStringLiteral("floyd"));
    walk::Recording recording = floyd->record(g, 1, floyd->opening(g, walk::Scene()));
    const std::size_t asked = floyd->questions(g, recording).size();
    ASSERT_GT(asked, 100U);
    const QStringList keyText = keyLines(pages);
    const QRegularExpression questionLine(QStringLiteral("^\\s*\\d+\\. lépés: "));
    EXPECT_EQ(std::count_if(keyText.begin(), keyText.end(),
                            [&](const QString& line) { return questionLine.match(line).hasMatch(); }),
              100);
    const QString key = keyText.join('\n');
    EXPECT_TRUE(key.contains(QStringLiteral("A futás további %1 kérdését").arg(asked - 100))) << asked;
}

struct BadCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* message; // a part of it
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class WorksheetRefused : public ::testing::TestWithParam<BadCase> {};

// Bad input exits 2, a run the walk refuses or that has no result 3; nothing is written, and a
// file of the output's name stays as it was.
TEST_P(WorksheetRefused, WritesNothing)
{
    const BadCase& c = GetParam();
    WorkDir dir;
    writeTowns();
    walk_test::writeGraph(QStringLiteral("n.grf"), 3, true, {{1, 2, 2}, {2, 3, -3}, {3, 2, 1}}, true);
    testing_support::writeBytes(QStringLiteral("regi.pdf"), "régi");
    const Outcome o = bejaro(c.arguments);
    EXPECT_EQ(o.status, c.status);
    EXPECT_TRUE(o.out.isEmpty());
    EXPECT_TRUE(o.err.contains(QString::fromUtf8(c.message))) << o.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.pdf")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("ki.txt")));
    EXPECT_EQ(testing_support::readBytes(QStringLiteral("regi.pdf")), QByteArray("régi"));
    EXPECT_EQ(QDir(QStringLiteral(".")).entryList(QDir::Files | QDir::Hidden).size(), 4); // no temporary file left
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, WorksheetRefused,
    ::testing::Values(
        BadCase{"TooFewArguments", {"--worksheet", "dfs", "v.grf", "1"}, 2, "Használat:"},
        BadCase{"TooManyArguments", {"--worksheet", "dfs", "v.grf", "1", "ki.pdf", "x"}, 2, "Használat:"},
        BadCase{"NotAPdf", {"--worksheet", "dfs", "v.grf", "1", "ki.txt"}, 2, "nem .pdf"},
        BadCase{"UnknownWalk", {"--worksheet", "astar", "v.grf", "1", "ki.pdf"}, 2, "Ismeretlen bejárás"},
        BadCase{"MissingGraph", {"--worksheet", "dfs", "nincs.grf", "1", "ki.pdf"}, 2, "nincs.grf"},
        BadCase{"StartNotAVertex", {"--worksheet", "bfs", "v.grf", "7", "ki.pdf"}, 2, "nem szögpontja"},
        BadCase{"NoFolder", {"--worksheet", "dfs", "v.grf", "1", "nincs/ki.pdf"}, 2, "ki.pdf"},
        BadCase{"RefusedWalk", {"--worksheet", "prim", "v.grf", "1", "ki.pdf"}, 3, "irányítatlan gráf"},
        BadCase{"NegativeCycle", {"--worksheet", "floyd", "n.grf", "1", "regi.pdf"}, 3, "negatív hosszúságú kör"}));

namespace {

class HandoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        writeTowns();
        frame.prepare(QStringLiteral("v.grf"));
        frame.show();
        QTest::mouseClick(frame.startButton, Qt::LeftButton);
        QTest::mouseClick(frame.graphPanel->markers.at(1), Qt::LeftButton, {}, QPoint(9, 9));
        messages.texts.clear(); // the request to pick the start vertex
    }

    WorkDir dir;
    MessageRecorder messages;
    viewer::DijkstraWindow frame;
};

} // namespace

// "Feladatlap…" writes the worksheet of the recorded run: the same PDF text as the command line
// gives; "Lépések mentése…" begins with the heading.
TEST_F(HandoutsTest, WorksheetAndStepsFromTheWindow)
{
    ASSERT_TRUE(frame.hasRun());
    EXPECT_TRUE(frame.handoutButton->isEnabled());
    FileDialogAnswers answers;
    answers.files = {{QStringLiteral("ablak.pdf"), 0}, {QStringLiteral("lepesek.txt"), 0}};
    frame.worksheetAction->trigger();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    ASSERT_EQ(bejaro({"--worksheet", "dijkstra", "v.grf", "1", "parancs.pdf"}).status, 0);
    EXPECT_EQ(pdfPages(QStringLiteral("ablak.pdf")), pdfPages(QStringLiteral("parancs.pdf")));

    QTest::mouseClick(frame.saveStepsButton, Qt::LeftButton);
    const QByteArray steps = testing_support::readBytes(QStringLiteral("lepesek.txt"));
    EXPECT_TRUE(steps.startsWith("# Gráf: Városok (v.grf)\n# Algoritmus: Dijkstra-algoritmus\n# Kezdő szögpont: 1\n"
                                 "# Oszlopok: lépés\t"))
        << steps.left(200).toStdString();

    // A name that is not a PDF is refused with a message, and nothing is written.
    answers.files = {{QStringLiteral("lap.txt"), 0}};
    frame.worksheetAction->trigger();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("nem .pdf"))) << messages.texts[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("lap.txt")));
}

// The pictures of a run: every pause, every n-th, or those with questions; numbered PNGs named by
// the pause, or one PDF page a pause.
TEST_F(HandoutsTest, RunAsPictures)
{
    const int pauses = frame.pauseCount();
    ASSERT_GT(pauses, 60);
    QDir().mkdir(QStringLiteral("kepek"));
    viewer::RunPictureChoice choice;
    choice.pauses = viewer::RunPictureChoice::Pauses::EveryNth;
    choice.every = 20;
    const QStringList written = frame.saveRunPictures(choice, QStringLiteral("kepek"));
    const int expected = (pauses + 19) / 20;
    ASSERT_EQ(written.size(), expected);
    QStringList names = QDir(QStringLiteral("kepek")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), expected);
    EXPECT_EQ(names[0], QStringLiteral("lepes-001.png"));
    EXPECT_EQ(names[1], QStringLiteral("lepes-021.png"));
    const QImage slide(QStringLiteral("kepek/lepes-021.png"));
    EXPECT_EQ(slide.size(), QSize(1600, 900));
    EXPECT_EQ(slide.pixelColor(5, 5), QColor(Qt::white));

    // The pauses with questions, in one PDF.
    walk::Recording recording =
        frame.walk().record(frame.graphPanel->graph, 1, frame.walk().opening(frame.graphPanel->graph, walk::Scene()));
    std::vector<int> asked;
    for (const walk::Question& q : frame.walk().questions(frame.graphPanel->graph, recording))
        if (asked.empty() || asked.back() != q.position)
            asked.push_back(q.position);
    ASSERT_FALSE(asked.empty());
    choice.pauses = viewer::RunPictureChoice::Pauses::Questions;
    choice.format = viewer::RunPictureChoice::Format::Pdf;
    frame.saveRunPictures(choice, QStringLiteral("futas.pdf"));
    EXPECT_EQ(pdfPageCount(QStringLiteral("futas.pdf")), int(asked.size()));
    const QStringList pages = pdfPages(QStringLiteral("futas.pdf"));
    ASSERT_EQ(pages.size(), qsizetype(asked.size()));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Lépés %1 / %2").arg(asked[0] + 1).arg(pauses)))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Kérdés:")));

    // Through the menu and its dialog: every pause as PNGs into a folder of their own.
    QDir().mkdir(QStringLiteral("mind"));
    FileDialogAnswers answers;
    answers.files = {{QStringLiteral("mind"), 0}};
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<viewer::RunPicturesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->everyButton->setChecked(true);
        dialog->pngButton->setChecked(true);
        dialog->done(viewer::RunPicturesDialog::resultOk);
    });
    frame.runPicturesAction->trigger();
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join('\n').toStdString();
    names = QDir(QStringLiteral("mind")).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(names.size(), pauses);
    EXPECT_EQ(names.back(), QStringLiteral("lepes-%1.png").arg(pauses, 3, 10, QLatin1Char('0')));

    // A folder that is not there is refused with a message.
    EXPECT_THROW(frame.saveRunPictures(choice, QStringLiteral("nincs")), toolkit::Error);
}
