// The Floyd-Warshall questions (the new value of D[i, j] at each update) and hand run (after each
// k, the cells that change, with their values).
#include "walk/answerhints.h"
#include "walk/floydwarshall.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"
#include "walk/shortest.h"

#include <optional>

namespace walk {

namespace {

namespace texts {
//: D[i,j]: a cell of the listing's distance matrix; k: the listing's loop variable.
constexpr QuestionText question{"walk::floydwarshallQuestions",
                                QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                                  "Mi lesz D[%1,%2] új értéke (k = %3)?")};
//: %1, %2: the cell, %3: its new value, %4: k, %5 and %6: the two distances added, %7: the value before.
constexpr QuestionText
    why{"walk::floydwarshallQuestions",
        QT_TRANSLATE_NOOP(
            "walk::floydwarshallQuestions",
            "D[%1,%2] = %3, mert D[%1,%4] + D[%4,%2] = %5 + %6 = %3, és ez kisebb, mint az eddigi érték (%7).")};
constexpr QuestionText otherCell{"walk::floydwarshallQuestions",
                                 QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                                   "Most D[%1,%2] változik, nem D[%3,%4].")};
//: %1: the value given, %2, %3: the cell, %4: k.
constexpr QuestionText wrongValue{
    "walk::floydwarshallQuestions",
    QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                      "A megadott %1 nem jó: D[%2,%3] új értéke D[%2,%4] + D[%4,%3], a mátrix mostani értékeiből.")};

constexpr QuestionText prompt{"walk::floydwarshallQuestions",
                              QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                                "Adja meg a k = %1 körben változó cellákat és új értéküket.")};
//: %1 and %2: k, the vertex the paths may now pass through.
constexpr QuestionText
    whyNone{"walk::floydwarshallQuestions",
            QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                              "Egyik sem: a k = %1 körben egyik D[i,j] sem lesz rövidebb a(z) %2 szögponton át.")};
//: %2: the cell with its new value ("D[1,3] = 7").
constexpr QuestionText whyCell{
    "walk::floydwarshallQuestions",
    QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                      "A k = %1 körben egy cella változik: %2, mert itt D[i,%1] + D[%1,j] kisebb, mint D[i,j].")};
//: %2: the cells with their new values, as a list ("D[1,3] = 7 és D[2,3] = 9").
constexpr QuestionText
    whyCells{"walk::floydwarshallQuestions",
             QT_TRANSLATE_NOOP(
                 "walk::floydwarshallQuestions",
                 "A k = %1 körben ezek a cellák változnak: %2, mert ezekben D[i,%1] + D[%1,j] kisebb, mint D[i,j].")};
//: %1: the explanation of the round's cells, %2: the vertex on the negative cycle.
constexpr QuestionText
    whyStopped{"walk::floydwarshallQuestions",
               QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                 "%1 Itt az algoritmus megáll: D[%2,%2] negatív, a gráfban negatív kör van.")};
const QString cellValue = QStringLiteral("D[%1,%2] = %3");
//: %1, %2: a cell, %3: k.
constexpr QuestionText unchanged{
    "walk::floydwarshallQuestions",
    QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                      "D[%1,%2] nem változik ebben a körben: D[%1,%3] + D[%3,%2] nem kisebb, mint D[%1,%2].")};
constexpr QuestionText
    unchangedBeforeStop{"walk::floydwarshallQuestions",
                        QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                          "D[%1,%2] nem változik ebben a körben, mielőtt az algoritmus megáll.")};
//: %1, %2: a cell, %3: the value given, %4: k.
constexpr QuestionText
    roundValue{"walk::floydwarshallQuestions",
               QT_TRANSLATE_NOOP("walk::floydwarshallQuestions",
                                 "D[%1,%2] új értéke nem %3: D[%1,%4] + D[%4,%2], a kör előtti értékekből.")};
} // namespace texts

QString sumOperand(std::int64_t b)
{
    return b < 0 ? QStringLiteral("(%1)").arg(b) : QString::number(b);
}

class UpdateHints final : public AnswerHints {
public:
    UpdateHints(int i, int j, std::int64_t value, int k, int vertexCount)
        : AnswerHints(Answer::cellValue(i, j, value), vertexCount), k_(k)
    {
    }

protected:
    QString wrongCell(int i, int j) const override
    {
        const Answer::Cell c = right().cell();
        return texts::otherCell.arg(c.i, c.j, i, j);
    }
    QString wrongValue(std::int64_t value) const override
    {
        const Answer::Cell c = right().cell();
        return texts::wrongValue.arg(value, c.i, c.j, k_);
    }

private:
    int k_;
};

