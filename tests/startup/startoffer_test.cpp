// The start in a folder without a catalogue: the offer's dialog, and the ways through it to a
// working folder, driven through the hooks in place of the dialogs.
#include "common/graphs.h"
#include "common/support.h"
#include "startup/startoffer.h"
#include "startup/workfolder.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

using startup::StartChoice;
using testing_support::WorkDir;
using testing_support::writeBytes;

TEST(StartOffer, TheDialogOffersItsChoicesAndQuitsOnEscape)
{
    const struct {
        const char* name;
        startup::StartOfferInfo info;
        QString preferred; // the default button's caption
    } cases[] = {
        {"with a last folder", {"Gráfbejáró", "/home/tanar", "/home/tanar/Gráfok", true}, "Legutóbbi mappa megnyitása"},
        {"the first start", {"Gráfbejáró", "/home/tanar", {}, true}, "Új mappa a mintákkal…"},
        {"without samples", {"Gráfbejáró", "/home/tanar", {}, false}, "Mappa megnyitása…"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startup::StartOffer offer(c.info);
        EXPECT_EQ(offer.windowTitle(), QStringLiteral("Gráfbejáró"));
        EXPECT_TRUE(offer.text->text().startsWith(
            QStringLiteral("Ebben a mappában nincs gráfkatalógus („grafok.txt”):\n/home/tanar\n\nNyisson meg")));
        // The line naming the last folder appears only when a last folder is known. Without one,
        // lastButton stays null.
        EXPECT_EQ(offer.text->text().contains(QStringLiteral("Legutóbb használt mappa:\n/home/tanar/Gráfok")),
                  !c.info.lastFolder.isEmpty());
        EXPECT_EQ(offer.lastButton != nullptr, !c.info.lastFolder.isEmpty());
        EXPECT_EQ(offer.openButton->text(), QStringLiteral("Mappa megnyitása…"));
        EXPECT_EQ(offer.newButton->text(), QStringLiteral("Új mappa a mintákkal…"));
        // The new-folder button stays visible without samples but is disabled.
        EXPECT_EQ(offer.newButton->isEnabled(), c.info.samples);
        EXPECT_EQ(offer.quitButton->text(), QStringLiteral("Kilépés"));
        // Exactly one button must be the default. It is the last folder if one is known, otherwise
        // the new folder if there are samples, otherwise opening a folder.
        int defaults = 0;
        for (QPushButton* b : offer.findChildren<QPushButton*>()) {
            if (b->isDefault()) {
                ++defaults;
                EXPECT_EQ(b->text(), c.preferred);
            }
        }
        EXPECT_EQ(defaults, 1);
        offer.show();
        // Escape rejects the dialog, which counts as the Quit choice.
        QTest::keyClick(&offer, Qt::Key_Escape);
        EXPECT_FALSE(offer.isVisible());
        EXPECT_EQ(offer.choice(), StartChoice::Quit);
    }
}

TEST(StartOffer, EachButtonGivesItsChoice)
{
    // A last folder is given so that lastButton exists. Without one it would be null and could not
    // be clicked.
    const startup::StartOfferInfo info{"Gráfszerkesztő", "/tmp", "/tmp/Gráfok", true};
    const struct {
        // A pointer to a StartOffer member lets one loop click each button of a freshly built
        // dialog.
        QPushButton* startup::StartOffer::*button;
        StartChoice choice;
        int result;
    } cases[] = {
        {&startup::StartOffer::lastButton, StartChoice::LastFolder, QDialog::Accepted},
        {&startup::StartOffer::openButton, StartChoice::OpenFolder, QDialog::Accepted},
        {&startup::StartOffer::newButton, StartChoice::NewFolder, QDialog::Accepted},
        {&startup::StartOffer::quitButton, StartChoice::Quit, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        startup::StartOffer offer(info);
        offer.show();
        QTest::mouseClick(offer.*c.button, Qt::LeftButton);
        EXPECT_FALSE(offer.isVisible());
        EXPECT_EQ(offer.choice(), c.choice);
        // Only Quit closes the dialog as Rejected. Every other choice accepts it.
        EXPECT_EQ(offer.result(), c.result);
    }
}

namespace {

// A folder tree for the start: "start" without a catalogue (the current folder at the start),
// "jo" with one, "ures" empty, "tele" with a file but no catalogue, "minta" the samples, and the
// user's home "haza"; the settings file beside them.
class Settle : public ::testing::Test {
protected:
    Settle()
    {
        for (const char* folder : {"start", "jo", "ures", "tele", "minta", "haza"})
            QDir().mkdir(QLatin1String(folder));
        test_graphs::writeCatalogue({}, QStringLiteral("jo/grafok.txt"));
        writeBytes(QStringLiteral("tele/jegyzet.txt"), "x");
        test_graphs::writeCatalogue({{QStringLiteral("Minta"), QStringLiteral("m.txt")}},
                                    QStringLiteral("minta/grafok.txt"));
        test_graphs::writeGraphFile(QStringLiteral("minta/m.txt"), test_graphs::oneVertexGraph());
        // HOME is saved and pointed at "haza", so the suggested new folder and filesInHome stay
        // inside the test's folder tree.
        home_ = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(dir.path(QStringLiteral("haza"))));
        // The hook stands in for the offer's dialog. It records each StartOfferInfo and answers
        // with the next queued choice. Once the queue is empty it returns Quit, so
        // settleWorkFolder ends with false instead of offering forever.
        previousOffer_ = startup::setStartOfferHook([this](const startup::StartOfferInfo& info) {
            offers.push_back(info);
            if (choices.empty())
                return StartChoice::Quit;
            const StartChoice c = choices.front();
            choices.pop_front();
            return c;
        });
        // The start is in a folder without a catalogue, so settling needs the offer unless a
        // folder was given.
        QDir::setCurrent(dir.path(QStringLiteral("start")));
    }
    // The previous hook and HOME are put back so later tests see them unchanged.
    ~Settle() override
    {
        startup::setStartOfferHook(std::move(previousOffer_));
        qputenv("HOME", home_);
    }

    // A null examples argument selects "minta". An empty but non-null string, as in
    // WithoutSamplesNoNewFolderIsMade, stands for having no samples.
    bool settle(bool folderGiven = false, const QString& examples = {})
    {
        return startup::settleWorkFolder(QStringLiteral("Gráfbejáró"),
                                         examples.isNull() ? dir.path(QStringLiteral("minta")) : examples, settings,
                                         folderGiven);
    }
    // Paths are compared in canonical form, so relative paths and different spellings of the same
    // folder compare equal.
    QString current() const { return QDir::current().canonicalPath(); }
    qsizetype filesInHome() const
    {
        return QDir(dir.path(QStringLiteral("haza"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
    }
    QString path(const QString& name) const { return QDir(dir.path(name)).canonicalPath(); }

    WorkDir dir;
    QSettings settings{dir.path(QStringLiteral("beallitas.ini")), QSettings::IniFormat};
    std::deque<StartChoice> choices;
    std::vector<startup::StartOfferInfo> offers;
    // A default-constructed entry in answers.files acts as a cancelled dialog: it returns to the
    // offer without a message.
    testing_support::FileDialogAnswers answers;
    testing_support::MessageRecorder messages;

private:
    QByteArray home_;
    startup::StartOfferHook previousOffer_;
};

} // namespace

TEST_F(Settle, AFolderGivenOrACatalogueHereNeedsNoOffer)
{
    // With a folder given on the command line, the current folder is kept even though it has no
    // catalogue, and no offer is made.
    EXPECT_TRUE(settle(true));
    EXPECT_EQ(current(), path(QStringLiteral("start")));
    QDir::setCurrent(dir.path(QStringLiteral("jo")));
    // With a catalogue in the current folder, settling also needs no offer, and that folder is
    // remembered as the last one.
    EXPECT_TRUE(settle(false));
    EXPECT_EQ(current(), path(QStringLiteral("jo")));
    EXPECT_TRUE(offers.empty());
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(startup::lastFolder(settings), path(QStringLiteral("jo")));
}

TEST_F(Settle, QuittingLeavesAllAsItWas)
{
    // The first offer is answered with Quit because the choice queue is empty.
    EXPECT_FALSE(settle());
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].title, QStringLiteral("Gráfbejáró"));
    EXPECT_EQ(QDir(offers[0].folder).canonicalPath(), path(QStringLiteral("start")));
    EXPECT_EQ(offers[0].lastFolder, QString());
    EXPECT_TRUE(offers[0].samples);
    EXPECT_EQ(current(), path(QStringLiteral("start")));
    EXPECT_EQ(startup::lastFolder(settings), QString());
    // Quitting creates nothing in the home folder.
    EXPECT_EQ(filesInHome(), 0);
}

// Each refused folder says why and comes back to the offer; the first good one is entered.
TEST_F(Settle, OpeningAFolderTakesOnlyOneWithACatalogue)
{
    // Trace: the first dialog is cancelled, "ures" has no catalogue, "nincs" does not exist, and
    // "jo" is entered. That makes four offers and two messages.
    choices = {StartChoice::OpenFolder, StartChoice::OpenFolder, StartChoice::OpenFolder, StartChoice::OpenFolder};
    answers.files = {{},
                     {dir.path(QStringLiteral("ures")), 0},
                     {dir.path(QStringLiteral("nincs")), 0},
                     {dir.path(QStringLiteral("jo")), 0}};
    EXPECT_TRUE(settle());
    EXPECT_EQ(offers.size(), 4u);
    EXPECT_EQ(answers.lastMode, widgets::FileDialogMode::Folder);
    EXPECT_EQ(answers.asked.value(0), QStringLiteral("Katalógust tartalmazó mappa megnyitása"));
    // With no last folder, the folder dialog starts in the home folder.
    EXPECT_EQ(answers.lastSuggested, dir.path(QStringLiteral("haza")));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("A(z) „%1” mappában nincs gráfkatalógus („grafok.txt”).")
                                                 .arg(dir.path(QStringLiteral("ures")))));
    EXPECT_EQ(messages.texts[1], QStringLiteral("A(z) „%1” mappa nem nyitható meg: a mappa nem létezik.")
                                     .arg(dir.path(QStringLiteral("nincs"))));
    EXPECT_EQ(current(), path(QStringLiteral("jo")));
    EXPECT_EQ(startup::lastFolder(settings), path(QStringLiteral("jo")));
}

