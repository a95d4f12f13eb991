#include "widgets/canvas.h"

#include <QMouseEvent>

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace widgets {

namespace {
// Twice as many places as texts kept, so that a look-up finds a free place soon.
constexpr int cacheSlots = 2 * ImageCanvas::maxCachedTexts;

QFont aliasedFont(QFont font)
{
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
int clampToInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Lines longer than this along their longer axis are drawn without dashes: no surface is so
// large, and a far coordinate of a file must not cost billions of dashes.
constexpr std::int64_t longestDashedLine = 1 << 16;
} // namespace

void Canvas::drawStyledLine(int x1, int y1, int x2, int y2)
{
    const std::int64_t dx = std::int64_t(x2) - x1;
    const std::int64_t dy = std::int64_t(y2) - y1;
    const std::int64_t length = std::max(std::abs(dx), std::abs(dy));
    const bool acrossY = std::abs(dx) >= std::abs(dy); // the side-by-side lines are shifted in y
    const int side = lineStyle_.side();
    // The point `step` steps along the longer axis, rounded to the nearest pixel.
    auto at = [&](std::int64_t step, std::int64_t d, int from) {
        if (step == 0)
            return from;
        if (step == length)
            return clampToInt(from + d);
        // Only dashes come here, on lines no longer than longestDashedLine: no overflow.
        const std::int64_t twice = 2 * d * step;
        const std::int64_t rounded = (twice >= 0 ? twice + length : twice - length) / (2 * length);
        return clampToInt(from + rounded);
    };
    auto piece = [&](std::int64_t from, std::int64_t to) {
        const int ax = at(from, dx, x1);
        const int ay = at(from, dy, y1);
        const int bx = at(to, dx, x1);
        const int by = at(to, dy, y1);
        for (int k = -side; k <= side; ++k) {
            if (acrossY)
                drawLine(ax, clampToInt(std::int64_t(ay) + k), bx, clampToInt(std::int64_t(by) + k));
            else
                drawLine(clampToInt(std::int64_t(ax) + k), ay, clampToInt(std::int64_t(bx) + k), by);
        }
    };
    if (lineStyle_.dash <= 0 || length > longestDashedLine) {
        piece(0, length);
        return;
    }
    const std::int64_t period = std::int64_t(lineStyle_.dash) + std::max(0, lineStyle_.gap);
    for (std::int64_t from = 0; from <= length; from += period)
        piece(from, std::min(length, from + lineStyle_.dash - 1));
}

ImageCanvas::ImageCanvas(QImage& image) : image_(image)
{
    setFont(QFont());
}

ImageCanvas::~ImageCanvas()
{
    flush();
}

void ImageCanvas::setFont(const QFont& font)
{
    const QFont wanted = aliasedFont(font);
    if (height_ > 0 && wanted == font_ && wanted.resolveMask() == font_.resolveMask())
        return; // the cached texts stay good
    font_ = wanted;
    QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    textCache_.clear();
    cachedTexts_ = 0;
    if (painter_.isActive())
        painter_.setFont(font_);
}

int ImageCanvas::textHeight(const QString&) const
{
    return height_;
}

int ImageCanvas::textWidth(const QString& text) const
{
    // A text drawn before has its width in its glyph mask: measuring it again would shape it.
    if (const TextMask* mask = cachedMask(text))
        return mask->width;
    return QFontMetrics(font_).horizontalAdvance(text);
}

QPainter& ImageCanvas::painter()
{
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setFont(font_);
        painterPen_ = 0xFFFFFFFFu;
    }
    return painter_;
}

bool ImageCanvas::direct() const
{
    switch (image_.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

void ImageCanvas::flush()
{
    if (painter_.isActive())
        painter_.end();
}

void ImageCanvas::clear(toolkit::Color color)
{
    flush();
    image_.fill(qcolor(color));
}

namespace {

std::uint32_t argb(toolkit::Color c)
{
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// floor(a / b) for b > 0, with the remainder in [0, b).
std::int64_t floorDiv(__int128 a, std::int64_t b, std::int64_t& rem)
{
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    rem = std::int64_t(r);
    return std::int64_t(q);
}

// Writes pixels: plainly, or with the order numbers of ordered drawing. `at` is a pixel's
// position in 32-bit words from the image's first pixel.
struct PlainWrite {
    std::uint32_t* pixels;
    std::uint32_t value;
    void operator()(qsizetype at) const { pixels[at] = value; }
};
struct RecordWrite {
    std::uint32_t* pixels;
    std::uint32_t value;
    std::uint32_t* orders;
    std::uint32_t order;
    void operator()(qsizetype at) const
    {
        pixels[at] = value;
        orders[at] = order;
    }
};
struct TestWrite {
    std::uint32_t* pixels;
    std::uint32_t value;
    const std::uint32_t* orders;
    std::uint32_t order;
    void operator()(qsizetype at) const
    {
        if (order >= orders[at])
            pixels[at] = value;
    }
};

// The pixels of a visible stretch of a line: step i is at i along the major axis and at
// acc >> 32 along the minor one, acc growing by the slope.
template <bool XMajor, class Write>
void setLinePixels(const Write& write, std::int64_t first, std::int64_t acc, std::int64_t slope, std::int64_t n,
                   std::int64_t stride)
{
    if constexpr (XMajor) {
        for (std::int64_t i = 0; i < n; ++i, acc += slope)
            write(first + i + (acc >> 32) * stride);
    } else {
        for (std::int64_t i = 0, row = 0; i < n; ++i, acc += slope, row += stride)
            write(first + row + (acc >> 32));
    }
}

// Sets the pixels of a line from (x1, y1) to (x2, y2), both ends included. Along the major axis
// every coordinate gets one pixel; the minor coordinate is the exact one rounded half up. The
// line is walked from its lower major coordinate, so a line drawn in either direction sets the
// same pixels. Only the part within the image is walked.
template <class Write>
void plotLinePixels(const QImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                    const Write& write)
{
    const std::int64_t w = image.width();
    const std::int64_t h = image.height();
    if (w <= 0 || h <= 0)
        return;
    const qsizetype bpl = image.bytesPerLine();
    const std::int64_t stride = bpl / qsizetype(sizeof(std::uint32_t));
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Walk along the major axis u, the minor one being v.
    std::int64_t u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    std::int64_t u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    if (u2 < u1) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const std::int64_t uLimit = xMajor ? w : h;
    const std::int64_t vLimit = xMajor ? h : w;
    const std::int64_t du = u2 - u1;
    const std::int64_t dv = v2 - v1;
    const std::int64_t us = std::max<std::int64_t>(u1, 0);
    const std::int64_t ue = std::min<std::int64_t>(u2, uLimit - 1);
    if (us > ue)
        return;
    if (du == 0) { // a single point
        if (v1 >= 0 && v1 < vLimit)
            write((xMajor ? v1 : u1) * stride + (xMajor ? u1 : v1));
        return;
    }
    // The minor coordinate at the first visible step, v1 + floor((2 (us - u1) dv + du) / (2 du)),
    // exactly; from there on v advances by the slope dv / du in 32.32 fixed point. The result is
    // a function of the end points alone, so drawing the line again sets the same pixels.
    const std::int64_t den = 2 * du;
    std::int64_t rem = du;
    const std::int64_t vStart = us == u1 ? v1 : v1 + floorDiv(__int128(2) * (us - u1) * dv + du, den, rem);
    constexpr std::int64_t one = std::int64_t(1) << 32;
    const bool small = du < (std::int64_t(1) << 30); // the products below fit 64 bits
    const std::int64_t acc0 = small ? rem * one / den : std::int64_t(__int128(rem) * one / den);
    const std::int64_t slope = small ? 2 * dv * one / den : std::int64_t(__int128(2 * dv) * one / den);
    const std::int64_t count = ue - us + 1;
    auto vAt = [&](std::int64_t i) { return vStart + ((acc0 + i * slope) >> 32); };
    auto visible = [&](std::int64_t i) { return vAt(i) >= 0 && vAt(i) < vLimit; };
    // The steps whose v lies within the image form one range, v being monotonic: find it.
    std::int64_t lo = 0;
    std::int64_t hi = count - 1;
    const bool inside = u1 >= 0 && u2 < uLimit && v1 >= 0 && v1 < vLimit && v2 >= 0 && v2 < vLimit;
    if (slope != 0 && !inside) {
        // Estimates from the line's equation, then made exact by stepping.
        const __int128 f = __int128(1) << 32;
        const __int128 entry = ((slope > 0 ? -vStart : vLimit - 1 - vStart) * f - acc0) / slope;
        const __int128 exit = ((slope > 0 ? vLimit - 1 - vStart : -vStart) * f - acc0) / slope;
        lo = std::int64_t(std::clamp<__int128>(entry, 0, count - 1));
        hi = std::int64_t(std::clamp<__int128>(exit, 0, count - 1));
        if (lo > hi)
            std::swap(lo, hi);
    }
    while (lo > 0 && visible(lo - 1))
        --lo;
    while (lo <= hi && !visible(lo))
        ++lo;
    while (hi < count - 1 && visible(hi + 1))
        ++hi;
    while (hi >= lo && !visible(hi))
        --hi;
    if (lo > hi)
        return;
    const std::int64_t majorStep = xMajor ? 1 : stride;
    const std::int64_t minorStep = xMajor ? stride : 1;
    // Start at the first visible pixel, keeping only the fraction of the accumulator.
    std::int64_t acc = acc0 + lo * slope;
    const std::int64_t first = (us + lo) * majorStep + (vStart + (acc >> 32)) * minorStep;
    acc &= one - 1;
    if (xMajor)
        setLinePixels<true>(write, first, acc, slope, hi - lo + 1, stride);
    else
        setLinePixels<false>(write, first, acc, slope, hi - lo + 1, stride);
}

} // namespace

template <class F>
void ImageCanvas::withWriter(toolkit::Color color, F&& f)
{
    auto* pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
    const std::uint32_t value = argb(color);
    switch (orderMode_) {
    case OrderMode::Record:
        f(RecordWrite{pixels, value, orders_, order_});
        break;
    case OrderMode::Test:
        f(TestWrite{pixels, value, orders_, order_});
        break;
    case OrderMode::Off:
        f(PlainWrite{pixels, value});
        break;
    }
}

void ImageCanvas::plotLine(int x1, int y1, int x2, int y2, toolkit::Color color)
{
    withWriter(color, [&](const auto& write) { plotLinePixels(image_, x1, y1, x2, y2, write); });
}

void ImageCanvas::setOrdering(OrderMode mode, std::uint32_t* orders)
{
    orderMode_ = orders ? mode : OrderMode::Off;
    orders_ = orders;
}

void ImageCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    if (direct()) {
        flush();
        plotLine(x1, y1, x2, y2, penColor());
        return;
    }
    QPainter& p = painter();
    if (painterPen_ != penColor()) {
        painterPen_ = penColor();
        p.setPen(QPen(qcolor(painterPen_), 0));
    }
    p.drawLine(x1, y1, x2, y2);
}

std::size_t ImageCanvas::cacheSlot(const QString& text) const
{
    std::uint32_t hash = 2166136261u;
    const ushort* chars = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        hash = (hash ^ chars[i]) * 16777619u;
    std::size_t slot = hash & (cacheSlots - 1);
    while (textCache_[slot].used && textCache_[slot].text != text)
        slot = (slot + 1) & (cacheSlots - 1);
    return slot;
}

const ImageCanvas::TextMask* ImageCanvas::cachedMask(const QString& text) const
{
    if (textCache_.empty())
        return nullptr;
    const CachedText& entry = textCache_[cacheSlot(text)];
    return entry.used ? &entry.mask : nullptr;
}

ImageCanvas::TextMask& ImageCanvas::textMask(const QString& text)
{
    if (textCache_.empty() || cachedTexts_ >= maxCachedTexts) {
        textCache_.assign(cacheSlots, CachedText{});
        cachedTexts_ = 0;
    }
    const std::size_t slot = cacheSlot(text);
    if (textCache_[slot].used)
        return textCache_[slot].mask;
    TextMask mask;
    mask.width = textWidth(text);
    // Room around the advance for glyphs that reach beyond it.
    const int pad = std::max(2, height_);
    QImage rendered(std::max(1, mask.width + 2 * pad), std::max(1, height_ + 2 * pad),
                    QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    {
        QPainter p(&rendered);
        p.setFont(font_);
        p.setPen(Qt::black);
        p.drawText(pad, pad + ascent_, text);
    }
    for (int y = 0; y < rendered.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rendered.constScanLine(y));
        for (int x = 0; x < rendered.width();) {
            if (qAlpha(row[x]) < 128) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < rendered.width() && qAlpha(row[x]) >= 128)
                ++x;
            mask.runs.push_back({from - pad, y - pad, x - from});
            mask.bounds |= QRect(from - pad, y - pad, x - from, 1);
        }
    }
    CachedText& entry = textCache_[slot];
    entry.text = text;
    entry.mask = std::move(mask);
    entry.used = true;
    ++cachedTexts_;
    return entry.mask;
}

void ImageCanvas::drawText(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    if (!direct()) {
        QPainter& p = painter();
        if (brushStyle() == BrushStyle::Solid)
            p.fillRect(QRect(x, y, textWidth(text), height_), qcolor(brushColor()));
        p.setPen(qcolor(fontColor()));
        painterPen_ = 0xFFFFFFFFu;
        p.drawText(x, y + ascent_, text);
        return;
    }
    flush();
    TextMask& mask = textMask(text);
    const std::int64_t w = image_.width();
    const std::int64_t h = image_.height();
    if (w <= 0 || h <= 0)
        return;
    const qsizetype stride = image_.bytesPerLine() / qsizetype(sizeof(std::uint32_t));
    const bool inside = std::int64_t(x) + std::min(0, mask.bounds.left()) >= 0 &&
                        std::int64_t(y) + std::min(0, mask.bounds.top()) >= 0 &&
                        std::int64_t(x) + std::max(mask.width, mask.bounds.right() + 1) <= w &&
                        std::int64_t(y) + std::max(height_, mask.bounds.bottom() + 1) <= h;
    if (inside) {
        // The usual case, a text wholly within the image: its pixels by their offsets.
        if (mask.stride != stride) {
            mask.offsets.clear();
            for (const Run& run : mask.runs)
                for (int i = 0; i < run.length; ++i)
                    mask.offsets.push_back(std::int32_t(run.y * stride + run.x + i));
            mask.stride = stride;
        }
        const qsizetype corner = qsizetype(y) * stride + x;
        if (brushStyle() == BrushStyle::Solid) {
            withWriter(brushColor(), [&](const auto& write) {
                using Write = std::decay_t<decltype(write)>;
                for (int r = 0; r < height_; ++r) {
                    const qsizetype row = corner + qsizetype(r) * stride;
                    if constexpr (std::is_same_v<Write, PlainWrite>)
                        std::fill_n(write.pixels + row, mask.width, write.value);
                    else
                        for (int i = 0; i < mask.width; ++i)
                            write(row + i);
                }
            });
        }
        withWriter(fontColor(), [&](const auto& write) {
            for (const std::int32_t offset : mask.offsets)
                write(corner + offset);
        });
        return;
    }
    auto fill = [&](const auto& write, std::int64_t row, std::int64_t from, std::int64_t to) {
        if (row < 0 || row >= h)
            return;
        from = std::max<std::int64_t>(from, 0);
        to = std::min<std::int64_t>(to, w);
        for (std::int64_t i = from; i < to; ++i)
            write(row * stride + i);
    };
    if (brushStyle() == BrushStyle::Solid) {
        withWriter(brushColor(), [&](const auto& write) {
            for (int r = 0; r < height_; ++r)
                fill(write, std::int64_t(y) + r, x, std::int64_t(x) + mask.width);
        });
    }
    withWriter(fontColor(), [&](const auto& write) {
        for (const Run& run : mask.runs)
            fill(write, std::int64_t(y) + run.y, std::int64_t(x) + run.x, std::int64_t(x) + run.x + run.length);
    });
}

PainterCanvas::PainterCanvas(QPainter& painter, const QFont& font)
    : painter_(painter), font_(font),
      joinLines_(painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::SVG)
{
    const QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    painter_.setFont(font_);
}

int PainterCanvas::textHeight(const QString&) const
{
    return height_;
}

int PainterCanvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

PainterCanvas::~PainterCanvas()
{
    flush();
}

namespace {
// At most this many lines go into one path, so that no reader meets a path longer than it takes
// (Qt's own SVG reader cuts a very long one).
constexpr int maxJoinedLines = 1000;

// The pen of every line: one unit wide.
QPen linePen(const QColor& color)
{
    return QPen(color, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

void PainterCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    const QColor color = qcolor(penColor());
    if (joinLines_) {
        if (color != lineColor_ || lines_.elementCount() >= maxJoinedLines * 2)
            flushLines();
        lineColor_ = color;
        lines_.moveTo(x1, y1);
        lines_.lineTo(x2, y2);
        return;
    }
    if (painter_.pen().color() != color || painter_.pen().widthF() != 1)
        painter_.setPen(linePen(color));
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::drawText(int x, int y, const QString& text)
{
    if (!text.isEmpty())
        texts_.push_back({x, y, text, fontColor(), brushStyle() == BrushStyle::Solid, brushColor()});
}

void PainterCanvas::flushLines()
{
    if (lines_.isEmpty())
        return;
    painter_.save();
    painter_.setPen(linePen(lineColor_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(lines_);
    painter_.restore();
    lines_.clear();
}

void PainterCanvas::flush()
{
    flushLines();
    if (texts_.empty())
        return;
    // Boxes as plain filled rectangles, so that the painter's state changes only with a colour.
    painter_.save();
    painter_.setPen(Qt::NoPen);
    for (const KeptText& t : texts_)
        if (t.box) {
            const QColor color = qcolor(t.boxColor);
            if (painter_.brush().color() != color || painter_.brush().style() != Qt::SolidPattern)
                painter_.setBrush(color);
            painter_.drawRect(QRect(t.x, t.y, textWidth(t.text), height_));
        }
    painter_.restore();
    painter_.setFont(font_);
    for (const KeptText& t : texts_) {
        const QColor color = qcolor(t.color);
        if (painter_.pen().color() != color)
            painter_.setPen(color);
        painter_.drawText(t.x, t.y + ascent_, t.text);
    }
    texts_.clear();
}

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), canvas_(std::make_unique<ImageCanvas>(image_))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_->setFont(font());
}

CanvasWidget::~CanvasWidget()
{
    canvas_->flush();
}

void CanvasWidget::setBackground(toolkit::Color c)
{
    if (background_ == c)
        return;
    background_ = c;
    invalidateSurface();
}

void CanvasWidget::ensureSurface()
{
    if (dirty_ || image_.size() != size().expandedTo(QSize(1, 1)))
        repaintSurface();
}

void CanvasWidget::repaintSurface()
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() != wanted) {
        canvas_->flush();
        image_ = QImage(wanted, QImage::Format_RGB32);
    }
    dirty_ = false;
    ++redraws_;
    canvas_->clear(background_);
    paintSurface(*canvas_);
    update();
}

void CanvasWidget::invalidateSurface()
{
    dirty_ = true;
    update();
}

QImage CanvasWidget::picture()
{
    ensureSurface();
    canvas_->flush();
    return grab().toImage();
}

const QImage& CanvasWidget::drawing()
{
    ensureSurface();
    canvas_->flush();
    return image_;
}

QImage& CanvasWidget::drawingToChange()
{
    ensureSurface();
    canvas_->flush();
    return image_;
}

void CanvasWidget::paintSurface(Canvas&) {}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseMoved(event->modifiers(), event->position().toPoint());
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
}

void CanvasWidget::paintEvent(QPaintEvent* event)
{
    ensureSurface();
    canvas_->flush();
    QPainter p(this);
    p.drawImage(event->rect(), image_, event->rect());
}

void CanvasWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange && !ownFont_) {
        canvas_->setFont(font());
        invalidateSurface();
    }
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    repaintSurface();
}

} // namespace widgets
