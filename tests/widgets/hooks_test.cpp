// The message box seams, and the handler guard that reports through the message box.
#include "common/support.h"
#include "toolkit/error.h"
#include "widgets/guard.h"
#include "widgets/message.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using testing_support::MessageRecorder;

namespace {

// Acts on the modal message box as a user would, once it is up.
void answerModalBox(std::function<void(QMessageBox&)> act)
{
    // The callback sits behind a shared pointer so that, when no box is up yet, it can hand the
    // timer a copy of itself; every such copy keeps the shared function alive until the box has
    // been answered.
    auto answer = std::make_shared<std::function<void()>>();
    *answer = [answer, act = std::move(act)] {
        // The timer fires from inside the event loop that the call under test runs while its modal
        // box is open, so answerModalBox has to be called before that call, never after it.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // No modal box yet: this tries again 5 ms later, so a box that opens a little after
            // the first pass is still found.
            QTimer::singleShot(5, *answer);
            return;
        }
        // Each action in these tests clicks a button or presses Enter or Esc; closing the box is
        // what lets the blocking call under test return.
        act(*box);
        *answer = {}; // ends the cycle of the shared function and its copy of itself
    };
    // A zero-delay timer runs on the first pass of whichever event loop runs next, here the loop
    // of the box being opened.
    QTimer::singleShot(0, *answer);
}

} // namespace

// Hooks nest. setMessageHook returns the hook it replaced, and MessageRecorder puts in its own
// hook for its scope, so "első" and "harmadik" reach the outer hook and only "második" the inner
// one.
TEST(MessageHook, HookReceivesTextsAndIsRestoredInOrder)
{
    QStringList outer;
    const widgets::MessageHook before = widgets::setMessageHook([&](const QString& t) { outer << t; });
    widgets::showMessage(QStringLiteral("első"));
    {
        MessageRecorder inner;
        widgets::showMessage(QStringLiteral("második"));
        EXPECT_EQ(inner.texts, QStringList{QStringLiteral("második")});
    }
    widgets::showMessage(QStringLiteral("harmadik"));
    EXPECT_EQ(outer, (QStringList{QStringLiteral("első"), QStringLiteral("harmadik")}));
    // Puts back the hook found at the start, so later tests do not report into a list that no
    // longer exists.
    widgets::setMessageHook(before);
}

TEST(MessageHook, HookMayReplaceItselfWhileItRuns)
{
    QStringList seen;
    // The state lives in a shared pointer only this closure captures. If showMessage ran the
    // stored hook in place, replacing it at the next line would free the state before the read
    // below.
    auto state = std::make_shared<QString>(QStringLiteral("régi"));
    widgets::setMessageHook([&seen, state](const QString& text) {
        // Replacing the hook destroys this closure's stored copy; the call must still finish
        // with its own captures intact.
        widgets::setMessageHook([&seen](const QString& t) { seen << QStringLiteral("új:") + t; });
        seen << *state + QStringLiteral(":") + text;
    });
    // The first message reaches the old hook, which installs the new one; the second message
    // reaches only the new hook.
    widgets::showMessage(QStringLiteral("a"));
    widgets::showMessage(QStringLiteral("b"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("régi:a"), QStringLiteral("új:b")}));
    // An empty hook brings back the modal box for the tests after this one.
    widgets::setMessageHook({});
}

TEST(MessageHook, WithoutHookAModalBoxWithOkShowsTheText)
{
    QString shown;
    QStringList buttons;
    bool modal = false;
    answerModalBox([&](QMessageBox& box) {
        shown = box.text();
        modal = box.isModal();
        for (QAbstractButton* b : box.buttons())
            buttons << b->text();
        box.button(QMessageBox::Ok)->click();
    });
    // Blocks in the modal box until answerModalBox clicks Ok.
    widgets::showMessage(QStringLiteral("A fájl nem nyitható meg."));
    EXPECT_EQ(shown, QStringLiteral("A fájl nem nyitható meg."));
    EXPECT_TRUE(modal);
    // A single button: Ok is the only way out.
    EXPECT_EQ(buttons.size(), 1);
}

