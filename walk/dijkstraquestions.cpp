// Dijkstra's questions (which vertex is chosen next, the new value of a distance) and hand run
// (pick each vertex after the start, then type each improved distance).
#include "walk/answerhints.h"
#include "walk/dijkstra.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"
#include "walk/shortest.h"

#include <optional>

namespace walk {

namespace {

namespace texts {
constexpr QuestionText nextQuestion{"walk::dijkstraQuestions",
                                    QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                      "Melyik szögpontot választja ki következőnek az algoritmus?")};
constexpr QuestionText
    nextPrompt{"walk::dijkstraQuestions",
               QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                 "Kattintson arra a szögpontra, amelyet az algoritmus következőnek kiválaszt.")};
//: Why a vertex is chosen next. %1, %2: the vertex, %3: its distance. Távolság is the listing's array of distances.
constexpr QuestionText whyNext{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                      "A(z) %1 szögpont, mert Távolság[%2] = %3 a legkisebb a még nem kész szögpontok között.")};
//: %1, %2: the vertex, %3: its distance.
constexpr QuestionText
    whyNextTie{"walk::dijkstraQuestions",
               QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                 "A(z) %1 szögpont, mert Távolság[%2] = %3 a legkisebb a még nem kész szögpontok "
                                 "között, és az ugyanekkora távolságúak közül ennek a legkisebb a sorszáma.")};
//: %1: a vertex (its number).
constexpr QuestionText finished{"walk::dijkstraQuestions",
                                QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                  "A(z) %1 szögpont már kész: a távolsága végleges.")};
//: %1: a vertex (its number).
constexpr QuestionText infinite{"walk::dijkstraQuestions",
                                QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                  "A(z) %1 szögpont távolsága még ∞: még nem találtunk hozzá utat.")};
//: %1, %2: the vertex, %3: its distance.
constexpr QuestionText notSmallest{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP(
        "walk::dijkstraQuestions",
        "A(z) %1 szögpont távolsága (Távolság[%2] = %3) nem a legkisebb a még nem kész szögpontok között.")};
//: %1, %2: the vertex, %3: its distance.
constexpr QuestionText
    tie{"walk::dijkstraQuestions",
        QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                          "A(z) %1 szögpont távolsága (Távolság[%2] = %3) a legkisebb, de ugyanekkora egy kisebb "
                          "sorszámú szögpontnak is, és ilyenkor a kisebb sorszámút választjuk.")};
constexpr QuestionText pickNow{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                      "Ebben a körben már nem javul több távolság: most a következő szögpontot kell kiválasztani.")};

//: %1: a vertex; Távolság is the listing's array of distances.
constexpr QuestionText distanceQuestion{"walk::dijkstraQuestions",
                                        QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                          "Mi lesz Távolság[%1] új értéke?")};
constexpr QuestionText
    distancePrompt{"walk::dijkstraQuestions",
                   QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                     "Írja be a következő javuló távolságot: a szögpontot és az új értékét.")};
//: %1: the vertex whose distance improves, %2: its new distance, %3: the vertex of the round, %4: its distance, %5: the edge's length, %6: the distance before. Távolság and Mátrix are the listing's names.
constexpr QuestionText whyDistance{"walk::dijkstraQuestions",
                                   QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                     "Távolság[%1] = %2, mert Távolság[%3] + Mátrix[%3,%1] = %4 + %5 = "
                                                     "%2, és ez kisebb, mint az eddigi érték (%6).")};
constexpr QuestionText otherDistance{"walk::dijkstraQuestions",
                                     QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                       "Most Távolság[%1] változik, nem Távolság[%2].")};
//: %1: the value given, %2: the vertex whose distance improves, %3: the vertex of the round.
constexpr QuestionText wrongDistance{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP(
        "walk::dijkstraQuestions",
        "A megadott %1 nem jó: Távolság[%2] új értéke Távolság[%3] + Mátrix[%3,%2], a mostani értékekből.")};
//: %1: the vertex of the round.
constexpr QuestionText improvesFirst{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP("walk::dijkstraQuestions", "Még nem lehet a következő szögpontot kiválasztani: ebben a körben "
                                                 "még javul egy távolság a(z) %1 szögpontból vezető él mentén.")};
//: %1: a vertex (its number).
constexpr QuestionText doneVertex{"walk::dijkstraQuestions",
                                  QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                    "A(z) %1 szögpont már kész, a távolsága nem változik.")};
//: %1: a vertex, %2: the vertex of the round.
constexpr QuestionText noEdgeFrom{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                      "A(z) %1 szögpontba nem vezet él a(z) %2 szögpontból, így a távolsága most nem változik.")};
constexpr QuestionText alreadyImproved{"walk::dijkstraQuestions",
                                       QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                                         "Távolság[%1] ebben a körben már megkapta az új értékét.")};
constexpr QuestionText
    passedOver{"walk::dijkstraQuestions",
               QT_TRANSLATE_NOOP("walk::dijkstraQuestions",
                                 "Távolság[%1] ebben a körben nem változik: a ciklus már túljutott rajta.")};
