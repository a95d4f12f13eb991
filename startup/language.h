#pragma once
// The interface's language: Hungarian (the texts as written) or English (translations/).
// The system's locale chooses it, unless the user chose one in a main window (remembered in the
// settings) or on the command line ("--lang hu|en", for that run only). File formats, file names
// and the catalogue's contents are the same in every language.
#include <QString>
#include <QStringList>

class QSettings;

namespace startup {

// The languages' codes, as "--lang" and the settings take them: "hu", "en".
QStringList languageCodes();
// The language's own name, for the choice in the main windows: "Magyar", "English".
QString languageName(const QString& code);

// The language of this run: `requested` (the command line's, when given), else the one remembered
// in the settings, else the system locale's ("hu" for a Hungarian locale, "en" otherwise).
QString chooseLanguage(const QString& requested, const QSettings& settings);
// The language the user chose in a main window, for the next runs.
void rememberLanguage(QSettings& settings, const QString& code);
// The language remembered in the settings; empty when none was chosen.
QString rememberedLanguage(const QSettings& settings);

// Installs the program's and Qt's own translations for the language (replacing any installed
// before); an application object must exist. Returns whether the language is now in use.
bool installLanguage(const QString& code);
// The language installed last ("hu" before any).
QString currentLanguage();

} // namespace startup
