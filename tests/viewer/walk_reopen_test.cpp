// A walkthrough window opened again on another graph: whatever ran before, it shows what a window
// made anew shows on that graph, pixel for pixel and control for control, and its controls, its
// saved steps and its answers to a press on a vertex know only the new graph.
#include "walk_test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace walk_test;
using testing_support::MessageRecorder;
using testing_support::WorkDir;

namespace {

// Everything the user can tell of a window's controls, as text.
QStringList controlsOf(const viewer::WalkFrame& window)
{
    QStringList state;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        state << QStringLiteral("%1 %2 %3")
                     .arg(button->text())
                     .arg(button->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"))
                     .arg(button->isChecked());
    state << QStringLiteral("timeline %1..%2 at %3 %4")
                 .arg(window.timeline->minimum())
                 .arg(window.timeline->maximum())
                 .arg(window.timeline->value())
                 .arg(window.timeline->isEnabled());
    state << window.stepLabel->text();
    state << QStringLiteral("start vertex %1..%2 = %3 %4")
                 .arg(window.startVertexBox->minimum())
                 .arg(window.startVertexBox->maximum())
                 .arg(window.startVertexBox->value())
                 .arg(window.startVertexBox->isEnabled());
    state << QStringLiteral("run %1, %2 pauses, at %3, line %4")
                 .arg(window.hasRun())
                 .arg(window.pauseCount())
                 .arg(window.position())
                 .arg(selectedListingLine(window));
    if (window.noteLabel)
        state << window.note();
    return state;
}

// Where two pictures differ: the rectangle around every differing pixel, and the widget there.
std::string difference(const QImage& a, const QImage& b, const QWidget& window)
{
    if (a.size() != b.size())
        return "sizes differ";
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                where |= QRect(x, y, 1, 1);
    if (where.isNull())
        return {};
    const QWidget* at = window.childAt(where.center());
    return QStringLiteral("pixels differ in %1,%2 %3x%4 (%5)")
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height())
        .arg(at ? QString::fromLatin1(at->metaObject()->className()) : QString())
        .toStdString();
}

// What a window shows at one moment: its controls as text, the graph's and the window's pixels.
struct Snapshot {
    std::string when;
    QStringList controls;
    QImage graph;
    QImage window;
};

Snapshot snapshot(viewer::WalkFrame& window, const std::string& when)
{
    QApplication::processEvents();
    return {when, controlsOf(window), graphPixels(window), window.grab().toImage()};
}

// Shows the window prepared on a graph and plays what the user does after opening it: presses
// "< Vissza", jumps, presses a vertex for an answer and saves the steps, then runs the walk from
// vertex 1 for three steps and to its end; notes what the window shows along the way.
std::vector<Snapshot> play(viewer::WalkFrame& window)
{
    std::vector<Snapshot> seen;
    window.show();
    seen.push_back(snapshot(window, "opened"));
    QTest::mouseClick(window.backButton, Qt::LeftButton);
    window.goTo(3);
    window.answerClick(2);
    window.saveTrace(QStringLiteral("lepesek.txt"));
    seen.push_back(snapshot(window, "after back, a jump, an answer click and saving"));
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    if (window.picking())
        window.pick(1);
    for (int k = 1; k <= 3 && window.running(); ++k) {
        QTest::mouseClick(window.nextButton, Qt::LeftButton);
        seen.push_back(snapshot(window, "step " + std::to_string(k)));
    }
    QTest::mouseClick(window.endButton, Qt::LeftButton);
    seen.push_back(snapshot(window, "at the end"));
    window.close();
    return seen;
}

// Starts a run from vertex 1, takes it to its end and presses the last vertex for an answer.
void runToEnd(viewer::WalkFrame& window)
{
    QTest::mouseClick(window.startButton, Qt::LeftButton);
    if (window.picking())
        window.pick(1);
    ASSERT_TRUE(window.hasRun());
    QTest::mouseClick(window.endButton, Qt::LeftButton);
    window.answerClick(window.graphPanel->graph.count);
}

struct Case {
    WindowKind kind;
    bool largerFirst; // the graph before is the larger one
    const char* name;
};

class ReopenTest : public ::testing::TestWithParam<Case> {
protected:
    WorkDir dir;
    MessageRecorder messages;

