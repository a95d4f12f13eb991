#pragma once
// What a student is asked about a recorded run, as data: a question belongs to a pause of the
// run and has its kind, its text, the right answer (typed), the answer as the command line prints
// it, and the explanation of why it is right, all built from the run. A hand run ("Gyakorlás") is
// a chain of such questions too: each step is asked where the one before it leads. The check of
// an answer says whether it is right and, for a wrong one, what was chosen and why it is not it.
// A walk derives its questions and its hand run from its recording (Walk::questions,
// Walk::practice); a window only shows them.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace walk {

// The kinds of questions, as the command line prints them. They are keywords of the answer key and
// of a hand run's result file, never translated; kindName() gives the word a window shows.
namespace kinds {
inline const QString next = QStringLiteral("következő");        // the next vertex visited, taken or chosen
inline const QString enqueued = QStringLiteral("sorba");        // the vertices that enter the queue
inline const QString distance = QStringLiteral("távolság");     // the new value of Távolság[v]
inline const QString newValue = QStringLiteral("új érték");     // the new value of D[i, j]
inline const QString newValues = QStringLiteral("új értékek");  // every cell D changes in one round of k
inline const QString nextEdge = QStringLiteral("következő él"); // the edge that joins the tree next
inline const QString accepts = QStringLiteral("elfogad");       // whether the edge examined is accepted
} // namespace kinds

// The kind's name in the interface's language ("next" for következő); an unknown kind as it is.
QString kindName(const QString& kind);

// The items as a list in the interface's language: "x", "x és y", "x, y és z".
QString joinedItems(QStringList items);

// A vertex named in a text of the questions. Hungarian, the source language, names a vertex by its
// number's adjective: the texts say "a(z) %1 szögpont", which becomes "a 4-es szögpont" or "az 5-ös
// szögpont"; a translation is given the number alone ("vertex %1").
struct VertexName {
    std::int64_t number = 0;
};
// Vertices named as a list: "a 2-es, a 3-as és az 5-ös" in Hungarian (the text says "a(z) %1"), "2, 3
// and 5" in a translation.
struct VertexNames {
    std::vector<int> numbers;
};

// A text of the questions, kept in Hungarian and shown in the interface's language (as
// toolkit::UiText), with numbers, texts and vertices put in; in Hungarian with the articles before
// them chosen. A text made with QT_TRANSLATE_N_NOOP takes its count first (count()).
class QuestionText {
public:
    constexpr QuestionText(const char* context, const char* source) : context_(context), source_(source) {}

    QString toString() const { return translated(); }
    operator QString() const { return toString(); }
    const char* context() const { return context_; }
    QString source() const { return QString::fromUtf8(source_); }

    // The text with %1, %2 … put in, in one pass: integers, texts, VertexName, VertexNames.
    template <typename... Args>
    QString arg(const Args&... args) const
    {
        const QString text = translated();
        const bool hungarian = isSource(text);
        return finish(text.arg(put(args, hungarian)...), hungarian);
    }
    // A text with numerus forms: %n is `n`, and its form is the one for `n`.
    template <typename... Args>
    QString count(int n, const Args&... args) const
    {
        const QString text = translated(n);
        const bool hungarian = isSource(translated());
        if constexpr (sizeof...(Args) == 0)
            return finish(text, hungarian);
        else
            return finish(text.arg(put(args, hungarian)...), hungarian);
    }

private:
    QString translated(int n = -1) const;
    bool isSource(const QString& text) const;
    static QString finish(const QString& text, bool hungarian);
    static const QString& put(const QString& text, bool) { return text; }
    static QString put(const char16_t* text, bool) { return QString::fromUtf16(text); }
    template <typename Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    static QString put(Integer n, bool)
    {
        return QString::number(n);
    }
    static QString put(const VertexName& vertex, bool hungarian);
    static QString put(const VertexNames& vertices, bool hungarian);

    const char* context_;
    const char* source_;
};

