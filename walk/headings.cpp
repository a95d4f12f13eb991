// The names of the walks and of their trace columns, as the headings of a printed trace and of a
// worksheet give them.
#include "walk/bellmanford.h"
#include "walk/breadthfirst.h"
#include "walk/depthfirst.h"
#include "walk/dijkstra.h"
#include "walk/floydwarshall.h"
#include "walk/kruskal.h"
#include "walk/prim.h"
#include "walk/topologicalorder.h"

#include "toolkit/uitext.h"

namespace walk {

namespace {

namespace texts {
//: The name of an algorithm as a heading of a printed trace or a worksheet names it, after "Algoritmus: ".
constexpr toolkit::UiText general{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "bejárás")};
// The headings of the eight walks; each walk's title() below returns one of these, and Walk::title
// falls back to general.
constexpr toolkit::UiText depthFirst{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "mélységi bejárás")};
constexpr toolkit::UiText breadthFirst{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "szélességi bejárás")};
constexpr toolkit::UiText dijkstra{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Dijkstra-algoritmus")};
// Two Floyd–Warshall names for one class: FloydWarshall::title picks floydAll for a run that
// pauses at every comparison and floyd otherwise; like the Bellman–Ford name, both join the two
// names with an en dash.
constexpr toolkit::UiText floyd{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Floyd–Warshall-algoritmus")};
constexpr toolkit::UiText floydAll{"walk::headings",
                                   QT_TRANSLATE_NOOP("walk::headings",
                                                     "Floyd–Warshall-algoritmus minden összehasonlítással")};
constexpr toolkit::UiText bellmanFord{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Bellman–Ford-algoritmus")};
constexpr toolkit::UiText prim{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Prim-algoritmus")};
constexpr toolkit::UiText kruskal{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Kruskal-algoritmus")};
constexpr toolkit::UiText topological{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "topologikus rendezés")};

//: The titles of a printed trace's columns; names with a capital are the listing's arrays.
constexpr toolkit::UiText depthFirstColumns[] = {{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "verem")},
                                                 {"walk::headings",
                                                  QT_TRANSLATE_NOOP("walk::headings", "ciklusváltozó")},
                                                 {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Láttam")},
                                                 {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "kimenet")}};
// Every columns array here has exactly four entries, and each walk's traceColumnTitles passes its
// array whole to toolkit::translatedLines. Breadth-first differs from depth-first only in its
// first title, sor in place of verem.
constexpr toolkit::UiText breadthFirstColumns[] = {{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "sor")},
                                                   {"walk::headings",
                                                    QT_TRANSLATE_NOOP("walk::headings", "ciklusváltozó")},
                                                   {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Láttam")},
                                                   {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "kimenet")}};
// Dijkstra, Prim and topological order share the second title "u és v", the pair of vertices the
// trace shows.
constexpr toolkit::UiText dijkstraColumns[] = {{"walk::headings",
                                                QT_TRANSLATE_NOOP("walk::headings", "Távolság és Előző")},
                                               {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "u és v")},
                                               {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Kész")},
                                               {"walk::headings",
                                                QT_TRANSLATE_NOOP("walk::headings", "kiválasztott szögpontok")}};
// Floyd–Warshall has titles for only its first two columns; the last two are "üres", filling out
// the four entries every other array has. Bellman–Ford fills only its last one this way.
constexpr toolkit::UiText floydColumns[] = {{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "frissített cella")},
                                            {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "k, i és j")},
                                            {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "üres")},
                                            {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "üres")}};
constexpr toolkit::UiText bellmanFordColumns[] = {{"walk::headings",
                                                   QT_TRANSLATE_NOOP("walk::headings", "Távolság és Előző")},
                                                  {"walk::headings",
                                                   QT_TRANSLATE_NOOP("walk::headings", "kör, u és v")},
                                                  {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Változott")},
                                                  {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "üres")}};
constexpr toolkit::UiText primColumns[] = {{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Kulcs és Szülő")},
                                           {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "u és v")},
                                           {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "Fában")},
                                           {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "választások")}};
// Kruskal's second column names three variables, i besides u and v.
constexpr toolkit::UiText kruskalColumns[] = {{"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "halmazok")},
                                              {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "i, u és v")},
                                              {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "döntés")},
                                              {"walk::headings",
                                               QT_TRANSLATE_NOOP("walk::headings", "elfogadott élek")}};
constexpr toolkit::UiText topologicalColumns[] = {{"walk::headings",
                                                   QT_TRANSLATE_NOOP("walk::headings", "Befok és Sor")},
                                                  {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "u és v")},
                                                  {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "elhelyezve")},
                                                  {"walk::headings", QT_TRANSLATE_NOOP("walk::headings", "sorrend")}};
} // namespace texts

} // namespace

// The fallback heading for a walk that does not override title(); every walk defined in this file
// overrides it.
QString Walk::title() const
{
    return texts::general;
}

QString DepthFirst::title() const
{
    return texts::depthFirst;
}
// Unlike title(), the column titles come back as a list, one string per array entry.
QStringList DepthFirst::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::depthFirstColumns);
}

QString BreadthFirst::title() const
{
    return texts::breadthFirst;
}
// The same shape as DepthFirst::traceColumnTitles, built from the breadth-first array.
QStringList BreadthFirst::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::breadthFirstColumns);
}

QString Dijkstra::title() const
{
    return texts::dijkstra;
}
QStringList Dijkstra::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::dijkstraColumns);
}

// The one heading here that depends on a setting and not only on the class.
QString FloydWarshall::title() const
{
    // The everyComparison flag is set once by the constructor, so the title stays fixed for a
    // given object: FloydWarshall(true) is headed with floydAll, while FloydWarshall() or
    // FloydWarshall(false) is headed with floyd.
    return everyComparison() ? texts::floydAll : texts::floyd;
}
// Both modes share floydColumns, since the column titles do not depend on everyComparison().
QStringList FloydWarshall::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::floydColumns);
}

QString BellmanFord::title() const
{
    return texts::bellmanFord;
}
// Bellman–Ford's second title also names the round (kör), alongside u and v.
QStringList BellmanFord::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::bellmanFordColumns);
}

QString Prim::title() const
{
    return texts::prim;
}
QStringList Prim::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::primColumns);
}

QString Kruskal::title() const
{
    return texts::kruskal;
}
QStringList Kruskal::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::kruskalColumns);
}

QString TopologicalOrder::title() const
{
    return texts::topological;
}
// Like the others, the list has four titles: Befok és Sor, u és v, elhelyezve and sorrend.
QStringList TopologicalOrder::traceColumnTitles() const
{
    return toolkit::translatedLines(texts::topologicalColumns);
}

} // namespace walk
