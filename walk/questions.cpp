/*
 * Turns student answers into data and back. The Answer factories store every form as a list of
 * cells, with a vertex held in i. text() prints an answer, matches() compares two, and check()
 * pairs a match with a hint from the question's HintMaker. readAnswer() reads typed text in the
 * form of the question's right answer: it splits the text into integers and checks each vertex
 * against the graph's vertex count, throwing toolkit::Error with a texts message when it cannot.
 * QuestionText's out-of-line members translate a text and, when the result equals the Hungarian
 * source, put vertex numbers in with their endings and articles.
 */
#include "walk/questions.h"

#include "toolkit/articles.h"
#include "toolkit/error.h"
#include "toolkit/uitext.h"
#include "walk/hungarian.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <tuple>

namespace walk {

namespace {

namespace texts {
// What text() prints for an empty set of vertices or cells, and one of the spellings saysNone()
// accepts as none.
const QString none = QStringLiteral("-");
// Separator between cells in text() for CellValues; every other form is joined with a single
// space.
const QString cellSeparator = QStringLiteral(", ");
// Fallback hint when a question has no HintMaker, and also the error readAnswer() throws if the
// answer's form matches none of its cases.
constexpr QuestionText wrong{"walk::questions", QT_TRANSLATE_NOOP("walk::questions", "Ez nem a helyes válasz.")};
//: A typed answer that cannot be read; the question asks for one vertex.
constexpr QuestionText vertexExpected{"walk::questions",
                                      QT_TRANSLATE_NOOP("walk::questions", "Egy szögpont számát írja be, például: 4.")};
constexpr QuestionText verticesExpected{"walk::questions",
                                        QT_TRANSLATE_NOOP("walk::questions",
                                                          "Szögpontok számát írja be szóközzel elválasztva, "
                                                          "például: 2 5; ha egyik sem, írjon kötőjelet (-).")};
//: %1: the vertex whose new value is asked (its number).
constexpr QuestionText vertexValueExpected{"walk::questions",
                                           QT_TRANSLATE_NOOP("walk::questions",
                                                             "Az új értéket írja be, például: 120 (vagy a szögpontot "
                                                             "és az értéket: %1 120).")};
//: %1, %2: the row and column of the matrix cell asked.
constexpr QuestionText cellValueExpected{"walk::questions",
                                         QT_TRANSLATE_NOOP("walk::questions",
                                                           "Az új értéket írja be, például: 7 (vagy a cellát és az "
                                                           "értéket: %1 %2 7).")};
constexpr QuestionText cellValuesExpected{"walk::questions",
                                          QT_TRANSLATE_NOOP("walk::questions",
                                                            "A változó cellákat írja be sor, oszlop és érték "
                                                            "szerint, vesszővel elválasztva, például: 1 3 7, 2 4 9; ha "
                                                            "egyik sem, írjon kötőjelet (-).")};
//: %1: the number typed, %2: the number of the graph's last vertex.
constexpr QuestionText notAVertex{"walk::questions",
                                  QT_TRANSLATE_NOOP("walk::questions", "A(z) %1 nem szögpontja a gráfnak: a szögpontok "
                                                                       "számai 1 és %2 között vannak.")};
//: Joins the last two items of a list (of vertices, of cells): "2, 3 és 5".
constexpr QuestionText lastTwo{"walk::questions", QT_TRANSLATE_NOOP("walk::questions", "%1 és %2")};
// Joins every item but the last in joinedItems(); the last one is attached with lastTwo instead.
const QString listComma = QStringLiteral(", ");
// The kinds' names as a window shows them: the keywords themselves in Hungarian.
//: The kind of a question or of a step of a hand run, as a hand run's list of mistakes names it.
constexpr toolkit::UiText kindNames[] = {
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "következő")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "sorba")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "távolság")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "új érték")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "új értékek")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "következő él")},
    {"walk::questionKinds", QT_TRANSLATE_NOOP("walk::questionKinds", "elfogad")},
};
} // namespace texts

