// The catalogue: its file, the list of entries and the grid that shows them.
#include "common/support.h"
#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "views/cataloguegrid.h"

#include <QHeaderView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <vector>

// A cut name as a failure shows it.
void PrintTo(const graph::LongName& n, std::ostream* os)
{
    *os << "entry " << n.entry << (n.file ? " file name " : " name ") << n.length;
}

using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

using Row = QStringList;

// The header texts in column order; row 0 of every grid must equal this.
const Row header = {"Név", "Fájl", "Szögpontszám", "Élszám", "Irányítottság", "Súlyozottság"};

// Row 0 is the header, so entry rows are read from 1 to the last row of the grid.
std::vector<Row> entryRows(const views::CatalogueGrid& g)
{
    std::vector<Row> rows;
    for (int r = 1; r < g.rowCountAll(); ++r)
        rows.push_back(g.rowTexts(r));
    return rows;
}

// Prints rows as "[a|b|…] " so a failure shows the rows the grid really holds.
std::string show(const std::vector<Row>& rows)
{
    std::string out;
    for (const Row& r : rows)
        out += "[" + r.join(QStringLiteral("|")).toStdString() + "] ";
    return out;
}

// A catalogue shown in a grid, as the main windows have it.
struct Shown {
    graph::Catalogue catalogue;
    views::CatalogueGrid grid;
    // The grid is declared after the catalogue, so it is destroyed first; the destructor still
    // detaches it before either member goes away.
    Shown() { grid.setCatalogue(&catalogue); }
    ~Shown() { grid.setCatalogue(nullptr); }
};

// Reads the catalogue file; returns the error's message, or an empty text. The note for the
// user goes into *note.
QString loadError(graph::Catalogue& c, QString* note = nullptr, const QString& file = graph::catalogue::fileName)
{
    // load returns the note for the user, and a toolkit::Error becomes the returned message, so an
    // empty result means the load succeeded. On failure *note is left as it was.
    try {
        const QString n = c.load(file);
        if (note)
            *note = n;
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QString();
}

// Builds an expected grid row. Counts are passed as text because the grid shows them as text, and
// the two flags become the texts the grid uses for each state.
Row row(const char* name, const char* file, const char* vertices, const char* edges, bool directed, bool weighted)
{
    return {QString::fromUtf8(name),
            QString::fromUtf8(file),
            QString::fromLatin1(vertices),
            QString::fromLatin1(edges),
            directed ? QStringLiteral("Irányított") : QStringLiteral("Irányítatlan"),
            weighted ? QStringLiteral("Súlyozott") : QStringLiteral("Súlyozatlan")};
}

// One entry in CRLF form: a count line of 1, then the six lines name K4, file k4.txt, 4 vertices,
// 6 edges, directed 0, weighted 0.
const QByteArray k4("1\r\nK4\r\nk4.txt\r\n4\r\n6\r\n0\r\n0\r\n");

} // namespace

