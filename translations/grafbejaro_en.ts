<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu_HU">
<context>
    <name>editor::cli</name>
    <message>
        <source>Ismeretlen kapcsoló: „%1”.</source>
        <extracomment>%1: the option.</extracomment>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <source>Pontosan két fájlnevet kell megadni: a bemenetet és a kimenetet.</source>
        <translation>Give exactly two file names: the input and the output.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már létezik; felülírni csak a --force kapcsolóval lehet.</source>
        <extracomment>%1: the file.</extracomment>
        <translation>The file “%1” already exists; it is overwritten only with the --force option.</translation>
    </message>
    <message>
        <source>szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]
             [--density P | --tree | --connected] KI.txt [--force]</source>
        <extracomment>The synopsis of --random, two lines; the option names and KI.txt stay as they are.</extracomment>
        <translation>szerkeszto --random N --seed SEED [--directed] [--weights MIN..MAX]
             [--density P | --tree | --connected] OUT.txt [--force]</translation>
    </message>
    <message>
        <source>Használat:
  szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]
  szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]
  szerkeszto --random N --seed MAG [--directed] [--weights MIN..MAX]
             [--density P | --tree | --connected] KI.txt [--force]
Ablak nélkül olvas be egy DOT- vagy GraphML-fájlt gráffájlba, ír ki egy gráffájlt, illetve készít véletlen gráfot; meglévő fájlt csak a --force kapcsolóval ír felül.</source>
        <translation>Usage:
  szerkeszto --import IN.dot|IN.gv|IN.graphml OUT.txt [--force]
  szerkeszto --export IN.txt OUT.dot|OUT.gv|OUT.graphml|OUT.png|OUT.svg [--force]
  szerkeszto --random N --seed SEED [--directed] [--weights MIN..MAX]
             [--density P | --tree | --connected] OUT.txt [--force]
Reads a DOT or GraphML file into a graph file, writes a graph file out, or makes a random graph, without a window; an existing file is overwritten only with the --force option.</translation>
    </message>
    <message>
        <source>Az --import, az --export és a --random közül pontosan egyet kell megadni.</source>
        <translation>Give exactly one of --import, --export and --random.</translation>
    </message>
    <message>
        <source>A(z) „%1” kapcsoló csak a --random mellett használható.</source>
        <extracomment>%1: the option.</extracomment>
        <translation>The option “%1” can only be used with --random.</translation>
    </message>
    <message>
        <source>A(z) „%1” kapcsoló után meg kell adni az értékét.</source>
        <extracomment>%1: the option.</extracomment>
        <translation>The option “%1” must be followed by its value.</translation>
    </message>
    <message>
        <source>A(z) „%1” kapcsoló többször szerepel.</source>
        <extracomment>%1: the option.</extracomment>
        <translation>The option “%1” is given more than once.</translation>
    </message>
    <message>
        <source>A --random után a szögpontok számát kell megadni, %2 és %3 között; „%1” nem ilyen szám.</source>
        <extracomment>%1: the text given, %2 and %3: the least and most vertices.</extracomment>
        <translation>--random must be followed by the number of vertices, from %2 to %3; “%1” is not such a number.</translation>
    </message>
    <message>
        <source>A véletlen gráfhoz a magot is meg kell adni (--seed MAG), hogy ugyanaz a gráf újra előállítható legyen.</source>
        <translation>A random graph needs its seed as well (--seed SEED), so that the same graph can be made again.</translation>
    </message>
    <message>
        <source>A mag 0 és %2 közötti egész szám lehet; „%1” nem ilyen.</source>
        <extracomment>%1: the text given, %2: the largest seed.</extracomment>
        <translation>The seed is a whole number from 0 to %2; “%1” is not.</translation>
    </message>
    <message>
        <source>A súlyok tartományát MIN..MAX alakban kell megadni két 32 bites egész számmal (például -5..20); „%1” nem ilyen.</source>
        <extracomment>%1: the text given.</extracomment>
        <translation>The range of the weights is given as MIN..MAX with two 32-bit whole numbers (for example -5..20); “%1” is not.</translation>
    </message>
    <message>
        <source>A sűrűség egy 0 és 1 közötti valószínűség, legfeljebb hat tizedesjeggyel (például 0,3 vagy 0.3); „%1” nem ilyen.</source>
        <extracomment>%1: the text given.</extracomment>
        <translation>The density is a probability from 0 to 1 with at most six decimals (for example 0.3 or 0,3); “%1” is not.</translation>
    </message>
    <message>
        <source>A --density, a --tree és a --connected közül legfeljebb egyet lehet megadni.</source>
        <translation>Give at most one of --density, --tree and --connected.</translation>
    </message>
    <message>
        <source>A --random után pontosan egy fájlnevet kell megadni: a kimenetet.</source>
        <translation>--random takes exactly one file name: the output.</translation>
    </message>
</context>
<context>
    <name>editor::commandLine</name>
    <message>
        <source>Gráfszerkesztő</source>
        <translation>Graph Editor</translation>
    </message>
    <message>
        <source>gráfok létrehozása, rajzolása és szerkesztése a munkamappa katalógusában
(„grafok.txt”), gráfok importálása és exportálása.</source>
        <translation>making, drawing and editing graphs in the working folder&apos;s catalogue
(“grafok.txt”), importing and exporting graphs.</translation>
    </message>
    <message>
        <source>szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]</source>
        <translation>szerkeszto --import IN.dot|IN.gv|IN.graphml OUT.txt [--force]</translation>
    </message>
    <message>
        <source>szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]</source>
        <translation>szerkeszto --export IN.txt OUT.dot|OUT.gv|OUT.graphml|OUT.png|OUT.svg [--force]</translation>
    </message>
    <message>
        <source>  --import   ablak nélkül gráffájlba olvas be egy DOT- vagy GraphML-fájlt
             (katalógusbejegyzést nem vesz fel)
  --export   ablak nélkül DOT-, GraphML-, PNG- vagy SVG-fájlba írja ki a gráffájlt
  --random   ablak nélkül N szögpontú véletlen gráfot ír a gráffájlba (2 ≤ N ≤ 100);
             ugyanaz a MAG ugyanazokkal a kapcsolókkal mindig ugyanazt a fájlt adja
  --directed irányított gráf
  --weights  súlyozott gráf, a súlyok MIN és MAX közöttiek (a 0 kivételével),
             például -5..20
  --density  minden szögpontpár P valószínűséggel kap élt (alapértelmezés: 0,3)
  --tree     véletlen fa (irányítva az 1. szögpontból kifelé)
  --connected  véletlen feszítőfa és további élek 0,1 valószínűséggel: összefüggő
             gráf (irányítva minden szögpont elérhető az 1.-ből)
  --force    a meglévő kimeneti fájlt is felülírja</source>
        <translation>  --import   reads a DOT or GraphML file into a graph file without a window
             (adds no catalogue entry)
  --export   writes the graph file to a DOT, GraphML, PNG or SVG file without a window
  --random   writes a random graph of N vertices to the graph file without a window
             (2 ≤ N ≤ 100); the same SEED with the same options always gives the same file
  --directed a directed graph
  --weights  a weighted graph, the weights between MIN and MAX (except 0),
             for example -5..20
  --density  every pair of vertices gets an edge with probability P (default: 0.3)
  --tree     a random tree (directed outwards from vertex 1)
  --connected  a random spanning tree and more edges with probability 0.1: a connected
             graph (directed, every vertex can be reached from vertex 1)
  --force    overwrites an existing output file too</translation>
    </message>
</context>
<context>
    <name>editor::document</name>
    <message>
        <source>Nincs megnyitott gráf.</source>
        <translation>No graph is open.</translation>
    </message>
</context>
<context>
    <name>editor::edgeWeight</name>
    <message>
        <source>Kiválasztott/új él hossza</source>
        <translation>Length of the selected/new edge</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>editor::editDialog</name>
    <message>
        <source>Módosít</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Új</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Töröl</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kilép</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Visszavonás</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Visszavon</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Újra</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Új él</source>
        <translation>New edge</translation>
    </message>
    <message>
        <source>Új szögpont</source>
        <translation>New vertex</translation>
    </message>
    <message>
        <source>Ment, Kilép</source>
        <translation>Save, exit</translation>
    </message>
    <message>
        <source>Nem ment</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Segítségek</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Kérem, válassza ki a kezdő szögpontot!</source>
        <translation>Please choose the start vertex.</translation>
    </message>
    <message>
        <source>Kérem, válassza ki a végső szögpontot!</source>
        <translation>Please choose the end vertex.</translation>
    </message>
    <message>
        <source>Válassza ki a törlendő szögpontot!</source>
        <translation>Choose the vertex to delete.</translation>
    </message>
    <message>
        <source>Nincs ilyen él.</source>
        <translation>There is no such edge.</translation>
    </message>
    <message>
        <source>A(z) „%1” nem egész szám, vagy nem fér el 32 biten; a cella megtartja a régi értékét.</source>
        <extracomment>%1: the text typed into a matrix cell.</extracomment>
        <translation>“%1” is not a whole number, or does not fit in 32 bits; the cell keeps its old value.</translation>
    </message>
    <message>
        <source>Elveti a változtatásokat?</source>
        <translation>Discard the changes?</translation>
    </message>
    <message>
        <source>Egy gráfnak legfeljebb %1 szögpontja lehet.</source>
        <extracomment>%1: the capacity.</extracomment>
        <translation>A graph can have at most %1 vertices.</translation>
    </message>
    <message>
        <source>A gráfnak még nincs szögpontja: előbb vegyen fel egyet az „Új szögpont” gombbal.</source>
        <translation>The graph has no vertex yet: first add one with the “New vertex” button.</translation>
    </message>
    <message>
        <source>Élt</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Szögpontot</source>
        <translation>Vertex</translation>
    </message>
