#include "viewer/practicesummarydialog.h"

#include "toolkit/files.h"
#include "widgets/app.h"
#include "widgets/filedialog.h"
#include "widgets/guard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace viewer {

namespace {

namespace texts {
const QString title = QStringLiteral("A gyakorlás eredménye");
const QString mistakes = QStringLiteral("A hibás lépések:");
const QString noMistakes = QStringLiteral("Nem volt hibás lépés.");
const QString save = QStringLiteral("Eredmény mentése…");
const QString saveTip = QStringLiteral("Az eredmény szövegfájlba: a gráf, az algoritmus, a kezdő szögpont, az "
                                       "időpont és minden lépés, helyes vagy hibás");
const QString close = QStringLiteral("Bezárás");
const QString saveTitle = QStringLiteral("Eredmény mentése");
const QString saveFilter = QStringLiteral("Szövegfájl (*.txt)");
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
    summaryLabel->setTextFormat(Qt::PlainText);
    summaryLabel->setWordWrap(true);
    summaryLabel->setFont(widgets::uiFont(13, true));
    column->addWidget(summaryLabel);

    auto* mistakesLabel = new QLabel(mistakes.isEmpty() ? texts::noMistakes : texts::mistakes, this);
    column->addWidget(mistakesLabel);
    mistakeList = new QListWidget(this);
    mistakeList->setWordWrap(true);
    mistakeList->setTextElideMode(Qt::ElideNone);
    mistakeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mistakeList->addItems(mistakes);
    mistakeList->setVisible(!mistakes.isEmpty());
    mistakesLabel->setBuddy(mistakeList);
    column->addWidget(mistakeList, 1);

    auto* buttons = new QHBoxLayout;
    saveButton = new QPushButton(texts::save, this);
    saveButton->setToolTip(texts::saveTip);
    saveButton->setAutoDefault(false);
    closeButton = new QPushButton(texts::close, this);
    closeButton->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    column->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { saveClicked(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, mistakes.isEmpty() ? 160 : 420);
}

void PracticeSummaryDialog::saveClicked()
{
    const QString fileName =
        widgets::chooseSaveFile(this, texts::saveTitle, {texts::saveFilter}, suggestedName_).fileName;
    if (!fileName.isEmpty())
        saveResult(fileName);
}

void PracticeSummaryDialog::saveResult(const QString& fileName)
{
    toolkit::writeFileAtomic(fileName, result_);
}

} // namespace viewer
