/*
 * Records a run as lists of slot changes, one list per position, and replays them. Recorder edits
 * a working Scene through set() and setText(), noting each slot's value before its first change
 * since the last pause. commit() turns these into change entries holding before and after values,
 * appends their end indices to numberStart_ and textStart_, and copies the whole scene as a
 * checkpoint once enough changes have piled up. finish() commits the last step and hands over the
 * Recording with its cursor at position 0, and seek() then moves the cursor forward or backward.
 */
#include "walk/recording.h"

#include "toolkit/checked.h"

#include <algorithm>

namespace walk {

namespace {

// A scene is copied whole once the changes since the last whole copy hold as many values as it
// does: reaching any position then costs at most about two scenes' worth of work, and the copies
// take no more room than the changes.
std::size_t checkpointEvery(const Scene& scene)
{
    // At least 64, otherwise the scene's own size: with 100 values and 10 texts, a checkpoint
    // follows once 110 changes have been made.
    return std::max<std::size_t>(64, scene.values().size() + scene.texts().size());
}

} // namespace

// ---- Recording ------------------------------------------------------------------------------

std::size_t Recording::changesBetween(int from, int to) const
{
    // The changes leading into position q lie between start indices q and q + 1, so walking from 2
    // to 5, in either direction, costs the changes into positions 3, 4 and 5.
    if (from > to)
        std::swap(from, to);
    return (numberStart_[std::size_t(to) + 1] - numberStart_[std::size_t(from) + 1]) +
           (textStart_[std::size_t(to) + 1] - textStart_[std::size_t(from) + 1]);
}

void Recording::forward()
{
    const std::size_t k = std::size_t(position_) + 1;
    auto& values = cursor_.values();
    // Forward applies the after values of the changes that lead into the next position.
    for (std::uint32_t i = numberStart_[k]; i < numberStart_[k + 1]; ++i)
        values[std::size_t(numbers_[i].slot)] = numbers_[i].after;
    auto& texts = cursor_.texts();
    for (std::uint32_t i = textStart_[k]; i < textStart_[k + 1]; ++i)
        texts[std::size_t(texts_[i].slot)] = texts_[i].after;
    ++position_;
}

void Recording::backward()
{
    const std::size_t k = std::size_t(position_);
    auto& values = cursor_.values();
    // Backward undoes the changes that led into the current position, using their before values in
    // the reverse of forward's order.
    for (std::uint32_t i = numberStart_[k + 1]; i > numberStart_[k]; --i)
        values[std::size_t(numbers_[i - 1].slot)] = numbers_[i - 1].before;
    auto& texts = cursor_.texts();
    for (std::uint32_t i = textStart_[k + 1]; i > textStart_[k]; --i)
        texts[std::size_t(texts_[i - 1].slot)] = texts_[i - 1].before;
    --position_;
}

const Scene& Recording::seek(int position)
{
    // Positions run from 0 to endPosition() inclusive; any other value goes to
    // toolkit::indexError.
    if (position < 0 || position > endPosition())
        toolkit::indexError(position, 0, endPosition());
    // The nearest whole scene at or before the position, if starting there is cheaper than
    // walking from where the cursor stands.
    auto after = std::upper_bound(checkpoints_.begin(), checkpoints_.end(), position,
                                  [](int p, const Checkpoint& c) { return p < c.position; });
    // The first commit always stores a checkpoint at 0, and later ones are added in increasing
    // position, so the entry before upper_bound's result is the last checkpoint at or before the
    // position.
    const Checkpoint& nearest = *std::prev(after);
    const std::size_t fromCursor = changesBetween(position_, position);
    const std::size_t fromCheckpoint =
        changesBetween(nearest.position, position) + nearest.scene.values().size() + nearest.scene.texts().size();
    // Copying costs the scene's size plus the changes from the checkpoint. Seeking 900 from a
    // cursor at 0, with 5000 changes between, a checkpoint at 850 with 200 slots and 300 changes
    // costs 500 and wins; on a tie the cursor stays.
    if (fromCheckpoint < fromCursor) {
        cursor_ = nearest.scene;
        position_ = nearest.position;
    }
    while (position_ < position)
        forward();
    while (position_ > position)
        backward();
    return cursor_;
}

std::size_t Recording::bytes() const
{
    // An estimate built from capacities rather than sizes, so reserved but unused room is counted
    // too.
    std::size_t total = sizeof(*this) + numbers_.capacity() * sizeof(NumberChange) +
                        texts_.capacity() * sizeof(TextChange) +
                        (numberStart_.capacity() + textStart_.capacity()) * sizeof(std::uint32_t) +
                        checkpoints_.capacity() * sizeof(Checkpoint);
    auto sceneBytes = [](const Scene& s) {
        std::size_t b = s.values().capacity() * sizeof(std::int32_t) + s.texts().capacity() * sizeof(QString);
        for (const QString& t : s.texts())
            b += std::size_t(t.capacity()) * sizeof(QChar);
        return b;
    };
    for (const Checkpoint& c : checkpoints_)
        total += sceneBytes(c.scene);
    total += sceneBytes(cursor_);
    // A changed text is shared by the change that sets it and the one that replaces it: each
    // is counted once, by its setting change.
    for (const TextChange& t : texts_)
        total += std::size_t(t.after.capacity()) * sizeof(QChar);
    return total;
}

// ---- Recorder -------------------------------------------------------------------------------

Recorder::Recorder(Scene start)
    : scene_(std::move(start)), touchedMark_(scene_.values().size(), 0), touchedTextMark_(scene_.texts().size(), 0)
{
}

// Only a slot's first change since the last pause records its before value, and a first set to the
// value it already holds records nothing. Later sets just overwrite, and commit() drops a slot
// that ends where it began, such as 3 set to 5 and back to 3.
void Recorder::set(int slot, std::int32_t value)
{
    auto& values = scene_.values();
    const std::size_t s = std::size_t(slot);
    if (!touchedMark_.at(s)) {
        if (values[s] == value)
            return;
        touchedMark_[s] = 1;
        touched_.emplace_back(slot, values[s]);
    }
    values[s] = value;
}

void Recorder::setVertexColour(int v, Color c)
{
    // Vertices are numbered 1 to layout().vertices.
    if (v < 1 || v > layout().vertices)
        toolkit::indexError(v, 1, layout().vertices);
    set(layout().vertexSlot(v), std::int32_t(c));
}

void Recorder::setSeen(int v, bool seen)
{
    if (v < 1 || v > layout().vertices)
        toolkit::indexError(v, 1, layout().vertices);
    set(layout().seenSlot(v), seen ? 1 : 0);
}

void Recorder::setEdgeColour(int a, int b, Color c)
{
    const int n = layout().vertices;
    if (a < 1 || a > n)
        toolkit::indexError(a, 1, n);
    if (b < 1 || b > n)
        toolkit::indexError(b, 1, n);
    // Both ends are checked even when the layout keeps no edge slots; in that case the colour is
    // not stored.
    if (layout().edges)
        set(layout().edgeSlot(a, b), std::int32_t(c));
}

void Recorder::setNumber(int k, std::int32_t value)
{
    if (k < 0 || k >= layout().numbers)
        toolkit::indexError(k, 0, layout().numbers - 1);
    set(layout().numberSlot(k), value);
}

void Recorder::setNumber64(int k, std::int64_t value)
{
    // A 64-bit number takes two slots, k for its low half and k + 1 for its high half, and each
    // half goes through setNumber()'s range check.
    setNumber(k, Scene::lowHalf(value));
    setNumber(k + 1, Scene::highHalf(value));
}

void Recorder::setText(int k, const QString& text)
{
    auto& texts = scene_.texts();
    const std::size_t s = std::size_t(k);
    if (k < 0 || s >= texts.size())
        toolkit::indexError(k, 0, int(texts.size()) - 1);
    // Same first-touch rule as set(), for texts.
    if (!touchedTextMark_[s]) {
        if (texts[s] == text)
            return;
        touchedTextMark_[s] = 1;
        touchedTexts_.emplace_back(k, texts[s]);
    }
    texts[s] = text;
}

// The changes since the last pause become the next position's.
void Recorder::commit()
{
    Recording& r = recording_;
    // The first commit makes position 0: the changes that led to it are discarded, the scene
    // becomes the first checkpoint, and 0 becomes the first start index.
    if (!started_) {
        // The first position is kept whole; what led to it is not needed.
        started_ = true;
        for (const auto& [slot, before] : touched_)
            touchedMark_[std::size_t(slot)] = 0;
        for (const auto& [slot, before] : touchedTexts_)
            touchedTextMark_[std::size_t(slot)] = 0;
        touched_.clear();
        touchedTexts_.clear();
        r.checkpoints_.push_back({0, scene_});
        r.numberStart_.push_back(0);
        r.textStart_.push_back(0);
        return;
    }
    const auto& values = scene_.values();
    for (const auto& [slot, before] : touched_) {
        touchedMark_[std::size_t(slot)] = 0;
        const std::int32_t after = values[std::size_t(slot)];
        if (after != before)
            r.numbers_.push_back({slot, before, after});
    }
    const auto& texts = scene_.texts();
    for (auto& [slot, before] : touchedTexts_) {
        touchedTextMark_[std::size_t(slot)] = 0;
        const QString& after = texts[std::size_t(slot)];
        // The before text is moved out of the touched list, which is cleared just below.
        if (after != before)
            r.texts_.push_back({slot, std::move(before), after});
    }
    // Counts every touched slot, including those that ended unchanged and made no entry.
    changesSinceCheckpoint_ += touched_.size() + touchedTexts_.size();
    touched_.clear();
    touchedTexts_.clear();
    r.numberStart_.push_back(std::uint32_t(r.numbers_.size()));
    r.textStart_.push_back(std::uint32_t(r.texts_.size()));
    // Recording's seek() relies on these checkpoints to bound the work of reaching a distant
    // position.
    if (changesSinceCheckpoint_ >= checkpointEvery(scene_)) {
        changesSinceCheckpoint_ = 0;
        r.checkpoints_.push_back({r.pauseCount(), scene_});
    }
}

void Recorder::pause()
{
    commit();
}

Recording Recorder::finish()
{
    commit();
    Recording r = std::move(recording_);
    // The cursor starts as a copy of the first checkpoint, which is the scene at position 0.
    r.cursor_ = r.checkpoints_.front().scene;
    r.position_ = 0;
    return r;
}

} // namespace walk
