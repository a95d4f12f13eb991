<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="hu_HU">
<context>
    <name>LanguageChooser</name>
    <message>
        <source>A program nyelve</source>
        <extracomment>The tooltip of the language list in the main windows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A választott nyelv a program következő indításakor lép életbe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::cli</name>
    <message>
        <source>Használat:
  szerkeszto --import BE.dot|BE.gv|BE.graphml KI.txt [--force]
  szerkeszto --export BE.txt KI.dot|KI.gv|KI.graphml|KI.png|KI.svg [--force]
Ablak nélkül olvas be egy DOT- vagy GraphML-fájlt gráffájlba, illetve ír ki egy gráffájlt; meglévő fájlt csak a --force kapcsolóval ír felül.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ismeretlen kapcsoló: „%1”.</source>
        <extracomment>%1: the option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az --import és az --export közül pontosan egyet kell megadni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pontosan két fájlnevet kell megadni: a bemenetet és a kimenetet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már létezik; felülírni csak a --force kapcsolóval lehet.</source>
        <extracomment>%1: the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::document</name>
    <message>
        <source>Nincs megnyitott gráf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::edgeWeight</name>
    <message>
        <source>Kiválasztott/új él hossza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::editDialog</name>
    <message>
        <source>Módosít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Töröl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilép</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszavonás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visszavon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Újra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új él</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új szögpont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Él törlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szögpont törlése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ment, Kilép</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nem ment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segítségek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem, válassza ki a kezdő szögpontot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem, válassza ki a végső szögpontot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Válassza ki a törlendő szögpontot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nincs ilyen él.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” nem egész szám, vagy nem fér el 32 biten; a cella megtartja a régi értékét.</source>
        <extracomment>%1: the text typed into a matrix cell.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elveti a változtatásokat?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egy gráfnak legfeljebb %1 szögpontja lehet.</source>
        <extracomment>%1: the capacity.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráfnak még nincs szögpontja: előbb vegyen fel egyet az „Új szögpont” gombbal.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::exchange</name>
    <message>
        <source>Importálás…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportálás…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kép</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráf importálása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importálás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráf exportálása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfok: DOT, GraphML (*.dot *.gv *.graphml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minden fájl (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphviz DOT (*.dot *.gv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GraphML (*.graphml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl kiterjesztése ismeretlen: a gráf .dot, .gv, .graphml, .png vagy .svg fájlba írható ki.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::mainWindow</name>
    <message>
        <source>Gráfszerkesztő – Gráfok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Módosít</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Töröl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilép</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A katalógus üres: előbb vegyen fel egy gráfot az „Új” gombbal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nincs kiválasztott gráf: válasszon ki egy sort a táblázatban.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kiválasztott bejegyzéshez nem tartozik filenév, ezért a gráf nem nyitható meg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az eredeti katalógust a program az első mentés előtt „%1” néven megőrzi, így a be nem olvasott bejegyzések sem vesznek el.</source>
        <extracomment>%1: the name under which the unreadable catalogue is kept.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztosan törli a(z) „%1” gráfot és a(z) „%2” fájlt?</source>
        <extracomment>%1: the graph&apos;s name, %2: its file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biztosan törli a(z) „%1” gráfot a katalógusból?</source>
        <extracomment>%1: the graph&apos;s name; its file is not one the editor deletes (not there, or not in the folder).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf kikerült a katalógusból, de a(z) „%1” fájl nem törölhető: %2.</source>
        <extracomment>%1: the file, %2: why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfszerkesztő – Gráfok (csak olvasható)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebben a mappában már fut egy másik szerkesztő%1, amely a(z) „grafok.txt” katalógust módosítja. Hogy egyik se írja felül a másik változtatásait, ez a szerkesztő csak olvasásra nyitja meg a katalógust: az „Új”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” sem ír semmit. Módosításhoz lépjen ki, és dolgozzon a másik szerkesztőben.</source>
        <extracomment>%1: &quot; (folyamat: …, gép: „…”)&quot; naming the other editor, or nothing when it is not known.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (folyamat: %1, gép: „%2”)</source>
        <extracomment>%1: the process number, %2: the machine.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A katalógus zárolófájlja („%1”) nem hozható létre ebben a mappában: %2. Ezért a szerkesztő nem veszi észre, ha egy másik szerkesztő is ezt a mappát módosítja; mentés előtt azonban minden fájlnál ellenőrzi, hogy más nem változtatta-e meg.</source>
        <extracomment>%1: the lock file, %2: why it cannot be made.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „grafok.txt” katalógusban 20 karakternél hosszabb név vagy fájlnév áll. A szerkesztő mindegyikből csak az első 20 karaktert tartja meg, és a katalógus következő mentésekor már így írja ki őket:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– a(z) %1. sorban álló „%2” gráf neve %3 karakter hosszú</source>
        <extracomment>%1: the entry&apos;s row, %2: its name as kept, %3: the length in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– a(z) %1. sorban álló „%2” gráf fájlneve („%3…”) %4 karakter hosszú</source>
        <extracomment>%1: the entry&apos;s row, %2: its name, %3: the file name as kept, %4: the length in the file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– és még %1 további</source>
        <extracomment>%1: how many more entries are not listed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egy így megrövidült fájlnév már nem a gráf fájlját nevezi meg. Ha ezt el akarja kerülni, zárja be a szerkesztőt az ablak bezárógombjával (ne a „Kilép” gombbal, mert az ment), és javítsa ki a katalógust.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az új gráf ezért nem került a katalógusba, és a szerkesztő a már megírt „%1” fájlt is törölte.</source>
        <extracomment>%1: the file of the new graph.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az új gráf ezért nem került a katalógusba; a már megírt „%1” fájl sem törölhető: %2.</source>
        <extracomment>%1: the file of the new graph, %2: why it stays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf ezért a katalógusban maradt, a fájlja sem törlődött.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „grafok.txt” katalógus egy szimbolikus link, amely ide mutat: „%1”. Hogy a szerkesztő ne írjon a linken át egy másik fájlba, csak olvasásra nyitja meg a katalógust: az „Új”, a „Módosít”, a „Töröl” és az „Importálás…” nem használható, és a „Kilép” sem ír semmit. Módosításhoz indítsa el a szerkesztőt abban a mappában, ahol a katalógus valójában van.</source>
        <extracomment>%1: where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A katalógusban már %1 gráf van; egy katalógusban ennél több nem lehet.</source>
        <extracomment>%1: the most entries a catalogue holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::newGraph</name>
    <message>
        <source>Új gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Név:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájlnév:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irányított</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súlyozott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem, töltse ki az üres mezőket!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 legfeljebb %2 karakter lehet, mert a katalógus csak ennyit őriz meg.</source>
        <extracomment>%1: &quot;A név&quot; or &quot;A fájlnév&quot;; %2: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A név</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fájlnév</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud tárolni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 nem tartalmazhat vezérlőkaraktert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlnév nem használható: %2.</source>
        <extracomment>%1: the file name, %2: why it cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \ jelet, és nem lehet „.” vagy „..”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” a katalógus fájlja, gráf nem menthető ilyen néven.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már szerepel a katalógusban.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl már létezik; az új gráf nem írhatja felül.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>editor::overwrite</name>
    <message>
        <source>A(z) „%1” fájlt a szerkesztő utolsó olvasása vagy mentése óta egy másik program megváltoztatta. Ha felülírja, a lemezen lévő változat elvész, hacsak meg nem őrzi „%2” néven.</source>
        <extracomment>%1: the file, %2: the name the other version can be kept under.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felülírja (a másikat .bak néven megőrzi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Felülírja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exchange</name>
    <message>
        <source>A(z) „%1” fájl kiterjesztése ismeretlen: gráf csak .dot, .gv vagy .graphml fájlból olvasható be, illetve ilyenbe írható ki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” nem olvasható be: a fájl nagyobb, mint %2 MB; ekkora fájlt a program nem olvas be.</source>
        <extracomment>%2: the limit in MB.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban.</source>
        <extracomment>%2: the line, %3: the text near the error (may be empty).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: szintaktikai hiba a(z) %2. sorban, a(z) „%3” közelében.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem tartalmaz DOT-gráfot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz a(z) %2. sorban hibát jelzett.</source>
        <extracomment>%2: the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható DOT-gráfként: a Graphviz hibát jelzett.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” szöveg számmal kezdődik, és betűvel folytatódik; a Graphviz két külön névnek olvasná. Egy ilyen nevet idézőjelek közé kell tenni.</source>
        <extracomment>%2: the line, %3: the text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában NUL bájt áll; egy DOT-fájl csak szöveget tartalmazhat.</source>
        <extracomment>%2: the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú név, szöveg vagy megjegyzéssor kezdődik („%3”); egy ilyen elem legfeljebb %4 bájt lehet.</source>
        <extracomment>%2: the line, %3: the start of the token, %4: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú, idézőjelek nélküli név vagy szám áll („%3”); idézőjelek nélkül legfeljebb %4 bájt lehet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában kezdődő szöveg („%3”) nem ér véget a fájl végéig.</source>
        <extracomment>%2: the line, %3: the start of the string.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy újabb gráf kezdődik; egy fájlból egyszerre csak egy gráf olvasható be.</source>
        <extracomment>%2: the line where the next graph starts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a gráf vége után még szöveg áll („%3”); a gráf után csak megjegyzés állhat.</source>
        <extracomment>%2: the line, %3: the text found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a gráf vége után még szöveg áll; egy fájlból egyszerre csak egy gráf olvasható be, és utána csak megjegyzés állhat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 élt ír le (két részgráf között minden szögpontpár között egyet); egy legfeljebb 100 szögpontú gráfnak ennyi éle nem lehet.</source>
        <extracomment>%2: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 különböző attribútumnevet használ; ennyit a program nem olvas be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban több mint %2 részgráf van; ennyit a program nem olvas be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 névből és jelből áll; ennyit a program nem olvas be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában az egymásba ágyazás %3 szintnél mélyebb; ilyen fájlt a program nem olvas be.</source>
        <extracomment>%2: the line, %3: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl karakterkódolása („%2”) ismeretlen; a DOT-fájl UTF-8, Latin-1 (ISO-8859-1) vagy Big5 kódolású lehet.</source>
        <extracomment>%2: the charset named.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl karakterkódolása („%2”) ismeretlen, ezért a fájl nem olvasható be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” név olyan bájtot tartalmaz, amely a fájl kódolásában (%3) érvénytelen.</source>
        <extracomment>%2: the name as far as it reads, %3: the charset.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl olyan bájtot tartalmaz, amely a fájl kódolásában (%2) érvénytelen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl az UTF-8 bájtsorrendjelével (BOM) kezdődik, de a charset attribútuma szerint „%2” kódolású.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem olvasható GraphML-gráfként: hibás XML a(z) %2. sor %3. oszlopában (%4).</source>
        <extracomment>%2: the line, %3: the column, %4: what is wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a szöveg nem szabályos XML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fájl a dokumentum vége előtt véget ér</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>váratlan elem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem GraphML-fájl: a gyökéreleme nem &lt;graphml&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl nem tartalmaz gráfot (&lt;graph&gt; elemet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több gráfot tartalmaz; egyszerre csak egy gráf olvasható be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egymásba ágyazott gráf van; ilyen gráf nem olvasható be.</source>
        <extracomment>%2: the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában hiperél van; ilyen gráf nem olvasható be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy szögpontnak nincs azonosítója (id).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” szögpont másodszor szerepel.</source>
        <extracomment>%2: the line, %3: the node id.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy él a nem létező „%3” szögpontra hivatkozik.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában az él irányítása eltér a gráfétól; vegyes gráf nem olvasható be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a gráf irányítása („%2”) sem nem „directed”, sem nem „undirected”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy él irányítása („%3”) sem nem „true”, sem nem „false”.</source>
        <extracomment>%2: the line, %3: the value found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” kulcs (&lt;key&gt;) másodszor szerepel.</source>
        <extracomment>%2: the line, %3: the key&apos;s id.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában kulcs (&lt;key&gt;) áll a gráf után; a kulcsoknak a gráf előtt kell állniuk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban két kulcs („%2” és „%3”) is megadja a(z) „%4” értéket; nem dönthető el, melyik érvényes.</source>
        <extracomment>%2, %3: the two keys&apos; ids, %4: the name they both give.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában a(z) „%3” kulcs értéke másodszor szerepel ugyanannál az elemnél.</source>
        <extracomment>%2: the line, %3: the key&apos;s id.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában túl hosszú érték áll („%3”); egy súly vagy koordináta legfeljebb %4 karakter lehet.</source>
        <extracomment>%2: the line, %3: the start of the value, %4: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl %2. sorában egy elemnek több mint %3 attribútuma van; ennyit a program nem olvas be.</source>
        <extracomment>%2: the line, %3: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 elemből áll; ennyit a program nem olvas be.</source>
        <extracomment>%2: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 helyen hivatkozik a saját maga által megadott entitásokra; ennyit a program nem olvas be.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl több mint %2 élt tartalmaz; egy legfeljebb 100 szögpontú gráfnak ennyi éle nem lehet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>egy entitás %1 karakternél hosszabb szöveggé bomlik ki</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl gráfjának több mint %2 szögpontja van; egy gráfnak legfeljebb %2 lehet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont neve túl hosszú (%3 karakter); egy név legfeljebb %4 karakter lehet.</source>
        <extracomment>%2: the start of the name, %3: its length, %4: the limit.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él súlya („%4”) nem egész szám a -2147483648..2147483647 tartományban.</source>
        <extracomment>%2, %3: the ends, %4: the text found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él súlya 0; a 0 azt jelenti, hogy nincs él, ezért nem lehet súly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” élnek a weight („%4”) és a label („%5”) attribútuma eltérő súlyt ad meg.</source>
        <extracomment>%4, %5: the two texts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” → „%3” él többször szerepel; két szögpont között irányonként legfeljebb egy él lehet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” és „%3” szögpont között több él fut; két szögpont között legfeljebb egy él lehet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem két számból álló pozíció.</source>
        <extracomment>%2: the vertex, %3: the text found.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájlban a(z) „%2” szögpont helye („%3”) nem véges, vagy túl messze esik: egy koordináta legfeljebb %4 lehet.</source>
        <extracomment>%4: the largest coordinate.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” fájl gráfját a Graphviz nem tudta elrendezni.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráffájl a szögpontokat csak a sorszámukkal tárolja, ezért a(z) „%1” fájl szögpontjai a nevük helyett ezeket a sorszámokat kapták:
%2</source>
        <extracomment>The import&apos;s message about the vertex names that the graph file cannot hold; %2: the lines.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1” → %2</source>
        <extracomment>One line of it: %1 the name, %2 the number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” gráf irányítatlan, de a(z) %2–%3 élének két iránya különböző értéket tárol (%4 és %5), ezért így nem írható ki.</source>
        <extracomment>Export refusals; %1 names the graph.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” gráf nem súlyozott, de a(z) %2 → %3 élének értéke %4 (1 helyett), ezért így nem írható ki.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” gráf DOT-szövegét a Graphviz nem tudta elkészíteni.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>graph::catalogue</name>
    <message>
        <source>Név</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szögpontszám</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Élszám</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irányítottság</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súlyozottság</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irányított</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Irányítatlan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súlyozott</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súlyozatlan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <source>Ismeretlen kapcsoló: „%1”.</source>
        <extracomment>%1: the option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csak egy mappa adható meg, de több is szerepel: %1.</source>
        <extracomment>%1: the folders, each in quotes, separated by commas.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kapcsolók leírása: %1 --help</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ismeretlen nyelv: „%1”. A --lang után ezek állhatnak: %2.</source>
        <extracomment>%1: the language given, %2: the languages that can be chosen.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Használat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 [MAPPA]</source>
        <extracomment>%1: the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  %1 --help | --version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  MAPPA      a munkamappa, amelynek „grafok.txt” katalógusával a program dolgozik; ha nincs
             megadva, az aktuális mappa. Ha abban nincs katalógus, a program felajánlja egy
             katalógust tartalmazó mappa megnyitását, vagy egy új mappa létrehozását a
             mintagráfokkal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --help     kiírja ezt a súgót</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --version  kiírja a program változatát</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mintagráfok helye: %1</source>
        <extracomment>%1: the folder of the samples.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mintagráfok nem találhatók.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” mappa nem nyitható meg: %2.</source>
        <extracomment>%1: the folder, %2: why (toolkit/syserror.h).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” mappában nincs gráfkatalógus („grafok.txt”). Válasszon olyan mappát, amelyben van, vagy hozzon létre új mappát a mintákkal.</source>
        <extracomment>%1: the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” már létezik, és nem mappa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” mappa már létezik, és nem üres, ezért a program nem másol bele mintákat. Adjon meg új mappát, vagy egy üreset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” mappában már van gráfkatalógus. Megnyitja?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A(z) „%1” mappa nem hozható létre: %2.</source>
        <extracomment>%1: the folder, %2: why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A félig elkészült mappát a program eltávolította.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mappába már bemásolt fájlokat a program eltávolította.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program mintagráfjai nem találhatók (a telepítés hiányos), ezért új mappa a mintákkal nem hozható létre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gráfok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ebben a mappában nincs gráfkatalógus („grafok.txt”):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nyisson meg egy mappát, amelyben van katalógus, vagy hozzon létre egy új mappát a program mintagráfjaival.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legutóbb használt mappa:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legutóbbi mappa megnyitása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mappa megnyitása…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új mappa a mintákkal…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Katalógust tartalmazó mappa megnyitása</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új mappa a mintagráfokkal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::bellmanfordWindow</name>
    <message>
        <source>Bellman–Ford-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Távolság&quot; és az &quot;Előző&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kör, u, v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Távolság</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Előző</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   kör: %1   u: %2   v: %3   Változott: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>igen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   kör: 100   u: 100   v: 100   Változott: igen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::breadthfirstWindow</name>
    <message>
        <source>Szélességi bejárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A „Láttam” tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A várakozási sor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   i: 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A szélességi bejárás lényege, hogy egy adott szögpontból kiindulva először annak minden szomszédját járja be, majd sorra veszi a bejárt szomszédokat, és bejárja mindegyiknek a még be nem járt szomszédait, és így tovább. Ehhez egy várakozási sorra van szükség. Miután az eljárás lefutott, a statikusan lefoglalt várakozási sorban bejárási sorrendben megmaradnak a szögpontok. A Push eljárás egy szögpontot tesz be a várakozási sorba, a Pop pedig kiveszi belőle a következőt. Az a_sor_ures függvény megadja, hogy a várakozási sor üres-e.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::depthfirstWindow</name>
    <message>
        <source>Mélységi bejárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A „Láttam” tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kimenet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A mélységi bejárás lényege, hogy egy adott szögpontból kiindulva igyekszik a legtávolabbi szögponthoz, a „legmélyebbre” eljutni. A Bejár_Mélységben eljárás sorra megvizsgálja a Szögpont összes élét, és az első olyan él mentén, amely egy még nem látott i szögponthoz vezet, továbblép az i szögpontba, ahonnan újabb éleket és még nem látott szögpontokat keres. Ha nem talál, visszalép az előző szögpontba, és annak egy újabb, még nem látott szomszédját keresi meg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::dijkstraWindow</name>
    <message>
        <source>Dijkstra-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Kész&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Távolság&quot; és az &quot;Előző&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u, v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körönként kiválasztott szögpont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Távolság</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Előző</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ha csak ∞ távolságú szögpont maradt, a Legközelebbi 0-t ad: ezek nem érhetők el. Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. A végén egy szögpontra kattintva megjelenik a hozzá vezető legrövidebb út. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::floydWindow</name>
    <message>
        <source>Floyd–Warshall-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A D mátrix (távolságok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az &quot;Előző&quot; mátrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k, i, j</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   k: %1   i: %2   j: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   k: 100   i: 100   j: 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minden összehasonlítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minden összehasonlításnál megáll (az if sornál), akkor is, ha az nem változtat semmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csak legfeljebb %1 szögpontú gráfon választható: ennél több összehasonlításnál túl sok lenne a megállás.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kezdetben D az élek hossza (az átlóban 0), Előző az élek kezdőpontja. Súlyozatlan gráfban minden él 1 hosszú, irányítatlanban mindkét irányban járható. A végén két szögpontra kattintva megjelenik a köztük vezető legrövidebb út.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::kruskalWindow</name>
    <message>
        <source>Kruskal-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az élek súly szerint rendezve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halmazok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i, u, v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elfogadás vagy elvetés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   i: %1   u: %2   v: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   i: 4950   u: 100   v: 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::mainWindow</name>
    <message>
        <source>Gráfbejáró – Gráfok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algoritmusok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mélységi bejárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szélességi bejárás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floyd–Warshall-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dijkstra-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bellman–Ford-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prim-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kruskal-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topologikus rendezés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráfok listája üres: nincs megnyitható gráf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nincs kiválasztott gráf: válasszon ki egy sort a listából.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::primWindow</name>
    <message>
        <source>Prim-algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Fában&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Kulcs&quot; és a &quot;Szülő&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u, v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körönként kiválasztott szögpont és éle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kulcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szülő</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szülő[u]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::topologicalorderWindow</name>
    <message>
        <source>Topologikus rendezés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf szomszédsági mátrixa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az algoritmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &quot;Befok&quot; tömb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sor (a 0 befokú szögpontok)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezérlés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magyarázat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>u, v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sorrend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Befok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorrend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: %1   v: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   u: 100   v: 100</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::walkFrame</name>
    <message>
        <source>|&lt;&lt; Indítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tovább &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Végeredmény &gt;&gt;|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Vissza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lejátszás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megállítás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Időköz:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kezdő szögpont:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lépések mentése…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kérem, válassza ki a kezdő szögpontot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lépés %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vége (%1 lépés)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Új bejárás: a kezdő szögpont kiválasztásával indul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A következő lépés (Ctrl+→)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bejárás vége (Ctrl+End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Az előző lépés (Ctrl+←)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lejátszás és megállítás (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lejátszáskor ennyi másodpercenként lép tovább</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ugrás bármelyik lépésre (Ctrl+Home: az első lépés, Ctrl+End: a vége)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A kezdő szögpont száma: írja be, majd nyomja meg az Entert (vagy kattintson a szögpontra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A bejárás minden lépése egy szövegfájlba, nyomtatáshoz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lépések mentése</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szövegfájl (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lepesek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A gráf képe, ahogy most látszik: PNG (nyomtatáshoz kétszeres méretben is) vagy SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
