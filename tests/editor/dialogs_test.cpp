// The new-graph dialog and the edge-length dialog, shown modally and driven as a user would.
#include "editor_support.h"

#include "toolkit/files.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace editor_testing;
using editor::EdgeWeightDialog;
using editor::NewGraphDialog;
using testing_support::readBytes;
using testing_support::writeBytes;

namespace {

// Every caption of a window fits its control: nothing is cut off.
void expectTextsFit(QWidget* window)
{
    // Every label anywhere under the window, since findChildren searches recursively, must be at
    // least as wide as its size hint and as tall as one line of its font.
    for (auto* label : window->findChildren<QLabel*>()) {
        // Names the caption in any failure from this loop's checks.
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_LE(label->sizeHint().width(), label->width());
        EXPECT_LE(label->fontMetrics().height(), label->height());
    }
    // QAbstractButton covers both the push buttons and the check boxes of the dialogs.
    for (auto* button : window->findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        // A check box's size hint includes its indicator, so it is compared whole; other buttons
        // need their text's advance plus 4 pixels of margin.
        if (qobject_cast<QCheckBox*>(button))
            EXPECT_LE(button->sizeHint().width(), button->width()); // box and text
        else
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 4, button->width());
        // Each button must be at least one font line high.
        EXPECT_LE(button->fontMetrics().height(), button->height());
    }
    // A group box title needs its text's advance plus 16 pixels inside the box's width.
    for (auto* box : window->findChildren<QGroupBox*>()) {
        SCOPED_TRACE(box->title().toStdString());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 16, box->width());
    }
    // Each child's geometry is in its parent's coordinates, so it must fit inside the rectangle
    // from the origin to the parent's size.
    for (auto* child : window->findChildren<QWidget*>()) {
        // Hidden children and separate top-level windows are skipped, as they are not laid out
        // inside a parent.
        if (!child->isVisibleTo(window) || child->isWindow())
            continue;
        const QRect inParent = child->geometry();
        const QWidget* parent = child->parentWidget();
        EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(inParent))
            << child->metaObject()->className() << " lies outside its parent";
    }
}

// Each test starts with a catalogue holding one entry, K4 in k4.txt, which the duplicate file name
// case relies on.
class NewGraphDialogTest : public EditorFixture {
protected:
    void SetUp() override { start({{"K4", "k4.txt", 4, 6, false, false}}); }
    // The dialog is owned by the fixture's windows and lives until they are reset.
    NewGraphDialog& dialog() { return *windows->newGraphDialog; }

    // Shows the dialog with the texts typed in and presses "OK" once; returns the result after
    // the dialog was left open (Cancel pressed then) or closed by the OK.
    struct Outcome {
        // The value exec returned, 1 for OK and 2 for Cancel in these tests.
        int result;
        // True only when the single OK press closed the dialog.
        bool closedByOk;
        // The messages shown while the dialog was open.
        QStringList messages;
    };
    // Both edits are cleared first, so each case types into empty fields and sees only its own
    // messages.
    Outcome okWith(const QString& name, const QString& file)
    {
        messages.texts.clear();
        dialog().nameEdit->clear();
        dialog().fileEdit->clear();
        // Set inside the script, which runs while exec blocks.
        bool stillOpen = false;
        // exec runs its own event loop, so the typing and clicks happen in the script run as the
        // dialog is shown.
        OnShow script(&dialog(), {[&] {
            typeText(dialog().nameEdit, name);
            typeText(dialog().fileEdit, file);
            QTest::mouseClick(dialog().okButton, Qt::LeftButton);
            // Read right after OK: a dialog still visible refused the texts, and Cancel is pressed
            // so exec can return.
            stillOpen = dialog().isVisible();
            if (stillOpen)
                QTest::mouseClick(dialog().cancelButton, Qt::LeftButton);
        }});
        // Blocks until the script has closed the dialog one way or the other.
        const int result = dialog().exec();
        // closedByOk follows from stillOpen.
        return {result, !stillOpen, messages.texts};
    }
};

} // namespace

