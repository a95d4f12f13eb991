// Which catalogue file names stand for a graph file of the working folder.
#include "common/graphs.h"
#include "common/support.h"
#include "graph/filenames.h"
#include "toolkit/error.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::WorkDir;
using testing_support::writeBytes;

TEST(GraphFileNames, OnlyPlainNamesOfTheWorkingFolderAreUsed)
{
    WorkDir dir;
    // A second temporary folder lies outside the working folder and serves as the target of the
    // links that lead out.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    test_graphs::writeGraphFile(QStringLiteral("g.txt"), test_graphs::oneVertexGraph());
    writeBytes(outside.filePath(QStringLiteral("notes.txt")), "2\r\n");
    QDir().mkdir(QStringLiteral("sub"));
    // This file holds no graph; only its place one folder down matters, as the target of down.txt.
    writeBytes(QStringLiteral("sub/g.txt"), "x");
    // Links: to a file of the folder, to one outside it, through a link, to nowhere in and out.
    QFile::link(QStringLiteral("g.txt"), QStringLiteral("inside.txt"));
    // The targets here are absolute paths into the outside folder, while the links that stay
    // inside use relative targets.
    QFile::link(outside.filePath(QStringLiteral("notes.txt")), QStringLiteral("out.txt"));
    // chain.txt links to out.txt, itself a link, so the check must follow links more than one
    // step.
    QFile::link(QStringLiteral("out.txt"), QStringLiteral("chain.txt"));
    QFile::link(QStringLiteral("sub/g.txt"), QStringLiteral("down.txt"));
    QFile::link(QStringLiteral("nothing.txt"), QStringLiteral("dangling.txt"));
    QFile::link(outside.filePath(QStringLiteral("none.txt")), QStringLiteral("dangling_out.txt"));
    // An empty catalogue is written so that the catalogue's own file exists for the next line to
    // link to; the cases treat grafok.txt as that file.
    test_graphs::writeCatalogue({});
    QFile::link(QStringLiteral("grafok.txt"), QStringLiteral("katalogus.txt"));

    struct Case {
        const char* name;
        QString file;
        // Empty means the name must be accepted; otherwise the text is a fragment the reason must
        // contain.
        const char* problem; // empty: usable
    } cases[] = {
        {"a plain name", QStringLiteral("g.txt"), ""},
        {"a name with blanks and Hungarian letters", QStringLiteral(" hűvös erdő .txt"), ""},
        {"a file that does not exist yet", QStringLiteral("uj.txt"), ""},
        {"a link to a file of the folder", QStringLiteral("inside.txt"), ""},
        {"a link to nowhere in the folder", QStringLiteral("dangling.txt"), ""},
        {"empty", QString(), "üres"},
        {"parent folder", QStringLiteral("../notes.txt"), "mappát is megnevez"},
        {"a sub-folder", QStringLiteral("sub/g.txt"), "mappát is megnevez"},
        {"an absolute path", QStringLiteral("/etc/passwd"), "mappát is megnevez"},
        {"a backslash", QStringLiteral("..\\notes.txt"), "mappát is megnevez"},
        {"dot-dot", QStringLiteral(".."), "nem fájlt nevez meg"},
        {"dot", QStringLiteral("."), "nem fájlt nevez meg"},
        {"a NUL character", QStringLiteral("g.txt") + QChar(0) + QStringLiteral("x"), "vezérlőkaraktert"},
        {"a line feed", QStringLiteral("g\n.txt"), "vezérlőkaraktert"},
        {"DEL", QStringLiteral("g") + QChar(127), "vezérlőkaraktert"},
        {"a link out of the folder", QStringLiteral("out.txt"), "kívülre mutató szimbolikus link"},
        {"a link to a link out of the folder", QStringLiteral("chain.txt"), "kívülre mutató szimbolikus link"},
        {"a link into a sub-folder", QStringLiteral("down.txt"), "kívülre mutató szimbolikus link"},
        {"a link to nowhere outside", QStringLiteral("dangling_out.txt"), "kívülre mutató szimbolikus link"},
        {"the catalogue", QStringLiteral("grafok.txt"), "a katalógus saját fájlja"},
        {"a link to the catalogue", QStringLiteral("katalogus.txt"), "a katalógus saját fájlja"},
        {"another case of the catalogue's name", QStringLiteral("Grafok.txt"), ""},
    };
    // Dangling links are judged by where they would lead, inside or outside the folder, and the
    // last case shows the catalogue's name is matched with its case, so Grafok.txt stays usable.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // graphFileNameProblem returns the reason as text, empty when the name is usable;
        // checkGraphFileName throws a toolkit::Error for the same names.
        const QString problem = graph::graphFileNameProblem(c.file);
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, QString());
            EXPECT_NO_THROW(graph::checkGraphFileName(QStringLiteral("K4"), c.file));
        } else {
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
            try {
                // The entry name passed here must appear quoted at the start of the message.
                graph::checkGraphFileName(QStringLiteral("Városok"), c.file);
                ADD_FAILURE() << "not refused";
            } catch (const toolkit::Error& e) {
                // The message names the entry and says why.
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("A(z) „Városok” gráf fájlneve")))
                    << e.message().toStdString();
                // The message carries the exact text graphFileNameProblem returned, so the two
                // functions give one reason for each name.
                EXPECT_TRUE(e.message().contains(problem)) << e.message().toStdString();
            }
        }
    }
}

