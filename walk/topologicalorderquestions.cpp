// The topological order's questions: which vertex is taken from the queue next.
#include "walk/answerhints.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"
#include "walk/topologicalorder.h"

#include <algorithm>
#include <optional>

namespace walk {

namespace {

namespace texts {
// Each question text is a pair of translation context and source text; the five texts below are
// the question, the two answers' explanations and the three hints for a wrong vertex.
constexpr QuestionText question{"walk::topologicalorderQuestions",
                                QT_TRANSLATE_NOOP("walk::topologicalorderQuestions",
                                                  "Melyik szögpontot veszi ki következőnek a sorból az algoritmus?")};
//: %1: the vertex taken from the queue.
constexpr QuestionText
    whyAlone{"walk::topologicalorderQuestions",
             QT_TRANSLATE_NOOP(
                 "walk::topologicalorderQuestions",
                 "A(z) %1 szögpont, mert egyedül ez vár a sorban: a még be nem soroltak közül csak ennek 0 a befoka.")};
//: %1: the vertex taken from the queue, %2: the numbers of the vertices in the queue ("2, 4, 7").
constexpr QuestionText
    whySmallest{"walk::topologicalorderQuestions",
                QT_TRANSLATE_NOOP("walk::topologicalorderQuestions",
                                  "A(z) %1 szögpont, mert a sorban várók (%2) közül ennek a legkisebb a sorszáma, és a "
                                  "sorból mindig a legkisebb sorszámút vesszük ki.")};
//: %1: a vertex (its number).
constexpr QuestionText placed{"walk::topologicalorderQuestions",
                              QT_TRANSLATE_NOOP("walk::topologicalorderQuestions",
                                                "A(z) %1 szögpont már a sorrendben van.")};
//: %1: a vertex (its number).
constexpr QuestionText waitsToo{
    "walk::topologicalorderQuestions",
    QT_TRANSLATE_NOOP("walk::topologicalorderQuestions",
                      "A(z) %1 szögpont is a sorban vár, de a sorból mindig a legkisebb sorszámút vesszük ki.")};
//: %1: a vertex, %2: its in-degree.
constexpr QuestionText notQueued{
    "walk::topologicalorderQuestions",
    QT_TRANSLATE_NOOP(
        "walk::topologicalorderQuestions",
        "A(z) %1 szögpont nincs a sorban: a befoka még %2, mert él vezet bele egy még be nem sorolt szögpontból.")};
// Joins the queued vertex numbers in whySmallest, as in "2, 4, 7".
const QString separator = QStringLiteral(", ");
} // namespace texts

// The queue, the placed vertices and the in-degrees when the next vertex is taken.
struct Waiting {
    // The queue in the order queue() gives it, so its first element is the vertex taken next.
    std::vector<int> queue;
    std::vector<char> placed;  // 1..n
    std::vector<int> inDegree; // 1..n
};

// Explains a wrong vertex answer from the state at the take. A placed vertex is reported first,
// then a vertex that also waits in the queue, and otherwise the vertex's in-degree at that pause.
class NextTakenHints final : public AnswerHints {
public:
    NextTakenHints(int answer, int vertexCount, Waiting waiting)
        : AnswerHints(Answer::vertex(answer), vertexCount), waiting_(std::move(waiting))
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        // The order of the checks matters: a vertex already in the order is never in the queue,
        // and any vertex that is neither placed nor queued must still have an in-degree above 0.
        if (waiting_.placed.at(std::size_t(v)))
            return texts::placed.arg(VertexName{v});
        if (std::find(waiting_.queue.begin(), waiting_.queue.end(), v) != waiting_.queue.end())
            return texts::waitsToo.arg(VertexName{v});
        return texts::notQueued.arg(VertexName{v}, waiting_.inDegree.at(std::size_t(v)));
    }

private:
    Waiting waiting_;
};

} // namespace

// `következő` at every take from the queue, asked at the take and shown once the vertex is taken.
std::vector<Question> TopologicalOrder::questions(const graph::Graph& graph, Recording& recording) const
{
    // Pairs each LineTake pause with the LineAppend pause after it. The take pause stores a
    // snapshot, and the append pause, where u is set to the taken vertex, completes the question.
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    // Holds the pause index of the pending take and its snapshot; it is empty between questions.
    std::optional<std::pair<int, Waiting>> taking;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        if (scene.line() == LineTake) {
            Waiting w;
            w.queue = queue(scene);
            // Both arrays are sized n + 1 so that vertex numbers index them directly; slot 0 stays
            // 0.
            w.placed.assign(std::size_t(n + 1), 0);
            w.inDegree.assign(std::size_t(n + 1), 0);
            for (int v = 1; v <= n; ++v) {
                w.placed[std::size_t(v)] = scene.seen(v) ? 1 : 0;
                w.inDegree[std::size_t(v)] = inDegree(scene, v);
            }
            taking.emplace(k, std::move(w));
        } else if (scene.line() == LineAppend && taking) {
            const int taken = u(scene);
            const Waiting& w = taking->second;
            QStringList queued;
            for (int v : w.queue)
                queued << QString::number(v);
            Question q;
            q.kind = kinds::next;
            // The question is asked at the take, before the vertex is known, and revealed at the
            // append, where the taken vertex shows.
            q.position = taking->first;
            q.revealPosition = k;
            q.vertexCount = n;
            q.text = texts::question;
            q.answer = Answer::vertex(taken);
            // With the queue {4}, whyAlone names 4. With the queue {2, 4, 7} and 2 taken,
            // whySmallest names 2 and lists "2, 4, 7".
            q.why = w.queue.size() == 1 ? texts::whyAlone.arg(VertexName{taken})
                                        : texts::whySmallest.arg(VertexName{taken}, queued.join(texts::separator));
            // The hints get their own copy of the snapshot, because `taking` is reset just below.
            q.hints = std::make_shared<NextTakenHints>(taken, n, w);
            result.push_back(std::move(q));
            // Reset so that a LineAppend without a LineTake of its own before it yields no
            // question.
            taking.reset();
        }
    }
    return result;
}

} // namespace walk
