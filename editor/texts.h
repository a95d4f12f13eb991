#pragma once
// Every text that the editor's windows show, one table per window.
#include "toolkit/uitext.h"

#include <QString>
#include <QStringList>

namespace editor::texts {

// The main window "Gráfok".
namespace mainWindow {
inline constexpr toolkit::UiText caption{"editor::mainWindow",
                                         QT_TRANSLATE_NOOP("editor::mainWindow", "Gráfszerkesztő – Gráfok")};
inline constexpr toolkit::UiText newGraph{"editor::mainWindow", QT_TRANSLATE_NOOP("editor::mainWindow", "Új")};
inline constexpr toolkit::UiText modify{"editor::mainWindow", QT_TRANSLATE_NOOP("editor::mainWindow", "Módosít")};
inline constexpr toolkit::UiText remove{"editor::mainWindow", QT_TRANSLATE_NOOP("editor::mainWindow", "Töröl")};
inline constexpr toolkit::UiText exit{"editor::mainWindow", QT_TRANSLATE_NOOP("editor::mainWindow", "Kilép")};
inline constexpr toolkit::UiText emptyCatalogue{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "A katalógus üres: előbb vegyen fel egy gráfot az „Új” gombbal.")};
inline constexpr toolkit::UiText noSelection{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "Nincs kiválasztott gráf: válasszon ki egy sort a táblázatban.")};
inline constexpr toolkit::UiText
    noFileName{"editor::mainWindow",
               QT_TRANSLATE_NOOP("editor::mainWindow",
                                 "A kiválasztott bejegyzéshez nem tartozik fájlnév, ezért a gráf nem nyitható meg.")};
//: %1: the name under which the unreadable catalogue is kept.
inline constexpr toolkit::UiText backupNote{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow",
                      "Az eredeti katalógust a program az első mentés előtt „%1” néven megőrzi, így a be nem "
                      "olvasott bejegyzések sem vesznek el.")};
//: %1: the graph's name, %2: its file.
inline constexpr toolkit::UiText
    askDeleteWithFile{"editor::mainWindow",
                      QT_TRANSLATE_NOOP("editor::mainWindow", "Biztosan törli a(z) „%1” gráfot és a(z) „%2” fájlt?")};
//: %1: the graph's name; its file is not one the editor deletes (not there, or not in the folder).
inline constexpr toolkit::UiText askDelete{"editor::mainWindow",
                                           QT_TRANSLATE_NOOP("editor::mainWindow",
                                                             "Biztosan törli a(z) „%1” gráfot a katalógusból?")};
//: %1: the file, %2: why.
inline constexpr toolkit::UiText fileNotDeleted{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "A gráf kikerült a katalógusból, de a(z) „%1” fájl nem törölhető: %2.")};
// The caption while another editor holds the folder's catalogue.
inline constexpr toolkit::UiText readOnlyCaption{"editor::mainWindow",
                                                 QT_TRANSLATE_NOOP("editor::mainWindow",
                                                                   "Gráfszerkesztő – Gráfok (csak olvasható)")};
//: %1: " (folyamat: …, gép: „…”)" naming the other editor, or nothing when it is not known.
inline constexpr toolkit::UiText lockedByOther{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP(
        "editor::mainWindow",
        "Ebben a mappában már fut egy másik szerkesztő%1, amely a „grafok.txt” katalógust módosítja. "
        "Hogy egyik se írja felül a másik változtatásait, ez a szerkesztő csak olvasásra nyitja meg a "
        "katalógust: az „Új”, a „Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem "
        "használható, és a „Kilép” sem ír semmit. Módosításhoz lépjen ki, és dolgozzon a másik szerkesztőben.")};
//: %1: the process number, %2: the machine.
inline constexpr toolkit::UiText otherEditor{"editor::mainWindow",
                                             QT_TRANSLATE_NOOP("editor::mainWindow", " (folyamat: %1, gép: „%2”)")};
//: %1: the lock file, %2: why it cannot be made.
inline constexpr toolkit::UiText noLock{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow",
                      "A katalógus zárolófájlja („%1”) nem hozható létre ebben a mappában: %2. Ezért a szerkesztő nem "
                      "veszi észre, ha egy másik szerkesztő is ezt a mappát módosítja; mentés előtt azonban minden "
                      "fájlnál ellenőrzi, hogy más nem változtatta-e meg.")};
