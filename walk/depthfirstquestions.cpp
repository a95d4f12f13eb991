// The depth-first walk's questions and hand run: which vertex the traversal visits next.
#include "walk/answerhints.h"
#include "walk/depthfirst.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"

#include <optional>

namespace walk {

namespace {

namespace texts {
constexpr QuestionText question{"walk::depthfirstQuestions",
                                QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                                  "Melyik szögpontot járja be következőnek a mélységi bejárás?")};
constexpr QuestionText prompt{"walk::depthfirstQuestions",
                              QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                                "Kattintson arra a szögpontra, amelyet a bejárás következőnek bejár.")};
//: %1: the vertex visited next, %2: the vertex whose edges are examined.
constexpr QuestionText whyNeighbour{"walk::depthfirstQuestions",
                                    QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                                      "A(z) %1 szögpont, mert ez a legkisebb sorszámú még be nem járt "
                                                      "szögpont, amelybe a(z) %2 szögpontból él vezet.")};
//: %1: the vertex visited next; %2: the vertices whose calls have ended, as a list ("2, 3 és 5"), %n of them; %3: the vertex the search goes back to.
constexpr QuestionText whyBack{
    "walk::depthfirstQuestions",
    QT_TRANSLATE_N_NOOP(
        "walk::depthfirstQuestions",
        "A(z) %1 szögpont: a(z) %2 szögpontból már nem vezet él be nem járt szögpontba, ezért a bejárás visszalép a(z) "
        "%3 szögponthoz, és ez a legkisebb sorszámú még be nem járt szögpont, amelybe onnan él vezet.")};
//: %1: a vertex (its number).
constexpr QuestionText visited{"walk::depthfirstQuestions",
                               QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                                 "A(z) %1 szögpontot már bejártuk, másodszor nem kerül sorra.")};
//: %1: a vertex, %2: the vertex whose edges are examined.
constexpr QuestionText later{"walk::depthfirstQuestions",
                             QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                               "A(z) %1 szögpontba is vezet él a(z) %2 szögpontból, de a ciklus egy "
                                               "kisebb sorszámú, még be nem járt szögpontot ér el előbb.")};
//: %1: a vertex, %2: the vertex higher on the stack.
constexpr QuestionText lower{"walk::depthfirstQuestions",
                             QT_TRANSLATE_NOOP("walk::depthfirstQuestions",
                                               "A(z) %1 szögpontra csak később kerülhet sor: előbb a(z) %2 szögpontból "
                                               "vezető éleket vizsgálja a bejárás, mert az feljebb van a veremben.")};
//: %1: a vertex (its number).
constexpr QuestionText unreachable{
    "walk::depthfirstQuestions",
    QT_TRANSLATE_NOOP(
        "walk::depthfirstQuestions",
        "A(z) %1 szögpontba a veremben lévő szögpontok egyikéből sem vezet él, ezért most nem kerülhet sorra.")};
} // namespace texts

// What the run showed after the last vertex was written: the visited vertices and the vertices
// of the call stack, outermost first.
struct Moment {
    int position = 0;
    std::vector<char> seen; // 1..n
    std::vector<int> stack;
};

Moment momentAt(const Scene& scene, int position)
{
    Moment m;
    m.position = position;
    m.seen.assign(std::size_t(scene.vertexCount() + 1), 0);
    for (int v = 1; v <= scene.vertexCount(); ++v)
        m.seen[std::size_t(v)] = scene.seen(v) ? 1 : 0;
    for (int k = 1; k <= DepthFirst::depth(scene); ++k)
        m.stack.push_back(DepthFirst::stackv(scene, k));
    return m;
}

// The deepest call of the stack whose vertex has an edge to v; -1 when none has.
int deepestCallTo(const graph::Graph& graph, const std::vector<int>& stack, int v)
{
    for (int level = int(stack.size()) - 1; level >= 0; --level)
        if (graph.matrix.at(std::size_t(stack[std::size_t(level)])).at(std::size_t(v)) != 0)
            return level;
    return -1;
}

class NextVisitHints final : public AnswerHints {
public:
    NextVisitHints(int answer, int vertexCount, SharedGraph graph, Moment moment)
        : AnswerHints(Answer::vertex(answer), vertexCount), graph_(std::move(graph)), moment_(std::move(moment)),
          answerLevel_(deepestCallTo(*graph_, moment_.stack, answer))
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        if (moment_.seen.at(std::size_t(v)))
            return texts::visited.arg(VertexName{v});
        const int level = deepestCallTo(*graph_, moment_.stack, v);
        if (level < 0)
            return texts::unreachable.arg(VertexName{v});
        if (level >= answerLevel_)
            return texts::later.arg(VertexName{v}, VertexName{moment_.stack[std::size_t(level)]});
        return texts::lower.arg(VertexName{v}, VertexName{moment_.stack[std::size_t(answerLevel_)]});
    }

private:
    SharedGraph graph_;
    Moment moment_;
    int answerLevel_;
};

QString whyNext(const graph::Graph& graph, const Moment& moment, int answer)
{
    const int level = deepestCallTo(graph, moment.stack, answer);
    const int top = int(moment.stack.size()) - 1;
    if (level < 0 || level == top)
        return texts::whyNeighbour.arg(VertexName{answer}, VertexName{moment.stack.empty() ? 0 : moment.stack.back()});
    const std::vector<int> finished(moment.stack.begin() + level + 1, moment.stack.end());
    return texts::whyBack.count(int(finished.size()), VertexName{answer}, VertexNames{finished},
                                VertexName{moment.stack[std::size_t(level)]});
}

// Every visited vertex but the start: asked after the vertex before it was written, shown when its
// call begins (a question) or when it is written in turn (a step of the hand run).
std::vector<Question> nextVisits(const graph::Graph& graph, Recording& recording, bool practice)
{
    RunReader run(recording);
    const SharedGraph shared = shareGraph(graph);
    std::vector<Question> result;
    std::optional<Moment> written;   // after the last vertex was written
    std::optional<Question> pending; // a vertex whose call began, not yet written
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        switch (scene.line()) {
        case DepthFirst::LineSeen:
            if (written) {
                const int v = DepthFirst::stackv(scene, DepthFirst::depth(scene));
                Question q;
                q.kind = kinds::next;
                q.position = written->position;
                q.revealPosition = k;
                q.vertexCount = graph.count;
                q.text = practice ? texts::prompt.toString() : texts::question.toString();
                q.answer = Answer::vertex(v);
                q.why = whyNext(graph, *written, v);
                q.hints = std::make_shared<NextVisitHints>(v, graph.count, shared, *written);
                pending = std::move(q);
            }
            break;
        case DepthFirst::LineFor:
            if (pending) {
                if (practice)
                    pending->revealPosition = k;
                result.push_back(std::move(*pending));
                pending.reset();
            }
            written = momentAt(scene, k);
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace

std::vector<Question> DepthFirst::questions(const graph::Graph& graph, Recording& recording) const
{
    return nextVisits(graph, recording, false);
}

std::vector<Question> DepthFirst::practice(const graph::Graph& graph, Recording& recording) const
{
    return nextVisits(graph, recording, true);
}

} // namespace walk
