// The student's modes of the walkthrough windows, driven as the user drives them: "Kérdések"
// (a right and a wrong answer, the try limit, back and forth without asking twice, jumps that
// skip, the keyboard, the remembered setting) and "Gyakorlás" (a hand run with one mistake, its
// summary and its saved result, the typed actions of the shortest-path windows).
#include "toolkit/error.h"
#include "viewer/answerbox.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/legendpanel.h"
#include "viewer/practicesummarydialog.h"
#include "viewer/primwindow.h"
#include "viewer/studentmodes.h"
#include "viewer/studypanel.h"
#include "walk/depthfirst.h"
#include "walk_test_support.h"

#include <QSettings>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace walk_test;
using testing_support::FileDialogAnswers;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::WalkFrame;
using State = walk::QuestionTracker::State;

namespace {

// The undirected graph 1 - 2, 1 - 3, 2 - 4: the depth-first run from 1 visits 1, 2, 4, 3; the
// questions ask for 2, then 4, then 3 (after stepping back from 4 and 2).
void writeBranches()
{
    writeGraph(QStringLiteral("g.grf"), 4, false, {{1, 2}, {1, 3}, {2, 4}});
}

// The vertex of the innermost call the depth-first window shows.
int innermostCall(const WalkFrame& frame)
{
    const walk::Scene& scene = frame.scene();
    const int depth = walk::DepthFirst::depth(scene);
    return depth > 0 ? walk::DepthFirst::stackv(scene, depth) : 0;
}

void pressVertex(WalkFrame& frame, int v)
{
    QTest::mouseClick(frame.graphPanel->markers.at(std::size_t(v)), Qt::LeftButton, {}, QPoint(9, 9));
}

void type(QWidget* widget, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClicks(widget, text);
    QTest::keyClick(widget, Qt::Key_Return, modifiers);
}

class ModesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What the windows remember goes into this test's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path(QStringLiteral("beallitasok")));
        writeBranches();
    }

    std::unique_ptr<WalkFrame> depthFirst()
    {
        auto frame = std::make_unique<viewer::DepthFirstWindow>();
        frame->prepare(QStringLiteral("g.grf"));
        return frame;
    }

    // Presses "|<< Indítás" and the start vertex.
    static void start(WalkFrame& frame, int v)
    {
        QTest::mouseClick(frame.startButton, Qt::LeftButton);
        pressVertex(frame, v);
        ASSERT_FALSE(frame.picking());
    }

    // A depth-first window in "Kérdések", its run from 1 started.
    std::unique_ptr<WalkFrame> questioning(int tries = 2)
    {
        auto frame = depthFirst();
        frame->modes->questionsBox->setChecked(true);
        frame->modes->questionPanel->triesBox->setValue(tries);
        start(*frame, 1);
        return frame;
    }

    // Presses "Tovább >" until a question is asked; returns it (none when the run ends first).
    static const walk::Question* stepToQuestion(WalkFrame& frame)
    {
        while (frame.running()) {
            QTest::mouseClick(frame.nextButton, Qt::LeftButton);
            if (const walk::Question* q = frame.modes->tracker()->asking())
                return q;
        }
        return nullptr;
    }

    static QString score(const WalkFrame& frame) { return frame.modes->questionPanel->statusLabel->text(); }
    static QString feedback(const WalkFrame& frame) { return frame.modes->questionPanel->feedbackLabel->text(); }
    static QString explanation(const WalkFrame& frame) { return frame.modes->questionPanel->explanationLabel->text(); }

    WorkDir dir;
    MessageRecorder messages;
};

// ---- "Kérdések" ---------------------------------------------------------------------------------

