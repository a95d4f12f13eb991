// The viewer's main window: its controls, the start-up order and the buttons that open the
// walkthroughs on the selected catalogue row.
#include "toolkit/articles.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/mainwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"
#include "walk_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;
using viewer::ViewerMainWindow;

namespace {

// A catalogue whose entries name graphs of three vertices and two edges.
QByteArray catalogueBytesOf(const std::vector<std::pair<QString, QString>>& entries)
{
    // Every entry is given three vertices and two edges whatever file it names. The buttons read
    // the graph from the file itself, so these counts only have to make the catalogue well formed.
    std::vector<test_graphs::CatalogueEntry> list;
    for (const auto& [name, file] : entries)
        list.push_back({name, file, 3, 2});
    return test_graphs::catalogueBytes(list);
}
// Presses a button whose handler shows a walkthrough modally; looks at the window while it is
// shown and closes it. Returns whether the window was shown.
bool pressAndLook(QPushButton* button, viewer::WalkFrame* window, const std::function<void()>& look)
{
    // Set only from inside the timer's slot, and only if the walkthrough was actually visible when
    // the slot ran.
    bool shown = false;
    // The slot captures shown, window and look by reference. That is sound because the timer dies
    // at the end of this function, so it cannot fire once they are out of scope.
    QTimer timer; // fires inside the modal showing; gone with this function if it never did
    timer.setSingleShot(true);
    // The visibility check keeps the slot from counting a refusal as a showing. If the handler
    // never showed the window, shown stays false and nothing is closed. With window as the context
    // object, the connection also ends if the walkthrough is destroyed.
    QObject::connect(&timer, &QTimer::timeout, window, [&] {
        if (window->isVisible()) {
            shown = true;
            if (look)
                look();
            // Closing the window is what ends the modal showing. Without it the click below would
            // never return and the test would hang.
            window->close();
        }
    });
    // A zero interval queues the timeout before the click, so it is handled by the first event
    // loop that runs. When the handler shows the window modally, that is the modal loop.
    timer.start(0);
    QTest::mouseClick(button, Qt::LeftButton);
    return shown;
}

// Every file of the folder with its bytes.
std::map<QString, QByteArray> folderBytes(const QString& path)
{
    std::map<QString, QByteArray> files;
    // Hidden files are listed too, so a dot file created during the session is also caught.
    // Subfolders are not entered. Keying the map by name makes the comparison independent of
    // listing order.
    for (const QString& name : QDir(path).entryList(QDir::Files | QDir::Hidden))
        files[name] = testing_support::readBytes(QDir(path).filePath(name));
    return files;
}

} // namespace