constexpr QuestionText improvesLater{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP(
        "walk::dijkstraQuestions",
        "Távolság[%1] is javul ebben a körben, de előbb egy kisebb sorszámú szögponté: a ciklus 1-től halad.")};
//: %1: a vertex, %2: the vertex of the round, %3: the sum, %4: the distance of %1.
constexpr QuestionText notShorter{
    "walk::dijkstraQuestions",
    QT_TRANSLATE_NOOP(
        "walk::dijkstraQuestions",
        "Távolság[%1] most nem változik: Távolság[%2] + Mátrix[%2,%1] = %3 nem kisebb, mint Távolság[%1] = %4.")};
} // namespace texts

// "a + b", a negative b in brackets.
QString sumOperand(std::int64_t b)
{
    return b < 0 ? QStringLiteral("(%1)").arg(b) : QString::number(b);
}

// The distances and the finished vertices when the next vertex is chosen.
struct Choice {
    std::vector<std::int64_t> distance; // 1..n
    std::vector<char> finished;
};

Choice choiceAt(const Scene& scene)
{
    Choice c;
    const int n = scene.vertexCount();
    c.distance.assign(std::size_t(n + 1), infinity);
    c.finished.assign(std::size_t(n + 1), 0);
    for (int v = 1; v <= n; ++v) {
        c.distance[std::size_t(v)] = Dijkstra::distance(scene, v);
        c.finished[std::size_t(v)] = scene.seen(v) ? 1 : 0;
    }
    return c;
}

// Whether another unfinished vertex has the same distance as `chosen`.
bool tied(const Choice& c, int chosen)
{
    for (int v = 1; v < int(c.distance.size()); ++v)
        if (v != chosen && !c.finished[std::size_t(v)] && c.distance[std::size_t(v)] == c.distance[std::size_t(chosen)])
            return true;
    return false;
}

class NextChosenHints final : public AnswerHints {
public:
    NextChosenHints(int answer, int vertexCount, Choice choice, bool practice)
        : AnswerHints(Answer::vertex(answer), vertexCount), choice_(std::move(choice)), practice_(practice)
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        const std::int64_t d = choice_.distance.at(std::size_t(v));
        const std::int64_t best = choice_.distance.at(std::size_t(right().vertex()));
        if (choice_.finished.at(std::size_t(v)))
            return texts::finished.arg(VertexName{v});
        if (d == infinity || d == unset)
            return texts::infinite.arg(VertexName{v});
        return (d == best ? texts::tie : texts::notSmallest).arg(VertexName{v}, v, distanceText(d));
    }
    QString otherForm(const Answer& given) const override
    {
        return practice_ ? texts::pickNow.toString() : AnswerHints::otherForm(given);
    }

private:
    Choice choice_;
    bool practice_;
};

// One improvement: in the round of u, Távolság[v] from `before` to `after`.
struct Improvement {
    int v = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
};

// A round of the hand run: the vertex chosen, what was known when it was finished, and the
// improvements it made, in order.
struct Round {
    int u = 0;
    Choice start; // when u was finished
    std::vector<Improvement> improvements;
    std::vector<std::int64_t> length; // the edge u -> v, 1..n; `unset` for none
};

// The new value of one distance: a question (its vertex fixed) or a step of a round.
class DistanceHints final : public AnswerHints {
public:
    DistanceHints(int v, std::int64_t value, int u, int vertexCount)
        : AnswerHints(Answer::vertexValue(v, value), vertexCount), u_(u)
    {
    }
    DistanceHints(std::shared_ptr<const Round> round, std::size_t index, int vertexCount)
        : AnswerHints(Answer::vertexValue(round->improvements.at(index).v, round->improvements.at(index).after),
                      vertexCount),
          u_(round->u), round_(std::move(round)), index_(index)
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        const int right = this->right().vertex();
        if (!round_)
            return texts::otherDistance.arg(right, v);
        if (round_->start.finished.at(std::size_t(v)))
            return texts::doneVertex.arg(VertexName{v});
        const std::int64_t length = round_->length.at(std::size_t(v));
        if (length == unset)
            return texts::noEdgeFrom.arg(VertexName{v}, VertexName{u_});
        for (std::size_t k = 0; k < round_->improvements.size(); ++k)
            if (round_->improvements[k].v == v)
                return k < index_ ? texts::alreadyImproved.arg(v) : texts::improvesLater.arg(v);
        if (v < right)
            return texts::passedOver.arg(v);
        const std::int64_t du = round_->start.distance.at(std::size_t(u_));
        return texts::notShorter.arg(v, u_, distanceText(du == infinity ? infinity : du + length),
                                     distanceText(round_->start.distance.at(std::size_t(v))));
    }
    QString wrongValue(std::int64_t value) const override
    {
        return texts::wrongDistance.arg(value, right().vertex(), u_);
    }
    QString otherForm(const Answer& given) const override
    {
        return round_ ? texts::improvesFirst.arg(VertexName{u_}) : AnswerHints::otherForm(given);
    }

private:
    int u_;
    std::shared_ptr<const Round> round_;
    std::size_t index_ = 0;
};

