// Pictures of every window for the user guide, taken offscreen with QWidget::grab():
//   screenshots FOLDER [LANGUAGE]
// opens the windows on a copy of the sample catalogue (in a temporary folder; examples/ is never
// changed): both main windows, the four walkthrough windows in the middle of a run, the edit
// form, the two dialogs and the start offer, and writes one PNG of each into FOLDER. Exits with
// status 1 when a window could not be brought to its state or a message box came up.
// scripts/screenshots.sh builds it, runs it into docs/screenshots/ and optimises the pictures.
#include "editor/edgeweightdialog.h"
#include "editor/grapheditdialog.h"
#include "editor/mainwindow.h"
#include "editor/newgraphdialog.h"
#include "startup/language.h"
#include "startup/startoffer.h"
#include "toolkit/error.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/mainwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "widgets/app.h"
#include "widgets/guard.h"
#include "widgets/message.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int failures = 0;
// The walkthroughs ask for the start vertex in a message box; any other message is a fault.
bool pickAsked = false;

void fail(const QString& what)
{
    std::fprintf(stderr, "screenshots: %s\n", qPrintable(what));
    ++failures;
}

void shoot(QWidget& window, const QString& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QImage image = window.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 2; y += 7)
        for (int x = 0; x < image.width() && colours.size() < 2; x += 7)
            colours.insert(image.pixel(x, y));
    if (colours.size() < 2)
        fail(name + QStringLiteral(": the picture is blank"));
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(file, "PNG"))
        fail(QStringLiteral("cannot write ") + file);
}

// A walkthrough window on a sample graph, half way through a run from vertex 1.
void shootWalk(viewer::WalkFrame& window, const QString& file, const QString& folder, const QString& name)
{
    window.prepare(file);
    window.show();
    pickAsked = true;
    window.startClicked();
    pickAsked = false;
    if (window.picking())
        window.pick(1);
    if (!window.hasRun() || window.pauseCount() < 2) {
        fail(name + QStringLiteral(": no run"));
        return;
    }
    window.goTo(window.pauseCount() / 2);
    // As a laptop's screen of 1366 × 768 with a taskbar shows it, whatever the offscreen
    // platform's own screen.
    window.fitTo(QRect(0, 0, 1366, 728));
    shoot(window, folder, name);
    window.hide();
}

int rowOf(const graph::Catalogue& catalogue, const QString& file)
{
    for (int row = 1; row <= catalogue.count(); ++row)
        if (catalogue.entry(row).file == file)
            return row;
    fail(QStringLiteral("the samples have no ") + file);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only what the offscreen platform says about itself is not wanted on standard error.
    static const QtMessageHandler previousHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")) && !text.contains(QLatin1String("XDG_RUNTIME_DIR")))
            previousHandler(type, context, text);
    });
    QApplication app(argc, argv);
    widgets::setupApplication(app);
    // The windows in the interface's language given ("hu", the default, or "en").
    if ((argc != 2 && argc != 3) || (argc == 3 && !startup::installLanguage(QString::fromLocal8Bit(argv[2])))) {
        std::fprintf(stderr, "usage: screenshots FOLDER [hu|en]\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir work;
    if (!QDir().mkpath(folder) || !work.isValid()) {
        std::fprintf(stderr, "screenshots: cannot make the folders\n");
        return 1;
    }
    const QDir examples(QStringLiteral(EXAMPLES_DIR));
    for (const QString& name : examples.entryList(QDir::Files))
        QFile::copy(examples.filePath(name), QDir(work.path()).filePath(name));
    QDir::setCurrent(work.path());
    widgets::setMessageHook([](const QString& text) {
        if (!pickAsked)
            fail(QStringLiteral("a message: ") + text);
    });

    widgets::guard([&] {
        const std::unique_ptr<viewer::ViewerMainWindow> viewer = viewer::createViewer();
        shoot(*viewer, folder, QStringLiteral("viewer-main"));
        shootWalk(*viewer->depthFirstWindow(), QStringLiteral("varosok.txt"), folder,
                  QStringLiteral("viewer-depth-first"));
        shootWalk(*viewer->breadthFirstWindow(), QStringLiteral("fa.txt"), folder,
                  QStringLiteral("viewer-breadth-first"));
        shootWalk(*viewer->dijkstraWindow(), QStringLiteral("varosok.txt"), folder, QStringLiteral("viewer-dijkstra"));
        shootWalk(*viewer->floydWindow(), QStringLiteral("egyirany.txt"), folder,
                  QStringLiteral("viewer-floyd-warshall"));
        shootWalk(*viewer->bellmanFordWindow(), QStringLiteral("egyirany.txt"), folder,
                  QStringLiteral("viewer-bellman-ford"));
        shootWalk(*viewer->primWindow(), QStringLiteral("erdo.txt"), folder, QStringLiteral("viewer-prim"));
        shootWalk(*viewer->kruskalWindow(), QStringLiteral("erdo.txt"), folder, QStringLiteral("viewer-kruskal"));
        shootWalk(*viewer->topologicalOrderWindow(), QStringLiteral("egyirany.txt"), folder,
                  QStringLiteral("viewer-topological-order"));
        viewer->hide();

        editor::EditorWindows editor;
        shoot(*editor.mainWindow, folder, QStringLiteral("editor-main"));
        editor.editDialog->prepare(editor.mainWindow->catalogue,
                                   rowOf(editor.mainWindow->catalogue, QStringLiteral("varosok.txt")));
        shoot(*editor.editDialog, folder, QStringLiteral("editor-edit-form"));
        editor.editDialog->hide();
        editor.editDialog->release();
        editor.newGraphDialog->nameEdit->setText(QStringLiteral("Kör"));
        editor.newGraphDialog->fileEdit->setText(QStringLiteral("kor.txt"));
        editor.newGraphDialog->directedBox->setChecked(true);
        shoot(*editor.newGraphDialog, folder, QStringLiteral("editor-new-graph"));
        editor.newGraphDialog->hide();
        editor.edgeWeightDialog->weightEdit->setText(QStringLiteral("12"));
        shoot(*editor.edgeWeightDialog, folder, QStringLiteral("editor-edge-length"));
        editor.edgeWeightDialog->hide();
        editor.mainWindow->hide();

        startup::StartOffer offer(
            {QStringLiteral("Gráfbejáró"), QStringLiteral("/home/tanar"), QStringLiteral("/home/tanar/Gráfok"), true});
        shoot(offer, folder, QStringLiteral("start-offer"));
    });
    QDir::setCurrent(folder);
    return failures == 0 ? 0 : 1;
}
