#include "startup/languagechooser.h"

#include "startup/language.h"
#include "startup/settings.h"
#include "widgets/message.h"

namespace startup {

LanguageChooser::LanguageChooser(QWidget* parent) : QComboBox(parent)
{
    for (const QString& code : languageCodes())
        addItem(languageName(code), code);
    setCurrentIndex(int(languageCodes().indexOf(currentLanguage())));
    //: The tooltip of the language list in the main windows.
    setToolTip(tr("A program nyelve"));
    connect(this, &QComboBox::activated, this, &LanguageChooser::choose);
}

void LanguageChooser::choose(int index)
{
    const QString code = itemData(index).toString();
    if (code == currentLanguage())
        return;
    rememberLanguage(*openSettings(), code);
    emit languageChosen(code);
    // Told in the language chosen, which the user reads.
    const QString previous = currentLanguage();
    installLanguage(code);
    widgets::showMessage(tr("A választott nyelv a program következő indításakor lép életbe."));
    installLanguage(previous);
}

} // namespace startup
