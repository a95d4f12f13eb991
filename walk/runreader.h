#pragma once
// Reads a recorded run pause by pause, for deriving questions from it, and puts the recording's
// position back where it was when done. Also what the walks' question makers share: a copy of
// the graph that their hint makers keep.
#include "graph/graph.h"
#include "walk/recording.h"

#include <memory>

namespace walk {

class RunReader {
public:
    explicit RunReader(Recording& recording) : recording_(recording), kept_(recording.position()) {}
    ~RunReader() { recording_.seek(kept_); }
    RunReader(const RunReader&) = delete;
    RunReader& operator=(const RunReader&) = delete;

    int pauseCount() const { return recording_.pauseCount(); }
    int endPosition() const { return recording_.endPosition(); }
    // The scene at a position; valid until the next call.
    const Scene& at(int position) { return recording_.seek(position); }

private:
    Recording& recording_;
    int kept_;
};

// The graph as the hint makers of one run's questions share it.
using SharedGraph = std::shared_ptr<const graph::Graph>;
inline SharedGraph shareGraph(const graph::Graph& graph)
{
    return std::make_shared<const graph::Graph>(graph);
}

} // namespace walk