// A grid with no catalogue still has one blank entry row, which entryCount counts. It has six
// columns 80 wide, rows 17 high, whole-row contiguous selection and no editing.
TEST(CatalogueGrid, StartsWithHeaderAndOneBlankRowAndTheFixedSettings)
{
    views::CatalogueGrid g;
    EXPECT_EQ(g.colCount(), 6);
    EXPECT_EQ(g.rowCountAll(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.entryCount(), 1);
    EXPECT_EQ(g.rowTexts(1), (Row{"", "", "", "", "", ""}));
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(g.colWidth(c), 80);
    EXPECT_EQ(g.rowHeightAt(0), 17);
    EXPECT_EQ(g.rowHeightAt(1), 17);
    EXPECT_EQ(g.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(g.selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(g.editTriggers(), QAbstractItemView::NoEditTriggers);
}

// Each case: the bytes of "grafok.txt" (or no file), the entry rows that load gives, the
// error it reports (if any), what save writes from those entries, and the parts of the note
// that tells the user about a first line promising more entries than the file holds.
TEST(Catalogue, ReadingAndWritingRules)
{
    // Every field after rows has a default, so each case spells out only what it checks; a missing
    // saved value skips the save part.
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        std::vector<Row> rows;
        QStringList errorParts = {};
        std::optional<QByteArray> saved = std::nullopt;
        QStringList noteParts = {};
        std::vector<graph::LongName> cut = {}; // names and file names longer than the reader keeps
    };
    const std::vector<Case> cases = {
        {"no entries", QByteArray("0\r\n"), {}, {}, QByteArray("0\r\n")},
        {"empty file reads as 0 entries", QByteArray(""), {}, {}, QByteArray("0\r\n")},
        {"a negative count reads no entry",
         QByteArray("-3\r\nA\r\na.txt\r\n1\r\n0\r\n0\r\n0\r\n"),
         {},
         {},
         QByteArray("0\r\n")},
        {"K4", k4, {row("K4", "k4.txt", "4", "6", false, false)}, {}, k4},
        {"bare LF", QByteArray("1\nK4\nk4.txt\n4\n6\n0\n0\n"), {row("K4", "k4.txt", "4", "6", false, false)}, {}, k4},
        {"last line without line end",
         QByteArray("1\r\nK4\r\nk4.txt\r\n4\r\n6\r\n0\r\n0"),
         {row("K4", "k4.txt", "4", "6", false, false)},
         {},
         k4},
        {"25-character name and file name keep their first 20",
         QByteArray("2\r\nabcdefghijklmnopqrstuvwxy\r\nABCDEFGHIJKLMNOPQRSTUVWXY\r\n3\r\n2\r\n1\r\n1\r\n"
                    "x\r\nx.txt\r\n1\r\n0\r\n0\r\n0\r\n"),
         {row("abcdefghijklmnopqrst", "ABCDEFGHIJKLMNOPQRST", "3", "2", true, true),
          row("x", "x.txt", "1", "0", false, false)},
         {},
         QByteArray("2\r\nabcdefghijklmnopqrst\r\nABCDEFGHIJKLMNOPQRST\r\n3\r\n2\r\n1\r\n1\r\n"
                    "x\r\nx.txt\r\n1\r\n0\r\n0\r\n0\r\n"),
         {},
         {{1, false, 25}, {1, true, 25}}},
        {"20 characters are whole, 21 are cut; what follows a bare CR does not count",
         QByteArray("3\r\nabcdefghijklmnopqrst\r\nabcdefghijklmnopqrst\rjunk\r\n1\r\n0\r\n0\r\n0\r\n"
                    "x\r\nABCDEFGHIJKLMNOPQRSTU\n1\r\n0\r\n0\r\n0\r\n"
                    "\xE1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p \xE1rv\xEDz\r\ny\r\n1\r\n0\r\n0\r\n0\r\n"),
         {row("abcdefghijklmnopqrst", "abcdefghijklmnopqrst", "1", "0", false, false),
          row("x", "ABCDEFGHIJKLMNOPQRST", "1", "0", false, false),
          row("árvíztűrő tükörfúróg", "y", "1", "0", false, false)},
         {},
         std::nullopt,
         {},
         {{2, true, 21}, {3, false, 28}}},
        {"a long name of an entry that does not read is not listed",
         QByteArray("2\r\nA\r\na.txt\r\n1\r\n0\r\n0\r\n0\r\nabcdefghijklmnopqrstuvwxy\r\nb.txt\r\nsok\r\n"),
         {row("A", "a.txt", "1", "0", false, false)},
         {"„sok”"}},
        {"only 1 counts as directed and weighted",
         QByteArray("4\r\na\r\na\r\n1\r\n0\r\n2\r\n2\r\nb\r\nb\r\n1\r\n0\r\n0\r\n-1\r\nc\r\nc\r\n1\r\n0\r\n1\r\n1"
                    "\r\nd\r\nd\r\n1\r\n0\r\n 1 \r\n01\r\n"),
         {row("a", "a", "1", "0", false, false), row("b", "b", "1", "0", false, false),
          row("c", "c", "1", "0", true, true), row("d", "d", "1", "0", true, true)},
         {},
         QByteArray("4\r\na\r\na\r\n1\r\n0\r\n0\r\n0\r\nb\r\nb\r\n1\r\n0\r\n0\r\n0\r\nc\r\nc\r\n1\r\n0\r\n1\r\n1"
                    "\r\nd\r\nd\r\n1\r\n0\r\n1\r\n1\r\n")},
        {"more entries announced than present: the entries present, and a note that says so",
         QByteArray("3\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\n\r\n\r\n"),
         {row("A", "a.txt", "2", "1", true, false)},
         {},
         QByteArray("1\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\n"),
         {"„grafok.txt”", "3 bejegyzést", "csak 1 található", "a megtalált 1 bejegyzést mutatja"}},
        {"an entry cut short is present; its missing lines read as 0",
         QByteArray("2\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\nB\r\nb.txt\r\n"),
         {row("A", "a.txt", "2", "1", true, false), row("B", "b.txt", "0", "0", false, false)},
         {},
         QByteArray("2\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\nB\r\nb.txt\r\n0\r\n0\r\n0\r\n0\r\n")},
        {"fewer entries announced than present: the rest is dropped",
         QByteArray("1\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\nB\r\nb.txt\r\n3\r\n3\r\n0\r\n0\r\n"),
         {row("A", "a.txt", "2", "1", true, false)},
         {},
         QByteArray("1\r\nA\r\na.txt\r\n2\r\n1\r\n1\r\n0\r\n")},
        {"Hungarian letters in Windows-1250",
         QByteArray("1\r\nH\xFBv\xF6s erd\xF5 \xDA\xD5\xDB\r\nerdo.txt\r\n7\r\n10\r\n0\r\n1\r\n"),
         {row("Hűvös erdő ÚŐŰ", "erdo.txt", "7", "10", false, true)},
         {},
         QByteArray("1\r\nH\xFBv\xF6s erd\xF5 \xDA\xD5\xDB\r\nerdo.txt\r\n7\r\n10\r\n0\r\n1\r\n")},
        {"blanks belong to the names; a bare CR ends the text but not the line",
         QByteArray("1\r\n  k\xE9t sz\xF3  \r\n a b.txt\rjunk\r\n5\r\n4\r\n0\r\n0\r\n"),
         {row("  két szó  ", " a b.txt", "5", "4", false, false)},
         {},
         QByteArray("1\r\n  k\xE9t sz\xF3  \r\n a b.txt\r\n5\r\n4\r\n0\r\n0\r\n")},
        {"counts are shown in plain decimal",
         QByteArray("1\r\nA\r\na\r\n007\r\n+3 edges\r\n0\r\n0\r\n"),
         {row("A", "a", "7", "3", false, false)},
         {},
         QByteArray("1\r\nA\r\na\r\n7\r\n3\r\n0\r\n0\r\n")},
        {"a bad number keeps the entries read completely, and no blank row",
         QByteArray("3\r\nA\r\na.txt\r\n2\r\n1\r\n0\r\n0\r\nB\r\nb.txt\r\nh\xE1rom\r\n2\r\n0\r\n0\r\n"),
         {row("A", "a.txt", "2", "1", false, false)},
         {"„grafok.txt”", "10. sor", "„három”"},
         QByteArray("1\r\nA\r\na.txt\r\n2\r\n1\r\n0\r\n0\r\n")},
        {"a bad weighted value fails the whole entry",
         QByteArray("2\r\nA\r\na.txt\r\n2\r\n1\r\n0\r\n0\r\nB\r\nb.txt\r\n3\r\n2\r\n0\r\n1.0\r\n"),
         {row("A", "a.txt", "2", "1", false, false)},
         {"„grafok.txt”", "13. sor", "„1.0”"}},
        {"a first line that is not a number",
         QByteArray("egy\r\nA\r\n"),
         {},
         {"„grafok.txt”", "1. sor", "„egy”"},
         QByteArray("0\r\n")},
        {"a first line of millions adds only the entries present",
         QByteArray("10001\r\nA\r\na\r\n1\r\n0\r\n0\r\n0\r\n"),
         {row("A", "a", "1", "0", false, false)},
         {},
         QByteArray("1\r\nA\r\na\r\n1\r\n0\r\n0\r\n0\r\n"),
         {"„grafok.txt”", "10001 bejegyzést", "csak 1 található"}},
        {"the largest first line and no entry",
         QByteArray("2147483647\r\n \r\n"),
         {},
         {},
         QByteArray("0\r\n"),
         {"„grafok.txt”", "2147483647 bejegyzést", "egy sem található", "a táblázat üres"}},
        {"a first line beyond 32 bits", QByteArray("4294967297\r\n"), {}, {"„grafok.txt”", "„4294967297”"}},
        {"missing file", std::nullopt, {}, {"„grafok.txt”"}, QByteArray("0\r\n")},
    };
    // Each case runs in a fresh WorkDir, so no catalogue file carries over from one case to the
    // next; with no file, the load must fail and name the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        if (c.file)
            writeBytes(graph::catalogue::fileName, *c.file);
        // The grid is attached before the load, so the rows checked below are the ones the grid
        // took up on its own as the catalogue changed.
        Shown shown;
        views::CatalogueGrid& g = shown.grid;
        QString note;
        const QString error = loadError(shown.catalogue, &note);
        EXPECT_EQ(g.rowTexts(0), header);
        // The rows shown and the catalogue's count must agree; a failed load keeps only the
        // entries read completely.
        EXPECT_EQ(entryRows(g), c.rows) << show(entryRows(g));
        EXPECT_EQ(shown.catalogue.count(), int(c.rows.size()));
        if (c.errorParts.isEmpty()) {
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        } else {
            for (const QString& part : c.errorParts)
                EXPECT_TRUE(error.contains(part)) << error.toStdString() << " lacks " << part.toStdString();
        }
        if (c.noteParts.isEmpty()) {
            EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        } else {
            for (const QString& part : c.noteParts)
                EXPECT_TRUE(note.contains(part)) << note.toStdString() << " lacks " << part.toStdString();
        }
        // The cut-name list is compared even when it should be empty, so a case that cuts nothing
        // must report nothing.
        EXPECT_EQ(shown.catalogue.longNames(), c.cut);
        // The same bytes given without a file read the same.
        if (c.file) {
            graph::Catalogue fromBytes;
            QString bytesNote;
            QString bytesError;
            try {
                // loadBytes must match load in entries, note and error text alike. The error names
                // „grafok.txt” even though no file is involved.
                bytesNote = fromBytes.loadBytes(*c.file);
            } catch (const toolkit::Error& e) {
                bytesError = e.message();
            }
            EXPECT_EQ(fromBytes.entries(), shown.catalogue.entries());
            EXPECT_EQ(bytesError, error);
            EXPECT_EQ(bytesNote, note);
            EXPECT_EQ(fromBytes.longNames(), c.cut);
        }
        // Cases whose bytes do not read back to the same entries have no saved value and stop
        // here.
        if (!c.saved)
            continue;
        const QByteArray before = c.file ? *c.file : QByteArray();
        // toBytes must already equal what save writes, and save must put exactly those bytes in
        // the file.
        EXPECT_EQ(shown.catalogue.toBytes(), *c.saved);
        shown.catalogue.save();
        EXPECT_EQ(readBytes(graph::catalogue::fileName), *c.saved);
        // What save wrote reads back to the same entries, without a note.
        Shown again;
        // note is reused from the first load, but a successful load overwrites it, so an empty
        // note here comes from this second read.
        EXPECT_EQ(loadError(again.catalogue, &note), QString());
        EXPECT_TRUE(note.isEmpty()) << note.toStdString();
        EXPECT_EQ(entryRows(again.grid), c.rows) << show(entryRows(again.grid));
        // The saved entries come from a read that has already cut them, so reading them again cuts
        // nothing.
        EXPECT_TRUE(again.catalogue.longNames().empty());
    }
}

// What the file held when it was last read or written: nothing for a missing file, the bytes
// read (even when they did not read as a catalogue), the bytes written.
TEST(Catalogue, RemembersWhatTheFileHeldWhenLastReadOrWritten)
{
    WorkDir dir;
    graph::Catalogue c;
    // With no file the load fails, and the stamp stays equal to a default FileStamp.
    EXPECT_FALSE(loadError(c).isEmpty());
    EXPECT_EQ(c.fileStamp(), toolkit::FileStamp());
    const QByteArray broken("1\r\nA\r\na\r\nsok\r\n");
    writeBytes(graph::catalogue::fileName, broken);
    EXPECT_FALSE(loadError(c).isEmpty());
    // Bytes that fail to read as a catalogue still set the stamp.
    EXPECT_EQ(c.fileStamp(), toolkit::FileStamp::of(broken));
    writeBytes(graph::catalogue::fileName, k4);
    c.load();
    EXPECT_EQ(c.fileStamp(), toolkit::FileStamp::of(k4));
    EXPECT_TRUE(c.fileStamp().exists);
    EXPECT_EQ(c.fileStamp().size, k4.size());
    c.append({QStringLiteral("B"), QStringLiteral("b.txt"), 1, 0, false, false});
    EXPECT_EQ(c.fileStamp(), toolkit::FileStamp::of(k4)); // a change in memory is not on disk
    c.save();
    // After a save the stamp is that of the bytes now on disk, which hold two entries, not the one
    // of k4.
    EXPECT_EQ(c.fileStamp(), toolkit::FileStamp::of(readBytes(graph::catalogue::fileName)));
    EXPECT_NE(c.fileStamp(), toolkit::FileStamp::of(k4));
    // A failed write leaves the stamp of what is still on disk.
    const toolkit::FileStamp before = c.fileStamp();
    // This name holds a character that the test below calls one the code page cannot hold, so save
    // throws.
    c.append({QStringLiteral("K4 ☺"), QStringLiteral("x.txt"), 1, 0, false, false});
    EXPECT_THROW(c.save(), toolkit::Error);
    EXPECT_EQ(c.fileStamp(), before);
}

TEST(Catalogue, LoadingAgainReplacesEveryRow)
{
    WorkDir dir;
    Shown shown;
    views::CatalogueGrid& g = shown.grid;
    writeBytes(graph::catalogue::fileName,
               QByteArray("2\r\nA\r\na\r\n1\r\n0\r\n0\r\n0\r\nB\r\nb\r\n1\r\n0\r\n0\r\n0\r\n"));
    shown.catalogue.load();
    EXPECT_EQ(g.entryCount(), 2);
    writeBytes(graph::catalogue::fileName, k4);
    shown.catalogue.load();
    EXPECT_EQ(entryRows(g), (std::vector<Row>{row("K4", "k4.txt", "4", "6", false, false)}));
    // A failed read after a good one leaves the header only.
    writeBytes(graph::catalogue::fileName, QByteArray("1\r\nA\r\na\r\nsok\r\n"));
    EXPECT_FALSE(loadError(shown.catalogue).isEmpty());
    // After a failed read the grid keeps the header only, without the blank row that a grid with
    // no catalogue shows.
    EXPECT_EQ(g.rowCountAll(), 1);
    EXPECT_EQ(g.rowTexts(0), header);
}

TEST(Catalogue, SaveWritesEveryEntryAsItStandsWhateverItsLength)
{
    WorkDir dir;
    graph::Catalogue c;
    // Both the name and the file name are longer than the 20 characters a read keeps; save must
    // write them whole.
    c.append(
        {QStringLiteral("Egy nagyon hosszú gráfnév"), QStringLiteral("nagyon_hosszu_nev_1.txt"), 3, 2, true, true});
    c.append({QStringLiteral("b"), QStringLiteral("b.txt"), 1, 0, false, false});
    c.save();
    // The literal is split after "gr\xE1" because a hex escape would otherwise take the f that
    // follows as another hex digit.
    EXPECT_EQ(readBytes(graph::catalogue::fileName),
              QByteArray("2\r\nEgy nagyon hossz\xFA gr\xE1"
                         "fn\xE9v\r\nnagyon_hosszu_nev_1.txt\r\n3\r\n2\r\n1\r\n1\r\n"
                         "b\r\nb.txt\r\n1\r\n0\r\n0\r\n0\r\n"));
}

TEST(Catalogue, TextTheCodePageCannotHoldIsRefusedAndTheOldFileStays)
{
    WorkDir dir;
    writeBytes(graph::catalogue::fileName, k4);
    graph::Catalogue c;
    c.load();
    c.append({QStringLiteral("K4 ☺"), QStringLiteral("k4b.txt"), 4, 6, false, false});
    // The save throws before the file is touched, so the file still holds k4.
    EXPECT_THROW(c.save(), toolkit::Error);
    EXPECT_EQ(readBytes(graph::catalogue::fileName), k4);
}

// The grid follows every change of the entries: a new one at the end, one taken out, new counts.
TEST(Catalogue, TheGridShowsEveryChangeOfTheEntries)
{
    Shown shown;
    graph::Catalogue& c = shown.catalogue;
    views::CatalogueGrid& g = shown.grid;
    EXPECT_EQ(g.rowTexts(0), header);
    // An attached empty catalogue shows no blank row and counts 0 entries, unlike a grid with no
    // catalogue.
    EXPECT_EQ(g.entryCount(), 0);
    // append returns the 1-based number of the new entry.
    EXPECT_EQ(c.append({"A", "a.txt", 1, 0, false, false}), 1);
    EXPECT_EQ(c.append({"B", "b.txt", 2, 1, true, false}), 2);
    EXPECT_EQ(c.append({"C", "c.txt", 3, 3, false, true}), 3);
    g.selectGridRow(3);
    // setCounts(entry, vertices, edges): entry 2 gets 7 vertices and 12 edges, and its row updates
    // at once.
    c.setCounts(2, 7, 12);
    EXPECT_EQ(entryRows(g),
              (std::vector<Row>{row("A", "a.txt", "1", "0", false, false), row("B", "b.txt", "7", "12", true, false),
                                row("C", "c.txt", "3", "3", false, true)}));
    EXPECT_EQ(c.entry(2).edges, 12);
    EXPECT_EQ(c.findFile(QStringLiteral("c.txt")), 3);
    // findFile matches file names only, and 0 means no entry has that file.
    EXPECT_EQ(c.findFile(QStringLiteral("C")), 0);
    // Removing entry 1 renumbers the rest: C moves from 3 to 2.
    c.remove(1);
    EXPECT_EQ(entryRows(g),
              (std::vector<Row>{row("B", "b.txt", "7", "12", true, false), row("C", "c.txt", "3", "3", false, true)}));
    EXPECT_EQ(g.selectedEntry(), 2); // the selected entry stays selected under its new number
    EXPECT_EQ(c.findFile(QStringLiteral("c.txt")), 2);
    // With two entries left, 3 is beyond the last entry, and 0 is no entry at all.
    EXPECT_THROW(c.remove(3), toolkit::Error);
    EXPECT_THROW(c.setCounts(0, 1, 1), toolkit::Error);
    EXPECT_EQ(c.count(), 2);
    // An entry put back under its old number moves the ones after it down.
    c.insert(1, {"A", "a.txt", 1, 0, false, false});
    // With three entries, insert at 4 appends D.
    c.insert(4, {"D", "d.txt", 4, 0, false, false});
    EXPECT_EQ(entryRows(g),
              (std::vector<Row>{row("A", "a.txt", "1", "0", false, false), row("B", "b.txt", "7", "12", true, false),
                                row("C", "c.txt", "3", "3", false, true), row("D", "d.txt", "4", "0", false, false)}));
    EXPECT_EQ(c.findFile(QStringLiteral("c.txt")), 3);
    // With four entries, 6 lies past the end and 0 lies before entry 1; both are refused and the
    // count stays 4.
    EXPECT_THROW(c.insert(6, {"F", "f.txt", 1, 0, false, false}), toolkit::Error);
    EXPECT_THROW(c.insert(0, {"F", "f.txt", 1, 0, false, false}), toolkit::Error);
    EXPECT_EQ(c.count(), 4);
}

TEST(Catalogue, SelectedEntryIsTheTopRowOfARangeSelectedWithTheMouse)
{
    WorkDir dir;
    // Five entries A to E share one file name, so only the name column tells them apart.
    QByteArray file("5\r\n");
    for (char c = 'A'; c <= 'E'; ++c)
        file += QByteArray(1, c) + "\r\nf.txt\r\n1\r\n0\r\n0\r\n0\r\n";
    writeBytes(graph::catalogue::fileName, file);
    Shown shown;
    views::CatalogueGrid& g = shown.grid;
    shown.catalogue.load();
    g.resize(489, 561);
    // The grid must be shown and exposed before mouse clicks reach its viewport.
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // With nothing selected, selectedEntry gives 0.
    EXPECT_EQ(g.selectedEntry(), 0);

    auto click = [&](int entry, Qt::KeyboardModifiers mods = {}) {
        // The model has no header row, so entry n is model row n - 1; the click lands in the
        // middle of column 2.
        const QRect rect = g.visualRect(g.model()->index(entry - 1, 2));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, mods, rect.center());
    };
    click(4);
    EXPECT_EQ(g.selectedEntry(), 4);
    // A Shift+click on 2 after a click on 4 selects entries 2 to 4, and selectedEntry reports the
    // top one, 2.
    click(2, Qt::ShiftModifier);
    EXPECT_EQ(g.selectionModel()->selectedRows().size(), 3);
    EXPECT_EQ(g.selectedEntry(), 2);
    EXPECT_EQ(g.cell(graph::catalogue::NameCol, g.selectedEntry()), QStringLiteral("B"));
    click(5, Qt::ShiftModifier); // the range now runs from the anchor 4 down to 5
    EXPECT_EQ(g.selectedEntry(), 4);

    // Clicking does not edit a cell.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(0, 0)).center());
    // Typing after a double-click changes nothing, since edit triggers are off.
    QTest::keyClicks(g.viewport(), QStringLiteral("xyz"));
    EXPECT_EQ(g.cell(graph::catalogue::NameCol, 1), QStringLiteral("A"));
}

