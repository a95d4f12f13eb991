// The interface's language: how it is chosen, the windows and messages in Hungarian and English,
// and files that are the same whichever language wrote them.
#include "common/graphs.h"
#include "common/support.h"
#include "editor/mainwindow.h"
#include "graph/catalogue.h"
#include "graph/graph.h"
#include "startup/language.h"
#include "startup/languagechooser.h"
#include "startup/program.h"
#include "startup/settings.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/uitext.h"
#include "viewer/commandline.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/mainwindow.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/kruskal.h"
#include "walk/practicesession.h"
#include "walk/questiontracker.h"
#include "walk/trace.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using testing_support::MessageRecorder;
using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

// Installs a language for one test, and Hungarian again after it.
class InLanguage {
public:
    // EXPECT_TRUE makes a code that installLanguage refuses fail the test here, instead of failing
    // later in confusing text comparisons.
    explicit InLanguage(const QString& code) { EXPECT_TRUE(startup::installLanguage(code)); }
    // Restores Hungarian rather than the language that was in place before. Tests that compare
    // against Hungarian texts, such as the last test in this file, rely on each InLanguage leaving
    // Hungarian installed.
    ~InLanguage() { startup::installLanguage(QStringLiteral("hu")); }
};

} // namespace

// The order is: the command line's choice, then the remembered one, then the system locale's.
TEST(Language, IsTheCommandLinesThenTheRememberedThenTheLocales)
{
    WorkDir dir;
    QSettings settings(dir.path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    // Nothing is given and nothing is remembered, so the result comes from the machine's locale.
    // That varies between machines, so the test only requires it to be one of the accepted codes,
    // and it keeps the result as the fallback for the later checks.
    const QString locale = startup::chooseLanguage({}, settings); // nothing given, nothing remembered
    EXPECT_TRUE(startup::languageCodes().contains(locale));
    startup::rememberLanguage(settings, QStringLiteral("en"));
    EXPECT_EQ(startup::chooseLanguage({}, settings), QStringLiteral("en"));
    EXPECT_EQ(startup::chooseLanguage(QStringLiteral("hu"), settings), QStringLiteral("hu"));
    // rememberLanguage refuses "de", so the stored value stays "en".
    startup::rememberLanguage(settings, QStringLiteral("de")); // not a language of ours: ignored
    EXPECT_EQ(startup::rememberedLanguage(settings), QStringLiteral("en"));
    // Writing the key directly bypasses rememberLanguage's check. chooseLanguage must then drop
    // the unknown stored code and give the same result as with nothing remembered.
    settings.setValue(QStringLiteral("language"), QStringLiteral("xx")); // a damaged setting
    EXPECT_EQ(startup::chooseLanguage({}, settings), locale);
    EXPECT_FALSE(startup::installLanguage(QStringLiteral("de")));
}

TEST(Language, OnTheCommandLineIsCheckedAndTakenOutOfTheCommand)
{
    const startup::Program program = viewer::program();
    // The value can follow as a separate argument ("--lang en") or be joined to the option with
    // "=".
    EXPECT_EQ(startup::parseArguments(program, {"--lang", "en"}).language, QStringLiteral("en"));
    // After "--lang=hu" is taken, the remaining positional argument still becomes the folder.
    EXPECT_EQ(startup::parseArguments(program, {"--lang=hu", "mappa"}).folder, QStringLiteral("mappa"));
    // The three bad forms are a missing value, a code the program lacks, and an empty value. Each
    // gives Kind::Bad, and the message lists the accepted codes, "hu, en".
    for (const QStringList& bad : {QStringList{"--lang"}, QStringList{"--lang", "de"}, QStringList{"--lang="}}) {
        const startup::Request r = startup::parseArguments(program, bad);
        EXPECT_EQ(r.kind, startup::Request::Kind::Bad) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("hu, en"))) << r.message.toStdString();
    }
    // When a command follows, "--lang en" is removed and the other arguments pass through in
    // order. Six arguments go in and four come out, so the command never sees the language option.
    const startup::Request command = startup::parseArguments(program, {"--lang", "en", "--trace", "dfs", "g.txt", "1"});
    EXPECT_EQ(command.kind, startup::Request::Kind::Command);
    EXPECT_EQ(command.arguments, (QStringList{"--trace", "dfs", "g.txt", "1"}));
}

