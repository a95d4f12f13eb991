<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu_HU">
<context>
    <name>drawing::picture</name>
    <message>
        <source>PNG-kép (*.png)</source>
        <extracomment>A save dialog&apos;s file filter.</extracomment>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>PNG-kép, kétszeres méret nyomtatáshoz (*.png)</source>
        <extracomment>A save dialog&apos;s file filter: a PNG image twice the size, for printing.</extracomment>
        <translation>PNG image, double size for printing (*.png)</translation>
    </message>
    <message>
        <source>SVG-rajz (*.svg)</source>
        <extracomment>A save dialog&apos;s file filter.</extracomment>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Gráf</source>
        <extracomment>The title stored in a saved SVG picture.</extracomment>
        <translation>Graph</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl kiterjesztése ismeretlen: kép csak .png vagy .svg fájlba menthető.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The extension of the file “%1” is unknown: a picture can only be saved to a .png or .svg file.</translation>
    </message>
    <message>
        <source>A(z) „%1” kép PNG-formája nem készült el.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The PNG form of the picture “%1” could not be made.</translation>
    </message>
</context>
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
    <message>
        <source>A hiba előtt egyetlen bejegyzés sem olvasható be, ezért a táblázat üres.</source>
        <translation>No entry could be read before the error, so the table is empty.</translation>
    </message>
    <message numerus="yes">
        <source>A táblázat a hiba előtt hiánytalanul beolvasott %n bejegyzést mutatja.</source>
        <extracomment>Below a catalogue&apos;s read error: %n entries were read before it.</extracomment>
        <translation>
            <numerusform>The table shows the one entry read in full before the error.</numerusform>
            <numerusform>The table shows the %n entries read in full before the error.</numerusform>
        </translation>
    </message>
    <message>
        <source>A(z) „%1” katalógus több mint %2 bejegyzést tartalmaz; egy katalógusban legfeljebb %2 gráf lehet.</source>
        <extracomment>%1: the catalogue file, %2: the largest number of entries.</extracomment>
        <translation>The catalogue “%1” contains more than %2 entries; a catalogue can hold at most %2 graphs.</translation>
    </message>
    <message numerus="yes">
        <source>A(z) „%1” katalógus első sora %n bejegyzést ígér, de egy sem található meg benne; a táblázat üres.</source>
        <extracomment>%1: the catalogue file, %n: the number of entries its first line states.</extracomment>
        <translation>
            <numerusform>The first line of the catalogue “%1” promises %n entry, but there is none in it; the table is empty.</numerusform>
            <numerusform>The first line of the catalogue “%1” promises %n entries, but there are none in it; the table is empty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A(z) „%1” katalógus első sora %2 bejegyzést ígér, de csak %n található meg benne; a táblázat a megtalált %n bejegyzést mutatja.</source>
        <extracomment>%1: the catalogue file, %2: the number of entries its first line states (always more than %n), %n: the number found.</extracomment>
        <translation>
            <numerusform>The first line of the catalogue “%1” promises %2 entries, but only %n is in it; the table shows the %n entry found.</numerusform>
            <numerusform>The first line of the catalogue “%1” promises %2 entries, but only %n are in it; the table shows the %n entries found.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>graph::fileNames</name>
    <message>
        <source>üres</source>
        <extracomment>Why a graph file name cannot be used.</extracomment>
        <translation>empty</translation>
    </message>
    <message>
        <source>vezérlőkaraktert tartalmaz</source>
        <extracomment>Why a graph file name cannot be used: the name …</extracomment>
        <translation>contains a control character</translation>
    </message>
    <message>
        <source>mappát is megnevez, pedig csak a munkamappa egy fájlja lehet</source>
        <extracomment>Why a graph file name cannot be used: the name …</extracomment>
        <translation>names a folder too, but it can only be a file of the working folder</translation>
    </message>
    <message>
        <source>nem fájlt nevez meg</source>
        <extracomment>Why a graph file name cannot be used: the name …</extracomment>
        <translation>does not name a file</translation>
    </message>
    <message>
        <source>ez a katalógus saját fájlja, nem gráffájl</source>
        <extracomment>Why a graph file name cannot be used.</extracomment>
        <translation>this is the catalogue&apos;s own file, not a graph file</translation>
    </message>
    <message>
        <source>a munkamappán kívülre mutató szimbolikus link</source>
        <extracomment>Why a graph file name cannot be used: it is …</extracomment>
        <translation>a symbolic link pointing outside the working folder</translation>
    </message>
    <message>
        <source>A(z) „%1” gráf fájlneve („%2”) nem használható: %3.</source>
        <extracomment>%1: the graph&apos;s name, %2: its file name, %3: why.</extracomment>
        <translation>The file name of the graph “%1” (“%2”) cannot be used: %3.</translation>
    </message>
    <message>
        <source>ez egy szimbolikus link, amely egy katalógusra mutat</source>
        <extracomment>Why a file is not written.</extracomment>
        <translation>this is a symbolic link that points to a catalogue</translation>
    </message>
    <message>
        <source>ez egy szimbolikus link, amely a saját mappáján kívülre mutat</source>
        <extracomment>Why a file is not written.</extracomment>
        <translation>this is a symbolic link that points outside its own folder</translation>
    </message>
    <message>
        <source>A(z) „%1” nem írható: %2. Ha valóban oda szeretne írni, adja meg a valódi útvonalat: „%3”.</source>
        <extracomment>%1: the file name, %2: why, %3: the path the link leads to.</extracomment>
        <translation>“%1” cannot be written: %2. If you really want to write there, give the real path: “%3”.</translation>
    </message>
</context>
<context>
    <name>graph::graph</name>
    <message>
        <source>A(z) „%1” gráffájl %2 szögpontot ír; egy gráfnak 0 és %3 közötti számú szögpontja lehet.</source>
        <extracomment>%1: the graph file, %2: the vertex count it states, %3: the most vertices a graph can have.</extracomment>
        <translation>The graph file “%1” states %2 vertices; a graph can have between 0 and %3 vertices.</translation>
    </message>
    <message>
        <source>Egy gráfnak legfeljebb %1 szögpontja lehet.</source>
        <translation>A graph can have at most %1 vertices.</translation>
    </message>
</context>
<context>
    <name>graph::randomGraph</name>
    <message>
        <source>Egy véletlen gráfnak %1–%2 szögpontja lehet, %3 nem.</source>
        <extracomment>%1–%2: the allowed vertex counts, %3: the one asked for.</extracomment>
        <translation>A random graph can have %1–%2 vertices, not %3.</translation>
    </message>
    <message>
        <source>A sűrűség egy 0 és 1 közötti valószínűség.</source>
        <translation>The density is a probability between 0 and 1.</translation>
    </message>
    <message>
        <source>A súlyok tartományában az alsó határ (%1) nagyobb a felsőnél (%2).</source>
        <translation>In the range of weights, the lower limit (%1) is greater than the upper one (%2).</translation>
    </message>
    <message>
        <source>A súlyok tartományában a 0-n kívül más értéknek is lennie kell, mert a 0 azt jelenti, hogy nincs él.</source>
        <translation>The range of weights must hold some value other than 0, because 0 means that there is no edge.</translation>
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
    <message>
        <source>„%1”</source>
        <extracomment>A folder name in quotes, in a list of them.</extracomment>
        <translation>“%1”</translation>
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
    <name>toolkit::checked</name>
    <message>
        <source>Futási hiba: a(z) %1 index a megengedett %2..%3 tartományon kívül esik.</source>
        <extracomment>An internal fault, shown if it ever happens. %1: the index, %2..%3: the allowed range.</extracomment>
        <translation>Run-time error: the index %1 is outside the allowed range %2..%3.</translation>
    </message>
    <message>
        <source>Futási hiba: egész túlcsordulás (%1 + %2).</source>
        <extracomment>An internal fault, shown if it ever happens. %1 and %2: the numbers added.</extracomment>
        <translation>Run-time error: integer overflow (%1 + %2).</translation>
    </message>
