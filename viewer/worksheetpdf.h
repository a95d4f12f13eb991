#pragma once
// The worksheet of a run as an A4 PDF (Qt's QPdfWriter): the task first (a header with the graph's
// name and file, the algorithm and the start vertex; the graph's picture in black and white, its
// adjacency matrix, the algorithm's listing and the empty tables, a row for each step to record),
// then, from a new page, the answer key (the same tables filled in from the recorded run, and the
// run's questions with their answers and explanations). A table too wide for the page goes on in
// bands of columns, one too long on the next page, its column titles repeated.
#include "walk/trace.h"

#include <QByteArray>
#include <QString>

namespace viewer {

// The PDF's bytes.
QByteArray worksheetPdf(const walk::Worksheet& sheet);

// Throws toolkit::Error when a worksheet cannot be written under the name: it does not end in
// ".pdf", or it is a link that leads elsewhere (see graph::checkOutputFile).
void checkWorksheetFile(const QString& fileName);

// Writes the worksheet's PDF, whole or not at all; refuses a file name that does not end in
// ".pdf" and a link that leads elsewhere (see graph::checkOutputFile). Throws toolkit::Error with
// a Hungarian message.
void writeWorksheet(const walk::Worksheet& sheet, const QString& fileName);

} // namespace viewer