TEST(QuestionHook, HookAnswersAndIsRestored)
{
    {
        testing_support::QuestionRecorder outer(false);
        EXPECT_FALSE(widgets::askQuestion(QStringLiteral("első?")));
        {
            // The expectations show the listed answers being used first, in turn, and the first
            // argument after them: false for "második?", then true for "harmadik?".
            testing_support::QuestionRecorder inner(true, {false});
            EXPECT_FALSE(widgets::askQuestion(QStringLiteral("második?")));
            EXPECT_TRUE(widgets::askQuestion(QStringLiteral("harmadik?")));
            EXPECT_EQ(inner.texts, (QStringList{QStringLiteral("második?"), QStringLiteral("harmadik?")}));
        }
        EXPECT_FALSE(widgets::askQuestion(QStringLiteral("negyedik?")));
        EXPECT_EQ(outer.texts, (QStringList{QStringLiteral("első?"), QStringLiteral("negyedik?")}));
    }
}

// Without a hook the question is a modal box with "Igen" and "Nem", "Nem" being the default: a
// user who presses Enter, Esc or one of the buttons gets that answer.
TEST(QuestionHook, WithoutHookAModalBoxAsksWithNemAsTheDefault)
{
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> act;
        bool answer;
    };
    // Buttons are looked up by their shown text rather than by role.
    auto button = [](QMessageBox& box, const QString& text) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == text)
                return b;
        return static_cast<QAbstractButton*>(nullptr);
    };
    // Enter gives false because "Nem" is the default. Esc gives false as well, so the box's escape
    // answer is "Nem" too.
    const Case cases[] = {
        {"Igen", [&](QMessageBox& box) { button(box, QStringLiteral("Igen"))->click(); }, true},
        {"Nem", [&](QMessageBox& box) { button(box, QStringLiteral("Nem"))->click(); }, false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, false},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        QStringList buttons;
        QString defaultButton;
        answerModalBox([&](QMessageBox& box) {
            shown = box.text();
            for (QAbstractButton* b : box.buttons())
                buttons << b->text();
            if (box.defaultButton())
                defaultButton = box.defaultButton()->text();
            c.act(box);
        });
        EXPECT_EQ(widgets::askQuestion(QStringLiteral("Biztosan?")), c.answer);
        EXPECT_EQ(shown, QStringLiteral("Biztosan?"));
        // Sorted, so only the set of buttons is checked; their order in the list does not matter.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Igen"), QStringLiteral("Nem")}));
        EXPECT_EQ(defaultButton, QStringLiteral("Nem"));
    }
}

TEST(ChoiceHook, HookAnswersWithTheButtonsOfferedAndIsRestored)
{
    const QStringList buttons{QStringLiteral("Egyik"), QStringLiteral("Másik"), QStringLiteral("Mégse")};
    {
        testing_support::ChoiceRecorder outer(2);
        {
            testing_support::ChoiceRecorder inner(0, {1});
            // The 0 and 2 name the default and escape buttons, "Egyik" and "Mégse", as the Enter
            // and Esc cases of the next test confirm.
            EXPECT_EQ(widgets::askChoice(QStringLiteral("melyik?"), buttons, 0, 2), 1);
            EXPECT_EQ(widgets::askChoice(QStringLiteral("és most?"), buttons, 0, 2), 0);
            EXPECT_EQ(inner.texts, (QStringList{QStringLiteral("melyik?"), QStringLiteral("és most?")}));
            EXPECT_EQ(inner.buttons, (QList<QStringList>{buttons, buttons}));
        }
        EXPECT_EQ(widgets::askChoice(QStringLiteral("végül?"), buttons, 0, 2), 2);
        EXPECT_EQ(outer.texts, QStringList{QStringLiteral("végül?")});
    }
}