    // A larger and a smaller graph every walk runs on: weighted, without cycles as the
    // topological order needs; undirected for the spanning trees.
    void writeGraphs(bool directed)
    {
        writeGraph(QStringLiteral("nagy.txt"), 7, directed,
                   {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {2, 4, 5}, {3, 5, 8}, {4, 6, 3}, {5, 6, 1}, {6, 7, 2}}, true);
        writeGraph(QStringLiteral("kicsi.txt"), 3, directed, {{1, 2, 2}, {2, 3, 3}}, true);
    }
};

TEST_P(ReopenTest, AReopenedWindowShowsWhatAFreshOneShows)
{
    const Case c = GetParam();
    writeGraphs(c.kind != WindowKind::Prim && c.kind != WindowKind::Kruskal);
    const QString before = c.largerFirst ? QStringLiteral("nagy.txt") : QStringLiteral("kicsi.txt");
    const QString after = c.largerFirst ? QStringLiteral("kicsi.txt") : QStringLiteral("nagy.txt");

    // A run on the graph before, to its end with an answer shown; the window closed, then opened
    // on the other graph.
    auto reopened = makeAnyWindow(c.kind);
    reopened->setModal(false);
    reopened->prepare(before);
    reopened->show();
    runToEnd(*reopened);
    ASSERT_TRUE(reopened->backButton->isEnabled());
    reopened->close();
    reopened->prepare(after);
    EXPECT_FALSE(reopened->hasRun());
    EXPECT_FALSE(reopened->backButton->isEnabled());
    EXPECT_FALSE(reopened->saveStepsButton->isEnabled());
    const std::vector<Snapshot> again = play(*reopened);
    // Nothing of the run before was saved.
    EXPECT_FALSE(QFile::exists(QStringLiteral("lepesek.txt")));

    auto fresh = makeAnyWindow(c.kind);
    fresh->setModal(false);
    fresh->prepare(after);
    const std::vector<Snapshot> anew = play(*fresh);

    ASSERT_EQ(again.size(), anew.size());
    for (std::size_t k = 0; k < anew.size(); ++k) {
        EXPECT_EQ(again[k].controls, anew[k].controls) << anew[k].when;
        EXPECT_EQ(again[k].graph, anew[k].graph) << anew[k].when;
        EXPECT_EQ(difference(again[k].window, anew[k].window, *fresh), "") << anew[k].when;
    }
}

const Case cases[] = {
    {WindowKind::DepthFirst, true, "DepthFirstLargerFirst"},
    {WindowKind::DepthFirst, false, "DepthFirstSmallerFirst"},
    {WindowKind::BreadthFirst, true, "BreadthFirstLargerFirst"},
    {WindowKind::BreadthFirst, false, "BreadthFirstSmallerFirst"},
    {WindowKind::Floyd, true, "FloydLargerFirst"},
    {WindowKind::Floyd, false, "FloydSmallerFirst"},
    {WindowKind::Dijkstra, true, "DijkstraLargerFirst"},
    {WindowKind::Dijkstra, false, "DijkstraSmallerFirst"},
    {WindowKind::BellmanFord, true, "BellmanFordLargerFirst"},
    {WindowKind::BellmanFord, false, "BellmanFordSmallerFirst"},
    {WindowKind::Prim, true, "PrimLargerFirst"},
    {WindowKind::Prim, false, "PrimSmallerFirst"},
    {WindowKind::Kruskal, true, "KruskalLargerFirst"},
    {WindowKind::Kruskal, false, "KruskalSmallerFirst"},
    {WindowKind::TopologicalOrder, true, "TopologicalOrderLargerFirst"},
    {WindowKind::TopologicalOrder, false, "TopologicalOrderSmallerFirst"},
};

INSTANTIATE_TEST_SUITE_P(Windows, ReopenTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
