/*
 * Runs the file and folder dialogs. chooseFile either hands the request to an installed hook or
 * builds a QFileDialog set up for the mode. Either way, a saved name with no suffix then gets the
 * first extension of the chosen filter. chooseSaveFile builds on chooseFile and asks before an
 * existing file or symlink is replaced. The hook is kept in one function-local static, so
 * setFileDialogHook swaps it and returns the old one for restoring.
 */
#include "widgets/filedialog.h"

#include "widgets/message.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace widgets {

namespace {

FileDialogHook& fileDialogHook()
{
    // Built on first use, so a hook can be installed before or during any other static
    // initialisation.
    static FileDialogHook hook;
    return hook;
}

QWidget* activeParent(QWidget* parent)
{
    if (parent)
        return parent;
    // With no parent given, a modal dialog is preferred over the active window; both may be
    // absent, giving a parentless dialog.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// "PNG-kép (*.png *.PNG)" gives "png".
QString firstExtension(const QString& filter)
{
    // Takes the letters and digits after the first "*."; a bare "(*)" filter yields an empty
    // string, so nothing is appended later.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

FileChoice chooseFile(QWidget* parent, FileDialogMode mode, const QString& caption, const QStringList& filters,
                      const QString& suggestedName)
{
    FileChoice choice;
    if (fileDialogHook()) {
        // Called through a copy, so the hook may replace itself with setFileDialogHook while it
        // runs without destroying the function being executed.
        FileDialogHook hook = fileDialogHook();
        choice = hook(mode, caption, filters, suggestedName);
    } else {
        QFileDialog dialog(activeParent(parent), caption);
        // The platform's dialog where there is one (it speaks the desktop's language); Qt's own
        // dialog otherwise, with the texts below in the interface's language.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const bool folder = mode == FileDialogMode::Folder || mode == FileDialogMode::NewFolder;
        // NewFolder accepts in save mode with AnyFile, so a folder name that does not exist yet
        // can be typed.
        const bool writes = mode == FileDialogMode::Save || mode == FileDialogMode::NewFolder;
        dialog.setAcceptMode(writes ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        switch (mode) {
        case FileDialogMode::Open:
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialogMode::Save:
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
        case FileDialogMode::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            break;
        case FileDialogMode::NewFolder:
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
        }
        if (folder)
            dialog.setOption(QFileDialog::ShowDirsOnly);
        if (mode == FileDialogMode::NewFolder)
            dialog.setNameFilter(QCoreApplication::translate("widgets::fileDialog", "Mappák (*)"));
        else if (!folder)
            dialog.setNameFilters(filters);
        dialog.setLabelText(QFileDialog::LookIn, QCoreApplication::translate("widgets::fileDialog", "Hely:"));
        dialog.setLabelText(QFileDialog::FileName,
                            folder ? QCoreApplication::translate("widgets::fileDialog", "Mappa:")
                                   : QCoreApplication::translate("widgets::fileDialog", "Fájlnév:"));
        dialog.setLabelText(QFileDialog::FileType, QCoreApplication::translate("widgets::fileDialog", "Fájltípus:"));
        QString accept;
        switch (mode) {
        case FileDialogMode::Open:
            accept = QCoreApplication::translate("widgets::fileDialog", "Megnyitás");
            break;
        case FileDialogMode::Save:
            accept = QCoreApplication::translate("widgets::fileDialog", "Mentés");
            break;
        case FileDialogMode::Folder:
            accept = QCoreApplication::translate("widgets::fileDialog", "Kiválasztás");
            break;
        case FileDialogMode::NewFolder:
            accept = QCoreApplication::translate("widgets::fileDialog", "Létrehozás");
            break;
        }
        dialog.setLabelText(QFileDialog::Accept, accept);
        dialog.setLabelText(QFileDialog::Reject, QCoreApplication::translate("widgets::fileDialog", "Mégse"));
        if (mode == FileDialogMode::Folder && !suggestedName.isEmpty())
            dialog.setDirectory(suggestedName);
        else if (!suggestedName.isEmpty())
            dialog.selectFile(suggestedName);
        // A cancel or an empty selection gives a default FileChoice: empty name, filter 0.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        choice.fileName = dialog.selectedFiles().constFirst();
        // indexOf gives -1 when the selected filter text is not in the list, which is clamped to
        // 0; the folder modes keep filter 0.
        if (!folder)
            choice.filter = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    }
    // Only for a name with no suffix and a filter index in range, so an out-of-range index from a
    // hook adds nothing; "plan" with filter "(*.png *.PNG)" becomes "plan.png", while "plan.v2"
    // counts as having suffix "v2" and is left alone.
    if (mode == FileDialogMode::Save && !choice.fileName.isEmpty() && QFileInfo(choice.fileName).suffix().isEmpty() &&
        choice.filter >= 0 && choice.filter < filters.size()) {
        const QString extension = firstExtension(filters[choice.filter]);
        if (!extension.isEmpty())
            choice.fileName += QLatin1Char('.') + extension;
    }
    return choice;
}

FileChoice chooseSaveFile(QWidget* parent, const QString& caption, const QStringList& filters,
                          const QString& suggestedName)
{
    FileChoice choice = chooseFile(parent, FileDialogMode::Save, caption, filters, suggestedName);
    if (choice.fileName.isEmpty())
        return {};
    const QFileInfo target(choice.fileName);
    // isSymLink also catches a dangling link, for which exists() is false but writing would still
    // follow the link.
    if ((target.exists() || target.isSymLink()) &&
        !askQuestion(QCoreApplication::translate("widgets::fileDialog", "A(z) „%1” fájl már létezik. Felülírja?")
                         .arg(choice.fileName)))
        return {};
    return choice;
}

FileDialogHook setFileDialogHook(FileDialogHook hook)
{
    // The old hook is moved out before the new one is stored, so the caller can reinstall it
    // later.
    FileDialogHook previous = std::move(fileDialogHook());
    fileDialogHook() = std::move(hook);
    return previous;
}

} // namespace widgets
