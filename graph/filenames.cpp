#include "graph/filenames.h"

#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace graph {

FileNameProblem graphFileNameCheck(const QString& fileName)
{
    if (fileName.isEmpty())
        return FileNameProblem::Empty;
    for (const QChar c : fileName)
        if (c.unicode() < 32 || c.unicode() == 127)
            return FileNameProblem::ControlCharacter;
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return FileNameProblem::FolderPart;
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return FileNameProblem::NotAFile;
    if (fileName == catalogue::fileName)
        return FileNameProblem::CatalogueFile;
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        // Where the link leads in the end; a link to nowhere is judged by its own target.
        QString target = info.canonicalFilePath();
        if (target.isEmpty())
            target = info.symLinkTarget();
        const QString folder = QFileInfo(target).absoluteDir().canonicalPath();
        if (folder.isEmpty() || folder != QDir::current().canonicalPath())
            return FileNameProblem::LinkOutOfFolder;
        if (QFileInfo(target).fileName() == catalogue::fileName)
            return FileNameProblem::CatalogueFile;
    }
    return FileNameProblem::None;
}

QString graphFileNameProblem(const QString& fileName)
{
    switch (graphFileNameCheck(fileName)) {
    case FileNameProblem::None:
        break;
    case FileNameProblem::Empty:
        //: Why a graph file name cannot be used.
        return QCoreApplication::translate("graph::fileNames", "üres");
    case FileNameProblem::ControlCharacter:
        //: Why a graph file name cannot be used: the name …
        return QCoreApplication::translate("graph::fileNames", "vezérlőkaraktert tartalmaz");
    case FileNameProblem::FolderPart:
        //: Why a graph file name cannot be used: the name …
        return QCoreApplication::translate("graph::fileNames",
                                           "mappát is megnevez, pedig csak a munkamappa egy fájlja lehet");
    case FileNameProblem::NotAFile:
        //: Why a graph file name cannot be used: the name …
        return QCoreApplication::translate("graph::fileNames", "nem fájlt nevez meg");
    case FileNameProblem::CatalogueFile:
        //: Why a graph file name cannot be used.
        return QCoreApplication::translate("graph::fileNames", "ez a katalógus saját fájlja, nem gráffájl");
    case FileNameProblem::LinkOutOfFolder:
        //: Why a graph file name cannot be used: it is …
        return QCoreApplication::translate("graph::fileNames", "a munkamappán kívülre mutató szimbolikus link");
    }
    return QString();
}

void checkGraphFileName(const QString& entryName, const QString& fileName)
{
    const QString problem = graphFileNameProblem(fileName);
    if (!problem.isEmpty())
        throw toolkit::Error(
            //: %1: the graph's name, %2: its file name, %3: why.
            QCoreApplication::translate("graph::fileNames", "A(z) „%1” gráf fájlneve („%2”) nem használható: %3.")
                .arg(toolkit::cutForMessage(entryName), toolkit::cutForMessage(fileName, 40), problem));
}

void checkOutputFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return;
    // Where the link leads in the end; a link to nowhere is judged by its own target.
    QString target = info.canonicalFilePath();
    if (target.isEmpty())
        target = info.symLinkTarget();
    const QFileInfo real(target);
    const QString folder = real.absoluteDir().canonicalPath();
    QString why;
    if (real.fileName() == catalogue::fileName)
        //: Why a file is not written.
        why = QCoreApplication::translate("graph::fileNames", "ez egy szimbolikus link, amely egy katalógusra mutat");
    else if (folder.isEmpty() || folder != QDir(info.absolutePath()).canonicalPath())
        //: Why a file is not written.
        why = QCoreApplication::translate("graph::fileNames",
                                          "ez egy szimbolikus link, amely a saját mappáján kívülre mutat");
    else
        return;
    throw toolkit::Error(
        //: %1: the file name, %2: why, %3: the path the link leads to.
        QCoreApplication::translate(
            "graph::fileNames",
            "A(z) „%1” nem írható: %2. Ha valóban oda szeretne írni, adja meg a valódi útvonalat: „%3”.")
            .arg(fileName, why, target));
}

} // namespace graph
