// Kruskal's questions: whether the edge examined is accepted into the tree. The answer is the
// edge's two ends when it is, "-" when it is rejected.
#include "walk/kruskal.h"
#include "walk/questions.h"
#include "walk/runreader.h"

#include <optional>
#include <set>

namespace walk {

namespace {

namespace texts {
//: %1, %2: the ends of the edge examined.
constexpr QuestionText question{
    "walk::kruskalQuestions",
    QT_TRANSLATE_NOOP(
        "walk::kruskalQuestions",
        "Elfogadja-e az algoritmus a(z) %1-%2 élt? Ha igen, írja be a két végét (%1 %2), ha nem, egy kötőjelet (-).")};
//: %1, %2: the ends of the edge (vertices), %3, %4: their sets ("{1, 2}").
constexpr QuestionText whyAccepted{
    "walk::kruskalQuestions",
    QT_TRANSLATE_NOOP("walk::kruskalQuestions",
                      "Igen: a(z) %1 és a(z) %2 különböző halmazban van (%3 és %4), így az él nem zár kört.")};
//: %1, %2: the ends of the edge (vertices), %3: their set ("{1, 2, 5}").
constexpr QuestionText
    whyRejected{"walk::kruskalQuestions",
                QT_TRANSLATE_NOOP("walk::kruskalQuestions",
                                  "Nem: a(z) %1 és a(z) %2 ugyanabban a halmazban van (%3), így az él kört zárna.")};
//: %1, %2: the sets of the edge's ends ("{1, 2}").
constexpr QuestionText wasAccepted{
    "walk::kruskalQuestions",
    QT_TRANSLATE_NOOP(
        "walk::kruskalQuestions",
        "Az él két vége különböző halmazban van (%1 és %2): az él nem zár kört, ezért az algoritmus elfogadja.")};
//: %1: the set of the edge's ends ("{1, 2, 5}").
constexpr QuestionText wasRejected{
    "walk::kruskalQuestions",
    QT_TRANSLATE_NOOP("walk::kruskalQuestions",
                      "Az él két vége ugyanabban a halmazban van (%1): az él kört zárna, ezért az algoritmus elveti.")};
constexpr QuestionText theEnds{"walk::kruskalQuestions",
                               QT_TRANSLATE_NOOP("walk::kruskalQuestions",
                                                 "Elfogadott élnél a vizsgált él két végét írja be: %1 %2.")};
const QString set = QStringLiteral("{%1}");
const QString setSeparator = QStringLiteral(", ");
} // namespace texts

// The set of v in a scene, as the sets' panel shows it: "{1, 2, 5}".
QString setOf(const Scene& scene, int v)
{
    QStringList members;
    for (int w = 1; w <= scene.vertexCount(); ++w)
        if (Kruskal::set(scene, w) == Kruskal::set(scene, v))
            members << QString::number(w);
    return texts::set.arg(members.join(texts::setSeparator));
}

class AcceptHints final : public HintMaker {
public:
    AcceptHints(int u, int v, bool accepted, QString setU, QString setV)
        : u_(u), v_(v), accepted_(accepted), setU_(std::move(setU)), setV_(std::move(setV))
    {
    }

    QString hint(const Answer& given) const override
    {
        const std::vector<int> ends = given.vertices();
        if (ends.empty())
            return texts::wasAccepted.arg(setU_, setV_);
        if (!accepted_)
            return texts::wasRejected.arg(setU_);
        return texts::theEnds.arg(u_, v_);
    }

private:
    int u_;
    int v_;
    bool accepted_;
    QString setU_;
    QString setV_;
};

} // namespace

// `elfogad` at every edge taken from the sorted list, asked at the test of its ends and shown at
// the acceptance or the rejection.
std::vector<Question> Kruskal::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    struct Pending {
        int position;
        int u;
        int v;
        QString setU;
        QString setV;
    };
    std::optional<Pending> testing;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        if (scene.line() == LineIf) {
            testing = Pending{k, u(scene), v(scene), setOf(scene, u(scene)), setOf(scene, v(scene))};
        } else if ((scene.line() == LineAdd || scene.line() == LineReject) && testing) {
            const bool accepted = scene.line() == LineAdd;
            const Pending& t = *testing;
            Question q;
            q.kind = kinds::accepts;
            q.position = t.position;
            q.revealPosition = k;
            q.vertexCount = n;
            q.text = texts::question.arg(t.u, t.v);
            q.answer = accepted ? Answer::vertices({t.u, t.v}) : Answer::vertices({});
            q.why =
                accepted ? texts::whyAccepted.arg(t.u, t.v, t.setU, t.setV) : texts::whyRejected.arg(t.u, t.v, t.setU);
            q.hints = std::make_shared<AcceptHints>(t.u, t.v, accepted, t.setU, t.setV);
            result.push_back(std::move(q));
            testing.reset();
        }
    }
    return result;
}

} // namespace walk
