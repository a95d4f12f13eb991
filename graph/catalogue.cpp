/*
 * Keeps the catalogue's entries in memory and reads and writes its file: a count line, then six
 * lines per entry (name, file name, vertex count, edge count, directed flag, weighted flag), each
 * ended by CRLF, with texts in code page 1250. load reads the file and stamps its bytes, and
 * loadBytes clears the list and parses it through read; both emit reset whether they succeed or
 * throw. save writes toBytes and stamps those bytes, so unchangedSinceFile can compare what would
 * be written now against the last read or write. Edits go through append, insert, remove and
 * setCounts, which emit the matching signal with the entry's 1-based number.
 */
#include "graph/catalogue.h"

#include "toolkit/checked.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace graph {

QStringList catalogue::headerTexts()
{
    // Listed in the order of catalogue::Column, so index k is the header of column k.
    static constexpr toolkit::UiText headers[] = {
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Név")},
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Fájl")},
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Szögpontszám")},
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Élszám")},
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Irányítottság")},
        {"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Súlyozottság")},
    };
    QStringList texts;
    for (const toolkit::UiText& header : headers)
        texts << header;
    return texts;
}

QStringList CatalogueEntry::rowTexts() const
{
    // Same column order as headerTexts.
    return {name,
            file,
            QString::number(vertices),
            QString::number(edges),
            directed ? catalogue::directedText : catalogue::undirectedText,
            weighted ? catalogue::weightedText : catalogue::unweightedText};
}

void Catalogue::check(int number) const
{
    if (number < 1 || number > count())
        toolkit::indexError(number, 1, count());
}

const CatalogueEntry& Catalogue::entry(int number) const
{
    check(number);
    // Numbers are 1-based, so entry n sits at index n - 1; check has already thrown for anything
    // outside 1..count().
    return entries_[std::size_t(number - 1)];
}

int Catalogue::findFile(const QString& file) const
{
    for (int k = 1; k <= count(); ++k)
        if (entries_[std::size_t(k - 1)].file == file)
            return k;
    // 0 is never a valid entry number, so it means no match.
    return 0;
}

QString Catalogue::load(const QString& fileName)
{
    // Cleared first so that a file that cannot be read leaves no stamp; the stamp is taken before
    // parsing, so it still describes the bytes if parsing then throws.
    stamp_ = {};
    QByteArray bytes;
    try {
        bytes = toolkit::readFileBytes(fileName, catalogue::maxFileBytes);
    } catch (...) {
        // Nothing was read, so the old entries are dropped and watchers told before the error goes
        // on.
        entries_.clear();
        longNames_.clear();
        emit reset();
        throw;
    }
    stamp_ = toolkit::FileStamp::of(bytes);
    return loadBytes(bytes, fileName);
}

QString Catalogue::loadBytes(const QByteArray& bytes, const QString& fileName)
{
    entries_.clear();
    longNames_.clear();
    QString note;
    try {
        note = read(bytes, fileName);
    } catch (...) {
        emit reset(); // the watchers see the entries read before the error
        throw;
    }
    emit reset();
    return note;
}

Catalogue::StartReading Catalogue::loadAtStart(const QString& fileName)
{
    try {
        return {load(fileName), false};
    } catch (const toolkit::Error& error) {
        QString text = error.message();
        // A file that is there but did not read: what the grid shows of it.
        if (QFileInfo::exists(fileName)) {
            text += QStringLiteral("\n\n");
            // count() here is what loadBytes kept before its read threw.
            if (count() == 0)
                text += QCoreApplication::translate(
                    "graph::catalogue", "A hiba előtt egyetlen bejegyzés sem olvasható be, ezért a táblázat üres.");
            else
                //: Below a catalogue's read error: %n entries were read before it.
                text += QCoreApplication::translate(
                    "graph::catalogue", "A táblázat a hiba előtt hiánytalanul beolvasott %n bejegyzést mutatja.",
                    nullptr, count());
        }
        // failed is set even when some entries were kept.
        return {text, true};
    }
}