TEST(Language, ChangesTheWindowsTitlesButtonsAndMessages)
{
    WorkDir dir; // no catalogue: the viewer's list is empty
    const struct {
        const char* code;
        const char* viewerTitle;
        const char* editorTitle;
        const char* depthFirst;
        const char* emptyList;
        const char* header;
        const char* listingLine1;
    } cases[] = {
        {"hu", "Gráfbejáró – Gráfok", "Gráfszerkesztő – Gráfok", "Mélységi bejárás",
         "A gráfok listája üres: nincs megnyitható gráf.", "Szögpontszám",
         "procedure Bejár_Mélységben(Szögpont:Integer);"},
        {"en", "Graph Walkthroughs – Graphs", "Graph Editor – Graphs", "Depth-first search",
         "The list of graphs is empty: there is no graph to open.", "Vertices",
         "procedure VisitDepthFirst(Vertex:Integer);"},
    };
    // Each language is installed before the windows are created inside the loop, so every window
    // is built while that language is in place.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InLanguage language(QString::fromUtf8(c.code));
        MessageRecorder messages;
        const auto viewer = viewer::createViewer();
        EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(c.viewerTitle));
        EXPECT_EQ(viewer->depthFirstButton->text(), QString::fromUtf8(c.depthFirst));
        // value(2) is the third column header. It returns an empty string if the list is shorter,
        // so a short list fails the comparison instead of reading out of range.
        EXPECT_EQ(graph::catalogue::headerTexts().value(2), QString::fromUtf8(c.header));
        // Even the depth-first window's program listing is translated, including its procedure and
        // parameter names.
        EXPECT_EQ(viewer->depthFirstWindow()->listing->item(0)->text(), QString::fromUtf8(c.listingLine1));
        // Messages recorded while the windows were built are dropped, so only the click's message
        // is compared.
        messages.texts.clear();
        viewer->depthFirstButton->click();
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(c.emptyList)});
        // The editor's windows are built in the same language as the viewer's.
        editor::EditorWindows editor;
        EXPECT_EQ(editor.mainWindow->windowTitle(), QString::fromUtf8(c.editorTitle));
    }
}

TEST(Language, ExplainsFileErrorsAndCountsInTheChosenLanguage)
{
    WorkDir dir;
    // A catalogue whose first line promises three entries but holds one.
    writeBytes(QStringLiteral("grafok.txt"), "3\r\nK2\r\nk2.txt\r\n2\r\n1\r\n0\r\n0\r\n");
    const struct {
        const char* code;
        const char* missingFile;
        const char* shortCatalogue;
    } cases[] = {
        {"hu", "A(z) „nincs.txt” fájl nem nyitható meg olvasásra: a fájl nem létezik.",
         "A(z) „grafok.txt” katalógus első sora 3 bejegyzést ígér, de csak 1 található meg benne; a táblázat a "
         "megtalált 1 bejegyzést mutatja."},
        {"en", "The file “nincs.txt” cannot be opened for reading: the file does not exist.",
         "The first line of the catalogue “grafok.txt” promises 3 entries, but only 1 is in it; the table shows "
         "the 1 entry found."},
    };
    // The cases cover an error that is thrown and a warning that is returned, each in both
    // languages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InLanguage language(QString::fromUtf8(c.code));
        QString message;
        // The limit 1 << 20 is 1048576 bytes. The file does not exist, so a toolkit::Error is
        // expected. If nothing is thrown, message stays empty and the comparison below fails.
        try {
            toolkit::readFileBytes(QStringLiteral("nincs.txt"), 1 << 20);
        } catch (const toolkit::Error& e) {
            message = e.message();
        }
        EXPECT_EQ(message, QString::fromUtf8(c.missingFile));
        graph::Catalogue catalogue;
        // load reports the short catalogue as a returned text rather than an exception, and still
        // keeps the one entry it found. The English text also shows a count's number agreement: "3
        // entries" but "1 is".
        EXPECT_EQ(catalogue.load(QStringLiteral("grafok.txt")), QString::fromUtf8(c.shortCatalogue));
        EXPECT_EQ(catalogue.count(), 1);
    }
}

