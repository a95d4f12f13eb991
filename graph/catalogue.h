#pragma once
// The catalogue "grafok.txt": the list of graphs the system knows, each with its name, the name
// of its graph file, its vertex and edge counts and whether it is directed and weighted. While a
// program runs the list lives here; the catalogue grid only shows it, and every change of the
// list goes through this class, which tells its watchers by signals.
#include "toolkit/files.h"
#include "toolkit/uitext.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace graph {

namespace catalogue {

inline const QString fileName = QStringLiteral("grafok.txt");
// The lock that one editor at a time holds on the folder's catalogue, beside it.
inline const QString lockFileName = QStringLiteral(".grafok.txt.lock");
inline constexpr int maxNameLength = 20; // the reader keeps at most this many characters
// A catalogue of more entries is read up to this many (and is a failed read); a larger file is
// refused unread.
inline constexpr int maxEntries = 10000;
inline constexpr qint64 maxFileBytes = qint64(16) << 20;

// The header row of the grid, columns 0 to 5, in the interface's language.
QStringList headerTexts();
// What the grid shows of a graph's kind; the catalogue's file holds numbers, not these.
inline constexpr toolkit::UiText directedText{"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Irányított")};
inline constexpr toolkit::UiText undirectedText{"graph::catalogue",
                                                QT_TRANSLATE_NOOP("graph::catalogue", "Irányítatlan")};
inline constexpr toolkit::UiText weightedText{"graph::catalogue", QT_TRANSLATE_NOOP("graph::catalogue", "Súlyozott")};
inline constexpr toolkit::UiText unweightedText{"graph::catalogue",
                                                QT_TRANSLATE_NOOP("graph::catalogue", "Súlyozatlan")};

enum Column { NameCol = 0, FileCol = 1, VertexCountCol = 2, EdgeCountCol = 3, DirectedCol = 4, WeightedCol = 5 };

} // namespace catalogue

struct CatalogueEntry {
    QString name;
    QString file;
    int vertices = 0;
    int edges = 0;
    bool directed = false;
    bool weighted = false;

    bool operator==(const CatalogueEntry&) const = default;
    // The six texts of the entry's grid row.
    QStringList rowTexts() const;
};

// A name or file name of the catalogue file that is longer than the reader keeps: the entry
// holds its first catalogue::maxNameLength characters only.
struct LongName {
    int entry = 0;        // the entry's number
    bool file = false;    // the file name (true) or the name (false)
    qsizetype length = 0; // the length of the whole text in the file, in characters

    bool operator==(const LongName&) const = default;
};

class Catalogue : public QObject {
    Q_OBJECT

public:
    explicit Catalogue(QObject* parent = nullptr) : QObject(parent) {}

    // Entries are numbered 1..count() in file order: the numbers of their grid rows.
    int count() const { return int(entries_.size()); }
    const CatalogueEntry& entry(int number) const;
    const std::vector<CatalogueEntry>& entries() const { return entries_; }
    // The number of the first entry whose file name is the given one, or 0.
    int findFile(const QString& file) const;

    // Reads the catalogue file in place of the entries held. A first line that promises more
    // entries than the file holds gives the entries present and a note for the user, returned;
    // a clean file returns an empty text. On a failure the entries read completely before it are
    // kept and the error (toolkit::Error) is thrown.
    QString load(const QString& fileName = catalogue::fileName);
    // The same from the file's bytes; fileName only names the file in messages.
    QString loadBytes(const QByteArray& bytes, const QString& fileName = catalogue::fileName);
    // The names and file names that the last reading cut short, in file order.
    const std::vector<LongName>& longNames() const { return longNames_; }
    // What the catalogue file held when this object last read or wrote it (empty when it was not
    // there or could not be read).
    const toolkit::FileStamp& fileStamp() const { return stamp_; }
    // load as a main window runs it at its start: the entries that can be read are kept, and
    // what the user is to be told comes back: nothing for a clean file, the note, or the error's
    // message followed by what the grid shows.
    struct StartReading {
        QString message;
        bool failed = false;
    };
    StartReading loadAtStart(const QString& fileName = catalogue::fileName);
    // The catalogue file's bytes; throws toolkit::Error when a text cannot be written in the
    // file's code page.
    QByteArray toBytes() const;
    // Writes the catalogue file whole, or leaves the old one as it was and throws toolkit::Error.
    // Whatever the file held is replaced: the caller checks the stamp first.
    void save(const QString& fileName = catalogue::fileName);
    // Whether the file held, when this object last read or wrote it, the very bytes that save()
    // would write now: then there is nothing to save.
    bool unchangedSinceFile() const;

    // Adds an entry at the end; returns its number.
    int append(const CatalogueEntry& entry);
    // Puts an entry in under the given number (1..count() + 1); the entries from there on move one
    // down.
    void insert(int number, const CatalogueEntry& entry);
    void remove(int number);
    // The counts of an entry, after its graph was saved.
    void setCounts(int number, int vertices, int edges);

signals:
    // Every entry may have changed (after reading the file).
    void reset();
    void inserted(int number);
    void removed(int number);
    void changed(int number);

private:
    void check(int number) const;
    QString read(const QByteArray& bytes, const QString& fileName);

    std::vector<CatalogueEntry> entries_;
    std::vector<LongName> longNames_;
    toolkit::FileStamp stamp_;
};

} // namespace graph
