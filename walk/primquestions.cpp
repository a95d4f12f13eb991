// Prim's questions: which edge joins the tree next.
#include "walk/answerhints.h"
#include "walk/hungarian.h"
#include "walk/prim.h"
#include "walk/runreader.h"
#include "walk/shortest.h"
#include "walk/spanning.h"

#include <optional>

namespace walk {

namespace {

namespace texts {
constexpr QuestionText
    question{"walk::primQuestions",
             QT_TRANSLATE_NOOP("walk::primQuestions",
                               "Melyik él kerül következőnek a fába? Írja be a két végét, például: 1 3.")};
//: %1, %2: the ends of the edge that joins the tree, %3 and %4: the vertex chosen, %5: its key, %6: its parent. Kulcs and Szülő are the listing's names.
constexpr QuestionText
    why{"walk::primQuestions",
        QT_TRANSLATE_NOOP("walk::primQuestions",
                          "A(z) %1-%2 él, mert a fán kívüli szögpontok közül a(z) %3 szögpont kulcsa a legkisebb "
                          "(Kulcs[%4] = %5), és ezt a kulcsot a(z) %1-%2 él adta: Szülő[%4] = %6.")};
//: %1, %2: the ends of the edge that joins the tree, %3 and %4: the vertex chosen, %5: its key, %6: its parent.
constexpr QuestionText
    whyTie{"walk::primQuestions",
           QT_TRANSLATE_NOOP("walk::primQuestions",
                             "A(z) %1-%2 él, mert a fán kívüli szögpontok közül a(z) %3 szögpont kulcsa a legkisebb "
                             "(Kulcs[%4] = %5), az ugyanekkora kulcsúak közül ennek a legkisebb a sorszáma, és ezt a "
                             "kulcsot a(z) %1-%2 él adta: Szülő[%4] = %6.")};
//: %1: a vertex (its number).
constexpr QuestionText
    inTree{"walk::primQuestions",
           QT_TRANSLATE_NOOP("walk::primQuestions",
                             "A(z) %1 szögpont a fában van, de nem belőle indul a fán kívülre vezető legkönnyebb él.")};
//: %1: a vertex (its number).
constexpr QuestionText infinite{"walk::primQuestions",
                                QT_TRANSLATE_NOOP("walk::primQuestions",
                                                  "A(z) %1 szögpont kulcsa még ∞: a fából nem vezet hozzá él.")};
//: %1, %2: the vertex, %3: its key.
constexpr QuestionText notLightest{
    "walk::primQuestions",
    QT_TRANSLATE_NOOP("walk::primQuestions",
                      "A(z) %1 szögpont kulcsa (Kulcs[%2] = %3) nem a legkisebb a fán kívüli szögpontok között.")};
//: %1, %2: the vertex, %3: its key.
constexpr QuestionText
    tie{"walk::primQuestions",
        QT_TRANSLATE_NOOP("walk::primQuestions",
                          "A(z) %1 szögpont kulcsa (Kulcs[%2] = %3) a legkisebb, de ugyanekkora egy kisebb sorszámú "
                          "szögpontnak is, és ilyenkor a kisebb sorszámút választjuk.")};
} // namespace texts

// The keys and the tree when the next vertex is chosen.
struct Choice {
    std::vector<std::int64_t> key; // 1..n
    std::vector<char> inTree;
};

Choice choiceAt(const Scene& scene)
{
    Choice c;
    const int n = scene.vertexCount();
    c.key.assign(std::size_t(n + 1), infinity);
    c.inTree.assign(std::size_t(n + 1), 0);
    for (int v = 1; v <= n; ++v) {
        c.key[std::size_t(v)] = Prim::key(scene, v);
        c.inTree[std::size_t(v)] = scene.seen(v) ? 1 : 0;
    }
    return c;
}

bool tied(const Choice& c, int chosen)
{
    for (int v = 1; v < int(c.key.size()); ++v)
        if (v != chosen && !c.inTree[std::size_t(v)] && c.key[std::size_t(v)] == c.key[std::size_t(chosen)])
            return true;
    return false;
}

class NextEdgeHints final : public AnswerHints {
public:
    NextEdgeHints(Answer right, int vertexCount, Choice choice, int chosen)
        : AnswerHints(std::move(right), vertexCount), choice_(std::move(choice)), chosen_(chosen)
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        const std::int64_t k = choice_.key.at(std::size_t(v));
        if (choice_.inTree.at(std::size_t(v)))
            return texts::inTree.arg(VertexName{v});
        if (k == infinity || k == unset)
            return texts::infinite.arg(VertexName{v});
        const std::int64_t best = choice_.key.at(std::size_t(chosen_));
        return (k == best ? texts::tie : texts::notLightest).arg(VertexName{v}, v, distanceText(k));
    }

private:
    Choice choice_;
    int chosen_;
};

} // namespace

// `következő él` at every choice after the start vertex's, asked before the choice and shown when
// the vertex is chosen; the answer is the edge from its parent, its ends in increasing order.
std::vector<Question> Prim::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    std::optional<std::pair<int, Choice>> choosing;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        if (scene.line() == LineChoose) {
            if (rounds(scene) >= 1)
                choosing.emplace(k, choiceAt(scene));
        } else if (scene.line() == LineIfChosen) {
            const int chosen = u(scene);
            const int from = chosen != 0 ? parent(scene, chosen) : 0;
            if (choosing && chosen != 0 && from > 0) {
                const Choice& c = choosing->second;
                const int a = std::min(from, chosen);
                const int b = std::max(from, chosen);
                Question q;
                q.kind = kinds::nextEdge;
                q.position = choosing->first;
                q.revealPosition = k;
                q.vertexCount = n;
                q.text = texts::question;
                q.answer = Answer::vertices({a, b});
                q.why = (tied(c, chosen) ? texts::whyTie : texts::why)
                            .arg(a, b, VertexName{chosen}, chosen, distanceText(c.key.at(std::size_t(chosen))), from);
                q.hints = std::make_shared<NextEdgeHints>(q.answer, n, c, chosen);
                result.push_back(std::move(q));
            }
            choosing.reset();
        }
    }
    return result;
}

} // namespace walk
