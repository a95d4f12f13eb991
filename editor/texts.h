#pragma once
// Every text that the editor's windows show, one table per window.
#include <QString>
#include <QStringList>

namespace editor::texts {

// The main window "Gráfok".
namespace mainWindow {
inline const QString caption = QStringLiteral("Gráfok");
inline const QString newGraph = QStringLiteral("Új");
inline const QString modify = QStringLiteral("Módosít");
inline const QString remove = QStringLiteral("Töröl");
inline const QString exit = QStringLiteral("Kilép");
inline const QString emptyCatalogue = QStringLiteral("A katalógus üres: előbb vegyen fel egy gráfot az „Új” gombbal.");
inline const QString noSelection = QStringLiteral("Nincs kiválasztott gráf: válasszon ki egy sort a táblázatban.");
inline const QString noFileName =
    QStringLiteral("A kiválasztott bejegyzéshez nem tartozik filenév, ezért a gráf nem nyitható meg.");
// %1: the name under which the unreadable catalogue is kept.
inline const QString backupNote =
    QStringLiteral("Az eredeti katalógust a program az első mentés előtt „%1” néven megőrzi, így a be nem "
                   "olvasott bejegyzések sem vesznek el.");
// %1: the graph's name, %2: its file.
inline const QString askDeleteWithFile = QStringLiteral("Biztosan törli a(z) „%1” gráfot és a(z) „%2” fájlt?");
// %1: the graph's name; its file is not one the editor deletes (not there, or not in the folder).
inline const QString askDelete = QStringLiteral("Biztosan törli a(z) „%1” gráfot a katalógusból?");
// %1: the file, %2: why.
inline const QString fileNotDeleted =
    QStringLiteral("A gráf kikerült a katalógusból, de a(z) „%1” fájl nem törölhető: %2.");
// The caption while another editor holds the folder's catalogue.
inline const QString readOnlyCaption = QStringLiteral("Gráfok – csak olvasható");
// %1: " (folyamat: …, gép: „…”)" naming the other editor, or nothing when it is not known.
inline const QString lockedByOther =
    QStringLiteral("Ebben a mappában már fut egy másik szerkesztő%1, amely a(z) „grafok.txt” katalógust módosítja. "
                   "Hogy egyik se írja felül a másik változtatásait, ez a szerkesztő csak olvasásra nyitja meg a "
                   "katalógust: az „Új”, a „Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem "
                   "használható, és a "
                   "„Kilép” sem ír semmit. Módosításhoz lépjen ki, és dolgozzon a másik szerkesztőben.");
// %1: the process number, %2: the machine.
inline const QString otherEditor = QStringLiteral(" (folyamat: %1, gép: „%2”)");
// %1: the lock file, %2: why it cannot be made.
inline const QString noLock =
    QStringLiteral("A katalógus zárolófájlja („%1”) nem hozható létre ebben a mappában: %2. Ezért a szerkesztő nem "
                   "veszi észre, ha egy másik szerkesztő is ezt a mappát módosítja; mentés előtt azonban minden "
                   "fájlnál ellenőrzi, hogy más nem változtatta-e meg.");
inline const QString longNamesIntro =
    QStringLiteral("A(z) „grafok.txt” katalógusban 20 karakternél hosszabb név vagy fájlnév áll. A szerkesztő "
                   "mindegyikből csak az első 20 karaktert tartja meg, és a katalógus következő mentésekor már így "
                   "írja ki őket:");
// %1: the entry's row, %2: its name as kept, %3: the length in the file.
inline const QString longName = QStringLiteral("– a(z) %1. sorban álló „%2” gráf neve %3 karakter hosszú");
// %1: the entry's row, %2: its name, %3: the file name as kept, %4: the length in the file.
inline const QString longFileName =
    QStringLiteral("– a(z) %1. sorban álló „%2” gráf fájlneve („%3…”) %4 karakter hosszú");
// %1: how many more entries are not listed.
inline const QString moreLongNames = QStringLiteral("– és még %1 további");
inline const QString longFileNamesOutro =
    QStringLiteral("Egy így megrövidült fájlnév már nem a gráf fájlját nevezi meg. Ha ezt el akarja kerülni, zárja "
                   "be a szerkesztőt az ablak bezárógombjával (ne a „Kilép” gombbal, mert az ment), és javítsa ki a "
                   "katalógust.");
// %1: the file of the new graph.
inline const QString newGraphWithdrawn =
    QStringLiteral("Az új gráf ezért nem került a katalógusba, és a szerkesztő a már megírt „%1” fájlt is törölte.");
// %1: the file of the new graph, %2: why it stays.
inline const QString newGraphFileStays =
    QStringLiteral("Az új gráf ezért nem került a katalógusba; a már megírt „%1” fájl sem törölhető: %2.");
inline const QString deleteWithdrawn = QStringLiteral("A gráf ezért a katalógusban maradt, a fájlja sem törlődött.");
// %1: where the link leads.
inline const QString catalogueIsLink =
    QStringLiteral("A(z) „grafok.txt” katalógus egy szimbolikus link, amely ide mutat: „%1”. Hogy a szerkesztő ne "
                   "írjon a linken át egy másik fájlba, csak olvasásra nyitja meg a katalógust: az „Új”, a "
                   "„Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” "
                   "sem ír semmit. "
                   "Módosításhoz indítsa el a szerkesztőt abban a mappában, ahol a katalógus valójában van.");
// %1: the most entries a catalogue holds.
inline const QString catalogueFull =
    QStringLiteral("A katalógusban már %1 gráf van; egy katalógusban ennél több nem lehet.");
} // namespace mainWindow

// The question before a file is written over another program's change.
namespace overwrite {
// %1: the file, %2: the name the other version can be kept under.
inline const QString question =
    QStringLiteral("A(z) „%1” fájlt a szerkesztő utolsó olvasása vagy mentése óta egy másik program megváltoztatta. "
                   "Ha felülírja, a lemezen lévő változat elvész, hacsak meg nem őrzi „%2” néven.");
inline const QString keepAndOverwrite = QStringLiteral("Felülírja (a másikat .bak néven megőrzi)");
inline const QString overwrite = QStringLiteral("Felülírja");
inline const QString cancel = QStringLiteral("Mégse");
} // namespace overwrite

// Import, export and pictures, in the main window and the edit form.
namespace exchange {
inline const QString importButton = QStringLiteral("Importálás…");
inline const QString exportButton = QStringLiteral("Exportálás…");
inline const QString pictureGroup = QStringLiteral("Kép");
inline const QString pictureButton = QStringLiteral("Kép mentése…");
inline const QString importCaption = QStringLiteral("Gráf importálása");
inline const QString importDialogCaption = QStringLiteral("Importálás");
inline const QString exportCaption = QStringLiteral("Gráf exportálása");
inline const QString pictureCaption = QStringLiteral("Kép mentése");
inline const QString graphFilter = QStringLiteral("Gráfok: DOT, GraphML (*.dot *.gv *.graphml)");
inline const QString allFilter = QStringLiteral("Minden fájl (*)");
inline const QString dotFilter = QStringLiteral("Graphviz DOT (*.dot *.gv)");
inline const QString graphmlFilter = QStringLiteral("GraphML (*.graphml)");
inline const QString unknownExtension =
    QStringLiteral("A(z) „%1” fájl kiterjesztése ismeretlen: a gráf .dot, .gv, .graphml, .png vagy .svg fájlba "
                   "írható ki.");
} // namespace exchange

// The command line: szerkeszto --import IN OUT, szerkeszto --export IN OUT, --force.
namespace cli {
inline const QString usageRandom = QStringLiteral("szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]\n"
                                                  "             [--density P | --tree | --connected] KI.txt [--force]");
inline const QString usage =
    QStringLiteral("Használat:\n"
                   "  szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]\n"
                   "  szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]\n"
                   "  ") +
    usageRandom +
    QStringLiteral("\n"
                   "Ablak nélkül olvas be egy DOT- vagy GraphML-fájlt gráffájlba, ír ki egy gráffájlt, illetve készít "
                   "véletlen gráfot; meglévő fájlt csak a --force kapcsolóval ír felül.");
// %1: the option.
inline const QString unknownOption = QStringLiteral("Ismeretlen kapcsoló: „%1”.");
inline const QString oneCommand =
    QStringLiteral("Az --import, az --export és a --random közül pontosan egyet kell megadni.");
inline const QString twoFiles = QStringLiteral("Pontosan két fájlnevet kell megadni: a bemenetet és a kimenetet.");
// %1: the file.
inline const QString exists = QStringLiteral("A(z) „%1” fájl már létezik; felülírni csak a --force kapcsolóval lehet.");
// The random graph. %1: the option.
inline const QString randomOnly = QStringLiteral("A(z) „%1” kapcsoló csak a --random mellett használható.");
inline const QString missingValue = QStringLiteral("A(z) „%1” kapcsoló után meg kell adni az értékét.");
inline const QString repeated = QStringLiteral("A(z) „%1” kapcsoló többször szerepel.");
// %1: the text given, %2 and %3: the least and most vertices.
inline const QString badCount =
    QStringLiteral("A --random után a szögpontok számát kell megadni, %2 és %3 között; „%1” nem ilyen szám.");
inline const QString missingSeed =
    QStringLiteral("A véletlen gráfhoz a magot is meg kell adni (--seed MAG), hogy ugyanaz a gráf újra előállítható "
                   "legyen.");
// %1: the text given, %2: the largest seed.
inline const QString badSeed = QStringLiteral("A mag 0 és %2 közötti egész szám lehet; „%1” nem ilyen.");
// %1: the text given.
inline const QString badWeights =
    QStringLiteral("A súlyok tartományát MIN..MAX alakban kell megadni két 32 bites egész számmal (például -5..20); "
                   "„%1” nem ilyen.");
inline const QString badDensity =
    QStringLiteral("A sűrűség egy 0 és 1 közötti valószínűség, legfeljebb hat tizedesjeggyel (például 0,3 vagy 0.3); "
                   "„%1” nem ilyen.");
inline const QString oneShape =
    QStringLiteral("A --density, a --tree és a --connected közül legfeljebb egyet lehet megadni.");
inline const QString oneFile = QStringLiteral("A --random után pontosan egy fájlnevet kell megadni: a kimenetet.");
} // namespace cli

// The new-graph dialog "Új Gráf".
namespace newGraph {
inline const QString caption = QStringLiteral("Új Gráf");
inline const QString name = QStringLiteral("Név:");
inline const QString file = QStringLiteral("Filenév:");
inline const QString directed = QStringLiteral("Irányított");
inline const QString weighted = QStringLiteral("Súlyozott");
inline const QString ok = QStringLiteral("OK");
inline const QString cancel = QStringLiteral("Cancel");
inline const QString emptyFields = QStringLiteral("Kérem töltse ki az üres mezőket!");
// %1: "A név" or "A filenév"; %2: the limit.
inline const QString tooLong =
    QStringLiteral("%1 legfeljebb %2 karakter lehet, mert a katalógus csak ennyit őriz meg.");
inline const QString theName = QStringLiteral("A név");
inline const QString theFile = QStringLiteral("A filenév");
inline const QString notCp1250 =
    QStringLiteral("%1 olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud tárolni.");
inline const QString controlChar = QStringLiteral("%1 nem tartalmazhat vezérlőkaraktert.");
// %1: the file name, %2: why it cannot be used.
inline const QString unusable = QStringLiteral("A(z) „%1” filenév nem használható: %2.");
inline const QString notPlain =
    QStringLiteral("A filenév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ jelet, "
                   "és nem lehet „.” vagy „..”.");
inline const QString catalogueFile = QStringLiteral("A(z) „%1” a katalógus fájlja, gráf nem menthető ilyen néven.");
inline const QString inCatalogue = QStringLiteral("A(z) „%1” fájl már szerepel a katalógusban.");
inline const QString exists = QStringLiteral("A(z) „%1” fájl már létezik; az új gráf nem írhatja felül.");
} // namespace newGraph

// "Véletlen gráf…": the button, its dialog and the entry it suggests.
namespace randomGraph {
inline const QString button = QStringLiteral("Véletlen gráf…");
inline const QString caption = QStringLiteral("Véletlen gráf");
inline const QString count = QStringLiteral("Szögpontok száma:");
inline const QString directed = QStringLiteral("Irányított");
inline const QString weighted = QStringLiteral("Súlyozott, a súlyok:");
inline const QString weightsTo = QStringLiteral("–");
inline const QString densityGroup = QStringLiteral("Élek");
inline const QString density = QStringLiteral("Sűrűség (valószínűség):");
inline const QString tree = QStringLiteral("Fa");
inline const QString connected = QStringLiteral("Összefüggő");
inline const QString seed = QStringLiteral("Mag:");
inline const QString newSeed = QStringLiteral("Új mag");
inline const QString seedNote =
    QStringLiteral("Ugyanaz a mag ugyanazokkal a beállításokkal mindenkinél ugyanazt a gráfot adja.");
inline const QString ok = QStringLiteral("OK");
inline const QString cancel = QStringLiteral("Mégse");
// %1: the most a seed can be.
inline const QString badSeed = QStringLiteral("A mag 0 és %1 közötti egész szám lehet.");
// Suggestions for the catalogue entry, the first that fits; %1: vertices, %2: seed.
inline const QStringList names = {QStringLiteral("Véletlen %1 (mag %2)"), QStringLiteral("Véletlen %1, mag %2"),
                                  QStringLiteral("%1 szp., mag %2"), QStringLiteral("Mag %2")};
inline const QString fileName = QStringLiteral("v%1_%2.txt");
} // namespace randomGraph

// The edge-length dialog.
namespace edgeWeight {
inline const QString caption = QStringLiteral("Kiválasztott/Új él hossza");
inline const QString label = QStringLiteral("Kiválasztott/Új él hossza");
inline const QString ok = QStringLiteral("OK");
} // namespace edgeWeight

// The edit form "Módosít".
namespace editDialog {
inline const QString caption = QStringLiteral("Módosít");
inline const QString groupNew = QStringLiteral("Új");
inline const QString groupDelete = QStringLiteral("Töröl");
inline const QString groupExit = QStringLiteral("Kilép");
inline const QString groupSettings = QStringLiteral("Beállítások");
inline const QString groupUndo = QStringLiteral("Visszavonás");
inline const QString undo = QStringLiteral("Visszavon");
inline const QString redo = QStringLiteral("Újra");
inline const QString newEdge = QStringLiteral("Új él");
inline const QString newVertex = QStringLiteral("Új szögpont");
inline const QString deleteEdge = QStringLiteral("Él-t");
inline const QString deleteVertex = QStringLiteral("Szögpont-ot");
inline const QString save = QStringLiteral("Ment, Kilép");
inline const QString dontSave = QStringLiteral("Nem Ment");
inline const QString hints = QStringLiteral("Segítségek");
inline const QString pickStart = QStringLiteral("Kérem válassza ki a kezdő szögpontot!");
inline const QString pickEnd = QStringLiteral("Kérem válassza ki a végső szögpontot!");
inline const QString pickDelete = QStringLiteral("Válassza ki a törlendő szögpontot!");
inline const QString noSuchEdge = QStringLiteral("Nincs ilyen él!!!");
// %1: the text typed into a matrix cell.
inline const QString badCellValue =
    QStringLiteral("A(z) „%1” nem egész szám, vagy nem fér el 32 biten; a cella megtartja a régi értékét.");
inline const QString discardQuestion = QStringLiteral("Elveti a változtatásokat?");
// %1: the capacity.
inline const QString tooManyVertices = QStringLiteral("Egy gráfnak legfeljebb %1 szögpontja lehet.");
inline const QString noVertex =
    QStringLiteral("A gráfnak még nincs szögpontja: előbb vegyen fel egyet az „Új szögpont” gombbal.");
} // namespace editDialog

// The edited graph.
namespace document {
inline const QString noGraph = QStringLiteral("Nincs megnyitott gráf.");
} // namespace document

} // namespace editor::texts
