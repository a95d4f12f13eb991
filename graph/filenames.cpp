#include "graph/filenames.h"

#include "toolkit/error.h"
#include "toolkit/text.h"

#include <QDir>
#include <QFileInfo>

QString graphFileNameProblem(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("üres");
    for (const QChar c : fileName)
        if (c.unicode() < 32 || c.unicode() == 127)
            return QStringLiteral("vezérlőkaraktert tartalmaz");
    if (fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')))
        return QStringLiteral("mappát is megnevez, pedig csak a munkamappa egy fájlja lehet");
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QStringLiteral("nem fájlt nevez meg");
    const QFileInfo info(fileName);
    if (info.isSymLink()) {
        // Where the link leads in the end; a link to nowhere is judged by its own target.
        QString target = info.canonicalFilePath();
        if (target.isEmpty())
            target = info.symLinkTarget();
        const QString folder = QFileInfo(target).absoluteDir().canonicalPath();
        if (folder.isEmpty() || folder != QDir::current().canonicalPath())
            return QStringLiteral("a munkamappán kívülre mutató szimbolikus link");
    }
    return QString();
}

void checkGraphFileName(const QString& entryName, const QString& fileName)
{
    const QString problem = graphFileNameProblem(fileName);
    if (!problem.isEmpty())
        throw toolkit::Error(QStringLiteral("A(z) „%1” gráf fájlneve („%2”) nem használható: %3.")
                                 .arg(toolkit::cutForMessage(entryName), toolkit::cutForMessage(fileName, 40), problem));
}
