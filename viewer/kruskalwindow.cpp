/*
 * The Kruskal walkthrough window. It builds its frame from a fixed layout and a walk::Kruskal
 * walk, then fills the frame's own panels with four displays: a grid of the sorted edges, a list
 * of the sets, an i, u, v label and a verdict label. At each step, showOwn compares the scene with
 * the one before it and rewrites only what differs, unless whole is set. edgeBackground picks each
 * edge column's colour from the scene. prepareDisplays leaves the grid with no columns, so the
 * next showOwn that has edges reshapes the grid and rewrites it all.
 */
#include "viewer/kruskalwindow.h"

#include "toolkit/uitext.h"
#include "viewer/legendpanel.h"
#include "viewer/ownpanels.h"
#include "viewer/palette.h"
#include "walk/kruskal.h"
#include "walk/shortest.h"
#include "widgets/app.h"

namespace viewer {

namespace {

namespace texts {
constexpr toolkit::UiText caption{"viewer::kruskalWindow",
                                  QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Kruskal-algoritmus")};
constexpr toolkit::UiText graph{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "A gráf")};
constexpr toolkit::UiText matrix{"viewer::kruskalWindow",
                                 QT_TRANSLATE_NOOP("viewer::kruskalWindow", "A gráf szomszédsági mátrixa")};
constexpr toolkit::UiText algorithm{"viewer::kruskalWindow",
                                    QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Az algoritmus")};
constexpr toolkit::UiText edges{"viewer::kruskalWindow",
                                QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Az élek súly szerint rendezve")};
constexpr toolkit::UiText sets{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Halmazok")};
constexpr toolkit::UiText controls{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Vezérlés")};
constexpr toolkit::UiText explanation{"viewer::kruskalWindow",
                                      QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Magyarázat")};
constexpr toolkit::UiText iuv{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "i, u, v")};
constexpr toolkit::UiText verdict{"viewer::kruskalWindow",
                                  QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Elfogadás vagy elvetés")};
constexpr toolkit::UiText from{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "u")};
constexpr toolkit::UiText to{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "v")};
constexpr toolkit::UiText weight{"viewer::kruskalWindow", QT_TRANSLATE_NOOP("viewer::kruskalWindow", "Súly")};
constexpr toolkit::UiText iuvText{"viewer::kruskalWindow",
                                  QT_TRANSLATE_NOOP("viewer::kruskalWindow", "   i: %1   u: %2   v: %3")};
// Passed to makeValueLabel as the widest text the i, u, v label has to hold, next to the text it
// starts with.
constexpr toolkit::UiText widestIuv{"viewer::kruskalWindow",
                                    QT_TRANSLATE_NOOP("viewer::kruskalWindow", "   i: 4950   u: 100   v: 100")};
constexpr toolkit::UiText legendCell1{"viewer::kruskalWindow",
                                      QT_TRANSLATE_NOOP("viewer::kruskalWindow", "a vizsgált él")};
constexpr toolkit::UiText legendCell2{"viewer::kruskalWindow",
                                      QT_TRANSLATE_NOOP("viewer::kruskalWindow", "a fába került él")};
constexpr toolkit::UiText legendCell3{"viewer::kruskalWindow",
                                      QT_TRANSLATE_NOOP("viewer::kruskalWindow", "elvetett él, kört zárna")};
} // namespace texts

// The graph, the matrix and the explanation along the top; the listing at the left, the sorted
// edges, the sets, i, u and v and the verdict beside it; the controls along the bottom.
FrameLayout windowLayout()
{
    // Each panel is given as left, top, width, height, caption and a flag; only the i, u, v panel
    // sets the flag. The explanation is the walk's explanation lines joined with no separator.
    return {texts::caption,
            120,
            40,
            1016,
            710,
            {{8, 8, 369, 257, texts::graph, false},
             {384, 8, 300, 257, texts::matrix, false},
             {8, 272, 352, 297, texts::algorithm, false},
             {367, 272, 641, 116, texts::edges, false},
             {367, 395, 280, 174, texts::sets, false},
             {8, 576, 1000, 126, texts::controls, false},
             {691, 8, 317, 257, texts::explanation, false},
             {654, 395, 354, 70, texts::iuv, true},
             {654, 472, 354, 97, texts::verdict, false}},
            walk::Kruskal().explanation().join(QString()),
            false,
            true};
}

} // namespace

// The frame exists with its layout and walk before the body runs, so its panels can take their
// content here. prepareDisplays comes after all four displays exist, because it touches edges,
// sets and verdict. The legend comes last, so it follows the layout's panels in frame.panels.
KruskalWindow::KruskalWindow(QWidget* parent) : WalkFrame(parent, windowLayout(), std::make_unique<walk::Kruskal>())
{
    edges = new NumberGrid;
    panel(VisitedPlace)->setContent(edges);
    sets = new ListBox(16);
    // The sets list is display only: it takes no focus and no selection.
    sets->setFocusPolicy(Qt::NoFocus);
    sets->setSelectionMode(QAbstractItemView::NoSelection);
    panel(OwnPlace)->setContent(sets);
    // Starts at i, u and v all 0, the same text showOwn writes for an edge with those numbers.
    iuv = makeValueLabel(*panel(SecondOwnPlace), texts::iuvText.arg(0).arg(0).arg(0), texts::widestIuv);
    verdict = new QLabel;
    verdict->setTextFormat(Qt::PlainText);
    verdict->setWordWrap(true);
    verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict->setMargin(4);
    // Auto-fill with a white window colour gives the verdict area a white background behind its
    // plain, wrapped text.
    verdict->setAutoFillBackground(true);
    QPalette palette = verdict->palette();
    palette.setColor(QPalette::Window, Qt::white);
    verdict->setPalette(palette);
    panel(ThirdOwnPlace)->setContent(verdict);
    prepareDisplays();
    // The three entries are the cell states that the sorted-edges grid shows.
    addLegendPanel(*this, {{LegendItem::Kind::Cell, cellStates::chosen, texts::legendCell1},
                           {LegendItem::Kind::Cell, cellStates::accepted, texts::legendCell2},
                           {LegendItem::Kind::Cell, cellStates::rejected, texts::legendCell3}});
}

void KruskalWindow::prepareDisplays()
{
    // Keeps the three row captions but gives no columns. Any later scene with edges then has a
    // column count that differs, which forces showOwn to treat it as whole.
    edges->setShape({texts::from, texts::to, texts::weight}, {});
    sets->clear();
    verdict->clear();
}

toolkit::Color KruskalWindow::edgeBackground(const walk::Scene& scene, int i) const
{
    using walk::Kruskal;
    // The edge being taken is checked before its status, so it shows the taken colour even while
    // already marked accepted or rejected.
    if (i == Kruskal::current(scene))
        return takenEdge;
    switch (Kruskal::edgeStatus(scene, i)) {
    case Kruskal::Accepted:
        return acceptedEdge;
    case Kruskal::Rejected:
        return rejectedEdge;
    case Kruskal::Waiting:
        break;
    }
    // Waiting edges end up here and get a white background.
    return toolkit::clWhite;
}

void KruskalWindow::showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole)
{
    using walk::Kruskal;
    // The sorted list: made at the sort, gone again before it.
    const int m = Kruskal::edgeCount(scene);
    // The count changes when the sorted list appears at the sort or disappears. The grid is
    // reshaped to one column per edge, numbered 1 to m, and whole is forced, because the new cells
    // hold nothing yet.
    if (m != edges->columns()) {
        QStringList columns;
        for (int i = 1; i <= m; ++i)
            columns << QString::number(i);
        edges->setShape({texts::from, texts::to, texts::weight}, columns);
        whole = true;
    }
    // Only when neither scene is whole and both have the same m are the numbers left as they are
    // and just the changed colours repainted. For example, 5 edges before and 5 now means only the
    // columns whose status or taken mark changed are touched.
    const bool sameList = !whole && Kruskal::edgeCount(before) == m;
    for (int i = 1; i <= m; ++i) {
        if (!sameList) {
            // Edges are numbered from 1 and grid columns from 0, so edge i fills column i - 1,
            // with rows u, v and weight.
            edges->setNumber(0, i - 1, Kruskal::edgeFrom(scene, i));
            edges->setNumber(1, i - 1, Kruskal::edgeTo(scene, i));
            edges->setNumber(2, i - 1, Kruskal::edgeWeight(scene, i));
        }
        const toolkit::Color colour = edgeBackground(scene, i);
        if (!sameList || colour != edgeBackground(before, i))
            for (int row = 0; row < 3; ++row)
                edges->setBackground(row, i - 1, colour);
    }
    const int taken = Kruskal::current(scene);
    // The grid is scrolled to the taken edge only when it lies in 1..m and either it moved or the
    // list was rewritten. When current is 0, there is no scroll.
    if (taken >= 1 && taken <= m && (!sameList || taken != Kruskal::current(before)))
        edges->showCell(0, taken - 1);
    edges->flush();

    // The sets are compared vertex by vertex, and the loop stops at the first difference. Any
    // difference rebuilds the whole list from Kruskal::sets.
    bool setsChanged = whole;
    for (int v = 1; v <= scene.vertexCount() && !setsChanged; ++v)
        setsChanged = Kruskal::set(scene, v) != Kruskal::set(before, v);
    if (setsChanged) {
        sets->clear();
        sets->addItems(Kruskal::sets(scene));
    }

    if (whole || Kruskal::verdict(scene) != Kruskal::verdict(before))
        verdict->setText(Kruskal::verdict(scene));
    // The label is rewritten when any of i, u or v changed, or on a whole redraw.
    if (whole || taken != Kruskal::current(before) || Kruskal::u(scene) != Kruskal::u(before) ||
        Kruskal::v(scene) != Kruskal::v(before))
        iuv->setText(texts::iuvText.arg(taken).arg(Kruskal::u(scene)).arg(Kruskal::v(scene)));
}

} // namespace viewer
