#pragma once
// The end of a hand run ("Gyakorlás"): the summary ("12 lépésből 10 helyes; az első hiba a 4.
// lépésnél"), the list of mistakes, and "Eredmény mentése…", which writes the result file
// whole or not at all. Shown without a nested event loop (QDialog::open).
#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace viewer {

class PracticeSummaryDialog : public QDialog {
    Q_OBJECT

public:
    // `result` is the text of the result file; `suggestedName` the file name the save dialog
    // proposes.
    PracticeSummaryDialog(QWidget* parent, const QString& summary, const QStringList& mistakes, QByteArray result,
                          QString suggestedName);

    QLabel* summaryLabel;
    QListWidget* mistakeList;
    QPushButton* saveButton;  // "Eredmény mentése…"
    QPushButton* closeButton; // "Bezárás"

    // Asks for a file and writes the result into it.
    void saveClicked();
    // Writes the result file; throws toolkit::Error with a Hungarian message when it cannot, and
    // the file is then left as it was.
    void saveResult(const QString& fileName);

private:
    QByteArray result_;
    QString suggestedName_;
};

} // namespace viewer
