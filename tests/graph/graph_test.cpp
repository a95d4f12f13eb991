// The graph model and its file: exact bytes, save-then-load, the reading rules, failures.
#include "common/support.h"
#include "graph/graph.h"
#include "graph_helpers.h"
#include "toolkit/error.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <vector>

using graph_test::firstDifference;
using graph_test::markedGraph;
using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

// Spaces are removed first so the expected bytes can be written in readable groups of two hex
// digits.
QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

} // namespace

TEST(Graph, NewGraphIsAllZero)
{
    // Built over memory full of other values, so that zeros cannot come from the allocator.
    alignas(graph::Graph) unsigned char storage[sizeof(graph::Graph)];
    // The storage is filled with 0xA5 before the graph is built in it, so every zero read
    // afterwards comes from the type's own initialisation.
    std::memset(storage, 0xA5, sizeof storage);
    // Placement new without parentheses default-initialises, so the zeros cannot come from
    // value-initialisation either.
    const graph::Graph* g = new (storage) graph::Graph;
    EXPECT_EQ(g->count, 0);
    EXPECT_FALSE(g->directed);
    EXPECT_FALSE(g->weighted);
    // Counts non-zero cells and non-zero coordinate pairs over the whole table, row 0, column 0
    // and index 0 included.
    int nonzero = 0;
    for (int a = 0; a <= graph::Graph::capacity; ++a) {
        for (int b = 0; b <= graph::Graph::capacity; ++b)
            nonzero += g->matrix[a][b] != 0;
        nonzero += g->coords[a].x != 0 || g->coords[a].y != 0;
    }
    EXPECT_EQ(nonzero, 0);
    // Placement new is paired with an explicit destructor call; the stack storage itself needs no
    // freeing.
    g->~Graph();
}