TEST(ViewerMain, LayoutTextsAndTabOrder)
{
    WorkDir dir;
    MessageRecorder messages;
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytesOf({{"Egy", "egy.grf"}}));
    const auto mainWindow = viewer::createViewer();
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("Gráfbejáró – Gráfok"));
    // The main window's position is fixed by its design, not left to the window manager.
    EXPECT_EQ(mainWindow->pos(), QPoint(155, 195));
    struct Button {
        QPushButton* button;
        const char* caption;
        int top;
        bool enabled;
    };
    // One column, 24 pixels apart; the disabled placeholder "Depth Bejárás" gave its place.
    const Button buttons[] = {{mainWindow->depthFirstButton, "Mélységi bejárás", 40, true},
                              {mainWindow->breadthFirstButton, "Szélességi bejárás", 64, true},
                              {mainWindow->floydButton, "Floyd–Warshall-algoritmus", 88, true},
                              {mainWindow->dijkstraButton, "Dijkstra-algoritmus", 112, true},
                              {mainWindow->bellmanFordButton, "Bellman–Ford-algoritmus", 136, true},
                              {mainWindow->primButton, "Prim-algoritmus", 160, true},
                              {mainWindow->kruskalButton, "Kruskal-algoritmus", 184, true},
                              {mainWindow->topologicalOrderButton, "Topologikus rendezés", 208, true},
                              {mainWindow->exitButton, "Kilépés", 552, true}};
    // The first button's width is the reference every button in the column must share.
    const int width = mainWindow->depthFirstButton->width();
    EXPECT_GE(width, 135);
    for (const Button& b : buttons) {
        EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
        // All buttons stand at x = 512 and are 22 pixels high. The algorithm buttons start at 40
        // and step by 24 (40, 64, … 208), while the exit button sits apart at 552 near the bottom.
        EXPECT_EQ(b.button->geometry(), QRect(512, b.top, width, 22)) << b.caption;
        EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.caption;
        // The caption must fit with 6 pixels to spare. For example, with a width of 135 the text
        // may be at most 129 pixels wide, so long Hungarian captions are not clipped.
        EXPECT_LE(QFontMetrics(b.button->font()).horizontalAdvance(b.button->text()), width - 6) << b.caption;
        EXPECT_TRUE(mainWindow->rect().contains(b.button->geometry())) << b.caption;
    }
    // It fits a 1366 x 768 screen with a taskbar (40 pixels), its frame (30 pixels) included.
    EXPECT_LE(mainWindow->width() + 16, 1366);
    // Client height plus 30 for the frame and 40 for the taskbar must not exceed 768, so the
    // client area may be at most 698 pixels high.
    EXPECT_LE(mainWindow->height() + 30 + 40, 768);
    EXPECT_EQ(mainWindow->algorithmsLabel->text(), QStringLiteral("Algoritmusok:"));
    // The grid's right edge is 16 + 489 = 505, which leaves 7 pixels before the button column at
    // 512. Its bottom edge is 16 + 561 = 577.
    EXPECT_EQ(mainWindow->catalogueGrid->geometry(), QRect(16, 16, 489, 561));
    EXPECT_TRUE(mainWindow->rect().contains(mainWindow->catalogueGrid->geometry()));
    // The grid comes first, then the exit button, then the algorithm buttons from top to bottom.
    const QList<QWidget*> order = {mainWindow->catalogueGrid,     mainWindow->exitButton,
                                   mainWindow->depthFirstButton,  mainWindow->breadthFirstButton,
                                   mainWindow->floydButton,       mainWindow->dijkstraButton,
                                   mainWindow->bellmanFordButton, mainWindow->primButton,
                                   mainWindow->kruskalButton,     mainWindow->topologicalOrderButton};
    // The focus chain, walked from the grid, meets the controls in this order (the grid's own
    // parts lie between them).
    QList<QWidget*> met;
    // The focus chain is circular, so the walk stops when it returns to the grid. Widgets not in
    // order, such as the grid's scroll bars and viewport, are skipped. Repeats are recorded only
    // once.
    QWidget* w = mainWindow->catalogueGrid;
    do {
        if (order.contains(w) && !met.contains(w))
            met << w;
        w = w->nextInFocusChain();
    } while (w != mainWindow->catalogueGrid);
    EXPECT_EQ(met, order);
}

TEST(ViewerMain, StartUpReadsTheCatalogueAndMakesNoWalkthroughYet)
{
    WorkDir dir;
    MessageRecorder messages;
    testing_support::writeBytes(QStringLiteral("grafok.txt"),
                                catalogueBytesOf({{"Egy", "egy.grf"}, {"Ketto", "ketto.grf"}}));
    const auto mainWindow = viewer::createViewer();
    // Reading a well-formed catalogue raises no message at all.
    EXPECT_TRUE(messages.texts.isEmpty());
    EXPECT_EQ(mainWindow->catalogueGrid->entryCount(), 2);
    // Entries are counted from 1, and the first one is selected without any click.
    EXPECT_EQ(mainWindow->catalogueGrid->selectedEntry(), 1);
    EXPECT_FALSE(mainWindow->isVisible());
    // createViewer neither shows the main window nor builds any walkthrough. Windows appear only
    // when asked for, as the next test checks.
    EXPECT_TRUE(mainWindow->madeWindows().isEmpty());
    EXPECT_TRUE(mainWindow->findChildren<QDialog*>().isEmpty());
}

