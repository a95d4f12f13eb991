#pragma once
// The common part of the walks' hint makers: an answer of another form, a vertex that is not one
// of the graph, and what is wrong in a set, each said once here; a walk says why one vertex, one
// value or one cell is wrong.
#include "walk/questions.h"

#include <QString>
#include <cstdint>

namespace walk {

class AnswerHints : public HintMaker {
public:
    AnswerHints(Answer right, int vertexCount) : right_(std::move(right)), vertexCount_(vertexCount) {}

    // The sentences for every part of the given answer that is wrong, joined by blanks.
    QString hint(const Answer& given) const override;

protected:
    const Answer& right() const { return right_; }
    int vertexCount() const { return vertexCount_; }

    // Why this vertex (of the graph) is not the answer, or not part of it; for a vertex and value,
    // why the value is not this vertex's to give now.
    virtual QString wrongVertex(int vertex) const;
    // Why the value is wrong (VertexValue, CellValue: the place is right).
    virtual QString wrongValue(std::int64_t value) const;
    // Why this cell is not the one (CellValue) or does not change (CellValues).
    virtual QString wrongCell(int i, int j) const;
    // Why this cell's value is wrong (CellValues: the cell changes, to another value).
    virtual QString wrongCellValue(int i, int j, std::int64_t value) const;
    // The given answer is of another form than the right one.
    virtual QString otherForm(const Answer& given) const;

private:
    Answer right_;
    int vertexCount_;
};

} // namespace walk
