/*
 * Draws into a QImage through the Canvas interface and shows that image in a widget. ImageCanvas
 * writes lines and text directly as 32-bit pixels when the image format allows it, drawing text
 * from a cache of masks; for any other format it uses a QPainter it begins lazily. flush ends that
 * painter and runs before the image is filled, replaced or shown. CanvasWidget owns the image and
 * fills it through paintSurface whenever the image is marked dirty or its size no longer matches.
 * paintEvent then copies the exposed part of the image to the screen.
 */
#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace toolkit {

namespace {
// A power of two, because a slot is the hash masked with maxCachedTexts - 1.
constexpr int maxCachedTexts = 4096;

QFont aliasedFont(QFont font)
{
    // With antialiasing off, glyph pixels come out close to fully opaque or fully clear, so the
    // alpha-128 cut in textMask keeps their shape.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
} // namespace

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
    // Returns early only once metrics have been computed (height_ > 0) and both the font and the
    // set of its explicitly set properties match. Otherwise the metrics and the text cache, whose
    // masks were drawn in the old font, are rebuilt.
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

// Every text gets the font's line height, whatever its characters.
int ImageCanvas::textHeight(const QString&) const
{
    return height_;
}

int ImageCanvas::textWidth(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

QPainter& ImageCanvas::painter()
{
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setFont(font_);
        // Resets the pen value that drawLine compares against, so the pen is set again on the
        // freshly begun painter.
        painterPen_ = 0xFFFFFFFFu;
    }
    return painter_;
}

bool ImageCanvas::direct() const
{
    // These formats store each pixel as one 0xAARRGGBB word, which is what plotLinePixels and
    // drawText write.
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

void ImageCanvas::clear(Color color)
{
    // The painter is ended first so that it does not draw over the image after the direct fill.
    flush();
    image_.fill(qcolor(color));
}

namespace {

std::uint32_t argb(Color c)
{
    // Color keeps red in the low byte and blue in bits 16 to 23. The two are swapped and the alpha
    // is set opaque, so 0x0000FF becomes 0xFFFF0000.
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

// floor(a / b) for b > 0, with the remainder in [0, b).
std::int64_t floorDiv(__int128 a, std::int64_t b, std::int64_t& rem)
{
    // C++ division truncates toward zero, so a negative remainder is corrected. For a = -7 and b =
    // 4, q = -1 and r = -3 become q = -2 and r = 1.
    __int128 q = a / b;
    __int128 r = a % b;
    if (r < 0) {
        --q;
        r += b;
    }
    rem = std::int64_t(r);
    return std::int64_t(q);
}

// Walks a line along its major axis: every step sets one pixel while the minor coordinate v is
// within [0, vLimit) and moves v by S (toward which the line runs) when the remainder carries.
// Written without data-dependent branches, which a line's irregular steps would mispredict.
template <int S>
void walkLine(std::uint32_t* base, std::int64_t index, std::int64_t v, std::int64_t rem, std::int64_t step,
              std::int64_t den, std::int64_t count, std::int64_t majorStep, std::int64_t minorStep,
              std::int64_t vLimit, std::uint32_t pixel)
{
    for (std::int64_t i = 0; i < count; ++i) {
        // The unsigned comparison checks 0 <= v < vLimit in one test.
        if (std::uint64_t(v) < std::uint64_t(vLimit))
            base[index] = pixel;
        else if (S > 0 ? v >= vLimit : v < 0)
            break; // gone past the image for good
        rem += step;
        const bool carry = S > 0 ? rem >= den : rem < 0;
        v += carry ? S : 0;
        index += majorStep + (carry ? S * minorStep : 0);
        rem -= carry ? S * den : 0;
    }
}

// Sets the pixels of a line from (x1, y1) to (x2, y2), both ends included. Along the major axis
// every coordinate gets one pixel; the minor coordinate is the exact one rounded half up. The
// line is walked from its lower major coordinate, so a line drawn in either direction sets the
// same pixels. Only the part within the image is walked.
void plotLinePixels(QImage& image, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                    std::uint32_t pixel)
{
    const std::int64_t w = image.width();
    const std::int64_t h = image.height();
    if (w <= 0 || h <= 0)
        return;
    uchar* bits = image.bits();
    const qsizetype bpl = image.bytesPerLine();
    // On a tie (|dx| == |dy|) the walk goes along x.
    const bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
    // Walk along the major axis u, the minor one being v.
    std::int64_t u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    std::int64_t u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    // Always walking from the lower major end is what makes both drawing directions set the same
    // pixels.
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
    // The line lies wholly before or past the image along its major axis.
    if (us > ue)
        return;
    // Since |du| >= |dv|, du == 0 means both ends are the same point.
    if (du == 0) { // a single point
        if (v1 >= 0 && v1 < vLimit)
            reinterpret_cast<std::uint32_t*>(bits + (xMajor ? v1 : u1) * bpl)[xMajor ? u1 : v1] = pixel;
        return;
    }
    // v(u) = v1 + floor((2 (u - u1) dv + du) / (2 du)), kept as v and a remainder in [0, 2 du).
    const std::int64_t den = 2 * du;
    // For u = u1 the numerator is du, and floor(du / 2du) = 0 with remainder du. Tracing (0,0) to
    // (4,1): den = 8 and step = 2, so rem goes 4, 6, 8. The carry then lifts v to 1 at u = 2,
    // which is the exact 0.5 rounded half up.
    std::int64_t rem = du;
    // A line that starts before the image jumps straight to u = us. The product is formed in 128
    // bits so that 2(us - u1)dv cannot overflow.
    const std::int64_t v = us == u1 ? v1 : v1 + floorDiv(__int128(2) * (us - u1) * dv + du, den, rem);
    // The row stride counted in pixels rather than bytes.
    const std::int64_t stride = bpl / qsizetype(sizeof(std::uint32_t));
    const std::int64_t majorStep = xMajor ? 1 : stride;
    const std::int64_t minorStep = xMajor ? stride : 1;
    // The index is only used while v lies within the image.
    const std::int64_t index = xMajor ? v * stride + us : us * stride + v;
    auto* base = reinterpret_cast<std::uint32_t*>(bits);
    const std::int64_t count = ue - us + 1;
    // The sign of dv sets the minor direction. For walkLine<-1> the step 2dv is negative, and a
    // carry happens when rem drops below 0.
    if (dv >= 0)
        walkLine<1>(base, index, v, rem, 2 * dv, den, count, majorStep, minorStep, vLimit, pixel);
    else
        walkLine<-1>(base, index, v, rem, 2 * dv, den, count, majorStep, minorStep, vLimit, pixel);
}

} // namespace

void ImageCanvas::plotLine(int x1, int y1, int x2, int y2, Color color)
{
    plotLinePixels(image_, x1, y1, x2, y2, argb(color));
}

void ImageCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    if (direct()) {
        flush();
        plotLine(x1, y1, x2, y2, penColor());
        return;
    }
    QPainter& p = painter();
    // The pen is set only when the colour changes; width 0 draws a one-pixel line.
    if (painterPen_ != penColor()) {
        painterPen_ = penColor();
        p.setPen(QPen(qcolor(painterPen_), 0));
    }
    p.drawLine(x1, y1, x2, y2);
}

const ImageCanvas::TextMask& ImageCanvas::textMask(const QString& text)
{
    // The table is rebuilt empty once it is half full (2048 of 4096 slots). This keeps linear
    // probing short and guarantees the probe loop meets an empty slot.
    if (textCache_.empty() || cachedTexts_ >= maxCachedTexts / 2) {
        textCache_.assign(maxCachedTexts, CachedText{});
        cachedTexts_ = 0;
    }
    // The 32-bit FNV-1a hash over the UTF-16 code units.
    std::uint32_t hash = 2166136261u;
    const ushort* chars = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        hash = (hash ^ chars[i]) * 16777619u;
    std::size_t slot = hash & (maxCachedTexts - 1);
    while (textCache_[slot].used) {
        if (textCache_[slot].text == text)
            return textCache_[slot].mask;
        slot = (slot + 1) & (maxCachedTexts - 1);
    }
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
            // Each run is stored relative to the text's top-left corner, with the padding taken
            // off, so it can start at a negative x or y.
            mask.runs.push_back({from - pad, y - pad, x - from});
        }
    }
    // The slot the probe stopped at is still free, because nothing was inserted in between. The
    // returned reference stays valid until the cache is reset.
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
        // setPen just set the font colour, so drawLine must set its own pen again.
        painterPen_ = 0xFFFFFFFFu;
        p.drawText(x, y + ascent_, text);
        return;
    }
    flush();
    const TextMask& mask = textMask(text);
    const std::int64_t w = image_.width();
    const std::int64_t h = image_.height();
    if (w <= 0 || h <= 0)
        return;
    uchar* bits = image_.bits();
    const qsizetype bpl = image_.bytesPerLine();
    auto fill = [&](std::int64_t row, std::int64_t from, std::int64_t to, std::uint32_t pixel) {
        if (row < 0 || row >= h)
            return;
        from = std::max<std::int64_t>(from, 0);
        to = std::min<std::int64_t>(to, w);
        auto* line = reinterpret_cast<std::uint32_t*>(bits + row * bpl);
        for (std::int64_t i = from; i < to; ++i)
            line[i] = pixel;
    };
    // With a solid brush, a box mask.width wide and height_ high is filled behind the text before
    // the ink is drawn.
    if (brushStyle() == BrushStyle::Solid) {
        const std::uint32_t box = argb(brushColor());
        for (int r = 0; r < height_; ++r)
            fill(std::int64_t(y) + r, x, std::int64_t(x) + mask.width, box);
    }
    const std::uint32_t ink = argb(fontColor());
    for (const Run& run : mask.runs)
        fill(std::int64_t(y) + run.y, std::int64_t(x) + run.x, std::int64_t(x) + run.x + run.length, ink);
}

