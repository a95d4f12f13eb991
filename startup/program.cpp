#include "startup/program.h"

#include "startup/language.h"
#include "startup/settings.h"
#include "startup/startoffer.h"
#include "startup/texts.h"
#include "startup/workfolder.h"
#include "toolkit/articles.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "widgets/app.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <cstdio>
#include <memory>
#include <optional>

namespace startup {

namespace t = texts;

namespace {

const QString helpOption = QStringLiteral("--help");
const QString shortHelpOption = QStringLiteral("-h");
const QString versionOption = QStringLiteral("--version");
const QString languageOption = QStringLiteral("--lang");
const QString endOfOptions = QStringLiteral("--");

Request bad(const Program& program, const QString& why)
{
    Request r;
    r.kind = Request::Kind::Bad;
    r.message = why + QLatin1Char('\n') + t::seeHelp.arg(program.name);
    return r;
}

} // namespace

Request parseArguments(const Program& program, const QStringList& arguments)
{
    bool help = false;
    bool version = false;
    bool command = false;
    QString unknown;
    QStringList folders;
    bool optionsEnded = false;
    QString language;
    bool languageMissing = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (optionsEnded)
            folders << a;
        else if (a == languageOption || a.startsWith(languageOption + QLatin1Char('='))) {
            // "--lang en" or "--lang=en"; the windowless commands take it too.
            if (a == languageOption) {
                if (i + 1 < arguments.size())
                    language = arguments[++i];
                else
                    languageMissing = true;
            } else
                language = a.mid(languageOption.size() + 1);
        } else if (a == endOfOptions)
            optionsEnded = true;
        else if (a == helpOption || a == shortHelpOption)
            help = true;
        else if (a == versionOption)
            version = true;
        else if (program.commandOptions.contains(a))
            command = true;
        else if (a.startsWith(QLatin1Char('-'))) {
            if (unknown.isEmpty())
                unknown = a;
        } else
            folders << a;
    }
    Request r;
    if (languageMissing || (!language.isEmpty() && !languageCodes().contains(language)) ||
        (language.isEmpty() && arguments.contains(languageOption + QLatin1Char('='))))
        return bad(program, t::badLanguage.arg(language, languageCodes().join(QStringLiteral(", "))));
    r.language = language;
    if (help)
        r.kind = Request::Kind::Help;
    else if (version)
        r.kind = Request::Kind::Version;
    else if (command) {
        // The command's own parser reads everything, its files and options.
        r.kind = Request::Kind::Command;
        r.arguments = arguments;
        r.arguments.removeAll(languageOption + QLatin1Char('=') + language);
        const qsizetype at = r.arguments.indexOf(languageOption);
        if (at >= 0)
            r.arguments.remove(at, 2);
    } else if (!unknown.isEmpty())
        return bad(program, t::unknownOption.arg(unknown));
    else if (folders.size() > 1) {
        QStringList quoted;
        for (const QString& f : folders)
            //: A folder name in quotes, in a list of them.
            quoted << QCoreApplication::translate("startup", "„%1”").arg(f);
        return bad(program, t::tooManyFolders.arg(quoted.join(QStringLiteral(", "))));
    } else
        r.folder = folders.value(0);
    return r;
}

QString helpText(const Program& program, const QString& examples)
{
    QStringList lines{t::usageTitle, t::usageWindows.arg(program.name)};
    for (const QString& usage : program.commandUsage)
        lines << QStringLiteral("  ") + usage;
    lines << t::usageHelpVersion.arg(program.name) << QString()
          << program.title + QStringLiteral(": ") + program.summary << QString() << t::folderHelp;
    if (!program.commandHelp.isEmpty())
        lines << program.commandHelp;
    lines << t::helpHelp << t::versionHelp << t::languageHelp << QString()
          << (examples.isEmpty() ? t::noSamples : t::samplesAt.arg(QDir::toNativeSeparators(examples)));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString versionText(const Program& program)
{
    return QStringLiteral("%1 (%2) %3\n").arg(program.name, program.title, QStringLiteral(GRAFBEJARO_VERSION));
}

int print(const Answer& answer)
{
    std::fwrite(answer.output.constData(), 1, std::size_t(answer.output.size()), stdout);
    // As a message box shows a message: the articles before numbers and names chosen (the lower
    // layers' messages keep "a(z)").
    const QByteArray error = toolkit::chooseArticles(answer.error).toUtf8();
    std::fwrite(error.constData(), 1, std::size_t(error.size()), stderr);
    std::fflush(stdout);
    return answer.status;
}

QString programFolder()
{
    // The file itself, through any link to it (a link in /usr/bin, say).
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!self.isEmpty())
        return QFileInfo(self).absolutePath();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

int runProgram(int argc, char** argv, Program (*makeProgram)(), const CommandRunner& command,
               const WindowsRunner& windows)
{
    toolkit::ignoreFileSizeSignal();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Everything that opens no window runs without a display. The language of the help and of the
    // messages is chosen first; a translation needs an application object, a windowless one here.
    // A command gets one of the offscreen platform, which gives the fonts of pictures and pages
    // without a display; standard error then carries our messages alone, not the platform's notes
    // about its setting.
    const Request request = parseArguments(makeProgram(), arguments);
    int qtArgc = 1; // Qt reads no option of ours: it gets the program's name alone.
    std::optional<QCoreApplication> texts;
    std::optional<QGuiApplication> commandApp;
    if (request.kind == Request::Kind::Command) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        });
        commandApp.emplace(qtArgc, argv);
    } else if (request.kind != Request::Kind::Windows)
        texts.emplace(qtArgc, argv);
    if (request.kind != Request::Kind::Windows) {
        const std::unique_ptr<QSettings> settings = openSettings();
        installLanguage(chooseLanguage(request.language, *settings));
    }
    const Program program = makeProgram();
    switch (request.kind) {
    case Request::Kind::Help:
        return print({0, helpText(program, examplesFolder(programFolder())).toUtf8(), {}});
    case Request::Kind::Version:
        return print({0, versionText(program).toUtf8(), {}});
    case Request::Kind::Bad:
        return print({exitBadArguments, {}, request.message + QLatin1Char('\n')});
    case Request::Kind::Command:
        return print(command(request.arguments));
    case Request::Kind::Windows:
        break;
    }
    if (!request.folder.isEmpty()) {
        try {
            enterFolder(request.folder);
        } catch (const toolkit::Error& e) {
            return print({exitBadArguments, {}, e.message() + QLatin1Char('\n')});
        }
    }
    QApplication app(qtArgc, argv);
    widgets::setupApplication(app);
    const std::unique_ptr<QSettings> settings = openSettings();
    installLanguage(chooseLanguage(request.language, *settings));
    const Program shown = makeProgram(); // in the chosen language
    // Message boxes carry the program's name.
    QGuiApplication::setApplicationDisplayName(shown.title);
    QGuiApplication::setDesktopFileName(shown.desktopId);
    const QIcon icon = QIcon::fromTheme(shown.desktopId);
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    if (!settleWorkFolder(shown.title, examplesFolder(programFolder()), *settings, !request.folder.isEmpty()))
        return 0;
    return windows(app);
}

} // namespace startup