TEST_F(NewGraphDialogTest, LayoutTextsAndFocus)
{
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Új gráf"));
    EXPECT_EQ(dialog().nameLabel->text(), QStringLiteral("Név:"));
    EXPECT_EQ(dialog().fileLabel->text(), QStringLiteral("Fájlnév:"));
    EXPECT_EQ(dialog().directedBox->text(), QStringLiteral("Irányított"));
    EXPECT_EQ(dialog().weightedBox->text(), QStringLiteral("Súlyozott"));
    EXPECT_EQ(dialog().okButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog().cancelButton->text(), QStringLiteral("Mégse"));
    // The edits and the Cancel button sit at fixed pixel rectangles.
    EXPECT_EQ(dialog().nameEdit->geometry(), QRect(16, 24, 153, 21));
    EXPECT_EQ(dialog().fileEdit->geometry(), QRect(16, 64, 153, 21));
    EXPECT_EQ(dialog().cancelButton->geometry(), QRect(112, 152, 97, 25));
    // Neither button is auto-default, so Enter in an edit presses neither; the frame-close test
    // depends on this.
    EXPECT_FALSE(dialog().okButton->autoDefault());
    EXPECT_FALSE(dialog().cancelButton->autoDefault());
    expectTextsFit(&dialog());
    // The tab order follows the layout.
    QWidget* w = dialog().nameEdit;
    for (QWidget* expected : {static_cast<QWidget*>(dialog().fileEdit), static_cast<QWidget*>(dialog().directedBox),
                              static_cast<QWidget*>(dialog().weightedBox), static_cast<QWidget*>(dialog().okButton),
                              static_cast<QWidget*>(dialog().cancelButton)}) {
        w = nextFocusable(w);
        EXPECT_EQ(w, expected);
    }
}

TEST_F(NewGraphDialogTest, EmptyFieldsAreRefusedUntilFilledAndBlanksCount)
{
    struct Case {
        const char* name;
        const char* file;
        bool accepted;
    };
    // Only a truly empty field is refused; a single space counts as filled.
    const Case cases[] = {
        {"", "uj.txt", false},  {"Új", "", false}, {"", "", false}, {" ", "uj.txt", true}, // a blank is a filled field
        {"Új", "uj.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.file);
        // fromUtf8 keeps the accented letters of the names intact.
        const Outcome out = okWith(QString::fromUtf8(c.name), QString::fromUtf8(c.file));
        EXPECT_EQ(out.closedByOk, c.accepted);
        // Refused cases end with resultCancel because okWith presses Cancel after the refused OK.
        EXPECT_EQ(out.result, c.accepted ? NewGraphDialog::resultOk : NewGraphDialog::resultCancel);
        if (c.accepted)
            EXPECT_TRUE(out.messages.isEmpty());
        else
            EXPECT_EQ(out.messages, QStringList{QStringLiteral("Kérem, töltse ki az üres mezőket!")});
    }
}

TEST_F(NewGraphDialogTest, EmptyNameThenTypedNameClosesWithOk)
{
    // The first OK, with the name still empty, must leave the dialog open; the second, after the
    // name is typed, closes it.
    OnShow script(&dialog(), {[&] {
        typeText(dialog().fileEdit, QStringLiteral("uj.txt"));
        QTest::mouseClick(dialog().okButton, Qt::LeftButton);
        EXPECT_TRUE(dialog().isVisible());
        typeText(dialog().nameEdit, QStringLiteral("Új gráf"));
        QTest::mouseClick(dialog().okButton, Qt::LeftButton);
    }});
    EXPECT_EQ(dialog().exec(), 1);
    // Exactly one message, from the first press only.
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("Kérem, töltse ki az üres mezőket!")});
}

