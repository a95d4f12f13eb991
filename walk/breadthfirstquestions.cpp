// The breadth-first walk's questions (which vertex leaves the queue next, which vertices enter it
// while one vertex is processed) and hand run (the vertices in the order they are visited, that
// is, put in the queue).
#include "walk/answerhints.h"
#include "walk/breadthfirst.h"
#include "walk/hungarian.h"
#include "walk/runreader.h"

#include <algorithm>
#include <optional>

namespace walk {

namespace {

namespace texts {
constexpr QuestionText nextQuestion{"walk::breadthfirstQuestions",
                                    QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                      "Melyik szögpont kerül ki következőnek a sorból?")};
//: %1: the vertex that leaves the queue next.
constexpr QuestionText whyNext{
    "walk::breadthfirstQuestions",
    QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                      "A(z) %1 szögpont, mert ez áll a sor elején: a sorban várók közül ez került be legkorábban.")};
//: %1: a vertex (its number).
constexpr QuestionText taken{"walk::breadthfirstQuestions",
                             QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                               "A(z) %1 szögpontot már kivettük a sorból.")};
//: %1: a vertex (its number).
constexpr QuestionText waitsLonger{"walk::breadthfirstQuestions",
                                   QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                     "A(z) %1 szögpont is a sorban vár, de később került bele: a "
                                                     "sorból mindig a legrégebben bekerült szögpont jön ki.")};
//: %1: a vertex (its number).
constexpr QuestionText notQueued{"walk::breadthfirstQuestions",
                                 QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                   "A(z) %1 szögpont nincs a sorban: még nem láttuk.")};

//: %1: the vertex just taken from the queue.
constexpr QuestionText
    enqueuedQuestion{"walk::breadthfirstQuestions",
                     QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                       "Mely szögpontok kerülnek a sorba a(z) %1 szögpont feldolgozása közben?")};
//: %1: the vertex being processed.
constexpr QuestionText
    whyNone{"walk::breadthfirstQuestions",
            QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                              "Egyik sem, mert a(z) %1 szögpontból csak már látott szögpontokba vezet él.")};
//: %1: the vertex being processed.
constexpr QuestionText whyNoEdge{"walk::breadthfirstQuestions",
                                 QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                   "Egyik sem, mert a(z) %1 szögpontból nem vezet ki él.")};
//: %1: the vertex that enters the queue, %2: the vertex being processed.
constexpr QuestionText
    whyOne{"walk::breadthfirstQuestions",
           QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                             "A(z) %1 szögpont, mert ebbe vezet él a(z) %2 szögpontból, és még nem láttuk.")};
//: %1: the vertices that enter the queue, as a list ("2, 3 és 5"), %2: the vertex being processed.
constexpr QuestionText whySeveral{
    "walk::breadthfirstQuestions",
    QT_TRANSLATE_NOOP(
        "walk::breadthfirstQuestions",
        "A(z) %1 szögpont, ebben a sorrendben, mert ezekbe vezet él a(z) %2 szögpontból, és még nem láttuk őket.")};
//: %1: a vertex (its number).
constexpr QuestionText
    justTaken{"walk::breadthfirstQuestions",
              QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                "A(z) %1 szögpontot éppen most vettük ki a sorból, nem kerül vissza bele.")};
//: %1: a vertex (its number).
constexpr QuestionText alreadySeen{"walk::breadthfirstQuestions",
                                   QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                     "A(z) %1 szögpontot már láttuk, ezért nem kerül újra a sorba.")};
//: %1: a vertex, %2: the vertex being processed.
constexpr QuestionText noEdge{"walk::breadthfirstQuestions",
                              QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                "A(z) %1 szögpontba nem vezet él a(z) %2 szögpontból.")};

constexpr QuestionText prompt{"walk::breadthfirstQuestions",
                              QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                "Kattintson arra a szögpontra, amely következőnek kerül a sorba.")};
//: %1: the vertex that enters the queue next, %2: the vertex whose edges are examined.
constexpr QuestionText whyFirstSource{"walk::breadthfirstQuestions",
                                      QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                        "A(z) %1 szögpont, mert ez a legkisebb sorszámú még nem látott "
                                                        "szögpont, amelybe a(z) %2 szögpontból él vezet.")};
//: %1: the vertex that enters the queue next; %2: the vertices passed over, as a list ("2, 3 és 5"), %n of them; %3: the vertex of the queue whose edge leads to %1.
constexpr QuestionText whyLaterSource{
    "walk::breadthfirstQuestions",
    QT_TRANSLATE_N_NOOP(
        "walk::breadthfirstQuestions",
        "A(z) %1 szögpont: a(z) %2 szögpontból már nem vezet él még nem látott szögpontba, ezért a sorból a(z) %3 "
        "szögpont következik, és ez a legkisebb sorszámú még nem látott szögpont, amelybe onnan él vezet.")};
//: %1: a vertex (its number).
constexpr QuestionText seenBefore{"walk::breadthfirstQuestions",
                                  QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                    "A(z) %1 szögpontot már láttuk: már bekerült a sorba.")};