QString whyChosen(const Choice& choice, int u)
{
    const std::int64_t d = choice.distance.at(std::size_t(u));
    return (tied(choice, u) ? texts::whyNextTie : texts::whyNext).arg(VertexName{u}, u, distanceText(d));
}

QString whyImproved(int u, std::int64_t du, int v, std::int64_t before, std::int64_t after)
{
    return texts::whyDistance.arg(v, after, u, distanceText(du), sumOperand(after - du), distanceText(before));
}

Question chosenQuestion(const Choice& choice, int u, int n, bool practice)
{
    Question q;
    q.kind = kinds::next;
    q.vertexCount = n;
    q.text = practice ? texts::nextPrompt.toString() : texts::nextQuestion.toString();
    q.answer = Answer::vertex(u);
    q.why = whyChosen(choice, u);
    q.hints = std::make_shared<NextChosenHints>(u, n, choice, practice);
    return q;
}

} // namespace

// `következő` at every choice after the first that picks a vertex, asked before it and shown
// after it; `távolság` at every improvement, asked before the new value is set, shown after.
std::vector<Question> Dijkstra::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    std::optional<std::pair<int, Choice>> choosing; // the position of a choice, what it chooses from
    struct Pending {
        int position;
        int u;
        int v;
        std::int64_t du;
        std::int64_t before;
    };
    std::optional<Pending> improving;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        switch (scene.line()) {
        case LineChoose:
            if (rounds(scene) >= 1)
                choosing.emplace(k, choiceAt(scene));
            break;
        case LineIfChosen:
            if (choosing && u(scene) != 0) {
                Question q = chosenQuestion(choosing->second, u(scene), n, false);
                q.position = choosing->first;
                q.revealPosition = k;
                result.push_back(std::move(q));
            }
            choosing.reset();
            break;
        case LineSetDistance:
            improving = Pending{k, u(scene), v(scene), distance(scene, u(scene)), distance(scene, v(scene))};
            break;
        case LineSetPrevious:
            if (improving) {
                const std::int64_t after = distance(scene, improving->v);
                Question q;
                q.kind = kinds::distance;
                q.position = improving->position;
                q.revealPosition = k;
                q.vertexCount = n;
                q.text = texts::distanceQuestion.arg(improving->v);
                q.answer = Answer::vertexValue(improving->v, after);
                q.why = whyImproved(improving->u, improving->du, improving->v, improving->before, after);
                q.hints = std::make_shared<DistanceHints>(improving->v, after, improving->u, n);
                result.push_back(std::move(q));
                improving.reset();
            }
            break;
        default:
            break;
        }
    }
    return result;
}

// From the start vertex finished: for each round its improvements (each shown once its
// predecessor is set), then the choice of the next vertex (shown once it is finished).
std::vector<Question> Dijkstra::practice(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    int shown = -1; // the position the student acts on; none before the start vertex is finished
    std::optional<std::pair<int, Choice>> choosing;
    std::optional<Question> chosen; // chosen, not yet finished
    std::shared_ptr<Round> round;
    std::vector<std::pair<Question, std::size_t>> roundSteps; // the improvements of the round
    std::optional<Improvement> improving;
    auto closeRound = [&] {
        for (auto& [q, index] : roundSteps) {
            q.hints = std::make_shared<DistanceHints>(round, index, n);
            result.push_back(std::move(q));
        }
        roundSteps.clear();
    };
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        switch (scene.line()) {
        case LineChoose:
            if (rounds(scene) >= 1)
                choosing.emplace(k, choiceAt(scene));
            break;
        case LineIfChosen:
            if (round)
                closeRound();
            if (choosing && u(scene) != 0 && shown >= 0) {
                chosen = chosenQuestion(choosing->second, u(scene), n, true);
                chosen->position = shown;
            }
            choosing.reset();
            break;
        case LineFor: {
            if (chosen) {
                chosen->revealPosition = k;
                result.push_back(std::move(*chosen));
                chosen.reset();
            }
            shown = k;
            auto r = std::make_shared<Round>();
            r->u = u(scene);
            r->start = choiceAt(scene);
            r->length.assign(std::size_t(n + 1), unset);
            for (int v = 1; v <= n; ++v)
                if (const auto l = edgeLength(graph, r->u, v))
                    r->length[std::size_t(v)] = *l;
            round = std::move(r);
            break;
        }
        case LineSetDistance:
            improving = Improvement{v(scene), distance(scene, v(scene)), 0};
            break;
        case LineEndIf:
            if (improving && round) {
                improving->after = distance(scene, improving->v);
                round->improvements.push_back(*improving);
                const std::int64_t du = round->start.distance.at(std::size_t(round->u));
                Question q;
                q.kind = kinds::distance;
                q.position = shown;
                q.revealPosition = k;
                q.vertexCount = n;
                q.text = texts::distancePrompt;
                q.answer = Answer::vertexValue(improving->v, improving->after);
                q.why = whyImproved(round->u, du, improving->v, improving->before, improving->after);
                roundSteps.emplace_back(std::move(q), round->improvements.size() - 1);
                shown = k;
                improving.reset();
            }
            break;
        default:
            break;
        }
    }
    if (round)
        closeRound();
    return result;
}

} // namespace walk
