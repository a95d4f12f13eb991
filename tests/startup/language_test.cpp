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
#include "toolkit/uitext.h"
#include "viewer/commandline.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/mainwindow.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/practicesession.h"
#include "walk/questiontracker.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using testing_support::MessageRecorder;
using testing_support::readBytes;
using testing_support::WorkDir;

namespace {

// Installs a language for one test, and Hungarian again after it.
class InLanguage {
public:
    explicit InLanguage(const QString& code) { EXPECT_TRUE(startup::installLanguage(code)); }
    ~InLanguage() { startup::installLanguage(QStringLiteral("hu")); }
};

} // namespace

TEST(Language, IsTheCommandLinesThenTheRememberedThenTheLocales)
{
    WorkDir dir;
    QSettings settings(dir.path(QStringLiteral("settings.ini")), QSettings::IniFormat);
    const QString locale = startup::chooseLanguage({}, settings); // nothing given, nothing remembered
    EXPECT_TRUE(startup::languageCodes().contains(locale));
    startup::rememberLanguage(settings, QStringLiteral("en"));
    EXPECT_EQ(startup::chooseLanguage({}, settings), QStringLiteral("en"));
    EXPECT_EQ(startup::chooseLanguage(QStringLiteral("hu"), settings), QStringLiteral("hu"));
    startup::rememberLanguage(settings, QStringLiteral("de")); // not a language of ours: ignored
    EXPECT_EQ(startup::rememberedLanguage(settings), QStringLiteral("en"));
    settings.setValue(QStringLiteral("language"), QStringLiteral("xx")); // a damaged setting
    EXPECT_EQ(startup::chooseLanguage({}, settings), locale);
    EXPECT_FALSE(startup::installLanguage(QStringLiteral("de")));
}

TEST(Language, OnTheCommandLineIsCheckedAndTakenOutOfTheCommand)
{
    const startup::Program program = viewer::program();
    EXPECT_EQ(startup::parseArguments(program, {"--lang", "en"}).language, QStringLiteral("en"));
    EXPECT_EQ(startup::parseArguments(program, {"--lang=hu", "mappa"}).folder, QStringLiteral("mappa"));
    for (const QStringList& bad : {QStringList{"--lang"}, QStringList{"--lang", "de"}, QStringList{"--lang="}}) {
        const startup::Request r = startup::parseArguments(program, bad);
        EXPECT_EQ(r.kind, startup::Request::Kind::Bad) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.message.contains(QStringLiteral("hu, en"))) << r.message.toStdString();
    }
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        InLanguage language(QString::fromUtf8(c.code));
        MessageRecorder messages;
        const auto viewer = viewer::createViewer();
        EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8(c.viewerTitle));
        EXPECT_EQ(viewer->depthFirstButton->text(), QString::fromUtf8(c.depthFirst));
        EXPECT_EQ(graph::catalogue::headerTexts().value(2), QString::fromUtf8(c.header));
        EXPECT_EQ(viewer->depthFirstWindow()->listing->item(0)->text(), QString::fromUtf8(c.listingLine1));
        messages.texts.clear();
        viewer->depthFirstButton->click();
        EXPECT_EQ(messages.texts, QStringList{QString::fromUtf8(c.emptyList)});
        editor::EditorWindows editor;
        EXPECT_EQ(editor.mainWindow->windowTitle(), QString::fromUtf8(c.editorTitle));
    }
}

TEST(Language, ChoosesTheHungarianArticleForNumbersAndNames)
{
    // The texts say "a(z)"; what is put in decides between "a" and "az".
    const toolkit::UiText text{"test", "A(z) „%1” fájl a(z) %2. sorában a(z) %3 él"};
    EXPECT_EQ(text.arg(QStringLiteral("utak.txt"), QStringLiteral("5"), QStringLiteral("2–3")),
              QStringLiteral("Az „utak.txt” fájl az 5. sorában a 2–3 él"));
    EXPECT_EQ(text.arg(QStringLiteral("Élek"), QStringLiteral("10"), QStringLiteral("1–4")),
              QStringLiteral("Az „Élek” fájl a 10. sorában az 1–4 él"));
    EXPECT_EQ(text.arg(QStringLiteral("gráf"), QStringLiteral("1000"), QStringLiteral("50–2")),
              QStringLiteral("A „gráf” fájl az 1000. sorában az 50–2 él"));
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
        const std::vector<walk::Question> questions = bfs.questions(g, run);
        ASSERT_FALSE(questions.empty());
        const walk::Question& q = questions.front();
        EXPECT_EQ(q.text, QString::fromUtf8(c.question));
        EXPECT_EQ(q.why, QString::fromUtf8(c.why));
        EXPECT_EQ(walk::kindName(q.kind), QString::fromUtf8(c.kind));
        EXPECT_EQ(walk::check(q, walk::Answer::vertices({2, 4})).hint, QString::fromUtf8(c.hint));
        walk::QuestionTracker tracker(questions, 2);
        tracker.ask(0);
        EXPECT_EQ(tracker.answer(walk::Answer::vertices({2})).feedback, QString::fromUtf8(c.feedback));

        const walk::DepthFirst dfs;
        walk::Recording visits = dfs.record(g, 1, dfs.opening(g, walk::Scene()));
        walk::PracticeSession session(dfs.practice(g, visits));
        ASSERT_EQ(session.stepCount(), 3);
        for (int v : {3, 3, 5})
            session.act(walk::Answer::vertex(v));
        EXPECT_EQ(session.summary(), QString::fromUtf8(c.summary));
    }
}

TEST(Language, LeavesTheFilesAsTheyAreWhicheverWroteThem)
{
    WorkDir dir;
    const QString examples = QStringLiteral(EXAMPLES_DIR "/");
    QByteArray written[2][2];
    int k = 0;
    for (const char* code : {"en", "hu"}) {
        InLanguage language(QString::fromLatin1(code));
        graph::Catalogue catalogue;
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
    EXPECT_FALSE(written[0][0].isEmpty());
    EXPECT_EQ(written[0][0], written[1][0]);
    EXPECT_EQ(written[0][1], written[1][1]);
    EXPECT_EQ(written[1][0], readBytes(examples + graph::catalogue::fileName));
}

TEST(Language, ChosenInAMainWindowIsRememberedForTheNextStart)
{
    WorkDir dir;
    const QVariant before = startup::openSettings()->value(QStringLiteral("language"));
    MessageRecorder messages;
    const auto viewer = viewer::createViewer();
    EXPECT_EQ(viewer->languageChooser->currentText(), QStringLiteral("Magyar"));
    messages.texts.clear();
    viewer->languageChooser->setCurrentIndex(1);
    emit viewer->languageChooser->activated(1); // as the user's choice of "English"
    EXPECT_EQ(startup::rememberedLanguage(*startup::openSettings()), QStringLiteral("en"));
    // Told in the language chosen; this run keeps its language.
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("The chosen language takes effect when the program next starts.")});
    EXPECT_EQ(startup::currentLanguage(), QStringLiteral("hu"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Gráfbejáró – Gráfok"));
    if (before.isValid())
        startup::openSettings()->setValue(QStringLiteral("language"), before);
    else
        startup::openSettings()->remove(QStringLiteral("language"));
}