TEST_F(ModesTest, QuestionsAreOffAtFirstAndTheBoxesShowOneModeAtATime)
{
    auto frame = depthFirst();
    viewer::StudentModes& modes = *frame->modes;
    EXPECT_FALSE(modes.questionsBox->isChecked());
    EXPECT_FALSE(modes.practiceBox->isChecked());
    EXPECT_EQ(modes.questionPanel->triesBox->value(), 2);
    EXPECT_TRUE(modes.panel->isHidden());
    // The boxes sit in "Vezérlés", before the timeline, without overlapping it.
    EXPECT_EQ(modes.questionsBox->parentWidget(), frame->panel(WalkFrame::ControlsPlace));
    EXPECT_LE(modes.practiceBox->geometry().right(), frame->timeline->geometry().left());

    const int width = frame->surface()->width();
    QTest::mouseClick(modes.questionsBox, Qt::LeftButton);
    EXPECT_TRUE(modes.questionsBox->isChecked());
    EXPECT_FALSE(modes.panel->isHidden());
    // The column stands right of the rightmost panel (the legend's, to 753 + 7 + its column),
    // 7 pixels off, with 8 to spare.
    const viewer::FramePanel* legend = frame->panels.back();
    EXPECT_EQ(legend->x() + legend->width(), 753 + viewer::legendColumnWidth);
    EXPECT_EQ(frame->surface()->width(), 753 + viewer::legendColumnWidth + 7 + viewer::StudentModes::panelWidth + 8);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 0"));

    QTest::mouseClick(modes.practiceBox, Qt::LeftButton);
    EXPECT_TRUE(modes.practiceBox->isChecked());
    EXPECT_FALSE(modes.questionsBox->isChecked());
    EXPECT_EQ(modes.panel->bar->caption(), QStringLiteral("Gyakorlás"));

    QTest::mouseClick(modes.practiceBox, Qt::LeftButton);
    EXPECT_TRUE(modes.panel->isHidden());
    EXPECT_EQ(frame->surface()->width(), width);
}

TEST_F(ModesTest, ARightAnswerOnTheGraphIsPraisedAndTheStepShown)
{
    auto frame = questioning();
    const walk::Question* q = stepToQuestion(*frame);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->kind, QStringLiteral("következő"));
    EXPECT_EQ(frame->modes->questionPanel->questionLabel->text(),
              QStringLiteral("Melyik szögpontot járja be következőnek a mélységi bejárás? (A „Tovább >” kihagyja a "
                             "kérdést.)"));
    // Asked before the step: the innermost call is still the one on 1.
    EXPECT_EQ(innermostCall(*frame), 1);
    const int asked = frame->position();

    pressVertex(*frame, 2);
    EXPECT_EQ(frame->modes->tracker()->asking(), nullptr);
    EXPECT_EQ(feedback(*frame), QStringLiteral("Helyes!"));
    EXPECT_EQ(explanation(*frame), QStringLiteral("A 2-es szögpont, mert ez a legkisebb sorszámú még be nem járt "
                                                  "szögpont, amelybe az 1-es szögpontból él vezet."));
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 1 / 1"));
    EXPECT_GT(frame->position(), asked);
    EXPECT_EQ(innermostCall(*frame), 2);
    // After an answer a press on a vertex answers nothing.
    const int shown = frame->position();
    pressVertex(*frame, 3);
    EXPECT_EQ(frame->position(), shown);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 1 / 1"));
}

// A wrong answer is told with its hint and may be tried again until the tries run out; then the
// right answer and its explanation are shown, and the window goes on to the step.
class TryLimitTest : public ModesTest, public ::testing::WithParamInterface<int> {};

