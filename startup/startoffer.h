#pragma once
// The offer a program makes when it starts in a folder without a catalogue and no folder was
// given (as when it is started from the desktop's menu): open a folder that holds a catalogue,
// make a new folder with the samples, or quit. When the folder of the last run still holds a
// catalogue, a button opens it again and is the default one; the folder dialog starts there.
// Tests install a hook that answers in place of the dialog.
#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QSettings;

namespace startup {

enum class StartChoice { LastFolder, OpenFolder, NewFolder, Quit };

// What the offer shows.
struct StartOfferInfo {
    QString title;       // the program's title, the dialog's caption
    QString folder;      // the current folder, which holds no catalogue
    QString lastFolder;  // the last working folder when it still holds a catalogue; else empty
    bool samples = true; // whether the samples were found (a new folder can be made)
};

class StartOffer : public QDialog {
public:
    explicit StartOffer(const StartOfferInfo& info, QWidget* parent = nullptr);

    // The button pressed; Quit after Esc or closing the window.
    StartChoice choice() const { return choice_; }

    QLabel* text;
    QPushButton* lastButton = nullptr; // none without a last folder
    QPushButton* openButton;
    QPushButton* newButton;
    QPushButton* quitButton;

private:
    StartChoice choice_ = StartChoice::Quit;
};

// Shows the offer modally and gives the choice, or asks the hook.
StartChoice askStartChoice(const StartOfferInfo& info);

using StartOfferHook = std::function<StartChoice(const StartOfferInfo&)>;
// Installs hook (or removes it with an empty one); returns the previous hook.
StartOfferHook setStartOfferHook(StartOfferHook hook);

// Settles the working folder of a program with windows. With a folder given (already entered) or
// a catalogue in the current folder, that folder; otherwise the offer, as often as a choice fails
// (a folder without a catalogue, a folder that cannot be made), until a folder is entered or the
// user quits. Remembers the folder entered. Returns false when the user quits.
bool settleWorkFolder(const QString& title, const QString& examples, QSettings& settings, bool folderGiven);

} // namespace startup
