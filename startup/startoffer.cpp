/*
 * Settles the working folder of a program with windows when no folder was given and the current
 * one holds no catalogue. settleWorkFolder shows the start offer in a loop. askStartChoice shows
 * the StartOffer dialog, or calls an installed hook in its place. Each choice either enters a
 * folder and records it in the settings, or shows a message and lets the offer come back. The hook
 * lives in one function-local static that setStartOfferHook and askStartChoice share.
 */
#include "startup/startoffer.h"

#include "startup/texts.h"
#include "startup/workfolder.h"
#include "toolkit/error.h"
#include "widgets/filedialog.h"
#include "widgets/message.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace startup {

namespace t = texts;

StartOffer::StartOffer(const StartOfferInfo& info, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(info.title);
    auto* layout = new QVBoxLayout(this);
    // The paths use native separators, and the label is plain text, so a folder name with markup
    // characters shows as it is.
    QString message = t::offerNoCatalogue + QLatin1Char('\n') + QDir::toNativeSeparators(info.folder) +
                      QStringLiteral("\n\n") + t::offerWhat;
    if (!info.lastFolder.isEmpty())
        message +=
            QStringLiteral("\n\n") + t::offerLast + QLatin1Char('\n') + QDir::toNativeSeparators(info.lastFolder);
    text = new QLabel(message, this);
    text->setWordWrap(true);
    text->setTextFormat(Qt::PlainText);
    text->setMinimumWidth(380);
    layout->addWidget(text);
    layout->addSpacing(8);

    auto* buttons = new QHBoxLayout;
    // Each button records its choice and ends the dialog, and only Quit ends it as rejected.
    // askStartChoice reads choice() and ignores the exec result.
    auto button = [&](const QString& caption, StartChoice choice) {
        auto* b = new QPushButton(caption, this);
        // Auto-default is off so that moving focus between buttons does not change which one Enter
        // presses; the one set as default below keeps that role.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, choice] {
            choice_ = choice;
            done(choice == StartChoice::Quit ? Rejected : Accepted);
        });
        buttons->addWidget(b);
        return b;
    };
    if (!info.lastFolder.isEmpty())
        lastButton = button(t::lastButton, StartChoice::LastFolder);
    openButton = button(t::openButton, StartChoice::OpenFolder);
    newButton = button(t::newButton, StartChoice::NewFolder);
    // Without samples the new-folder button is still shown, but disabled.
    newButton->setEnabled(info.samples);
    buttons->addStretch(1);
    quitButton = button(t::quitButton, StartChoice::Quit);
    layout->addLayout(buttons);

    // Enter opens the last folder again; on the first start it makes the folder of samples.
    QPushButton* preferred = lastButton ? lastButton : info.samples ? newButton : openButton;
    preferred->setDefault(true);
    preferred->setFocus();
    // Esc and closing the window quit: choice_ stays Quit.
}

namespace {

StartOfferHook& startOfferHook()
{
    // Being a function-local static, the hook is built on first use, whatever order static objects
    // are initialised in.
    static StartOfferHook hook;
    return hook;
}

// Enters the folder and remembers it; says why not in a message box.
bool enterAndRemember(const QString& folder, QSettings& settings)
{
    try {
        enterFolder(folder);
    } catch (const toolkit::Error& e) {
        widgets::showMessage(e.message());
        return false;
    }
    rememberCurrentFolder(settings);
    return true;
}

// Returns false for a cancelled dialog (an empty name), a folder that cannot be read and searched,
// or one without a catalogue. The last two show a message. settleWorkFolder then shows the offer
// again.
bool openChosenFolder(const QString& startIn, QSettings& settings)
{
    const QString folder =
        widgets::chooseFile(nullptr, widgets::FileDialogMode::Folder, t::openCaption, {}, startIn).fileName;
    if (folder.isEmpty())
        return false;
    try {
        // A folder that cannot be entered says so rather than that it has no catalogue.
        checkFolder(folder);
    } catch (const toolkit::Error& e) {
        widgets::showMessage(e.message());
        return false;
    }
    if (!holdsCatalogue(folder)) {
        widgets::showMessage(t::noCatalogueIn.arg(folder));
        return false;
    }
    return enterAndRemember(folder, settings);
}

// Returns false if the samples are missing, the dialog is cancelled, the user declines to open a
// folder that already has a catalogue, or makeSampleFolder throws. In that last case its message,
// which says what was removed, is shown.
bool makeNewFolder(const QString& examples, QSettings& settings)
{
    if (examples.isEmpty()) {
        widgets::showMessage(t::samplesMissing);
        return false;
    }
    const QString folder =
        widgets::chooseFile(nullptr, widgets::FileDialogMode::NewFolder, t::newCaption, {}, proposedNewFolder())
            .fileName;
    if (folder.isEmpty())
        return false;
    try {
        if (makeSampleFolder(folder, examples) == NewFolder::HoldsCatalogue &&
            !widgets::askQuestion(t::askOpenExisting.arg(folder)))
            return false;
    } catch (const toolkit::Error& e) {
        widgets::showMessage(e.message());
        return false;
    }
    return enterAndRemember(folder, settings);
}

} // namespace

StartChoice askStartChoice(const StartOfferInfo& info)
{
    // An empty std::function tests false, so the dialog is shown when no hook is installed.
    if (startOfferHook()) {
        StartOfferHook hook = startOfferHook(); // the hook may replace itself while it runs
        return hook(info);
    }
    StartOffer offer(info);
    offer.exec();
    return offer.choice();
}

StartOfferHook setStartOfferHook(StartOfferHook hook)
{
    // The old hook is moved out before the new one is moved in, so the caller gets it back and can
    // restore it later.
    StartOfferHook previous = std::move(startOfferHook());
    startOfferHook() = std::move(hook);
    return previous;
}

bool settleWorkFolder(const QString& title, const QString& examples, QSettings& settings, bool folderGiven)
{
    // A folder given on the command line has already been entered by runProgram, so the current
    // path is that folder.
    if (folderGiven || holdsCatalogue(QDir::currentPath())) {
        rememberCurrentFolder(settings);
        return true;
    }
    for (;;) {
        QString last = lastFolder(settings);
        // A last folder that lost its catalogue is dropped: the offer then has no last-folder
        // button, and the open dialog starts in the home folder.
        if (!holdsCatalogue(last))
            last.clear();
        const StartOfferInfo info{title, QDir::currentPath(), last, !examples.isEmpty()};
        switch (askStartChoice(info)) {
        case StartChoice::LastFolder:
            // The emptiness check covers a hook that answers LastFolder when no such button was
            // offered.
            if (!last.isEmpty() && enterAndRemember(last, settings))
                return true;
            break;
        case StartChoice::OpenFolder:
            if (openChosenFolder(last.isEmpty() ? QDir::homePath() : last, settings))
                return true;
            break;
        case StartChoice::NewFolder:
            if (makeNewFolder(examples, settings))
                return true;
            break;
        case StartChoice::Quit:
            // Only Quit leaves the loop without a folder; every failed choice leads back to the
            // offer.
            return false;
        }
    }
}

} // namespace startup
