#include "graph/filenames.h"

#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "toolkit/text.h"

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
        return QStringLiteral("üres");
    case FileNameProblem::ControlCharacter:
        return QStringLiteral("vezérlőkaraktert tartalmaz");
    case FileNameProblem::FolderPart:
        return QStringLiteral("mappát is megnevez, pedig csak a munkamappa egy fájlja lehet");
    case FileNameProblem::NotAFile:
        return QStringLiteral("nem fájlt nevez meg");
    case FileNameProblem::CatalogueFile:
        return QStringLiteral("ez a katalógus saját fájlja, nem gráffájl");
    case FileNameProblem::LinkOutOfFolder:
        return QStringLiteral("a munkamappán kívülre mutató szimbolikus link");
    }
    return QString();
}

void checkGraphFileName(const QString& entryName, const QString& fileName)
{
    const QString problem = graphFileNameProblem(fileName);
    if (!problem.isEmpty())
        throw toolkit::Error(
            QStringLiteral("A(z) „%1” gráf fájlneve („%2”) nem használható: %3.")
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
        why = QStringLiteral("ez egy szimbolikus link, amely egy katalógusra mutat");
    else if (folder.isEmpty() || folder != QDir(info.absolutePath()).canonicalPath())
        why = QStringLiteral("ez egy szimbolikus link, amely a saját mappáján kívülre mutat");
    else
        return;
    throw toolkit::Error(QStringLiteral("A(z) „%1” nem írható: %2. Ha valóban oda szeretne írni, adja meg a "
                                        "valódi útvonalat: „%3”.")
                             .arg(fileName, why, target));
}

} // namespace graph