</context>
<context>
    <name>editor::exchange</name>
    <message>
        <source>Importálás…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Exportálás…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Kép</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Gráf importálása</source>
        <translation>Import a graph</translation>
    </message>
    <message>
        <source>Importálás</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Gráf exportálása</source>
        <translation>Export a graph</translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Gráfok: DOT, GraphML (*.dot *.gv *.graphml)</source>
        <translation>Graphs: DOT, GraphML (*.dot *.gv *.graphml)</translation>
    </message>
    <message>
        <source>Minden fájl (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Graphviz DOT (*.dot *.gv)</source>
        <translation>Graphviz DOT (*.dot *.gv)</translation>
    </message>
    <message>
        <source>GraphML (*.graphml)</source>
        <translation>GraphML (*.graphml)</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl kiterjesztése ismeretlen: a gráf .dot, .gv, .graphml, .png vagy .svg fájlba írható ki.</source>
        <translation>The extension of the file “%1” is unknown: a graph can be written to a .dot, .gv, .graphml, .png or .svg file.</translation>
    </message>
</context>
<context>
    <name>editor::mainWindow</name>
    <message>
        <source>Gráfszerkesztő – Gráfok</source>
        <translation>Graph Editor – Graphs</translation>
    </message>
    <message>
        <source>Új</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Módosít</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Töröl</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Kilép</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>A katalógus üres: előbb vegyen fel egy gráfot az „Új” gombbal.</source>
        <translation>The catalogue is empty: first add a graph with the “New” button.</translation>
    </message>
    <message>
        <source>Nincs kiválasztott gráf: válasszon ki egy sort a táblázatban.</source>
        <translation>No graph is selected: select a row of the table.</translation>
    </message>
    <message>
        <source>Az eredeti katalógust a program az első mentés előtt „%1” néven megőrzi, így a be nem olvasott bejegyzések sem vesznek el.</source>
        <extracomment>%1: the name under which the unreadable catalogue is kept.</extracomment>
        <translation>The program keeps the original catalogue under the name “%1” before the first save, so the entries that were not read are not lost either.</translation>
    </message>
    <message>
        <source>Biztosan törli a(z) „%1” gráfot és a(z) „%2” fájlt?</source>
        <extracomment>%1: the graph&apos;s name, %2: its file.</extracomment>
        <translation>Delete the graph “%1” and the file “%2”?</translation>
    </message>
    <message>
        <source>Biztosan törli a(z) „%1” gráfot a katalógusból?</source>
        <extracomment>%1: the graph&apos;s name; its file is not one the editor deletes (not there, or not in the folder).</extracomment>
        <translation>Delete the graph “%1” from the catalogue?</translation>
    </message>
    <message>
        <source>A gráf kikerült a katalógusból, de a(z) „%1” fájl nem törölhető: %2.</source>
        <extracomment>%1: the file, %2: why.</extracomment>
        <translation>The graph has left the catalogue, but the file “%1” cannot be deleted: %2.</translation>
    </message>
    <message>
        <source>Gráfszerkesztő – Gráfok (csak olvasható)</source>
        <translation>Graph Editor – Graphs (read-only)</translation>
    </message>
    <message>
        <source> (folyamat: %1, gép: „%2”)</source>
        <extracomment>%1: the process number, %2: the machine.</extracomment>
        <translation> (process: %1, computer: “%2”)</translation>
    </message>
    <message>
        <source>A katalógus zárolófájlja („%1”) nem hozható létre ebben a mappában: %2. Ezért a szerkesztő nem veszi észre, ha egy másik szerkesztő is ezt a mappát módosítja; mentés előtt azonban minden fájlnál ellenőrzi, hogy más nem változtatta-e meg.</source>
        <extracomment>%1: the lock file, %2: why it cannot be made.</extracomment>
        <translation>The catalogue&apos;s lock file (“%1”) cannot be made in this folder: %2. So the editor does not notice when another editor changes this folder too; before saving, however, it checks every file for changes made by others.</translation>
    </message>
    <message>
        <source>– a(z) %1. sorban álló „%2” gráf neve %3 karakter hosszú</source>
        <extracomment>%1: the entry&apos;s row, %2: its name as kept, %3: the length in the file.</extracomment>
        <translation>– the name of the graph “%2” in row %1 is %3 characters long</translation>
    </message>
    <message>
        <source>– a(z) %1. sorban álló „%2” gráf fájlneve („%3…”) %4 karakter hosszú</source>
        <extracomment>%1: the entry&apos;s row, %2: its name, %3: the file name as kept, %4: the length in the file.</extracomment>
        <translation>– the file name of the graph “%2” in row %1 (“%3…”) is %4 characters long</translation>
    </message>
    <message>
        <source>– és még %1 további</source>
        <extracomment>%1: how many more entries are not listed.</extracomment>
        <translation>– and %1 more</translation>
    </message>
    <message>
        <source>Egy így megrövidült fájlnév már nem a gráf fájlját nevezi meg. Ha ezt el akarja kerülni, zárja be a szerkesztőt az ablak bezárógombjával (ne a „Kilép” gombbal, mert az ment), és javítsa ki a katalógust.</source>
        <translation>A file name shortened like this no longer names the graph&apos;s file. To avoid that, close the editor with the window&apos;s close button (not with “Exit”, which saves) and correct the catalogue.</translation>
    </message>
    <message>
        <source>Az új gráf ezért nem került a katalógusba, és a szerkesztő a már megírt „%1” fájlt is törölte.</source>
        <extracomment>%1: the file of the new graph.</extracomment>
        <translation>So the new graph has not been added to the catalogue, and the editor has deleted the file “%1” it had already written.</translation>
    </message>
    <message>
        <source>Az új gráf ezért nem került a katalógusba; a már megírt „%1” fájl sem törölhető: %2.</source>
        <extracomment>%1: the file of the new graph, %2: why it stays.</extracomment>
        <translation>So the new graph has not been added to the catalogue; the file “%1” already written cannot be deleted either: %2.</translation>
    </message>
    <message>
        <source>A gráf ezért a katalógusban maradt, a fájlja sem törlődött.</source>
        <translation>So the graph has stayed in the catalogue, and its file has not been deleted either.</translation>
    </message>
    <message>
        <source>A katalógusban már %1 gráf van; egy katalógusban ennél több nem lehet.</source>
        <extracomment>%1: the most entries a catalogue holds.</extracomment>
        <translation>The catalogue already holds %1 graphs; a catalogue cannot hold more.</translation>
    </message>
    <message>
        <source>A kiválasztott bejegyzéshez nem tartozik fájlnév, ezért a gráf nem nyitható meg.</source>
        <translation>No file name belongs to the selected entry, so the graph cannot be opened.</translation>
    </message>
    <message>
        <source>A „grafok.txt” katalógusban 20 karakternél hosszabb név vagy fájlnév áll. A szerkesztő mindegyikből csak az első 20 karaktert tartja meg, és a katalógus következő mentésekor már így írja ki őket:</source>
        <translation>The catalogue “grafok.txt” has a name or file name longer than 20 characters. The editor keeps only the first 20 characters of each, and writes them like that at the catalogue&apos;s next save:</translation>
    </message>
    <message>
        <source>Ebben a mappában már fut egy másik szerkesztő%1, amely a „grafok.txt” katalógust módosítja. Hogy egyik se írja felül a másik változtatásait, ez a szerkesztő csak olvasásra nyitja meg a katalógust: az „Új”, a „Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” sem ír semmit. Módosításhoz lépjen ki, és dolgozzon a másik szerkesztőben.</source>
        <extracomment>%1: &quot; (folyamat: …, gép: „…”)&quot; naming the other editor, or nothing when it is not known.</extracomment>
        <translation>Another editor%1 is already running in this folder and changes the catalogue “grafok.txt”. So that neither overwrites the other&apos;s changes, this editor opens the catalogue read-only: “New”, “Random graph…”, “Modify”, “Delete” and “Import…” cannot be used, and “Exit” writes nothing. To make changes, exit and work in the other editor.</translation>
    </message>
    <message>
        <source>A „grafok.txt” katalógus egy szimbolikus link, amely ide mutat: „%1”. Hogy a szerkesztő ne írjon a linken át egy másik fájlba, csak olvasásra nyitja meg a katalógust: az „Új”, a „Véletlen gráf…”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” sem ír semmit. Módosításhoz indítsa el a szerkesztőt abban a mappában, ahol a katalógus valójában van.</source>
        <extracomment>%1: where the link leads.</extracomment>
        <translation>The catalogue “grafok.txt” is a symbolic link that points here: “%1”. So that the editor does not write to another file through the link, it opens the catalogue read-only: “New”, “Random graph…”, “Modify”, “Delete” and “Import…” cannot be used, and “Exit” writes nothing. To make changes, start the editor in the folder where the catalogue really is.</translation>
    </message>
</context>
<context>
    <name>editor::newGraph</name>
    <message>
        <source>Új gráf</source>
        <translation>New graph</translation>
    </message>
    <message>
        <source>Név:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Fájlnév:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Irányított</source>
        <translation>Directed</translation>
    </message>
    <message>
        <source>Súlyozott</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kérem, töltse ki az üres mezőket!</source>
        <translation>Please fill in the empty fields.</translation>
    </message>
    <message>
        <source>%1 legfeljebb %2 karakter lehet, mert a katalógus csak ennyit őriz meg.</source>
        <extracomment>%1: &quot;A név&quot; or &quot;A fájlnév&quot;; %2: the limit.</extracomment>
        <translation>%1 can be at most %2 characters long, as the catalogue keeps only that many.</translation>
    </message>
    <message>
        <source>A név</source>
        <translation>The name</translation>
    </message>
    <message>
        <source>A fájlnév</source>
        <translation>The file name</translation>
    </message>
    <message>
        <source>%1 olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud tárolni.</source>
        <translation>%1 has a letter that the files&apos; code page (Windows-1250) cannot hold.</translation>
    </message>
    <message>
        <source>%1 nem tartalmazhat vezérlőkaraktert.</source>
        <translation>%1 cannot contain a control character.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlnév nem használható: %2.</source>
        <extracomment>%1: the file name, %2: why it cannot be used.</extracomment>
        <translation>The file name “%1” cannot be used: %2.</translation>
    </message>
    <message>
        <source>A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \ jelet, és nem lehet „.” vagy „..”.</source>
        <translation>The file name can only name a file of the working folder: it cannot contain a / or \ sign, and cannot be “.” or “..”.</translation>
    </message>
    <message>
        <source>A(z) „%1” a katalógus fájlja, gráf nem menthető ilyen néven.</source>
        <translation>“%1” is the catalogue&apos;s file; a graph cannot be saved under that name.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már szerepel a katalógusban.</source>
        <translation>The file “%1” is already in the catalogue.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már létezik; az új gráf nem írhatja felül.</source>
        <translation>The file “%1” already exists; the new graph cannot overwrite it.</translation>
    </message>
</context>
<context>
    <name>editor::overwrite</name>
    <message>
        <source>A(z) „%1” fájlt a szerkesztő utolsó olvasása vagy mentése óta egy másik program megváltoztatta. Ha felülírja, a lemezen lévő változat elvész, hacsak meg nem őrzi „%2” néven.</source>
        <extracomment>%1: the file, %2: the name the other version can be kept under.</extracomment>
        <translation>Another program has changed the file “%1” since the editor last read or saved it. If you overwrite it, the version on the disk is lost, unless you keep it under the name “%2”.</translation>
    </message>
    <message>
        <source>Felülírja (a másikat .bak néven megőrzi)</source>
        <translation>Overwrite (keep the other as .bak)</translation>
    </message>
    <message>
        <source>Felülírja</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>editor::randomGraph</name>
    <message>
        <source>Véletlen gráf…</source>
        <translation>Random graph…</translation>
    </message>
    <message>
        <source>Véletlen gráf</source>
        <translation>Random graph</translation>
    </message>
    <message>
        <source>Szögpontok száma:</source>
        <translation>Number of vertices:</translation>
    </message>
    <message>
        <source>Irányított</source>
        <translation>Directed</translation>
    </message>
    <message>
        <source>Súlyozott, a súlyok:</source>
        <translation>Weighted, the weights:</translation>
    </message>
    <message>
        <source>–</source>
        <extracomment>Between the least and the most weight.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>Élek</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Sűrűség (valószínűség):</source>
        <translation>Density (probability):</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>Összefüggő</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Mag:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>Új mag</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Ugyanaz a mag ugyanazokkal a beállításokkal mindenkinél ugyanazt a gráfot adja.</source>
        <translation>The same seed with the same settings gives everyone the same graph.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A mag 0 és %1 közötti egész szám lehet.</source>
        <extracomment>%1: the most a seed can be.</extracomment>
        <translation>The seed is a whole number from 0 to %1.</translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>A(z) „%1” fájl kiterjesztése ismeretlen: gráf csak .dot, .gv vagy .graphml fájlból olvasható be, illetve ilyenbe írható ki.</source>
        <translation>The extension of the file “%1” is unknown: a graph can only be read from, or written to, a .dot, .gv or .graphml file.</translation>
    </message>
    <message>
        <source>A(z) „%1” nem olvasható be: a fájl nagyobb, mint %2 MB; ekkora fájlt a program nem olvas be.</source>
        <extracomment>%2: the limit in MB.</extracomment>
        <translation>“%1” cannot be read: the file is larger than %2 MB; the program does not read a file that large.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban.</source>
        <extracomment>%2: the line, %3: the text near the error (may be empty).</extracomment>
        <translation>The file “%1” cannot be read as a DOT graph: syntax error in line %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban, a(z) „%3” közelében.</source>
        <translation>The file “%1” cannot be read as a DOT graph: syntax error in line %2, near “%3”.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem tartalmaz DOT-gráfot.</source>
        <translation>The file “%1” holds no DOT graph.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz a(z) %2. sorban hibát jelzett.</source>
        <extracomment>%2: the line.</extracomment>
        <translation>The file “%1” cannot be read as a DOT graph: Graphviz reported an error in line %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz hibát jelzett.</source>
        <translation>The file “%1” cannot be read as a DOT graph: Graphviz reported an error.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” szöveg számmal kezdődik, és betűvel folytatódik; a Graphviz két külön névnek olvasná. Egy ilyen nevet idézőjelek közé kell tenni.</source>
        <extracomment>%2: the line, %3: the text.</extracomment>
        <translation>In line %2 of the file “%1”, the text “%3” starts with a number and goes on with a letter; Graphviz would read it as two separate names. Such a name must be put in quotes.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában NUL bájt áll; egy DOT-fájl csak szöveget tartalmazhat.</source>
        <extracomment>%2: the line.</extracomment>
        <translation>Line %2 of the file “%1” has a NUL byte; a DOT file can only hold text.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú név, szöveg vagy megjegyzéssor kezdődik („%3”); egy ilyen elem legfeljebb %4 bájt lehet.</source>
        <extracomment>%2: the line, %3: the start of the token, %4: the limit.</extracomment>
        <translation>A name, text or comment line that is too long starts in line %2 of the file “%1” (“%3”); such an item can be at most %4 bytes.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú, idézőjelek nélküli név vagy szám áll („%3”); idézőjelek nélkül legfeljebb %4 bájt lehet.</source>
        <translation>Line %2 of the file “%1” has a name or number without quotes that is too long (“%3”); without quotes it can be at most %4 bytes.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában kezdődő szöveg („%3”) nem ér véget a fájl végéig.</source>
        <extracomment>%2: the line, %3: the start of the string.</extracomment>
        <translation>The text that starts in line %2 of the file “%1” (“%3”) does not end before the end of the file.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy újabb gráf kezdődik; egy fájlból egyszerre csak egy gráf olvasható be.</source>
        <extracomment>%2: the line where the next graph starts.</extracomment>
        <translation>Another graph starts in line %2 of the file “%1”; only one graph can be read from a file at a time.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a gráf vége után még szöveg áll („%3”); a gráf után csak megjegyzés állhat.</source>
        <extracomment>%2: the line, %3: the text found.</extracomment>
        <translation>In line %2 of the file “%1”, there is text after the end of the graph (“%3”); only a comment can follow the graph.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a gráf vége után még szöveg áll; egy fájlból egyszerre csak egy gráf olvasható be, és utána csak megjegyzés állhat.</source>
        <translation>In the file “%1”, there is text after the end of the graph; only one graph can be read from a file at a time, and only a comment can follow it.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 élt ír le (két részgráf között minden szögpontpár között egyet); egy legfeljebb 100 szögpontú gráfnak ennyi éle nem lehet.</source>
        <extracomment>%2: the limit.</extracomment>
        <translation>The file “%1” describes more than %2 edges (one between every pair of vertices of two subgraphs); a graph of at most 100 vertices cannot have that many edges.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 különböző attribútumnevet használ; ennyit a program nem olvas be.</source>
        <translation>The file “%1” uses more than %2 different attribute names; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban több mint %2 részgráf van; ennyit a program nem olvas be.</source>
        <translation>The file “%1” has more than %2 subgraphs; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 névből és jelből áll; ennyit a program nem olvas be.</source>
        <translation>The file “%1” consists of more than %2 names and signs; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában az egymásba ágyazás %3 szintnél mélyebb; ilyen fájlt a program nem olvas be.</source>
        <extracomment>%2: the line, %3: the limit.</extracomment>
        <translation>In line %2 of the file “%1”, the nesting is deeper than %3 levels; the program does not read such a file.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl karakterkódolása („%2”) ismeretlen; a DOT-fájl UTF-8, Latin-1 (ISO-8859-1) vagy Big5 kódolású lehet.</source>
        <extracomment>%2: the charset named.</extracomment>
        <translation>The character encoding of the file “%1” (“%2”) is unknown; a DOT file can be encoded in UTF-8, Latin-1 (ISO-8859-1) or Big5.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl karakterkódolása („%2”) ismeretlen, ezért a fájl nem olvasható be.</source>
        <translation>The character encoding of the file “%1” (“%2”) is unknown, so the file cannot be read.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” név olyan bájtot tartalmaz, amely a fájl kódolásában (%3) érvénytelen.</source>
        <extracomment>%2: the name as far as it reads, %3: the charset.</extracomment>
        <translation>In the file “%1”, the name “%2” has a byte that is not valid in the file&apos;s encoding (%3).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl olyan bájtot tartalmaz, amely a fájl kódolásában (%2) érvénytelen.</source>
        <translation>The file “%1” has a byte that is not valid in the file&apos;s encoding (%2).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl az UTF-8 bájtsorrendjelével (BOM) kezdődik, de a charset attribútuma szerint „%2” kódolású.</source>
        <translation>The file “%1” starts with the UTF-8 byte order mark (BOM), but its charset attribute says it is encoded in “%2”.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható GraphML-gráfként: hibás XML a(z) %2. sor %3. oszlopában (%4).</source>
        <extracomment>%2: the line, %3: the column, %4: what is wrong.</extracomment>
        <translation>The file “%1” cannot be read as a GraphML graph: bad XML in line %2, column %3 (%4).</translation>
    </message>
    <message>
        <source>a szöveg nem szabályos XML</source>
        <translation>the text is not well-formed XML</translation>
    </message>
    <message>
        <source>a fájl a dokumentum vége előtt véget ér</source>
        <translation>the file ends before the end of the document</translation>
    </message>
    <message>
        <source>váratlan elem</source>
        <translation>unexpected element</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem GraphML-fájl: a gyökéreleme nem &lt;graphml&gt;.</source>
        <translation>The file “%1” is not a GraphML file: its root element is not &lt;graphml&gt;.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem tartalmaz gráfot (&lt;graph&gt; elemet).</source>
        <translation>The file “%1” holds no graph (no &lt;graph&gt; element).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több gráfot tartalmaz; egyszerre csak egy gráf olvasható be.</source>
        <translation>The file “%1” holds several graphs; only one graph can be read at a time.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egymásba ágyazott gráf van; ilyen gráf nem olvasható be.</source>
        <extracomment>%2: the line.</extracomment>
        <translation>Line %2 of the file “%1” has a nested graph; such a graph cannot be read.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában hiperél van; ilyen gráf nem olvasható be.</source>
        <translation>Line %2 of the file “%1” has a hyperedge; such a graph cannot be read.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy szögpontnak nincs azonosítója (id).</source>
        <translation>In line %2 of the file “%1”, a vertex has no identifier (id).</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” szögpont másodszor szerepel.</source>
        <extracomment>%2: the line, %3: the node id.</extracomment>
        <translation>In line %2 of the file “%1”, the vertex “%3” appears a second time.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy él a nem létező „%3” szögpontra hivatkozik.</source>
        <translation>In line %2 of the file “%1”, an edge refers to the vertex “%3”, which does not exist.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában az él irányítása eltér a gráfétól; vegyes gráf nem olvasható be.</source>
        <translation>In line %2 of the file “%1”, the edge&apos;s direction differs from the graph&apos;s; a mixed graph cannot be read.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a gráf irányítása („%2”) sem nem „directed”, sem nem „undirected”.</source>
        <translation>In the file “%1”, the graph&apos;s direction (“%2”) is neither “directed” nor “undirected”.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy él irányítása („%3”) sem nem „true”, sem nem „false”.</source>
        <extracomment>%2: the line, %3: the value found.</extracomment>
        <translation>In line %2 of the file “%1”, an edge&apos;s direction (“%3”) is neither “true” nor “false”.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” kulcs (&lt;key&gt;) másodszor szerepel.</source>
        <extracomment>%2: the line, %3: the key&apos;s id.</extracomment>
        <translation>In line %2 of the file “%1”, the key “%3” (&lt;key&gt;) appears a second time.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában kulcs (&lt;key&gt;) áll a gráf után; a kulcsoknak a gráf előtt kell állniuk.</source>
        <translation>In line %2 of the file “%1”, a key (&lt;key&gt;) stands after the graph; the keys must come before the graph.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban két kulcs („%2” és „%3”) is megadja a(z) „%4” értéket; nem dönthető el, melyik érvényes.</source>
        <extracomment>%2, %3: the two keys&apos; ids, %4: the name they both give.</extracomment>
        <translation>In the file “%1”, two keys (“%2” and “%3”) both give the value “%4”; it cannot be decided which one holds.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” kulcs értéke másodszor szerepel ugyanannál az elemnél.</source>
        <extracomment>%2: the line, %3: the key&apos;s id.</extracomment>
        <translation>In line %2 of the file “%1”, the value of the key “%3” appears a second time for the same element.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú érték áll („%3”); egy súly vagy koordináta legfeljebb %4 karakter lehet.</source>
        <extracomment>%2: the line, %3: the start of the value, %4: the limit.</extracomment>
        <translation>Line %2 of the file “%1” has a value that is too long (“%3”); a weight or coordinate can be at most %4 characters.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy elemnek több mint %3 attribútuma van; ennyit a program nem olvas be.</source>
        <extracomment>%2: the line, %3: the limit.</extracomment>
        <translation>In line %2 of the file “%1”, an element has more than %3 attributes; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 elemből áll; ennyit a program nem olvas be.</source>
        <extracomment>%2: the limit.</extracomment>
        <translation>The file “%1” consists of more than %2 elements; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 helyen hivatkozik a saját maga által megadott entitásokra; ennyit a program nem olvas be.</source>
        <translation>The file “%1” refers more than %2 times to the entities it defines itself; the program does not read that many.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 élt tartalmaz; egy legfeljebb 100 szögpontú gráfnak ennyi éle nem lehet.</source>
        <translation>The file “%1” holds more than %2 edges; a graph of at most 100 vertices cannot have that many edges.</translation>
    </message>
    <message>
        <source>egy entitás %1 karakternél hosszabb szöveggé bomlik ki</source>
        <translation>an entity expands to a text longer than %1 characters</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl gráfjának több mint %2 szögpontja van; egy gráfnak legfeljebb %2 lehet.</source>
        <translation>The graph of the file “%1” has more than %2 vertices; a graph can have at most %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont neve túl hosszú (%3 karakter); egy név legfeljebb %4 karakter lehet.</source>
        <extracomment>%2: the start of the name, %3: its length, %4: the limit.</extracomment>
        <translation>In the file “%1”, the name of the vertex “%2” is too long (%3 characters); a name can be at most %4 characters.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él súlya („%4”) nem egész szám a -2147483648..2147483647 tartományban.</source>
        <extracomment>%2, %3: the ends, %4: the text found.</extracomment>
        <translation>In the file “%1”, the weight of the edge “%2” → “%3” (“%4”) is not a whole number in the range -2147483648..2147483647.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él súlya 0; a 0 azt jelenti, hogy nincs él, ezért nem lehet súly.</source>
        <translation>In the file “%1”, the weight of the edge “%2” → “%3” is 0; 0 means that there is no edge, so it cannot be a weight.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” élnek a weight („%4”) és a label („%5”) attribútuma eltérő súlyt ad meg.</source>
        <extracomment>%4, %5: the two texts.</extracomment>
        <translation>In the file “%1”, the weight (“%4”) and label (“%5”) attributes of the edge “%2” → “%3” give different weights.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él többször szerepel; két szögpont között irányonként legfeljebb egy él lehet.</source>
        <translation>In the file “%1”, the edge “%2” → “%3” appears more than once; there can be at most one edge in each direction between two vertices.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” és „%3” szögpont között több él fut; két szögpont között legfeljebb egy él lehet.</source>
        <translation>In the file “%1”, more than one edge runs between the vertices “%2” and “%3”; there can be at most one edge between two vertices.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem két számból álló pozíció.</source>
        <extracomment>%2: the vertex, %3: the text found.</extracomment>
        <translation>In the file “%1”, the position of the vertex “%2” (“%3”) is not a position of two numbers.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem véges, vagy túl messze esik: egy koordináta legfeljebb %4 lehet.</source>
        <extracomment>%4: the largest coordinate.</extracomment>
        <translation>In the file “%1”, the position of the vertex “%2” (“%3”) is not finite, or lies too far: a coordinate can be at most %4.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl gráfját a Graphviz nem tudta elrendezni.</source>
        <translation>Graphviz could not lay out the graph of the file “%1”.</translation>
    </message>
    <message>
        <source>A gráffájl a szögpontokat csak a sorszámukkal tárolja, ezért a(z) „%1” fájl szögpontjai a nevük helyett ezeket a sorszámokat kapták:
%2</source>
        <extracomment>The import&apos;s message about the vertex names that the graph file cannot hold; %2: the lines.</extracomment>
        <translation>The graph file stores the vertices by their numbers only, so the vertices of the file “%1” got these numbers in place of their names:
%2</translation>
    </message>
    <message>
        <source>„%1” → %2</source>
        <extracomment>One line of it: %1 the name, %2 the number.</extracomment>
        <translation>“%1” → %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>A(z) „%1” gráf irányítatlan, de a(z) %2–%3 élének két iránya különböző értéket tárol (%4 és %5), ezért így nem írható ki.</source>
        <extracomment>Export refusals; %1 names the graph.</extracomment>
        <translation>The graph “%1” is undirected, but the two directions of its edge %2–%3 hold different values (%4 and %5), so it cannot be written out like this.</translation>
    </message>
    <message>
        <source>A(z) „%1” gráf nem súlyozott, de a(z) %2 → %3 élének értéke %4 (1 helyett), ezért így nem írható ki.</source>
        <translation>The graph “%1” is not weighted, but its edge %2 → %3 has the value %4 (in place of 1), so it cannot be written out like this.</translation>
    </message>
    <message>
        <source>A(z) „%1” gráf DOT-szövegét a Graphviz nem tudta elkészíteni.</source>
        <translation>Graphviz could not make the DOT text of the graph “%1”.</translation>
    </message>
</context>
<context>
    <name>graph::catalogue</name>
    <message>
        <source>Név</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Szögpontszám</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Élszám</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Irányítottság</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Súlyozottság</source>
        <translation>Weights</translation>
    </message>
    <message>
        <source>Irányított</source>
        <translation>Directed</translation>
    </message>
    <message>
        <source>Irányítatlan</source>
        <translation>Undirected</translation>
    </message>
    <message>
        <source>Súlyozott</source>
        <translation>Weighted</translation>
    </message>
    <message>
        <source>Súlyozatlan</source>
        <translation>Unweighted</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Ismeretlen kapcsoló: „%1”.</source>
        <extracomment>%1: the option.</extracomment>
        <translation>Unknown option: “%1”.</translation>
    </message>
    <message>
        <source>Csak egy mappa adható meg, de több is szerepel: %1.</source>
        <extracomment>%1: the folders, each in quotes, separated by commas.</extracomment>
        <translation>Only one folder can be given, but there are several: %1.</translation>
    </message>
    <message>
        <source>A kapcsolók leírása: %1 --help</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>The options are described by: %1 --help</translation>
    </message>
    <message>
        <source>Ismeretlen nyelv: „%1”. A --lang után ezek állhatnak: %2.</source>
        <extracomment>%1: the language given, %2: the languages that can be chosen.</extracomment>
        <translation>Unknown language: “%1”. After --lang, these can stand: %2.</translation>
    </message>
    <message>
        <source>Használat:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>  %1 [MAPPA]</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation>  %1 [FOLDER]</translation>
    </message>
    <message>
        <source>  %1 --help | --version</source>
        <translation>  %1 --help | --version</translation>
    </message>
    <message>
        <source>  MAPPA      a munkamappa, amelynek „grafok.txt” katalógusával a program dolgozik; ha nincs
             megadva, az aktuális mappa. Ha abban nincs katalógus, a program felajánlja egy
             katalógust tartalmazó mappa megnyitását, vagy egy új mappa létrehozását a
             mintagráfokkal.</source>
        <translation>  FOLDER     the working folder, whose catalogue “grafok.txt” the program works with; when
             not given, the current folder. When that has no catalogue, the program offers to
             open a folder that has one, or to make a new folder with the sample graphs.</translation>
    </message>
    <message>
        <source>  --help     kiírja ezt a súgót</source>
        <translation>  --help     writes this help</translation>
    </message>
    <message>
        <source>  --version  kiírja a program változatát</source>
        <translation>  --version  writes the program&apos;s version</translation>
    </message>
    <message>
        <source>A mintagráfok helye: %1</source>
        <extracomment>%1: the folder of the samples.</extracomment>
        <translation>The sample graphs are in: %1</translation>
    </message>
    <message>
        <source>A mintagráfok nem találhatók.</source>
        <translation>The sample graphs are not found.</translation>
    </message>
    <message>
        <source>A(z) „%1” mappa nem nyitható meg: %2.</source>
        <extracomment>%1: the folder, %2: why (toolkit/syserror.h).</extracomment>
        <translation>The folder “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” mappában nincs gráfkatalógus („grafok.txt”). Válasszon olyan mappát, amelyben van, vagy hozzon létre új mappát a mintákkal.</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>The folder “%1” has no graph catalogue (“grafok.txt”). Choose a folder that has one, or make a new folder with the samples.</translation>
    </message>
    <message>
        <source>A(z) „%1” már létezik, és nem mappa.</source>
        <translation>“%1” already exists and is not a folder.</translation>
    </message>
    <message>
        <source>A(z) „%1” mappa már létezik, és nem üres, ezért a program nem másol bele mintákat. Adjon meg új mappát, vagy egy üreset.</source>
        <translation>The folder “%1” already exists and is not empty, so the program copies no samples into it. Give a new folder, or an empty one.</translation>
    </message>
    <message>
        <source>A(z) „%1” mappában már van gráfkatalógus. Megnyitja?</source>
        <translation>The folder “%1” already has a graph catalogue. Open it?</translation>
    </message>
    <message>
        <source>A(z) „%1” mappa nem hozható létre: %2.</source>
        <extracomment>%1: the folder, %2: why.</extracomment>
        <translation>The folder “%1” cannot be made: %2.</translation>
    </message>
    <message>
        <source>A félig elkészült mappát a program eltávolította.</source>
        <translation>The program has removed the half-made folder.</translation>
    </message>
    <message>
        <source>A mappába már bemásolt fájlokat a program eltávolította.</source>
        <translation>The program has removed the files already copied into the folder.</translation>
    </message>
    <message>
        <source>A program mintagráfjai nem találhatók (a telepítés hiányos), ezért új mappa a mintákkal nem hozható létre.</source>
        <translation>The program&apos;s sample graphs are not found (the installation is incomplete), so a new folder with the samples cannot be made.</translation>
    </message>
    <message>
        <source>Gráfok</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Ebben a mappában nincs gráfkatalógus („grafok.txt”):</source>
        <translation>This folder has no graph catalogue (“grafok.txt”):</translation>
    </message>
    <message>
        <source>Nyisson meg egy mappát, amelyben van katalógus, vagy hozzon létre egy új mappát a program mintagráfjaival.</source>
        <translation>Open a folder that has a catalogue, or make a new folder with the program&apos;s sample graphs.</translation>
    </message>
    <message>
        <source>Legutóbb használt mappa:</source>
        <translation>Folder used last:</translation>
    </message>
    <message>
        <source>Legutóbbi mappa megnyitása</source>
        <translation>Open the last folder</translation>
    </message>
    <message>
        <source>Mappa megnyitása…</source>
        <translation>Open a folder…</translation>
    </message>
    <message>
        <source>Új mappa a mintákkal…</source>
        <translation>New folder with the samples…</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Katalógust tartalmazó mappa megnyitása</source>
        <translation>Open a folder with a catalogue</translation>
    </message>
    <message>
        <source>Új mappa a mintagráfokkal</source>
        <translation>New folder with the sample graphs</translation>
    </message>
    <message>
        <source>  --lang hu|en  a program nyelve: magyar vagy angol (csak erre a futásra)</source>
        <translation>  --lang hu|en  the program&apos;s language: Hungarian or English (for this run only)</translation>
    </message>
</context>
<context>
    <name>startup::LanguageChooser</name>
    <message>
        <source>A program nyelve</source>
        <extracomment>The tooltip of the language list in the main windows.</extracomment>
        <translation>The program&apos;s language</translation>
    </message>
    <message>
        <source>A választott nyelv a program következő indításakor lép életbe.</source>
        <translation>The chosen language takes effect when the program next starts.</translation>
    </message>
</context>
<context>
    <name>viewer::answerBox</name>
    <message>
        <source>Kész</source>
        <extracomment>The button that sends the answer typed.</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>A válasz elküldése (Enter)</source>
        <translation>Send the answer (Enter)</translation>
    </message>
    <message>
        <source>Soronként egy változó cella: sor, oszlop és az új érték, például: 2 4 7 (Ctrl+Enter: elküldés); ha egyik sem változik, írjon kötőjelet (-)</source>
        <translation>One changing cell a line: row, column and the new value, for example: 2 4 7 (Ctrl+Enter: send); if none changes, type a hyphen (-)</translation>
    </message>
    <message>
        <source>Kattintson a szögpontra, vagy írja be a számát</source>
        <translation>Click the vertex or type its number</translation>
    </message>
    <message>
        <source>Kattintson a szögpontokra, vagy írja be a számukat</source>
        <translation>Click the vertices or type them</translation>
    </message>
    <message>
        <source>Az új érték</source>
        <translation>The new value</translation>
    </message>
    <message>
        <source>Szögpont és új érték, például: 5 120</source>
        <translation>Vertex and new value, e.g. 5 120</translation>
    </message>
    <message>
        <source>Az új érték, vagy sor, oszlop és érték</source>
        <translation>New value, or row, column, value</translation>
    </message>
    <message>
        <source>Soronként: sor oszlop érték</source>
        <extracomment>The placeholder of the box for the changing cells: one cell a line, as row, column and value.</extracomment>
        <translation>One a line: row column value</translation>
    </message>
    <message>
        <source>Írja be a szögpontot és az új értékét is, például: 5 120.</source>
        <translation>Type the vertex as well as its new value, for example: 5 120.</translation>
    </message>
</context>
<context>
    <name>viewer::bellmanfordWindow</name>
    <message>
        <source>Bellman–Ford-algoritmus</source>
        <translation>Bellman–Ford algorithm</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>Kör, u, v</source>
        <translation>Round, u, v</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Távolság</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Előző</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>   kör: %1   u: %2   v: %3   Változott: %4</source>
        <translation>   round: %1   u: %2   v: %3   Changed: %4</translation>
    </message>
    <message>
        <source>igen</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nem</source>
        <translation>no</translation>
    </message>
    <message>
        <source>   kör: 100   u: 100   v: 100   Változott: igen</source>
        <translation>   round: 100   u: 100   v: 100   Changed: yes</translation>
    </message>
    <message>
        <source>A „Távolság” és az „Előző” tömb</source>
        <translation>The “Distance” and “Previous” arrays</translation>
    </message>
    <message>
        <source>az u szögpont oszlopa</source>
        <translation>the column of vertex u</translation>
    </message>
    <message>
        <source>a v szögpont oszlopa</source>
        <translation>the column of vertex v</translation>
    </message>
</context>
<context>
    <name>viewer::breadthfirstWindow</name>
    <message>
        <source>Szélességi bejárás</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>A „Láttam” tömb</source>
        <translation>The “Seen” array</translation>
    </message>
    <message>
        <source>A várakozási sor</source>
        <translation>The queue</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>   i: 100</source>
        <translation>   i: 100</translation>
    </message>
    <message>
        <source>A szélességi bejárás lényege, hogy egy adott szögpontból kiindulva először annak minden szomszédját járja be, majd sorra veszi a bejárt szomszédokat, és bejárja mindegyiknek a még be nem járt szomszédait, és így tovább. Ehhez egy várakozási sorra van szükség. Miután az eljárás lefutott, a statikusan lefoglalt várakozási sorban bejárási sorrendben megmaradnak a szögpontok. A Push eljárás egy szögpontot tesz be a várakozási sorba, a Pop pedig kiveszi belőle a következőt. Az a_sor_ures függvény megadja, hogy a várakozási sor üres-e.</source>
        <translation>Breadth-first search starts from a given vertex and first visits all its neighbours, then takes the visited neighbours in turn and visits the neighbours of each that have not been visited yet, and so on. It needs a queue for that. When the procedure has run, the statically allocated queue still holds the vertices in the order they were visited. The Push procedure puts a vertex into the queue, and Pop takes the next one out of it. The QueueEmpty function tells whether the queue is empty.</translation>
    </message>
</context>
<context>
    <name>viewer::commandLine</name>
    <message>
        <source>mélységi bejárás</source>
        <translation>depth-first search</translation>
    </message>
    <message>
        <source>szélességi bejárás</source>
        <translation>breadth-first search</translation>
    </message>
    <message>
        <source>Dijkstra-algoritmus</source>
        <translation>Dijkstra&apos;s algorithm</translation>
    </message>
    <message>
        <source>Bellman–Ford-algoritmus</source>
        <translation>Bellman–Ford algorithm</translation>
    </message>
    <message>
        <source>Floyd–Warshall-algoritmus</source>
        <translation>Floyd–Warshall algorithm</translation>
    </message>
    <message>
        <source>Floyd–Warshall-algoritmus minden összehasonlítással</source>
        <translation>Floyd–Warshall algorithm with every comparison</translation>
    </message>
    <message>
        <source>Prim-algoritmus</source>
        <translation>Prim&apos;s algorithm</translation>
    </message>
    <message>
        <source>Kruskal-algoritmus</source>
        <translation>Kruskal&apos;s algorithm</translation>
    </message>
    <message>
        <source>topologikus rendezés</source>
        <translation>topological sort</translation>
    </message>
    <message>
        <source>Gráfbejáró</source>
        <translation>Graph Walkthroughs</translation>
    </message>
    <message>
        <source>lépésenként mutatja be a mélységi és a szélességi bejárást, a Dijkstra-, a
Bellman–Ford- és a Floyd–Warshall-algoritmust, a Prim- és a Kruskal-algoritmust
és a topologikus rendezést a munkamappa katalógusának gráfjain.</source>
        <translation>shows depth-first and breadth-first search, Dijkstra&apos;s, the Bellman–Ford and the
Floyd–Warshall algorithm, Prim&apos;s and Kruskal&apos;s algorithm and topological sort
step by step on the graphs of the working folder&apos;s catalogue.</translation>
    </message>
    <message>
        <source>bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT</source>
        <translation>bejaro --trace WALK GRAPHFILE STARTVERTEX</translation>
    </message>
    <message>
        <source>bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT</source>
        <translation>bejaro --questions WALK GRAPHFILE STARTVERTEX</translation>
    </message>
    <message>
        <source>bejaro --worksheet BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT KIMENET.pdf</source>
        <translation>bejaro --worksheet WALK GRAPHFILE STARTVERTEX OUTPUT.pdf</translation>
    </message>
    <message>
        <source>  --trace    ablak nélkül a szabványos kimenetre írja egy teljes futás lépéseit és
             eredményét; a BEJÁRÁS lehet:
%1             A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem
             használja, de egész számot vár.
  --questions
             ugyanígy a futás kérdéseit írja ki, soronként a lépés számát, a kérdés
             fajtáját, a kérdést, a helyes választ és a magyarázatot (egy feladatlap
             megoldókulcsa)
  --worksheet
             A4-es PDF-feladatlapot ír a futásról: az első oldalon a gráf képe,
             mátrixa, az algoritmus és az üres táblázatok, utána a kitöltött
             táblázatok és a kérdések a válaszokkal (megoldókulcs)</source>
        <translation>  --trace    writes the steps and the result of a whole run to standard output, without
             a window; WALK can be:
%1             floyd, floyd-all, kruskal and topo do not use the start vertex, but
             expect a whole number.
  --questions
             writes the run&apos;s questions the same way, one a line: the step&apos;s number, the
             kind of question, the question, the right answer and the explanation (the
             answer key of a worksheet)
  --worksheet
             writes an A4 PDF worksheet of the run: on the first page the graph&apos;s
             picture, its matrix, the algorithm and the empty tables, then the filled
             tables and the questions with their answers (answer key)</translation>
    </message>
</context>
<context>
    <name>viewer::depthfirstWindow</name>
    <message>
        <source>Mélységi bejárás</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>A „Láttam” tömb</source>
        <translation>The “Seen” array</translation>
    </message>
    <message>
        <source>Verem</source>
        <translation>Stack</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Kimenet:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>A mélységi bejárás lényege, hogy egy adott szögpontból kiindulva igyekszik a legtávolabbi szögponthoz, a „legmélyebbre” eljutni. A Bejár_Mélységben eljárás sorra megvizsgálja a Szögpont összes élét, és az első olyan él mentén, amely egy még nem látott i szögponthoz vezet, továbblép az i szögpontba, ahonnan újabb éleket és még nem látott szögpontokat keres. Ha nem talál, visszalép az előző szögpontba, és annak egy újabb, még nem látott szomszédját keresi meg.</source>
        <translation>Depth-first search starts from a given vertex and tries to get to the farthest vertex, as “deep” as it can. The VisitDepthFirst procedure examines all edges of Vertex in turn, and along the first edge that leads to a vertex i not seen yet it moves on to vertex i, from where it looks for further edges and vertices not seen yet. When it finds none, it steps back to the previous vertex and looks for another neighbour of it not seen yet.</translation>
    </message>
</context>
<context>
    <name>viewer::dijkstraWindow</name>
    <message>
        <source>Dijkstra-algoritmus</source>
        <translation>Dijkstra&apos;s algorithm</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>u, v</source>
        <translation>u, v</translation>
    </message>
    <message>
        <source>Körönként kiválasztott szögpont</source>
        <translation>Vertex chosen in each round</translation>
    </message>
    <message>
        <source>Távolság</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Előző</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation>   u: %1   v: %2</translation>
    </message>
    <message>
        <source>Ha csak ∞ távolságú szögpont maradt, a Legközelebbi 0-t ad: ezek nem érhetők el. Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. A végén egy szögpontra kattintva megjelenik a hozzá vezető legrövidebb út. </source>
        <translation>When only vertices at distance ∞ are left, Nearest gives 0: they cannot be reached. In an unweighted graph every edge is 1 long; in an undirected one, every edge can be taken both ways. At the end, clicking a vertex shows the shortest path to it. </translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation>   u: 100   v: 100</translation>
    </message>
    <message>
        <source>A „Kész” tömb</source>
        <translation>The “Done” array</translation>
    </message>
    <message>
        <source>A „Távolság” és az „Előző” tömb</source>
        <translation>The “Distance” and “Previous” arrays</translation>
    </message>
    <message>
        <source>az u szögpont oszlopa</source>
        <translation>the column of vertex u</translation>
    </message>
    <message>
        <source>a v szögpont oszlopa</source>
        <translation>the column of vertex v</translation>
    </message>
</context>
<context>
    <name>viewer::floydWindow</name>
    <message>
        <source>Floyd–Warshall-algoritmus</source>
        <translation>Floyd–Warshall algorithm</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>A D mátrix (távolságok)</source>
        <translation>The matrix D (distances)</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>k, i, j</source>
        <translation>k, i, j</translation>
    </message>
    <message>
        <source>   k: %1   i: %2   j: %3</source>
        <translation>   k: %1   i: %2   j: %3</translation>
    </message>
    <message>
        <source>   k: 100   i: 100   j: 100</source>
        <translation>   k: 100   i: 100   j: 100</translation>
    </message>
    <message>
        <source>Minden összehasonlítás</source>
        <translation>Every comparison</translation>
    </message>
    <message>
        <source>Minden összehasonlításnál megáll (az if sornál), akkor is, ha az nem változtat semmin.</source>
        <translation>Stops at every comparison (at the if line), even when it changes nothing.</translation>
    </message>
    <message>
        <source>Csak legfeljebb %1 szögpontú gráfon választható: ennél több összehasonlításnál túl sok lenne a megállás.</source>
        <translation>Can only be chosen on a graph of at most %1 vertices: with more comparisons there would be too many stops.</translation>
    </message>
    <message>
        <source>Kezdetben D az élek hossza (az átlóban 0), Előző az élek kezdőpontja. Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. A végén két szögpontra kattintva megjelenik a köztük vezető legrövidebb út.</source>
        <translation>At first D holds the edges&apos; lengths (0 on the diagonal), and Previous the edges&apos; start vertices. In an unweighted graph every edge is 1 long; in an undirected one, every edge can be taken both ways. At the end, clicking two vertices shows the shortest path between them.</translation>
    </message>
    <message>
        <source>Az „Előző” mátrix</source>
        <translation>The “Previous” matrix</translation>
    </message>
    <message>
        <source>k sora és oszlopa</source>
        <translation>the row and column of k</translation>
    </message>
    <message>
        <source>D[i,k] és D[k,j], az összeadás két tagja</source>
        <translation>D[i,k] and D[k,j], the two terms of the sum</translation>
    </message>
    <message>
        <source>D[i,j], ha rövidebb út adódott</source>
        <translation>D[i,j], when a shorter path was found</translation>
    </message>
</context>
<context>
    <name>viewer::kruskalWindow</name>
    <message>
        <source>Kruskal-algoritmus</source>
        <translation>Kruskal&apos;s algorithm</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>Az élek súly szerint rendezve</source>
        <translation>The edges sorted by weight</translation>
    </message>
    <message>
        <source>Halmazok</source>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>i, u, v</source>
        <translation>i, u, v</translation>
    </message>
    <message>
        <source>Elfogadás vagy elvetés</source>
        <translation>Accepted or rejected</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
    <message>
        <source>Súly</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>   i: %1   u: %2   v: %3</source>
        <translation>   i: %1   u: %2   v: %3</translation>
    </message>
    <message>
        <source>   i: 4950   u: 100   v: 100</source>
        <translation>   i: 4950   u: 100   v: 100</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
    </message>
    <message>
        <source>a fába került él</source>
        <translation>an edge taken into the tree</translation>
    </message>
    <message>
        <source>elvetett él, kört zárna</source>
        <translation>an edge rejected, it would close a cycle</translation>
    </message>
</context>
<context>
    <name>viewer::legendPanel</name>
    <message>
        <source>Jelmagyarázat</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Színtévesztő-barát színek</source>
        <translation>Colour-blind-friendly colours</translation>
    </message>
    <message>
        <source>Színtévesztők számára is jól megkülönböztethető színek, a szín mellett vonaltípussal és kerettel is; minden ablakban érvényes, és a program megjegyzi.</source>
        <translation>Colours that colour-blind people can tell apart too, with line styles and rings besides the colour; it holds in every window, and the program remembers it.</translation>
    </message>
    <message>
        <source>Szögpontok</source>
        <translation>Vertices</translation>
    </message>
    <message>
        <source>Élek</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>Táblázatok</source>
        <translation>Tables</translation>
    </message>
</context>
<context>
    <name>viewer::mainWindow</name>
    <message>
        <source>Gráfbejáró – Gráfok</source>
        <translation>Graph Walkthroughs – Graphs</translation>
    </message>
    <message>
        <source>Algoritmusok:</source>
        <translation>Algorithms:</translation>
    </message>
    <message>
        <source>Mélységi bejárás</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>Szélességi bejárás</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>Floyd–Warshall-algoritmus</source>
        <translation>Floyd–Warshall algorithm</translation>
    </message>
    <message>
        <source>Dijkstra-algoritmus</source>
        <translation>Dijkstra&apos;s algorithm</translation>
    </message>
    <message>
        <source>Bellman–Ford-algoritmus</source>
        <translation>Bellman–Ford algorithm</translation>
    </message>
    <message>
        <source>Prim-algoritmus</source>
        <translation>Prim&apos;s algorithm</translation>
    </message>
    <message>
        <source>Kruskal-algoritmus</source>
        <translation>Kruskal&apos;s algorithm</translation>
    </message>
    <message>
        <source>Topologikus rendezés</source>
        <translation>Topological sort</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>A gráfok listája üres: nincs megnyitható gráf.</source>
        <translation>The list of graphs is empty: there is no graph to open.</translation>
    </message>
    <message>
        <source>Nincs kiválasztott gráf: válasszon ki egy sort a listából.</source>
        <translation>No graph is selected: select a row of the list.</translation>
    </message>
    <message>
        <source>A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.</source>
        <translation>The selected row has no file name, so the walkthrough cannot be opened.</translation>
    </message>
</context>
<context>
    <name>viewer::practiceSummary</name>
    <message>
        <source>A gyakorlás eredménye</source>
        <translation>Result of the practice</translation>
    </message>
    <message>
        <source>A hibás lépések:</source>
        <translation>The wrong steps:</translation>
    </message>
    <message>
        <source>Nem volt hibás lépés.</source>
        <translation>There was no wrong step.</translation>
    </message>
    <message>
        <source>Eredmény mentése…</source>
        <translation>Save result…</translation>
    </message>
    <message>
        <source>Az eredmény szövegfájlba: a gráf, az algoritmus, a kezdő szögpont, az időpont és minden lépés, helyes vagy hibás</source>
        <translation>The result in a text file: the graph, the algorithm, the start vertex, the time and every step, right or wrong</translation>
    </message>
    <message>
        <source>Bezárás</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Eredmény mentése</source>
        <translation>Save result</translation>
    </message>
    <message>
        <source>Szövegfájl (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
</context>
<context>
    <name>viewer::primWindow</name>
    <message>
        <source>Prim-algoritmus</source>
        <translation>Prim&apos;s algorithm</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>u, v</source>
        <translation>u, v</translation>
    </message>
    <message>
        <source>Körönként kiválasztott szögpont és éle</source>
        <translation>Vertex and edge chosen in each round</translation>
    </message>
    <message>
        <source>Kulcs</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Szülő</source>
        <translation>Parent</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Szülő[u]</source>
        <translation>Parent[u]</translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation>   u: %1   v: %2</translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation>   u: 100   v: 100</translation>
    </message>
    <message>
        <source>A „Fában” tömb</source>
        <translation>The “InTree” array</translation>
    </message>
    <message>
        <source>A „Kulcs” és a „Szülő” tömb</source>
        <translation>The “Key” and “Parent” arrays</translation>
    </message>
    <message>
        <source>az u szögpont oszlopa</source>
        <translation>the column of vertex u</translation>
    </message>
    <message>
        <source>a v szögpont oszlopa</source>
        <translation>the column of vertex v</translation>
    </message>
</context>
<context>
    <name>viewer::studentModes</name>
    <message>
        <source>Kérdések</source>
        <extracomment>The check box and panel of the mode in which stepping forward stops at questions.</extracomment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Gyakorlás</source>
        <extracomment>The check box and panel of the hand run: the student performs the run.</extracomment>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Kérdések: a bejárás a kérdéseknél megáll, és az Ön válaszát várja (a szögpontra kattintva vagy beírva)</source>
        <translation>Questions: the walkthrough stops at the questions and waits for your answer (click the vertex or type it)</translation>
    </message>
    <message>
        <source>Gyakorlás: a futást Ön végzi el lépésről lépésre, a program minden lépést ellenőriz</source>
        <translation>Practice: you perform the run step by step, and the program checks every step</translation>
    </message>
    <message>
        <source>Ehhez az algoritmushoz még nincsenek kérdések.</source>
        <translation>There are no questions for this algorithm yet.</translation>
    </message>
    <message>
        <source>Ezt az algoritmust még nem lehet kézzel végigjátszani: a futását a „Kérdések” móddal követheti.</source>
        <translation>This algorithm cannot be performed by hand yet: you can follow its run in the “Questions” mode.</translation>
    </message>
    <message>
        <source>Lépjen tovább a „Tovább &gt;” gombbal: a bejárás a kérdéseknél megáll. A „Végeredmény &gt;&gt;|”, a lejátszás és a csúszka átugorja a kérdéseket.</source>
        <extracomment>„Tovább &gt;” and „Végeredmény &gt;&gt;|” are the window&apos;s buttons: name them as they are translated.</extracomment>
        <translation>Step on with the “Next &gt;” button: the walkthrough stops at the questions. “Result &gt;&gt;|”, playing and the slider skip the questions.</translation>
    </message>
    <message>
        <source>Indítson egy futást a „|&lt;&lt; Indítás” gombbal: a bejárás a kérdéseknél megáll, és az Ön válaszát várja.</source>
        <extracomment>„|&lt;&lt; Indítás” is the window&apos;s button: name it as it is translated.</extracomment>
        <translation>Start a run with the “|&lt;&lt; Start” button: the walkthrough stops at the questions and waits for your answer.</translation>
    </message>
    <message>
        <source>A kérdés kimaradt.</source>
        <translation>The question was skipped.</translation>
    </message>
    <message>
        <source>(A „Tovább &gt;” kihagyja a kérdést.)</source>
        <extracomment>Follows the question asked; „Tovább &gt;” is the window&apos;s button.</extracomment>
        <translation>(“Next &gt;” skips the question.)</translation>
    </message>
    <message>
        <source>Indítsa el a futást a „|&lt;&lt; Indítás” gombbal: a kezdő szögpont után Ön végzi el a lépéseit.</source>
        <translation>Start the run with the “|&lt;&lt; Start” button: after the start vertex, you perform its steps.</translation>
    </message>
    <message>
        <source>A gyakorlás véget ért. Újrakezdéséhez kapcsolja ki és be a „Gyakorlás” jelölőnégyzetet, vagy indítson új futást.</source>
        <translation>The practice is over. To start it again, turn the “Practice” check box off and on, or start a new run.</translation>
    </message>
    <message>
        <source>Lépés: %1 / %2 (helyes: %3)</source>
        <extracomment>How far a hand run is: step %1 of %2, %3 right so far.</extracomment>
        <translation>Step: %1 / %2 (right: %3)</translation>
    </message>
</context>
<context>
    <name>viewer::studyPanel</name>
    <message>
        <source>Próbálkozás:</source>
        <extracomment>The label of the number of tries for a question.</extracomment>
        <translation>Tries:</translation>
    </message>
    <message>
        <source>Ennyiszer próbálkozhat egy kérdésnél, mielőtt a program megmutatja a helyes választ</source>
        <translation>How many times you may try a question before the program shows the right answer</translation>
    </message>
    <message>
        <source>Befejezés</source>
        <extracomment>The button that ends a hand run early.</extracomment>
        <translation>Finish</translation>
    </message>
    <message>
        <source>A gyakorlás befejezése itt: az összegzés az eddigi lépésekről szól</source>
        <translation>End the practice here: the summary covers the steps so far</translation>
    </message>
</context>
<context>
    <name>viewer::topologicalorderWindow</name>
    <message>
        <source>Topologikus rendezés</source>
        <translation>Topological sort</translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation>The graph</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation>The graph&apos;s adjacency matrix</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>A sor (a 0 befokú szögpontok)</source>
        <translation>The queue (the vertices of in-degree 0)</translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>u, v</source>
        <translation>u, v</translation>
    </message>
    <message>
        <source>A sorrend</source>
        <translation>The order</translation>
    </message>
    <message>
        <source>Befok</source>
        <translation>InDegree</translation>
    </message>
    <message>
        <source>Sor</source>
        <translation>Queue</translation>
    </message>
    <message>
        <source>Sorrend</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation>   u: %1   v: %2</translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation>   u: 100   v: 100</translation>
    </message>
    <message>
        <source>A „Befok” tömb</source>
        <translation>The “InDegree” array</translation>
    </message>
    <message>
        <source>a v szögpont befoka</source>
        <translation>the in-degree of vertex v</translation>
    </message>
    <message>
        <source>a sor eleje</source>
        <translation>the front of the queue</translation>
    </message>
</context>
<context>
    <name>viewer::walkFrame</name>
    <message>
        <source>|&lt;&lt; Indítás</source>
        <translation>|&lt;&lt; Start</translation>
    </message>
    <message>
        <source>Tovább &gt;</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>Végeredmény &gt;&gt;|</source>
        <translation>Result &gt;&gt;|</translation>
    </message>
    <message>
        <source>&lt; Vissza</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Megállítás</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Időköz:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Kezdő szögpont:</source>
        <translation>Start vertex:</translation>
    </message>
    <message>
        <source>Lépések mentése…</source>
        <translation>Save steps…</translation>
    </message>
    <message>
        <source>Kérem, válassza ki a kezdő szögpontot!</source>
        <translation>Please choose the start vertex.</translation>
    </message>
    <message>
        <source>lépés %1 / %2</source>
        <translation>step %1 / %2</translation>
    </message>
    <message>
        <source>vége (%1 lépés)</source>
        <translation>end (%1 steps)</translation>
    </message>
    <message>
        <source>Új bejárás: a kezdő szögpont kiválasztásával indul</source>
        <translation>New run: starts by choosing the start vertex</translation>
    </message>
    <message>
        <source>A következő lépés (Ctrl+→)</source>
        <translation>The next step (Ctrl+→)</translation>
    </message>
    <message>
        <source>A bejárás vége (Ctrl+End)</source>
        <translation>The end of the run (Ctrl+End)</translation>
    </message>
    <message>
        <source>Az előző lépés (Ctrl+←)</source>
        <translation>The previous step (Ctrl+←)</translation>
    </message>
    <message>
        <source>Lejátszás és megállítás (Ctrl+P)</source>
        <translation>Play and stop (Ctrl+P)</translation>
    </message>
    <message>
        <source>Lejátszáskor ennyi másodpercenként lép tovább</source>
        <translation>While playing, steps on every this many seconds</translation>
    </message>
    <message>
        <source>Ugrás bármelyik lépésre (Ctrl+Home: az első lépés, Ctrl+End: a vége)</source>
        <translation>Jump to any step (Ctrl+Home: the first step, Ctrl+End: the end)</translation>
    </message>
    <message>
        <source>A kezdő szögpont száma: írja be, majd nyomja meg az Entert (vagy kattintson a szögpontra)</source>
        <translation>The start vertex&apos;s number: type it, then press Enter (or click the vertex)</translation>
    </message>
    <message>
        <source>A bejárás minden lépése egy szövegfájlba, nyomtatáshoz</source>
        <translation>Every step of the run into a text file, for printing</translation>
    </message>
    <message>
        <source>Lépések mentése</source>
        <translation>Save steps</translation>
    </message>
    <message>
        <source>Szövegfájl (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message>
        <source>lepesek</source>
        <translation>lepesek</translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>A gráf képe, ahogy most látszik: PNG (nyomtatáshoz kétszeres méretben is) vagy SVG</source>
        <translation>The picture of the graph as it is shown now: PNG (also at double size, for printing) or SVG</translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Nagyítás:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Az egész ablak nagyítása kivetítéshez (Ctrl+plusz, Ctrl+mínusz, Ctrl+0: 100 %)</source>
        <translation>Zooms the whole window for a projector (Ctrl+plus, Ctrl+minus, Ctrl+0: 100 %)</translation>
    </message>
    <message>
        <source>Beillesztés</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>A gráf rajzát kicsinyíti és középre teszi, ha nem fér el a panelen</source>
        <translation>Shrinks the drawing of the graph and centres it when it does not fit in its panel</translation>
    </message>
</context>
<context>
    <name>walk::answerHints</name>
    <message>
        <source>A(z) %1 nem szögpontja a gráfnak.</source>
        <extracomment>%1: the number given, which is no vertex of the graph.</extracomment>
        <translation>%1 is not a vertex of the graph.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont nem jó válasz.</source>
        <extracomment>%1: the vertex given (its number).</extracomment>
        <translation>Vertex %1 is not the right answer.</translation>
    </message>
    <message>
        <source>A megadott %1 nem jó érték.</source>
        <extracomment>%1: the number given.</extracomment>
        <translation>The value given, %1, is not right.</translation>
    </message>
    <message>
        <source>Most nem D[%1,%2] változik.</source>
        <extracomment>D[i,j]: a cell of the Floyd–Warshall distance matrix, as the listing names it.</extracomment>
        <translation>D[%1,%2] is not the cell that changes now.</translation>
    </message>
    <message>
        <source>D[%1,%2] új értéke nem %3.</source>
        <extracomment>%3: the value given for the cell D[%1,%2].</extracomment>
        <translation>The new value of D[%1,%2] is not %3.</translation>
    </message>
    <message numerus="yes">
        <source>A válaszból még hiányzik %n szögpont.</source>
        <extracomment>%n: the vertices of the right answer that the answer given lacks.</extracomment>
        <translation>
            <numerusform>The answer still lacks %n vertex.</numerusform>
            <numerusform>The answer still lacks %n vertices.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A válaszból még hiányzik %n változó cella.</source>
        <extracomment>%n: the changing cells of the right answer that the answer given lacks.</extracomment>
        <translation>
            <numerusform>The answer still lacks %n changing cell.</numerusform>
            <numerusform>The answer still lacks %n changing cells.</numerusform>
        </translation>
    </message>
    <message>
        <source>Most egy szögpontot kell választani.</source>
        <translation>Now a vertex has to be chosen.</translation>
    </message>
    <message>
        <source>Most szögpontokat kell megadni (vagy azt, hogy egyik sem).</source>
        <translation>Now vertices have to be given (or that there are none).</translation>
    </message>
    <message>
        <source>Most egy szögpont új értékét kell megadni.</source>
        <translation>Now the new value of a vertex has to be given.</translation>
    </message>
    <message>
        <source>Most egy cella új értékét kell megadni.</source>
        <translation>Now the new value of a cell has to be given.</translation>
    </message>
    <message>
        <source>Most a körben változó cellákat kell megadni.</source>
        <translation>Now the cells that change in the round have to be given.</translation>
    </message>
</context>
<context>
    <name>walk::bellmanfordQuestions</name>
    <message>
        <source>Mi lesz Távolság[%1] új értéke?</source>
        <extracomment>%1: a vertex; Távolság is the listing&apos;s array of distances.</extracomment>
        <translation>What will the new value of Distance[%1] be?</translation>
    </message>
    <message>
        <source>Távolság[%1] = %2, mert a(z) %7. körben a(z) %3→%1 él mentén Távolság[%3] + Mátrix[%3,%1] = %4 + %5 = %2, és ez kisebb, mint az eddigi érték (%6).</source>
        <extracomment>%1: the vertex whose distance improves, %2: its new distance, %3: the edge&apos;s start, %4: its distance, %5: the edge&apos;s length, %6: the distance before, %7: the round (1, 2, …). Távolság and Mátrix are the listing&apos;s names.</extracomment>
        <translation>Distance[%1] = %2, because in round %7, along the edge %3→%1, Distance[%3] + Matrix[%3,%1] = %4 + %5 = %2, which is less than the value so far (%6).</translation>
    </message>
    <message>
        <source>Most Távolság[%1] változik, nem Távolság[%2]: az algoritmus a(z) %3→%1 élt vizsgálja.</source>
        <extracomment>%1: the vertex whose distance changes, %2: the vertex given, %3: the start of the edge examined.</extracomment>
        <translation>Distance[%1] changes now, not Distance[%2]: the algorithm is examining the edge %3→%1.</translation>
    </message>
    <message>
        <source>A megadott %1 nem jó: Távolság[%2] új értéke Távolság[%3] + Mátrix[%3,%2], a mostani értékekből.</source>
        <extracomment>%1: the value given, %2: the vertex whose distance improves, %3: the start of the edge examined.</extracomment>
        <translation>The value given, %1, is not right: the new value of Distance[%2] is Distance[%3] + Matrix[%3,%2], from the current values.</translation>
    </message>
</context>
<context>
    <name>walk::breadthfirstQuestions</name>
    <message>
        <source>Melyik szögpont kerül ki következőnek a sorból?</source>
        <translation>Which vertex leaves the queue next?</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert ez áll a sor elején: a sorban várók közül ez került be legkorábban.</source>
        <extracomment>%1: the vertex that leaves the queue next.</extracomment>
        <translation>Vertex %1, because it stands at the head of the queue: of the vertices waiting in the queue, it entered first.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontot már kivettük a sorból.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 has already been taken from the queue.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont is a sorban vár, de később került bele: a sorból mindig a legrégebben bekerült szögpont jön ki.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is waiting in the queue too, but it entered later: the vertex that entered the queue first always leaves it first.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont nincs a sorban: még nem láttuk.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is not in the queue: it has not been seen yet.</translation>
    </message>
    <message>
        <source>Mely szögpontok kerülnek a sorba a(z) %1 szögpont feldolgozása közben?</source>
        <extracomment>%1: the vertex just taken from the queue.</extracomment>
        <translation>Which vertices enter the queue while vertex %1 is processed?</translation>
    </message>
    <message>
        <source>Egyik sem, mert a(z) %1 szögpontból csak már látott szögpontokba vezet él.</source>
        <extracomment>%1: the vertex being processed.</extracomment>
        <translation>None, because the edges from vertex %1 lead only to vertices already seen.</translation>
    </message>
    <message>
        <source>Egyik sem, mert a(z) %1 szögpontból nem vezet ki él.</source>
        <extracomment>%1: the vertex being processed.</extracomment>
        <translation>None, because no edge leads out of vertex %1.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert ebbe vezet él a(z) %2 szögpontból, és még nem láttuk.</source>
        <extracomment>%1: the vertex that enters the queue, %2: the vertex being processed.</extracomment>
        <translation>Vertex %1, because an edge leads to it from vertex %2 and it has not been seen yet.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, ebben a sorrendben, mert ezekbe vezet él a(z) %2 szögpontból, és még nem láttuk őket.</source>
        <extracomment>%1: the vertices that enter the queue, as a list (&quot;2, 3 és 5&quot;), %2: the vertex being processed.</extracomment>
        <translation>Vertices %1, in that order, because edges lead to them from vertex %2 and they have not been seen yet.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontot éppen most vettük ki a sorból, nem kerül vissza bele.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 has just been taken from the queue; it does not go back in.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontot már láttuk, ezért nem kerül újra a sorba.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 has already been seen, so it does not enter the queue again.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba nem vezet él a(z) %2 szögpontból.</source>
        <extracomment>%1: a vertex, %2: the vertex being processed.</extracomment>
        <translation>No edge leads to vertex %1 from vertex %2.</translation>
    </message>
    <message>
        <source>Kattintson arra a szögpontra, amely következőnek kerül a sorba.</source>
        <translation>Click the vertex that enters the queue next.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert ez a legkisebb sorszámú még nem látott szögpont, amelybe a(z) %2 szögpontból él vezet.</source>
        <extracomment>%1: the vertex that enters the queue next, %2: the vertex whose edges are examined.</extracomment>
        <translation>Vertex %1, because it is the lowest-numbered vertex not yet seen to which an edge leads from vertex %2.</translation>
    </message>
    <message numerus="yes">
        <source>A(z) %1 szögpont: a(z) %2 szögpontból már nem vezet él még nem látott szögpontba, ezért a sorból a(z) %3 szögpont következik, és ez a legkisebb sorszámú még nem látott szögpont, amelybe onnan él vezet.</source>
        <extracomment>%1: the vertex that enters the queue next; %2: the vertices passed over, as a list (&quot;2, 3 és 5&quot;), %n of them; %3: the vertex of the queue whose edge leads to %1.</extracomment>
        <translation>
            <numerusform>Vertex %1: no edge leads from vertex %2 to a vertex not yet seen any more, so vertex %3 comes next from the queue, and %1 is the lowest-numbered vertex not yet seen to which an edge leads from there.</numerusform>
            <numerusform>Vertex %1: no edge leads from vertices %2 to a vertex not yet seen any more, so vertex %3 comes next from the queue, and %1 is the lowest-numbered vertex not yet seen to which an edge leads from there.</numerusform>
        </translation>
    </message>
    <message>
        <source>A(z) %1 szögpontot már láttuk: már bekerült a sorba.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 has already been seen: it has already entered the queue.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba is vezet él a(z) %2 szögpontból, de a ciklus egy kisebb sorszámú, még nem látott szögpontot talál meg előbb.</source>
        <extracomment>%1: a vertex, %2: the vertex whose edges are examined.</extracomment>
        <translation>An edge leads to vertex %1 from vertex %2 too, but the loop finds a lower-numbered vertex not yet seen first.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont csak később kerül a sorba: előbb a(z) %2 szögpont még nem látott szomszédai következnek.</source>
        <extracomment>%1: a vertex, %2: the vertex whose neighbours come first.</extracomment>
        <translation>Vertex %1 enters the queue only later: the neighbours of vertex %2 not yet seen come first.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba sem a most vizsgált, sem a sorban váró szögpontokból nem vezet él, ezért most nem kerülhet a sorba.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>No edge leads to vertex %1 from the vertex being examined or from the vertices waiting in the queue, so it cannot enter the queue now.</translation>
    </message>
</context>
<context>
    <name>walk::depthfirstQuestions</name>
    <message>
        <source>Melyik szögpontot járja be következőnek a mélységi bejárás?</source>
        <translation>Which vertex does the depth-first search visit next?</translation>
    </message>
    <message>
        <source>Kattintson arra a szögpontra, amelyet a bejárás következőnek bejár.</source>
        <translation>Click the vertex that the search visits next.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert ez a legkisebb sorszámú még be nem járt szögpont, amelybe a(z) %2 szögpontból él vezet.</source>
        <extracomment>%1: the vertex visited next, %2: the vertex whose edges are examined.</extracomment>
        <translation>Vertex %1, because it is the lowest-numbered unvisited vertex to which an edge leads from vertex %2.</translation>
    </message>
    <message numerus="yes">
        <source>A(z) %1 szögpont: a(z) %2 szögpontból már nem vezet él be nem járt szögpontba, ezért a bejárás visszalép a(z) %3 szögponthoz, és ez a legkisebb sorszámú még be nem járt szögpont, amelybe onnan él vezet.</source>
        <extracomment>%1: the vertex visited next; %2: the vertices whose calls have ended, as a list (&quot;2, 3 és 5&quot;), %n of them; %3: the vertex the search goes back to.</extracomment>
        <translation>
            <numerusform>Vertex %1: no edge leads from vertex %2 to an unvisited vertex any more, so the search steps back to vertex %3, and %1 is the lowest-numbered unvisited vertex to which an edge leads from there.</numerusform>
            <numerusform>Vertex %1: no edge leads from vertices %2 to an unvisited vertex any more, so the search steps back to vertex %3, and %1 is the lowest-numbered unvisited vertex to which an edge leads from there.</numerusform>
        </translation>
    </message>
    <message>
        <source>A(z) %1 szögpontot már bejártuk, másodszor nem kerül sorra.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 has already been visited; it does not come round a second time.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba is vezet él a(z) %2 szögpontból, de a ciklus egy kisebb sorszámú, még be nem járt szögpontot ér el előbb.</source>
        <extracomment>%1: a vertex, %2: the vertex whose edges are examined.</extracomment>
        <translation>An edge leads to vertex %1 from vertex %2 too, but the loop reaches a lower-numbered unvisited vertex first.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontra csak később kerülhet sor: előbb a(z) %2 szögpontból vezető éleket vizsgálja a bejárás, mert az feljebb van a veremben.</source>
        <extracomment>%1: a vertex, %2: the vertex higher on the stack.</extracomment>
        <translation>Vertex %1 can only come later: the search first examines the edges from vertex %2, because it is higher on the stack.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba a veremben lévő szögpontok egyikéből sem vezet él, ezért most nem kerülhet sorra.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>No edge leads to vertex %1 from any vertex on the stack, so it cannot come now.</translation>
    </message>
</context>
<context>
    <name>walk::dijkstraQuestions</name>
    <message>
        <source>Melyik szögpontot választja ki következőnek az algoritmus?</source>
        <translation>Which vertex does the algorithm choose next?</translation>
    </message>
    <message>
        <source>Kattintson arra a szögpontra, amelyet az algoritmus következőnek kiválaszt.</source>
        <translation>Click the vertex that the algorithm chooses next.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert Távolság[%2] = %3 a legkisebb a még nem kész szögpontok között.</source>
        <extracomment>Why a vertex is chosen next. %1, %2: the vertex, %3: its distance. Távolság is the listing&apos;s array of distances.</extracomment>
        <translation>Vertex %1, because Distance[%2] = %3 is the smallest among the vertices not yet done.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert Távolság[%2] = %3 a legkisebb a még nem kész szögpontok között, és az ugyanekkora távolságúak közül ennek a legkisebb a sorszáma.</source>
        <extracomment>%1, %2: the vertex, %3: its distance.</extracomment>
        <translation>Vertex %1, because Distance[%2] = %3 is the smallest among the vertices not yet done, and of those with the same distance it has the lowest number.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont már kész: a távolsága végleges.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is already done: its distance is final.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont távolsága még ∞: még nem találtunk hozzá utat.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>The distance of vertex %1 is still ∞: no path to it has been found yet.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont távolsága (Távolság[%2] = %3) nem a legkisebb a még nem kész szögpontok között.</source>
        <extracomment>%1, %2: the vertex, %3: its distance.</extracomment>
        <translation>The distance of vertex %1 (Distance[%2] = %3) is not the smallest among the vertices not yet done.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont távolsága (Távolság[%2] = %3) a legkisebb, de ugyanekkora egy kisebb sorszámú szögpontnak is, és ilyenkor a kisebb sorszámút választjuk.</source>
        <extracomment>%1, %2: the vertex, %3: its distance.</extracomment>
        <translation>The distance of vertex %1 (Distance[%2] = %3) is the smallest, but a lower-numbered vertex has the same distance, and then the lower-numbered one is chosen.</translation>
    </message>
    <message>
        <source>Ebben a körben már nem javul több távolság: most a következő szögpontot kell kiválasztani.</source>
        <translation>No more distances improve in this round: now the next vertex has to be chosen.</translation>
    </message>
    <message>
        <source>Mi lesz Távolság[%1] új értéke?</source>
        <extracomment>%1: a vertex; Távolság is the listing&apos;s array of distances.</extracomment>
        <translation>What will the new value of Distance[%1] be?</translation>
    </message>
    <message>
        <source>Írja be a következő javuló távolságot: a szögpontot és az új értékét.</source>
        <translation>Type the next distance that improves: the vertex and its new value.</translation>
    </message>
    <message>
        <source>Távolság[%1] = %2, mert Távolság[%3] + Mátrix[%3,%1] = %4 + %5 = %2, és ez kisebb, mint az eddigi érték (%6).</source>
        <extracomment>%1: the vertex whose distance improves, %2: its new distance, %3: the vertex of the round, %4: its distance, %5: the edge&apos;s length, %6: the distance before. Távolság and Mátrix are the listing&apos;s names.</extracomment>
        <translation>Distance[%1] = %2, because Distance[%3] + Matrix[%3,%1] = %4 + %5 = %2, which is less than the value so far (%6).</translation>
    </message>
    <message>
        <source>Most Távolság[%1] változik, nem Távolság[%2].</source>
        <translation>Distance[%1] changes now, not Distance[%2].</translation>
    </message>
    <message>
        <source>A megadott %1 nem jó: Távolság[%2] új értéke Távolság[%3] + Mátrix[%3,%2], a mostani értékekből.</source>
        <extracomment>%1: the value given, %2: the vertex whose distance improves, %3: the vertex of the round.</extracomment>
        <translation>The value given, %1, is not right: the new value of Distance[%2] is Distance[%3] + Matrix[%3,%2], from the current values.</translation>
    </message>
    <message>
        <source>Még nem lehet a következő szögpontot kiválasztani: ebben a körben még javul egy távolság a(z) %1 szögpontból vezető él mentén.</source>
        <extracomment>%1: the vertex of the round.</extracomment>
        <translation>The next vertex cannot be chosen yet: in this round a distance still improves along an edge from vertex %1.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont már kész, a távolsága nem változik.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is already done; its distance does not change.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpontba nem vezet él a(z) %2 szögpontból, így a távolsága most nem változik.</source>
        <extracomment>%1: a vertex, %2: the vertex of the round.</extracomment>
        <translation>No edge leads to vertex %1 from vertex %2, so its distance does not change now.</translation>
    </message>
    <message>
        <source>Távolság[%1] ebben a körben már megkapta az új értékét.</source>
        <translation>Distance[%1] has already got its new value in this round.</translation>
    </message>
    <message>
        <source>Távolság[%1] ebben a körben nem változik: a ciklus már túljutott rajta.</source>
        <translation>Distance[%1] does not change in this round: the loop has already passed it.</translation>
    </message>
    <message>
        <source>Távolság[%1] is javul ebben a körben, de előbb egy kisebb sorszámú szögponté: a ciklus 1-től halad.</source>
        <translation>Distance[%1] improves in this round too, but that of a lower-numbered vertex comes first: the loop runs from 1.</translation>
    </message>
    <message>
        <source>Távolság[%1] most nem változik: Távolság[%2] + Mátrix[%2,%1] = %3 nem kisebb, mint Távolság[%1] = %4.</source>
        <extracomment>%1: a vertex, %2: the vertex of the round, %3: the sum, %4: the distance of %1.</extracomment>
        <translation>Distance[%1] does not change now: Distance[%2] + Matrix[%2,%1] = %3 is not less than Distance[%1] = %4.</translation>
    </message>
</context>
<context>
    <name>walk::floydwarshallQuestions</name>
    <message>
        <source>Mi lesz D[%1,%2] új értéke (k = %3)?</source>
        <extracomment>D[i,j]: a cell of the listing&apos;s distance matrix; k: the listing&apos;s loop variable.</extracomment>
        <translation>What will the new value of D[%1,%2] be (k = %3)?</translation>
    </message>
    <message>
        <source>D[%1,%2] = %3, mert D[%1,%4] + D[%4,%2] = %5 + %6 = %3, és ez kisebb, mint az eddigi érték (%7).</source>
        <extracomment>%1, %2: the cell, %3: its new value, %4: k, %5 and %6: the two distances added, %7: the value before.</extracomment>
        <translation>D[%1,%2] = %3, because D[%1,%4] + D[%4,%2] = %5 + %6 = %3, which is less than the value so far (%7).</translation>
    </message>
    <message>
        <source>Most D[%1,%2] változik, nem D[%3,%4].</source>
        <translation>D[%1,%2] changes now, not D[%3,%4].</translation>
    </message>
    <message>
        <source>A megadott %1 nem jó: D[%2,%3] új értéke D[%2,%4] + D[%4,%3], a mátrix mostani értékeiből.</source>
        <extracomment>%1: the value given, %2, %3: the cell, %4: k.</extracomment>
        <translation>The value given, %1, is not right: the new value of D[%2,%3] is D[%2,%4] + D[%4,%3], from the current values of the matrix.</translation>
    </message>
    <message>
        <source>Adja meg a k = %1 körben változó cellákat és új értéküket.</source>
        <translation>Give the cells that change in the round k = %1 and their new values.</translation>
    </message>
    <message>
        <source>Egyik sem: a k = %1 körben egyik D[i,j] sem lesz rövidebb a(z) %2 szögponton át.</source>
        <extracomment>%1 and %2: k, the vertex the paths may now pass through.</extracomment>
        <translation>None: in the round k = %1 no D[i,j] gets shorter through vertex %2.</translation>
    </message>
    <message>
        <source>A k = %1 körben egy cella változik: %2, mert itt D[i,%1] + D[%1,j] kisebb, mint D[i,j].</source>
        <extracomment>%2: the cell with its new value (&quot;D[1,3] = 7&quot;).</extracomment>
        <translation>In the round k = %1 one cell changes: %2, because there D[i,%1] + D[%1,j] is less than D[i,j].</translation>
    </message>
    <message>
        <source>A k = %1 körben ezek a cellák változnak: %2, mert ezekben D[i,%1] + D[%1,j] kisebb, mint D[i,j].</source>
        <extracomment>%2: the cells with their new values, as a list (&quot;D[1,3] = 7 és D[2,3] = 9&quot;).</extracomment>
        <translation>In the round k = %1 these cells change: %2, because in them D[i,%1] + D[%1,j] is less than D[i,j].</translation>
    </message>
    <message>
        <source>%1 Itt az algoritmus megáll: D[%2,%2] negatív, a gráfban negatív kör van.</source>
        <extracomment>%1: the explanation of the round&apos;s cells, %2: the vertex on the negative cycle.</extracomment>
        <translation>%1 Here the algorithm stops: D[%2,%2] is negative, so the graph has a negative cycle.</translation>
    </message>
    <message>
        <source>D[%1,%2] nem változik ebben a körben: D[%1,%3] + D[%3,%2] nem kisebb, mint D[%1,%2].</source>
        <extracomment>%1, %2: a cell, %3: k.</extracomment>
        <translation>D[%1,%2] does not change in this round: D[%1,%3] + D[%3,%2] is not less than D[%1,%2].</translation>
    </message>
    <message>
        <source>D[%1,%2] nem változik ebben a körben, mielőtt az algoritmus megáll.</source>
        <translation>D[%1,%2] does not change in this round before the algorithm stops.</translation>
    </message>
    <message>
        <source>D[%1,%2] új értéke nem %3: D[%1,%4] + D[%4,%2], a kör előtti értékekből.</source>
        <extracomment>%1, %2: a cell, %3: the value given, %4: k.</extracomment>
        <translation>The new value of D[%1,%2] is not %3: it is D[%1,%4] + D[%4,%2], from the values before the round.</translation>
    </message>
</context>
<context>
    <name>walk::kruskalQuestions</name>
    <message>
        <source>Elfogadja-e az algoritmus a(z) %1-%2 élt? Ha igen, írja be a két végét (%1 %2), ha nem, egy kötőjelet (-).</source>
        <extracomment>%1, %2: the ends of the edge examined.</extracomment>
        <translation>Does the algorithm accept the edge %1-%2? If it does, type its two ends (%1 %2); if not, a hyphen (-).</translation>
    </message>
    <message>
        <source>Igen: a(z) %1 és a(z) %2 különböző halmazban van (%3 és %4), így az él nem zár kört.</source>
        <extracomment>%1, %2: the ends of the edge (vertices), %3, %4: their sets (&quot;{1, 2}&quot;).</extracomment>
        <translation>Yes: %1 and %2 are in different sets (%3 and %4), so the edge closes no cycle.</translation>
    </message>
    <message>
        <source>Nem: a(z) %1 és a(z) %2 ugyanabban a halmazban van (%3), így az él kört zárna.</source>
        <extracomment>%1, %2: the ends of the edge (vertices), %3: their set (&quot;{1, 2, 5}&quot;).</extracomment>
        <translation>No: %1 and %2 are in the same set (%3), so the edge would close a cycle.</translation>
    </message>
    <message>
        <source>Az él két vége különböző halmazban van (%1 és %2): az él nem zár kört, ezért az algoritmus elfogadja.</source>
        <extracomment>%1, %2: the sets of the edge&apos;s ends (&quot;{1, 2}&quot;).</extracomment>
        <translation>The two ends of the edge are in different sets (%1 and %2): the edge closes no cycle, so the algorithm accepts it.</translation>
    </message>
    <message>
        <source>Az él két vége ugyanabban a halmazban van (%1): az él kört zárna, ezért az algoritmus elveti.</source>
        <extracomment>%1: the set of the edge&apos;s ends (&quot;{1, 2, 5}&quot;).</extracomment>
        <translation>The two ends of the edge are in the same set (%1): the edge would close a cycle, so the algorithm rejects it.</translation>
    </message>
    <message>
        <source>Elfogadott élnél a vizsgált él két végét írja be: %1 %2.</source>
        <translation>For an accepted edge, type the two ends of the edge examined: %1 %2.</translation>
    </message>
</context>
<context>
    <name>walk::listing</name>
    <message>
        <source>procedure Bellman_Ford(Kezdő:Integer);</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Bellman_Ford(Start:Integer);</translation>
    </message>
    <message>
        <source>var kör,u,v:integer; Változott:boolean;</source>
        <translation>var round,u,v:integer; Changed:boolean;</translation>
    </message>
    <message>
        <source>begin</source>
        <translation>begin</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Távolság[v]:=∞;</source>
        <translation>     for v:=1 to VertexCount do Distance[v]:=∞;</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Előző[v]:=0;</source>
        <translation>     for v:=1 to VertexCount do Previous[v]:=0;</translation>
    </message>
    <message>
        <source>     Távolság[Kezdő]:=0;</source>
        <translation>     Distance[Start]:=0;</translation>
    </message>
    <message>
        <source>     kör:=0;</source>
        <translation>     round:=0;</translation>
    </message>
    <message>
        <source>     repeat</source>
        <translation>     repeat</translation>
    </message>
    <message>
        <source>          kör:=kör+1; Változott:=false;</source>
        <translation>          round:=round+1; Changed:=false;</translation>
    </message>
    <message>
        <source>          for minden (u,v) élre do</source>
        <translation>          for every edge (u,v) do</translation>
    </message>
    <message>
        <source>               if Távolság[u]+Mátrix[u,v]&lt;Távolság[v] then begin</source>
        <translation>               if Distance[u]+Matrix[u,v]&lt;Distance[v] then begin</translation>
    </message>
    <message>
        <source>                    Távolság[v]:=Távolság[u]+Mátrix[u,v];</source>
        <translation>                    Distance[v]:=Distance[u]+Matrix[u,v];</translation>
    </message>
    <message>
        <source>                    Előző[v]:=u; Változott:=true</source>
        <translation>                    Previous[v]:=u; Changed:=true</translation>
    </message>
    <message>
        <source>               end</source>
        <translation>               end</translation>
    </message>
    <message>
        <source>     until (kör&gt;=Szögpontszám-1)or(not Változott);</source>
        <translation>     until (round&gt;=VertexCount-1)or(not Changed);</translation>
    </message>
    <message>
        <source>     for minden (u,v) élre do</source>
        <translation>     for every edge (u,v) do</translation>
    </message>
    <message>
        <source>          if Távolság[u]+Mátrix[u,v]&lt;Távolság[v] then</source>
        <translation>          if Distance[u]+Matrix[u,v]&lt;Distance[v] then</translation>
    </message>
    <message>
        <source>               Negatív_kör(v);</source>
        <translation>               NegativeCycle(v);</translation>
    </message>
    <message>
        <source>end;</source>
        <translation>end;</translation>
    </message>
    <message>
        <source>procedure Bejár_Szélességben(Szögpont:Integer);</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure VisitBreadthFirst(Vertex:Integer);</translation>
    </message>
    <message>
        <source>var i:integer;</source>
        <translation>var i:integer;</translation>
    </message>
    <message>
        <source>     Push(Szögpont); Láttam[Szögpont]:=true;</source>
        <translation>     Push(Vertex); Seen[Vertex]:=true;</translation>
    </message>
    <message>
        <source>        Szögpont:=Pop();</source>
        <translation>        Vertex:=Pop();</translation>
    </message>
    <message>
        <source>        for i:=1 to Szögpontszám do</source>
        <translation>        for i:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>            if (Mátrix[Szögpont,i]&lt;&gt;0)and(not Láttam[i]) then begin</source>
        <translation>            if (Matrix[Vertex,i]&lt;&gt;0)and(not Seen[i]) then begin</translation>
    </message>
    <message>
        <source>                 Push(i);</source>
        <translation>                 Push(i);</translation>
    </message>
    <message>
        <source>                 Láttam[i]:=true</source>
        <translation>                 Seen[i]:=true</translation>
    </message>
    <message>
        <source>            end;</source>
        <translation>            end;</translation>
    </message>
    <message>
        <source>     until a_sor_ures();</source>
        <translation>     until QueueEmpty();</translation>
    </message>
    <message>
        <source>procedure Bejár_Mélységben(Szögpont:Integer);</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure VisitDepthFirst(Vertex:Integer);</translation>
    </message>
    <message>
        <source>     Láttam[Szögpont]:=true;</source>
        <translation>     Seen[Vertex]:=true;</translation>
    </message>
    <message>
        <source>     Write(Szögpont,&apos; &apos;);</source>
        <translation>     Write(Vertex,&apos; &apos;);</translation>
    </message>
    <message>
        <source>     for i:=1 to Szögpontszám do</source>
        <translation>     for i:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>         if (Mátrix[Szögpont,i]&lt;&gt;0)and(not Láttam[i]) then</source>
        <translation>         if (Matrix[Vertex,i]&lt;&gt;0)and(not Seen[i]) then</translation>
    </message>
    <message>
        <source>          Bejár_Mélységben(i);</source>
        <translation>          VisitDepthFirst(i);</translation>
    </message>
    <message>
        <source>procedure Dijkstra(Kezdő:Integer);</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Dijkstra(Start:Integer);</translation>
    </message>
    <message>
        <source>var u,v:integer;</source>
        <translation>var u,v:integer;</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Kész[v]:=false;</source>
        <translation>     for v:=1 to VertexCount do Done[v]:=false;</translation>
    </message>
    <message>
        <source>          u:=Legközelebbi();</source>
        <translation>          u:=Nearest();</translation>
    </message>
    <message>
        <source>          if u&lt;&gt;0 then begin</source>
        <translation>          if u&lt;&gt;0 then begin</translation>
    </message>
    <message>
        <source>               Kész[u]:=true;</source>
        <translation>               Done[u]:=true;</translation>
    </message>
    <message>
        <source>               for v:=1 to Szögpontszám do</source>
        <translation>               for v:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>                    if (Mátrix[u,v]&lt;&gt;0)and(not Kész[v]) then</source>
        <translation>                    if (Matrix[u,v]&lt;&gt;0)and(not Done[v]) then</translation>
    </message>
    <message>
        <source>                         if Távolság[u]+Mátrix[u,v]&lt;Távolság[v] then begin</source>
        <translation>                         if Distance[u]+Matrix[u,v]&lt;Distance[v] then begin</translation>
    </message>
    <message>
        <source>                              Távolság[v]:=Távolság[u]+Mátrix[u,v];</source>
        <translation>                              Distance[v]:=Distance[u]+Matrix[u,v];</translation>
    </message>
    <message>
        <source>                              Előző[v]:=u</source>
        <translation>                              Previous[v]:=u</translation>
    </message>
    <message>
        <source>                         end</source>
        <translation>                         end</translation>
    </message>
    <message>
        <source>          end</source>
        <translation>          end</translation>
    </message>
    <message>
        <source>     until u=0;</source>
        <translation>     until u=0;</translation>
    </message>
    <message>
        <source>procedure Floyd_Warshall;</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Floyd_Warshall;</translation>
    </message>
    <message>
        <source>var i,j,k:integer;</source>
        <translation>var i,j,k:integer;</translation>
    </message>
    <message>
        <source>     Kezdőértékek();</source>
        <translation>     InitialValues();</translation>
    </message>
    <message>
        <source>     for k:=1 to Szögpontszám do</source>
        <translation>     for k:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>          for i:=1 to Szögpontszám do</source>
        <translation>          for i:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>               for j:=1 to Szögpontszám do</source>
        <translation>               for j:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>                    if D[i,k]+D[k,j]&lt;D[i,j] then begin</source>
        <translation>                    if D[i,k]+D[k,j]&lt;D[i,j] then begin</translation>
    </message>
    <message>
        <source>                         D[i,j]:=D[i,k]+D[k,j];</source>
        <translation>                         D[i,j]:=D[i,k]+D[k,j];</translation>
    </message>
    <message>
        <source>                         Előző[i,j]:=Előző[k,j];</source>
        <translation>                         Previous[i,j]:=Previous[k,j];</translation>
    </message>
    <message>
        <source>                         if D[i,i]&lt;0 then Negatív_kör(i)</source>
        <translation>                         if D[i,i]&lt;0 then NegativeCycle(i)</translation>
    </message>
    <message>
        <source>                    end;</source>
        <translation>                    end;</translation>
    </message>
    <message>
        <source>procedure Kruskal;</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Kruskal;</translation>
    </message>
    <message>
        <source>var i,u,v:integer;</source>
        <translation>var i,u,v:integer;</translation>
    </message>
    <message>
        <source>     Élek_rendezése();</source>
        <translation>     SortEdges();</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Halmaz[v]:=v;</source>
        <translation>     for v:=1 to VertexCount do Set[v]:=v;</translation>
    </message>
    <message>
        <source>     for i:=1 to Élszám do begin</source>
        <translation>     for i:=1 to EdgeCount do begin</translation>
    </message>
    <message>
        <source>          u:=Él[i].u; v:=Él[i].v;</source>
        <translation>          u:=Edge[i].u; v:=Edge[i].v;</translation>
    </message>
    <message>
        <source>          if Halmaz[u]&lt;&gt;Halmaz[v] then begin</source>
        <translation>          if Set[u]&lt;&gt;Set[v] then begin</translation>
    </message>
    <message>
        <source>               Fához_ad(u,v);</source>
        <translation>               AddToTree(u,v);</translation>
    </message>
    <message>
        <source>               Egyesít(Halmaz[u],Halmaz[v])</source>
        <translation>               Unite(Set[u],Set[v])</translation>
    </message>
    <message>
        <source>          end else</source>
        <translation>          end else</translation>
    </message>
    <message>
        <source>               Elvet(u,v)</source>
        <translation>               Reject(u,v)</translation>
    </message>
    <message>
        <source>     end</source>
        <translation>     end</translation>
    </message>
    <message>
        <source>procedure Prim(Kezdő:Integer);</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Prim(Start:Integer);</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Kulcs[v]:=∞;</source>
        <translation>     for v:=1 to VertexCount do Key[v]:=∞;</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Szülő[v]:=0;</source>
        <translation>     for v:=1 to VertexCount do Parent[v]:=0;</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do Fában[v]:=false;</source>
        <translation>     for v:=1 to VertexCount do InTree[v]:=false;</translation>
    </message>
    <message>
        <source>     Kulcs[Kezdő]:=0;</source>
        <translation>     Key[Start]:=0;</translation>
    </message>
    <message>
        <source>          u:=Legkisebb_kulcsú();</source>
        <translation>          u:=SmallestKey();</translation>
    </message>
    <message>
        <source>               Fában[u]:=true;</source>
        <translation>               InTree[u]:=true;</translation>
    </message>
    <message>
        <source>               if Szülő[u]&lt;&gt;0 then Fához_ad(Szülő[u],u);</source>
        <translation>               if Parent[u]&lt;&gt;0 then AddToTree(Parent[u],u);</translation>
    </message>
    <message>
        <source>                    if (Mátrix[u,v]&lt;&gt;0)and(not Fában[v]) then</source>
        <translation>                    if (Matrix[u,v]&lt;&gt;0)and(not InTree[v]) then</translation>
    </message>
    <message>
        <source>                         if Mátrix[u,v]&lt;Kulcs[v] then begin</source>
        <translation>                         if Matrix[u,v]&lt;Key[v] then begin</translation>
    </message>
    <message>
        <source>                              Kulcs[v]:=Mátrix[u,v];</source>
        <translation>                              Key[v]:=Matrix[u,v];</translation>
    </message>
    <message>
        <source>                              Szülő[v]:=u</source>
        <translation>                              Parent[v]:=u</translation>
    </message>
    <message>
        <source>procedure Topologikus_rendezés;</source>
        <extracomment>A line of an algorithm&apos;s listing (Pascal-like pseudocode): the same statement, with the same indentation, in the language&apos;s keywords and names.</extracomment>
        <translation>procedure Topological_sort;</translation>
    </message>
    <message>
        <source>     Befokok_kiszámítása();</source>
        <translation>     ComputeInDegrees();</translation>
    </message>
    <message>
        <source>     for v:=1 to Szögpontszám do</source>
        <translation>     for v:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>          if Befok[v]=0 then Sorba(v);</source>
        <translation>          if InDegree[v]=0 then Enqueue(v);</translation>
    </message>
    <message>
        <source>     while not Sor_üres() do begin</source>
        <translation>     while not QueueEmpty() do begin</translation>
    </message>
    <message>
        <source>          u:=Sorból();</source>
        <translation>          u:=Dequeue();</translation>
    </message>
    <message>
        <source>          Sorrendhez_ad(u);</source>
        <translation>          AddToOrder(u);</translation>
    </message>
    <message>
        <source>          for v:=1 to Szögpontszám do</source>
        <translation>          for v:=1 to VertexCount do</translation>
    </message>
    <message>
        <source>               if Mátrix[u,v]&lt;&gt;0 then begin</source>
        <translation>               if Matrix[u,v]&lt;&gt;0 then begin</translation>
    </message>
    <message>
        <source>                    Befok[v]:=Befok[v]-1;</source>
        <translation>                    InDegree[v]:=InDegree[v]-1;</translation>
    </message>
    <message>
        <source>                    if Befok[v]=0 then Sorba(v)</source>
        <translation>                    if InDegree[v]=0 then Enqueue(v)</translation>
    </message>
    <message>
        <source>     end;</source>
        <translation>     end;</translation>
    </message>
    <message>
        <source>     if Sorrend_hossza&lt;Szögpontszám then Kör_van()</source>
        <translation>     if OrderLength&lt;VertexCount then HasCycle()</translation>
    </message>
</context>
<context>
    <name>walk::practiceSession</name>
    <message>
        <source>Helyes!</source>
        <extracomment>Praise for a right action of a hand run.</extracomment>
        <translation>Right!</translation>
    </message>
    <message>
        <source>Nem jó. %1</source>
        <extracomment>%1: why the action is wrong.</extracomment>
        <translation>Wrong. %1</translation>
    </message>
    <message>
        <source>Ebben a futásban nincs kézzel elvégzendő lépés.</source>
        <translation>This run has no step to perform by hand.</translation>
    </message>
    <message numerus="yes">
        <source>%n lépésből %1 helyes; nem volt hiba.</source>
        <extracomment>The summary of a hand run: %n steps, %1 of them right.</extracomment>
        <translation>
            <numerusform>%1 of %n step right; no mistakes.</numerusform>
            <numerusform>%1 of %n steps right; no mistakes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lépésből %1 helyes; az első hiba a(z) %2. lépésnél.</source>
        <extracomment>The summary of a hand run: %n steps, %1 of them right, %2: the number of the first wrong one.</extracomment>
        <translation>
            <numerusform>%1 of %n step right; the first mistake was at step %2.</numerusform>
            <numerusform>%1 of %n steps right; the first mistake was at step %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lépésből %1 kész, mind helyes; még %2 lépés van hátra.</source>
        <extracomment>A hand run ended early: %n steps, %1 of them done, %2 left.</extracomment>
        <translation>
            <numerusform>%1 of %n step done, all right; %2 still to go.</numerusform>
            <numerusform>%1 of %n steps done, all right; %2 still to go.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lépésből %1 kész, ebből %2 helyes; az első hiba a(z) %3. lépésnél; még %4 lépés van hátra.</source>
        <extracomment>A hand run ended early: %n steps, %1 of them done, %2 right, %3: the number of the first wrong one, %4: the steps left.</extracomment>
        <translation>
            <numerusform>%1 of %n step done, %2 of them right; the first mistake was at step %3; %4 still to go.</numerusform>
            <numerusform>%1 of %n steps done, %2 of them right; the first mistake was at step %3; %4 still to go.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. lépés (%2): a megadott válasz „%3”, a helyes „%4”. %5</source>
        <extracomment>A wrong step of a hand run: %1 its number, %2 its kind (&quot;következő&quot;), %3 the answer given, %4 the right one, %5 why.</extracomment>
        <translation>Step %1 (%2): the answer given was “%3”, the right one is “%4”. %5</translation>
    </message>
    <message>
        <source>Gyakorlás eredménye</source>
        <extracomment>The first line of a hand run&apos;s result file.</extracomment>
        <translation>Result of the practice</translation>
    </message>
    <message>
        <source>Gráf: %1</source>
        <translation>Graph: %1</translation>
    </message>
    <message>
        <source>Algoritmus: %1</source>
        <translation>Algorithm: %1</translation>
    </message>
    <message>
        <source>Kezdő szögpont: %1</source>
        <translation>Start vertex: %1</translation>
    </message>
    <message>
        <source>Időpont: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message>
        <source>Eredmény: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <source>Lépés</source>
        <extracomment>The column titles of the steps in a hand run&apos;s result file (tab-separated).</extracomment>
        <translation>Step</translation>
    </message>
    <message>
        <source>Eredmény</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Fajta</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Megadott válasz</source>
        <translation>Answer given</translation>
    </message>
    <message>
        <source>Helyes válasz</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation>Explanation</translation>
    </message>
</context>
<context>
    <name>walk::primQuestions</name>
    <message>
        <source>Melyik él kerül következőnek a fába? Írja be a két végét, például: 1 3.</source>
        <translation>Which edge joins the tree next? Type its two ends, for example: 1 3.</translation>
    </message>
    <message>
        <source>A(z) %1-%2 él, mert a fán kívüli szögpontok közül a(z) %3 szögpont kulcsa a legkisebb (Kulcs[%4] = %5), és ezt a kulcsot a(z) %1-%2 él adta: Szülő[%4] = %6.</source>
        <extracomment>%1, %2: the ends of the edge that joins the tree, %3 and %4: the vertex chosen, %5: its key, %6: its parent. Kulcs and Szülő are the listing&apos;s names.</extracomment>
        <translation>The edge %1-%2, because of the vertices outside the tree, vertex %3 has the smallest key (Key[%4] = %5), and that key came from the edge %1-%2: Parent[%4] = %6.</translation>
    </message>
    <message>
        <source>A(z) %1-%2 él, mert a fán kívüli szögpontok közül a(z) %3 szögpont kulcsa a legkisebb (Kulcs[%4] = %5), az ugyanekkora kulcsúak közül ennek a legkisebb a sorszáma, és ezt a kulcsot a(z) %1-%2 él adta: Szülő[%4] = %6.</source>
        <extracomment>%1, %2: the ends of the edge that joins the tree, %3 and %4: the vertex chosen, %5: its key, %6: its parent.</extracomment>
        <translation>The edge %1-%2, because of the vertices outside the tree, vertex %3 has the smallest key (Key[%4] = %5), of those with the same key it has the lowest number, and that key came from the edge %1-%2: Parent[%4] = %6.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont a fában van, de nem belőle indul a fán kívülre vezető legkönnyebb él.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is in the tree, but the lightest edge leading out of the tree does not start from it.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont kulcsa még ∞: a fából nem vezet hozzá él.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>The key of vertex %1 is still ∞: no edge leads to it from the tree.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont kulcsa (Kulcs[%2] = %3) nem a legkisebb a fán kívüli szögpontok között.</source>
        <extracomment>%1, %2: the vertex, %3: its key.</extracomment>
        <translation>The key of vertex %1 (Key[%2] = %3) is not the smallest among the vertices outside the tree.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont kulcsa (Kulcs[%2] = %3) a legkisebb, de ugyanekkora egy kisebb sorszámú szögpontnak is, és ilyenkor a kisebb sorszámút választjuk.</source>
        <extracomment>%1, %2: the vertex, %3: its key.</extracomment>
        <translation>The key of vertex %1 (Key[%2] = %3) is the smallest, but a lower-numbered vertex has the same key, and then the lower-numbered one is chosen.</translation>
    </message>
</context>
<context>
    <name>walk::questionKinds</name>
    <message>
        <source>következő</source>
        <extracomment>The kind of a question or of a step of a hand run, as a hand run&apos;s list of mistakes names it.</extracomment>
        <translation>next</translation>
    </message>
    <message>
        <source>sorba</source>
        <translation>into the queue</translation>
    </message>
    <message>
        <source>távolság</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>új érték</source>
        <translation>new value</translation>
    </message>
    <message>
        <source>új értékek</source>
        <translation>new values</translation>
    </message>
    <message>
        <source>következő él</source>
        <translation>next edge</translation>
    </message>
    <message>
        <source>elfogad</source>
        <translation>accepts</translation>
    </message>
</context>
<context>
    <name>walk::questionTracker</name>
    <message>
        <source>Helyes!</source>
        <extracomment>Praise for a right answer to a question.</extracomment>
        <translation>Right!</translation>
    </message>
    <message numerus="yes">
        <source>Nem jó. %1 Próbálja újra: még %n lehetősége van.</source>
        <extracomment>%1: why the answer is wrong; %n: the tries left.</extracomment>
        <translation>
            <numerusform>Wrong. %1 Try again: you have %n more try.</numerusform>
            <numerusform>Wrong. %1 Try again: you have %n more tries.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nem jó. %1</source>
        <extracomment>%1: why the answer is wrong (no try is left; the right answer is shown).</extracomment>
        <translation>Wrong. %1</translation>
    </message>
    <message>
        <source>Helyes: %1 / %2</source>
        <extracomment>The score of the questions: %1 answered right of %2 answered.</extracomment>
        <translation>Right: %1 / %2</translation>
    </message>
    <message>
        <source>Helyes: %1 / %2 (kihagyva: %3)</source>
        <extracomment>The score of the questions: %1 answered right of %2 answered, %3 skipped.</extracomment>
        <translation>Right: %1 / %2 (skipped: %3)</translation>
    </message>
</context>
<context>
    <name>walk::questions</name>
    <message>
        <source>Ez nem a helyes válasz.</source>
        <translation>That is not the right answer.</translation>
    </message>
    <message>
        <source>Egy szögpont számát írja be, például: 4.</source>
        <extracomment>A typed answer that cannot be read; the question asks for one vertex.</extracomment>
        <translation>Type the number of a vertex, for example: 4.</translation>
    </message>
    <message>
        <source>Szögpontok számát írja be szóközzel elválasztva, például: 2 5; ha egyik sem, írjon kötőjelet (-).</source>
        <translation>Type the numbers of vertices separated by spaces, for example: 2 5; if there are none, type a hyphen (-).</translation>
    </message>
    <message>
        <source>Az új értéket írja be, például: 120 (vagy a szögpontot és az értéket: %1 120).</source>
        <extracomment>%1: the vertex whose new value is asked (its number).</extracomment>
        <translation>Type the new value, for example: 120 (or the vertex and the value: %1 120).</translation>
    </message>
    <message>
        <source>Az új értéket írja be, például: 7 (vagy a cellát és az értéket: %1 %2 7).</source>
        <extracomment>%1, %2: the row and column of the matrix cell asked.</extracomment>
        <translation>Type the new value, for example: 7 (or the cell and the value: %1 %2 7).</translation>
    </message>
    <message>
        <source>A változó cellákat írja be sor, oszlop és érték szerint, vesszővel elválasztva, például: 1 3 7, 2 4 9; ha egyik sem, írjon kötőjelet (-).</source>
        <translation>Type the changing cells as row, column and value, separated by commas, for example: 1 3 7, 2 4 9; if there are none, type a hyphen (-).</translation>
    </message>
    <message>
        <source>A(z) %1 nem szögpontja a gráfnak: a szögpontok számai 1 és %2 között vannak.</source>
        <extracomment>%1: the number typed, %2: the number of the graph&apos;s last vertex.</extracomment>
        <translation>%1 is not a vertex of the graph: the vertices are numbered from 1 to %2.</translation>
    </message>
    <message>
        <source>%1 és %2</source>
        <extracomment>Joins the last two items of a list (of vertices, of cells): &quot;2, 3 és 5&quot;.</extracomment>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>walk::topologicalorderQuestions</name>
    <message>
        <source>Melyik szögpontot veszi ki következőnek a sorból az algoritmus?</source>
        <translation>Which vertex does the algorithm take from the queue next?</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert egyedül ez vár a sorban: a még be nem soroltak közül csak ennek 0 a befoka.</source>
        <extracomment>%1: the vertex taken from the queue.</extracomment>
        <translation>Vertex %1, because it is the only one waiting in the queue: of the vertices not yet placed, only it has an in-degree of 0.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont, mert a sorban várók (%2) közül ennek a legkisebb a sorszáma, és a sorból mindig a legkisebb sorszámút vesszük ki.</source>
        <extracomment>%1: the vertex taken from the queue, %2: the numbers of the vertices in the queue (&quot;2, 4, 7&quot;).</extracomment>
        <translation>Vertex %1, because of the vertices waiting in the queue (%2) it has the lowest number, and the lowest-numbered one is always taken from the queue.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont már a sorrendben van.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is already in the order.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont is a sorban vár, de a sorból mindig a legkisebb sorszámút vesszük ki.</source>
        <extracomment>%1: a vertex (its number).</extracomment>
        <translation>Vertex %1 is waiting in the queue too, but the lowest-numbered one is always taken from the queue.</translation>
    </message>
    <message>
        <source>A(z) %1 szögpont nincs a sorban: a befoka még %2, mert él vezet bele egy még be nem sorolt szögpontból.</source>
        <extracomment>%1: a vertex, %2: its in-degree.</extracomment>
        <translation>Vertex %1 is not in the queue: its in-degree is still %2, because an edge leads to it from a vertex not yet placed.</translation>
    </message>
</context>
<context>
    <name>widgets::fileDialog</name>
    <message>
        <source>Mappák (*)</source>
        <translation>Folders (*)</translation>
    </message>
    <message>
        <source>Hely:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Mappa:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Fájlnév:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Fájltípus:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Megnyitás</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Kiválasztás</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Létrehozás</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már létezik. Felülírja?</source>
        <translation>The file “%1” already exists. Overwrite it?</translation>
    </message>
</context>
<context>
    <name>widgets::message</name>
    <message>
        <source>Igen</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nem</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Váratlan hiba: elfogyott a memória.</source>
        <translation>Unexpected error: out of memory.</translation>
    </message>
    <message>
        <source>Váratlan hiba: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
    <message>
        <source>Váratlan hiba történt.</source>
        <translation>An unexpected error occurred.</translation>
    </message>
</context>
</TS>
