/*
 * Runs a walkthrough window's two student modes: "Kérdések", where stepping forward stops at the
 * questions that are due, and "Gyakorlás", where the student chooses each action of the run. The
 * constructor builds two check boxes and a side column that stacks two StudyPanel widgets, and
 * connects their signals through widgets::guarded. It also watches the window's Show event so that
 * remembered settings are read again. The window drives the object through its hooks (runRecorded,
 * allowMove, askHere, steppedForward, vertexPressed, adjustControls, leaveRun, forgetRun). A
 * QuestionTracker is built lazily once a run is recorded, and a PracticeSession is built for each
 * hand run; driving_ and sessionOver_ tell answer-led moves and ended hand runs apart from the
 * student's own moves.
 */
#include "viewer/studentmodes.h"

#include "startup/settings.h"
#include "toolkit/uitext.h"
#include "viewer/practicesummarydialog.h"
#include "viewer/studypanel.h"
#include "viewer/walkframe.h"
#include "widgets/guard.h"

#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>

namespace viewer {

namespace {

namespace texts {
//: The check box and panel of the mode in which stepping forward stops at questions.
constexpr toolkit::UiText questions{"viewer::studentModes", QT_TRANSLATE_NOOP("viewer::studentModes", "Kérdések")};
//: The check box and panel of the hand run: the student performs the run.
constexpr toolkit::UiText practice{"viewer::studentModes", QT_TRANSLATE_NOOP("viewer::studentModes", "Gyakorlás")};
constexpr toolkit::UiText questionsTip{
    "viewer::studentModes",
    QT_TRANSLATE_NOOP(
        "viewer::studentModes",
        "Kérdések: a bejárás a kérdéseknél megáll, és az Ön válaszát várja (a szögpontra kattintva vagy beírva)")};
constexpr toolkit::UiText practiceTip{
    "viewer::studentModes",
    QT_TRANSLATE_NOOP("viewer::studentModes",
                      "Gyakorlás: a futást Ön végzi el lépésről lépésre, a program minden lépést ellenőriz")};
constexpr toolkit::UiText noQuestions{"viewer::studentModes",
                                      QT_TRANSLATE_NOOP("viewer::studentModes",
                                                        "Ehhez az algoritmushoz még nincsenek kérdések.")};
constexpr toolkit::UiText
    noPractice{"viewer::studentModes",
               QT_TRANSLATE_NOOP(
                   "viewer::studentModes",
                   "Ezt az algoritmust még nem lehet kézzel végigjátszani: a futását a „Kérdések” móddal követheti.")};
//: „Tovább >” and „Végeredmény >>|” are the window's buttons: name them as they are translated.
constexpr toolkit::UiText questionsIdle{
    "viewer::studentModes",
    QT_TRANSLATE_NOOP("viewer::studentModes", "Lépjen tovább a „Tovább >” gombbal: a bejárás a kérdéseknél megáll. A "
                                              "„Végeredmény >>|”, a lejátszás és a csúszka átugorja a kérdéseket.")};
//: „|<< Indítás” is the window's button: name it as it is translated.
constexpr toolkit::UiText questionsNoRun{
    "viewer::studentModes",
    QT_TRANSLATE_NOOP(
        "viewer::studentModes",
        "Indítson egy futást a „|<< Indítás” gombbal: a bejárás a kérdéseknél megáll, és az Ön válaszát várja.")};
constexpr toolkit::UiText questionSkipped{"viewer::studentModes",
                                          QT_TRANSLATE_NOOP("viewer::studentModes", "A kérdés kimaradt.")};
//: Follows the question asked; „Tovább >” is the window's button.
constexpr toolkit::UiText askingNote{"viewer::studentModes",
                                     QT_TRANSLATE_NOOP("viewer::studentModes", "(A „Tovább >” kihagyja a kérdést.)")};
constexpr toolkit::UiText practiceNoRun{
    "viewer::studentModes",
    QT_TRANSLATE_NOOP("viewer::studentModes",
                      "Indítsa el a futást a „|<< Indítás” gombbal: a kezdő szögpont után Ön végzi el a lépéseit.")};
constexpr toolkit::UiText practiceOver{"viewer::studentModes",
                                       QT_TRANSLATE_NOOP("viewer::studentModes",
                                                         "A gyakorlás véget ért. Újrakezdéséhez kapcsolja ki és be a "
                                                         "„Gyakorlás” jelölőnégyzetet, vagy indítson új futást.")};
//: How far a hand run is: step %1 of %2, %3 right so far.
constexpr toolkit::UiText progress{"viewer::studentModes",
                                   QT_TRANSLATE_NOOP("viewer::studentModes", "Lépés: %1 / %2 (helyes: %3)")};
// The file name the save dialog proposes for a hand run's result: a file name, not translated.
const QString resultName = QStringLiteral("gyakorlas");
} // namespace texts

namespace keys {
// The settings keys for the checked state of "Kérdések" and the number of tries; readSettings
// reads both, and they are written whenever the box is toggled or the spin box changes.
const QString questions = QStringLiteral("walkthrough/questions");
const QString tries = QStringLiteral("walkthrough/tries");
} // namespace keys

} // namespace

// Parenting to the frame makes Qt delete this object with the window, so the frame_ reference
// stays valid for this object's whole lifetime.
StudentModes::StudentModes(WalkFrame& frame) : QObject(&frame), frame_(frame)
{
    questionsBox = new QCheckBox(texts::questions);
    practiceBox = new QCheckBox(texts::practice);
    questionsBox->setToolTip(texts::questionsTip);
    practiceBox->setToolTip(texts::practiceTip);
    // A mode the walk cannot offer is disabled, and its tooltip is replaced by the reason; an
    // offered box keeps the tip set just above.
    const auto offerOnlyIf = [](QCheckBox* box, bool offered, const QString& why) {
        if (!offered) {
            box->setEnabled(false);
            box->setToolTip(why);
        }
    };
    offerOnlyIf(questionsBox, frame.walk().asksQuestions(), texts::noQuestions);
    offerOnlyIf(practiceBox, frame.walk().runsByHand(), texts::noPractice);

    // The column holds a stack with both study panels; showPanel picks the page, and the column
    // stays hidden until a mode is turned on.
    panel = new FramePanel(frame.surface(), frame.drag, texts::questions, false);
    stack_ = new QStackedWidget;
    questionPanel = new StudyPanel(StudyPanel::Mode::Questions);
    practicePanel = new StudyPanel(StudyPanel::Mode::Practice);
    stack_->addWidget(questionPanel);
    stack_->addWidget(practicePanel);
    panel->setContent(stack_);
    panel->hide();

    // Settings are read before the toggled signals are connected, so restoring a checked
    // "Kérdések" here does not run questionsToggled; the column first appears when the Show event
    // calls showPanel.
    readSettings();
    connect(questionsBox, &QCheckBox::toggled, this, widgets::guarded([this](bool on) { questionsToggled(on); }));
    connect(practiceBox, &QCheckBox::toggled, this, widgets::guarded([this](bool on) { practiceToggled(on); }));
    // A new tries value reaches the live tracker, if one exists, and is remembered; readSettings
    // blocks this signal while it restores the stored value.
    connect(questionPanel->triesBox, &QSpinBox::valueChanged, this, widgets::guarded([this](int tries) {
                if (tracker_)
                    tracker_->setTries(tries);
                startup::openSettings()->setValue(keys::tries, tries);
            }));
    connect(questionPanel->answerBox, &AnswerBox::answered, this,
            widgets::guarded([this](const walk::Answer& answer) { questionAnswered(answer); }));
    connect(practicePanel->answerBox, &AnswerBox::answered, this,
            widgets::guarded([this](const walk::Answer& answer) { practiceAnswered(answer); }));
    // The finish button ends a hand run early; once the run has finished or was ended, a press
    // does nothing.
    connect(practicePanel->finishButton, &QPushButton::clicked, this, widgets::guarded([this](bool) {
                if (practising())
                    finishPractice();
            }));
    // Another window may have changed what is remembered: it is read again at every showing.
    frame.installEventFilter(this);
}

// The boxes are placed left to right at their preferred widths with a 7-pixel gap. For example,
// left 10 with widths 80 and 90 puts them at 10 and 97 and returns 201, which is 194 plus another
// 7.
int StudentModes::placeCheckBoxes(QWidget* controls, int left, int top, int height)
{
    int x = left;
    for (QCheckBox* box : {questionsBox, practiceBox}) {
        box->setParent(controls);
        const int width = box->sizeHint().width();
        box->setGeometry(x, top, width, height);
        x += width + 7;
    }
    return x + 7;
}

void StudentModes::readSettings()
{
    const auto settings = startup::openSettings();
    {
        // The blocker stops the valueChanged slot from writing the value straight back to
        // settings; the tracker is updated explicitly below instead. QSpinBox clamps a stored
        // value into its 1 to 3 range.
        const QSignalBlocker blocker(questionPanel->triesBox);
        questionPanel->triesBox->setValue(settings->value(keys::tries, walk::QuestionTracker::defaultTries).toInt());
    }
    if (tracker_)
        tracker_->setTries(questionPanel->triesBox->value());
    // A disabled box never turns on from the stored value. Once the constructor has connected the
    // signal, a change here fires questionsToggled, which opens the mode.
    const bool on = questionsBox->isEnabled() && settings->value(keys::questions, false).toBool();
    if (on != questionsBox->isChecked())
        questionsBox->setChecked(on);
}

bool StudentModes::eventFilter(QObject* watched, QEvent* event)
{
    // The work runs on every Show of the window; the event is not consumed, because the base
    // filter lets it pass on.
    if (watched == &frame_ && event->type() == QEvent::Show)
        widgets::guard([this] {
            readSettings();
            // If the mode is on and no question is open, the idle text and the score are
            // refreshed; a question already being asked is left as it is.
            if (questioning() && !(tracker_ && tracker_->asking())) {
                ensureTracker();
                questionPanel->idle(recorded() ? texts::questionsIdle : texts::questionsNoRun);
                updateScore();
            }
            showPanel();
        });
    return QObject::eventFilter(watched, event);
}

bool StudentModes::recorded() const
{
    // A run counts as recorded only while the frame holds a recording and picking_ is not set.
    return frame_.recording_.has_value() && !frame_.picking_;
}

bool StudentModes::practising() const
{
    // A hand run goes on only while the box is checked, a session exists, the session has not
    // finished by itself, and the run was not ended early.
    return practiceBox->isChecked() && session_ && !session_->finished() && !sessionOver_;
}

// ---- the panel ---------------------------------------------------------------------------------

void StudentModes::showPanel()
{
    // The column shows when either box is checked; "Gyakorlás" decides which page and caption are
    // shown.
    const bool on = questioning() || practiceBox->isChecked();
    stack_->setCurrentWidget(practiceBox->isChecked() ? practicePanel : questionPanel);
    panel->bar->setCaption(practiceBox->isChecked() ? texts::practice : texts::questions);
    // If the visibility already matches, only the page and caption above were changed.
    if (on == !panel->isHidden())
        return;
    if (on) {
        // The column stands right of the window's other panels, as high as the window.
        int left = 0;
        // The column starts 7 pixels right of the rightmost edge of the other panels, 8 pixels
        // from the top, and is 16 pixels shorter than the surface.
        for (const FramePanel* p : frame_.panels)
            left = std::max(left, p->x() + p->panelWidth());
        left += 7;
        QWidget* surface = frame_.surface();
        panel->setPanelGeometry(left, 8, panelWidth, surface->height() - 16);
        widthBefore_ = surface->width();
        // The surface only grows, never shrinks. For example, if the panels reach 753, the column
        // starts at 760 and needs 760+300+8 = 1068, so a 766-wide surface becomes 1068. The old
        // width is kept in widthBefore_.
        widened_ = std::max(surface->width(), left + panelWidth + 8);
        frame_.setSurfaceSize(QSize(widened_, surface->height()));
        panel->show();
        panel->raise();
    } else {
        panel->hide();
        // The old width comes back only if the surface still has the widened width, so a resize
        // made since then is kept.
        if (frame_.surface()->width() == widened_)
            frame_.setSurfaceSize(QSize(widthBefore_, frame_.surface()->height()));
    }
}

void StudentModes::updateScore()
{
    // Without a tracker, the score of an empty default tracker is shown.
    questionPanel->setStatus(tracker_ ? tracker_->score() : walk::QuestionTracker().score());
}

// ---- "Kérdések" --------------------------------------------------------------------------------

void StudentModes::questionsToggled(bool on)
{
    // The state is remembered at once, whichever way it went.
    startup::openSettings()->setValue(keys::questions, on);
    if (on) {
        // The two modes exclude each other: unchecking "Gyakorlás" fires practiceToggled(false),
        // which drops any hand run.
        practiceBox->setChecked(false);
        ensureTracker();
        questionPanel->idle(recorded() ? texts::questionsIdle : texts::questionsNoRun);
        updateScore();
    } else if (tracker_ && tracker_->asking()) {
        // A question still open when the mode goes off is reported to the tracker as a move from
        // the current position to itself.
        tracker_->moved(frame_.position(), frame_.position());
    }
    showPanel();
}

void StudentModes::ensureTracker()
{
    // The tracker is built lazily and only for a recorded run. An existing tracker is kept, so its
    // score lasts until runRecorded or forgetRun resets it.
    if (tracker_ || !recorded())
        return;
    // The questions come from the walk for the shown graph and the current recording, and the
    // tries come from the spin box.
    tracker_.emplace(frame_.walk_->questions(frame_.graphPanel->graph, *frame_.recording_),
                     questionPanel->triesBox->value());
}

bool StudentModes::askHere()
{
    if (!questioning() || !recorded())
        return false;
    ensureTracker();
    // Nothing is asked if a question is already open or none is due here. A true result tells the
    // window to stay instead of stepping.
    if (tracker_->asking() || !tracker_->dueAt(frame_.position()))
        return false;
    askDue(frame_.position());
    return true;
}

void StudentModes::steppedForward()
{
    if (questioning() && recorded())
        askDue(frame_.position());
}

void StudentModes::askDue(int position)
{
    ensureTracker();
    // If no question is due at this position, nothing happens. Otherwise the tracker marks the
    // question as asked, and the panel shows it with the skip note; fresh=true clears the previous
    // verdict.
    const std::optional<int> due = tracker_->dueAt(position);
    if (!due)
        return;
    const walk::Question& question = tracker_->ask(*due);
    questionPanel->ask(question, question.text + QLatin1Char(' ') + texts::askingNote, true);
    updateScore();
}

void StudentModes::questionAnswered(const walk::Answer& answer)
{
    if (!tracker_ || !tracker_->asking())
        return;
    const walk::Verdict verdict = tracker_->answer(answer);
    questionPanel->showVerdict(verdict);
    updateScore();
    // On TryAgain the question stays open and the window stays where it is.
    if (verdict.outcome == walk::Verdict::Outcome::TryAgain)
        return;
    questionPanel->answerBox->setQuestion(nullptr);
    // Any other verdict closes the question and moves to the position the verdict names; the move
    // goes through goAsDriven, so allowMove does not count it as a skip.
    goAsDriven(verdict.position);
}

void StudentModes::goAsDriven(int position)
{
    // driving_ is set only for the duration of goTo, so that allowMove leaves the tracker alone.
    // It is cleared again if goTo throws, and the exception is rethrown.
    driving_ = true;
    try {
        frame_.goTo(position);
    } catch (...) {
        driving_ = false;
        throw;
    }
    driving_ = false;
}

// ---- the window's moves ------------------------------------------------------------------------

void StudentModes::runRecorded()
{
    // A new recording makes the old tracker and session invalid; each is rebuilt from the new run
    // if its mode is on.
    tracker_.reset();
    session_.reset();
    sessionOver_ = false;
    if (questioning()) {
        ensureTracker();
        questionPanel->idle(texts::questionsIdle);
        updateScore();
    }
    if (practiceBox->isChecked())
        startSession();
}

int StudentModes::startPosition(int wanted) const
{
    // During a hand run a new run starts where the session stands, and the requested position is
    // ignored.
    return practising() ? session_->position() : wanted;
}

bool StudentModes::allowMove(int from, int to)
{
    // Staying in place is always allowed.
    if (from == to)
        return true;
    // In a hand run the window may move only to the session's own position, the one
    // practiceAnswered and startSession move to.
    if (practising())
        return to == session_->position();
    // In "Kérdések", every move the student makes is reported to the tracker. If a question was
    // open, it is shown as skipped, and its verdict texts are cleared. The move itself is always
    // allowed.
    if (questioning() && tracker_ && !driving_) {
        const bool wasAsking = tracker_->asking() != nullptr;
        tracker_->moved(from, to);
        if (wasAsking) {
            questionPanel->idle(texts::questionSkipped);
            questionPanel->feedbackLabel->clear();
            questionPanel->explanationLabel->clear();
        }
        updateScore();
    }
    return true;
}

bool StudentModes::vertexPressed(int vertex)
{
    // An open question takes the press first; otherwise a hand run takes it, and false lets the
    // window handle the press itself.
    if (questioning() && tracker_ && tracker_->asking())
        return questionPanel->answerBox->vertexPressed(vertex);
    if (practising())
        return practicePanel->answerBox->vertexPressed(vertex);
    return false;
}

void StudentModes::adjustControls()
{
    // Stepping, playing and the timeline are disabled during a hand run, so the window moves only
    // through answers; this runs after the window has set its controls.
    if (!practising())
        return;
    for (QWidget* control : std::initializer_list<QWidget*>{frame_.nextButton, frame_.endButton, frame_.backButton,
                                                            frame_.playButton, frame_.timeline})
        control->setEnabled(false);
}

void StudentModes::leaveRun()
{
    // Dropping the session makes practising() false, and the panel asks for a new run.
    if (practising()) {
        session_.reset();
        practicePanel->idle(texts::practiceNoRun);
    }
}

void StudentModes::forgetRun()
{
    // Everything tied to the old run is reset, including driving_, and both panels return to their
    // "no run" texts.
    tracker_.reset();
    session_.reset();
    sessionOver_ = false;
    driving_ = false;
    questionPanel->idle(texts::questionsNoRun);
    practicePanel->idle(texts::practiceNoRun);
    updateScore();
}

// ---- "Gyakorlás" -------------------------------------------------------------------------------

void StudentModes::practiceToggled(bool on)
{
    if (on) {
        // Unchecking "Kérdések" runs questionsToggled(false), which also stores the questions mode
        // as off in settings.
        questionsBox->setChecked(false);
        showPanel();
        // Playback is stopped before the hand run takes over the window's position.
        frame_.stopPlay();
        if (recorded())
            startSession();
        else
            practicePanel->idle(texts::practiceNoRun);
    } else {
        // Without a session the window's next updateControls runs without the hand run's lock.
        session_.reset();
        sessionOver_ = false;
        showPanel();
    }
    frame_.updateControls();
}

void StudentModes::startSession()
{
    // Each start builds a fresh session from the current graph and recording; the caller has
    // checked that a run is recorded.
    session_.emplace(frame_.walk_->practice(frame_.graphPanel->graph, *frame_.recording_));
    sessionOver_ = false;
    practicePanel->feedbackLabel->clear();
    practicePanel->explanationLabel->clear();
    // A run with no steps ends at once: the summary is shown, and no step is asked.
    if (session_->stepCount() == 0) {
        sessionOver_ = true;
        practicePanel->setStatus(session_->summary());
        practicePanel->idle(texts::practiceOver);
        return;
    }
    // The window is moved to where the hand run begins before the first step is asked.
    if (frame_.position() != session_->position())
        frame_.goTo(session_->position());
    askStep(true);
    frame_.updateControls();
}

void StudentModes::askStep(bool fresh)
{
    // Only called while a step remains: from startSession after the zero-step check, and from
    // practiceAnswered when the session has not finished.
    const walk::Question* step = session_->step();
    // The step shown is the number of actions done plus one. For example, 2 of 7 actions done with
    // 1 right gives "Lépés: 3 / 7 (helyes: 1)".
    practicePanel->setStatus(texts::progress.arg(QString::number(session_->actions().size() + 1),
                                                 QString::number(session_->stepCount()),
                                                 QString::number(session_->rightCount())));
    practicePanel->ask(*step, step->text, fresh);
}

void StudentModes::practiceAnswered(const walk::Answer& answer)
{
    if (!practising())
        return;
    // act records the action and returns its verdict; the session decides the next position
    // whether or not the action was right.
    const walk::Verdict verdict = session_->act(answer);
    practicePanel->showVerdict(verdict);
    // The run goes on from the right state, whatever the action was.
    frame_.goTo(session_->position());
    if (session_->finished())
        finishPractice();
    else
        askStep(false);
}

void StudentModes::finishPractice()
{
    // Setting sessionOver_ makes practising() false, so updateControls frees the window's controls
    // again.
    sessionOver_ = true;
    practicePanel->setStatus(session_->summary());
    practicePanel->idle(texts::practiceOver);
    frame_.updateControls();

    walk::PracticeSession::Header header;
    // The result header takes the graph's file name without its directory, the window title as the
    // algorithm, the start vertex (0 if the walk needs none) and the current time.
    header.graph = QFileInfo(frame_.fileName_).fileName();
    header.algorithm = frame_.windowTitle();
    header.start = frame_.walk_->needsStart() ? frame_.startVertexBox->value() : 0;
    header.when = QDateTime::currentDateTime();
    // A summary left open from an earlier run is closed first.
    if (summary_)
        summary_->close();
    summary_ = new PracticeSummaryDialog(&frame_, session_->summary(), session_->mistakes(),
                                         session_->resultFile(header), texts::resultName);
    // With WA_DeleteOnClose the dialog deletes itself when closed, and the QPointer summary_ then
    // reads null.
    summary_->setAttribute(Qt::WA_DeleteOnClose);
    summary_->open();
}

} // namespace viewer
