#pragma once
// Helpers for driving the editor's windows: modal windows acted on at each showing, marker
// presses at the picks, mouse moves with a held button, and small graph and catalogue files.
#include "common/graphs.h"
#include "common/support.h"
#include "editor/edgeweightdialog.h"
#include "editor/grapheditdialog.h"
#include "editor/mainwindow.h"
#include "editor/newgraphdialog.h"
#include "graph/graph.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace editor_testing {

// Runs one action at each showing of a window, after the showing (inside its modal loop). A
// showing with no action left fails the test and closes the window, so a test never hangs.
class OnShow : public QObject {
public:
    OnShow(QWidget* window, std::deque<std::function<void()>> actions) : window_(window), actions_(std::move(actions))
    {
        window_->installEventFilter(this);
    }
    ~OnShow() override
    {
        if (window_)
            window_->removeEventFilter(this);
    }
    void add(std::function<void()> action) { actions_.push_back(std::move(action)); }
    int showings() const { return showings_; }
    bool done() const { return actions_.empty(); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            ++showings_;
            std::function<void()> action;
            if (!actions_.empty()) {
                action = std::move(actions_.front());
                actions_.pop_front();
            } else {
                ADD_FAILURE() << "a window was shown once more than expected";
                QPointer<QWidget> w = window_;
                action = [w] {
                    if (w)
                        w->close();
                };
            }
            QTimer::singleShot(0, window_, std::move(action));
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::deque<std::function<void()>> actions_;
    int showings_ = 0;
};

// A mouse move to a widget-local point with the given buttons held, as the widget that has
// the mouse captured receives it.
inline void moveMouse(QWidget* widget, QPoint local, Qt::MouseButtons held = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(local), QPointF(widget->mapToGlobal(local)), Qt::NoButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(local), QPointF(widget->mapToGlobal(local)), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void release(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Types text into a widget key by key, letters outside ASCII included.
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_A, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_A, QString(c), Qt::NoModifier);
    }
}

// The next widget after w in the tab order that takes the focus.
inline QWidget* nextFocusable(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (w && w->focusPolicy() == Qt::NoFocus);
    return w;
}

// Presses and releases the marker of vertex v in its middle.
inline void clickMarker(editor::GraphEditDialog& form, int v)
{
    ASSERT_GE(v, 1);
    ASSERT_LE(v, form.markerCount);
    drawing::VertexMarker* marker = form.markers[std::size_t(v - 1)];
    press(marker, QPoint(9, 9));
    release(marker, QPoint(9, 9));
}

// Presses the markers of the listed vertices, one at each wait that finds a pick waiting.
// Other rounds of a wait (a pick already answered) do nothing.
class MarkerPicker {
public:
    MarkerPicker(editor::GraphEditDialog& form, std::deque<int> vertices, std::function<void(int)> beforeEach = {})
        : form_(form), vertices_(std::move(vertices)), beforeEach_(std::move(beforeEach)), driver_([this] { act(); })
    {
    }
    bool done() const { return vertices_.empty(); }
    int picks() const { return picks_; }

private:
    void act()
    {
        if (!form_.picking || vertices_.empty())
            return;
        const int v = vertices_.front();
        vertices_.pop_front();
        if (beforeEach_)
            beforeEach_(picks_);
        ++picks_;
        clickMarker(form_, v);
    }

    editor::GraphEditDialog& form_;
    std::deque<int> vertices_;
    std::function<void(int)> beforeEach_;
    int picks_ = 0;
    testing_support::WaitDriver driver_;
};

// A graph for a fixture file.
struct GraphSetup {
    int count = 0;
    bool directed = false;
    bool weighted = false;
    std::vector<std::tuple<int, int, int>> edges; // a, b, weight: matrix[a][b]
    std::vector<graph::Coord> coords;             // 1..count
};

inline graph::Graph makeGraph(const GraphSetup& setup)
{
    graph::Graph g;
    g.count = setup.count;
    g.directed = setup.directed;
    g.weighted = setup.weighted;
    for (auto [a, b, w] : setup.edges)
        g.matrix[std::size_t(a)][std::size_t(b)] = w;
    for (std::size_t i = 0; i < setup.coords.size(); ++i)
        g.coords[i + 1] = setup.coords[i];
    return g;
}

inline void writeGraph(const QString& fileName, const GraphSetup& setup)
{
    test_graphs::writeGraphFile(fileName, makeGraph(setup));
}

inline graph::Graph readGraph(const QString& fileName)
{
    graph::Graph g;
    g.load(fileName);
    return g;
}

using Entry = test_graphs::CatalogueEntry;
using test_graphs::catalogueBytes;
using test_graphs::writeCatalogue;

// The working folder, the message, question and choice recorders (every question answered
// "Igen", every choice "Mégse", the last of the overwrite question's buttons) and the editor's
// windows, made in that order.
class EditorFixture : public ::testing::Test {
protected:
    testing_support::WorkDir dir;
    testing_support::MessageRecorder messages;
    testing_support::QuestionRecorder questions;
    testing_support::ChoiceRecorder choices{2};
    std::unique_ptr<editor::EditorWindows> windows;

    // Writes the catalogue and the graph files, then starts the windows.
    void start(const std::vector<Entry>& entries = {});
    editor::EditorMainWindow& mainWindow() { return *windows->mainWindow; }
    editor::GraphEditDialog& form() { return *windows->editDialog; }
    views::CatalogueGrid& grid() { return *windows->mainWindow->catalogueGrid; }
    // Opens the form for an entry row and shows it without its modal loop, as the commands
    // see it.
    void openForm(int row);
    // "Új" with the dialog filled in and closed by the given button.
    void newGraph(const QString& name, const QString& file, bool directed, bool weighted, bool ok = true);
    // A catalogue file with LF line ends, so that any rewrite (always CR LF) shows.
    void writeLfCatalogue(const std::vector<Entry>& entries);
};

} // namespace editor_testing