// The items as a set, for comparing.
std::vector<Answer::Cell> sorted(std::vector<Answer::Cell> items)
{
    // Orders by row, then column, then value; for the vertex forms j and value are always 0, so
    // this orders by vertex.
    auto key = [](const Answer::Cell& c) { return std::tie(c.i, c.j, c.value); };
    std::sort(items.begin(), items.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    // Duplicates are dropped after sorting, so "2 2 5" and "5 2" count as the same set of
    // vertices.
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

// The integers of a typed text, or none when anything else is in it.
std::optional<std::vector<std::int64_t>> integers(const QString& text)
{
    // Any run of blanks, commas and semicolons separates numbers, so "2, 5" and "2 5" give the
    // same list; the pattern is static so it is built only once.
    static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
    std::vector<std::int64_t> numbers;
    // Text holding only separators yields an empty list rather than none, so callers that need a
    // particular count check the size themselves.
    for (const QString& part : text.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong n = part.toLongLong(&ok);
        // Any part that is not an integer, or does not fit in a qlonglong, makes the whole text
        // unreadable.
        if (!ok)
            return std::nullopt;
        numbers.push_back(n);
    }
    return numbers;
}

// True for blank text or a lone dash after trimming; readAnswer() tests this before integers(),
// which would reject a dash as not a number.
bool saysNone(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == texts::none || t == QStringLiteral("–");
}

int checkedVertex(std::int64_t v, int count)
{
    // Vertices are numbered 1 to count, so with count 0 every number is rejected; the test runs on
    // the 64-bit value, so a huge number is not truncated before it is compared.
    if (v < 1 || v > count)
        throw toolkit::Error(texts::notAVertex.arg(v, count));
    return int(v);
}

} // namespace

// Finds the display word by comparing the keyword with the untranslated sources of
// texts::kindNames, so those sources must stay spelled exactly like the kinds:: keywords; "sorba"
// returns the translation of the second entry.
QString kindName(const QString& kind)
{
    for (const toolkit::UiText& name : texts::kindNames)
        if (name.source() == kind)
            return name.toString();
    return kind;
}

// The default n of -1 asks for the text without a numerus form; count() passes its own n so the
// plural form for that number is chosen.
QString QuestionText::translated(int n) const
{
    return QCoreApplication::translate(context_, source_, nullptr, n);
}

// A translation equal to its source counts as Hungarian, which is also the case when no
// translation is loaded or a translation keeps the text unchanged.
bool QuestionText::isSource(const QString& text) const
{
    return text == QString::fromUtf8(source_);
}

// Only Hungarian text goes through toolkit::chooseArticles, and only after every argument is in,
// so the articles can follow the numbers that were put in.
QString QuestionText::finish(const QString& text, bool hungarian)
{
    return hungarian ? toolkit::chooseArticles(text) : text;
}

// Hungarian gets the number, a hyphen and adjectiveEnding() of the number, such as "4-es" for 4;
// other languages get the bare number.
QString QuestionText::put(const VertexName& vertex, bool hungarian)
{
    if (!hungarian)
        return QString::number(vertex.number);
    return QString::number(vertex.number) + QLatin1Char('-') + adjectiveEnding(vertex.number);
}

QString QuestionText::put(const VertexNames& vertices, bool hungarian)
{
    // In Hungarian every vertex but the first gets its own article: "2-es, a(z) 3-as és a(z) 5-ös".
    QStringList names;
    for (int v : vertices.numbers) {
        const QString name = put(VertexName{v}, hungarian);
        // The first name stays bare because the text's own "a(z) %1" precedes it; outside
        // Hungarian no article is added to any name.
        names << (hungarian && !names.isEmpty() ? QStringLiteral("a(z) ") + name : name);
    }
    return joinedItems(std::move(names));
}

QString joinedItems(QStringList items)
{
    // No items give an empty string, since value(0) on an empty list returns one; a single item is
    // returned as it is.
    if (items.size() <= 1)
        return items.value(0);
    const QString last = items.takeLast();
    // Example: {"2", "3", "5"} takes "5" off the end, joins the rest into "2, 3", and lastTwo then
    // gives "2, 3 és 5".
    return texts::lastTwo.toString().arg(items.join(texts::listComma), last);
}

// Each factory fills the unused fields of its cells with 0, so matches() and operator== can
// compare whole cells.
Answer Answer::vertex(int v)
{
    Answer a;
    a.form_ = Form::Vertex;
    a.items_ = {{v, 0, 0}};
    return a;
}

// Duplicates and order are kept as given here; matches() ignores both.
Answer Answer::vertices(std::vector<int> vertices)
{
    Answer a;
    a.form_ = Form::Vertices;
    for (int v : vertices)
        a.items_.push_back({v, 0, 0});
    return a;
}

Answer Answer::vertexValue(int v, std::int64_t value)
{
    Answer a;
    a.form_ = Form::VertexValue;
    a.items_ = {{v, 0, value}};
    return a;
}

Answer Answer::cellValue(int i, int j, std::int64_t value)
{
    Answer a;
    a.form_ = Form::CellValue;
    a.items_ = {{i, j, value}};
    return a;
}

Answer Answer::cellValues(std::vector<Cell> cells)
{
    Answer a;
    a.form_ = Form::CellValues;
    a.items_ = std::move(cells);
    return a;
}

int Answer::vertex() const
{
    // An empty answer, such as a default Answer, yields vertex 0; value() does the same for its
    // number.
    return items_.empty() ? 0 : items_.front().i;
}

std::vector<int> Answer::vertices() const
{
    std::vector<int> result;
    for (const Cell& c : items_)
        result.push_back(c.i);
    return result;
}

std::int64_t Answer::value() const
{
    return items_.empty() ? 0 : items_.front().value;
}

Answer::Cell Answer::cell() const
{
    // A zeroed Cell is returned when there is no item.
    return items_.empty() ? Cell{} : items_.front();
}

// Each item is printed by form: the vertex alone, the vertex and its value, or row, column and
// value. Cells {1,3,7} and {2,4,9} give "1 3 7, 2 4 9".
QString Answer::text() const
{
    QStringList parts;
    for (const Cell& c : items_)
        switch (form_) {
        case Form::Vertex:
        case Form::Vertices:
            parts << QString::number(c.i);
            break;
        case Form::VertexValue:
            parts << QStringLiteral("%1 %2").arg(c.i).arg(c.value);
            break;
        case Form::CellValue:
        case Form::CellValues:
            parts << QStringLiteral("%1 %2 %3").arg(c.i).arg(c.j).arg(c.value);
            break;
        }
    // An empty Vertices or CellValues answer prints as the dash, which readAnswer() reads back as
    // none.
    if (parts.isEmpty())
        return texts::none;
    return parts.join(form_ == Form::CellValues ? texts::cellSeparator : QStringLiteral(" "));
}

bool Answer::matches(const Answer& other) const
{
    if (form_ != other.form_)
        return false;
    // The set forms compare after sorting and removing duplicates; the single-item forms compare
    // exactly, with every cell field included.
    if (form_ == Form::Vertices || form_ == Form::CellValues)
        return sorted(items_) == sorted(other.items_);
    return items_ == other.items_;
}

Check check(const Question& question, const Answer& given)
{
    if (question.answer.matches(given))
        return {true, {}};
    // The hint maker is asked only about answers that do not match, as HintMaker::hint expects;
    // without one, the generic wrong text is used.
    return {false, question.hints ? question.hints->hint(given) : texts::wrong.toString()};
}

// The typed text is read in the form of the right answer, so the same "5" is a vertex for one
// question and a value for another.
Answer readAnswer(const Question& question, const QString& typed)
{
    const int n = question.vertexCount;
    const Answer& right = question.answer;
    switch (right.form()) {
    case Answer::Form::Vertex: {
        const auto numbers = integers(typed);
        // A single vertex needs exactly one integer; "4 5" and blank text are both rejected.
        if (!numbers || numbers->size() != 1)
            throw toolkit::Error(texts::vertexExpected);
        return Answer::vertex(checkedVertex(numbers->front(), n));
    }
    case Answer::Form::Vertices: {
        // Blank text or a dash means no vertices; this is checked first because integers() would
        // reject the dash.
        if (saysNone(typed))
            return Answer::vertices({});
        const auto numbers = integers(typed);
        if (!numbers)
            throw toolkit::Error(texts::verticesExpected);
        std::vector<int> vertices;
        // Each vertex is range-checked in turn; the first one out of range throws notAVertex and
        // the rest are not read.
        for (std::int64_t v : *numbers)
            vertices.push_back(checkedVertex(v, n));
        return Answer::vertices(vertices);
    }
    case Answer::Form::VertexValue: {
        const auto numbers = integers(typed);
        if (!numbers || (numbers->size() != 1 && numbers->size() != 2))
            throw toolkit::Error(texts::vertexValueExpected.arg(right.vertex()));
        if (numbers->size() == 1)
            return Answer::vertexValue(right.vertex(), numbers->front());
        return Answer::vertexValue(checkedVertex(numbers->at(0), n), numbers->at(1));
    }
    case Answer::Form::CellValue: {
        const auto numbers = integers(typed);
        const Answer::Cell cell = right.cell();
        if (!numbers || (numbers->size() != 1 && numbers->size() != 3))
            throw toolkit::Error(texts::cellValueExpected.arg(cell.i, cell.j));
        // Cells work the same way: one number fills the asked cell's i and j from the right
        // answer; three numbers give i, j and the value, with both indices checked as vertex
        // numbers.
        if (numbers->size() == 1)
            return Answer::cellValue(cell.i, cell.j, numbers->front());
        return Answer::cellValue(checkedVertex(numbers->at(0), n), checkedVertex(numbers->at(1), n), numbers->at(2));
    }
    case Answer::Form::CellValues: {
        if (saysNone(typed))
            return Answer::cellValues({});
        // Groups are split on commas, semicolons and newlines; integers() then splits each group
        // on its own separators and must find exactly three numbers.
        static const QRegularExpression groups(QStringLiteral("[,;\\n]+"));
        std::vector<Answer::Cell> cells;
        for (const QString& group : typed.split(groups, Qt::SkipEmptyParts)) {
            // Skips groups of only blanks, such as the one between the commas of "1 3 7, , 2 4 9",
            // which the split keeps as " ".
            if (group.trimmed().isEmpty())
                continue;
            const auto numbers = integers(group);
            if (!numbers || numbers->size() != 3)
                throw toolkit::Error(texts::cellValuesExpected);
            cells.push_back({checkedVertex(numbers->at(0), n), checkedVertex(numbers->at(1), n), numbers->at(2)});
        }
        return Answer::cellValues(cells);
    }
    }
    // Reached only if the form holds a value outside the five cases, since each case returns or
    // throws.
    throw toolkit::Error(texts::wrong);
}

} // namespace walk