class RoundHints final : public AnswerHints {
public:
    RoundHints(std::vector<Answer::Cell> cells, int k, bool stopped, int vertexCount)
        : AnswerHints(Answer::cellValues(std::move(cells)), vertexCount), k_(k), stopped_(stopped)
    {
    }

protected:
    QString wrongCell(int i, int j) const override
    {
        return stopped_ ? texts::unchangedBeforeStop.arg(i, j) : texts::unchanged.arg(i, j, k_);
    }
    QString wrongCellValue(int i, int j, std::int64_t value) const override
    {
        return texts::roundValue.arg(i, j, value, k_);
    }

private:
    int k_;
    bool stopped_;
};

struct Update {
    int position;
    int k;
    int i;
    int j;
    std::int64_t ik;
    std::int64_t kj;
    std::int64_t before;
};

} // namespace

// `új érték` at every update, asked when the cell is named, shown when its new value is set.
std::vector<Question> FloydWarshall::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    std::optional<Update> pending;
    // Looked up once: a run on a large graph has tens of thousands of updates.
    const QString question = texts::question.toString();
    const QString why = texts::why.toString();
    for (int p = 0; p < run.pauseCount(); ++p) {
        const Scene& scene = run.at(p);
        if (scene.line() == LineSetDistance) {
            const int a = i(scene);
            const int b = j(scene);
            const int c = k(scene);
            pending = Update{p, c, a, b, distance(scene, a, c), distance(scene, c, b), distance(scene, a, b)};
        } else if (scene.line() == LineSetPrevious && pending) {
            const std::int64_t after = distance(scene, pending->i, pending->j);
            Question q;
            q.kind = kinds::newValue;
            q.position = pending->position;
            q.revealPosition = p;
            q.vertexCount = n;
            // One pass over each text: a run on a large graph has tens of thousands of updates.
            const QString i = QString::number(pending->i);
            const QString j = QString::number(pending->j);
            const QString k = QString::number(pending->k);
            q.text = question.arg(i, j, k);
            q.answer = Answer::cellValue(pending->i, pending->j, after);
            q.why = why.arg(i, j, QString::number(after), k, distanceText(pending->ik), sumOperand(pending->kj),
                            distanceText(pending->before));
            q.hints = std::make_shared<UpdateHints>(pending->i, pending->j, after, pending->k, n);
            result.push_back(std::move(q));
            pending.reset();
        }
    }
    return result;
}

// One step per k: asked when k is set, shown when the next k is (or at the end of the run).
std::vector<Question> FloydWarshall::practice(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    struct Open {
        int position;
        int k;
        std::vector<Answer::Cell> cells;
    };
    std::optional<Open> open;
    auto close = [&](int reveal, int stoppedAt) {
        Question q;
        q.kind = kinds::newValues;
        q.position = open->position;
        q.revealPosition = reveal;
        q.vertexCount = n;
        q.text = texts::prompt.arg(open->k);
        q.answer = Answer::cellValues(open->cells);
        if (open->cells.empty())
            q.why = texts::whyNone.arg(open->k, VertexName{open->k});
        else {
            QStringList cells;
            for (const Answer::Cell& c : open->cells)
                cells << texts::cellValue.arg(c.i).arg(c.j).arg(c.value);
            q.why = (cells.size() == 1 ? texts::whyCell : texts::whyCells).arg(open->k, joinedItems(cells));
        }
        if (stoppedAt > 0)
            q.why = texts::whyStopped.arg(q.why, stoppedAt);
        q.hints = std::make_shared<RoundHints>(open->cells, open->k, stoppedAt > 0, n);
        result.push_back(std::move(q));
        open.reset();
    };
    for (int p = 0; p < run.pauseCount(); ++p) {
        const Scene& scene = run.at(p);
        if (scene.line() == LineK) {
            if (open)
                close(p, 0);
            open = Open{p, k(scene), {}};
        } else if (scene.line() == LineSetPrevious && open) {
            const int a = i(scene);
            const int b = j(scene);
            open->cells.push_back({a, b, distance(scene, a, b)});
        }
    }
    if (open)
        close(run.endPosition(), negativeCycleVertex(run.at(run.endPosition())));
    return result;
}

} // namespace walk
