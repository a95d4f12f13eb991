// Refusing a file made of one huge word: from the start of the read until the message box that
// reports it is laid out and shown.
#include "bench_support.h"
#include "graph/catalogue.h"
#include "toolkit/error.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// Just under the size limit of both files, so that the word itself is what is refused (a larger
// file is refused by its size before it is read).
constexpr qsizetype tokenBytes = graph::catalogue::maxFileBytes - 64;
static_assert(graph::catalogue::maxFileBytes == graph::Graph::maxFileBytes);

void writeFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

// Runs the read, which must fail, and shows its message as the programs do.
template <class Read>
void refuse(benchmark::State& state, Read read)
{
    for (auto _ : state) {
        QString message;
        try {
            read();
        } catch (const toolkit::Error& e) {
            message = e.message();
        }
        if (message.isEmpty())
            state.SkipWithError("the file was not refused");
        QMessageBox box(QMessageBox::NoIcon, QString(), message, QMessageBox::Ok);
        box.show();
        box.adjustSize();
        benchmark::DoNotOptimize(box.sizeHint());
        box.close();
    }
}

void BM_RefuseOneWordCatalogue(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("grafok.txt"));
    writeFile(file, QByteArray(tokenBytes, '7'));
    refuse(state, [&] {
        graph::Catalogue catalogue;
        catalogue.load(file);
    });
}

void BM_RefuseGraphWithHugeMatrixEntry(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("g.txt"));
    writeFile(file, QByteArray("2\r\n1\r\n1\r\n0 ") + QByteArray(tokenBytes, '5') + " \r\n0 0 \r\n1 1 2 2 ");
    refuse(state, [&] {
        graph::Graph g;
        g.load(file);
    });
}

} // namespace

BENCHMARK(BM_RefuseOneWordCatalogue)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RefuseGraphWithHugeMatrixEntry)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
