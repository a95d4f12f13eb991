#include "startup/language.h"

#include "startup/settings.h"
#include "widgets/app.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace startup {

namespace {

const QString hungarian = QStringLiteral("hu");
const QString english = QStringLiteral("en");
const QString languageKey = QStringLiteral("language");

struct Installed {
    QString code = hungarian;
    std::unique_ptr<QTranslator> program;
};

Installed& installed()
{
    static Installed state;
    return state;
}

} // namespace

QStringList languageCodes()
{
    return {hungarian, english};
}

QString languageName(const QString& code)
{
    // Each language is named in itself, so that it can be found whichever is shown.
    if (code == english)
        return QStringLiteral("English");
    return QStringLiteral("Magyar");
}

QString chooseLanguage(const QString& requested, const QSettings& settings)
{
    if (languageCodes().contains(requested))
        return requested;
    const QString remembered = rememberedLanguage(settings);
    if (!remembered.isEmpty())
        return remembered;
    // The languages the user reads, best first (LANGUAGE, else LC_ALL, LC_MESSAGES, LANG).
    const QStringList reads = QLocale::system().uiLanguages();
    return !reads.isEmpty() && reads.front().startsWith(hungarian) ? hungarian : english;
}

void rememberLanguage(QSettings& settings, const QString& code)
{
    if (languageCodes().contains(code))
        settings.setValue(languageKey, code);
}

QString rememberedLanguage(const QSettings& settings)
{
    const QString code = settings.value(languageKey).toString();
    return languageCodes().contains(code) ? code : QString();
}

bool installLanguage(const QString& code)
{
    if (!languageCodes().contains(code) || !QCoreApplication::instance())
        return false;
    Installed& state = installed();
    if (state.program) {
        QCoreApplication::removeTranslator(state.program.get());
        state.program.reset();
    }
    // The program's texts are written in Hungarian: only other languages need a translation.
    if (code != hungarian) {
        auto program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/grafbejaro_%1.qm").arg(code)))
            return false;
        QCoreApplication::installTranslator(program.get());
        state.program = std::move(program);
    }
    // Qt's own dialogs and buttons, where Qt's translations are installed.
    widgets::installQtTranslation(QLocale(code));
    state.code = code;
    return true;
}

QString currentLanguage()
{
    return installed().code;
}

} // namespace startup
