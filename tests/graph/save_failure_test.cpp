// A save that fails leaves the file it would have replaced byte for byte as it was, and says so.
#include "common/graphs.h"
#include "common/support.h"
#include "graph/catalogue.h"
#include "graph/graph.h"
#include "graph_helpers.h"
#include "toolkit/error.h"

#include <QFile>
#include <gtest/gtest.h>

using graph_test::FileSizeLimit;
using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

const QByteArray oldGraph = test_graphs::newGraphBytes();
const QByteArray oldCatalogue = test_graphs::catalogueBytes({{QStringLiteral("K4"), QStringLiteral("k4.txt"), 4, 6}});

// A graph whose file is far larger than the old files above.
std::unique_ptr<graph::Graph> bigGraph()
{
    auto g = std::make_unique<graph::Graph>();
    g->count = 100;
    for (int a = 1; a <= 100; ++a) {
        for (int b = 1; b <= 100; ++b)
            g->matrix[a][b] = -1000 - a * b;
        g->coords[a] = {a, 2 * a};
    }
    return g;
}

// A catalogue whose file is far larger than the old one.
void fillCatalogue(graph::Catalogue& list)
{
    for (int i = 0; i < 200; ++i)
        list.append({QStringLiteral("Gráf %1").arg(i), QStringLiteral("g%1.txt").arg(i), 100, 4950, false, true});
}

enum class Way { ReadOnlyFolder, FileSizeLimit };

struct Failure {
    const char* name;
    Way way;
};

class FailedSave : public testing::TestWithParam<Failure> {};

// Runs save while the chosen way of failing is in force. Returns the error's message, or an
// empty text when the save went through.
QString saveFailing(Way way, const std::function<void()>& save)
{
    try {
        if (way == Way::FileSizeLimit) {
            FileSizeLimit limit(64);
            if (!limit.active())
                return QStringLiteral("<no limit>");
            save();
        } else {
            save();
        }
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST_P(FailedSave, LeavesTheOldGraphFileAndTheOldCatalogueUnchanged)
{
    const Failure failure = GetParam();
    WorkDir dir;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("lap")));
    const QString graphFile = QStringLiteral("lap/g.txt");
    const QString catalogueFile = QStringLiteral("lap/grafok.txt");
    writeBytes(graphFile, oldGraph);
    writeBytes(catalogueFile, oldCatalogue);

    if (failure.way == Way::ReadOnlyFolder) {
        // Files that may be written are written straight into; here neither the folder nor the
        // files may be.
        for (const QString& file : {graphFile, catalogueFile})
            ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
        ASSERT_TRUE(QFile::setPermissions(QStringLiteral("lap"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QFile probe(QStringLiteral("lap/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            // Root writes into a read-only folder; the size limit case covers this behaviour.
            probe.close();
            probe.remove();
            QFile::setPermissions(QStringLiteral("lap"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            GTEST_SKIP() << "a read-only folder does not stop this user's writes";
        }
    }

    const auto g = bigGraph();
    const QString graphError = saveFailing(failure.way, [&] { g->save(graphFile); });
    graph::Catalogue list;
    fillCatalogue(list);
    const QString catalogueError = saveFailing(failure.way, [&] { list.save(catalogueFile); });

    QFile::setPermissions(QStringLiteral("lap"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (const QString& file : {graphFile, catalogueFile})
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_NE(graphError, QStringLiteral("<no limit>"));
    EXPECT_TRUE(graphError.contains(QStringLiteral("„lap/g.txt”"))) << graphError.toStdString();
    EXPECT_TRUE(catalogueError.contains(QStringLiteral("„lap/grafok.txt”"))) << catalogueError.toStdString();
    // The cause is told in Hungarian.
    const QString why = failure.way == Way::FileSizeLimit ? QStringLiteral("a fájl túl nagy lenne")
                                                          : QStringLiteral("nincs hozzá jogosultság");
    EXPECT_TRUE(graphError.contains(why)) << graphError.toStdString();
    EXPECT_TRUE(catalogueError.contains(why)) << catalogueError.toStdString();
    EXPECT_EQ(readBytes(graphFile), oldGraph);
    EXPECT_EQ(readBytes(catalogueFile), oldCatalogue);
    // Nothing half-written is left beside them.
    EXPECT_EQ(QDir(QStringLiteral("lap")).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // Once the cause is gone the same saves go through.
    g->save(graphFile);
    list.save(catalogueFile);
    EXPECT_EQ(readBytes(graphFile), g->toBytes());
    EXPECT_EQ(readBytes(catalogueFile), list.toBytes());
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedSave,
                         testing::Values(Failure{"ReadOnlyFolder", Way::ReadOnlyFolder},
                                         Failure{"FileSizeLimit", Way::FileSizeLimit}),
                         [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

TEST(FailedSave, ToAFolderThatIsAFileOrIsMissingThrowsAndCreatesNothing)
{
    WorkDir dir;
    writeBytes(QStringLiteral("nem_mappa"), "x");
    const auto g = bigGraph();
    graph::Catalogue list;
    fillCatalogue(list);
    for (const QString& target : {QStringLiteral("nem_mappa/g.txt"), QStringLiteral("nincs/g.txt")}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_THROW(g->save(target), toolkit::Error);
        EXPECT_THROW(list.save(target), toolkit::Error);
    }
    EXPECT_EQ(readBytes(QStringLiteral("nem_mappa")), QByteArray("x"));
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"nem_mappa"});
}
