#pragma once
// The file dialogs for opening and saving files and for choosing or naming a folder, with
// Hungarian texts. Tests install a hook that answers in place of the dialogs.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace widgets {

// Open: an existing file. Save: a file to write. Folder: an existing folder. NewFolder: the name
// of a folder to make (it may exist already; the caller decides what then).
enum class FileDialogMode { Open, Save, Folder, NewFolder };

// The chosen file and the index of the chosen filter; an empty name when the user cancelled.
struct FileChoice {
    QString fileName;
    int filter = 0;
};

// Asks for a file or a folder. Filters are in Qt's form ("PNG-kép (*.png)"); the folder modes
// take none. A file name typed without an extension gets the first extension of the chosen
// filter when saving. Saving does not ask about an existing file: the caller does
// (chooseSaveFile below asks). For the folder modes the suggested name is a path: the folder to
// start in (Folder), or the folder proposed for making (NewFolder).
FileChoice chooseFile(QWidget* parent, FileDialogMode mode, const QString& caption, const QStringList& filters,
                      const QString& suggestedName = {});

// Asks for a file to write, and, when it exists, whether it may be replaced ("Nem" keeps it and
// gives an empty name, as a cancel does).
FileChoice chooseSaveFile(QWidget* parent, const QString& caption, const QStringList& filters,
                          const QString& suggestedName = {});

using FileDialogHook = std::function<FileChoice(FileDialogMode, const QString& caption, const QStringList& filters,
                                                const QString& suggestedName)>;
// Installs hook (or removes it with an empty one); returns the previous hook.
FileDialogHook setFileDialogHook(FileDialogHook hook);

} // namespace widgets
