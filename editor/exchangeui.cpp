#include "editor/exchangeui.h"

#include "editor/edit.h"
#include "editor/mained.h"
#include "editor/texts.h"
#include "editor/ujgrf.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/filedialog.h"

#include <QFileInfo>
#include <algorithm>

namespace editor {

namespace t = texts::exchange;

namespace {

// A picture grows with the graph up to this many pixels a side.
constexpr int maxPictureSide = 4000;

// The kinds a save dialog offers: pictures, and for export also the two exchange formats.
std::vector<drawing::PictureKind> exportKinds()
{
    std::vector<drawing::PictureKind> kinds = {{t::dotFilter, 1}, {t::graphmlFilter, 1}};
    const auto& pictures = drawing::pictureKinds();
    kinds.insert(kinds.end(), pictures.begin(), pictures.end());
    return kinds;
}

struct Target {
    QString fileName; // empty when the user gave none
    int scale = 1;
};

// Asks for the file to write, and whether an existing one may be replaced. The suggested name
// has no extension: the chosen filter gives it, unless the user types another.
Target askForTarget(QWidget* parent, const QString& caption, const std::vector<drawing::PictureKind>& kinds,
                    const QString& suggested)
{
    QStringList filters;
    for (const drawing::PictureKind& kind : kinds)
        filters << kind.filter;
    const toolkit::FileChoice choice = toolkit::chooseSaveFile(parent, caption, filters, suggested);
    if (choice.fileName.isEmpty())
        return {};
    return {choice.fileName, kinds[std::size_t(std::clamp(choice.filter, 0, int(kinds.size()) - 1))].scale};
}

} // namespace

drawing::GraphScene editorLook()
{
    drawing::GraphScene scene;
    scene.background = Tedit::formColor;
    scene.edgeColor = toolkit::clBlack;
    scene.labelColor = Tedit::labelColor;
    scene.labelBrush = toolkit::BrushStyle::Solid;
    scene.labelBoxColor = toolkit::clWhite;
    scene.font = toolkit::uiFont(11);
    return scene;
}

drawing::GraphScene editorScene(const Tgraf& graf)
{
    drawing::GraphScene scene = editorLook();
    scene.graf = &graf;
    QSize size = exchange::layoutArea;
    for (int v = 1; v <= std::clamp<int>(graf.count, 0, Tgraf::capacity); ++v) {
        const Coord& c = graf.coords[std::size_t(v)];
        // Room for the marker and a little more; far coordinates are not followed.
        size = size.expandedTo(QSize(std::clamp(c.x + TSzogPont::size, 0, maxPictureSide),
                                     std::clamp(c.y + TSzogPont::size, 0, maxPictureSide)));
    }
    scene.size = size;
    return scene;
}

void writeGraphAs(const Tgraf& graf, const QString& fileName, const QString& what, int scale)
{
    if (exchange::formatOf(fileName))
        exchange::exportFile(graf, fileName, what);
    else if (drawing::pictureFormatOf(fileName))
        drawing::savePicture(editorScene(graf), fileName, scale);
    else
        throw toolkit::Error(t::unknownExtension.arg(fileName));
}

void importGraph(Tmained& mained)
{
    if (!mained.ujgrf || mained.readOnly())
        return;
    const toolkit::FileChoice source =
        toolkit::chooseFile(&mained, toolkit::FileDialogMode::Open, t::importCaption, {t::graphFilter, t::allFilter});
    if (source.fileName.isEmpty())
        return;
    // Bad input is reported here, before anything is asked or written.
    const Tgraf graf = exchange::importFile(source.fileName);

    // The name and file name, with the rules of "Új Gráf"; the kind comes from the file.
    Tujgrf& dialog = *mained.ujgrf;
    const QString base = QFileInfo(source.fileName).completeBaseName();
    dialog.namet->setText(base.left(catalogue::maxNameLength));
    dialog.filen->setText(base.left(catalogue::maxNameLength - 4) + QStringLiteral(".txt"));
    dialog.irany->hide();
    dialog.suly->hide();
    const QString caption = dialog.windowTitle();
    dialog.setWindowTitle(t::importDialogCaption);
    const int result = dialog.exec();
    dialog.setWindowTitle(caption);
    dialog.irany->show();
    dialog.suly->show();
    if (result != Tujgrf::resultOk)
        return;
    mained.addGraph(dialog.namet->text(), dialog.filen->text(), graf);
}

void exportGraph(Tmained& mained)
{
    const int row = mained.selectedFileRow();
    if (row == 0)
        return;
    const QString name = mained.grafok->cell(catalogue::NameCol, row);
    const QString file = mained.grafok->cell(catalogue::FileCol, row);
    Tgraf graf;
    graf.load(file);
    const Target target = askForTarget(&mained, t::exportCaption, exportKinds(), QFileInfo(file).completeBaseName());
    if (target.fileName.isEmpty())
        return;
    writeGraphAs(graf, target.fileName, name, target.scale);
}

void saveFormPicture(Tedit& form)
{
    if (!form.graf)
        return;
    const Target target =
        askForTarget(&form, t::pictureCaption, drawing::pictureKinds(), QFileInfo(form.fname).completeBaseName());
    if (target.fileName.isEmpty() || !form.graf)
        return;
    drawing::savePicture(form.scene(), target.fileName, target.scale);
}

} // namespace editor