TEST(Graph, SaveWritesTheExactBytesAndLoadReadsThemBack)
{
    struct Case {
        const char* name;
        // build fills a fresh graph; it runs twice, once for the graph that is saved and once for
        // the graph the loaded one must equal.
        std::function<void(graph::Graph&)> build;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"new graph", [](graph::Graph&) {}, QByteArray("0\r\n0\r\n0\r\n")},
        {"one vertex, as the editor makes it",
         [](graph::Graph& g) {
             g.count = 1;
             g.coords[1] = {20, 20};
         },
         fromHex("31 0D 0A 30 0D 0A 30 0D 0A 30 20 0D 0A 32 30 20 32 30 20")},
        {"two vertices, directed and weighted",
         [](graph::Graph& g) {
             g.count = 2;
             g.directed = true;
             g.weighted = true;
             g.matrix[1][2] = 5;
             g.coords[1] = {20, 20};
             g.coords[2] = {100, 40};
         },
         fromHex("32 0D 0A 31 0D 0A 31 0D 0A 30 20 35 20 0D 0A 30 20 30 20 0D 0A 32 30 20 32 30 20 31 30 30 "
                 "20 34 30 20")},
        {"negative values, no padding",
         [](graph::Graph& g) {
             g.count = 2;
             g.weighted = true;
             // INT32_MIN is written as -2147483647 - 1 because 2147483648 does not fit an int, so
             // -2147483648 would negate a wider type.
             g.matrix[1][2] = g.matrix[2][1] = -2147483647 - 1;
             g.matrix[1][1] = 2147483647;
             g.coords[1] = {-3, 0};
             g.coords[2] = {7, -10};
         },
         QByteArray("2\r\n0\r\n1\r\n2147483647 -2147483648 \r\n-2147483648 0 \r\n-3 0 7 -10 ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        auto g = std::make_unique<graph::Graph>();
        c.build(*g);
        // Values beyond count must not reach the file.
        g->matrix[g->count + 1][1] = 99;
        g->matrix[1][g->count + 1] = 99;
        g->coords[g->count + 1] = {99, 99};
        g->save(QStringLiteral("g.txt"));
        EXPECT_EQ(readBytes(QStringLiteral("g.txt")), c.bytes);
        EXPECT_EQ(g->toBytes(), c.bytes);

        auto back = std::make_unique<graph::Graph>();
        back->load(QStringLiteral("g.txt"));
        auto want = std::make_unique<graph::Graph>();
        c.build(*want);
        // The loaded graph must equal build's result on a fresh graph in every field, with the 99s
        // beyond count left out.
        EXPECT_EQ(firstDifference(*back, *want), QString());
    }
}

TEST(Graph, SaveThenLoadReproducesGraphsOfEverySizeAndLeavesTheRestAlone)
{
    // A fixed seed makes every run draw the same graphs, so a failure can be repeated.
    std::mt19937 random(20240515);
    std::uniform_int_distribution<std::int32_t> any(INT32_MIN, INT32_MAX);
    // kind splits the draws: below 4 (40%) gives a zero entry, 4 to 7 a small weight and 8 or 9
    // (20%) any 32-bit value; for the flags, below 5 is half.
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::int32_t> small(-500, 500);
    WorkDir dir;
    for (int n : {1, 2, 3, 5, 17, 50, 64, 99, 100}) {
        SCOPED_TRACE(n);
        auto g = std::make_unique<graph::Graph>();
        g->count = n;
        g->directed = kind(random) < 5;
        g->weighted = kind(random) < 5;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b) {
                const int k = kind(random);
                g->matrix[a][b] = k < 4 ? 0 : k < 8 ? small(random) : any(random);
            }
        for (int i = 1; i <= n; ++i)
            g->coords[i] = {small(random), i % 3 == 0 ? any(random) : small(random)};
        // The most negative value goes into the matrix and the coordinates at every size; with n =
        // 1 the entry is the loop matrix[1][1].
        g->matrix[1][n] = INT32_MIN;
        g->coords[n].x = INT32_MIN;

        const QString file = QStringLiteral("g%1.txt").arg(n);
        g->save(file);
        const QByteArray bytes = readBytes(file);
        // Three header lines plus one per matrix row, each ended by CR LF, and the coordinate line
        // has no line end; for n = 5 that is 8 of each.
        EXPECT_EQ(bytes.count('\n'), 3 + n);
        EXPECT_EQ(bytes.count('\r'), 3 + n);
        EXPECT_TRUE(bytes.endsWith(' '));
        // No row line is followed by an empty line.
        EXPECT_FALSE(bytes.contains(" \r\n\r\n"));

        // Both graphs start from the same markers, and want copies only count, flags, the n x n
        // block and coords 1..n, so load must leave every other field as it was.
        const auto loaded = markedGraph();
        loaded->load(file);
        auto want = markedGraph();
        want->count = n;
        want->directed = g->directed;
        want->weighted = g->weighted;
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                want->matrix[a][b] = g->matrix[a][b];
        for (int i = 1; i <= n; ++i)
            want->coords[i] = g->coords[i];
        EXPECT_EQ(firstDifference(*loaded, *want), QString());
    }
}

