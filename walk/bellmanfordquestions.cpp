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
//: %1: a vertex; Távolság is the listing's array of distances.
constexpr QuestionText question{"walk::bellmanfordQuestions",
                                QT_TRANSLATE_NOOP("walk::bellmanfordQuestions", "Mi lesz Távolság[%1] új értéke?")};
//: %1: the vertex whose distance improves, %2: its new distance, %3: the edge's start, %4: its distance, %5: the edge's length, %6: the distance before, %7: the round (1, 2, …). Távolság and Mátrix are the listing's names.
constexpr QuestionText
    why{"walk::bellmanfordQuestions",
        QT_TRANSLATE_NOOP("walk::bellmanfordQuestions",
                          "Távolság[%1] = %2, mert a(z) %7. körben a(z) %3→%1 él mentén Távolság[%3] + Mátrix[%3,%1] = "
                          "%4 + %5 = %2, és ez kisebb, mint az eddigi érték (%6).")};
//: %1: the vertex whose distance changes, %2: the vertex given, %3: the start of the edge examined.
constexpr QuestionText otherVertex{
    "walk::bellmanfordQuestions",
    QT_TRANSLATE_NOOP("walk::bellmanfordQuestions",
                      "Most Távolság[%1] változik, nem Távolság[%2]: az algoritmus a(z) %3→%1 élt vizsgálja.")};
//: %1: the value given, %2: the vertex whose distance improves, %3: the start of the edge examined.
constexpr QuestionText
    wrongValue{"walk::bellmanfordQuestions",
               QT_TRANSLATE_NOOP(
                   "walk::bellmanfordQuestions",
                   "A megadott %1 nem jó: Távolság[%2] új értéke Távolság[%3] + Mátrix[%3,%2], a mostani értékekből.")};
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
    QString wrongVertex(int v) const override { return texts::otherVertex.arg(right().vertex(), v, u_); }
    QString wrongValue(std::int64_t value) const override { return texts::wrongValue.arg(value, right().vertex(), u_); }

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
            q.why = texts::why.arg(improving->v, after, improving->u, distanceText(improving->du),
                                   operand(after - improving->du), distanceText(improving->before), improving->round);
            q.hints = std::make_shared<DistanceHints>(improving->u, improving->v, after, n);
            result.push_back(std::move(q));
            improving.reset();
        }
    }
    return result;
}

} // namespace walk
