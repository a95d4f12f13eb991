/*
 * Shows a fixed-size modal dialog that asks for a new graph's name, its file name and two options.
 * OK runs Button1Click, which shows refusal()'s reason and leaves the dialog open, or closes it
 * with resultOk when there is no reason. Cancel closes it with resultCancel. The catalogue member,
 * when set before showing, adds a check against file names already listed.
 */
#include "editor/ujgrf.h"

#include "editor/texts.h"
#include "graph/catalogue.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/text.h"
#include "widgets/app.h"
#include "widgets/message.h"

#include <QFileInfo>

namespace editor {

namespace t = texts::ujgrf;

Tujgrf::Tujgrf(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(toolkit::uiFont(11));
    // A label above each edit box, as a labelled edit box has it.
    nameLabel = new QLabel(t::name, this);
    nameLabel->setGeometry(16, 8, 153, 14);
    namet = new QLineEdit(this);
    namet->setGeometry(16, 24, 153, 21);
    nameLabel->setBuddy(namet);
    fileLabel = new QLabel(t::file, this);
    fileLabel->setGeometry(16, 48, 153, 14);
    filen = new QLineEdit(this);
    filen->setGeometry(16, 64, 153, 21);
    fileLabel->setBuddy(filen);
    irany = new QCheckBox(t::directed, this);
    irany->setGeometry(16, 96, 169, 25);
    suly = new QCheckBox(t::weighted, this);
    suly->setGeometry(16, 120, 177, 25);
    Button1 = new QPushButton(t::ok, this);
    Button1->setGeometry(8, 152, 97, 25);
    Button2 = new QPushButton(t::cancel, this);
    Button2->setGeometry(112, 152, 97, 25);
    // Neither button is a default button: Enter in an edit box presses nothing.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button2Click(); }));
    setFixedSize(219, 197);
    move(413, 275);
}

QString Tujgrf::refusal() const
{
    const QString name = namet->text();
    const QString file = filen->text();
    // Both boxes must be filled before anything else is checked, so the loop below never sees an
    // empty text.
    if (name.isEmpty() || file.isEmpty())
        return t::emptyFields;
    // References to the two texts, each paired with the word its message uses, so name and file
    // face the same checks in that order; the first failure wins.
    const struct {
        const QString& text;
        const QString& what;
    } fields[] = {{name, t::theName}, {file, t::theFile}};
    for (const auto& field : fields) {
        if (field.text.size() > catalogue::maxNameLength)
            return t::tooLong.arg(field.what).arg(catalogue::maxNameLength);
        for (QChar c : field.text)
            if (c.unicode() < 32 || c.unicode() == 127)
                return t::controlChar.arg(field.what);
        if (!toolkit::fitsCp1250(field.text))
            return t::notCp1250.arg(field.what);
    }
    // The rule for every graph file that the programs open, save or delete.
    switch (graphFileNameCheck(file)) {
    case FileNameProblem::None:
        break;
    case FileNameProblem::FolderPart:
    case FileNameProblem::NotAFile:
        return t::notPlain;
    case FileNameProblem::CatalogueFile:
        return t::catalogueFile.arg(file);
    default:
        return t::unusable.arg(file, graphFileNameProblem(file));
    }
    // Skipped when no catalogue was set; any nonzero findFile result refuses the name.
    if (catalogue && catalogue->findFile(file) != 0)
        return t::inCatalogue.arg(file);
    const QFileInfo info(file);
    // isSymLink catches a dangling link, for which exists() is false; a relative name is looked up
    // against the current folder.
    if (info.exists() || info.isSymLink())
        return t::exists.arg(file);
    return {};
}

void Tujgrf::Button1Click()
{
    const QString why = refusal();
    if (!why.isEmpty()) {
        toolkit::showMessage(why);
        return;
    }
    done(resultOk);
}

void Tujgrf::Button2Click()
{
    done(resultCancel);
}

void Tujgrf::showEvent(QShowEvent* event)
{
    ModalDialog::showEvent(event);
    namet->setFocus();
}

} // namespace editor
