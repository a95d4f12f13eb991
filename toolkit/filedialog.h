#pragma once
// The file dialogs for opening and saving, with Hungarian texts. Tests install a hook that
// answers in place of the dialogs.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace toolkit {

enum class FileDialogMode { Open, Save };

// The chosen file and the index of the chosen filter; an empty name when the user cancelled.
struct FileChoice {
    QString fileName;
    int filter = 0;
};

// Asks for a file. Filters are in Qt's form ("PNG-kép (*.png)"). A name typed without an
// extension gets the first extension of the chosen filter. Saving does not ask about an existing
// file: the caller does (chooseSaveFile below asks).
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


} // namespace toolkit