// Whatever the user clicks, a selected entry stays selected: a click or a drag below the rows,
// a click with Ctrl on the only selected row, Ctrl+Space on it.
TEST(Catalogue, NoClickTakesTheSelectionAway)
{
    Shown shown;
    for (const char* name : {"A", "B", "C"})
        shown.catalogue.append({QString::fromLatin1(name), QStringLiteral("f.txt"), 1, 0, false, false});
    views::CatalogueGrid& g = shown.grid;
    g.resize(489, 561);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    // A point 40 pixels below the third and last row, in the empty part of the viewport.
    const QPoint below(100, g.visualRect(g.model()->index(2, 0)).bottom() + 40);
    const QPoint onSecond = g.visualRect(g.model()->index(1, 2)).center();
    struct Case {
        const char* name;
        std::function<void()> act;
        int selected;
    };
    const Case cases[] = {
        {"click below the rows", [&] { QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, below); }, 2},
        {"Ctrl+click below the rows",
         [&] { QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, below); }, 2},
        {"drag from the row down below the rows",
         [&] {
             QTest::mousePress(g.viewport(), Qt::LeftButton, {}, onSecond);
             QTest::mouseMove(g.viewport(), below);
             QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, below);
         },
         2},
        {"Ctrl+click on the selected row",
         [&] { QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, onSecond); }, 2},
        {"Shift+click on the selected row",
         [&] { QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ShiftModifier, onSecond); }, 2},
        {"Ctrl+Space", [&] { QTest::keyClick(g.viewport(), Qt::Key_Space, Qt::ControlModifier); }, 2},
        {"right-click below the rows", [&] { QTest::mouseClick(g.viewport(), Qt::RightButton, {}, below); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same state, entry 2 selected, so one case cannot leak into the
        // next.
        g.selectGridRow(2);
        g.setCurrentCell(1, 0);
        c.act();
        EXPECT_EQ(g.selectedEntry(), c.selected);
        // Exactly one row stays selected, so no click may widen or clear the selection.
        EXPECT_EQ(g.selectionModel()->selectedRows().size(), 1);
    }
}