inline constexpr toolkit::UiText longNamesIntro{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow",
                      "A „grafok.txt” katalógusban 20 karakternél hosszabb név vagy fájlnév áll. A szerkesztő "
                      "mindegyikből csak az első 20 karaktert tartja meg, és a katalógus következő mentésekor már így "
                      "írja ki őket:")};
//: %1: the entry's row, %2: its name as kept, %3: the length in the file.
inline constexpr toolkit::UiText
    longName{"editor::mainWindow",
             QT_TRANSLATE_NOOP("editor::mainWindow", "– a(z) %1. sorban álló „%2” gráf neve %3 karakter hosszú")};
//: %1: the entry's row, %2: its name, %3: the file name as kept, %4: the length in the file.
inline constexpr toolkit::UiText longFileName{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "– a(z) %1. sorban álló „%2” gráf fájlneve („%3…”) %4 karakter hosszú")};
//: %1: how many more entries are not listed.
inline constexpr toolkit::UiText moreLongNames{"editor::mainWindow",
                                               QT_TRANSLATE_NOOP("editor::mainWindow", "– és még %1 további")};
inline constexpr toolkit::UiText longFileNamesOutro{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow",
                      "Egy így megrövidült fájlnév már nem a gráf fájlját nevezi meg. Ha ezt el akarja kerülni, zárja "
                      "be a szerkesztőt az ablak bezárógombjával (ne a „Kilép” gombbal, mert az ment), és javítsa ki a "
                      "katalógust.")};
//: %1: the file of the new graph.
inline constexpr toolkit::UiText newGraphWithdrawn{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP(
        "editor::mainWindow",
        "Az új gráf ezért nem került a katalógusba, és a szerkesztő a már megírt „%1” fájlt is törölte.")};
//: %1: the file of the new graph, %2: why it stays.
inline constexpr toolkit::UiText newGraphFileStays{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow",
                      "Az új gráf ezért nem került a katalógusba; a már megírt „%1” fájl sem törölhető: %2.")};
inline constexpr toolkit::UiText deleteWithdrawn{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "A gráf ezért a katalógusban maradt, a fájlja sem törlődött.")};
//: %1: where the link leads.
inline constexpr toolkit::UiText catalogueIsLink{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP(
        "editor::mainWindow",
        "A „grafok.txt” katalógus egy szimbolikus link, amely ide mutat: „%1”. Hogy a szerkesztő ne "
        "írjon a linken át egy másik fájlba, csak olvasásra nyitja meg a katalógust: az „Új”, a "
        "„Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” sem ír semmit. "
        "Módosításhoz indítsa el a szerkesztőt abban a mappában, ahol a katalógus valójában van.")};
//: %1: the most entries a catalogue holds.
inline constexpr toolkit::UiText catalogueFull{
    "editor::mainWindow",
    QT_TRANSLATE_NOOP("editor::mainWindow", "A katalógusban már %1 gráf van; egy katalógusban ennél több nem lehet.")};
} // namespace mainWindow

// The question before a file is written over another program's change.
namespace overwrite {
//: %1: the file, %2: the name the other version can be kept under.
inline constexpr toolkit::UiText question{
    "editor::overwrite",
    QT_TRANSLATE_NOOP("editor::overwrite",
                      "A(z) „%1” fájlt a szerkesztő utolsó olvasása vagy mentése óta egy másik program megváltoztatta. "
                      "Ha felülírja, a lemezen lévő változat elvész, hacsak meg nem őrzi „%2” néven.")};
inline constexpr toolkit::UiText keepAndOverwrite{"editor::overwrite",
                                                  QT_TRANSLATE_NOOP("editor::overwrite",
                                                                    "Felülírja (a másikat .bak néven megőrzi)")};
inline constexpr toolkit::UiText overwrite{"editor::overwrite", QT_TRANSLATE_NOOP("editor::overwrite", "Felülírja")};
inline constexpr toolkit::UiText cancel{"editor::overwrite", QT_TRANSLATE_NOOP("editor::overwrite", "Mégse")};
} // namespace overwrite

