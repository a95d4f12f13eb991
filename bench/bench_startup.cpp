// Start-up, side by side in one run: the CPU time of a process that starts and shows the viewer's
// main window "Gráfok" (with the sample catalogue) against one that shows a bare Qt window with a
// table and five buttons, and one that also makes every walkthrough window, as the viewer did
// before they were made when first opened. Each iteration starts a fresh process of this program
// (the same libraries loaded for every kind) and counts the CPU time it used, user and system,
// until its window was shown and painted; the peak memory of the last process is reported too.
#include "bench_support.h"
#include "viewer/bellmanfordwindow.h"
#include "viewer/breadthfirstwindow.h"
#include "viewer/depthfirstwindow.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/kruskalwindow.h"
#include "viewer/mainwindow.h"
#include "viewer/primwindow.h"
#include "viewer/topologicalorderwindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

enum Kind : int { Bare, Viewer, ViewerWithEveryWalkthrough };
const char* const kindNames[] = {"bare", "viewer", "eager"};

std::string selfPath;

// The working folder of the started processes: the sample catalogue and its graphs.
QString sampleFolder()
{
    static QTemporaryDir dir;
    static const bool copied = [] {
        const QDir examples(QStringLiteral(EXAMPLES_DIR));
        for (const QString& name : examples.entryList(QDir::Files))
            QFile::copy(examples.filePath(name), QDir(dir.path()).filePath(name));
        return true;
    }();
    (void)copied;
    return dir.path();
}

// What a started process does: its window, shown and painted, then it ends.
int startChild(int argc, char** argv, Kind kind)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    widgets::setupApplication(app);
    std::unique_ptr<QWidget> window;
    if (kind == Bare) {
        window = std::make_unique<QWidget>();
        auto* table = new QTableWidget(20, 5, window.get());
        table->setGeometry(16, 16, 489, 561);
        for (int k = 0; k < 5; ++k)
            (new QPushButton(QStringLiteral("Gomb %1").arg(k + 1), window.get()))
                ->setGeometry(512, 40 + 24 * k, 135, 22);
        window->resize(651, 613);
    } else {
        auto viewer = viewer::createViewer();
        if (kind == ViewerWithEveryWalkthrough) {
            viewer->depthFirstWindow();
            viewer->breadthFirstWindow();
            viewer->floydWindow();
            viewer->dijkstraWindow();
            viewer->bellmanFordWindow();
            viewer->primWindow();
            viewer->kruskalWindow();
            viewer->topologicalOrderWindow();
        }
        window = std::move(viewer);
    }
    window->show();
    QApplication::processEvents();
    window->repaint();
    return 0;
}

// Starts the program for one kind and waits for it; returns its CPU seconds and peak memory.
bool startProcess(Kind kind, double& cpuSeconds, long& peakKiB)
{
    std::string option = std::string("--start=") + kindNames[kind];
    char* args[] = {selfPath.data(), option.data(), nullptr};
    pid_t child = 0;
    const std::string folder = sampleFolder().toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int failed = posix_spawn(&child, selfPath.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    peakKiB = usage.ru_maxrss;
    return true;
}

void BM_StartUp(benchmark::State& state)
{
    const Kind kind = Kind(state.range(0));
    double total = 0;
    long peak = 0;
    for (auto _ : state) {
        double cpu = 0;
        if (!startProcess(kind, cpu, peak)) {
            state.SkipWithError("the started program failed");
            return;
        }
        state.SetIterationTime(cpu);
        total += cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(1000 * total / double(state.iterations()));
    state.counters["peak_MiB"] = benchmark::Counter(double(peak) / 1024);
    state.SetLabel(kindNames[kind]);
}

} // namespace

// Side by side: the bare window, the viewer, the viewer with every walkthrough made.
BENCHMARK(BM_StartUp)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k)
        for (int kind : {Bare, Viewer, ViewerWithEveryWalkthrough})
            if (std::strcmp(argv[k], (std::string("--start=") + kindNames[kind]).c_str()) == 0)
                return startChild(argc, argv, Kind(kind));
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    selfPath = length > 0 ? std::string(self, std::size_t(length)) : std::string(argv[0]);
    return bench::run(argc, argv);
}
