// Files made to hurt the importers: each is refused with a message that names the file, says why
// and quotes only a short piece of it; one import never changes the next; a file that is not a
// regular one is not read; what is read is read right.
#include "exchange/exchange.h"

#include "common/hostile.h"
#include "common/support.h"
#include "toolkit/error.h"

#include "toolkit/articles.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using testing_support::HostileFile;
using testing_support::readBytes;
using testing_support::WorkDir;
using testing_support::writeBytes;

namespace {

QString refusal(const std::function<void()>& read)
{
    try {
        read();
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// The outcome of an import as a text: the graph file's bytes, or the message.
std::string outcome(const std::function<graph::Graph()>& read)
{
    try {
        return read().toBytes().toStdString();
    } catch (const toolkit::Error& e) {
        return "refused: " + e.message().toStdString();
    }
}

void expectRefused(const HostileFile& f, const QString& message)
{
    // The article before the name and numbers is chosen for them.
    EXPECT_TRUE(message.startsWith(toolkit::chooseArticles(QStringLiteral("A(z) „%1”").arg(f.fileName))))
        << message.toStdString();
    for (const QString& part : f.refusal)
        EXPECT_TRUE(message.contains(toolkit::chooseArticles(part)))
            << message.toStdString() << "\nlacks: " << part.toStdString();
    // A message quotes short pieces of the file only.
    EXPECT_LE(message.size(), 300) << message.left(400).toStdString();
}

// The text as UTF-16 (little-endian) after its byte order mark.
QByteArray utf16WithMark(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xff);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

graph::Graph readAs(const QString& fileName, const QByteArray& bytes)
{
    return exchange::formatOf(fileName) == exchange::Format::Dot ? exchange::fromDot(bytes, fileName)
                                                                 : exchange::fromGraphml(bytes, fileName);
}

} // namespace

TEST(Hostile, DotFilesAreRefusedWithTheirReason)
{
    for (const HostileFile& f : testing_support::hostileDotFiles()) {
        SCOPED_TRACE(f.name);
        expectRefused(f, refusal([&] { exchange::fromDot(f.bytes, f.fileName); }));
    }
}

TEST(Hostile, GraphmlFilesAreRefusedWithTheirReason)
{
    for (const HostileFile& f : testing_support::hostileGraphmlFiles()) {
        SCOPED_TRACE(f.name);
        expectRefused(f, refusal([&] { exchange::fromGraphml(f.bytes, f.fileName); }));
    }
}

// Graphviz's parser keeps what it did not read, and the state it stopped in, from one reading to
// the next: whatever came before, a file reads as it reads alone.
TEST(Hostile, OneDotImportNeverChangesTheNext)
{
    const QByteArray seconds[] = {
        "digraph { x -> y [weight=3]; y -> z [weight=4] }",
        "graph {\n\n\n a -- }",
        "digraph { a -> \"b c\" }\n// the end",
        " a -> b /*",
    };
    std::vector<QByteArray> firsts = {
        "digraph { a -> b } digraph { c -> d; d -> e; e -> c }",
        "digraph { a -> b }\n} digraph { c -> d }",
        "x" + QByteArray(1000, '<'),
        "d<",
        "digraph { a -> \"open",
        "digraph { a -> b /* open",
        "digraph {",
        "graph { a -- -> }",
        "digraph { 1a -> b }",
    };
    for (const HostileFile& f : testing_support::hostileDotFiles())
        if (!f.big)
            firsts.push_back(f.bytes);
    for (const QByteArray& second : seconds) {
        const std::string alone = outcome([&] { return exchange::fromDot(second, QStringLiteral("b.dot")); });
        for (const QByteArray& first : firsts) {
            SCOPED_TRACE(first.left(60).toStdString() + " before " + second.toStdString());
            outcome([&] { return exchange::fromDot(first, QStringLiteral("a.dot")); });
            EXPECT_EQ(outcome([&] { return exchange::fromDot(second, QStringLiteral("b.dot")); }), alone);
        }
    }
}

TEST(Hostile, FilesThatAreNotRegularAreNotRead)
{
    WorkDir dir;
    ASSERT_EQ(::mkfifo("cso.dot", 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("nulla.graphml")));
    {
        QFile sparse(QStringLiteral("ritka.dot"));
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        ASSERT_TRUE(sparse.resize(qint64(2) << 30)); // 2 GB, of which nothing is on the disk
    }
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "foglalat.gv");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QDir().mkdir(QStringLiteral("mappa.dot"));
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"cso.dot", "nem közönséges fájl, hanem egy névvel ellátott csővezeték (FIFO)"},
        {"nulla.graphml", "nem közönséges fájl, hanem egy eszközfájl"},
        {"ritka.dot", "a fájl nagyobb, mint 16 MB"},
        {"foglalat.gv", "nem közönséges fájl, hanem egy foglalat (socket)"},
        {"mappa.dot", "ez a név egy mappáé, nem fájlé"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // As a message box shows it, with its articles chosen.
        const QString message =
            toolkit::chooseArticles(refusal([&] { exchange::importFile(QString::fromLatin1(c.file)); }));
        EXPECT_TRUE(message.startsWith(toolkit::chooseArticles(QStringLiteral("A(z) „%1”").arg(QLatin1String(c.file)))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(toolkit::chooseArticles(QString::fromUtf8(c.why)))) << message.toStdString();
    }
    ::close(sock);
    // The FIFO is still a FIFO: nothing was written to it either.
    struct stat info {};
    ASSERT_EQ(::stat("cso.dot", &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Names in the file's charset, a byte order mark, and the GraphML rules that other tools' files
// follow.
TEST(Hostile, WhatReadsIsReadRight)
{
    using testing_support::hostile::graphmlWith;
    const struct {
        const char* name;
        const char* fileName;
        QByteArray bytes;
        int count;
        bool weighted;
        std::vector<std::tuple<int, int, std::int32_t>> edges;
    } cases[] = {
        {"DOT after a byte order mark",
         "bom.dot",
         "\xEF\xBB\xBF"
         "digraph { a -> b }",
         2,
         false,
         {{1, 2, 1}}},
        {"DOT in Latin-1", "latin.dot", "digraph { charset=latin1; \"\xe9\" -> \"\xe8\" }", 2, false, {{1, 2, 1}}},
        {"DOT in UTF-8, names that differ in one letter",
         "utf.dot",
         "digraph { \"\xc3\xa9\" -> \"\xc3\xa8\" }",
         2,
         false,
         {{1, 2, 1}}},
        {"GraphML after a byte order mark",
         "bom.graphml",
         "\xEF\xBB\xBF" + graphmlWith({}, "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"/>"),
         2,
         false,
         {{1, 2, 1}}},
        {"GraphML in ISO-8859-2",
         "latin2.graphml",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><graphml><graph edgedefault=\"directed\"><node id=\"\xf5\"/>"
         "<node id=\"\xfb\"/><edge source=\"\xf5\" target=\"\xfb\"/></graph></graphml>",
         2,
         false,
         {{1, 2, 1}}},
        {"GraphML in UTF-16",
         "utf16.graphml",
         utf16WithMark(
             QStringLiteral("<graphml><graph><node id=\"ő\"/><edge source=\"ő\" target=\"ő\"/></graph></graphml>")),
         1,
         false,
         {{1, 1, 1}}},
        {"a GraphML key without 'for' is for edges too",
         "all.graphml",
         graphmlWith("<key id=\"w\" attr.name=\"weight\"/>",
                     "<node id=\"a\"/><edge source=\"a\" target=\"a\"><data key=\"w\">4</data></edge>"),
         1,
         true,
         {{1, 1, 4}}},
        {"GraphML's directed=\"1\"",
         "egy.graphml",
         graphmlWith({}, "<node id=\"a\"/><edge source=\"a\" target=\"a\" directed=\"1\"/>"),
         1,
         false,
         {{1, 1, 1}}},
        {"an entity of the file's own, used a few times",
         "entity.graphml",
         "<?xml version=\"1.0\"?><!DOCTYPE graphml [<!ENTITY n \"csúcs\">]><graphml><graph><node id=\"&n;1\"/>"
         "<node id=\"&n;2\"/><edge source=\"&n;1\" target=\"&n;2\"/></graph></graphml>",
         2,
         false,
         {{1, 2, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        graph::Graph g;
        const QString message = refusal([&] { g = readAs(QString::fromLatin1(c.fileName), c.bytes); });
        ASSERT_EQ(message, QStringLiteral("(no error)")) << message.toStdString();
        EXPECT_EQ(g.count, c.count);
        EXPECT_EQ(g.weighted, c.weighted);
        graph::Graph want;
        for (const auto& [a, b, w] : c.edges)
            want.matrix[std::size_t(a)][std::size_t(b)] = w;
        for (int a = 1; a <= g.count; ++a)
            for (int b = 1; b <= g.count; ++b)
                EXPECT_EQ(g.matrix[std::size_t(a)][std::size_t(b)], want.matrix[std::size_t(a)][std::size_t(b)])
                    << a << " -> " << b;
    }
}

// The DOT graph is named after the file; whatever the name holds, the file reads back.
TEST(Hostile, AnyFileNameExportsToDotThatReadsBack)
{
    WorkDir dir;
    graph::Graph g;
    g.count = 2;
    g.weighted = true;
    g.matrix[1][2] = g.matrix[2][1] = -4;
    g.coords[1] = {20, 30};
    g.coords[2] = {90, 40};
    const char* names[] = {"x\\.dot",        "a\"b.dot", "\\.dot", "graph.dot", "-1.dot",   "{}.gv",
                           "sor\ntörés.dot", "ünnep.gv", "\".dot", ".dot",      "a b;c.dot"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const QString file = QString::fromUtf8(name);
        exchange::exportFile(g, file, QStringLiteral("G"));
        EXPECT_EQ(outcome([&] { return exchange::importFile(file).graph; }), g.toBytes().toStdString());
    }
    // Every name is quoted, a quote or backslash in it escaped.
    const QByteArray text = exchange::toDot(g, QStringLiteral("x\\\"y"), QStringLiteral("G"));
    EXPECT_TRUE(text.startsWith("graph \"x\\\\\\\"y\" {\n")) << text.constData();
    EXPECT_TRUE(text.contains("\t\"1\" -- \"2\"\t[label=-4,")) << text.constData();
}
