#include "walk/practicesession.h"

#include "walk/hungarian.h"
#include "walk/walk.h"

#include <algorithm>

namespace walk {

namespace {

namespace texts {
const QString right = QStringLiteral("Helyes!");
const QString wrong = QStringLiteral("Nem jó. %1");
const QString noSteps = QStringLiteral("Ebben a futásban nincs kézzel elvégzendő lépés.");
const QString allRight = QStringLiteral("%1 lépésből %2 helyes; nem volt hiba.");
const QString someWrong = QStringLiteral("%1 lépésből %2 helyes; az első hiba %3 lépésnél.");
const QString partAllRight = QStringLiteral("%1 lépésből %2 kész, mind helyes; még %3 lépés van hátra.");
const QString partSomeWrong = QStringLiteral("%1 lépésből %2 kész, ebből %3 helyes; az első hiba %4 lépésnél; még "
                                             "%5 lépés van hátra.");
const QString mistake = QStringLiteral("%1. lépés (%2): a megadott válasz „%3”, a helyes „%4”. %5");
const QString title = QStringLiteral("Gyakorlás eredménye");
const QString graph = QStringLiteral("Gráf: %1");
const QString algorithm = QStringLiteral("Algoritmus: %1");
const QString start = QStringLiteral("Kezdő szögpont: %1");
const QString when = QStringLiteral("Időpont: %1");
const QString whenFormat = QStringLiteral("yyyy. MM. dd. HH:mm");
const QString result = QStringLiteral("Eredmény: %1");
const QStringList columns = {QStringLiteral("Lépés"),         QStringLiteral("Eredmény"),
                             QStringLiteral("Fajta"),         QStringLiteral("Megadott válasz"),
                             QStringLiteral("Helyes válasz"), QStringLiteral("Magyarázat")};
const QString rightWord = QStringLiteral("helyes");
const QString wrongWord = QStringLiteral("hibás");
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
        return {Verdict::Outcome::Right, texts::right, current->why, current->revealPosition};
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
        return texts::noSteps;
    const int total = stepCount();
    const int done = int(actions_.size());
    const int right = rightCount();
    const std::optional<int> first = firstMistake();
    if (finished())
        return first ? texts::someWrong.arg(total).arg(right).arg(ordinal(*first))
                     : texts::allRight.arg(total).arg(right);
    return first ? texts::partSomeWrong.arg(total).arg(done).arg(right).arg(ordinal(*first)).arg(total - done)
                 : texts::partAllRight.arg(total).arg(done).arg(total - done);
}

QStringList PracticeSession::mistakes() const
{
    QStringList lines;
    for (std::size_t k = 0; k < actions_.size(); ++k) {
        if (actions_[k].right)
            continue;
        const Question& s = steps_[k];
        lines << texts::mistake.arg(QString::number(k + 1), s.kind, actions_[k].given.text(), s.answer.text(), s.why);
    }
    return lines;
}

QByteArray PracticeSession::resultFile(const Header& header) const
{
    QStringList lines = {texts::title, texts::graph.arg(traceText(header.graph)),
                         texts::algorithm.arg(traceText(header.algorithm))};
    if (header.start > 0)
        lines << texts::start.arg(header.start);
    lines << texts::when.arg(header.when.toString(texts::whenFormat)) << texts::result.arg(summary()) << QString()
          << texts::columns.join(QLatin1Char('\t'));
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