// Each case is a file (or no file) loaded into a graph whose every field holds a marker value.
// A case that loads gives the fields it names; every field it does not name keeps its marker.
// A case that fails names parts of the message, and whether the graph is still untouched; if it
// is not, the count and flags it gives are those after the failure (the markers are true).
TEST(Graph, ReadingRules)
{
    struct Case {
        const char* name;
        // nullopt writes no file at all, so load finds none.
        std::optional<QByteArray> file; // nullopt: no such file
        // expected on success
        int count = 0;
        bool directed = false;
        bool weighted = false;
        std::vector<std::vector<std::int32_t>> matrix = {};
        std::vector<graph::Coord> coords = {};
        // expected on failure
        QStringList errorParts = {};
        // true: the failure must leave every field as the markers set it; false: count and flags
        // must equal the values above, read before the failure.
        bool untouched = false;
    };
    // The cases trace the reader: the count, each flag and each matrix row begin on a new line,
    // and once enough numbers are read the rest of that line is dropped, so "2 9" reads as 2; a
    // row may run over several lines; blank lines are skipped; flag number 1 reads as true, 2 and
    // -1 as false; only a line feed ends a line, so "1\r5" reads as 1; and a file cut short still
    // sets the whole block and coordinates 1..count, with 0 for every number it lacks.
    const std::vector<Case> cases = {
        {"CR LF lines",
         QByteArray("2\r\n1\r\n0\r\n0 3 \r\n-4 0 \r\n10 20 30 40 "),
         2,
         true,
         false,
         {{0, 3}, {-4, 0}},
         {{10, 20}, {30, 40}}},
        {"bare LF lines",
         QByteArray("2\n1\n0\n0 3 \n-4 0 \n10 20 30 40 "),
         2,
         true,
         false,
         {{0, 3}, {-4, 0}},
         {{10, 20}, {30, 40}}},
        {"tabs and a last line ended by CR LF",
         QByteArray("1\t\r\n0\r\n1\r\n\t5\t\r\n\t3\t4\r\n"),
         1,
         false,
         true,
         {{5}},
         {{3, 4}}},
        {"extra numbers and text after the numbers read are ignored",
         QByteArray("2 9\r\n0 1\r\n1 x\r\n0 1 8 8\r\n1 0 zzz\r\n1 2 3 4 5 6 7.5"),
         2,
         false,
         true,
         {{0, 1}, {1, 0}},
         {{1, 2}, {3, 4}}},
        {"cut short after the flags: the rest reads as 0",
         QByteArray("3\r\n1\r\n1\r\n"),
         3,
         true,
         true,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         {{0, 0}, {0, 0}, {0, 0}}},
        {"cut short inside the matrix",
         QByteArray("2\r\n0\r\n0\r\n0 7"),
         2,
         false,
         false,
         {{0, 7}, {0, 0}},
         {{0, 0}, {0, 0}}},
        {"cut short inside the coordinates",
         QByteArray("2\r\n0\r\n0\r\n0 1 \r\n1 0 \r\n5 6 7"),
         2,
         false,
         false,
         {{0, 1}, {1, 0}},
         {{5, 6}, {7, 0}}},
        {"empty file", QByteArray(""), 0, false, false},
        {"only a count of 0", QByteArray("0"), 0, false, false},
        {"count 100 and nothing else", QByteArray("100\r\n1\r\n1\r\n"), 100, true, true,
         std::vector<std::vector<std::int32_t>>(100, std::vector<std::int32_t>(100, 0)),
         std::vector<graph::Coord>(100, graph::Coord{0, 0})},
        {"flag lines 2 and -1 read as false",
         QByteArray("1\r\n2\r\n-1\r\n0 \r\n5 6 "),
         1,
         false,
         false,
         {{0}},
         {{5, 6}}},
        {"flag lines \" 1\" and \"1 0\" read as true",
         QByteArray("1\r\n 1\r\n1 0\r\n0 \r\n5 6 "),
         1,
         true,
         true,
         {{0}},
         {{5, 6}}},
        {"blank lines are skipped before a number",
         QByteArray("1\r\n\r\n1\r\n1\r\n0 \r\n5 6 "),
         1,
         true,
         true,
         {{0}},
         {{5, 6}}},
        {"a matrix row spread over several lines",
         QByteArray("3\r\n0\r\n1\r\n1\r\n2\r\n3 \r\n4 5\r\n6 \r\n7 8 9 \r\n1 1\r\n2 2\r\n3 3 "),
         3,
         false,
         true,
         {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
         {{1, 1}, {2, 2}, {3, 3}}},
        {"a bare CR does not end a line",
         QByteArray("1\r5\r\n1\r\n1\r\n7 \r9\r\n3 4 "),
         1,
         true,
         true,
         {{7}},
         {{3, 4}}},
        {"signs and the 32-bit limits",
         QByteArray("2\r\n0\r\n1\r\n+7 -2147483648 \r\n2147483647 -0 \r\n-5 +6 -2147483648 2147483647 "),
         2,
         false,
         true,
         {{7, INT32_MIN}, {INT32_MAX, 0}},
         {{-5, 6}, {INT32_MIN, INT32_MAX}}},
        {"1.5 in the matrix",
         QByteArray("2\r\n0\r\n1\r\n0 1.5 \r\n0 0 \r\n1 1 2 2 "),
         2,
         false,
         true,
         {},
         {},
         {"„g.txt”", "4. sor", "„1.5”"}},
        {"a letter in the matrix",
         QByteArray("1\r\n0\r\n0\r\nA \r\n1 1 "),
         1,
         false,
         false,
         {},
         {},
         {"„g.txt”", "4. sor", "„A”"}},
        {"a Hungarian word in the coordinates",
         QByteArray("1\r\n1\r\n0\r\n0 \r\n\r\n1 \xE9szak "),
         1,
         true,
         false,
         {},
         {},
         {"„g.txt”", "6. sor", "„észak”"}},
        {"2147483648 in the matrix",
         QByteArray("1\r\n1\r\n1\r\n2147483648 \r\n1 1 "),
         1,
         true,
         true,
         {},
         {},
         {"„g.txt”", "4. sor", "„2147483648”"}},
        {"-2147483649 in the coordinates",
         QByteArray("1\r\n0\r\n0\r\n0 \r\n1 -2147483649 "),
         1,
         false,
         false,
         {},
         {},
         {"„g.txt”", "5. sor", "„-2147483649”"}},
        {"a flag that is not a number",
         QByteArray("1\r\nigen\r\n0\r\n"),
         1,
         true,
         true,
         {},
         {},
         {"„g.txt”", "2. sor", "„igen”"}},
        {"count 101 is refused before any field changes",
         QByteArray("101\r\n0\r\n0\r\n"),
         0,
         false,
         false,
         {},
         {},
         {"„g.txt”", "101"},
         true},
        {"count -1 is refused before any field changes",
         QByteArray("-1\r\n1\r\n1\r\n"),
         0,
         false,
         false,
         {},
         {},
         {"„g.txt”", "-1"},
         true},
        {"count 2147483648 is refused",
         QByteArray("2147483648\r\n0\r\n0\r\n"),
         0,
         false,
         false,
         {},
         {},
         {"„g.txt”", "„2147483648”"},
         true},
        {"count that is not a number",
         QByteArray("két\r\n0\r\n0\r\n"),
         0,
         false,
         false,
         {},
         {},
         {"„g.txt”", "1. sor"},
         true},
        {"missing file", std::nullopt, 0, false, false, {}, {}, {"„g.txt”"}, true},
    };
    // Each case gets its own WorkDir and a freshly marked graph, so no value carries over from the
    // case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkDir dir;
        if (c.file)
            writeBytes(QStringLiteral("g.txt"), *c.file);
        const auto g = markedGraph();
        QString error;
        try {
            g->load(QStringLiteral("g.txt"));
        } catch (const toolkit::Error& e) {
            error = e.message();
        }
        // A count of 101, -1 or 2147483648, or a count that is a word, is refused with every field
        // untouched; a bad word later on leaves count and flags already set, as in the 1.5 case.
        // The message names the file and quotes the word, counting lines by line feeds with blank
        // lines included, and a byte that is not UTF-8 still shows as é.
        if (!c.errorParts.isEmpty()) {
            ASSERT_FALSE(error.isEmpty()) << "load did not fail";
            for (const QString& part : c.errorParts)
                EXPECT_TRUE(error.contains(part)) << error.toStdString() << " lacks " << part.toStdString();
            if (c.untouched) {
                EXPECT_EQ(firstDifference(*g, *markedGraph()), QString());
            } else {
                // The fields read before the failure hold their new values.
                EXPECT_EQ(g->count, c.count);
                EXPECT_EQ(g->directed, c.directed);
                EXPECT_EQ(g->weighted, c.weighted);
            }
            continue;
        }
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        auto want = markedGraph();
        want->count = c.count;
        want->directed = c.directed;
        want->weighted = c.weighted;
        // Count-0 cases give empty tables, so these checks also catch a case whose table size does
        // not match its count.
        ASSERT_EQ(int(c.matrix.size()), c.count);
        ASSERT_EQ(int(c.coords.size()), c.count);
        for (int a = 1; a <= c.count; ++a)
            for (int b = 1; b <= c.count; ++b)
                want->matrix[a][b] = c.matrix[a - 1][b - 1];
        for (int i = 1; i <= c.count; ++i)
            want->coords[i] = c.coords[i - 1];
        EXPECT_EQ(firstDifference(*g, *want), QString());
    }
}