TEST_P(TryLimitTest, WrongAnswersUntilTheLimitThenTheAnswerIsShown)
{
    const int tries = GetParam();
    auto frame = questioning(tries);
    ASSERT_NE(stepToQuestion(*frame), nullptr);
    const int asked = frame->position();
    for (int wrong = 1; wrong < tries; ++wrong) {
        pressVertex(*frame, 3);
        EXPECT_NE(frame->modes->tracker()->asking(), nullptr) << wrong;
        EXPECT_EQ(feedback(*frame), QStringLiteral("Nem jó. A 3-as szögpontba is vezet él az 1-es szögpontból, de a "
                                                   "ciklus egy kisebb sorszámú, még be nem járt szögpontot ér el "
                                                   "előbb. Próbálja újra: még %1 lehetősége van.")
                                        .arg(tries - wrong));
        EXPECT_TRUE(explanation(*frame).isEmpty());
        EXPECT_EQ(frame->position(), asked);
        EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 0"));
    }
    pressVertex(*frame, 4);
    EXPECT_EQ(frame->modes->tracker()->asking(), nullptr);
    EXPECT_TRUE(feedback(*frame).startsWith(QStringLiteral("Nem jó. A 4-es szögpont")))
        << feedback(*frame).toStdString();
    EXPECT_TRUE(explanation(*frame).startsWith(QStringLiteral("A 2-es szögpont, mert")));
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 1"));
    EXPECT_EQ(innermostCall(*frame), 2);
    EXPECT_FALSE(frame->modes->questionPanel->answerBox->doneButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Tries, TryLimitTest, ::testing::Values(1, 2, 3));

TEST_F(ModesTest, SteppingBackAndForthDoesNotAskTwice)
{
    auto frame = questioning();
    ASSERT_NE(stepToQuestion(*frame), nullptr);
    const int firstAsked = frame->position();
    pressVertex(*frame, 2);
    const int answeredAt = frame->position();

    // Back to before the question, and forward again over it.
    while (frame->position() > firstAsked - 1 && frame->position() > 0)
        QTest::mouseClick(frame->backButton, Qt::LeftButton);
    for (int k = frame->position(); k < answeredAt; ++k) {
        QTest::mouseClick(frame->nextButton, Qt::LeftButton);
        EXPECT_EQ(frame->modes->tracker()->asking(), nullptr) << "position " << frame->position();
    }
    EXPECT_EQ(frame->position(), answeredAt);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 1 / 1"));

    // The next question is asked where it is due, once.
    const walk::Question* second = stepToQuestion(*frame);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->answer.text(), QStringLiteral("4"));
    // A step back leaves it unanswered: it is skipped, and not asked again.
    QTest::mouseClick(frame->backButton, Qt::LeftButton);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 1 / 1 (kihagyva: 1)"));
    EXPECT_EQ(feedback(*frame), QString());
    EXPECT_EQ(frame->modes->questionPanel->questionLabel->text(), QStringLiteral("A kérdés kimaradt."));
    const walk::Question* third = stepToQuestion(*frame);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->answer.text(), QStringLiteral("3"));
}

TEST_F(ModesTest, TheEndButtonAndTheTimelineSkipQuestionsAndTheScoreSaysSo)
{
    auto frame = questioning();
    ASSERT_NE(stepToQuestion(*frame), nullptr);
    // "Tovább >" on a question passes it over.
    QTest::mouseClick(frame->nextButton, Qt::LeftButton);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 0 (kihagyva: 1)"));
    // The timeline to the last pause passes the second question over; the third is due there
    // or later.
    const auto& questions = frame->modes->tracker()->questions();
    ASSERT_EQ(questions.size(), 3u);
    frame->timeline->setValue(questions[1].position + 1);
    EXPECT_EQ(frame->modes->tracker()->asking(), nullptr);
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 0 (kihagyva: 2)"));
    QTest::mouseClick(frame->endButton, Qt::LeftButton);
    EXPECT_FALSE(frame->running());
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 0 / 0 (kihagyva: 3)"));
}

TEST_F(ModesTest, PlaySkipsQuestions)
{
    auto frame = questioning();
    frame->speedBox->setValue(0.2);
    const int firstQuestion = frame->modes->tracker()->questions().front().position;
    QTest::mouseClick(frame->playButton, Qt::LeftButton);
    ASSERT_TRUE(frame->playing());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->position() > firstQuestion + 1; }, 20000));
    QTest::mouseClick(frame->playButton, Qt::LeftButton);
    EXPECT_EQ(frame->modes->tracker()->asking(), nullptr);
    EXPECT_EQ(frame->modes->tracker()->state(0), State::Skipped);
    EXPECT_TRUE(score(*frame).endsWith(QStringLiteral(")"))) << score(*frame).toStdString();
}

TEST_F(ModesTest, TheKeyboardAnswersAndWhatCannotBeReadIsSaid)
{
    auto frame = questioning();
    ASSERT_NE(stepToQuestion(*frame), nullptr);
    QLineEdit* line = frame->modes->questionPanel->answerBox->line;
    type(line, QStringLiteral("ketto"));
    EXPECT_EQ(feedback(*frame), QStringLiteral("Egy szögpont számát írja be, például: 4."));
    line->clear();
    type(line, QStringLiteral("9"));
    EXPECT_EQ(feedback(*frame),
              QStringLiteral("A 9 nem szögpontja a gráfnak: a szögpontok számai 1 és 4 között vannak."));
    // Neither took a try.
    EXPECT_EQ(frame->modes->tracker()->triesLeft(), 2);
    line->clear();
    type(line, QStringLiteral("2"));
    EXPECT_EQ(feedback(*frame), QStringLiteral("Helyes!"));
    EXPECT_EQ(score(*frame), QStringLiteral("Helyes: 1 / 1"));
    EXPECT_TRUE(messages.texts.size() == 1) << "only the pick's message: " << messages.texts.join('|').toStdString();
}