// What a command writes under a name the user gave is never written through a link that leads
// to a catalogue or out of the link's folder; the real path itself may be given.
TEST(GraphFileNames, OutputsAreNotWrittenThroughLinksToACatalogueOrElsewhere)
{
    WorkDir dir;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    // elsewhere is an absolute path to a real file outside the working folder; naming it directly
    // may be written, as the third case shows.
    const QString elsewhere = outside.filePath(QStringLiteral("notes.txt"));
    writeBytes(elsewhere, "2\r\n");
    test_graphs::writeCatalogue({});
    writeBytes(QStringLiteral("g.txt"), "x");
    QDir().mkdir(QStringLiteral("sub"));
    QFile::link(QStringLiteral("grafok.txt"), QStringLiteral("cat.txt"));
    // This target is never created, yet the link is refused as leading to a catalogue; its real
    // path in the message is the target as linked, not a canonical path.
    QFile::link(outside.filePath(QStringLiteral("grafok.txt")), QStringLiteral("other_cat.txt"));
    QFile::link(elsewhere, QStringLiteral("out.dot"));
    QFile::link(QStringLiteral("out.dot"), QStringLiteral("chain.dot"));
    QFile::link(outside.filePath(QStringLiteral("none.dot")), QStringLiteral("dangling_out.dot"));
    QFile::link(QStringLiteral("g.txt"), QStringLiteral("inside.txt"));
    QFile::link(QStringLiteral("none.txt"), QStringLiteral("dangling_in.txt"));
    // Targets of links in sub are relative to sub, so ../grafok.txt reaches the working folder's
    // catalogue, and ../g.txt counts as leading out of the link's own folder even though it lies
    // in the working folder.
    QFile::link(QStringLiteral("../grafok.txt"), QStringLiteral("sub/up.txt"));
    QFile::link(QStringLiteral("../g.txt"), QStringLiteral("sub/up_g.txt"));
    const struct {
        const char* name;
        QString file;
        const char* why; // empty: may be written
        // The path the message must end with: canonical where the target exists, the target as
        // linked where it does not.
        QString real;
    } cases[] = {
        {"a plain file", QStringLiteral("g.txt"), "", {}},
        {"a new file", QStringLiteral("new.txt"), "", {}},
        {"the real path outside", elsewhere, "", {}},
        {"a link to a file of its folder", QStringLiteral("inside.txt"), "", {}},
        {"a link to nowhere in its folder", QStringLiteral("dangling_in.txt"), "", {}},
        {"a link to the catalogue", QStringLiteral("cat.txt"), "egy katalógusra mutat",
         QDir::current().canonicalPath() + QStringLiteral("/grafok.txt")},
        {"a link to another folder's catalogue", QStringLiteral("other_cat.txt"), "egy katalógusra mutat",
         outside.filePath(QStringLiteral("grafok.txt"))},
        {"a link out of the folder", QStringLiteral("out.dot"), "saját mappáján kívülre mutat",
         QFileInfo(elsewhere).canonicalFilePath()},
        {"a link to such a link", QStringLiteral("chain.dot"), "saját mappáján kívülre mutat",
         QFileInfo(elsewhere).canonicalFilePath()},
        {"a link to nowhere outside", QStringLiteral("dangling_out.dot"), "saját mappáján kívülre mutat",
         outside.filePath(QStringLiteral("none.dot"))},
        {"a link in a sub-folder to the catalogue above", QStringLiteral("sub/up.txt"), "egy katalógusra mutat",
         QDir::current().canonicalPath() + QStringLiteral("/grafok.txt")},
        {"a link in a sub-folder to a file above", QStringLiteral("sub/up_g.txt"), "saját mappáján kívülre mutat",
         QDir::current().canonicalPath() + QStringLiteral("/g.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        try {
            // checkOutputFile returns normally when the name may be written; a toolkit::Error
            // leaves its message here, and any other exception fails the test.
            graph::checkOutputFile(c.file);
        } catch (const toolkit::Error& e) {
            message = e.message();
        }
        if (*c.why == '\0') {
            EXPECT_EQ(message, QString());
        } else {
            // A refusal quotes the name as given, states the reason and ends with the real path,
            // so the user can name that path directly.
            EXPECT_TRUE(message.startsWith(QStringLiteral("A(z) „%1” nem írható: ").arg(c.file)))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.why))) << message.toStdString();
            EXPECT_TRUE(message.endsWith(QStringLiteral("adja meg a valódi útvonalat: „%1”.").arg(c.real)))
                << message.toStdString();
        }
    }
}
