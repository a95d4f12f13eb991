/*
 * Builds the dialog shown at the end of a practice run: a bold word-wrapped summary, the list of
 * mistakes (hidden when there are none), and Save and Close buttons. The result bytes and the
 * suggested file name are kept from construction until Save is pressed. saveClicked then asks for
 * a file name through widgets::chooseSaveFile and passes it to saveResult, which writes result_
 * with toolkit::writeFileAtomic. Close accepts the dialog.
 */
#include "viewer/practicesummarydialog.h"

#include "toolkit/files.h"
#include "toolkit/uitext.h"
#include "widgets/app.h"
#include "widgets/filedialog.h"
#include "widgets/guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText title{"viewer::practiceSummary",
                                QT_TRANSLATE_NOOP("viewer::practiceSummary", "A gyakorlás eredménye")};
constexpr toolkit::UiText mistakes{"viewer::practiceSummary",
                                   QT_TRANSLATE_NOOP("viewer::practiceSummary", "A hibás lépések:")};
constexpr toolkit::UiText noMistakes{"viewer::practiceSummary",
                                     QT_TRANSLATE_NOOP("viewer::practiceSummary", "Nem volt hibás lépés.")};
constexpr toolkit::UiText save{"viewer::practiceSummary",
                               QT_TRANSLATE_NOOP("viewer::practiceSummary", "Eredmény mentése…")};
constexpr toolkit::UiText saveTip{"viewer::practiceSummary",
                                  QT_TRANSLATE_NOOP("viewer::practiceSummary",
                                                    "Az eredmény szövegfájlba: a gráf, az algoritmus, a kezdő "
                                                    "szögpont, az időpont és minden lépés, helyes vagy hibás")};
constexpr toolkit::UiText close{"viewer::practiceSummary", QT_TRANSLATE_NOOP("viewer::practiceSummary", "Bezárás")};
constexpr toolkit::UiText saveTitle{"viewer::practiceSummary",
                                    QT_TRANSLATE_NOOP("viewer::practiceSummary", "Eredmény mentése")};
constexpr toolkit::UiText saveFilter{"viewer::practiceSummary",
                                     QT_TRANSLATE_NOOP("viewer::practiceSummary", "Szövegfájl (*.txt)")};
} // namespace texts

} // namespace

PracticeSummaryDialog::PracticeSummaryDialog(QWidget* parent, const QString& summary, const QStringList& mistakes,
                                             QByteArray result, QString suggestedName)
    : QDialog(parent), result_(std::move(result)), suggestedName_(std::move(suggestedName))
{
    setWindowTitle(texts::title);
    setFont(widgets::uiFont(11));
    auto* column = new QVBoxLayout(this);

    summaryLabel = new QLabel(summary, this);
    // With plain text format, the summary is shown exactly as given and is never read as rich
    // text, even if it contains markup-like characters.
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
    summaryLabel->setFont(widgets::uiFont(13, true));
    column->addWidget(summaryLabel);

    // The heading's text depends on whether there are mistakes; with none, it reads as a complete
    // sentence and the list below it is hidden.
    auto* mistakesLabel = new QLabel(mistakes.isEmpty() ? texts::noMistakes : texts::mistakes, this);
    column->addWidget(mistakesLabel);
    mistakeList = new QListWidget(this);
    mistakeList->setWordWrap(true);
    // No eliding, word wrap and no horizontal scroll bar together mean a long mistake wraps onto
    // several lines instead of being cut with an ellipsis or scrolled sideways.
    mistakeList->setTextElideMode(Qt::ElideNone);
    mistakeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mistakeList->addItems(mistakes);
    mistakeList->setVisible(!mistakes.isEmpty());
    mistakesLabel->setBuddy(mistakeList);
    // Stretch factor 1 gives the list all the spare vertical space of the column.
    column->addWidget(mistakeList, 1);

    auto* buttons = new QHBoxLayout;
    saveButton = new QPushButton(texts::save, this);
    saveButton->setToolTip(texts::saveTip);
    // Save is kept from becoming the default button, so Enter goes to Close, the one made default
    // below.
    saveButton->setAutoDefault(false);
    closeButton = new QPushButton(texts::close, this);
    closeButton->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);

    // saveResult can throw toolkit::Error, so the slot is passed through widgets::guarded rather
    // than connected bare; the bool is the clicked signal's checked flag and is ignored.
    connect(saveButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { saveClicked(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // The width stays 560; the height is 160 when only the summary and heading show, and 420 when
    // the list is visible.
    resize(560, mistakes.isEmpty() ? 160 : 420);
}

void PracticeSummaryDialog::saveClicked()
{
    const QString fileName =
        widgets::chooseSaveFile(this, texts::saveTitle, {texts::saveFilter}, suggestedName_).fileName;
    // An empty name from the chooser counts as cancelling, and nothing is written.
    if (!fileName.isEmpty())
        saveResult(fileName);
}

void PracticeSummaryDialog::saveResult(const QString& fileName)
{
    // Any toolkit::Error thrown here propagates up through saveClicked.
    toolkit::writeFileAtomic(fileName, result_);
}

} // namespace viewer
