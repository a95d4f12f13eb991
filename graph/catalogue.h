#pragma once
// The catalogue "grafok.txt" and the catalogue grid `grafok` that both main windows show. While a
// program runs the grid's rows are the catalogue entries: row 0 is the header, rows 1..N the
// entries, columns name, file, vertex count, edge count, direction and weighting.
#include "toolkit/stringgrid.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace catalogue {

inline const QString fileName = QStringLiteral("grafok.txt");
inline constexpr int maxNameLength = 20; // the reader keeps at most this many characters
inline constexpr int maxEntries = 10000;  // a larger first line is refused as malformed

// The header row that loadlist puts into row 0, columns 0 to 5.
inline const QStringList headerTexts = {QStringLiteral("Név"),          QStringLiteral("File"),
                                        QStringLiteral("SzögpontSzám"), QStringLiteral("Élszám"),
                                        QStringLiteral("Irányítás"),    QStringLiteral("Súlyzottság")};
inline const QString directedText = QStringLiteral("Irányított");
inline const QString undirectedText = QStringLiteral("Irányítatlan");
inline const QString weightedText = QStringLiteral("Súlyzott");
inline const QString unweightedText = QStringLiteral("Nem Súlyzott");

enum Column { NameCol = 0, FileCol = 1, VertexCountCol = 2, EdgeCountCol = 3, DirectedCol = 4, WeightedCol = 5 };

} // namespace catalogue

// The catalogue grid with its fixed settings: 6 columns of 80 pixels, rows of 17, one fixed
// row, whole-row range selection, no editing; created with the header row and one blank row.
class CatalogueGrid : public toolkit::StringGrid {
public:
    explicit CatalogueGrid(QWidget* parent = nullptr);

    // Number of entry rows.
    int entryCount() const { return rowCountAll() - 1; }
    // The selected entry (top row of the selection), or 0 when there is none.
    int selectedEntry() const;
    // Appends an entry row.
    void addEntry(const QString& name, const QString& file, int vertices, int edges, bool directed,
                  bool weighted);
};

// Fills the grid from the catalogue file. On a failure the grid keeps the entries read completely
// before it (never a blank or half-filled row) and the error (toolkit::Error) is thrown.
void loadlist(CatalogueGrid& grafok, const QString& fileName = catalogue::fileName);

// The catalogue file's bytes for the grid as it stands; throws toolkit::Error when a text
// cannot be written in the file's code page.
QByteArray catalogueBytes(const CatalogueGrid& grafok);

// Writes the catalogue file whole, or leaves the old one as it was and throws toolkit::Error.
void savelist(const CatalogueGrid& grafok, const QString& fileName = catalogue::fileName);