TEST_F(ModesTest, TheModeAndTheTriesAreRemembered)
{
    {
        auto first = depthFirst();
        auto other = depthFirst();
        first->modes->questionsBox->setChecked(true);
        first->modes->questionPanel->triesBox->setValue(3);
        // A window made before the change reads it again when it is shown.
        other->show();
        EXPECT_TRUE(other->modes->questionsBox->isChecked());
        EXPECT_EQ(other->modes->questionPanel->triesBox->value(), 3);
        EXPECT_FALSE(other->modes->panel->isHidden());
    }
    auto later = depthFirst();
    EXPECT_TRUE(later->modes->questionsBox->isChecked());
    EXPECT_EQ(later->modes->questionPanel->triesBox->value(), 3);
    start(*later, 1);
    EXPECT_EQ(later->modes->tracker()->tries(), 3);
    later->modes->questionsBox->setChecked(false);
    EXPECT_FALSE(depthFirst()->modes->questionsBox->isChecked());
}

// Prim's walk asks its questions but has no hand run: "Gyakorlás" is offered disabled, with why,
// and "Kérdések" asks the first tree edge, answered by typing its two ends.
TEST_F(ModesTest, AWalkWithQuestionsButNoHandRunOffersOnlyTheQuestions)
{
    QSettings(QStringLiteral("grafbejaro"), QStringLiteral("grafbejaro"))
        .setValue(QStringLiteral("walkthrough/questions"), true);
    viewer::PrimWindow frame;
    frame.prepare(QStringLiteral("g.grf"));
    frame.show();
    EXPECT_FALSE(frame.modes->practiceBox->isEnabled());
    EXPECT_EQ(frame.modes->practiceBox->toolTip(),
              QStringLiteral("Ezt az algoritmust még nem lehet kézzel végigjátszani: a futását a „Kérdések” "
                             "móddal követheti."));
    ASSERT_TRUE(frame.modes->questionsBox->isEnabled());
    EXPECT_TRUE(frame.modes->questionsBox->isChecked()); // remembered from the setting
    start(frame, 1);
    const walk::Question* q = stepToQuestion(frame);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->text, QStringLiteral("Melyik él kerül következőnek a fába? Írja be a két végét, például: 1 3."));
    type(frame.modes->questionPanel->answerBox->line, QStringLiteral("1 2"));
    EXPECT_EQ(feedback(frame), QStringLiteral("Helyes!"));
    EXPECT_EQ(score(frame), QStringLiteral("Helyes: 1 / 1"));
}

// ---- "Gyakorlás" --------------------------------------------------------------------------------