// Without a hook the choice is a modal box with the buttons left to right: a click gives that
// button, Enter the default one, Esc the escape one.
TEST(ChoiceHook, WithoutHookAModalBoxOffersTheButtonsInOrder)
{
    const QStringList offered{QStringLiteral("Felülírja (a másikat .bak néven megőrzi)"), QStringLiteral("Felülírja"),
                              QStringLiteral("Mégse")};
    auto button = [](QMessageBox& box, const QString& text) {
        for (QAbstractButton* b : box.buttons())
            if (b->text() == text)
                return b;
        return static_cast<QAbstractButton*>(nullptr);
    };
    struct Case {
        const char* name;
        std::function<void(QMessageBox&)> act;
        int answer;
    };
    const Case cases[] = {
        {"the middle one", [&](QMessageBox& box) { button(box, offered[1])->click(); }, 1},
        {"the last one", [&](QMessageBox& box) { button(box, offered[2])->click(); }, 2},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, 0},
        {"Esc", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString shown;
        std::vector<std::pair<int, QString>> buttonsByPlace;
        answerModalBox([&](QMessageBox& box) {
            shown = box.text();
            for (QAbstractButton* b : box.buttons())
                buttonsByPlace.emplace_back(b->mapTo(&box, QPoint(0, 0)).x(), b->text());
            c.act(box);
        });
        EXPECT_EQ(widgets::askChoice(QStringLiteral("Felülírja?"), offered, 0, 2), c.answer);
        EXPECT_EQ(shown, QStringLiteral("Felülírja?"));
        std::sort(buttonsByPlace.begin(), buttonsByPlace.end());
        QStringList inOrder;
        for (const auto& [x, text] : buttonsByPlace)
            inOrder << text;
        EXPECT_EQ(inOrder, offered);
    }
}

// A toolkit::Error is shown as its own text, a std::exception as "Váratlan hiba: " followed by
// what(), and anything else as a fixed text. In every case guard returns normally, which is why
// the fourth call still runs.
TEST(Guard, ReportsEveryKindOfExceptionAndReturns)
{
    MessageRecorder messages;
    bool after = false;
    widgets::guard([] { throw toolkit::Error(QStringLiteral("Hibás szám: \"1.5\"")); });
    widgets::guard([] { throw std::runtime_error("boom"); });
    widgets::guard([] { throw 42; });
    widgets::guard([&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(messages.texts.size(), 3);
    EXPECT_EQ(messages.texts[0], QStringLiteral("Hibás szám: \"1.5\""));
    EXPECT_EQ(messages.texts[1], QStringLiteral("Váratlan hiba: boom"));
    EXPECT_EQ(messages.texts[2], QStringLiteral("Váratlan hiba történt."));
}

TEST(Guard, AnExhaustedMemoryIsToldInHungarian)
{
    MessageRecorder messages;
    // bad_alloc gets a Hungarian text in place of what().
    widgets::guard([] { throw std::bad_alloc(); });
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Váratlan hiba: elfogyott a memória.")});
}

TEST(Guard, GuardedHandlerPassesArgumentsAndStopsAtTheThrow)
{
    MessageRecorder messages;
    QList<int> done;
    // Each call of the wrapper is guarded on its own, so the throw for -2 is reported and the
    // later call with 5 still runs.
    auto handler = widgets::guarded([&](int v) {
        if (v < 0)
            throw toolkit::Error(QStringLiteral("negatív: %1").arg(v));
        done << v;
    });
    handler(3);
    handler(-2);
    handler(5);
    EXPECT_EQ(done, (QList<int>{3, 5}));
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("negatív: -2")});

    // A message hook that throws does not escape the guard either.
    widgets::MessageHook previous = widgets::setMessageHook([](const QString&) { throw std::runtime_error("x"); });
    // The test passes only if the exception thrown by the hook, while it reports "y", is caught
    // inside guard.
    widgets::guard([] { throw toolkit::Error(QStringLiteral("y")); });
    widgets::setMessageHook(std::move(previous));
}