TEST(ViewerMain, AWalkthroughIsMadeWhenFirstAskedForAndKept)
{
    WorkDir dir;
    MessageRecorder messages;
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytesOf({{"Egy", "egy.grf"}}));
    const auto mainWindow = viewer::createViewer();
    // Each window, hidden, owned by the main window, with its caption; asked for again, the same.
    using Make = viewer::WalkFrame* (*)(ViewerMainWindow&);
    const std::pair<Make, QString> windows[] = {
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.depthFirstWindow(); }, "Mélységi bejárás"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.breadthFirstWindow(); }, "Szélességi bejárás"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.floydWindow(); }, "Floyd–Warshall-algoritmus"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.dijkstraWindow(); }, "Dijkstra-algoritmus"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.bellmanFordWindow(); }, "Bellman–Ford-algoritmus"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.primWindow(); }, "Prim-algoritmus"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.kruskalWindow(); }, "Kruskal-algoritmus"},
        {[](ViewerMainWindow& m) -> viewer::WalkFrame* { return m.topologicalOrderWindow(); }, "Topologikus rendezés"}};
    QList<viewer::WalkFrame*> made;
    // made grows in the order the getters are first called. madeWindows must match it after each
    // step, which checks both the creation order and that nothing was built ahead of time.
    for (const auto& [make, title] : windows) {
        viewer::WalkFrame* window = make(*mainWindow);
        ASSERT_NE(window, nullptr) << title.toStdString();
        made << window;
        EXPECT_EQ(mainWindow->madeWindows(), made) << title.toStdString();
        // A second call must return the very same object, so each walkthrough is made once and
        // kept.
        EXPECT_EQ(make(*mainWindow), window) << title.toStdString();
        EXPECT_EQ(window->parent(), mainWindow.get());
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), title);
    }
}

TEST(ViewerMain, AButtonWithNothingToOpenMakesNoWindow)
{
    WorkDir dir;
    MessageRecorder messages;
    const auto mainWindow = viewer::createViewer(); // no catalogue: nothing to open
    mainWindow->show();
    // The message about the missing catalogue is dropped here, so only messages from the clicks
    // are counted.
    messages.texts.clear();
    for (QPushButton* button : {mainWindow->depthFirstButton, mainWindow->floydButton, mainWindow->kruskalButton})
        QTest::mouseClick(button, Qt::LeftButton);
    // One message per click, and no window made. A refusal is decided before any walkthrough is
    // built.
    EXPECT_EQ(messages.texts.size(), 3);
    EXPECT_TRUE(mainWindow->madeWindows().isEmpty());
}

TEST(ViewerMain, AMissingCatalogueIsReportedAndTheWindowComesUp)
{
    WorkDir dir;
    MessageRecorder messages;
    const auto mainWindow = viewer::createViewer();
    // The missing catalogue is reported once during start-up, yet createViewer still returns a
    // usable window.
    EXPECT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(mainWindow->catalogueGrid->entryCount(), 0);
    // The getter builds the window even with an empty catalogue. This lets pressAndLook watch a
    // window that really exists.
    ASSERT_NE(mainWindow->depthFirstWindow(), nullptr);
    // With no entry the walkthroughs are refused with a message.
    mainWindow->show();
    EXPECT_FALSE(pressAndLook(mainWindow->depthFirstButton, mainWindow->depthFirstWindow(), {}));
    EXPECT_FALSE(pressAndLook(mainWindow->breadthFirstButton, mainWindow->breadthFirstWindow(), {}));
    // The three messages are the start-up report plus one refusal for each of the two presses.
    ASSERT_EQ(messages.texts.size(), 3);
    EXPECT_EQ(messages.texts[1], QStringLiteral("A gráfok listája üres: nincs megnyitható gráf."));
    // The main window is still enabled, so a refused press leaves nothing modal behind.
    EXPECT_TRUE(mainWindow->isEnabled());
}