QString Catalogue::read(const QByteArray& bytes, const QString& fileName)
{
    toolkit::ByteReader in(bytes, fileName);
    // A name or file name line: at most maxNameLength characters of it are kept; a longer one is
    // noted for the entry about to be added.
    std::vector<LongName> cut;
    // The full line length is measured before the capped read, so a 25-character name is kept as
    // 20 characters and noted as LongName{count() + 1, false, 25}; count() + 1 is the entry not
    // yet pushed.
    auto text = [&](bool file) {
        const qsizetype length = in.lineTextLength();
        QString kept = toolkit::fromCp1250(in.readLineText(catalogue::maxNameLength));
        in.skipLine();
        if (length > catalogue::maxNameLength)
            cut.push_back({count() + 1, file, length});
        return kept;
    };
    // A promise of zero or less reads no entry and returns an empty note, since count() >=
    // promised holds at once.
    const std::int32_t promised = in.readInt();
    in.skipLine();
    // Reading stops where the file ends: a first line larger than the entries present adds no
    // entry that is not there.
    while (count() < promised && !in.restIsBlank()) {
        // Checked before each entry is added, so at most maxEntries are kept; any further entry
        // throws with those kept.
        if (count() == catalogue::maxEntries)
            throw toolkit::Error(
                //: %1: the catalogue file, %2: the largest number of entries.
                QCoreApplication::translate(
                    "graph::catalogue",
                    "A(z) „%1” katalógus több mint %2 bejegyzést tartalmaz; egy katalógusban legfeljebb %2 gráf lehet.")
                    .arg(fileName)
                    .arg(catalogue::maxEntries));
        CatalogueEntry e;
        // Cleared per entry and copied to longNames_ only after the push, so an entry that throws
        // halfway leaves no notes behind.
        cut.clear();
        e.name = text(false);
        e.file = text(true);
        e.vertices = in.readInt();
        in.skipLine();
        e.edges = in.readInt();
        in.skipLine();
        // Any value other than 1, 0 included, reads as false.
        e.directed = in.readInt() == 1;
        in.skipLine();
        e.weighted = in.readInt() == 1;
        in.skipLine();
        entries_.push_back(std::move(e));
        longNames_.insert(longNames_.end(), cut.begin(), cut.end());
    }
    // Every promised entry was found: no note.
    if (count() >= promised)
        return {};
    if (count() == 0)
        //: %1: the catalogue file, %n: the number of entries its first line states.
        return QCoreApplication::translate("graph::catalogue",
                                           "A(z) „%1” katalógus első sora %n bejegyzést ígér, de egy sem található "
                                           "meg benne; a táblázat üres.",
                                           nullptr, promised)
            .arg(fileName);
    //: %1: the catalogue file, %2: the number of entries its first line states (always more than %n),
    //: %n: the number found.
    return QCoreApplication::translate("graph::catalogue",
                                       "A(z) „%1” katalógus első sora %2 bejegyzést ígér, de csak %n található meg "
                                       "benne; a táblázat a megtalált %n bejegyzést mutatja.",
                                       nullptr, count())
        .arg(fileName)
        .arg(promised);
}

QByteArray Catalogue::toBytes() const
{
    QByteArray out;
    auto line = [&out](const QByteArray& text) {
        out += text;
        out += "\r\n";
    };
    // The count written is the entries held, so a saved file promises exactly what it holds and
    // reads back without a note.
    line(QByteArray::number(count()));
    for (const CatalogueEntry& e : entries_) {
        // toCp1250 throws for a text the code page cannot hold, so toBytes can fail before
        // anything is written.
        line(toolkit::toCp1250(e.name));
        line(toolkit::toCp1250(e.file));
        line(QByteArray::number(e.vertices));
        line(QByteArray::number(e.edges));
        line(e.directed ? "1" : "0");
        line(e.weighted ? "1" : "0");
    }
    return out;
}

void Catalogue::save(const QString& fileName)
{
    const QByteArray bytes = toBytes();
    toolkit::writeFileAtomic(fileName, bytes);
    // Stamped only after the write succeeded; a throw leaves the old stamp.
    stamp_ = toolkit::FileStamp::of(bytes);
}

bool Catalogue::unchangedSinceFile() const
{
    // With no stamp (nothing read or written), a save is always due.
    if (!stamp_.exists)
        return false;
    try {
        return toolkit::FileStamp::of(toBytes()) == stamp_;
    } catch (const toolkit::Error&) {
        return false; // a text the file cannot hold: a save is due, and says why it fails
    }
}

int Catalogue::append(const CatalogueEntry& entry)
{
    entries_.push_back(entry);
    // After the push, count() is the new entry's number.
    emit inserted(count());
    return count();
}

void Catalogue::insert(int number, const CatalogueEntry& entry)
{
    // count() + 1 is allowed so that insert can also add at the end.
    if (number < 1 || number > count() + 1)
        toolkit::indexError(number, 1, count() + 1);
    entries_.insert(entries_.begin() + (number - 1), entry);
    emit inserted(number);
}

void Catalogue::remove(int number)
{
    check(number);
    // The signal carries the number the entry had before erase.
    entries_.erase(entries_.begin() + (number - 1));
    emit removed(number);
}

void Catalogue::setCounts(int number, int vertices, int edges)
{
    check(number);
    CatalogueEntry& e = entries_[std::size_t(number - 1)];
    e.vertices = vertices;
    e.edges = edges;
    emit changed(number);
}

} // namespace graph