// In the texts, "a(z)" becomes "a" or "az" by the sound that the substituted value begins with.
TEST(Language, ChoosesTheHungarianArticleForNumbersAndNames)
{
    // The texts say "a(z)"; what is put in decides between "a" and "az".
    const toolkit::UiText text{"test", "A(z) „%1” fájl a(z) %2. sorában a(z) %3 él"};
    // Worked: "utak.txt" begins with a vowel, giving "Az". "5" is read "öt", giving "az". "2–3" is
    // read from its leading "kettő", giving "a".
    EXPECT_EQ(text.arg(QStringLiteral("utak.txt"), QStringLiteral("5"), QStringLiteral("2–3")),
              QStringLiteral("Az „utak.txt” fájl az 5. sorában a 2–3 él"));
    // "Élek" begins with a vowel, giving "Az". "10" ("tíz") gives "a". "1–4" ("egy") gives "az".
    EXPECT_EQ(text.arg(QStringLiteral("Élek"), QStringLiteral("10"), QStringLiteral("1–4")),
              QStringLiteral("Az „Élek” fájl a 10. sorában az 1–4 él"));
    // "gráf" begins with a consonant, giving "A". "1000" ("ezer") and "50–2" ("ötven") both give
    // "az".
    EXPECT_EQ(text.arg(QStringLiteral("gráf"), QStringLiteral("1000"), QStringLiteral("50–2")),
              QStringLiteral("A „gráf” fájl az 1000. sorában az 50–2 él"));
}

// A walk's explanation, legend, notes and errors and a trace's heading are in the interface's
// language; the result lines that other programs read are the same in every language.
TEST(Language, ChangesTheWalksTextsButNotTheirResultLines)
{
    // The graph has three undirected vertices and weighted edges 1–2 (4), 2–3 (1) and 1–3 (2).
    // Kruskal keeps 2–3 and 1–3, with total weight 3. From vertex 1, Dijkstra reaches 3 at
    // distance 2 and reaches 2 through 3 at distance 3, which beats the direct weight 4.
    const graph::Graph g = test_graphs::makeGraph(3, false, {{1, 2, 4}, {2, 3, 1}, {1, 3, 2}}, true);
    const struct {
        const char* code;
        const char* explanation;
        const char* legend;
        const char* spanningNote;
        const char* pathNote;
        const char* heading;
        const char* badStart;
    } cases[] = {
        {"hu", "A Kruskal-algoritmus egy irányítatlan, súlyozott gráf minimális feszítőfáját keresi",
         "a vizsgált él vége (u, v)", "Kész a minimális feszítőfa: 2 éle van, összsúlya 3.",
         "Legrövidebb út az 1. szögpontból a 2. szögpontba: 1 → 3 → 2, hossza 3.",
         "# Gráf: Háromszög (h.txt)\n# Algoritmus: Kruskal-algoritmus\n# Kezdő szögpont: nincs, az algoritmus az "
         "egész gráfon fut\n# Oszlopok: lépés\tsor\tutasítás\thalmazok\ti, u és v\tdöntés\telfogadott élek\n",
         "Az 5 nem szögpontja a gráfnak: a kezdő szögpont 1 és 3 közötti szám lehet."},
        {"en", "Kruskal's algorithm finds a minimum spanning tree of an undirected, weighted graph",
         "an end of the edge examined (u, v)",
         "The minimum spanning tree is done: it has 2 edges and a total weight of 3.",
         "Shortest path from vertex 1 to vertex 2: 1 → 3 → 2, length 3.",
         "# Graph: Háromszög (h.txt)\n# Algorithm: Kruskal's algorithm\n# Start vertex: none, the algorithm runs on "
         "the whole graph\n# Columns: step\tline\tstatement\tsets\ti, u and v\tdecision\tedges accepted\n",
         "5 is not a vertex of the graph: the start vertex must be a number from 1 to 3."},
    };
    std::vector<QStringList> results;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InLanguage language(QString::fromUtf8(c.code));
        const walk::Kruskal kruskal;
        EXPECT_TRUE(kruskal.explanation().value(0).startsWith(QString::fromUtf8(c.explanation)));
        ASSERT_FALSE(kruskal.legend().empty());
        EXPECT_EQ(kruskal.legend().front().text, QString::fromUtf8(c.legend));
        // With 0 as the start, the heading below says there is no start vertex: Kruskal runs on
        // the whole graph.
        walk::Recording spanning = kruskal.record(g, 0, kruskal.opening(g, walk::Scene()));
        // Notes and result lines are read from the recording's final scene.
        const walk::Scene& treeEnd = spanning.seek(spanning.endPosition());
        EXPECT_EQ(kruskal.note(treeEnd), QString::fromUtf8(c.spanningNote));
        // The heading is compared as UTF-8 bytes. Its last line names the tab-separated columns of
        // the trace in the interface's language.
        EXPECT_EQ(walk::traceHeading(kruskal, QStringLiteral("Háromszög"), QStringLiteral("h.txt"), 0),
                  QByteArray(c.heading));
        // Each language's result lines are kept so they can be compared after the loop.
        results.push_back(kruskal.resultLines(treeEnd));

        const walk::Dijkstra dijkstra;
        walk::Recording shortest = dijkstra.record(g, 1, dijkstra.opening(g, walk::Scene()));
        const walk::Scene& pathEnd = shortest.seek(shortest.endPosition());
        // This answers a click on vertex 2 in the final scene. The note traces the path 1 → 3 → 2
        // of length 3 found above.
        EXPECT_EQ(dijkstra.note(dijkstra.answerClick(g, pathEnd, pathEnd, 2)), QString::fromUtf8(c.pathNote));
        results.back() << dijkstra.resultLines(pathEnd);

        const walk::DepthFirst depthFirst;
        // Vertex 5 does not exist in a three-vertex graph, so record must throw. If it returns,
        // the test fails with ADD_FAILURE.
        try {
            depthFirst.record(g, 5, depthFirst.opening(g, walk::Scene()));
            ADD_FAILURE() << "a start vertex the graph lacks was taken";
        } catch (const toolkit::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.badStart));
        }
    }
    // This ensures results[1] exists before it is read.
    ASSERT_EQ(results.size(), 2U);
    // Worked: the tree edges are 2-3 and 1-3 with weight 3. The distances from 1 are 0, 3 and 2.
    // The predecessors are 0 (none), 3 and 1. The keywords stay Hungarian, and these lines are the
    // same in both languages.
    EXPECT_EQ(results[0], (QStringList{"fa\t2-3\t1-3", "súly\t3", "távolság\t0\t3\t2", "előző\t0\t3\t1"}));
    EXPECT_EQ(results[1], results[0]);
}

