#pragma once
// Helpers for the graph tests: a graph filled with marker values, comparisons, and a way to make
// file writes fail even for root.
#include "graph/ugraf.h"

#include <QString>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace graph_test {

// Every field holds a value that no file in the tests gives, so a field that load did not write
// is easy to tell.
inline std::unique_ptr<Tgraf> markedGraph()
{
    auto g = std::make_unique<Tgraf>();
    g->count = 77;
    g->directed = true;
    g->weighted = true;
    for (int a = 0; a <= Tgraf::capacity; ++a) {
        for (int b = 0; b <= Tgraf::capacity; ++b)
            g->matrix[a][b] = -(1000 * a + b) - 7;
        g->coords[a] = {-5000 - a, 6000 + a};
    }
    return g;
}

// Describes the first difference between two graphs over every field (all 101 x 101 entries and
// 101 coordinates), or returns an empty text when they are equal.
inline QString firstDifference(const Tgraf& got, const Tgraf& want)
{
    if (got.count != want.count)
        return QStringLiteral("count %1, expected %2").arg(got.count).arg(want.count);
    if (got.directed != want.directed)
        return QStringLiteral("directed %1, expected %2").arg(got.directed).arg(want.directed);
    if (got.weighted != want.weighted)
        return QStringLiteral("weighted %1, expected %2").arg(got.weighted).arg(want.weighted);
    for (int a = 0; a <= Tgraf::capacity; ++a)
        for (int b = 0; b <= Tgraf::capacity; ++b)
            if (got.matrix[a][b] != want.matrix[a][b])
                return QStringLiteral("matrix[%1][%2] %3, expected %4")
                    .arg(a)
                    .arg(b)
                    .arg(got.matrix[a][b])
                    .arg(want.matrix[a][b]);
    for (int i = 0; i <= Tgraf::capacity; ++i)
        if (!(got.coords[i] == want.coords[i]))
            return QStringLiteral("coords[%1] (%2, %3), expected (%4, %5)")
                .arg(i)
                .arg(got.coords[i].x)
                .arg(got.coords[i].y)
                .arg(want.coords[i].x)
                .arg(want.coords[i].y);
    return QString();
}

// While it lives, no file of this process may grow beyond `bytes` bytes: a write past that fails
// (EFBIG) as on a full disk. This works for root too, where a read-only folder stops nothing.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit old_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace graph_test
