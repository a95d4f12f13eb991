/*
 * Shows a fixed-size form with two edit boxes and two check boxes placed at set coordinates; OK
 * runs refusal() and closes the dialog only when it returns an empty text, otherwise it shows the
 * reason and stays open. The same dialog serves askNames, which hides the check boxes and swaps
 * the caption only for the length of one exec(). The catalogue pointer must be set before OK for
 * the duplicate check to apply; while it is null that check is skipped. Each time the dialog is
 * shown, the name box gets the focus.
 */
#include "editor/newgraphdialog.h"

#include "editor/texts.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/text.h"
#include "widgets/app.h"
#include "widgets/guard.h"
#include "widgets/message.h"

#include <QFileInfo>

namespace editor {

namespace t = texts::newGraph;

NewGraphDialog::NewGraphDialog(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    // A label above each edit box, as a labelled edit box has it.
    nameLabel = new QLabel(t::name, this);
    nameLabel->setGeometry(16, 8, 153, 14);
    nameEdit = new QLineEdit(this);
    nameEdit->setGeometry(16, 24, 153, 21);
    nameLabel->setBuddy(nameEdit);
    fileLabel = new QLabel(t::file, this);
    fileLabel->setGeometry(16, 48, 153, 14);
    fileEdit = new QLineEdit(this);
    fileEdit->setGeometry(16, 64, 153, 21);
    fileLabel->setBuddy(fileEdit);
    directedBox = new QCheckBox(t::directed, this);
    directedBox->setGeometry(16, 96, 169, 25);
    weightedBox = new QCheckBox(t::weighted, this);
    weightedBox->setGeometry(16, 120, 177, 25);
    okButton = new QPushButton(t::ok, this);
    okButton->setGeometry(8, 152, 97, 25);
    cancelButton = new QPushButton(t::cancel, this);
    cancelButton->setGeometry(112, 152, 97, 25);
    // Neither button is a default button: Enter in an edit box presses nothing.
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { okClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { cancelClicked(); }));
    setFixedSize(219, 197);
    move(413, 275);
}

QString NewGraphDialog::refusal() const
{
    const QString name = nameEdit->text();
    const QString file = fileEdit->text();
    // Empty fields are refused first, so the per-field checks below always see at least one
    // character.
    if (name.isEmpty() || file.isEmpty())
        return t::emptyFields;
    // The members are references to the two local texts, which outlive the loop. The name is
    // checked before the file, and within a field length, then control characters, then the code
    // page; the first failure is the one reported.
    const struct {
        const QString& text;
        const QString& what;
    } fields[] = {{name, t::theName}, {file, t::theFile}};
    for (const auto& field : fields) {
        if (field.text.size() > graph::catalogue::maxNameLength)
            return t::tooLong.arg(field.what).arg(graph::catalogue::maxNameLength);
        // Checks UTF-16 code units: below 32, or 127 (DEL).
        for (QChar c : field.text)
            if (c.unicode() < 32 || c.unicode() == 127)
                return t::controlChar.arg(field.what);
        if (!toolkit::fitsCp1250(field.text))
            return t::notCp1250.arg(field.what);
    }
    // The rule for every graph file that the programs open, save or delete.
    switch (graph::graphFileNameCheck(file)) {
    case graph::FileNameProblem::None:
        break;
    case graph::FileNameProblem::FolderPart:
    case graph::FileNameProblem::NotAFile:
        return t::notPlain;
    case graph::FileNameProblem::CatalogueFile:
        return t::catalogueFile.arg(file);
    // Any other problem is reported with the text graphFileNameProblem gives for the same file
    // name.
    default:
        return t::unusable.arg(file, graph::graphFileNameProblem(file));
    }
    // A non-zero result from findFile counts as already listed.
    if (catalogue && catalogue->findFile(file) != 0)
        return t::inCatalogue.arg(file);
    const QFileInfo info(file);
    // isSymLink also refuses a dangling link, for which QFileInfo::exists() is false because it
    // follows the link.
    if (info.exists() || info.isSymLink())
        return t::exists.arg(file);
    return {};
}

bool NewGraphDialog::askNames(const QString& caption, const QString& name, const QString& file)
{
    nameEdit->setText(name);
    fileEdit->setText(file);
    directedBox->hide();
    weightedBox->hide();
    // The usual caption is put back after exec() returns, and the check boxes are shown again, so
    // a later ordinary use of the dialog looks as built.
    const QString usualCaption = windowTitle();
    setWindowTitle(caption);
    const int result = exec();
    setWindowTitle(usualCaption);
    directedBox->show();
    weightedBox->show();
    return result == resultOk;
}

void NewGraphDialog::okClicked()
{
    const QString why = refusal();
    if (!why.isEmpty()) {
        widgets::showMessage(why);
        return;
    }
    done(resultOk);
}

void NewGraphDialog::cancelClicked()
{
    done(resultCancel);
}

void NewGraphDialog::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    // Runs after the base class's handler, on every showing, including through askNames.
    nameEdit->setFocus();
}

} // namespace editor