TEST(Graph, LoadLeavesNoFileOpenAfterAFailure)
{
    WorkDir dir;
    writeBytes(QStringLiteral("g.txt"), QByteArray("1\r\n0\r\n0\r\nx \r\n1 1 "));
    const auto g = markedGraph();
    // The earlier failing loads come before the first count, so the comparison measures only what
    // one more failing load leaves open.
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(g->load(QStringLiteral("g.txt")), toolkit::Error);
    // Each entry of /proc/self/fd is one descriptor open in this process, which ties the test to
    // Linux.
    const int openBefore =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    EXPECT_THROW(g->load(QStringLiteral("g.txt")), toolkit::Error);
    const int openAfter =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size();
    EXPECT_EQ(openAfter, openBefore);
    // The same file can be replaced at once.
    auto fixed = std::make_unique<graph::Graph>();
    fixed->count = 1;
    // Saving over the file right after the failed loads must work, and loading it must then
    // succeed with the new content.
    fixed->save(QStringLiteral("g.txt"));
    g->load(QStringLiteral("g.txt"));
    EXPECT_EQ(g->matrix[1][1], 0);
}

TEST(Graph, EdgeCountCountsTheBlockOnlyAndHalvesUndirected)
{
    struct Case {
        const char* name;
        bool directed;
        std::vector<std::pair<int, int>> entries;
        int edges;
    };
    const Case cases[] = {
        {"none", false, {}, 0},
        {"undirected K3", false, {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}}, 3},
        {"directed K3 one way", true, {{1, 2}, {2, 3}, {3, 1}}, 3},
        {"directed opposite pair", true, {{1, 2}, {2, 1}}, 2},
        {"undirected loop rounds down", false, {{1, 2}, {2, 1}, {3, 3}}, 1},
        {"directed loop", true, {{3, 3}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The markers make every cell outside the 3 x 3 block non-zero, so reading past count
        // would raise the result.
        auto g = markedGraph(); // nonzero everywhere outside the block
        g->count = 3;
        g->directed = c.directed;
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b)
                g->matrix[a][b] = 0;
        for (auto [a, b] : c.entries)
            g->matrix[a][b] = a == 1 ? -4 : 2;
        EXPECT_EQ(g->edgeCount(), c.edges);
    }
}