// A first line promising more entries than present, or an entry that cannot be read: the
// message says what the grid shows.
TEST(ViewerMain, TheMessageAboutABrokenCatalogueSaysWhatIsShown)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int shown;
        QString message;
    };
    const QByteArray two = catalogueBytesOf({{"Egy", "egy.grf"}, {"Ketto", "ketto.grf"}});
    QByteArray promising = two;
    // The single byte at position 0 is replaced by "900000". The expected message implies that
    // byte is the first line's entry count, which now promises far more entries than the two that
    // follow.
    promising.replace(0, 1, "900000");
    QByteArray broken = two;
    // The line after the second file name becomes a word instead of a number. That makes the
    // second entry unreadable while the first stays intact.
    broken.replace("ketto.grf\r\n3", "ketto.grf\r\nhárom");
    const Case cases[] = {
        {"promising more", promising, 2,
         QStringLiteral("A „grafok.txt” katalógus első sora 900000 bejegyzést ígér, de csak 2 található meg "
                        "benne; a táblázat a megtalált 2 bejegyzést mutatja.")},
        {"broken second entry", broken, 1,
         QStringLiteral("A táblázat a hiba előtt hiánytalanul beolvasott 1 bejegyzést mutatja.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        MessageRecorder messages;
        testing_support::writeBytes(QStringLiteral("grafok.txt"), c.bytes);
        const auto mainWindow = viewer::createViewer();
        ASSERT_EQ(messages.texts.size(), 1);
        // Only the end of the message is checked. Any text before it, such as a description of
        // where the catalogue broke, is left free.
        EXPECT_TRUE(messages.texts[0].endsWith(c.message)) << messages.texts[0].toStdString();
        EXPECT_EQ(mainWindow->catalogueGrid->entryCount(), c.shown);
        // Even a partly read catalogue starts with its first entry selected.
        EXPECT_EQ(mainWindow->catalogueGrid->selectedEntry(), 1);
    }
}

// The buttons that open a walkthrough, with the window each opens.
enum class Opens { DepthFirst, BreadthFirst, FloydWarshall, Dijkstra, BellmanFord, Prim, Kruskal, TopologicalOrder };

struct OpenCase {
    const char* name;
    Opens opens;
};

// Calling a window getter here builds that walkthrough if it does not exist yet. So every test
// below holds a real window before the button is pressed.
std::pair<QPushButton*, viewer::WalkFrame*> buttonAndWindow(ViewerMainWindow& mainWindow, Opens opens)
{
    switch (opens) {
    case Opens::DepthFirst:
        return {mainWindow.depthFirstButton, mainWindow.depthFirstWindow()};
    case Opens::BreadthFirst:
        return {mainWindow.breadthFirstButton, mainWindow.breadthFirstWindow()};
    case Opens::FloydWarshall:
        return {mainWindow.floydButton, mainWindow.floydWindow()};
    case Opens::Dijkstra:
        return {mainWindow.dijkstraButton, mainWindow.dijkstraWindow()};
    case Opens::BellmanFord:
        return {mainWindow.bellmanFordButton, mainWindow.bellmanFordWindow()};
    case Opens::Prim:
        return {mainWindow.primButton, mainWindow.primWindow()};
    case Opens::Kruskal:
        return {mainWindow.kruskalButton, mainWindow.kruskalWindow()};
    case Opens::TopologicalOrder:
        // TopologicalOrder leaves the switch and falls through to the final return. That return
        // also covers any value outside the enumerators, so every path returns a pair.
        break;
    }
    return {mainWindow.topologicalOrderButton, mainWindow.topologicalOrderWindow()};
}

class OpenWalkthrough : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenWalkthrough, ButtonsActOnTheTopSelectedRow)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("a.grf"), 2, false, {{1, 2}});
    writeGraph(QStringLiteral("b.grf"), 4, true, {{1, 2}, {3, 4}});
    // Only a.grf and b.grf are loaded below. The three files differ in vertex count, so the loaded
    // graph's count shows which row the button acted on.
    writeGraph(QStringLiteral("c.grf"), 5, false, {});
    testing_support::writeBytes(QStringLiteral("grafok.txt"),
                                catalogueBytesOf({{"A", "a.grf"}, {"B", "b.grf"}, {"C", "c.grf"}}));
    const auto mainWindow = viewer::createViewer();
    mainWindow->show();
    const auto [button, window] = buttonAndWindow(*mainWindow, GetParam().opens);

    // Without a click the first entry is selected.
    int count = -1;
    bool mainDisabled = false;
    // The look lambda runs while the window is modal. It records the loaded vertex count and
    // whether the main window was blocked, either by being disabled or by the walkthrough being
    // the active modal widget.
    EXPECT_TRUE(pressAndLook(button, window, [&] {
        count = window->graphPanel->graph.count;
        mainDisabled = !mainWindow->isEnabled() || QApplication::activeModalWidget() == window;
    }));
    // Two vertices means a.grf, the first entry, was loaded.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(mainDisabled);

    // Rows 2 and 3 selected: the uppermost one counts.
    mainWindow->catalogueGrid->clearSelection();
    // The range covers zero-based rows 1 and 2 and columns 0 to 5, so entries B and C are
    // selected.
    mainWindow->catalogueGrid->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 5), true);
    // topSelectedRow counts from 1, so 2 means entry B is the uppermost selected row.
    ASSERT_EQ(mainWindow->catalogueGrid->topSelectedRow(), 2);
    QStringList matrixRow;
    EXPECT_TRUE(pressAndLook(button, window, [&] {
        count = window->graphPanel->graph.count;
        // The same window is reused. The four vertices and this matrix row come from b.grf, which
        // shows the window was refilled rather than still holding a.grf.
        matrixRow = gridRow(*window->matrixGrid, 1, 5);
    }));
    EXPECT_EQ(count, 4);
    EXPECT_EQ(matrixRow, (QStringList{"1", "0", "1", "0", "0"}));
    // A successful opening shows no message.
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_P(OpenWalkthrough, AGraphThatCannotBeReadIsReportedAndTheWindowIsNotShown)
{
    WorkDir dir;
    MessageRecorder messages;
    // The bytes are malformed graph data containing a non-numeric token. The second catalogue
    // entry names a file that is never written.
    testing_support::writeBytes(QStringLiteral("bad.grf"), "2\r\n0\r\n0\r\n0 x \r\n");
    testing_support::writeBytes(QStringLiteral("grafok.txt"),
                                catalogueBytesOf({{"Rossz", "bad.grf"}, {"Nincs", "nincs.grf"}}));
    const auto mainWindow = viewer::createViewer();
    mainWindow->show();
    const auto [button, window] = buttonAndWindow(*mainWindow, GetParam().opens);
    EXPECT_FALSE(pressAndLook(button, window, {}));
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("bad.grf"))) << messages.texts[0].toStdString();
    // A failed read leaves the window without a graph: the count stays 0.
    EXPECT_EQ(window->graphPanel->graph.count, 0);

    // Rows are counted from 1, so this selects the entry whose file does not exist.
    mainWindow->catalogueGrid->selectGridRow(2);
    EXPECT_FALSE(pressAndLook(button, window, {}));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_TRUE(messages.texts[1].contains(QStringLiteral("nincs.grf"))) << messages.texts[1].toStdString();
    EXPECT_FALSE(window->isVisible());
    // After two refused openings the window is still hidden and the main window still enabled.
    EXPECT_TRUE(mainWindow->isEnabled());
}

