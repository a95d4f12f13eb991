#include "walk/answerhints.h"

#include "walk/hungarian.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace walk {

namespace {

namespace texts {
const QString notAVertex = QStringLiteral("%1 nem szögpontja a gráfnak.");
const QString notTheVertex = QStringLiteral("%1 szögpont nem jó válasz.");
const QString valueNot = QStringLiteral("A megadott %1 nem jó érték.");
const QString cellNot = QStringLiteral("Most nem D[%1,%2] változik.");
const QString cellValueNot = QStringLiteral("D[%1,%2] új értéke nem %3.");
const QString missingVertices = QStringLiteral("A válaszból még hiányzik %1 szögpont.");
const QString missingCells = QStringLiteral("A válaszból még hiányzik %1 változó cella.");
const QString vertexWanted = QStringLiteral("Most egy szögpontot kell választani.");
const QString verticesWanted = QStringLiteral("Most szögpontokat kell megadni (vagy azt, hogy egyik sem).");
const QString vertexValueWanted = QStringLiteral("Most egy szögpont új értékét kell megadni.");
const QString cellValueWanted = QStringLiteral("Most egy cella új értékét kell megadni.");
const QString cellValuesWanted = QStringLiteral("Most a körben változó cellákat kell megadni.");
} // namespace texts

} // namespace

QString AnswerHints::hint(const Answer& given) const
{
    if (given.form() != right_.form())
        return otherForm(given);
    QStringList sentences;
    auto vertexSentence = [&](int v) {
        return v < 1 || v > vertexCount_ ? texts::notAVertex.arg(sentenceCase(theNumber(v))) : wrongVertex(v);
    };
    switch (given.form()) {
    case Answer::Form::Vertex:
        sentences << vertexSentence(given.vertex());
        break;
    case Answer::Form::Vertices: {
        const std::vector<int> expected = right_.vertices();
        const std::set<int> rightSet(expected.begin(), expected.end());
        std::set<int> givenSet;
        for (int v : given.vertices())
            if (givenSet.insert(v).second && !rightSet.count(v))
                sentences << vertexSentence(v);
        const auto missing = std::count_if(rightSet.begin(), rightSet.end(), [&](int v) { return !givenSet.count(v); });
        if (missing > 0)
            sentences << texts::missingVertices.arg(missing);
        break;
    }
    case Answer::Form::VertexValue:
        sentences << (given.vertex() != right_.vertex() ? vertexSentence(given.vertex()) : wrongValue(given.value()));
        break;
    case Answer::Form::CellValue: {
        const Answer::Cell g = given.cell();
        const Answer::Cell r = right_.cell();
        sentences << (g.i != r.i || g.j != r.j ? wrongCell(g.i, g.j) : wrongValue(g.value));
        break;
    }
    case Answer::Form::CellValues: {
        std::set<std::pair<int, int>> seen;
        for (const Answer::Cell& g : given.cells()) {
            if (!seen.insert({g.i, g.j}).second)
                continue;
            const auto r = std::find_if(right_.cells().begin(), right_.cells().end(),
                                        [&](const Answer::Cell& c) { return c.i == g.i && c.j == g.j; });
            if (r == right_.cells().end())
                sentences << wrongCell(g.i, g.j);
            else if (r->value != g.value)
                sentences << wrongCellValue(g.i, g.j, g.value);
        }
        const auto missing = std::count_if(right_.cells().begin(), right_.cells().end(), [&](const Answer::Cell& c) {
            return !seen.count({c.i, c.j});
        });
        if (missing > 0)
            sentences << texts::missingCells.arg(missing);
        break;
    }
    }
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

QString AnswerHints::wrongVertex(int vertex) const
{
    return texts::notTheVertex.arg(sentenceCase(numbered(vertex)));
}

QString AnswerHints::wrongValue(std::int64_t value) const
{
    return texts::valueNot.arg(value);
}

QString AnswerHints::wrongCell(int i, int j) const
{
    return texts::cellNot.arg(i).arg(j);
}

QString AnswerHints::wrongCellValue(int i, int j, std::int64_t value) const
{
    return texts::cellValueNot.arg(i).arg(j).arg(value);
}

QString AnswerHints::otherForm(const Answer& given) const
{
    (void)given;
    switch (right_.form()) {
    case Answer::Form::Vertex:
        return texts::vertexWanted;
    case Answer::Form::Vertices:
        return texts::verticesWanted;
    case Answer::Form::VertexValue:
        return texts::vertexValueWanted;
    case Answer::Form::CellValue:
        return texts::cellValueWanted;
    case Answer::Form::CellValues:
        break;
    }
    return texts::cellValuesWanted;
}

} // namespace walk