</context>
<context>
    <name>toolkit::files</name>
    <message>
        <source>egy névvel ellátott csővezeték (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>egy eszközfájl</source>
        <translation>a device file</translation>
    </message>
    <message>
        <source>egy foglalat (socket)</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>egy különleges fájl</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>ez nem közönséges fájl, hanem %1</source>
        <extracomment>%1: what the file is instead (a FIFO, a device file …).</extracomment>
        <translation>this is not a regular file but %1</translation>
    </message>
    <message>
        <source>a fájl nagyobb, mint %1; ekkora fájlt a program nem olvas be</source>
        <extracomment>%1: the limit, e.g. &quot;16 MB&quot;.</extracomment>
        <translation>the file is larger than %1; the program does not read a file that large</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem nyitható meg olvasásra: %2.</source>
        <extracomment>%1: the file name, %2: why.</extracomment>
        <translation>The file “%1” cannot be opened for reading: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl olvasása nem sikerült: %2.</source>
        <extracomment>%1: the file name, %2: why.</extracomment>
        <translation>Reading the file “%1” failed: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” nem olvasható be: %2.</source>
        <extracomment>%1: the file name, %2: why.</extracomment>
        <translation>“%1” cannot be read: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” nem írható: ez nem közönséges fájl, hanem %2.</source>
        <extracomment>%1: the file name, %2: what it is instead (a FIFO, a device file …).</extracomment>
        <translation>“%1” cannot be written: this is not a regular file but %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem írható: %2.</source>
        <extracomment>%1: the file name, %2: why.</extracomment>
        <translation>The file “%1” cannot be written: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl írása nem sikerült: %2.</source>
        <extracomment>%1: the file name, %2: why.</extracomment>
        <translation>Writing the file “%1” failed: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem menthető: nem olvasható vissza, így nem ellenőrizhető, hogy más program nem változtatta-e meg: %2.</source>
        <extracomment>%1: the file name, %2: why it cannot be read.</extracomment>
        <translation>The file “%1” cannot be saved: it cannot be read back, so there is no way to check whether another program has changed it: %2.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a „%3” szám kívül esik a megengedett -2147483648..2147483647 tartományon.</source>
        <extracomment>%1: the file name, %2: the line, %3: the number as written.</extracomment>
        <translation>In line %2 of the file “%1”, the number “%3” is outside the allowed range -2147483648..2147483647.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egész számot vártam, de ezt találtam: „%3”.</source>
        <extracomment>%1: the file name, %2: the line, %3: the text found.</extracomment>
        <translation>In line %2 of the file “%1”, a whole number was expected, but this was found: “%3”.</translation>
    </message>
</context>
<context>
    <name>toolkit::systemError</name>
    <message>
        <source>a fájl vagy a mappája nem létezik</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>nincs hozzá jogosultság</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>ez a név egy mappáé, nem fájlé</source>
        <translation>this name belongs to a folder, not a file</translation>
    </message>
    <message>
        <source>az útvonal egy része nem mappa</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>betelt a lemez</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>elfogyott a felhasználó lemezkvótája</source>
        <translation>the user&apos;s disk quota is used up</translation>
    </message>
    <message>
        <source>a fájl túl nagy lenne (a rendszer fájlméret-korlátja miatt)</source>
        <translation>the file would be too large (the system&apos;s file size limit)</translation>
    </message>
    <message>
        <source>a lemez csak olvasható</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>a fájlnév túl hosszú</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>már létezik ilyen nevű fájl</source>
        <translation>a file of this name already exists</translation>
    </message>
    <message>
        <source>a fájlt egy másik program használja</source>
        <translation>another program is using the file</translation>
    </message>
    <message>
        <source>túl sok a megnyitott fájl</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>a lemez olvasása vagy írása közben hiba történt</source>
        <translation>an error occurred while reading or writing the disk</translation>
    </message>
    <message>
        <source>a fájlnév túl sok szimbolikus linken át vezet</source>
        <translation>the file name leads through too many symbolic links</translation>
    </message>
    <message>
        <source>érvénytelen fájlnév</source>
        <translation>invalid file name</translation>
    </message>
    <message>
        <source>elfogyott a memória</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>a rendszer hibát jelzett (hibakód: %1)</source>
        <extracomment>The operating system&apos;s error number, for a failure without a phrase of its own.</extracomment>
        <translation>the system reported an error (error code: %1)</translation>
    </message>
    <message>
        <source>a fájl egy már nem létező helyre mutató szimbolikus link</source>
        <translation>the file is a symbolic link to a place that no longer exists</translation>
    </message>
    <message>
        <source>a fájl nem létezik</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>a fájl nem olvasható</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>a mappa, amelybe a fájl kerülne, nem létezik</source>
        <translation>the folder the file would go into does not exist</translation>
    </message>
    <message>
        <source>a fájl nem írható</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <source>a rendszer nem engedte törölni</source>
        <translation>the system did not allow it to be deleted</translation>
    </message>
    <message>
        <source>a mappa egy már nem létező helyre mutató szimbolikus link</source>
        <translation>the folder is a symbolic link to a place that no longer exists</translation>
    </message>
    <message>
        <source>a mappa nem létezik</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ez egy fájl neve, nem mappáé</source>
        <translation>this is the name of a file, not a folder</translation>
    </message>
    <message>
        <source>a mappa nem nyitható meg</source>
        <translation>the folder cannot be opened</translation>
    </message>
</context>
<context>
    <name>toolkit::text</name>
    <message>
        <source>A(z) „%1” szöveg olyan betűt tartalmaz, amelyet a fájl kódlapja (Windows-1250) nem tud tárolni.</source>
        <extracomment>%1: the text (its start) that has such a letter.</extracomment>
        <translation>The text “%1” contains a letter that the file&apos;s code page (Windows-1250) cannot store.</translation>
    </message>
</context>
<context>
    <name>viewer::adjacencyGrid</name>
    <message>
        <source>üres</source>
        <extracomment>In the adjacency matrix&apos;s only cell when the graph has no vertex.</extracomment>
        <translation>empty</translation>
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
    <message>
        <source>Használat: bejaro --trace BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT
      vagy bejaro --questions BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT
      vagy bejaro --worksheet BEJÁRÁS GRÁFFÁJL KEZDŐSZÖGPONT KIMENET.pdf
ahol a BEJÁRÁS lehet:
%1A floyd, a floyd-all, a kruskal és a topo a kezdő szögpontot nem használja, de
egész számot vár. A --trace a lépéseket és az eredményt, a --questions a futás
kérdéseit és helyes válaszait írja a szabványos kimenetre, a --worksheet a
feladatlapot és megoldókulcsát a PDF-fájlba.</source>
        <extracomment>%1: the list of walks, one a line. Keep the command, the option names and the walk names.</extracomment>
        <translation>Usage: bejaro --trace WALK GRAPHFILE STARTVERTEX
    or bejaro --questions WALK GRAPHFILE STARTVERTEX
    or bejaro --worksheet WALK GRAPHFILE STARTVERTEX OUTPUT.pdf
where WALK can be:
%1floyd, floyd-all, kruskal and topo do not use the start vertex, but expect a
whole number. --trace writes the steps and the result, --questions the run&apos;s
questions and their right answers to standard output, --worksheet the worksheet
and its answer key to the PDF file.</translation>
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
    <name>viewer::handouts</name>
    <message>
        <source>Tanári anyag ▾</source>
        <extracomment>A button that opens a menu of material for the teacher.</extracomment>
        <translation>Teacher&apos;s material ▾</translation>
    </message>
    <message>
        <source>Feladatlap a futásról, vagy a futás képekként, diákhoz</source>
        <extracomment>The tooltip of the teacher&apos;s material button.</extracomment>
        <translation>A worksheet of the run, or the run as pictures, for slides</translation>
    </message>
    <message>
        <source>Feladatlap…</source>
        <extracomment>A menu item: save a worksheet of the run.</extracomment>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>A4-es PDF: a feladat üres táblázatokkal, utána a megoldókulcs a kérdésekkel és válaszokkal</source>
        <extracomment>The worksheet item&apos;s tooltip.</extracomment>
        <translation>A4 PDF: the task with empty tables, then the answer key with the questions and answers</translation>
    </message>
    <message>
        <source>Feladatlap mentése</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>PDF-dokumentum (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>%1-feladatlap</source>
        <extracomment>The worksheet&apos;s suggested file name (no extension); %1: the graph file&apos;s name. Keep it a plain file name.</extracomment>
        <translation>%1-worksheet</translation>
    </message>
    <message>
        <source>Futás mentése képekként…</source>
        <extracomment>A menu item: save the run as pictures.</extracomment>
        <translation>Save the run as pictures…</translation>
    </message>
    <message>
        <source>A gráf a kiválasztott lépéseknél, a lépés számával, sorával és magyarázatával</source>
        <translation>The graph at the chosen steps, with the step&apos;s number, line and explanation</translation>
    </message>
    <message>
        <source>Mappa a képeknek</source>
        <extracomment>A folder dialog&apos;s title.</extracomment>
        <translation>Folder for the pictures</translation>
    </message>
    <message>
        <source>Futás mentése PDF-be</source>
        <translation>Save the run as PDF</translation>
    </message>
    <message>
        <source>%1-futas</source>
        <extracomment>The suggested PDF file name (no extension); %1: the graph file&apos;s name. Keep it a plain file name.</extracomment>
        <translation>%1-run</translation>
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
    <name>viewer::runPictures</name>
    <message>
        <source>Lépés %1 / %2</source>
        <extracomment>A picture&apos;s heading: %1: the step, %2: the number of steps.</extracomment>
        <translation>Step %1 / %2</translation>
    </message>
    <message>
        <source>%1. sor: %2</source>
        <extracomment>%1: the listing&apos;s line, %2: the line itself.</extracomment>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>A futás vége.</source>
        <extracomment>Instead of the listing&apos;s line, on the last picture.</extracomment>
        <translation>The end of the run.</translation>
    </message>
    <message>
        <source>Kérdés: %1</source>
        <extracomment>%1: the question asked at the step.</extracomment>
        <translation>Question: %1</translation>
    </message>
    <message>
        <source>Válasz: %1. %2</source>
        <extracomment>%1: the right answer, %2: why it is right.</extracomment>
        <translation>Answer: %1. %2</translation>
    </message>
    <message>
        <source>A(z) „%1” mappa nem létezik: a képek egy meglévő mappába menthetők.</source>
        <extracomment>%1: the folder.</extracomment>
        <translation>The folder “%1” does not exist: the pictures can be saved to an existing folder.</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl kiterjesztése nem .pdf: a futás egy PDF-fájlba menthető.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The extension of the file “%1” is not .pdf: the run can be saved to a PDF file.</translation>
    </message>
    <message>
        <source>A választott lépések között nincs egy sem: nincs mit menteni.</source>
        <translation>No step is chosen: there is nothing to save.</translation>
    </message>
    <message>
        <source>A(z) „%1” kép PNG-formája nem készült el.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The PNG form of the picture “%1” could not be made.</translation>
    </message>
    <message>
        <source>A(z) „%1” PDF-fájl nem készült el: a PDF-író hibát jelzett.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The PDF file “%1” could not be made: the PDF writer reported an error.</translation>
    </message>
    <message>
        <source>Futás mentése képekként</source>
        <translation>Save the run as pictures</translation>
    </message>
    <message>
        <source>Mely lépések</source>
        <translation>Which steps</translation>
    </message>
    <message>
        <source>Minden n-edik lépés, n =</source>
        <extracomment>A choice followed by a number box: every n-th step.</extracomment>
        <translation>Every nth step, n =</translation>
    </message>
    <message>
        <source>A kérdések lépései</source>
        <extracomment>A choice: the pictures of the steps where a question is asked.</extracomment>
        <translation>The steps with questions</translation>
    </message>
    <message>
        <source>Forma</source>
        <extracomment>A group&apos;s title: what kind of files are saved.</extracomment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Számozott PNG-képek egy mappába</source>
        <translation>Numbered PNG images in a folder</translation>
    </message>
    <message>
        <source>Egy többoldalas PDF-fájl (A4, fekvő)</source>
        <translation>One multi-page PDF file (A4, landscape)</translation>
    </message>
    <message>
        <source>Mentés</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Minden lépés (%n kép)</source>
        <extracomment>A choice: a picture of every step; %n: the number of pictures.</extracomment>
        <translation>
            <numerusform>Every step (%n picture)</numerusform>
            <numerusform>Every step (%n pictures)</numerusform>
        </translation>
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
    <name>viewer::worksheet</name>
    <message>
        <source>Feladatlap: %1, %2</source>
        <extracomment>The PDF&apos;s title: %1: the graph&apos;s name, %2: the algorithm.</extracomment>
        <translation>Worksheet: %1, %2</translation>
    </message>
    <message>
        <source>Feladatlap: %1</source>
        <extracomment>The task&apos;s heading; %1: the algorithm.</extracomment>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Megoldókulcs: %1</source>
        <extracomment>The answer key&apos;s heading; %1: the algorithm.</extracomment>
        <translation>Answer key: %1</translation>
    </message>
    <message>
        <source>Gráf: %1 (%2)</source>
        <extracomment>%1: the graph&apos;s name, %2: its file.</extracomment>
        <translation>Graph: %1 (%2)</translation>
    </message>
    <message>
        <source>Kezdő szögpont: %1</source>
        <extracomment>%1: the start vertex.</extracomment>
        <translation>Start vertex: %1</translation>
    </message>
    <message>
        <source>Kezdő szögpont: nincs, az algoritmus az egész gráfon fut</source>
        <translation>Start vertex: none, the algorithm runs on the whole graph</translation>
    </message>
    <message>
        <source>Név: ______________________________   Osztály: ________   Dátum: ____________</source>
        <extracomment>Lines for the student to fill in by hand.</extracomment>
        <translation>Name: ______________________________   Class: ________   Date: ____________</translation>
    </message>
    <message>
        <source>%1, %2 gráf, %3 szögpont</source>
        <extracomment>%1: directed or undirected, %2: weighted or unweighted, %3: the number of vertices.</extracomment>
        <translation>%1, %2 graph, vertices: %3</translation>
    </message>
    <message>
        <source>irányított</source>
        <extracomment>Of a graph, in &quot;%1, %2 gráf&quot;.</extracomment>
        <translation>directed</translation>
    </message>
    <message>
        <source>irányítatlan</source>
        <extracomment>Of a graph, in &quot;%1, %2 gráf&quot;.</extracomment>
        <translation>undirected</translation>
    </message>
    <message>
        <source>súlyozott</source>
        <extracomment>Of a graph, in &quot;%1, %2 gráf&quot;.</extracomment>
        <translation>weighted</translation>
    </message>
    <message>
        <source>súlyozatlan</source>
        <extracomment>Of a graph, in &quot;%1, %2 gráf&quot;.</extracomment>
        <translation>unweighted</translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa (0: nincs él)</source>
        <extracomment>A table&apos;s title.</extracomment>
        <translation>The graph&apos;s adjacency matrix (0: no edge)</translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <extracomment>The heading over the algorithm&apos;s listing.</extracomment>
        <translation>The algorithm</translation>
    </message>
    <message>
        <source>A futás kérdései és válaszai</source>
        <translation>The run&apos;s questions and answers</translation>
    </message>
    <message>
        <source>%1. lépés: %2</source>
        <extracomment>%1: the step, %2: the question.</extracomment>
        <translation>Step %1: %2</translation>
    </message>
    <message>
        <source>Válasz: %1. %2</source>
        <extracomment>%1: the right answer, %2: why it is right.</extracomment>
        <translation>Answer: %1. %2</translation>
    </message>
    <message>
        <source>Ehhez a futáshoz nincsenek kérdések.</source>
        <translation>This run has no questions.</translation>
    </message>
    <message>
        <source>%1 – %2. oldal</source>
        <extracomment>Each page&apos;s footer: %1: the graph&apos;s name and the part (task or answer key), %2: the page.</extracomment>
        <translation>%1 – page %2</translation>
    </message>
    <message>
        <source>Feladat</source>
        <extracomment>The part of the worksheet before the answer key, in the footer.</extracomment>
        <translation>Task</translation>
    </message>
    <message>
        <source>Megoldókulcs</source>
        <extracomment>The second part of the worksheet, in the footer.</extracomment>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>A(z) „%1” fájl kiterjesztése nem .pdf: a feladatlap csak PDF-fájlba menthető.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The extension of the file “%1” is not .pdf: the worksheet can only be saved to a PDF file.</translation>
    </message>
    <message>
        <source>A(z) „%1” feladatlap nem készült el: a PDF-író hibát jelzett.</source>
        <extracomment>%1: the file name.</extracomment>
        <translation>The worksheet “%1” could not be made: the PDF writer reported an error.</translation>
    </message>
    <message numerus="yes">
        <source>A futás további %n kérdését a bejaro --questions parancs írja ki.</source>
        <extracomment>After the answer key&apos;s first questions, when the run has more: %n, how many are left out.</extracomment>
        <translation>
            <numerusform>%n more question of the run is listed by the bejaro --questions command.</numerusform>
            <numerusform>%n more questions of the run are listed by the bejaro --questions command.</numerusform>
        </translation>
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
    <name>walk::bellmanFord</name>
    <message>
        <source>A Bellman–Ford-algoritmus a kezdő szögpontból minden szögpontba megkeresi a legrövidebb utat, akkor is, ha egyes élek hossza negatív. </source>
        <translation>The Bellman–Ford algorithm finds the shortest path from the start vertex to every vertex, even when some edges have a negative length. </translation>
    </message>
    <message>
        <source>Körönként sorra veszi a gráf összes élét, kezdőpontjuk, azon belül végpontjuk sorszáma szerint, és minden (u,v) élre megnézi, hogy u-n át rövidebb út vezet-e v-be; ha igen, javítja v Távolság és Előző értékét. </source>
        <translation>In each round it takes every edge of the graph in turn, ordered by the number of its start and then of its end, and for every edge (u,v) it checks whether a shorter path leads to v through u; if so, it improves Distance and Previous of v. </translation>
    </message>
    <message>
        <source>Egy legrövidebb út legfeljebb Szögpontszám-1 élből áll, ezért ennyi kör elég; ha egy körben semmi sem változott, a többi kör sem változtatna, így az algoritmus korábban megáll. </source>
        <translation>A shortest path has at most VertexCount-1 edges, so that many rounds are enough; if nothing changed in a round, the remaining rounds would change nothing either, so the algorithm stops early. </translation>
    </message>
    <message>
        <source>Végül egy ellenőrző kör még egyszer végignézi az éleket: ha valamelyik él még mindig javítana, akkor a kezdő szögpontból negatív hosszúságú kör érhető el, és nincs legrövidebb út, mert a kört újra meg újra bejárva az út akármilyen rövid lehet. </source>
        <translation>Finally a checking round goes through the edges once more: if an edge would still improve a distance, a cycle of negative length can be reached from the start vertex, and there is no shortest path, because going round the cycle again and again makes the path as short as you like. </translation>
    </message>
    <message>
        <source>Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható, így egy negatív él oda-vissza bejárva maga is negatív kör.</source>
        <translation>In an unweighted graph every edge has length 1; in an undirected graph every edge can be travelled both ways, so a negative edge travelled there and back is itself a negative cycle.</translation>
    </message>
    <message>
        <source>a vizsgált él kezdőpontja (u)</source>
        <extracomment>A legend entry: what a vertex or edge colour means.</extracomment>
        <translation>the start of the edge examined (u)</translation>
    </message>
    <message>
        <source>van már útja a kezdő szögpontból</source>
        <translation>already has a path from the start vertex</translation>
    </message>
    <message>
        <source>a távolsága ∞</source>
        <translation>its distance is ∞</translation>
    </message>
    <message>
        <source>a negatív kör szögpontja</source>
        <translation>a vertex of the negative cycle</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
    </message>
    <message>
        <source>a legrövidebb utak fájának éle</source>
        <translation>an edge of the shortest-path tree</translation>
    </message>
    <message>
        <source>a negatív kör éle</source>
        <translation>an edge of the negative cycle</translation>
    </message>
    <message>
        <source>A(z) %1. szögpontból negatív hosszúságú kör érhető el, amely a(z) %2. szögponton is átmegy: %3 (hossza %4). Ilyen gráfban nincs legrövidebb út, mert a kört újra meg újra bejárva az út akármilyen rövid lehet, ezért az algoritmus itt megáll.</source>
        <extracomment>%1: the start vertex, %2: a vertex of the cycle, %3: the cycle (&quot;2 → 5 → 2&quot;), %4: its length.</extracomment>
        <translation>A cycle of negative length can be reached from vertex %1; it passes through vertex %2: %3 (length %4). Such a graph has no shortest path, because going round the cycle again and again makes the path as short as you like, so the algorithm stops here.</translation>
    </message>
    <message>
        <source>Negatív kör: %1 (hossza %2), ezért nincs legrövidebb út; az algoritmus megállt.</source>
        <extracomment>%1: the cycle (&quot;2 → 5 → 2&quot;), %2: its length.</extracomment>
        <translation>Negative cycle: %1 (length %2), so there is no shortest path; the algorithm has stopped.</translation>
    </message>
    <message>
        <source>Kész: %1 kör után minden távolság végleges, negatív kör nem érhető el a(z) %2. szögpontból.</source>
        <extracomment>%1: the number of rounds, %2: the start vertex.</extracomment>
        <translation>Done: after %1 rounds every distance is final, and no negative cycle can be reached from vertex %2.</translation>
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
    <name>walk::breadthFirst</name>
    <message>
        <source>a sorból utoljára kivett szögpont</source>
        <extracomment>A legend entry: what a vertex colour means.</extracomment>
        <translation>the vertex last taken from the queue</translation>
    </message>
    <message>
        <source>a sorból korábban kivett szögpont</source>
        <translation>a vertex taken from the queue earlier</translation>
    </message>
    <message>
        <source>a sorban várakozik</source>
        <translation>waiting in the queue</translation>
    </message>
    <message>
        <source>még nem látott szögpont</source>
        <translation>a vertex not seen yet</translation>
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
    <name>walk::depthFirst</name>
    <message>
        <source>a legbelső hívás szögpontja</source>
        <extracomment>A legend entry: what a vertex or edge colour means.</extracomment>
        <translation>the vertex of the innermost call</translation>
    </message>
    <message>
        <source>már meglátogatott szögpont</source>
        <translation>a vertex already visited</translation>
    </message>
    <message>
        <source>még nem látott szögpont</source>
        <translation>a vertex not seen yet</translation>
    </message>
    <message>
        <source>a hívások útjának éle</source>
        <translation>an edge on the path of the calls</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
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
    <name>walk::dijkstra</name>
    <message>
        <source>Negatív súlyú él van a gráfban: a Dijkstra-algoritmus itt hibás eredményt adhat.</source>
        <translation>The graph has an edge of negative weight: Dijkstra&apos;s algorithm may give a wrong result here.</translation>
    </message>
    <message>
        <source>Negatív súlyú él van a gráfban, a Dijkstra-algoritmus mégis helyes távolságokat adott: a Bellman–Ford-algoritmus ugyanezeket adja.</source>
        <translation>The graph has an edge of negative weight, yet Dijkstra&apos;s algorithm gave the right distances: the Bellman–Ford algorithm gives the same ones.</translation>
    </message>
    <message>
        <source>A negatív súlyú él miatt hibás távolságok (a Bellman–Ford-algoritmus szerint): %1.</source>
        <extracomment>%1: the list of wrong distances, each &quot;a(z) 3. szögpontba 5 helyett 2&quot;.</extracomment>
        <translation>Distances wrong because of the edge of negative weight (according to the Bellman–Ford algorithm): %1.</translation>
    </message>
    <message>
        <source>a(z) %1. szögpontba %2 helyett %3</source>
        <extracomment>One item of the list of wrong distances: %1: the vertex, %2: the distance found, %3: the right one.</extracomment>
        <translation>to vertex %1, %2 instead of %3</translation>
    </message>
    <message>
        <source>A(z) %1. szögpontból negatív hosszúságú kör érhető el: %2 (hossza %3). Ilyen gráfban nincs legrövidebb út, mert a kört újra meg újra bejárva az út akármilyen rövid lehet, ezért a Dijkstra-algoritmus eredménye sem lehet helyes.</source>
        <extracomment>%1: the start vertex, %2: the cycle (&quot;2 → 5 → 2&quot;), %3: its length.</extracomment>
        <translation>A cycle of negative length can be reached from vertex %1: %2 (length %3). Such a graph has no shortest path, because going round the cycle again and again makes the path as short as you like, so the result of Dijkstra&apos;s algorithm cannot be right either.</translation>
    </message>
    <message>
        <source>Negatív kör érhető el a(z) %1. szögpontból: %2, ezért nincs legrövidebb út.</source>
        <extracomment>%1: the start vertex, %2: the cycle (&quot;2 → 5 → 2&quot;).</extracomment>
        <translation>A negative cycle can be reached from vertex %1: %2, so there is no shortest path.</translation>
    </message>
    <message>
        <source>Kattintson egy szögpontra: a gráfon megjelenik a(z) %1. szögpontból hozzá vezető legrövidebb út.</source>
        <extracomment>%1: the start vertex.</extracomment>
        <translation>Click a vertex: the graph shows the shortest path to it from vertex %1.</translation>
    </message>
    <message>
        <source>Legrövidebb út a(z) %1. szögpontból a(z) %2. szögpontba: %3, hossza %4.</source>
        <extracomment>%1: the start vertex, %2: the vertex clicked, %3: the path (&quot;1 → 3 → 5&quot;), %4: its length.</extracomment>
        <translation>Shortest path from vertex %1 to vertex %2: %3, length %4.</translation>
    </message>
    <message>
        <source>A(z) %1. szögpont maga a kezdő szögpont: távolsága 0.</source>
        <extracomment>%1: the start vertex, which was clicked.</extracomment>
        <translation>Vertex %1 is the start vertex itself: its distance is 0.</translation>
    </message>
    <message>
        <source>A(z) %2. szögpontba nem vezet út a(z) %1. szögpontból: távolsága ∞.</source>
        <extracomment>%1: the start vertex, %2: the vertex clicked.</extracomment>
        <translation>No path leads to vertex %2 from vertex %1: its distance is ∞.</translation>
    </message>
    <message>
        <source>a kör szögpontja (u)</source>
        <extracomment>A legend entry: what a vertex or edge colour means. u: the vertex chosen in the round.</extracomment>
        <translation>the round&apos;s vertex (u)</translation>
    </message>
    <message>
        <source>kész: a távolsága végleges</source>
        <translation>done: its distance is final</translation>
    </message>
    <message>
        <source>van már útja, még nem kész</source>
        <translation>has a path already, not done yet</translation>
    </message>
    <message>
        <source>a távolsága ∞</source>
        <translation>its distance is ∞</translation>
    </message>
    <message>
        <source>a kattintott szögponthoz vezető út szögpontja</source>
        <translation>a vertex of the path to the vertex clicked</translation>
    </message>
    <message>
        <source>hibás távolság (negatív él miatt)</source>
        <translation>wrong distance (because of a negative edge)</translation>
    </message>
    <message>
        <source>az elérhető negatív kör szögpontja</source>
        <translation>a vertex of the negative cycle that can be reached</translation>
    </message>
    <message>
        <source>a legrövidebb utak fájának éle</source>
        <translation>an edge of the shortest-path tree</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
    </message>
    <message>
        <source>a kattintott szögponthoz vezető út éle</source>
        <translation>an edge of the path to the vertex clicked</translation>
    </message>
    <message>
        <source>a negatív kör éle</source>
        <translation>an edge of the negative cycle</translation>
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
    <name>walk::floydWarshall</name>
    <message>
        <source>A gráfban negatív hosszúságú kör van, amely a(z) %1. szögponton is átmegy (D[%1,%1] = %2). Ilyen gráfban nincs legrövidebb út, mert a kört újra meg újra bejárva az út akármilyen rövid lehet, ezért az algoritmus itt megáll. A kör: %3.</source>
        <extracomment>%1: a vertex of the cycle, %2: D[%1,%1], %3: the cycle (&quot;2 → 5 → 2&quot;). D is the distance matrix of the listing.</extracomment>
        <translation>The graph has a cycle of negative length that passes through vertex %1 (D[%1,%1] = %2). Such a graph has no shortest path, because going round the cycle again and again makes the path as short as you like, so the algorithm stops here. The cycle: %3.</translation>
    </message>
    <message>
        <source>Negatív kör: a(z) %1. szögponton átmenő kör hossza negatív (D[%1,%1] = %2), ezért nincs legrövidebb út; az algoritmus megállt.</source>
        <extracomment>%1: a vertex of the cycle, %2: D[%1,%1], the negative length.</extracomment>
        <translation>Negative cycle: a cycle through vertex %1 has a negative length (D[%1,%1] = %2), so there is no shortest path; the algorithm has stopped.</translation>
    </message>
    <message>
        <source>Kattintson két szögpontra egymás után: a gráfon megjelenik az elsőből a másodikba vezető legrövidebb út.</source>
        <translation>Click two vertices one after the other: the graph shows the shortest path from the first to the second.</translation>
    </message>
    <message>
        <source>Az út a(z) %1. szögpontból indul: kattintson arra a szögpontra, ahová az utat keresi.</source>
        <extracomment>%1: the first vertex clicked.</extracomment>
        <translation>The path starts at vertex %1: click the vertex you want the path to lead to.</translation>
    </message>
    <message>
        <source>Legrövidebb út a(z) %1. szögpontból a(z) %2. szögpontba: %3, hossza %4. Újabb úthoz kattintson ismét két szögpontra.</source>
        <extracomment>%1: the first vertex clicked, %2: the second, %3: the path (&quot;1 → 3 → 5&quot;), %4: its length.</extracomment>
        <translation>Shortest path from vertex %1 to vertex %2: %3, length %4. For another path, click two vertices again.</translation>
    </message>
    <message>
        <source>A(z) %1. szögpontból nem vezet út a(z) %2. szögpontba: D[%1,%2] = ∞. Újabb úthoz kattintson ismét két szögpontra.</source>
        <extracomment>%1: the first vertex clicked, %2: the second.</extracomment>
        <translation>No path leads from vertex %1 to vertex %2: D[%1,%2] = ∞. For another path, click two vertices again.</translation>
    </message>
    <message>
        <source>A „Minden összehasonlítás” legfeljebb %1 szögpontú gráfon választható: ennek a gráfnak %2 szögpontja van, a futás %3 összehasonlítást mutatna.</source>
        <extracomment>&quot;Minden összehasonlítás&quot;: the name of the option in the window. %1: the most vertices, %2: the graph&apos;s vertices, %3: the comparisons.</extracomment>
        <translation>“Every comparison” can be chosen for a graph of at most %1 vertices: this graph has %2 vertices, and the run would show %3 comparisons.</translation>
    </message>
    <message>
        <source>k, a közbülső szögpont</source>
        <extracomment>A legend entry: what a vertex or edge colour means. k, i, j: the loop variables of the listing.</extracomment>
        <translation>k, the intermediate vertex</translation>
    </message>
    <message>
        <source>i és j, a vizsgált út végei</source>
        <translation>i and j, the ends of the path examined</translation>
    </message>
    <message>
        <source>a többi szögpont</source>
        <translation>the other vertices</translation>
    </message>
    <message>
        <source>a kattintott út szögpontja</source>
        <translation>a vertex of the path clicked</translation>
    </message>
    <message>
        <source>a kattintott út éle</source>
        <translation>an edge of the path clicked</translation>
    </message>
    <message>
        <source>a negatív kör szögpontja</source>
        <translation>a vertex of the negative cycle</translation>
    </message>
    <message>
        <source>a negatív kör éle</source>
        <translation>an edge of the negative cycle</translation>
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
    <name>walk::headings</name>
    <message>
        <source>bejárás</source>
        <extracomment>The name of an algorithm as a heading of a printed trace or a worksheet names it, after &quot;Algoritmus: &quot;.</extracomment>
        <translation>walk</translation>
    </message>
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
        <source>Floyd–Warshall-algoritmus</source>
        <translation>Floyd–Warshall algorithm</translation>
    </message>
    <message>
        <source>Floyd–Warshall-algoritmus minden összehasonlítással</source>
        <translation>Floyd–Warshall algorithm with every comparison</translation>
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
        <source>topologikus rendezés</source>
        <translation>topological sort</translation>
    </message>
    <message>
        <source>verem</source>
        <extracomment>The titles of a printed trace&apos;s columns; names with a capital are the listing&apos;s arrays.</extracomment>
        <translation>stack</translation>
    </message>
    <message>
        <source>ciklusváltozó</source>
        <translation>loop variable</translation>
    </message>
    <message>
        <source>Láttam</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>kimenet</source>
        <translation>output</translation>
    </message>
    <message>
        <source>sor</source>
        <translation>queue</translation>
    </message>
    <message>
        <source>Távolság és Előző</source>
        <translation>Distance and Previous</translation>
    </message>
    <message>
        <source>u és v</source>
        <translation>u and v</translation>
    </message>
    <message>
        <source>Kész</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>kiválasztott szögpontok</source>
        <translation>vertices chosen</translation>
    </message>
    <message>
        <source>frissített cella</source>
        <translation>cell updated</translation>
    </message>
    <message>
        <source>k, i és j</source>
        <translation>k, i and j</translation>
    </message>
    <message>
        <source>üres</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>kör, u és v</source>
        <translation>round, u and v</translation>
    </message>
    <message>
        <source>Változott</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>Kulcs és Szülő</source>
        <translation>Key and Parent</translation>
    </message>
    <message>
        <source>Fában</source>
        <translation>InTree</translation>
    </message>
    <message>
        <source>választások</source>
        <translation>choices</translation>
    </message>
    <message>
        <source>halmazok</source>
        <translation>sets</translation>
    </message>
    <message>
        <source>i, u és v</source>
        <translation>i, u and v</translation>
    </message>
    <message>
        <source>döntés</source>
        <translation>decision</translation>
    </message>
    <message>
        <source>elfogadott élek</source>
        <translation>edges accepted</translation>
    </message>
    <message>
        <source>Befok és Sor</source>
        <translation>InDegree and Queue</translation>
    </message>
    <message>
        <source>elhelyezve</source>
        <translation>placed</translation>
    </message>
    <message>
        <source>sorrend</source>
        <translation>order</translation>
    </message>
</context>
<context>
    <name>walk::hungarian</name>
    <message>
        <source>%1 és %2</source>
        <extracomment>A list&apos;s last two items joined: &quot;1, 3 és 5&quot; is the list 1, 3 and 5.</extracomment>
        <translation>%1 and %2</translation>
    </message>
</context>
<context>
    <name>walk::kruskal</name>
    <message>
        <source>A Kruskal-algoritmus egy irányítatlan, súlyozott gráf minimális feszítőfáját keresi: azt a fát, amely a gráf minden szögpontját összeköti, és éleinek összsúlya a lehető legkisebb. </source>
        <translation>Kruskal&apos;s algorithm finds a minimum spanning tree of an undirected, weighted graph: the tree that connects every vertex of the graph with the smallest possible total weight of its edges. </translation>
    </message>
    <message>
        <source>Az Élek_rendezése eljárás súly szerint növekvő sorba rendezi az éleket; egyenlő súlyú élek közül az kerül előre, amelyiknek a kisebbik vége kisebb, ha az is egyenlő, a nagyobbik vége. </source>
        <translation>The SortEdges procedure sorts the edges by increasing weight; of edges of equal weight, the one whose smaller end is smaller comes first, and if that is equal too, the one whose larger end is smaller. </translation>
    </message>
    <message>
        <source>Kezdetben minden szögpont egy egyelemű halmaz; a halmazokat legkisebb elemük sorszáma nevezi meg. </source>
        <translation>At first every vertex is a set of its own; each set is named by the number of its smallest member. </translation>
    </message>
    <message>
        <source>Az algoritmus sorra veszi az éleket: ha egy él két vége különböző halmazban van, az él nem zár kört, ezért bekerül a fába, és az Egyesít eljárás a két halmazt egyesíti. </source>
        <translation>The algorithm takes the edges in turn: if the two ends of an edge are in different sets, the edge closes no cycle, so it goes into the tree, and the Unite procedure merges the two sets. </translation>
    </message>
    <message>
        <source>Ha a két vég ugyanabban a halmazban van, az él kört zárna a fa már kiválasztott éleivel, ezért kimarad. </source>
        <translation>If both ends are in the same set, the edge would close a cycle with the edges of the tree chosen so far, so it is left out. </translation>
    </message>
    <message>
        <source>Nem összefüggő gráfban az eredmény feszítő erdő: minden komponensnek saját fája van. </source>
        <translation>In a disconnected graph the result is a spanning forest: every component has a tree of its own. </translation>
    </message>
    <message>
        <source>Súlyozatlan gráfban minden él súlya 1.</source>
        <translation>In an unweighted graph every edge has weight 1.</translation>
    </message>
    <message>
        <source>a vizsgált él vége (u, v)</source>
        <extracomment>A legend entry: what a vertex or edge colour means.</extracomment>
        <translation>an end of the edge examined (u, v)</translation>
    </message>
    <message>
        <source>a fa egy élének vége</source>
        <translation>an end of an edge of the tree</translation>
    </message>
    <message>
        <source>még egyetlen fába került él sem éri el</source>
        <translation>no edge of the tree reaches it yet</translation>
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
    <message>
        <source>még nem vizsgált él</source>
        <translation>an edge not examined yet</translation>
    </message>
    <message>
        <source>A Kruskal-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf viszont irányított.</source>
        <translation>Kruskal&apos;s algorithm finds a spanning tree of an undirected graph, but this graph is directed.</translation>
    </message>
    <message>
        <source>A(z) %1 él két vége különböző halmazban van (%2 és %3): az él nem zár kört, ezért bekerül a fába.</source>
        <extracomment>%1: the edge (&quot;2-5&quot;), %2 and %3: the sets of its ends (&quot;{1, 2}&quot;).</extracomment>
        <translation>The two ends of edge %1 are in different sets (%2 and %3): the edge closes no cycle, so it goes into the tree.</translation>
    </message>
    <message>
        <source>A(z) %1 él két vége ugyanabban a halmazban van (%2): az él kört zárna, ezért kimarad.</source>
        <extracomment>%1: the edge (&quot;2-5&quot;), %2: the set of both ends (&quot;{1, 2, 5}&quot;).</extracomment>
        <translation>Both ends of edge %1 are in the same set (%2): the edge would close a cycle, so it is left out.</translation>
    </message>
    <message>
        <source>Kész a minimális feszítőfa: %1 éle van, összsúlya %2.</source>
        <extracomment>%1: the number of edges, %2: the total weight.</extracomment>
        <translation>The minimum spanning tree is done: it has %1 edges and a total weight of %2.</translation>
    </message>
    <message>
        <source>A gráf nem összefüggő: az eredmény %1 fából álló feszítő erdő, %2 éle van, összsúlya %3.</source>
        <extracomment>%1: the number of trees, %2: the number of edges, %3: the total weight.</extracomment>
        <translation>The graph is not connected: the result is a spanning forest of %1 trees, with %2 edges and a total weight of %3.</translation>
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
    <name>walk::prim</name>
    <message>
        <source>A Prim-algoritmus egy irányítatlan, súlyozott gráf minimális feszítőfáját építi fel: azt a fát, amely a gráf minden szögpontját összeköti, és éleinek összsúlya a lehető legkisebb. </source>
        <translation>Prim&apos;s algorithm builds a minimum spanning tree of an undirected, weighted graph: the tree that connects every vertex of the graph with the smallest possible total weight of its edges. </translation>
    </message>
    <message>
        <source>A fa a kezdő szögpontból nő. Minden szögpontnak van egy kulcsa, a fához vezető legkönnyebb élének súlya, és egy szülője, ennek az élnek a fában lévő vége. </source>
        <translation>The tree grows from the start vertex. Every vertex has a key, the weight of its lightest edge to the tree, and a parent, the end of that edge in the tree. </translation>
    </message>
    <message>
        <source>Körönként a Legkisebb_kulcsú függvény a fán kívüli szögpontok közül a legkisebb kulcsút adja (egyenlők közül a kisebb sorszámút): ez a szögpont a szülőjéhez vezető éllel együtt a fába kerül. </source>
        <translation>In each round the SmallestKey function gives the vertex of the smallest key among those outside the tree (of equal ones, the lower-numbered): this vertex goes into the tree together with the edge to its parent. </translation>
    </message>
    <message>
        <source>Ha csak ∞ kulcsú szögpont maradt, a Legkisebb_kulcsú 0-t ad: ezek nem érhetők el a kezdő szögpontból, a gráf nem összefüggő, és a fa csak a kezdő szögpont komponensét fedi le. </source>
        <translation>When only vertices of key ∞ are left, SmallestKey gives 0: they cannot be reached from the start vertex, the graph is not connected, and the tree covers only the start vertex&apos;s component. </translation>
    </message>
    <message>
        <source>Súlyozatlan gráfban minden él súlya 1.</source>
        <translation>In an unweighted graph every edge has weight 1.</translation>
    </message>
    <message>
        <source>a kör szögpontja (u)</source>
        <extracomment>A legend entry: what a vertex or edge colour means. u: the vertex chosen in the round.</extracomment>
        <translation>the round&apos;s vertex (u)</translation>
    </message>
    <message>
        <source>a fában van</source>
        <translation>in the tree</translation>
    </message>
    <message>
        <source>van kulcsa, még nincs a fában</source>
        <translation>has a key, not in the tree yet</translation>
    </message>
    <message>
        <source>a kulcsa ∞</source>
        <translation>its key is ∞</translation>
    </message>
    <message>
        <source>a fa éle</source>
        <translation>an edge of the tree</translation>
    </message>
    <message>
        <source>egy fán kívüli szögpont kulcsát adó él</source>
        <translation>an edge giving the key of a vertex outside the tree</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
    </message>
    <message>
        <source>A Prim-algoritmus irányítatlan gráf feszítőfáját keresi, ez a gráf viszont irányított.</source>
        <translation>Prim&apos;s algorithm finds a spanning tree of an undirected graph, but this graph is directed.</translation>
    </message>
    <message>
        <source>Kész a minimális feszítőfa: %1 éle van, összsúlya %2.</source>
        <extracomment>%1: the number of edges, %2: the total weight.</extracomment>
        <translation>The minimum spanning tree is done: it has %1 edges and a total weight of %2.</translation>
    </message>
    <message>
        <source>A gráf nem összefüggő: a fa csak a(z) %1. szögpont komponensét fedi le (%2 éle van, összsúlya %3). Kimaradt szögpontok: %4.</source>
        <extracomment>%1: the start vertex, %2: the number of edges, %3: the total weight, %4: the vertices left out.</extracomment>
        <translation>The graph is not connected: the tree covers only vertex %1&apos;s component (it has %2 edges and a total weight of %3). Vertices left out: %4.</translation>
    </message>
    <message>
        <source>Ezután az algoritmus u minden fán kívüli szomszédjára megnézi, hogy az u-t vele összekötő él könnyebb-e az eddigi kulcsánál; ha igen, ez az él adja az új kulcsát, és u lesz a szülője. </source>
        <translation>Then, for every neighbour of u outside the tree, the algorithm checks whether the edge from u is lighter than its key so far; if so, this edge gives its new key, and u becomes its parent. </translation>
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
    <name>walk::topologicalOrder</name>
    <message>
        <source>Egy irányított gráf topologikus sorrendje a szögpontok olyan sorrendje, amelyben minden él előrefelé mutat: egy él kezdőpontja mindig előbb van, mint a végpontja. Ilyen sorrend pontosan akkor van, ha a gráfban nincs irányított kör. </source>
        <translation>A topological order of a directed graph is an order of its vertices in which every edge points forwards: the start of an edge always comes before its end. Such an order exists exactly when the graph has no directed cycle. </translation>
    </message>
    <message>
        <source>Kahn módszere a befokokkal dolgozik: egy szögpont befoka a bele vezető élek száma. Amelynek a befoka 0, abba nem vezet él, ezért bármikor sorra kerülhet. </source>
        <translation>Kahn&apos;s method works with in-degrees: the in-degree of a vertex is the number of edges leading into it. No edge leads into a vertex of in-degree 0, so it can take its turn at any time. </translation>
    </message>
    <message>
        <source>Az ilyen szögpontok egy sorba kerülnek, amely mindig növekvő sorrendben áll, így a Sorból függvény a legkisebb sorszámút adja. </source>
        <translation>Such vertices go into a queue, which is always kept in increasing order, so the Dequeue function gives the lowest-numbered one. </translation>
    </message>
    <message>
        <source>A kivett szögpont a sorrend végére kerül, a belőle induló élek pedig törlődnek: végpontjaik befoka eggyel csökken, és amelynek a befoka így 0 lett, bekerül a sorba. </source>
        <translation>The vertex taken goes to the end of the order, and the edges leaving it are removed: the in-degree of their ends drops by one, and a vertex whose in-degree thus becomes 0 goes into the queue. </translation>
    </message>
    <message>
        <source>Ha a sor kiürül, mielőtt minden szögpont sorra került volna, a maradék szögpontok mindegyikébe vezet él a maradékból: köztük kör van, és a gráfnak nincs topologikus sorrendje.</source>
        <translation>If the queue runs empty before every vertex has had its turn, an edge leads into each of the remaining vertices from the rest of them: there is a cycle among them, and the graph has no topological order.</translation>
    </message>
    <message>
        <source>a sorból kivett szögpont (u)</source>
        <extracomment>A legend entry: what a vertex or edge colour means.</extracomment>
        <translation>the vertex taken from the queue (u)</translation>
    </message>
    <message>
        <source>már a sorrendben van</source>
        <translation>already in the order</translation>
    </message>
    <message>
        <source>a sorban várakozik (befoka 0)</source>
        <translation>waiting in the queue (in-degree 0)</translation>
    </message>
    <message>
        <source>befoka még nem 0</source>
        <translation>in-degree not 0 yet</translation>
    </message>
    <message>
        <source>egy kör szögpontja a maradékban</source>
        <translation>a vertex of a cycle among the rest</translation>
    </message>
    <message>
        <source>a vizsgált él</source>
        <translation>the edge examined</translation>
    </message>
    <message>
        <source>törölt él</source>
        <translation>an edge removed</translation>
    </message>
    <message>
        <source>egy kör éle a maradékban</source>
        <translation>an edge of a cycle among the rest</translation>
    </message>
    <message>
        <source>Topologikus sorrendje csak irányított gráfnak van, ez a gráf viszont irányítatlan.</source>
        <translation>Only a directed graph has a topological order, but this graph is undirected.</translation>
    </message>
    <message>
        <source>A gráfban irányított kör van, ezért nincs topologikus sorrendje: a(z) %1 szögpont nem kerülhetett sorra, mert mindegyikbe vezet él a többi közül. Egy kör köztük: %2.</source>
        <extracomment>%1: the vertices left out, %2: a cycle among them (&quot;2 → 5 → 2&quot;).</extracomment>
        <translation>The graph has a directed cycle, so it has no topological order: vertices %1 could not take their turn, because an edge leads into each of them from the others. A cycle among them: %2.</translation>
    </message>
    <message>
        <source>Irányított kör van a gráfban: %1. Nem került sorra: %2.</source>
        <extracomment>%1: a cycle (&quot;2 → 5 → 2&quot;), %2: the vertices left out.</extracomment>
        <translation>The graph has a directed cycle: %1. Left without a turn: %2.</translation>
    </message>
    <message>
        <source>Kész: a topologikus sorrend %1.</source>
        <extracomment>%1: the vertices in topological order.</extracomment>
        <translation>Done: the topological order is %1.</translation>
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
    <name>walk::trace</name>
    <message>
        <source># Gráf: %1 (%2)
</source>
        <extracomment>A comment line of a printed trace. %1: the graph&apos;s name, %2: its file.</extracomment>
        <translation># Graph: %1 (%2)
</translation>
    </message>
    <message>
        <source># Algoritmus: %1
</source>
        <translation># Algorithm: %1
</translation>
    </message>
    <message>
        <source># Kezdő szögpont: %1
</source>
        <translation># Start vertex: %1
</translation>
    </message>
    <message>
        <source># Kezdő szögpont: nincs, az algoritmus az egész gráfon fut
</source>
        <translation># Start vertex: none, the algorithm runs on the whole graph
</translation>
    </message>
    <message>
        <source># Oszlopok: %1
</source>
        <translation># Columns: %1
</translation>
    </message>
    <message>
        <source>lépés</source>
        <extracomment>The titles of a printed trace&apos;s first columns: the step&apos;s number, the listing line, the statement.</extracomment>
        <translation>step</translation>
    </message>
    <message>
        <source>sor</source>
        <translation>line</translation>
    </message>
    <message>
        <source>utasítás</source>
        <translation>statement</translation>
    </message>
    <message>
        <source>a bejárás saját mezői</source>
        <extracomment>The title of a trace&apos;s last columns when the walk names none of them.</extracomment>
        <translation>the walk&apos;s own fields</translation>
    </message>
    <message>
        <source>Ismeretlen bejárás: „%1”. A választhatók: „dfs” (mélységi bejárás), „bfs” (szélességi bejárás), „dijkstra” (Dijkstra-algoritmus), „bellman-ford” (Bellman–Ford-algoritmus), „floyd” (Floyd–Warshall-algoritmus), „floyd-all” (Floyd–Warshall-algoritmus minden összehasonlítással), „prim” (Prim-algoritmus), „kruskal” (Kruskal-algoritmus) és „topo” (topologikus rendezés).</source>
        <extracomment>%1: the walk&apos;s name as given on the command line; the quoted names are command-line values: keep them as they are.</extracomment>
        <translation>Unknown walk: “%1”. The choices are “dfs” (depth-first search), “bfs” (breadth-first search), “dijkstra” (Dijkstra&apos;s algorithm), “bellman-ford” (Bellman–Ford algorithm), “floyd” (Floyd–Warshall algorithm), “floyd-all” (Floyd–Warshall algorithm with every comparison), “prim” (Prim&apos;s algorithm), “kruskal” (Kruskal&apos;s algorithm) and “topo” (topological sort).</translation>
    </message>
    <message>
        <source>A kezdő szögpontnak egy szögpont számának kell lennie, de ezt kaptam: „%1”.</source>
        <extracomment>%1: the start vertex as given on the command line.</extracomment>
        <translation>The start vertex must be the number of a vertex, but this was given: “%1”.</translation>
    </message>
</context>
<context>
    <name>walk::walk</name>
    <message>
        <source>A gráfnak nincs szögpontja, ezért a bejárás nem indítható el.</source>
        <translation>The graph has no vertices, so the walk cannot be started.</translation>
    </message>
    <message>
        <source>A(z) %1 nem szögpontja a gráfnak: a kezdő szögpont 1 és %2 közötti szám lehet.</source>
        <extracomment>%1: the start vertex asked for, %2: the graph&apos;s number of vertices.</extracomment>
        <translation>%1 is not a vertex of the graph: the start vertex must be a number from 1 to %2.</translation>
    </message>
</context>
<context>
    <name>walk::worksheet</name>
    <message>
        <source>Lépés</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Sorszám</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Írja be minden olyan lépés után, amelyben a felépített eredmény változik, a futás állását!</source>
        <extracomment>The task above a table of a worksheet.</extracomment>
        <translation>After every step in which the result built so far changes, write down the state of the run.</translation>
    </message>
    <message>
        <source>%1. mező</source>
        <extracomment>A worksheet&apos;s column title: %1: the column&apos;s number.</extracomment>
        <translation>Field %1</translation>
    </message>
    <message>
        <source>Írja be a futás eredményét!</source>
        <translation>Write down the result of the run.</translation>
    </message>
    <message>
        <source>Eredmény</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>%1. érték</source>
        <extracomment>A worksheet&apos;s column title: %1: the value&apos;s number.</extracomment>
        <translation>Value %1</translation>
    </message>
    <message>
        <source>Írja be a bejárás sorrendjében minden szögpont bejárása után a bejárt szögpontot és a verem tartalmát (a verem alja balra)!</source>
        <translation>In the order of the walk, after each vertex is visited, write down the vertex visited and the contents of the stack (the bottom of the stack on the left).</translation>
    </message>
    <message>
        <source>Bejárt szögpont</source>
        <translation>Vertex visited</translation>
    </message>
    <message>
        <source>A verem a bejárás után</source>
        <translation>The stack after the visit</translation>
    </message>
    <message>
        <source>Írja be minden szögpontnak a sorból való kivétele és szomszédainak sorba tétele után a kivett szögpontot és a sor tartalmát (a sor eleje balra)!</source>
        <translation>After each vertex is taken from the queue and its neighbours are put into it, write down the vertex taken and the contents of the queue (the front of the queue on the left).</translation>
    </message>
    <message>
        <source>Kivett szögpont</source>
        <translation>Vertex taken</translation>
    </message>
    <message>
        <source>A sor utána</source>
        <translation>The queue afterwards</translation>
    </message>
    <message>
        <source>Írja be a kezdő értékeket, majd minden kör után a kiválasztott szögpontot (u), a Távolság és az Előző tömböt!</source>
        <translation>Write down the initial values, then after every round the vertex chosen (u) and the Distance and Previous arrays.</translation>
    </message>
    <message>
        <source>Kör</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>Tömb</source>
        <translation>Array</translation>
    </message>
    <message>
        <source>kezdet</source>
        <extracomment>A worksheet&apos;s row title: the values before the first round.</extracomment>
        <translation>start</translation>
    </message>
    <message>
        <source>Távolság</source>
        <extracomment>A worksheet&apos;s row title: the listing&apos;s distance array.</extracomment>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Előző</source>
        <extracomment>A worksheet&apos;s row title: the listing&apos;s predecessor array.</extracomment>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Írja be a D mátrixot a k = %1 kör után!</source>
        <extracomment>%1: the round k after which D is written. D: the distance matrix of the listing.</extracomment>
        <translation>Write down the matrix D after round k = %1.</translation>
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
<context>
    <name>widgets::stringGrid</name>
    <message>
        <source>A táblázat cellája (%1. oszlop, %2. sor) nem létezik.</source>
        <extracomment>An internal fault, shown if it ever happens. %1: the column, %2: the row.</extracomment>
        <translation>The table cell (column %1, row %2) does not exist.</translation>
    </message>
</context>
</TS>
