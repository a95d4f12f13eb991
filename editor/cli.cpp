/*
 * Carries out the editor's windowless commands: runCommandLine calls runCommand, which hands any
 * argument list containing --random to runRandom and otherwise performs --import or --export. Both
 * paths read every argument first. An unknown, repeated or misplaced option fails with its message
 * followed by the usage text and exit status exitBadInput. Checks on the output path come before
 * any input is read or any graph is generated. Each toolkit::Error thrown along the way becomes
 * the message, again with exitBadInput.
 */
#include "editor/cli.h"

#include "editor/exchangeui.h"
#include "editor/randomgraphdialog.h"
#include "editor/texts.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "graph/graph.h"
#include "toolkit/error.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <charconv>
#include <limits>
#include <map>
#include <optional>

namespace editor {

namespace t = texts::cli;

startup::Program program()
{
    // The title, description, usage lines and option help go through QCoreApplication::translate
    // in the editor::commandLine context, while the program name, the identifier and the option
    // names stay untranslated.
    return startup::Program{
        QStringLiteral("szerkeszto"),
        QCoreApplication::translate("editor::commandLine", "Gráfszerkesztő"),
        QStringLiteral("hu.example.grafszerkeszto"),
        QCoreApplication::translate("editor::commandLine",
                                    "gráfok létrehozása, rajzolása és szerkesztése a munkamappa katalógusában\n"
                                    "(„grafok.txt”), gráfok importálása és exportálása."),
        {QStringLiteral("--import"), QStringLiteral("--export"), QStringLiteral("--random"), QStringLiteral("--seed"),
         QStringLiteral("--directed"), QStringLiteral("--weights"), QStringLiteral("--density"),
         QStringLiteral("--tree"), QStringLiteral("--connected"), QStringLiteral("--force")},
        {QCoreApplication::translate("editor::commandLine",
                                     "szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]"),
         QCoreApplication::translate("editor::commandLine",
                                     "szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]"),
         t::usageRandom},
        QCoreApplication::translate(
            "editor::commandLine",
            "  --import   ablak nélkül gráffájlba olvas be egy DOT- vagy GraphML-fájlt\n"
            "             (katalógusbejegyzést nem vesz fel)\n"
            "  --export   ablak nélkül DOT-, GraphML-, PNG- vagy SVG-fájlba írja ki a gráffájlt\n"
            "  --random   ablak nélkül N szögpontú véletlen gráfot ír a gráffájlba (2 ≤ N ≤ 100);\n"
            "             ugyanaz a MAG ugyanazokkal a kapcsolókkal mindig ugyanazt a fájlt adja\n"
            "  --directed irányított gráf\n"
            "  --weights  súlyozott gráf, a súlyok MIN és MAX közöttiek (a 0 kivételével),\n"
            "             például -5..20\n"
            "  --density  minden szögpontpár P valószínűséggel kap élt (alapértelmezés: 0,3)\n"
            "  --tree     véletlen fa (irányítva az 1. szögpontból kifelé)\n"
            "  --connected  véletlen feszítőfa és további élek 0,1 valószínűséggel: összefüggő\n"
            "             gráf (irányítva minden szögpont elérhető az 1.-ből)\n"
            "  --force    a meglévő kimeneti fájlt is felülírja")};
}

namespace {

using Options = graph::RandomGraphOptions;

// Options that belong to --random alone: those with a value, and the flags.
const QStringList randomValueOptions = {QStringLiteral("--random"), QStringLiteral("--seed"),
                                        QStringLiteral("--weights"), QStringLiteral("--density")};
// --force is kept out of these lists because runCommand accepts it for --import and --export too,
// whereas runCommand refuses every name listed here.
const QStringList randomFlags = {QStringLiteral("--directed"), QStringLiteral("--tree"), QStringLiteral("--connected")};

// A decimal integer (an optional sign, then digits only), if it fits.
template <typename Int>
std::optional<Int> parseInteger(const QString& text)
{
    // The pattern rejects empty text, spaces and trailing junk that from_chars would stop at, so
    // "12abc" fails here rather than reading 12.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const QByteArray bytes = text.toLatin1();
    // from_chars takes no leading '+', so it is skipped; a '-' stays for from_chars to handle.
    const char* first = bytes.constData() + (bytes.startsWith('+') ? 1 : 0);
    const char* last = bytes.constData() + bytes.size();
    Int value{};
    // A value too big for Int gives result_out_of_range, so "4294967296" as std::uint32_t yields
    // nullopt rather than a wrapped number.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last)
        return std::nullopt;
    return value;
}

// "MIN..MAX".
std::optional<std::pair<std::int32_t, std::int32_t>> parseWeightRange(const QString& text)
{
    // The order of the two ends is not checked here, so "20..-5" parses as the pair (20, -5).
    static const QRegularExpression pattern(QStringLiteral("^([+-]?[0-9]+)\\.\\.([+-]?[0-9]+)$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const auto low = parseInteger<std::int32_t>(m.captured(1));
    const auto high = parseInteger<std::int32_t>(m.captured(2));
    if (!low || !high)
        return std::nullopt;
    return std::pair{*low, *high};
}

// A chance from 0 to 1 with at most six decimals (a point or a comma), in millionths: exact, with
// no floating point.
std::optional<std::int32_t> parseDensity(const QString& text)
{
    // Only a leading 0 or 1 is allowed, so "2" or ".5" fail. "0,25" gives whole 0 and fraction
    // 250000; "1.5" gives certain + 500000, which exceeds certain and is refused.
    static const QRegularExpression pattern(QStringLiteral("^([01])(?:[.,]([0-9]{1,6}))?$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const std::int32_t whole = m.captured(1).toInt();
    // leftJustified pads on the right, turning "25" into "250000" millionths; with no fraction the
    // empty capture becomes "000000", that is 0.
    const std::int32_t fraction = m.captured(2).leftJustified(6, QLatin1Char('0')).toInt();
    const std::int32_t value = whole * Options::certain + fraction;
    if (value > Options::certain)
        return std::nullopt;
    return value;
}

// szerkeszto --random N --seed S [--directed] [--weights MIN..MAX] [--density P | --tree |
// --connected] OUT.txt [--force]. Every argument is checked before the output file is looked at.
int runRandom(const QStringList& arguments, QString& message)
{
    // Keyed by option name; presence is tested with count() before operator[], because operator[]
    // would insert an empty value for an option that was never given.
    std::map<QString, QString> values;
    bool directed = false;
    bool tree = false;
    bool connected = false;
    bool force = false;
    QStringList files;
    // Every argument error appends the usage text and yields exitBadInput.
    auto fail = [&message](const QString& why) {
        message = why + QLatin1Char('\n') + t::usage;
        return exitBadInput;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (randomValueOptions.contains(a)) {
            // A following argument that begins with "--" counts as missing, so "--random --seed 5"
            // reports the missing N instead of taking "--seed" as it; "-5..20" has a single dash
            // and is accepted.
            if (i + 1 >= arguments.size() || arguments[i + 1].startsWith(QLatin1String("--")))
                return fail(t::missingValue.arg(a));
            if (values.count(a) != 0)
                return fail(t::repeated.arg(a));
            // The pre-increment consumes the value so the loop does not treat it as a file name.
            values[a] = arguments[++i];
        } else if (randomFlags.contains(a) || a == QLatin1String("--force")) {
            // Binds to the flag that matches the name; the only name left for the last branch is
            // --force.
            bool& flag = a == QLatin1String("--directed")    ? directed
                         : a == QLatin1String("--tree")      ? tree
                         : a == QLatin1String("--connected") ? connected
                                                             : force;
            if (flag)
                return fail(t::repeated.arg(a));
            flag = true;
        } else if (a == QLatin1String("--import") || a == QLatin1String("--export"))
            return fail(t::oneCommand);
        else if (a.startsWith(QLatin1String("--")))
            return fail(t::unknownOption.arg(a));
        else
            files << a;
    }
    Options options;
    // This entry is always present: runCommand calls here only when --random is among the
    // arguments, and the loop either stored its value or returned.
    const QString countText = values[QStringLiteral("--random")];
    const auto count = parseInteger<int>(countText);
    if (!count || *count < Options::minCount || *count > Options::maxCount)
        return fail(t::badCount.arg(countText, QString::number(Options::minCount), QString::number(Options::maxCount)));
    options.count = *count;
    if (values.count(QStringLiteral("--seed")) == 0)
        return fail(t::missingSeed);
    const QString seedText = values[QStringLiteral("--seed")];
    // A leading '-' is refused before parsing, so even "-0" never becomes a seed.
    const auto seed = seedText.startsWith(QLatin1Char('-')) ? std::nullopt : parseInteger<std::uint32_t>(seedText);
    if (!seed)
        return fail(t::badSeed.arg(seedText, QString::number(std::numeric_limits<std::uint32_t>::max())));
    options.seed = *seed;
    options.directed = directed;
    if (values.count(QStringLiteral("--weights")) != 0) {
        const QString text = values[QStringLiteral("--weights")];
        const auto range = parseWeightRange(text);
        if (!range)
            return fail(t::badWeights.arg(text));
        options.weighted = true;
        options.minWeight = range->first;
        options.maxWeight = range->second;
    }
    const bool density = values.count(QStringLiteral("--density")) != 0;
    // --density, --tree and --connected exclude each other; counting them as ints catches any two
    // or all three at once.
    if (int(density) + int(tree) + int(connected) > 1)
        return fail(t::oneShape);
    if (density) {
        const QString text = values[QStringLiteral("--density")];
        const auto chance = parseDensity(text);
        if (!chance)
            return fail(t::badDensity.arg(text));
        options.density = *chance;
    }
    // With none of the three, the shape is Density, using options.density as left by Options
    // unless --density set it.
    options.shape = tree ? Options::Shape::Tree : connected ? Options::Shape::Connected : Options::Shape::Density;
    // The file count is checked only after every option, so a bad option is reported before a
    // missing or extra file.
    if (files.size() != 1)
        return fail(t::oneFile);
    const QString& out = files[0];
    try {
        graph::checkRandomGraphOptions(options);
        const QFileInfo target(out);
        // A path whose name is the catalogue's file name is refused even with --force; a folder of
        // that name is left for the later checks.
        if (target.fileName() == graph::catalogue::fileName && !target.isDir())
            throw toolkit::Error(texts::newGraph::catalogueFile.arg(out));
        // isSymLink is asked too because QFileInfo::exists follows links and reports false for a
        // dangling one.
        if ((target.exists() || target.isSymLink()) && !force)
            throw toolkit::Error(t::exists.arg(out));
        graph::checkOutputFile(out);
        // The graph is generated only after every check on the options and the output path has
        // passed.
        makeRandomGraph(options, out).save(out);
    } catch (const toolkit::Error& e) {
        message = e.message();
        return exitBadInput;
    }
    return 0;
}

} // namespace

// Any --random anywhere in the list decides the mode, even when it follows --import or --export;
// runRandom then refuses those.
int runCommand(const QStringList& arguments, QString& message, QString* output)
{
    if (arguments.contains(QStringLiteral("--random")))
        return runRandom(arguments, message);
    bool import = false;
    bool exportGraph = false;
    bool force = false;
    QStringList files;
    // Unlike runRandom, a repeated --import, --export or --force is not refused here; giving both
    // --import and --export is caught below.
    for (const QString& a : arguments) {
        if (a == QLatin1String("--import"))
            import = true;
        else if (a == QLatin1String("--export"))
            exportGraph = true;
        else if (a == QLatin1String("--force"))
            force = true;
        else if (randomValueOptions.contains(a) || randomFlags.contains(a)) {
            message = t::randomOnly.arg(a) + QLatin1Char('\n') + t::usage;
            return exitBadInput;
        } else if (a.startsWith(QLatin1String("--"))) {
            message = t::unknownOption.arg(a) + QLatin1Char('\n') + t::usage;
            return exitBadInput;
        } else
            files << a;
    }
    // True when both or neither command is given.
    if (import == exportGraph) {
        message = t::oneCommand + QLatin1Char('\n') + t::usage;
        return exitBadInput;
    }
    if (files.size() != 2) {
        message = t::twoFiles + QLatin1Char('\n') + t::usage;
        return exitBadInput;
    }
    const QString& in = files[0];
    const QString& out = files[1];
    try {
        // What a write would replace is refused first: nothing is read in vain.
        const QFileInfo target(out);
        if (import && target.fileName() == graph::catalogue::fileName && !target.isDir())
            throw toolkit::Error(texts::newGraph::catalogueFile.arg(out));
        // An export target must have an extension known to exchange or to drawing; this fails
        // before the input is read.
        if (exportGraph && !exchange::formatOf(out) && !drawing::pictureFormatOf(out))
            throw toolkit::Error(texts::exchange::unknownExtension.arg(out));
        if ((target.exists() || target.isSymLink()) && !force)
            throw toolkit::Error(t::exists.arg(out));
        // Not even --force writes through a link to a catalogue or out of the output's folder.
        graph::checkOutputFile(out);
        if (import) {
            const exchange::Import imported = exchange::importFile(in);
            imported.graph.save(out);
            // Only imports report anything besides an error: the vertex names the graph file
            // cannot hold.
            if (output)
                *output = exchange::vertexNamesMessage(imported.names, in);
        } else {
            graph::Graph graph;
            graph.load(in);
            // The graph's name comes from the input's complete base name, so "dir/a.b.txt" gives
            // "a.b".
            writeGraphAs(graph, out, QFileInfo(in).completeBaseName());
        }
    } catch (const toolkit::Error& e) {
        message = e.message();
        return exitBadInput;
    }
    return 0;
}

startup::Answer runCommandLine(const QStringList& arguments)
{
    QString message;
    QString output;
    const int status = runCommand(arguments, message, &output);
    // Each non-empty text gets a final newline; standard output is returned as UTF-8 bytes, the
    // error message as a QString.
    return {status, output.isEmpty() ? QByteArray() : (output + QLatin1Char('\n')).toUtf8(),
            message.isEmpty() ? QString() : message + QLatin1Char('\n')};
}

} // namespace editor
