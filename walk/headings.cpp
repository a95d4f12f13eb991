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

namespace walk {

namespace {

namespace texts {
const QString general = QStringLiteral("bejárás");
const QString depthFirst = QStringLiteral("mélységi bejárás");
const QString breadthFirst = QStringLiteral("szélességi bejárás");
const QString dijkstra = QStringLiteral("Dijkstra-algoritmus");
const QString floyd = QStringLiteral("Floyd–Warshall-algoritmus");
const QString floydAll = QStringLiteral("Floyd–Warshall-algoritmus minden összehasonlítással");
const QString bellmanFord = QStringLiteral("Bellman–Ford-algoritmus");
const QString prim = QStringLiteral("Prim-algoritmus");
const QString kruskal = QStringLiteral("Kruskal-algoritmus");
const QString topological = QStringLiteral("topologikus rendezés");

const QStringList depthFirstColumns = {QStringLiteral("verem"), QStringLiteral("ciklusváltozó"),
                                       QStringLiteral("Láttam"), QStringLiteral("kimenet")};
const QStringList breadthFirstColumns = {QStringLiteral("sor"), QStringLiteral("ciklusváltozó"),
                                         QStringLiteral("Láttam"), QStringLiteral("kimenet")};
const QStringList dijkstraColumns = {QStringLiteral("Távolság és Előző"), QStringLiteral("u és v"),
                                     QStringLiteral("Kész"), QStringLiteral("kiválasztott szögpontok")};
const QStringList floydColumns = {QStringLiteral("frissített cella"), QStringLiteral("k, i és j"),
                                  QStringLiteral("üres"), QStringLiteral("üres")};
const QStringList bellmanFordColumns = {QStringLiteral("Távolság és Előző"), QStringLiteral("kör, u és v"),
                                        QStringLiteral("Változott"), QStringLiteral("üres")};
const QStringList primColumns = {QStringLiteral("Kulcs és Szülő"), QStringLiteral("u és v"), QStringLiteral("Fában"),
                                 QStringLiteral("választások")};
const QStringList kruskalColumns = {QStringLiteral("halmazok"), QStringLiteral("i, u és v"), QStringLiteral("döntés"),
                                    QStringLiteral("elfogadott élek")};
const QStringList topologicalColumns = {QStringLiteral("Befok és Sor"), QStringLiteral("u és v"),
                                        QStringLiteral("elhelyezve"), QStringLiteral("sorrend")};
} // namespace texts

} // namespace

QString Walk::title() const
{
    return texts::general;
}

QString DepthFirst::title() const
{
    return texts::depthFirst;
}
QStringList DepthFirst::traceColumnTitles() const
{
    return texts::depthFirstColumns;
}

QString BreadthFirst::title() const
{
    return texts::breadthFirst;
}
QStringList BreadthFirst::traceColumnTitles() const
{
    return texts::breadthFirstColumns;
}

QString Dijkstra::title() const
{
    return texts::dijkstra;
}
QStringList Dijkstra::traceColumnTitles() const
{
    return texts::dijkstraColumns;
}

QString FloydWarshall::title() const
{
    return everyComparison() ? texts::floydAll : texts::floyd;
}
QStringList FloydWarshall::traceColumnTitles() const
{
    return texts::floydColumns;
}

QString BellmanFord::title() const
{
    return texts::bellmanFord;
}
QStringList BellmanFord::traceColumnTitles() const
{
    return texts::bellmanFordColumns;
}

QString Prim::title() const
{
    return texts::prim;
}
QStringList Prim::traceColumnTitles() const
{
    return texts::primColumns;
}

QString Kruskal::title() const
{
    return texts::kruskal;
}
QStringList Kruskal::traceColumnTitles() const
{
    return texts::kruskalColumns;
}

QString TopologicalOrder::title() const
{
    return texts::topological;
}
QStringList TopologicalOrder::traceColumnTitles() const
{
    return texts::topologicalColumns;
}

} // namespace walk
