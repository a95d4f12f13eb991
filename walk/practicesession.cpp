#include "walk/practicesession.h"

#include "toolkit/uitext.h"
#include "walk/walk.h"

#include <algorithm>

namespace walk {

namespace {

namespace texts {
//: Praise for a right action of a hand run.
constexpr QuestionText right{"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Helyes!")};
//: %1: why the action is wrong.
constexpr QuestionText wrong{"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Nem jó. %1")};
constexpr QuestionText noSteps{"walk::practiceSession",
                               QT_TRANSLATE_NOOP("walk::practiceSession",
                                                 "Ebben a futásban nincs kézzel elvégzendő lépés.")};
//: The summary of a hand run: %n steps, %1 of them right.
constexpr QuestionText allRight{"walk::practiceSession",
                                QT_TRANSLATE_N_NOOP("walk::practiceSession", "%n lépésből %1 helyes; nem volt hiba.")};
//: The summary of a hand run: %n steps, %1 of them right, %2: the number of the first wrong one.
constexpr QuestionText someWrong{"walk::practiceSession",
                                 QT_TRANSLATE_N_NOOP("walk::practiceSession",
                                                     "%n lépésből %1 helyes; az első hiba a(z) %2. lépésnél.")};
//: A hand run ended early: %n steps, %1 of them done, %2 left.
constexpr QuestionText partAllRight{"walk::practiceSession",
                                    QT_TRANSLATE_N_NOOP("walk::practiceSession",
                                                        "%n lépésből %1 kész, mind helyes; még %2 lépés van hátra.")};
//: A hand run ended early: %n steps, %1 of them done, %2 right, %3: the number of the first wrong one, %4: the steps left.
constexpr QuestionText
    partSomeWrong{"walk::practiceSession",
                  QT_TRANSLATE_N_NOOP(
                      "walk::practiceSession",
                      "%n lépésből %1 kész, ebből %2 helyes; az első hiba a(z) %3. lépésnél; még %4 lépés van hátra.")};
//: A wrong step of a hand run: %1 its number, %2 its kind ("következő"), %3 the answer given, %4 the right one, %5 why.
constexpr QuestionText mistake{"walk::practiceSession",
                               QT_TRANSLATE_NOOP("walk::practiceSession",
                                                 "%1. lépés (%2): a megadott válasz „%3”, a helyes „%4”. %5")};
//: The first line of a hand run's result file.
constexpr toolkit::UiText title{"walk::practiceSession",
                                QT_TRANSLATE_NOOP("walk::practiceSession", "Gyakorlás eredménye")};
constexpr toolkit::UiText graph{"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Gráf: %1")};
constexpr toolkit::UiText algorithm{"walk::practiceSession",
                                    QT_TRANSLATE_NOOP("walk::practiceSession", "Algoritmus: %1")};
constexpr toolkit::UiText start{"walk::practiceSession",
                                QT_TRANSLATE_NOOP("walk::practiceSession", "Kezdő szögpont: %1")};
constexpr toolkit::UiText when{"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Időpont: %1")};
constexpr toolkit::UiText result{"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Eredmény: %1")};
//: The column titles of the steps in a hand run's result file (tab-separated).
constexpr toolkit::UiText columns[] = {
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Lépés")},
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Eredmény")},
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Fajta")},
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Megadott válasz")},
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Helyes válasz")},
    {"walk::practiceSession", QT_TRANSLATE_NOOP("walk::practiceSession", "Magyarázat")},
};
// The result of each step: keywords of the file, never translated.
const QString rightWord = QStringLiteral("helyes");
const QString wrongWord = QStringLiteral("hibás");
// The time of the practice: as Hungarian writes it, and in a translation as ISO 8601 does.
const QString hungarianTime = QStringLiteral("yyyy. MM. dd. HH:mm");
const QString isoTime = QStringLiteral("yyyy-MM-dd HH:mm");
} // namespace texts

} // namespace

PracticeSession::PracticeSession(std::vector<Question> steps) : steps_(std::move(steps)) {}

const Question* PracticeSession::step() const
{
    return finished() ? nullptr : &steps_[actions_.size()];
}

int PracticeSession::position() const
{
    if (steps_.empty())
        return 0;
    return finished() ? steps_.back().revealPosition : steps_[actions_.size()].position;
}

Verdict PracticeSession::act(const Answer& given)
{
    const Question* current = step();
    if (!current)
        return {Verdict::Outcome::Right, {}, {}, position()};
    const Check result = check(*current, given);
    actions_.push_back({given, result.right, result.hint});
    if (result.right)
        return {Verdict::Outcome::Right, texts::right.toString(), current->why, current->revealPosition};
    return {Verdict::Outcome::Revealed, texts::wrong.arg(result.hint), current->why, current->revealPosition};
}

int PracticeSession::rightCount() const
{
    return int(std::count_if(actions_.begin(), actions_.end(), [](const Action& a) { return a.right; }));
}

int PracticeSession::mistakeCount() const
{
    return int(actions_.size()) - rightCount();
}

std::optional<int> PracticeSession::firstMistake() const
{
    for (std::size_t k = 0; k < actions_.size(); ++k)
        if (!actions_[k].right)
            return int(k) + 1;
    return std::nullopt;
}

QString PracticeSession::summary() const
{
    if (steps_.empty())
        return texts::noSteps.toString();
    const int total = stepCount();
    const int done = int(actions_.size());
    const int right = rightCount();
    const std::optional<int> first = firstMistake();
    if (finished())
        return first ? texts::someWrong.count(total, right, *first) : texts::allRight.count(total, right);
    return first ? texts::partSomeWrong.count(total, done, right, *first, total - done)
                 : texts::partAllRight.count(total, done, total - done);
}

QStringList PracticeSession::mistakes() const
{
    QStringList lines;
    for (std::size_t k = 0; k < actions_.size(); ++k) {
        if (actions_[k].right)
            continue;
        const Question& s = steps_[k];
        lines << texts::mistake.arg(k + 1, kindName(s.kind), actions_[k].given.text(), s.answer.text(), s.why);
    }
    return lines;
}

QByteArray PracticeSession::resultFile(const Header& header) const
{
    QStringList lines = {texts::title, texts::graph.arg(traceText(header.graph)),
                         texts::algorithm.arg(traceText(header.algorithm))};
    if (header.start > 0)
        lines << texts::start.arg(header.start);
    const bool hungarian = texts::when.toString() == texts::when.source();
    lines << texts::when.arg(header.when.toString(hungarian ? texts::hungarianTime : texts::isoTime))
          << texts::result.arg(summary()) << QString()
          << toolkit::translatedLines(texts::columns).join(QLatin1Char('\t'));
    for (std::size_t k = 0; k < actions_.size(); ++k) {
        const Action& a = actions_[k];
        const Question& s = steps_[k];
        lines << QStringList{QString::number(k + 1),
                             a.right ? texts::rightWord : texts::wrongWord,
                             s.kind,
                             a.given.text(),
                             s.answer.text(),
                             a.right ? QString() : traceText(s.why)}
                     .join(QLatin1Char('\t'));
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

} // namespace walk