// Import, export and pictures, in the main window and the edit form.
namespace exchange {
inline constexpr toolkit::UiText importButton{"editor::exchange", QT_TRANSLATE_NOOP("editor::exchange", "Importálás…")};
inline constexpr toolkit::UiText exportButton{"editor::exchange", QT_TRANSLATE_NOOP("editor::exchange", "Exportálás…")};
inline constexpr toolkit::UiText pictureGroup{"editor::exchange", QT_TRANSLATE_NOOP("editor::exchange", "Kép")};
inline constexpr toolkit::UiText pictureButton{"editor::exchange",
                                               QT_TRANSLATE_NOOP("editor::exchange", "Kép mentése…")};
inline constexpr toolkit::UiText importCaption{"editor::exchange",
                                               QT_TRANSLATE_NOOP("editor::exchange", "Gráf importálása")};
inline constexpr toolkit::UiText importDialogCaption{"editor::exchange",
                                                     QT_TRANSLATE_NOOP("editor::exchange", "Importálás")};
inline constexpr toolkit::UiText exportCaption{"editor::exchange",
                                               QT_TRANSLATE_NOOP("editor::exchange", "Gráf exportálása")};
inline constexpr toolkit::UiText pictureCaption{"editor::exchange",
                                                QT_TRANSLATE_NOOP("editor::exchange", "Kép mentése")};
inline constexpr toolkit::UiText graphFilter{"editor::exchange",
                                             QT_TRANSLATE_NOOP("editor::exchange",
                                                               "Gráfok: DOT, GraphML (*.dot *.gv *.graphml)")};
inline constexpr toolkit::UiText allFilter{"editor::exchange",
                                           QT_TRANSLATE_NOOP("editor::exchange", "Minden fájl (*)")};
inline constexpr toolkit::UiText dotFilter{"editor::exchange",
                                           QT_TRANSLATE_NOOP("editor::exchange", "Graphviz DOT (*.dot *.gv)")};
inline constexpr toolkit::UiText graphmlFilter{"editor::exchange",
                                               QT_TRANSLATE_NOOP("editor::exchange", "GraphML (*.graphml)")};
inline constexpr toolkit::UiText unknownExtension{
    "editor::exchange",
    QT_TRANSLATE_NOOP("editor::exchange",
                      "A(z) „%1” fájl kiterjesztése ismeretlen: a gráf .dot, .gv, .graphml, .png vagy .svg fájlba "
                      "írható ki.")};
} // namespace exchange