TEST_F(NewGraphDialogTest, TextsThatCannotMakeANewEntryAreRefusedWithTheDialogLeftOpen)
{
    // van.txt exists on disk but is not in the catalogue, so only the existing-file check can
    // refuse it.
    test_graphs::writeGraphFile(QStringLiteral("van.txt"), test_graphs::oneVertexGraph());
    QTemporaryDir elsewhere;
    // kint.txt becomes a symbolic link into a temporary folder outside the working directory; its
    // target b.txt need not exist.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("b.txt")), QStringLiteral("kint.txt")));
    // Twenty characters is the longest accepted name; twenty-one is refused.
    const QString twenty = QString(20, QLatin1Char('a'));
    struct Case {
        QString name;
        QString file;
        QString message; // empty: accepted
    };
    // For the file name the limit counts the extension: 16 letters plus ".txt" make 20 and pass,
    // 17 plus ".txt" make 21 and fail.
    const Case cases[] = {
        {twenty, QStringLiteral("a.txt"), {}},
        {twenty + QStringLiteral("a"), QStringLiteral("a.txt"),
         QStringLiteral("A név legfeljebb 20 karakter lehet, mert a katalógus csak ennyit őriz meg.")},
        {QStringLiteral("x"), QString(16, QLatin1Char('f')) + QStringLiteral(".txt"), {}},
        {QStringLiteral("x"), QString(17, QLatin1Char('f')) + QStringLiteral(".txt"),
         QStringLiteral("A fájlnév legfeljebb 20 karakter lehet, mert a katalógus csak ennyit őriz meg.")},
        {QStringLiteral("Gráf ő ű"), QStringLiteral("ő.txt"), {}},
        {QStringLiteral("Gráf ŵ"), QStringLiteral("a.txt"),
         QStringLiteral("A név olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud tárolni.")},
        {QStringLiteral("x"), QStringLiteral("漢.txt"),
         QStringLiteral("A fájlnév olyan betűt tartalmaz, amelyet a fájlok kódlapja (Windows-1250) nem tud "
                        "tárolni.")},
        {QStringLiteral("x"), QStringLiteral("/tmp/a.txt"),
         QStringLiteral("A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ "
                        "jelet, és nem lehet „.” vagy „..”.")},
        {QStringLiteral("x"), QStringLiteral("../a.txt"),
         QStringLiteral("A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ "
                        "jelet, és nem lehet „.” vagy „..”.")},
        {QStringLiteral("x"), QStringLiteral("sub\\a.txt"),
         QStringLiteral("A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ "
                        "jelet, és nem lehet „.” vagy „..”.")},
        {QStringLiteral("x"), QStringLiteral(".."),
         QStringLiteral("A fájlnév csak a munkamappa egy fájlját nevezheti meg: nem tartalmazhat / vagy \\ "
                        "jelet, és nem lehet „.” vagy „..”.")},
        {QStringLiteral("x"), QStringLiteral("k4.txt"), QStringLiteral("A „k4.txt” fájl már szerepel a katalógusban.")},
        {QStringLiteral("x"), QStringLiteral("van.txt"),
         QStringLiteral("A „van.txt” fájl már létezik; az új gráf nem írhatja felül.")},
        {QStringLiteral("x"), QStringLiteral("grafok.txt"),
         QStringLiteral("A „grafok.txt” a katalógus fájlja, gráf nem menthető ilyen néven.")},
        {QStringLiteral("x"), QStringLiteral("kint.txt"),
         QStringLiteral("A „kint.txt” fájlnév nem használható: a munkamappán kívülre mutató szimbolikus link.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.name + QStringLiteral(" | ") + c.file).toStdString());
        // Each case starts with empty fields and a cleared message list.
        const Outcome out = okWith(c.name, c.file);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(out.closedByOk);
            // An accepted pair closes with 1 at the first OK.
            EXPECT_EQ(out.result, 1);
            EXPECT_TRUE(out.messages.isEmpty());
        } else {
            EXPECT_FALSE(out.closedByOk);
            // A refused pair stays open, so the Cancel pressed afterwards gives 2.
            EXPECT_EQ(out.result, 2);
            EXPECT_EQ(out.messages, QStringList{c.message});
        }
    }
    // Nothing was written by the dialog.
    EXPECT_EQ(readBytes(QStringLiteral("van.txt")), QByteArray("1\r\n0\r\n0\r\n0 \r\n20 20 "));
    // a.txt was accepted several times above yet never created: the dialog only checks the texts.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("a.txt")));
}

TEST_F(NewGraphDialogTest, ControlCharactersAreRefused)
{
    // A line break would split the catalogue's line; it can reach the box by pasting.
    messages.texts.clear();
    OnShow script(&dialog(), {[&] {
        // setText places a tab without key events, the way a paste would.
        dialog().nameEdit->setText(QStringLiteral("a\tb"));
        dialog().fileEdit->setText(QStringLiteral("ab.txt"));
        QTest::mouseClick(dialog().okButton, Qt::LeftButton);
        EXPECT_TRUE(dialog().isVisible());
        QTest::mouseClick(dialog().cancelButton, Qt::LeftButton);
    }});
    // OK was refused, so only the Cancel press closed it.
    EXPECT_EQ(dialog().exec(), 2);
    EXPECT_EQ(messages.texts, QStringList{QStringLiteral("A név nem tartalmazhat vezérlőkaraktert.")});
}

TEST_F(NewGraphDialogTest, CancelClosesWithoutMessage)
{
    // Cancel with empty fields: no message.
    OnShow cancel(&dialog(), {[&] { QTest::mouseClick(dialog().cancelButton, Qt::LeftButton); }});
    // Cancel returns 2 without checking the empty fields.
    EXPECT_EQ(dialog().exec(), 2);
    EXPECT_TRUE(messages.texts.isEmpty());
}

TEST_F(NewGraphDialogTest, FrameCloseIsCancelAndEnterOrEscDoNothing)
{
    // Recorded inside the script, while the dialog is still shown.
    bool openAfterKeys = false;
    OnShow script(&dialog(), {[&] {
        typeText(dialog().nameEdit, QStringLiteral("a"));
        typeText(dialog().fileEdit, QStringLiteral("b.txt"));
        // Neither Return nor Escape in the file edit may close the dialog.
        QTest::keyClick(dialog().fileEdit, Qt::Key_Return);
        QTest::keyClick(dialog().fileEdit, Qt::Key_Escape);
        openAfterKeys = dialog().isVisible();
        dialog().close(); // the frame's close button
    }});
    // A frame close returns 2, the same as Cancel, and raises no message even with both fields
    // filled.
    EXPECT_EQ(dialog().exec(), 2);
    EXPECT_TRUE(openAfterKeys);
    EXPECT_TRUE(messages.texts.isEmpty());
}

namespace {

class LengthDialog : public EditorFixture {
protected:
    // The same one-entry catalogue as the new-graph tests.
    void SetUp() override { start({{"K4", "k4.txt", 4, 6, false, false}}); }
    EdgeWeightDialog& dialog() { return *windows->edgeWeightDialog; }
};

} // namespace

TEST_F(LengthDialog, LayoutAndTexts)
{
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Kiválasztott/új él hossza"));
    EXPECT_EQ(dialog().label->text(), QStringLiteral("Kiválasztott/új él hossza"));
    EXPECT_EQ(dialog().okButton->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog().weightEdit->geometry(), QRect(16, 24, 185, 21));
    EXPECT_EQ(dialog().okButton->geometry(), QRect(208, 24, 49, 25));
    // OK is the default button, so Return in the edit accepts the dialog, as the next test shows.
    EXPECT_TRUE(dialog().okButton->isDefault());
    expectTextsFit(&dialog());
}

TEST_F(LengthDialog, ShowingFocusesThePreparedTextAndEnterTypesOverIt)
{
    bool focused = false;
    bool allSelected = false;
    OnShow script(&dialog(), {[&] {
        // Checked on showing: the edit must hold the focus with its whole prepared text selected.
        focused = dialog().focusWidget() == dialog().weightEdit;
        allSelected = dialog().weightEdit->selectedText() == QStringLiteral("1");
        typeText(dialog().weightEdit, QStringLiteral("42"));
        QTest::keyClick(dialog().weightEdit, Qt::Key_Return);
    }});
    // The text is prepared and selected before exec, so typing replaces it rather than appending.
    dialog().weightEdit->setText(QStringLiteral("1"));
    dialog().weightEdit->selectAll();
    // Return in the edit reaches the default OK button, giving 1.
    EXPECT_EQ(dialog().exec(), 1);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(allSelected);
    EXPECT_EQ(dialog().weightEdit->text(), QStringLiteral("42")); // typed over the selected "1"
}

TEST_F(LengthDialog, FrameCloseIsCancelAndTheTextStaysReadable)
{
    OnShow script(&dialog(), {[&] {
        dialog().weightEdit->setText(QStringLiteral("7"));
        dialog().close();
    }});
    // Closing by the frame returns 2, yet the typed text stays in the edit for the caller to read
    // afterwards.
    EXPECT_EQ(dialog().exec(), 2);
    EXPECT_EQ(dialog().weightEdit->text(), QStringLiteral("7"));
}