TEST_F(ModesTest, AHandRunWithOneMistakeGivesItsSummaryAndItsResultFile)
{
    auto frame = depthFirst();
    viewer::StudentModes& modes = *frame->modes;
    modes.practiceBox->setChecked(true);
    EXPECT_EQ(modes.practicePanel->questionLabel->text(),
              QStringLiteral("Indítsa el a futást a „|<< Indítás” gombbal: a kezdő szögpont után Ön végzi el a "
                             "lépéseit."));
    start(*frame, 1);
    ASSERT_NE(modes.session(), nullptr);
    EXPECT_EQ(modes.session()->stepCount(), 3);
    EXPECT_EQ(modes.practicePanel->statusLabel->text(), QStringLiteral("Lépés: 1 / 3 (helyes: 0)"));
    EXPECT_EQ(modes.practicePanel->questionLabel->text(),
              QStringLiteral("Kattintson arra a szögpontra, amelyet a bejárás következőnek bejár."));
    // The student moves the run: the window's own ways of moving are closed.
    for (QWidget* control : std::initializer_list<QWidget*>{frame->nextButton, frame->backButton, frame->endButton,
                                                            frame->playButton, frame->timeline})
        EXPECT_FALSE(control->isEnabled());
    const int before = frame->position();
    frame->nextClicked(); // as Ctrl+→ does
    frame->endClicked();  // as Ctrl+End does
    EXPECT_EQ(frame->position(), before);

    pressVertex(*frame, 2);
    EXPECT_EQ(modes.practicePanel->feedbackLabel->text(), QStringLiteral("Helyes!"));
    EXPECT_EQ(innermostCall(*frame), 2);
    pressVertex(*frame, 3);
    EXPECT_TRUE(modes.practicePanel->feedbackLabel->text().startsWith(QStringLiteral("Nem jó. A 3-as szögpont")));
    EXPECT_TRUE(modes.practicePanel->explanationLabel->text().startsWith(QStringLiteral("A 4-es szögpont")));
    // The run goes on from the right state.
    EXPECT_EQ(innermostCall(*frame), 4);
    EXPECT_EQ(modes.practicePanel->statusLabel->text(), QStringLiteral("Lépés: 3 / 3 (helyes: 1)"));
    EXPECT_EQ(modes.summaryDialog(), nullptr);
    pressVertex(*frame, 3);

    viewer::PracticeSummaryDialog* summary = modes.summaryDialog();
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->summaryLabel->text(), QStringLiteral("3 lépésből 2 helyes; az első hiba a 2. lépésnél."));
    ASSERT_EQ(summary->mistakeList->count(), 1);
    EXPECT_TRUE(summary->mistakeList->item(0)->text().startsWith(
        QStringLiteral("2. lépés (következő): a megadott válasz „3”, a helyes „4”. A 4-es szögpont")));
    // The run is the window's again.
    EXPECT_TRUE(frame->nextButton->isEnabled());
    EXPECT_TRUE(frame->timeline->isEnabled());

    FileDialogAnswers answers;
    answers.files.push_back({dir.path(QStringLiteral("eredmeny.txt")), 0});
    QTest::mouseClick(summary->saveButton, Qt::LeftButton);
    EXPECT_EQ(answers.lastSuggested, QStringLiteral("gyakorlas"));
    const QStringList lines =
        QString::fromUtf8(testing_support::readBytes(dir.path(QStringLiteral("eredmeny.txt")))).split('\n');
    ASSERT_EQ(lines.size(), 12) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Gyakorlás eredménye"));
    EXPECT_EQ(lines[1], QStringLiteral("Gráf: g.grf"));
    EXPECT_EQ(lines[2], QStringLiteral("Algoritmus: Mélységi bejárás"));
    EXPECT_EQ(lines[3], QStringLiteral("Kezdő szögpont: 1"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Időpont: 20")));
    EXPECT_EQ(lines[5], QStringLiteral("Eredmény: 3 lépésből 2 helyes; az első hiba a 2. lépésnél."));
    EXPECT_EQ(lines[8], QStringLiteral("1\thelyes\tkövetkező\t2\t2\t"));
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("2\thibás\tkövetkező\t3\t4\tA 4-es szögpont")));
    EXPECT_EQ(lines[10], QStringLiteral("3\thelyes\tkövetkező\t3\t3\t"));
    EXPECT_EQ(lines[11], QString());
}

TEST_F(ModesTest, AResultThatCannotBeSavedIsSaidAndNoFileIsLeft)
{
    auto frame = depthFirst();
    frame->modes->practiceBox->setChecked(true);
    start(*frame, 1);
    for (int v : {2, 4, 3})
        pressVertex(*frame, v);
    viewer::PracticeSummaryDialog* summary = frame->modes->summaryDialog();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->summaryLabel->text(), QStringLiteral("3 lépésből 3 helyes; nem volt hiba."));
    EXPECT_EQ(summary->mistakeList->count(), 0);
    const QString missing = dir.path(QStringLiteral("nincs/eredmeny.txt"));
    FileDialogAnswers answers;
    answers.files.push_back({missing, 0});
    messages.texts.clear();
    QTest::mouseClick(summary->saveButton, Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("eredmeny.txt"))) << messages.texts[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(ModesTest, FinishingEarlySummarisesTheStepsDone)
{
    auto frame = depthFirst();
    frame->modes->practiceBox->setChecked(true);
    start(*frame, 1);
    pressVertex(*frame, 4);
    QTest::mouseClick(frame->modes->practicePanel->finishButton, Qt::LeftButton);
    viewer::PracticeSummaryDialog* summary = frame->modes->summaryDialog();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->summaryLabel->text(),
              QStringLiteral("3 lépésből 1 kész, ebből 0 helyes; az első hiba az 1. lépésnél; még 2 lépés van hátra."));
    EXPECT_TRUE(frame->nextButton->isEnabled());
}