// An answer: to a question, or a student's action of a hand run.
class Answer {
public:
    enum class Form {
        Vertex,      // one vertex: "4"
        Vertices,    // vertices, in any order (a set): "2 5"; none: "-"
        VertexValue, // a vertex and a number: "5 120"
        CellValue,   // a cell i, j and a number: "2 4 7"
        CellValues,  // cells with their numbers, in any order: "1 3 7, 2 4 9"; none: "-"
    };
    struct Cell {
        int i = 0;
        int j = 0;
        std::int64_t value = 0;
        bool operator==(const Cell&) const = default;
    };

    Answer() = default;
    static Answer vertex(int v);
    static Answer vertices(std::vector<int> vertices);
    static Answer vertexValue(int v, std::int64_t value);
    static Answer cellValue(int i, int j, std::int64_t value);
    static Answer cellValues(std::vector<Cell> cells);

    Form form() const { return form_; }
    // Vertex, VertexValue: the vertex; CellValue: i.
    int vertex() const;
    // Vertices: the vertices as given.
    std::vector<int> vertices() const;
    // VertexValue, CellValue: the number.
    std::int64_t value() const;
    // CellValue: the cell; CellValues: the cells as given.
    Cell cell() const;
    const std::vector<Cell>& cells() const { return items_; }

    // As the command line prints it: "4", "2 5", "5 120", "2 4 7", "1 3 7, 2 4 9", "-" for no
    // vertex or cell.
    QString text() const;
    // The same answer: of the same form, sets compared as sets.
    bool matches(const Answer& other) const;
    // Exactly the same, order included.
    bool operator==(const Answer&) const = default;

private:
    Form form_ = Form::Vertex;
    // One entry per vertex or cell; a vertex is held in i.
    std::vector<Cell> items_;
};

// Says why a wrong answer to one question is wrong: what was chosen and why it is not the right
// one, in whole sentences of the interface's language. Each walk makes its own, from what its run showed when the
// question was asked.
class HintMaker {
public:
    virtual ~HintMaker() = default;
    // `given` does not match the question's answer.
    virtual QString hint(const Answer& given) const = 0;
};

struct Question {
    QString kind;           // one of kinds::…, or a later walk's own word
    int position = 0;       // the recording position of the pause at which it is asked
    int revealPosition = 0; // the first position that shows the answer; a window goes on there
    int vertexCount = 0;    // the graph's vertices, for reading a typed answer
    QString text;           // the question
    Answer answer;          // the right answer
    QString why;            // why it is right, starting with the answer ("A 4-es szögpont, mert …")
    std::shared_ptr<const HintMaker> hints;

    // The pause as the timeline and the printed steps count it, from 1.
    int pause() const { return position + 1; }
};

// The outcome of checking an answer.
struct Check {
    bool right = false;
    QString hint; // for a wrong answer: what was chosen and why it is not the right one
};
Check check(const Question& question, const Answer& given);

// What a window says after an answer (QuestionTracker) or an action of a hand run
// (PracticeSession), and where it goes on.
struct Verdict {
    enum class Outcome {
        Right,    // praised; the step is shown
        TryAgain, // wrong, with a hint; the question stays
        Revealed, // wrong, and the right answer is shown with its explanation
    };
    Outcome outcome = Outcome::Right;
    QString feedback;    // "Helyes!"; or "Nem jó." with the hint (and the tries left)
    QString explanation; // the question's why, once answered or revealed; empty while it stays
    int position = 0;    // the recording position to show now
};

// An answer typed for the question: a vertex number; vertex numbers separated by blanks or
// commas ("-" or nothing for none); a number alone or "v number" (távolság); a number alone or
// "i j number" (új érték); cells as "i j number" separated by commas or semicolons ("-" for none).
// Throws toolkit::Error with a Hungarian message for what cannot be read, or a vertex that is not
// one of the graph.
Answer readAnswer(const Question& question, const QString& typed);

} // namespace walk