// A catalogue beyond its limits: more entries than a catalogue may hold are read up to the limit
// and the reading fails (the editor keeps the file before it writes the catalogue again); a file
// too large, or not a regular file, is not read at all.
TEST(Catalogue, ReadsAtMostItsLimitsAndOnlyRegularFiles)
{
    WorkDir dir;
    // Builds a catalogue text of n entries named G1 … Gn, with files g1.txt … gn.txt.
    auto entries = [](int n) {
        QByteArray t = QByteArray::number(n) + "\r\n";
        for (int k = 1; k <= n; ++k)
            t += "G" + QByteArray::number(k) + "\r\ng" + QByteArray::number(k) + ".txt\r\n1\r\n0\r\n0\r\n0\r\n";
        return t;
    };
    const int most = graph::catalogue::maxEntries;
    graph::Catalogue c;
    writeBytes(graph::catalogue::fileName, entries(most));
    EXPECT_EQ(c.load(), QString());
    EXPECT_EQ(c.count(), most);

    // One entry over the limit: loadAtStart reports the failure in its result instead of throwing,
    // and the first maxEntries entries stay loaded; the message and the G10000 check tie the limit
    // to 10000.
    writeBytes(graph::catalogue::fileName, entries(most + 1));
    const graph::Catalogue::StartReading over = c.loadAtStart();
    EXPECT_TRUE(over.failed);
    EXPECT_TRUE(over.message.startsWith(
        QStringLiteral("A(z) „grafok.txt” katalógus több mint 10000 bejegyzést tartalmaz; egy katalógusban legfeljebb "
                       "10000 gráf lehet.")))
        << over.message.toStdString();
    EXPECT_EQ(c.count(), most);
    EXPECT_EQ(c.entry(most).name, QStringLiteral("G10000"));

    // A valid entry followed by 17 MiB of blanks is over the 16 MB limit, so nothing is read and
    // the count drops to 0.
    writeBytes(graph::catalogue::fileName, "1\r\nA\r\na.txt\r\n1\r\n0\r\n0\r\n0\r\n" + QByteArray(17 << 20, ' '));
    const graph::Catalogue::StartReading large = c.loadAtStart();
    EXPECT_TRUE(large.failed);
    EXPECT_TRUE(large.message.contains(QStringLiteral("a fájl nagyobb, mint 16 MB"))) << large.message.toStdString();
    EXPECT_EQ(c.count(), 0);

    QFile::remove(graph::catalogue::fileName);
    // A FIFO under the catalogue's name is not a regular file, so loadAtStart fails and its
    // message names the FIFO.
    ASSERT_EQ(::mkfifo("grafok.txt", 0600), 0);
    const graph::Catalogue::StartReading fifo = c.loadAtStart();
    EXPECT_TRUE(fifo.failed);
    EXPECT_TRUE(fifo.message.contains(QStringLiteral("FIFO"))) << fifo.message.toStdString();
}

