#include "widgets/filedialog.h"

#include "widgets/message.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace widgets {

namespace {

FileDialogHook& fileDialogHook()
{
    static FileDialogHook hook;
    return hook;
}

QWidget* activeParent(QWidget* parent)
{
    if (parent)
        return parent;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// "PNG-kép (*.png *.PNG)" gives "png".
QString firstExtension(const QString& filter)
{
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
        FileDialogHook hook = fileDialogHook();
        choice = hook(mode, caption, filters, suggestedName);
    } else {
        QFileDialog dialog(activeParent(parent), caption);
        // Qt's own dialog, so that the texts below are the ones shown.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const bool folder = mode == FileDialogMode::Folder || mode == FileDialogMode::NewFolder;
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
            dialog.setNameFilter(QStringLiteral("Mappák (*)"));
        else if (!folder)
            dialog.setNameFilters(filters);
        dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Hely:"));
        dialog.setLabelText(QFileDialog::FileName, folder ? QStringLiteral("Mappa:") : QStringLiteral("Fájlnév:"));
        dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Fájltípus:"));
        QString accept;
        switch (mode) {
        case FileDialogMode::Open:
            accept = QStringLiteral("Megnyitás");
            break;
        case FileDialogMode::Save:
            accept = QStringLiteral("Mentés");
            break;
        case FileDialogMode::Folder:
            accept = QStringLiteral("Kiválasztás");
            break;
        case FileDialogMode::NewFolder:
            accept = QStringLiteral("Létrehozás");
            break;
        }
        dialog.setLabelText(QFileDialog::Accept, accept);
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Mégse"));
        if (mode == FileDialogMode::Folder && !suggestedName.isEmpty())
            dialog.setDirectory(suggestedName);
        else if (!suggestedName.isEmpty())
            dialog.selectFile(suggestedName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        choice.fileName = dialog.selectedFiles().constFirst();
        if (!folder)
            choice.filter = std::max(0, int(filters.indexOf(dialog.selectedNameFilter())));
    }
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
    if ((target.exists() || target.isSymLink()) &&
        !askQuestion(QStringLiteral("A(z) „%1” fájl már létezik. Felülírja?").arg(choice.fileName)))
        return {};
    return choice;
}

FileDialogHook setFileDialogHook(FileDialogHook hook)
{
    FileDialogHook previous = std::move(fileDialogHook());
    fileDialogHook() = std::move(hook);
    return previous;
}

} // namespace widgets