//: %1: a vertex, %2: the vertex whose edges are examined.
constexpr QuestionText
    laterInLoop{"walk::breadthfirstQuestions",
                QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                  "A(z) %1 szögpontba is vezet él a(z) %2 szögpontból, de a ciklus egy kisebb "
                                  "sorszámú, még nem látott szögpontot talál meg előbb.")};
//: %1: a vertex, %2: the vertex whose neighbours come first.
constexpr QuestionText laterSource{
    "walk::breadthfirstQuestions",
    QT_TRANSLATE_NOOP(
        "walk::breadthfirstQuestions",
        "A(z) %1 szögpont csak később kerül a sorba: előbb a(z) %2 szögpont még nem látott szomszédai következnek.")};
//: %1: a vertex (its number).
constexpr QuestionText noSource{"walk::breadthfirstQuestions",
                                QT_TRANSLATE_NOOP("walk::breadthfirstQuestions",
                                                  "A(z) %1 szögpontba sem a most vizsgált, sem a sorban váró "
                                                  "szögpontokból nem vezet él, ezért most nem kerülhet a sorba.")};
} // namespace texts

bool edge(const graph::Graph& graph, int a, int b)
{
    return graph.matrix.at(std::size_t(a)).at(std::size_t(b)) != 0;
}

std::vector<char> seenFlags(const Scene& scene)
{
    std::vector<char> seen(std::size_t(scene.vertexCount() + 1), 0);
    for (int v = 1; v <= scene.vertexCount(); ++v)
        seen[std::size_t(v)] = scene.seen(v) ? 1 : 0;
    return seen;
}

// Which vertex leaves the queue next: where each vertex stands in the queue decides.
class NextTakenHints final : public AnswerHints {
public:
    NextTakenHints(int answer, int vertexCount, std::vector<int> queue, int head)
        : AnswerHints(Answer::vertex(answer), vertexCount), queue_(std::move(queue)), head_(head)
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        const auto at = std::find(queue_.begin(), queue_.end(), v);
        if (at == queue_.end())
            return texts::notQueued.arg(VertexName{v});
        if (int(at - queue_.begin()) + 1 < head_)
            return texts::taken.arg(VertexName{v});
        return texts::waitsLonger.arg(VertexName{v});
    }

private:
    std::vector<int> queue_; // positions 1.. as indices 0..
    int head_;
};

// Which vertices enter the queue while one vertex is processed.
class EnqueuedHints final : public AnswerHints {
public:
    EnqueuedHints(std::vector<int> answer, int vertexCount, int vertex, std::vector<char> seen)
        : AnswerHints(Answer::vertices(std::move(answer)), vertexCount), vertex_(vertex), seen_(std::move(seen))
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        if (v == vertex_)
            return texts::justTaken.arg(VertexName{v});
        if (seen_.at(std::size_t(v)))
            return texts::alreadySeen.arg(VertexName{v});
        return texts::noEdge.arg(VertexName{v}, VertexName{vertex_});
    }

private:
    int vertex_;
    std::vector<char> seen_;
};

QString whyEnqueued(const graph::Graph& graph, int vertex, const std::vector<int>& entered)
{
    if (entered.empty()) {
        bool anyEdge = false;
        for (int c = 1; c <= graph.count; ++c)
            anyEdge = anyEdge || edge(graph, vertex, c);
        return (anyEdge ? texts::whyNone : texts::whyNoEdge).arg(VertexName{vertex});
    }
    return (entered.size() == 1 ? texts::whyOne : texts::whySeveral).arg(VertexNames{entered}, VertexName{vertex});
}

std::vector<int> queueOf(const Scene& scene)
{
    std::vector<int> queue;
    for (int p = 1; p <= BreadthFirst::qtail(scene); ++p)
        queue.push_back(BreadthFirst::queue(scene, p));
    return queue;
}

// The vertices whose edges the traversal looks at next, in order: the vertex being processed
// (when one is), then the queue from its head; and the visited vertices.
struct Sources {
    int position = 0;
    std::vector<int> vertices;
    std::vector<char> seen;
};

// The first source with an edge to an unseen v (to any unseen vertex when v is 0); -1 when none.
int firstSourceTo(const graph::Graph& graph, const Sources& sources, int v)
{
    for (std::size_t k = 0; k < sources.vertices.size(); ++k)
        for (int c = 1; c <= graph.count; ++c)
            if ((v == 0 || c == v) && !sources.seen[std::size_t(c)] && edge(graph, sources.vertices[k], c))
                return int(k);
    return -1;
}

class NextSeenHints final : public AnswerHints {
public:
    NextSeenHints(int answer, int vertexCount, SharedGraph graph, Sources sources)
        : AnswerHints(Answer::vertex(answer), vertexCount), graph_(std::move(graph)), sources_(std::move(sources)),
          answerSource_(firstSourceTo(*graph_, sources_, answer))
    {
    }

protected:
    QString wrongVertex(int v) const override
    {
        if (sources_.seen.at(std::size_t(v)))
            return texts::seenBefore.arg(VertexName{v});
        const int source = firstSourceTo(*graph_, sources_, v);
        if (source < 0)
            return texts::noSource.arg(VertexName{v});
        if (source <= answerSource_)
            return texts::laterInLoop.arg(VertexName{v}, VertexName{sources_.vertices[std::size_t(source)]});
        return texts::laterSource.arg(VertexName{v},
                                      VertexName{sources_.vertices[std::size_t(std::max(answerSource_, 0))]});
    }

private:
    SharedGraph graph_;
    Sources sources_;
    int answerSource_;
};

