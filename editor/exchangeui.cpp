#include "editor/exchangeui.h"

#include "editor/grapheditdialog.h"
#include "editor/mainwindow.h"
#include "editor/newgraphdialog.h"
#include "editor/texts.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/filedialog.h"
#include "widgets/message.h"

#include <QFileInfo>
#include <algorithm>

namespace editor {

namespace t = texts::exchange;

namespace {

// A picture grows with the graph up to this many pixels a side.
constexpr int maxPictureSide = 4000;

// The import's message lists up to this many vertex names a line each, more in a paragraph, so
// that the box stays within a laptop's screen.
constexpr std::size_t maxNameLines = 20;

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
    const widgets::FileChoice choice = widgets::chooseSaveFile(parent, caption, filters, suggested);
    if (choice.fileName.isEmpty())
        return {};
    return {choice.fileName, kinds[std::size_t(std::clamp(choice.filter, 0, int(kinds.size()) - 1))].scale};
}

} // namespace

drawing::GraphScene editorLook()
{
    drawing::GraphScene scene;
    scene.background = GraphEditDialog::formColor;
    scene.edgeColor = toolkit::clBlack;
    scene.labelColor = GraphEditDialog::labelColor;
    scene.labelBrush = widgets::BrushStyle::Solid;
    scene.labelBoxColor = toolkit::clWhite;
    scene.font = widgets::uiFont(11);
    return scene;
}

drawing::GraphScene editorScene(const graph::Graph& graph)
{
    drawing::GraphScene scene = editorLook();
    scene.graph = &graph;
    QSize size = exchange::editFormArea;
    for (int v = 1; v <= std::clamp<int>(graph.count, 0, graph::Graph::capacity); ++v) {
        const graph::Coord& c = graph.coords[std::size_t(v)];
        // Room for the marker and a little more; far coordinates are not followed.
        size = size.expandedTo(QSize(std::clamp(c.x + drawing::VertexMarker::size, 0, maxPictureSide),
                                     std::clamp(c.y + drawing::VertexMarker::size, 0, maxPictureSide)));
    }
    scene.size = size;
    return scene;
}

void writeGraphAs(const graph::Graph& graph, const QString& fileName, const QString& what, int scale)
{
    if (exchange::formatOf(fileName))
        exchange::exportFile(graph, fileName, what);
    else if (drawing::pictureFormatOf(fileName))
        drawing::savePicture(editorScene(graph), fileName, scale);
    else
        throw toolkit::Error(t::unknownExtension.arg(fileName));
}

void importGraph(EditorMainWindow& mainWindow)
{
    if (!mainWindow.newGraphDialog || mainWindow.readOnly())
        return;
    const widgets::FileChoice source = widgets::chooseFile(&mainWindow, widgets::FileDialogMode::Open, t::importCaption,
                                                           {t::graphFilter, t::allFilter});
    if (source.fileName.isEmpty())
        return;
    // Bad input is reported here, before anything is asked or written.
    const exchange::Import imported = exchange::importFile(source.fileName);
    const graph::Graph& graph = imported.graph;

    // The name and file name, with the rules of "Új gráf"; the kind comes from the file.
    NewGraphDialog& dialog = *mainWindow.newGraphDialog;
    const QString base = QFileInfo(source.fileName).completeBaseName();
    if (!dialog.askNames(t::importDialogCaption, base.left(graph::catalogue::maxNameLength),
                         base.left(graph::catalogue::maxNameLength - 4) + QStringLiteral(".txt")))
        return;
    const int entries = mainWindow.catalogue.count();
    mainWindow.addGraph(dialog.nameEdit->text(), dialog.fileEdit->text(), graph);
    // Once the graph is in the catalogue: the names of its vertices that its file cannot hold.
    const QString names =
        exchange::vertexNamesMessage(imported.names, source.fileName,
                                     imported.names.size() <= maxNameLines ? exchange::NameListing::Lines
                                                                           : exchange::NameListing::Paragraph);
    if (mainWindow.catalogue.count() > entries && !names.isEmpty())
        widgets::showMessage(names);
}

void exportGraph(EditorMainWindow& mainWindow)
{
    const int row = mainWindow.selectedFileRow();
    if (row == 0)
        return;
    const QString name = mainWindow.catalogueGrid->cell(graph::catalogue::NameCol, row);
    const QString file = mainWindow.catalogueGrid->cell(graph::catalogue::FileCol, row);
    graph::Graph graph;
    graph.load(file);
    const Target target =
        askForTarget(&mainWindow, t::exportCaption, exportKinds(), QFileInfo(file).completeBaseName());
    if (target.fileName.isEmpty())
        return;
    graph::checkOutputFile(target.fileName);
    writeGraphAs(graph, target.fileName, name, target.scale);
}

void saveFormPicture(GraphEditDialog& form)
{
    if (!form.document().isOpen())
        return;
    const Target target = askForTarget(&form, t::pictureCaption, drawing::pictureKinds(),
                                       QFileInfo(form.document().fileName()).completeBaseName());
    if (target.fileName.isEmpty() || !form.document().isOpen())
        return;
    graph::checkOutputFile(target.fileName);
    drawing::savePicture(form.scene(), target.fileName, target.scale);
}

} // namespace editor
