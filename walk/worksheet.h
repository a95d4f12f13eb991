#pragma once
// A worksheet of a run, as data: the tables a student fills in while making the run by hand (the
// visiting order with the stack or queue, the distance and predecessor arrays round by round, the
// matrix after each k), each filled in from the recorded run for the answer key, with the leading
// columns that the empty task shows already (the step's number, the row's name). A page maker
// prints them (viewer/worksheetpdf.h); a walk makes its own tables (Walk::worksheetTables) or
// gets the general ones.
#include <QString>
#include <QStringList>
#include <vector>

namespace walk {

struct WorksheetTable {
    QString title;                 // above the table: what to write in it
    QStringList columns;           // the column titles
    std::vector<QStringList> rows; // the cells of the answer key, one list a row, as many as columns
    int givenColumns = 1;          // the leading columns the task shows filled in too

    // The row as the task shows it: the given columns, the others empty.
    QStringList taskRow(std::size_t row) const;
};

} // namespace walk
