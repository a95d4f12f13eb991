// A picture of the graph panel is the panel's own drawing: the PNG's pixels equal what the panel
// shows, walkthrough colours of edges, weights and vertices included.
#include "viewer/graphpanel.h"

#include "common/graphs.h"
#include "common/support.h"
#include "drawing/picture.h"
#include "widgets/app.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using testing_support::WorkDir;

struct Case {
    const char* name;
    bool directed, weighted;
    viewer::GraphPanel::Bevel bevel;
    std::vector<graph::Coord> coords;
    std::vector<std::tuple<int, int, int>> edges; // a, b, weight
};

// The first pixel where two images differ, or an empty text.
std::string firstDifference(const QImage& got, const QImage& want)
{
    if (got.size() != want.size())
        return "size differs";
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

} // namespace

TEST(PanelPicture, PngPixelsEqualThePanelsOwnDrawing)
{
    const Case cases[] = {
        {"directed weighted with opposite edges",
         true,
         true,
         viewer::GraphPanel::Bevel::Lowered,
         {{60, 60}, {300, 70}, {180, 220}, {390, 290}},
         {{1, 2, 7}, {2, 1, -5}, {2, 3, 12}, {3, 1, 1000}, {3, 3, 4}, {4, 2, 9}}},
        {"undirected weighted",
         false,
         true,
         viewer::GraphPanel::Bevel::None,
         {{40, 40}, {200, 40}, {120, 200}},
         {{1, 2, 3}, {2, 1, 3}, {2, 3, 8}, {3, 2, 8}}},
        {"directed unweighted, a marker half outside",
         true,
         false,
         viewer::GraphPanel::Bevel::Raised,
         {{5, 150}, {200, 150}, {395, 5}},
         {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        graph::Graph g;
        g.count = int(c.coords.size());
        g.directed = c.directed;
        g.weighted = c.weighted;
        for (std::size_t i = 0; i < c.coords.size(); ++i)
            g.coords[i + 1] = c.coords[i];
        for (auto [a, b, w] : c.edges)
            g.matrix[std::size_t(a)][std::size_t(b)] = w;
        test_graphs::writeGraphFile(QStringLiteral("g.txt"), g);

        viewer::GraphPanel panel;
        panel.setBackground(0xF4DAC1);
        panel.setBevel(c.bevel);
        panel.setFont(widgets::uiFont(11));
        panel.resize(400, 300);
        panel.loadGraph(QStringLiteral("g.txt"));
        // Walkthrough colours, set directly on the panel: some edges and weights, some vertices.
        panel.edgeColors[1][2] = toolkit::clRed;
        panel.edgeColors[2][3] = toolkit::clBlue;
        panel.labelColors[2][1] = 0x00A000;
        panel.labelColors[3][1] = toolkit::clBlue;
        panel.markers[1]->setBrushColor(0x00FFFF);
        panel.markers[3]->setBrushColor(0xC0DCC0);
        panel.repaintSurface();

        const QImage own = panel.picture().convertToFormat(QImage::Format_RGB32);
        const drawing::GraphScene scene = panel.scene();
        const QImage picture = drawing::renderImage(scene, 1);
        EXPECT_EQ(firstDifference(picture, own), "");
        // The PNG file holds exactly those pixels.
        drawing::savePicture(scene, QStringLiteral("panel.png"));
        QImage saved(QStringLiteral("panel.png"));
        EXPECT_EQ(firstDifference(saved.convertToFormat(QImage::Format_RGB32), own), "");
        // Twice the size for print, with the same colours in it.
        const QImage print = drawing::renderImage(scene, 2);
        EXPECT_EQ(print.size(), own.size() * 2);
        // Vertex 1's fill, below its number.
        EXPECT_EQ(QColor(print.pixel(2 * g.coords[1].x, 2 * g.coords[1].y + 15)), QColor(0xFF, 0xFF, 0x00));
    }
}
