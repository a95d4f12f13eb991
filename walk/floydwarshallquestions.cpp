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
const QString question = QStringLiteral("Mi lesz D[%1,%2] új értéke (k = %3)?");
const QString why = QStringLiteral("D[%1,%2] = %3, mert D[%1,%4] + D[%4,%2] = %5 + %6 = %3, és ez kisebb, mint az "
                                   "eddigi érték (%7).");
const QString otherCell = QStringLiteral("Most D[%1,%2] változik, nem D[%3,%4].");
const QString wrongValue = QStringLiteral("A megadott %1 nem jó: D[%2,%3] új értéke D[%2,%4] + D[%4,%3], a mátrix "
                                          "mostani értékeiből.");

const QString prompt = QStringLiteral("Adja meg a k = %1 körben változó cellákat és új értéküket.");
const QString whyNone = QStringLiteral("Egyik sem: a k = %1 körben egyik D[i,j] sem lesz rövidebb %2 szögponton át.");
const QString whyCell = QStringLiteral("A k = %1 körben egy cella változik: %2, mert itt D[i,%1] + D[%1,j] kisebb, "
                                       "mint D[i,j].");
const QString whyCells = QStringLiteral("A k = %1 körben ezek a cellák változnak: %2, mert ezekben D[i,%1] + D[%1,j] "
                                        "kisebb, mint D[i,j].");
const QString whyStopped = QStringLiteral("%1 Itt az algoritmus megáll: D[%2,%2] negatív, a gráfban negatív kör van.");
const QString cellValue = QStringLiteral("D[%1,%2] = %3");
const QString unchanged = QStringLiteral("D[%1,%2] nem változik ebben a körben: D[%1,%3] + D[%3,%2] nem kisebb, mint "
                                         "D[%1,%2].");
const QString unchangedBeforeStop = QStringLiteral("D[%1,%2] nem változik ebben a körben, mielőtt az algoritmus "
                                                   "megáll.");
const QString roundValue = QStringLiteral("D[%1,%2] új értéke nem %3: D[%1,%4] + D[%4,%2], a kör előtti értékekből.");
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
        return texts::otherCell.arg(c.i).arg(c.j).arg(i).arg(j);
    }
    QString wrongValue(std::int64_t value) const override
    {
        const Answer::Cell c = right().cell();
        return texts::wrongValue.arg(value).arg(c.i).arg(c.j).arg(k_);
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
        return stopped_ ? texts::unchangedBeforeStop.arg(i).arg(j) : texts::unchanged.arg(i).arg(j).arg(k_);
    }
    QString wrongCellValue(int i, int j, std::int64_t value) const override
    {
        return texts::roundValue.arg(i).arg(j).arg(value).arg(k_);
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
            q.text = texts::question.arg(i, j, k);
            q.answer = Answer::cellValue(pending->i, pending->j, after);
            q.why = texts::why.arg(i, j, QString::number(after), k, distanceText(pending->ik), sumOperand(pending->kj),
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
            q.why = texts::whyNone.arg(open->k).arg(numbered(open->k));
        else {
            QStringList cells;
            for (const Answer::Cell& c : open->cells)
                cells << texts::cellValue.arg(c.i).arg(c.j).arg(c.value);
            q.why = (cells.size() == 1 ? texts::whyCell : texts::whyCells).arg(open->k).arg(joinedList(cells));
        }
        if (stoppedAt > 0)
            q.why = texts::whyStopped.arg(q.why, QString::number(stoppedAt));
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