// Dijkstra's hand run: the improved distances are typed as a vertex and its value.
TEST_F(ModesTest, DijkstraDistancesAreTypedWithTheirVertex)
{
    writeGraph(QStringLiteral("d.grf"), 3, true, {{1, 2, 5}, {1, 3, 2}, {3, 2, 1}}, true);
    viewer::DijkstraWindow frame;
    frame.prepare(QStringLiteral("d.grf"));
    frame.modes->practiceBox->setChecked(true);
    start(frame, 1);
    const walk::PracticeSession& session = *frame.modes->session();
    ASSERT_GE(session.stepCount(), 3);
    EXPECT_EQ(session.step()->kind, QStringLiteral("távolság"));
    QLineEdit* line = frame.modes->practicePanel->answerBox->line;
    // The value alone would name the vertex for the student: it is refused, and no action taken.
    type(line, QStringLiteral("5"));
    EXPECT_EQ(frame.modes->practicePanel->feedbackLabel->text(),
              QStringLiteral("Írja be a szögpontot és az új értékét is, például: 5 120."));
    EXPECT_TRUE(session.actions().empty());
    line->clear();
    // A press on a vertex starts the text with it.
    pressVertex(frame, 2);
    EXPECT_EQ(line->text(), QStringLiteral("2 "));
    type(line, QStringLiteral("5"));
    ASSERT_EQ(session.actions().size(), 1u);
    EXPECT_TRUE(session.actions()[0].right);
    EXPECT_EQ(frame.arrays->text(0, 1), QStringLiteral("5"));
}

// Floyd-Warshall's hand run: the cells that change in a round, one a line, or "-" for none.
TEST_F(ModesTest, FloydWarshallRoundsAreTypedAsCells)
{
    writeGraph(QStringLiteral("f.grf"), 3, true, {{1, 2, 1}, {2, 3, 1}}, true);
    viewer::FloydWindow frame;
    frame.prepare(QStringLiteral("f.grf"));
    frame.modes->practiceBox->setChecked(true);
    QTest::mouseClick(frame.startButton, Qt::LeftButton);
    const walk::PracticeSession& session = *frame.modes->session();
    ASSERT_EQ(session.stepCount(), 3);
    QPlainTextEdit* cells = frame.modes->practicePanel->answerBox->cells;
    EXPECT_FALSE(cells->isHidden());
    EXPECT_TRUE(frame.modes->practicePanel->answerBox->line->isHidden());
    type(cells, QStringLiteral("-"), Qt::ControlModifier); // k = 1: nothing changes
    QTest::keyClicks(cells, QStringLiteral("1 3 2"));
    QTest::keyClick(cells, Qt::Key_Return);
    QTest::keyClicks(cells, QStringLiteral("3 1 5"));
    QTest::mouseClick(frame.modes->practicePanel->answerBox->doneButton, Qt::LeftButton); // k = 2: one wrong cell
    type(cells, QStringLiteral("-"), Qt::ControlModifier);                                // k = 3
    ASSERT_TRUE(session.finished());
    EXPECT_EQ(session.actions()[0].right, true);
    EXPECT_EQ(session.actions()[1].right, false);
    EXPECT_EQ(session.actions()[1].given.text(), QStringLiteral("1 3 2, 3 1 5"));
    EXPECT_EQ(session.actions()[2].right, true);
    ASSERT_NE(frame.modes->summaryDialog(), nullptr);
    EXPECT_EQ(frame.modes->summaryDialog()->summaryLabel->text(),
              QStringLiteral("3 lépésből 2 helyes; az első hiba a 2. lépésnél."));
}

} // namespace
