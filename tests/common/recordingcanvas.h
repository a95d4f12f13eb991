#pragma once
// A canvas that records every call instead of drawing, for tests of the drawing routines.
#include "widgets/canvas.h"

#include <QString>
#include <vector>

namespace testing_support {

class RecordingCanvas final : public widgets::Canvas {
public:
    struct Op {
        enum Kind { Line, Text } kind;
        int x1, y1, x2, y2; // a text has its corner in x1, y1
        QString text;
        toolkit::Color color;      // pen colour of a line, font colour of a text
        widgets::BrushStyle brush; // brush of a text
        toolkit::Color brushColor;
        bool operator==(const Op&) const = default;
    };

    explicit RecordingCanvas(int textHeight = 13) : height_(textHeight) {}
    int textHeight(const QString&) const override { return height_; }
    int textWidth(const QString& text) const override { return 6 * int(text.size()); }

    std::vector<Op> ops;

protected:
    void drawLine(int x1, int y1, int x2, int y2) override
    {
        ops.push_back({Op::Line, x1, y1, x2, y2, {}, penColor(), brushStyle(), brushColor()});
    }
    void drawText(int x, int y, const QString& text) override
    {
        ops.push_back({Op::Text, x, y, 0, 0, text, fontColor(), brushStyle(), brushColor()});
    }

private:
    int height_;
};

} // namespace testing_support
