// Bellman-Ford's questions: the new value of a distance at each improvement.
#include "walk/answerhints.h"
#include "walk/bellmanford.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"
#include "walk/shortest.h"

#include <optional>

namespace walk {

namespace {

namespace texts {
const QString question = QStringLiteral("Mi lesz Távolság[%1] új értéke?");
const QString why = QStringLiteral("Távolság[%1] = %2, mert %7 körben %8 %3→%1 él mentén Távolság[%3] + "
                                   "Mátrix[%3,%1] = %4 + %5 = %2, és ez kisebb, mint az eddigi érték (%6).");
const QString otherVertex = QStringLiteral("Most Távolság[%1] változik, nem Távolság[%2]: az algoritmus %4 %3→%1 élt "
                                           "vizsgálja.");
const QString wrongValue = QStringLiteral("A megadott %1 nem jó: Távolság[%2] új értéke Távolság[%3] + Mátrix[%3,%2], "
                                          "a mostani értékekből.");
} // namespace texts

QString operand(std::int64_t b)
{
    return b < 0 ? QStringLiteral("(%1)").arg(b) : QString::number(b);
}

class DistanceHints final : public AnswerHints {
public:
    DistanceHints(int u, int v, std::int64_t value, int vertexCount)
        : AnswerHints(Answer::vertexValue(v, value), vertexCount), u_(u)
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        return texts::otherVertex.arg(right().vertex()).arg(v).arg(u_).arg(definiteArticle(u_));
    }
    QString wrongValue(std::int64_t value) const override
    {
        return texts::wrongValue.arg(value).arg(right().vertex()).arg(u_);
    }

private:
    int u_;
};

} // namespace

// `távolság` at every improvement, asked at the line that sets the distance and shown at the next.
std::vector<Question> BellmanFord::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    struct Pending {
        int position;
        int round;
        int u;
        int v;
        std::int64_t du;
        std::int64_t before;
    };
    std::optional<Pending> improving;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        if (scene.line() == LineSetDistance) {
            improving =
                Pending{k, round(scene), u(scene), v(scene), distance(scene, u(scene)), distance(scene, v(scene))};
        } else if (scene.line() == LineSetPrevious && improving) {
            const std::int64_t after = distance(scene, improving->v);
            Question q;
            q.kind = kinds::distance;
            q.position = improving->position;
            q.revealPosition = k;
            q.vertexCount = n;
            q.text = texts::question.arg(improving->v);
            q.answer = Answer::vertexValue(improving->v, after);
            q.why = texts::why.arg(improving->v)
                        .arg(after)
                        .arg(improving->u)
                        .arg(distanceText(improving->du))
                        .arg(operand(after - improving->du))
                        .arg(distanceText(improving->before))
                        .arg(ordinal(improving->round))
                        .arg(definiteArticle(improving->u));
            q.hints = std::make_shared<DistanceHints>(improving->u, improving->v, after, n);
            result.push_back(std::move(q));
            improving.reset();
        }
    }
    return result;
}

} // namespace walk
