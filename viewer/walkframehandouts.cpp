// The walkthrough frame's handouts for a lesson: the worksheet of the recorded run as a PDF and
// the run saved as pictures for slides, from the menu of one button in the controls' panel.
#include "toolkit/uitext.h"
#include "viewer/runpictures.h"
#include "viewer/walkframe.h"
#include "viewer/worksheetpdf.h"
#include "walk/trace.h"
#include "widgets/filedialog.h"
#include "widgets/guard.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>

namespace viewer {

namespace {

namespace texts {
//: A button that opens a menu of material for the teacher.
constexpr toolkit::UiText handouts{"viewer::handouts", QT_TRANSLATE_NOOP("viewer::handouts", "Tanári anyag ▾")};
//: The tooltip of the teacher's material button.
constexpr toolkit::UiText handoutsTip{"viewer::handouts",
                                      QT_TRANSLATE_NOOP("viewer::handouts",
                                                        "Feladatlap a futásról, vagy a futás képekként, diákhoz")};
//: A menu item: save a worksheet of the run.
constexpr toolkit::UiText worksheet{"viewer::handouts", QT_TRANSLATE_NOOP("viewer::handouts", "Feladatlap…")};
//: The worksheet item's tooltip.
constexpr toolkit::UiText worksheetTip{
    "viewer::handouts",
    QT_TRANSLATE_NOOP("viewer::handouts",
                      "A4-es PDF: a feladat üres táblázatokkal, utána a megoldókulcs a kérdésekkel és válaszokkal")};
constexpr toolkit::UiText worksheetTitle{"viewer::handouts",
                                         QT_TRANSLATE_NOOP("viewer::handouts", "Feladatlap mentése")};
constexpr toolkit::UiText worksheetFilter{"viewer::handouts",
                                          QT_TRANSLATE_NOOP("viewer::handouts", "PDF-dokumentum (*.pdf)")};
//: The worksheet's suggested file name (no extension); %1: the graph file's name. Keep it a plain file name.
constexpr toolkit::UiText worksheetName{"viewer::handouts", QT_TRANSLATE_NOOP("viewer::handouts", "%1-feladatlap")};
//: A menu item: save the run as pictures.
constexpr toolkit::UiText pictures{"viewer::handouts",
                                   QT_TRANSLATE_NOOP("viewer::handouts", "Futás mentése képekként…")};
constexpr toolkit::UiText
    picturesTip{"viewer::handouts",
                QT_TRANSLATE_NOOP("viewer::handouts",
                                  "A gráf a kiválasztott lépéseknél, a lépés számával, sorával és magyarázatával")};
//: A folder dialog's title.
constexpr toolkit::UiText picturesFolder{"viewer::handouts", QT_TRANSLATE_NOOP("viewer::handouts", "Mappa a képeknek")};
constexpr toolkit::UiText picturesPdfTitle{"viewer::handouts",
                                           QT_TRANSLATE_NOOP("viewer::handouts", "Futás mentése PDF-be")};
//: The suggested PDF file name (no extension); %1: the graph file's name. Keep it a plain file name.
constexpr toolkit::UiText picturesPdfName{"viewer::handouts", QT_TRANSLATE_NOOP("viewer::handouts", "%1-futas")};
} // namespace texts

} // namespace

int WalkFrame::buildHandoutControls(int x, int top)
{
    QWidget* controls = panel(ControlsPlace);
    handoutButton = new QPushButton(texts::handouts, controls);
    handoutButton->setAutoDefault(false);
    handoutButton->setToolTip(texts::handoutsTip);
    handoutButton->setGeometry(x, top, QFontMetrics(handoutButton->font()).horizontalAdvance(texts::handouts) + 20, 23);
    auto* menu = new QMenu(handoutButton);
    worksheetAction = menu->addAction(texts::worksheet);
    worksheetAction->setToolTip(texts::worksheetTip);
    runPicturesAction = menu->addAction(texts::pictures);
    runPicturesAction->setToolTip(texts::picturesTip);
    menu->setToolTipsVisible(true);
    // The menu opens beside the button and returns at once; its entries act when chosen.
    connect(handoutButton, &QPushButton::clicked, this, widgets::guarded([this, menu](bool) {
                menu->popup(handoutButton->mapToGlobal(QPoint(0, handoutButton->height())));
            }));
    connect(worksheetAction, &QAction::triggered, this, widgets::guarded([this](bool) { worksheetClicked(); }));
    connect(runPicturesAction, &QAction::triggered, this, widgets::guarded([this](bool) { runPicturesClicked(); }));
    return x + handoutButton->width() + 14;
}

QString WalkFrame::graphName() const
{
    return walk::graphNameOf(fileName_);
}

void WalkFrame::worksheetClicked()
{
    if (!recording_ || picking_)
        return;
    const QString fileName = widgets::chooseSaveFile(this, texts::worksheetTitle, {texts::worksheetFilter},
                                                     texts::worksheetName.arg(QFileInfo(fileName_).completeBaseName()))
                                 .fileName;
    if (!fileName.isEmpty())
        saveWorksheet(fileName);
}

void WalkFrame::saveWorksheet(const QString& fileName)
{
    if (!recording_)
        return;
    checkWorksheetFile(fileName);
    writeWorksheet(walk::makeWorksheet(*walk_, graphPanel->graph, *recording_, graphName(), fileName_, runStart_),
                   fileName);
}

void WalkFrame::runPicturesClicked()
{
    if (!recording_ || picking_)
        return;
    const bool hasQuestions = !walk_->questions(graphPanel->graph, *recording_).empty();
    RunPicturesDialog dialog(this, hasQuestions, recording_->pauseCount());
    if (dialog.exec() != RunPicturesDialog::resultOk)
        return;
    const RunPictureChoice choice = dialog.choice();
    QString target;
    if (choice.format == RunPictureChoice::Format::Png)
        target = widgets::chooseFile(this, widgets::FileDialogMode::Folder, texts::picturesFolder, {},
                                     QFileInfo(fileName_).absolutePath())
                     .fileName;
    else
        target = widgets::chooseSaveFile(this, texts::picturesPdfTitle, {texts::worksheetFilter},
                                         texts::picturesPdfName.arg(QFileInfo(fileName_).completeBaseName()))
                     .fileName;
    if (!target.isEmpty())
        saveRunPictures(choice, target);
}

QStringList WalkFrame::saveRunPictures(const RunPictureChoice& choice, const QString& target)
{
    if (!recording_)
        return {};
    const std::vector<Slide> slides = runSlides(*walk_, graphPanel->graph, *recording_, choice);
    return viewer::saveRunPictures(*walk_, *recording_, graphPanel->scene(), slides, choice.format, target);
}

} // namespace viewer