TEST_F(Settle, ANewFolderWithTheSamplesIsMadeAndEntered)
{
    choices = {StartChoice::NewFolder};
    // The dialog is answered with the suggested path, HOME's "Gráfok".
    answers.files = {{dir.path(QStringLiteral("haza/Gráfok")), 0}};
    EXPECT_TRUE(settle());
    EXPECT_EQ(answers.lastMode, widgets::FileDialogMode::NewFolder);
    EXPECT_EQ(answers.asked.value(0), QStringLiteral("Új mappa a mintagráfokkal"));
    EXPECT_EQ(answers.lastSuggested, dir.path(QStringLiteral("haza/Gráfok")));
    EXPECT_TRUE(messages.texts.isEmpty()) << messages.texts.join(u'\n').toStdString();
    EXPECT_EQ(current(), path(QStringLiteral("haza/Gráfok")));
    // The new folder receives the samples' catalogue and graph file.
    EXPECT_EQ(QDir::current().entryList(QDir::Files, QDir::Name), (QStringList{"grafok.txt", "m.txt"}));
    EXPECT_EQ(startup::lastFolder(settings), path(QStringLiteral("haza/Gráfok")));
}

TEST_F(Settle, ANewFolderThatCannotBeMadeSaysWhyAndOffersAgain)
{
    choices = {StartChoice::NewFolder, StartChoice::NewFolder, StartChoice::NewFolder, StartChoice::NewFolder};
    // Trace: "tele" is not empty, giving a message. The second dialog is cancelled. "jo" is
    // refused at the question, then opened at the second asking.
    answers.files = {{dir.path(QStringLiteral("tele")), 0},
                     {},
                     {dir.path(QStringLiteral("jo")), 0},
                     {dir.path(QStringLiteral("jo")), 0}};
    // The answers given to the questions, in order, are "no" and then "yes".
    testing_support::QuestionRecorder questions(true, {false, true});
    EXPECT_TRUE(settle());
    EXPECT_EQ(offers.size(), 4u);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(
        QStringLiteral("A(z) „%1” mappa már létezik, és nem üres").arg(dir.path(QStringLiteral("tele")))));
    // A folder that holds a catalogue is opened only when the user says so.
    EXPECT_EQ(questions.texts, QStringList(2, QStringLiteral("A(z) „%1” mappában már van gráfkatalógus. Megnyitja?")
                                                  .arg(dir.path(QStringLiteral("jo")))));
    EXPECT_EQ(current(), path(QStringLiteral("jo")));
    // Opening "jo" copies no samples into it, and "tele" keeps only its own file.
    EXPECT_EQ(QDir(dir.path(QStringLiteral("jo"))).entryList(QDir::Files), QStringList{"grafok.txt"});
    EXPECT_EQ(QDir(dir.path(QStringLiteral("tele"))).entryList(QDir::Files), QStringList{"jegyzet.txt"});
}

