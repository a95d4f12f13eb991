/*
 * Builds the hint for a wrong answer by comparing it with the right one part by part. hint first
 * checks the form; on a mismatch the only sentence names the form wanted. Otherwise each wrong
 * part adds one sentence from the virtual wrong… methods, which a walk's subclass may override
 * with its own reasons, while the sentences counting missing vertices or cells are always made
 * here. Empty sentences are dropped before the rest are joined by blanks.
 */
#include "walk/answerhints.h"

#include <QStringList>
#include <algorithm>
#include <set>

namespace walk {

namespace {

namespace texts {
//: %1: the number given, which is no vertex of the graph.
constexpr QuestionText notAVertex{"walk::answerHints",
                                  QT_TRANSLATE_NOOP("walk::answerHints", "A(z) %1 nem szögpontja a gráfnak.")};
//: %1: the vertex given (its number).
constexpr QuestionText notTheVertex{"walk::answerHints",
                                    QT_TRANSLATE_NOOP("walk::answerHints", "A(z) %1 szögpont nem jó válasz.")};
//: %1: the number given.
constexpr QuestionText valueNot{"walk::answerHints",
                                QT_TRANSLATE_NOOP("walk::answerHints", "A megadott %1 nem jó érték.")};
//: D[i,j]: a cell of the Floyd–Warshall distance matrix, as the listing names it.
constexpr QuestionText cellNot{"walk::answerHints",
                               QT_TRANSLATE_NOOP("walk::answerHints", "Most nem D[%1,%2] változik.")};
//: %3: the value given for the cell D[%1,%2].
constexpr QuestionText cellValueNot{"walk::answerHints",
                                    QT_TRANSLATE_NOOP("walk::answerHints", "D[%1,%2] új értéke nem %3.")};
//: %n: the vertices of the right answer that the answer given lacks.
constexpr QuestionText missingVertices{"walk::answerHints",
                                       QT_TRANSLATE_N_NOOP("walk::answerHints",
                                                           "A válaszból még hiányzik %n szögpont.")};
//: %n: the changing cells of the right answer that the answer given lacks.
constexpr QuestionText missingCells{"walk::answerHints",
                                    QT_TRANSLATE_N_NOOP("walk::answerHints",
                                                        "A válaszból még hiányzik %n változó cella.")};
constexpr QuestionText vertexWanted{"walk::answerHints",
                                    QT_TRANSLATE_NOOP("walk::answerHints", "Most egy szögpontot kell választani.")};
constexpr QuestionText verticesWanted{"walk::answerHints",
                                      QT_TRANSLATE_NOOP("walk::answerHints",
                                                        "Most szögpontokat kell megadni (vagy azt, hogy egyik sem).")};
constexpr QuestionText vertexValueWanted{"walk::answerHints",
                                         QT_TRANSLATE_NOOP("walk::answerHints",
                                                           "Most egy szögpont új értékét kell megadni.")};
constexpr QuestionText cellValueWanted{"walk::answerHints",
                                       QT_TRANSLATE_NOOP("walk::answerHints",
                                                         "Most egy cella új értékét kell megadni.")};
constexpr QuestionText cellValuesWanted{"walk::answerHints",
                                        QT_TRANSLATE_NOOP("walk::answerHints",
                                                          "Most a körben változó cellákat kell megadni.")};
} // namespace texts

} // namespace

QString AnswerHints::hint(const Answer& given) const
{
    if (given.form() != right_.form())
        return otherForm(given);
    QStringList sentences;
    // Numbers outside 1..vertexCount_ get the fixed not-a-vertex sentence without asking the
    // subclass, so wrongVertex only ever sees a vertex of the graph.
    auto vertexSentence = [&](int v) { return v < 1 || v > vertexCount_ ? texts::notAVertex.arg(v) : wrongVertex(v); };
    switch (given.form()) {
    case Answer::Form::Vertex:
        sentences << vertexSentence(given.vertex());
        break;
    case Answer::Form::Vertices: {
        const std::vector<int> expected = right_.vertices();
        const std::set<int> rightSet(expected.begin(), expected.end());
        // A vertex given twice is judged once: insert().second is false the second time. E.g.
        // right {2,4}, given 3,3,2: one sentence for 3, then 4 is missing, giving a count of 1.
        std::set<int> givenSet;
        for (int v : given.vertices())
            if (givenSet.insert(v).second && !rightSet.count(v))
                sentences << vertexSentence(v);
        // Counted over the set, so a vertex listed twice in the right answer is counted once when
        // missing.
        const auto missing = std::count_if(rightSet.begin(), rightSet.end(), [&](int v) { return !givenSet.count(v); });
        if (missing > 0)
            sentences << texts::missingVertices.count(int(missing));
        break;
    }
    case Answer::Form::VertexValue:
        // A wrong vertex hides the value: the value is judged only when the vertex matches.
        sentences << (given.vertex() != right_.vertex() ? vertexSentence(given.vertex()) : wrongValue(given.value()));
        break;
    case Answer::Form::CellValue: {
        const Answer::Cell g = given.cell();
        const Answer::Cell r = right_.cell();
        // Likewise for a cell: both i and j must match before the value is judged.
        sentences << (g.i != r.i || g.j != r.j ? wrongCell(g.i, g.j) : wrongValue(g.value));
        break;
    }
    case Answer::Form::CellValues: {
        // Holds every cell named in the given answer, so duplicates are judged once and, below, a
        // right cell named with a wrong value counts as named rather than missing.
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
            sentences << texts::missingCells.count(int(missing));
        break;
    }
    }
    // A subclass may return an empty string for a part it has nothing to say about; removing those
    // keeps the join free of doubled blanks.
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

QString AnswerHints::wrongVertex(int vertex) const
{
    return texts::notTheVertex.arg(VertexName{vertex});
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
        return texts::vertexWanted.toString();
    case Answer::Form::Vertices:
        return texts::verticesWanted.toString();
    case Answer::Form::VertexValue:
        return texts::vertexValueWanted.toString();
    case Answer::Form::CellValue:
        return texts::cellValueWanted.toString();
    case Answer::Form::CellValues:
        // CellValues leaves the switch so that the function still returns a text for a form value
        // outside the enumerators.
        break;
    }
    return texts::cellValuesWanted.toString();
}

} // namespace walk