// The command line: szerkeszto --import IN OUT, szerkeszto --export IN OUT, --force.
namespace cli {
//: The synopsis of --random, two lines; the option names and KI.txt stay as they are.
inline constexpr toolkit::UiText
    usageRandom{"editor::cli",
                QT_TRANSLATE_NOOP("editor::cli", "szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]\n"
                                                 "             [--density P | --tree | --connected] KI.txt [--force]")};
inline constexpr toolkit::UiText usage{
    "editor::cli",
    QT_TRANSLATE_NOOP("editor::cli",
                      "Használat:\n"
                      "  szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]\n"
                      "  szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]\n"
                      "  szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]\n"
                      "             [--density P | --tree | --connected] KI.txt [--force]\n"
                      "Ablak nélkül olvas be egy DOT- vagy GraphML-fájlt gráffájlba, ír ki egy gráffájlt, illetve "
                      "készít véletlen gráfot; meglévő fájlt csak a --force kapcsolóval ír felül.")};
//: %1: the option.
inline constexpr toolkit::UiText unknownOption{"editor::cli",
                                               QT_TRANSLATE_NOOP("editor::cli", "Ismeretlen kapcsoló: „%1”.")};
inline constexpr toolkit::UiText oneCommand{
    "editor::cli",
    QT_TRANSLATE_NOOP("editor::cli", "Az --import, az --export és a --random közül pontosan egyet kell megadni.")};
inline constexpr toolkit::UiText
    twoFiles{"editor::cli",
             QT_TRANSLATE_NOOP("editor::cli", "Pontosan két fájlnevet kell megadni: a bemenetet és a kimenetet.")};
//: %1: the file.
inline constexpr toolkit::UiText
    exists{"editor::cli",
           QT_TRANSLATE_NOOP("editor::cli", "A(z) „%1” fájl már létezik; felülírni csak a --force kapcsolóval lehet.")};
// The random graph.
//: %1: the option.
inline constexpr toolkit::UiText randomOnly{
    "editor::cli", QT_TRANSLATE_NOOP("editor::cli", "A(z) „%1” kapcsoló csak a --random mellett használható.")};
//: %1: the option.
inline constexpr toolkit::UiText missingValue{"editor::cli",
                                              QT_TRANSLATE_NOOP("editor::cli",
                                                                "A(z) „%1” kapcsoló után meg kell adni az értékét.")};
//: %1: the option.
inline constexpr toolkit::UiText repeated{"editor::cli",
                                          QT_TRANSLATE_NOOP("editor::cli", "A(z) „%1” kapcsoló többször szerepel.")};
//: %1: the text given, %2 and %3: the least and most vertices.
inline constexpr toolkit::UiText badCount{
    "editor::cli",
    QT_TRANSLATE_NOOP("editor::cli",
                      "A --random után a szögpontok számát kell megadni, %2 és %3 között; „%1” nem ilyen szám.")};
inline constexpr toolkit::UiText missingSeed{
    "editor::cli",
    QT_TRANSLATE_NOOP(
        "editor::cli",
        "A véletlen gráfhoz a magot is meg kell adni (--seed MAG), hogy ugyanaz a gráf újra előállítható legyen.")};
//: %1: the text given, %2: the largest seed.
inline constexpr toolkit::UiText badSeed{"editor::cli",
                                         QT_TRANSLATE_NOOP("editor::cli",
                                                           "A mag 0 és %2 közötti egész szám lehet; „%1” nem ilyen.")};
//: %1: the text given.
inline constexpr toolkit::UiText badWeights{
    "editor::cli", QT_TRANSLATE_NOOP("editor::cli", "A súlyok tartományát MIN..MAX alakban kell megadni két 32 bites "
                                                    "egész számmal (például -5..20); „%1” nem ilyen.")};
//: %1: the text given.
inline constexpr toolkit::UiText badDensity{
    "editor::cli", QT_TRANSLATE_NOOP("editor::cli", "A sűrűség egy 0 és 1 közötti valószínűség, legfeljebb hat "
                                                    "tizedesjeggyel (például 0,3 vagy 0.3); „%1” nem ilyen.")};
inline constexpr toolkit::UiText oneShape{
    "editor::cli",
    QT_TRANSLATE_NOOP("editor::cli", "A --density, a --tree és a --connected közül legfeljebb egyet lehet megadni.")};
inline constexpr toolkit::UiText
    oneFile{"editor::cli",
            QT_TRANSLATE_NOOP("editor::cli", "A --random után pontosan egy fájlnevet kell megadni: a kimenetet.")};
} // namespace cli

