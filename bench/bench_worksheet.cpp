// A worksheet of Floyd-Warshall on the complete directed weighted graph of 100 vertices (weights 1
// to 250): the tables derived from the recorded run (100 matrices of 100 x 100), then the whole
// PDF (the task's empty matrices and the answer key's filled ones, and the run's questions), as
// "Feladatlap…" and `bejaro --worksheet` make it. The pages and the PDF's size are reported with
// the time.
#include "bench_support.h"
#include "viewer/worksheetpdf.h"
#include "walk/floydwarshall.h"
#include "walk/trace.h"

#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

void BM_FloydWorksheet(benchmark::State& state)
{
    const graph::Graph g = bench::completeGraph(100, 340, 230, false, 1);
    const walk::FloydWarshall floyd;
    walk::Recording r = floyd.record(g, 0, floyd.opening(g, walk::Scene()));
    QByteArray pdf;
    for (auto _ : state) {
        const walk::Worksheet sheet =
            walk::makeWorksheet(floyd, g, r, QStringLiteral("K100"), QStringLiteral("k100.txt"), 0);
        pdf = viewer::worksheetPdf(sheet);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_kB"] = double(pdf.size()) / 1024;
    state.counters["pages"] = double(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}
BENCHMARK(BM_FloydWorksheet)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same PDF without the run's questions (51,665 of them, most of the answer key's text): what
// the tables, the picture and the matrix cost alone.
void BM_FloydWorksheetWithoutQuestions(benchmark::State& state)
{
    const graph::Graph g = bench::completeGraph(100, 340, 230, false, 1);
    const walk::FloydWarshall floyd;
    walk::Recording r = floyd.record(g, 0, floyd.opening(g, walk::Scene()));
    walk::Worksheet sheet = walk::makeWorksheet(floyd, g, r, QStringLiteral("K100"), QStringLiteral("k100.txt"), 0);
    sheet.questions.clear();
    QByteArray pdf;
    for (auto _ : state) {
        pdf = viewer::worksheetPdf(sheet);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_kB"] = double(pdf.size()) / 1024;
    state.counters["pages"] = double(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"));
}
BENCHMARK(BM_FloydWorksheetWithoutQuestions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The tables alone, without the PDF: what the walk's recording costs to turn into cells.
void BM_FloydWorksheetTables(benchmark::State& state)
{
    const graph::Graph g = bench::completeGraph(100, 340, 230, false, 1);
    const walk::FloydWarshall floyd;
    walk::Recording r = floyd.record(g, 0, floyd.opening(g, walk::Scene()));
    std::size_t cells = 0;
    for (auto _ : state) {
        const walk::Worksheet sheet =
            walk::makeWorksheet(floyd, g, r, QStringLiteral("K100"), QStringLiteral("k100.txt"), 0);
        cells = 0;
        for (const walk::WorksheetTable& table : sheet.tables)
            for (const QStringList& row : table.rows)
                cells += std::size_t(row.size());
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = double(cells);
}
BENCHMARK(BM_FloydWorksheetTables)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
