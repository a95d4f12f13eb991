#pragma once
// A recorded run: the scenes of its pauses and, last, the scene at the end of the run, kept as
// the values each step changes (with their old values, so that a step can be undone) and, now
// and then, a whole scene to start from, so that any position is reached quickly.
#include "walk/scene.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace walk {

class Recording {
public:
    // Positions 0 .. pauseCount() - 1 are the pauses; position pauseCount() is the end of the run.
    int pauseCount() const { return int(numberStart_.size()) - 2; }
    int endPosition() const { return pauseCount(); }

    // The scene at a position, 0 .. endPosition(); the cursor moves there.
    const Scene& seek(int position);
    int position() const { return position_; }
    const Scene& scene() const { return cursor_; }

    // The memory the recording holds, in bytes (texts included).
    std::size_t bytes() const;

private:
    friend class Recorder;

    struct NumberChange {
        std::int32_t slot;
        std::int32_t before;
        std::int32_t after;
    };
    struct TextChange {
        std::int32_t slot;
        QString before;
        QString after;
    };
    struct Checkpoint {
        int position;
        Scene scene;
    };

    // The changes that lead from position k - 1 to k, k >= 1.
    std::size_t changesBetween(int from, int to) const;
    void forward();
    void backward();

    std::vector<NumberChange> numbers_;
    std::vector<TextChange> texts_;
    // Changes of position k start at numberStart_[k] and textStart_[k]; one entry more than the
    // positions.
    std::vector<std::uint32_t> numberStart_{0};
    std::vector<std::uint32_t> textStart_{0};
    std::vector<Checkpoint> checkpoints_;
    Scene cursor_;
    int position_ = 0;
};

// Records a run while a walk performs it: the walk sets values, and each pause() takes the scene
// as it stands as the next pause. Changes made and undone between two pauses are not recorded.
class Recorder {
public:
    explicit Recorder(Scene start);

    const Scene& scene() const { return scene_; }
    const Layout& layout() const { return scene_.layout(); }

    void setLine(int n) { set(Layout::lineSlot, n); }
    void setVertexColour(int v, Color c);
    void setSeen(int v, bool seen);
    void setEdgeColour(int a, int b, Color c);
    void setNumber(int k, std::int32_t value);
    // A 64-bit number in the walk's numbers k and k + 1 (see Scene::number64).
    void setNumber64(int k, std::int64_t value);
    void setText(int k, const QString& text);

    // The scene as it stands is the next pause.
    void pause();
    // The scene as it stands is the end of the run; the recorder is spent.
    Recording finish();

private:
    void set(int slot, std::int32_t value);
    void commit();

    Scene scene_;
    Recording recording_;
    bool started_ = false;
    // Values touched since the last pause, with their value then.
    std::vector<std::pair<std::int32_t, std::int32_t>> touched_;
    std::vector<std::uint8_t> touchedMark_;
    std::vector<std::pair<std::int32_t, QString>> touchedTexts_;
    std::vector<std::uint8_t> touchedTextMark_;
    std::size_t changesSinceCheckpoint_ = 0;
};

} // namespace walk