// The new-graph dialog "Új gráf".
namespace newGraph {
inline constexpr toolkit::UiText caption{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Új gráf")};
inline constexpr toolkit::UiText name{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Név:")};
inline constexpr toolkit::UiText file{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Fájlnév:")};
inline constexpr toolkit::UiText directed{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Irányított")};
inline constexpr toolkit::UiText weighted{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Súlyozott")};
inline constexpr toolkit::UiText ok{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "OK")};
inline constexpr toolkit::UiText cancel{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "Mégse")};
inline constexpr toolkit::UiText emptyFields{"editor::newGraph",
                                             QT_TRANSLATE_NOOP("editor::newGraph",
                                                               "Kérem, töltse ki az üres mezőket!")};
//: %1: "A név" or "A fájlnév"; %2: the limit.
inline constexpr toolkit::UiText tooLong{
    "editor::newGraph",
    QT_TRANSLATE_NOOP("editor::newGraph", "%1 legfeljebb %2 karakter lehet, mert a katalógus csak ennyit őriz meg.")};
inline constexpr toolkit::UiText theName{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "A név")};
inline constexpr toolkit::UiText theFile{"editor::newGraph", QT_TRANSLATE_NOOP("editor::newGraph", "A fájlnév")};
inline constexpr toolkit::UiText
    notCp1250{"editor::newGraph",
              QT_TRANSLATE_NOOP("editor::newGraph",
                                "%1 olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud tárolni.")};
inline constexpr toolkit::UiText controlChar{"editor::newGraph",
                                             QT_TRANSLATE_NOOP("editor::newGraph",
                                                               "%1 nem tartalmazhat vezérlőkaraktert.")};
//: %1: the file name, %2: why it cannot be used.
inline constexpr toolkit::UiText unusable{"editor::newGraph",
                                          QT_TRANSLATE_NOOP("editor::newGraph",
                                                            "A(z) „%1” fájlnév nem használható: %2.")};
inline constexpr toolkit::UiText notPlain{
    "editor::newGraph",
    QT_TRANSLATE_NOOP("editor::newGraph",
                      "A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ jelet, "
                      "és nem lehet „.” vagy „..”.")};
inline constexpr toolkit::UiText catalogueFile{
    "editor::newGraph",
    QT_TRANSLATE_NOOP("editor::newGraph", "A(z) „%1” a katalógus fájlja, gráf nem menthető ilyen néven.")};
inline constexpr toolkit::UiText inCatalogue{"editor::newGraph",
                                             QT_TRANSLATE_NOOP("editor::newGraph",
                                                               "A(z) „%1” fájl már szerepel a katalógusban.")};
inline constexpr toolkit::UiText exists{"editor::newGraph",
                                        QT_TRANSLATE_NOOP("editor::newGraph",
                                                          "A(z) „%1” fájl már létezik; az új gráf nem írhatja felül.")};
} // namespace newGraph

// "Véletlen gráf…": the button, its dialog and the entry it suggests.
namespace randomGraph {
inline constexpr toolkit::UiText button{"editor::randomGraph",
                                        QT_TRANSLATE_NOOP("editor::randomGraph", "Véletlen gráf…")};
inline constexpr toolkit::UiText caption{"editor::randomGraph",
                                         QT_TRANSLATE_NOOP("editor::randomGraph", "Véletlen gráf")};
inline constexpr toolkit::UiText count{"editor::randomGraph",
                                       QT_TRANSLATE_NOOP("editor::randomGraph", "Szögpontok száma:")};
inline constexpr toolkit::UiText directed{"editor::randomGraph",
                                          QT_TRANSLATE_NOOP("editor::randomGraph", "Irányított")};
inline constexpr toolkit::UiText weighted{"editor::randomGraph",
                                          QT_TRANSLATE_NOOP("editor::randomGraph", "Súlyozott, a súlyok:")};
//: Between the least and the most weight.
inline constexpr toolkit::UiText weightsTo{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "–")};
inline constexpr toolkit::UiText densityGroup{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "Élek")};
inline constexpr toolkit::UiText density{"editor::randomGraph",
                                         QT_TRANSLATE_NOOP("editor::randomGraph", "Sűrűség (valószínűség):")};
inline constexpr toolkit::UiText tree{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "Fa")};
inline constexpr toolkit::UiText connected{"editor::randomGraph",
                                           QT_TRANSLATE_NOOP("editor::randomGraph", "Összefüggő")};
inline constexpr toolkit::UiText seed{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "Mag:")};
inline constexpr toolkit::UiText newSeed{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "Új mag")};
inline constexpr toolkit::UiText
    seedNote{"editor::randomGraph",
             QT_TRANSLATE_NOOP("editor::randomGraph",
                               "Ugyanaz a mag ugyanazokkal a beállításokkal mindenkinél ugyanazt a gráfot adja.")};
inline constexpr toolkit::UiText ok{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "OK")};
inline constexpr toolkit::UiText cancel{"editor::randomGraph", QT_TRANSLATE_NOOP("editor::randomGraph", "Mégse")};
//: %1: the most a seed can be.
inline constexpr toolkit::UiText badSeed{"editor::randomGraph",
                                         QT_TRANSLATE_NOOP("editor::randomGraph",
                                                           "A mag 0 és %1 közötti egész szám lehet.")};
// Suggestions for the catalogue entry, the first that fits; %1: vertices, %2: seed. Like the file
// name they are the catalogue's contents, which stay the same whatever the interface's language.
inline const QStringList names = {QStringLiteral("Véletlen %1 (mag %2)"), QStringLiteral("Véletlen %1, mag %2"),
                                  QStringLiteral("%1 szp., mag %2"), QStringLiteral("Mag %2")};
inline const QString fileName = QStringLiteral("v%1_%2.txt");
} // namespace randomGraph