// There is nothing to save when the file holds what a save would write.
TEST(Catalogue, TellsWhenTheFileHoldsWhatASaveWouldWrite)
{
    WorkDir dir;
    graph::Catalogue c;
    EXPECT_FALSE(c.unchangedSinceFile()); // never read: there is no file to keep
    writeBytes(graph::catalogue::fileName, k4);
    c.load();
    EXPECT_TRUE(c.unchangedSinceFile());
    c.append({QStringLiteral("B"), QStringLiteral("b.txt"), 1, 0, false, false});
    EXPECT_FALSE(c.unchangedSinceFile());
    // Taking the new entry out again brings back the file's bytes, so the check compares content
    // rather than whether anything changed.
    c.remove(2);
    EXPECT_TRUE(c.unchangedSinceFile());
    // A file with bare LF line ends reads the same, but a save would write other bytes.
    writeBytes(graph::catalogue::fileName, QByteArray(k4).replace("\r\n", "\n"));
    c.load();
    // The LF-only file reads to the same entry, but toBytes writes CRLF, so the bytes differ from
    // the file.
    EXPECT_FALSE(c.unchangedSinceFile());
    c.save();
    // After the save the file holds CRLF bytes, which match toBytes again.
    EXPECT_TRUE(c.unchangedSinceFile());
}