// The questions name a vertex as each language does: Hungarian by its number's adjective with the
// article chosen ("az 1-es szögpont"), English by its number ("vertex 1"); lists are joined by "és" or
// "and", and counts take their plural.
TEST(Language, NamesTheVerticesAndCountsOfTheQuestionsAsTheLanguageDoes)
{
    // Directed: 1 -> 2, 1 -> 3, 1 -> 5. Breadth-first from 1 puts 2, 3 and 5 in the queue while 1 is
    // processed; depth-first from 1 visits 2, 3 and 5.
    const graph::Graph g = test_graphs::makeGraph(5, true, {{1, 2}, {1, 3}, {1, 5}});
    const struct {
        const char* code;
        const char* question;
        const char* why;
        const char* kind;
        const char* hint;     // to 2 and 4
        const char* feedback; // to 2 alone, with a try left
        const char* summary;  // of a hand run whose first step was wrong
    } cases[] = {
        {"hu", "Mely szögpontok kerülnek a sorba az 1-es szögpont feldolgozása közben?",
         "A 2-es, a 3-as és az 5-ös szögpont, ebben a sorrendben, mert ezekbe vezet él az 1-es szögpontból, és még nem "
         "láttuk őket.",
         "sorba", "A 4-es szögpontba nem vezet él az 1-es szögpontból. A válaszból még hiányzik 2 szögpont.",
         "Nem jó. A válaszból még hiányzik 2 szögpont. Próbálja újra: még 1 lehetősége van.",
         "3 lépésből 2 helyes; az első hiba az 1. lépésnél."},
        {"en", "Which vertices enter the queue while vertex 1 is processed?",
         "Vertices 2, 3 and 5, in that order, because edges lead to them from vertex 1 and they have not been seen "
         "yet.",
         "into the queue", "No edge leads to vertex 4 from vertex 1. The answer still lacks 2 vertices.",
         "Wrong. The answer still lacks 2 vertices. Try again: you have 1 more try.",
         "2 of 3 steps right; the first mistake was at step 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InLanguage language(QString::fromUtf8(c.code));
        const walk::BreadthFirst bfs;
        walk::Recording run = bfs.record(g, 1, bfs.opening(g, walk::Scene()));
        // The first question concerns vertex 1, the first vertex processed.
        const std::vector<walk::Question> questions = bfs.questions(g, run);
        ASSERT_FALSE(questions.empty());
        const walk::Question& q = questions.front();
        EXPECT_EQ(q.text, QString::fromUtf8(c.question));
        EXPECT_EQ(q.why, QString::fromUtf8(c.why));
        EXPECT_EQ(walk::kindName(q.kind), QString::fromUtf8(c.kind));
        // The right answer is {2, 3, 5}. In {2, 4}, vertex 4 is wrong and 3 and 5 are missing, so
        // the hint names 4 and counts 2 missing vertices.
        EXPECT_EQ(walk::check(q, walk::Answer::vertices({2, 4})).hint, QString::fromUtf8(c.hint));
        // The second argument allows 2 tries. One wrong answer leaves 1, as the feedback says.
        walk::QuestionTracker tracker(questions, 2);
        // The question must be asked before it can be answered.
        tracker.ask(0);
        // {2} contains no wrong vertex, so the feedback has no sentence about an edge. It only
        // counts the 2 missing vertices, 3 and 5.
        EXPECT_EQ(tracker.answer(walk::Answer::vertices({2})).feedback, QString::fromUtf8(c.feedback));

        const walk::DepthFirst dfs;
        // Depth-first search from 1 visits 2, 3 and 5, which gives the three practice steps
        // checked below.
        walk::Recording visits = dfs.record(g, 1, dfs.opening(g, walk::Scene()));
        walk::PracticeSession session(dfs.practice(g, visits));
        ASSERT_EQ(session.stepCount(), 3);
        // Against the visit order 2, 3, 5, the answers 3, 3, 5 miss only the first step. That
        // gives "2 of 3" with the first mistake at step 1.
        for (int v : {3, 3, 5})
            session.act(walk::Answer::vertex(v));
        EXPECT_EQ(session.summary(), QString::fromUtf8(c.summary));
    }
}

TEST(Language, LeavesTheFilesAsTheyAreWhicheverWroteThem)
{
    WorkDir dir;
    // EXAMPLES_DIR is given at build time and names the folder of the sample files.
    const QString examples = QStringLiteral(EXAMPLES_DIR "/");
    // written[k][0] holds the saved catalogue and written[k][1] the saved graph, for run k: 0 is
    // English and 1 is Hungarian.
    QByteArray written[2][2];
    int k = 0;
    for (const char* code : {"en", "hu"}) {
        InLanguage language(QString::fromLatin1(code));
        graph::Catalogue catalogue;
        // An empty returned text means the catalogue loaded without a complaint.
        EXPECT_TRUE(catalogue.load(examples + graph::catalogue::fileName).isEmpty());
        const QString catalogueCopy = dir.path(QStringLiteral("katalogus_%1.txt").arg(k));
        catalogue.save(catalogueCopy);
        written[k][0] = readBytes(catalogueCopy);
        graph::Graph g;
        g.load(examples + catalogue.entry(1).file);
        const QString graphCopy = dir.path(QStringLiteral("graf_%1.txt").arg(k));
        g.save(graphCopy);
        written[k][1] = readBytes(graphCopy);
        ++k;
    }
    // This prevents two empty outputs from passing the equality checks below.
    EXPECT_FALSE(written[0][0].isEmpty());
    EXPECT_EQ(written[0][0], written[1][0]);
    EXPECT_EQ(written[0][1], written[1][1]);
    // The catalogue saved under Hungarian matches the sample file byte for byte, and the check
    // above makes the English one match as well.
    EXPECT_EQ(written[1][0], readBytes(examples + graph::catalogue::fileName));
}

TEST(Language, ChosenInAMainWindowIsRememberedForTheNextStart)
{
    WorkDir dir;
    // The stored value is kept so it can be put back at the end, because the language chosen below
    // changes the settings that openSettings() returns.
    const QVariant before = startup::openSettings()->value(QStringLiteral("language"));
    MessageRecorder messages;
    const auto viewer = viewer::createViewer();
    // The earlier InLanguage destructors left Hungarian installed, so the chooser starts at
    // "Magyar".
    EXPECT_EQ(viewer->languageChooser->currentText(), QStringLiteral("Magyar"));
    messages.texts.clear();
    // QComboBox emits activated only on a user's choice, not on setCurrentIndex. The signal is
    // therefore emitted by hand after the index is moved.
    viewer->languageChooser->setCurrentIndex(1);
    emit viewer->languageChooser->activated(1); // as the user's choice of "English"
    EXPECT_EQ(startup::rememberedLanguage(*startup::openSettings()), QStringLiteral("en"));
    // Told in the language chosen; this run keeps its language.
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("The chosen language takes effect when the program next starts.")});
    // The new language is only remembered, not installed, so this run's language and window title
    // stay Hungarian.
    EXPECT_EQ(startup::currentLanguage(), QStringLiteral("hu"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Gráfbejáró – Gráfok"));
    // If no language was stored before, the key is removed so the test leaves no "language"
    // setting behind.
    if (before.isValid())
        startup::openSettings()->setValue(QStringLiteral("language"), before);
    else
        startup::openSettings()->remove(QStringLiteral("language"));
}