TEST_F(Settle, WithoutSamplesNoNewFolderIsMade)
{
    choices = {StartChoice::NewFolder};
    // Without samples, choosing a new folder opens no dialog. It gives a message and returns to
    // the offer, whose empty queue then quits. That makes two offers and a false result.
    EXPECT_FALSE(settle(false, QStringLiteral("")));
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_FALSE(offers[0].samples);
    EXPECT_TRUE(answers.asked.isEmpty());
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("mintagráfjai nem találhatók")));
}

// The last folder is offered while it holds a catalogue, and the folder dialog starts there.
TEST_F(Settle, TheLastFolderIsOfferedWhileItHoldsACatalogue)
{
    QDir::setCurrent(dir.path(QStringLiteral("jo")));
    // "jo" is remembered as the last folder before the start moves back to a folder without a
    // catalogue.
    startup::rememberCurrentFolder(settings);
    QDir::setCurrent(dir.path(QStringLiteral("start")));
    // The open-folder dialog gets no answer and returns to the offer. The second offer takes the
    // last folder.
    choices = {StartChoice::OpenFolder, StartChoice::LastFolder};
    EXPECT_TRUE(settle());
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].lastFolder, path(QStringLiteral("jo")));
    EXPECT_EQ(answers.lastSuggested, path(QStringLiteral("jo")));
    EXPECT_EQ(current(), path(QStringLiteral("jo")));

    // Once its catalogue is gone, "jo" is no longer offered as the last folder, and the empty
    // choice queue quits.
    QFile::remove(dir.path(QStringLiteral("jo/grafok.txt")));
    QDir::setCurrent(dir.path(QStringLiteral("start")));
    offers.clear();
    EXPECT_FALSE(settle());
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].lastFolder, QString());
}
