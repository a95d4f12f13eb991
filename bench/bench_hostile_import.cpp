// Every hostile import file of tests/common/hostile.h refused as "Importálás…" and
// "szerkeszto --import" refuse it: the file read from disk, counted, parsed as far as the limits
// let it go, and the message made. Then files that stay inside every limit up to their last
// bytes, which are wrong: the most work a refusal can take. The CPU time of one refusal is what
// the limits bound (wall time also counts what other programs take of the machine); each must
// stay under a second. Last, for comparison, the largest DOT import that is accepted: the
// complete directed graph of 100 vertices as another tool writes it (no positions: Graphviz lays
// it out).
#include "bench_support.h"
#include "common/hostile.h"
#include "exchange/exchange.h"
#include "toolkit/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void refuse(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        bool refused = false;
        try {
            exchange::importFile(path);
        } catch (const toolkit::Error& e) {
            refused = !e.message().isEmpty();
            benchmark::DoNotOptimize(e.message().size());
        }
        if (!refused) {
            state.SkipWithError("the file was not refused");
            break;
        }
    }
}

QByteArray completeDot(int n)
{
    QByteArray text = "digraph {\n";
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b)
                text += "  v" + QByteArray::number(a) + " -> v" + QByteArray::number(b) +
                        " [weight=" + QByteArray::number((a * 37 + b * 11) % 250 + 1) + "];\n";
    return text + "}\n";
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<testing_support::HostileFile> files = testing_support::hostileDotFiles();
    for (testing_support::HostileFile& f : testing_support::hostileGraphmlFiles())
        files.push_back(std::move(f));
    for (const testing_support::HostileFile& f : files) {
        const QString path = writeFile(f.fileName, f.bytes);
        const std::string name = "refuse/" + f.fileName.toStdString() + " (" + f.name + ", " +
                                 std::to_string(f.bytes.size() / 1024) + " KB)";
        benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State& state) { refuse(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    for (const testing_support::HostileFile& f : testing_support::hostileFilesAtTheLimits()) {
        const QString path = writeFile(f.fileName, f.bytes);
        const std::string name = "refuse at the end/" + f.fileName.toStdString() + " (" + f.name + ", " +
                                 std::to_string(f.bytes.size() / 1024) + " KB)";
        benchmark::RegisterBenchmark(name.c_str(), [path](benchmark::State& state) { refuse(state, path); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    const QString complete = writeFile(QStringLiteral("complete.dot"), completeDot(100));
    benchmark::RegisterBenchmark("accept/complete.dot (100 vertices, 9900 edges, laid out)",
                                 [complete](benchmark::State& state) {
                                     for (auto _ : state)
                                         benchmark::DoNotOptimize(exchange::importFile(complete).graph.count);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    return bench::run(argc, argv);
}