// A graph file is read only when it is a regular file of at most 16 MB: a FIFO, a device or a
// large sparse file in its place is refused at once, and the graph keeps what it held.
TEST(Graph, LoadReadsOnlyRegularFilesOfBoundedSize)
{
    WorkDir dir;
    // A FIFO with no writer would block an ordinary open or read, so the refusal cannot wait for
    // the file's content.
    ASSERT_EQ(::mkfifo("cso.txt", 0600), 0);
    // /dev/zero is a character device whose reads never reach an end; the link gives it the name
    // of a text file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("nulla.txt")));
    {
        QFile sparse(QStringLiteral("ritka.txt"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.write("1\r\n0\r\n0\r\n0 \r\n1 1 ") > 0);
        // The file holds a valid one-vertex graph at its start and is then extended to 2 GiB, so
        // only the size check can refuse it.
        ASSERT_TRUE(sparse.resize(qint64(2) << 30));
    }
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"cso.txt", "ez nem közönséges fájl, hanem egy névvel ellátott csővezeték (FIFO)"},
        {"nulla.txt", "ez nem közönséges fájl, hanem egy eszközfájl"},
        {"ritka.txt", "a fájl nagyobb, mint 16 MB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto g = markedGraph();
        // The bytes before and after must match, so a refused load changes nothing that save would
        // write.
        const QByteArray before = g->toBytes();
        try {
            g->load(QString::fromLatin1(c.file));
            ADD_FAILURE() << "read";
        } catch (const toolkit::Error& e) {
            // The message quotes the file name and gives the reason right after it.
            EXPECT_TRUE(e.message().startsWith(
                QStringLiteral("A(z) „%1” nem olvasható be: %2").arg(QLatin1String(c.file), QString::fromUtf8(c.why))))
                << e.message().toStdString();
        }
        EXPECT_EQ(g->toBytes(), before);
    }
}