CanvasWidget::CanvasWidget(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<ImageCanvas>(image_))
{
    // paintEvent copies every exposed pixel from the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_->setFont(font());
}

CanvasWidget::~CanvasWidget()
{
    canvas_->flush();
}

void CanvasWidget::setBackground(Color c)
{
    if (background_ == c)
        return;
    background_ = c;
    invalidateSurface();
}

void CanvasWidget::ensureSurface()
{
    // The image is at least 1x1 even when the widget is empty, so the surface is never a null
    // image.
    if (dirty_ || image_.size() != size().expandedTo(QSize(1, 1)))
        repaintSurface();
}

void CanvasWidget::repaintSurface()
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (image_.size() != wanted) {
        // The painter, if active, is still working on the old image, so it is ended before image_
        // is replaced. The canvas keeps its reference to image_ across the assignment.
        canvas_->flush();
        image_ = QImage(wanted, QImage::Format_RGB32);
    }
    // Cleared before painting, so an invalidateSurface call made during paintSurface leaves the
    // surface marked dirty again.
    dirty_ = false;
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
    if (dirty_)
        repaintSurface();
    canvas_->flush();
    // grab() renders the widget through paintEvent, so this returns what would be on screen;
    // drawing() instead returns the image itself.
    return grab().toImage();
}

const QImage& CanvasWidget::drawing()
{
    if (dirty_)
        repaintSurface();
    canvas_->flush();
    return image_;
}

void CanvasWidget::paintSurface(Canvas& canvas)
{
    if (paintRoutine_)
        paintRoutine_(canvas);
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
    // While ownFont_ is set, changes to the widget's font do not reach the canvas.
    if (event->type() == QEvent::FontChange && !ownFont_) {
        canvas_->setFont(font());
        invalidateSurface();
    }
}

void CanvasWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize repaints the surface at once instead of only marking it dirty, so the image matches
    // the new size before the next paint.
    repaintSurface();
}

} // namespace toolkit