// The edge-length dialog.
namespace edgeWeight {
inline constexpr toolkit::UiText caption{"editor::edgeWeight",
                                         QT_TRANSLATE_NOOP("editor::edgeWeight", "Kiválasztott/új él hossza")};
inline constexpr toolkit::UiText label{"editor::edgeWeight",
                                       QT_TRANSLATE_NOOP("editor::edgeWeight", "Kiválasztott/új él hossza")};
inline constexpr toolkit::UiText ok{"editor::edgeWeight", QT_TRANSLATE_NOOP("editor::edgeWeight", "OK")};
} // namespace edgeWeight

// The edit form "Módosít".
namespace editDialog {
inline constexpr toolkit::UiText caption{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Módosít")};
inline constexpr toolkit::UiText groupNew{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Új")};
inline constexpr toolkit::UiText groupDelete{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Töröl")};
inline constexpr toolkit::UiText groupExit{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Kilép")};
inline constexpr toolkit::UiText groupSettings{"editor::editDialog",
                                               QT_TRANSLATE_NOOP("editor::editDialog", "Beállítások")};
inline constexpr toolkit::UiText groupUndo{"editor::editDialog",
                                           QT_TRANSLATE_NOOP("editor::editDialog", "Visszavonás")};
inline constexpr toolkit::UiText undo{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Visszavon")};
inline constexpr toolkit::UiText redo{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Újra")};
inline constexpr toolkit::UiText newEdge{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Új él")};
inline constexpr toolkit::UiText newVertex{"editor::editDialog",
                                           QT_TRANSLATE_NOOP("editor::editDialog", "Új szögpont")};
inline constexpr toolkit::UiText deleteEdge{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Élt")};
inline constexpr toolkit::UiText deleteVertex{"editor::editDialog",
                                              QT_TRANSLATE_NOOP("editor::editDialog", "Szögpontot")};
inline constexpr toolkit::UiText save{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Ment, Kilép")};
inline constexpr toolkit::UiText dontSave{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Nem ment")};
inline constexpr toolkit::UiText hints{"editor::editDialog", QT_TRANSLATE_NOOP("editor::editDialog", "Segítségek")};
inline constexpr toolkit::UiText pickStart{"editor::editDialog",
                                           QT_TRANSLATE_NOOP("editor::editDialog",
                                                             "Kérem, válassza ki a kezdő szögpontot!")};
inline constexpr toolkit::UiText pickEnd{"editor::editDialog",
                                         QT_TRANSLATE_NOOP("editor::editDialog",
                                                           "Kérem, válassza ki a végső szögpontot!")};
inline constexpr toolkit::UiText pickDelete{"editor::editDialog",
                                            QT_TRANSLATE_NOOP("editor::editDialog",
                                                              "Válassza ki a törlendő szögpontot!")};
inline constexpr toolkit::UiText noSuchEdge{"editor::editDialog",
                                            QT_TRANSLATE_NOOP("editor::editDialog", "Nincs ilyen él.")};
//: %1: the text typed into a matrix cell.
inline constexpr toolkit::UiText badCellValue{
    "editor::editDialog",
    QT_TRANSLATE_NOOP("editor::editDialog",
                      "A(z) „%1” nem egész szám, vagy nem fér el 32 biten; a cella megtartja a régi értékét.")};
inline constexpr toolkit::UiText discardQuestion{"editor::editDialog",
                                                 QT_TRANSLATE_NOOP("editor::editDialog", "Elveti a változtatásokat?")};
//: %1: the capacity.
inline constexpr toolkit::UiText tooManyVertices{"editor::editDialog",
                                                 QT_TRANSLATE_NOOP("editor::editDialog",
                                                                   "Egy gráfnak legfeljebb %1 szögpontja lehet.")};
inline constexpr toolkit::UiText
    noVertex{"editor::editDialog",
             QT_TRANSLATE_NOOP("editor::editDialog",
                               "A gráfnak még nincs szögpontja: előbb vegyen fel egyet az „Új szögpont” gombbal.")};
} // namespace editDialog

// The edited graph.
namespace document {
inline constexpr toolkit::UiText noGraph{"editor::document",
                                         QT_TRANSLATE_NOOP("editor::document", "Nincs megnyitott gráf.")};
} // namespace document

} // namespace editor::texts