QString whyNextSeen(const graph::Graph& graph, const Sources& sources, int answer)
{
    const int source = firstSourceTo(graph, sources, answer);
    if (source <= 0)
        return texts::whyFirstSource.arg(VertexName{answer},
                                         VertexName{sources.vertices.empty() ? 0 : sources.vertices.front()});
    const std::vector<int> passed(sources.vertices.begin(), sources.vertices.begin() + source);
    return texts::whyLaterSource.count(int(passed.size()), VertexName{answer}, VertexNames{passed},
                                       VertexName{sources.vertices[std::size_t(source)]});
}

Sources sourcesAt(const Scene& scene, int position, bool processing)
{
    Sources s;
    s.position = position;
    s.seen = seenFlags(scene);
    const int head = BreadthFirst::qhead(scene);
    if (processing && head > 1)
        s.vertices.push_back(BreadthFirst::queue(scene, head - 1));
    for (int p = head; p <= BreadthFirst::qtail(scene); ++p)
        s.vertices.push_back(BreadthFirst::queue(scene, p));
    return s;
}

} // namespace

// `következő` at every pop after the first, asked before it and shown after it; `sorba` for every
// vertex taken, asked right after it is taken and shown when its loop has ended.
std::vector<Question> BreadthFirst::questions(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const int n = graph.count;
    std::vector<Question> result;
    std::optional<Question> next; // asked at a pop, shown by the scene after it
    struct Processing {
        int position;
        int vertex;
        int tailBefore;
        std::vector<char> seen;
    };
    std::optional<Processing> processing; // the vertex just taken, until its loop ends
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        switch (scene.line()) {
        case LinePop:
            if (qhead(scene) > 1) {
                const int answer = queue(scene, qhead(scene));
                Question q;
                q.kind = kinds::next;
                q.position = k;
                q.vertexCount = n;
                q.text = texts::nextQuestion;
                q.answer = Answer::vertex(answer);
                q.why = texts::whyNext.arg(VertexName{answer});
                q.hints = std::make_shared<NextTakenHints>(answer, n, queueOf(scene), qhead(scene));
                next = std::move(q);
            }
            break;
        case LineFor: {
            const int vertex = queue(scene, qhead(scene) - 1);
            if (next) {
                next->revealPosition = k;
                result.push_back(std::move(*next));
                next.reset();
            }
            processing = Processing{k, vertex, qtail(scene), seenFlags(scene)};
            break;
        }
        case LineUntil:
            if (processing) {
                std::vector<int> entered;
                for (int p = processing->tailBefore + 1; p <= qtail(scene); ++p)
                    entered.push_back(queue(scene, p));
                Question q;
                q.kind = kinds::enqueued;
                q.position = processing->position;
                q.revealPosition = k;
                q.vertexCount = n;
                q.text = texts::enqueuedQuestion.arg(VertexName{processing->vertex});
                q.answer = Answer::vertices(entered);
                q.why = whyEnqueued(graph, processing->vertex, entered);
                q.hints = std::make_shared<EnqueuedHints>(entered, n, processing->vertex, std::move(processing->seen));
                result.push_back(std::move(q));
                processing.reset();
            }
            break;
        default:
            break;
        }
    }
    return result;
}

// Every vertex but the start in the order it is put in the queue: asked where the vertex before it
// was marked seen (the start: when it is in the queue), shown when this one is marked seen.
std::vector<Question> BreadthFirst::practice(const graph::Graph& graph, Recording& recording) const
{
    RunReader run(recording);
    const SharedGraph shared = shareGraph(graph);
    const int n = graph.count;
    std::vector<Question> result;
    std::optional<Sources> shown; // what the student acts on
    std::optional<Question> pending;
    for (int k = 0; k < run.pauseCount(); ++k) {
        const Scene& scene = run.at(k);
        switch (scene.line()) {
        case LineRepeat:
            if (!shown)
                shown = sourcesAt(scene, k, false);
            break;
        case LineSeenI:
            if (shown) {
                const int v = queue(scene, qtail(scene));
                Question q;
                q.kind = kinds::next;
                q.position = shown->position;
                q.vertexCount = n;
                q.text = texts::prompt;
                q.answer = Answer::vertex(v);
                q.why = whyNextSeen(graph, *shown, v);
                q.hints = std::make_shared<NextSeenHints>(v, n, shared, *shown);
                pending = std::move(q);
            }
            break;
        case LineEndIf:
            if (pending) {
                pending->revealPosition = k;
                result.push_back(std::move(*pending));
                pending.reset();
            }
            shown = sourcesAt(scene, k, true);
            break;
        default:
            break;
        }
    }
    return result;
}

} // namespace walk