TEST_P(OpenWalkthrough, ARowWithoutAFileNameIsRefused)
{
    WorkDir dir;
    MessageRecorder messages;
    // The only entry has an empty file name.
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytesOf({{"Nevtelen", ""}}));
    const auto mainWindow = viewer::createViewer();
    mainWindow->show();
    const auto [button, window] = buttonAndWindow(*mainWindow, GetParam().opens);
    EXPECT_FALSE(pressAndLook(button, window, {}));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral(
                                  "A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.")});

    // No row selected at all.
    mainWindow->catalogueGrid->clearSelection();
    // With no selection the refusal gives a different message from the empty-file-name case.
    EXPECT_FALSE(pressAndLook(button, window, {}));
    ASSERT_EQ(messages.texts.size(), 2);
    EXPECT_EQ(messages.texts[1], QStringLiteral("Nincs kiválasztott gráf: válasszon ki egy sort a listából."));
}

// A catalogue entry whose file is not a graph file of the working folder is not opened, however
// good a graph the file holds; the message names the entry and says why.
TEST_P(OpenWalkthrough, OnlyGraphFilesOfTheWorkingFolderAreOpened)
{
    WorkDir dir;
    MessageRecorder messages;
    // A temporary folder outside the working folder. It holds a valid graph reachable only by a
    // path or link that leaves the working folder.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    writeGraph(QStringLiteral("a.grf"), 2, false, {{1, 2}});
    writeGraph(elsewhere.filePath(QStringLiteral("b.grf")), 3, false, {{1, 2}});
    QDir().mkdir(QStringLiteral("sub"));
    writeGraph(QStringLiteral("sub/c.grf"), 3, false, {{1, 2}});
    // link.grf lies in the working folder but points to the graph outside it.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("b.grf")), QStringLiteral("link.grf")));
    // A relative path that climbs out of the working folder through "..". Whatever it resolves to,
    // it names a folder, and that is the reason for refusing it.
    const QByteArray parent = "../" + QFileInfo(elsewhere.path()).fileName().toUtf8() + "/b.grf";
    struct Case {
        QByteArray name;
        QByteArray file;
        const char* why;
    };
    const Case cases[] = {
        {"Fent", parent, "mappát is megnevez"},
        {"Lent", "sub/c.grf", "mappát is megnevez"},
        {"Teljes", dir.path(QStringLiteral("a.grf")).toUtf8(), "mappát is megnevez"},
        {"Link", "link.grf", "a munkamappán kívülre mutató szimbolikus link"},
        {"Katalogus", "grafok.txt", "a katalógus saját fájlja"},
    };
    std::vector<std::pair<QString, QString>> entries;
    for (const Case& c : cases)
        entries.emplace_back(QString::fromUtf8(c.name), QString::fromUtf8(c.file));
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytesOf(entries));
    const auto mainWindow = viewer::createViewer();
    mainWindow->show();
    const auto [button, window] = buttonAndWindow(*mainWindow, GetParam().opens);
    // Catalogue rows count from 1, so case k is selected as row k + 1.
    for (int k = 0; k < int(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name.toStdString());
        // Each case must produce exactly one message, so earlier ones are cleared.
        messages.texts.clear();
        mainWindow->catalogueGrid->selectGridRow(k + 1);
        EXPECT_FALSE(pressAndLook(button, window, {}));
        ASSERT_EQ(messages.texts.size(), 1);
        const QString& message = messages.texts[0];
        // chooseArticles fills in the article that goes before the entry's name. The message must
        // start with the same phrase built the same way.
        EXPECT_TRUE(message.startsWith(
            toolkit::chooseArticles(QStringLiteral("A(z) „%1” gráf fájlneve").arg(QString::fromUtf8(c.name)))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
        EXPECT_EQ(window->graphPanel->graph.count, 0);
        EXPECT_TRUE(mainWindow->isEnabled());
    }
}

// Each TEST_P above runs once per button, eight times in all. The case's name becomes the
// test-name suffix, so a failure names the button.
INSTANTIATE_TEST_SUITE_P(
    Buttons, OpenWalkthrough,
    ::testing::Values(OpenCase{"DepthFirst", Opens::DepthFirst}, OpenCase{"BreadthFirst", Opens::BreadthFirst},
                      OpenCase{"FloydWarshall", Opens::FloydWarshall}, OpenCase{"Dijkstra", Opens::Dijkstra},
                      OpenCase{"BellmanFord", Opens::BellmanFord}, OpenCase{"Prim", Opens::Prim},
                      OpenCase{"Kruskal", Opens::Kruskal}, OpenCase{"TopologicalOrder", Opens::TopologicalOrder}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole session: open every walkthrough, run it, close it and leave: no file changes.
TEST(ViewerMain, TheViewerNeverWritesAFile)
{
    WorkDir dir;
    MessageRecorder messages;
    writeGraph(QStringLiteral("a.grf"), 3, false, {{1, 2}, {2, 3}});
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytesOf({{"A", "a.grf"}}));
    // The snapshot is taken after the inputs are written and before the viewer starts. Anything
    // the viewer creates, removes or alters in the folder then shows up in the final comparison.
    const auto before = folderBytes(dir.root());
    const auto mainWindow = viewer::createViewer();
    mainWindow->show();
    // Only these four walkthroughs are driven through a whole session here.
    for (const Opens opens : {Opens::DepthFirst, Opens::BreadthFirst, Opens::FloydWarshall, Opens::Dijkstra}) {
        const auto [button, window] = buttonAndWindow(*mainWindow, opens);
        std::vector<int> lines;
        EXPECT_TRUE(pressAndLook(button, window, [&] {
            // Drag a vertex, then run to the end.
            drawing::VertexMarker* marker = window->graphPanel->markers[2];
            // The drag moves vertex 2 from (9, 9) to (30, 40) in the marker's own coordinates. A
            // moved layout is one thing a viewer might be tempted to save.
            QTest::mousePress(marker, Qt::LeftButton, {}, QPoint(9, 9));
            QTest::mouseMove(marker, QPoint(30, 40));
            QTest::mouseRelease(marker, Qt::LeftButton, {}, QPoint(30, 40));
            RunDriver driver(*window, 1);
            driver.run();
            lines = driver.lines;
        }));
        // A non-empty record of lines shows the run actually advanced before the window was
        // closed.
        EXPECT_FALSE(lines.empty());
    }
    QTest::mouseClick(mainWindow->exitButton, Qt::LeftButton);
    EXPECT_FALSE(mainWindow->isVisible());
    // Every file, hidden ones included, must be byte for byte as before.
    EXPECT_EQ(folderBytes(dir.root()), before);
}
