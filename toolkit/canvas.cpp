#include "toolkit/canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QResizeEvent>

namespace toolkit {

namespace {
constexpr int maxCachedTexts = 4096;

QFont aliasedFont(QFont font)
{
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
    if (height_ > 0 && wanted == font_ && wanted.resolveMask() == font_.resolveMask())
        return; // the cached texts stay good
    font_ = wanted;
    QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    height_ = metrics.height();
    textCache_.clear();
    if (painter_.isActive())
        painter_.setFont(font_);
}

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
        painterPen_ = 0xFFFFFFFFu;
    }
    return painter_;
}

void ImageCanvas::flush()
{
    if (painter_.isActive())
        painter_.end();
}

void ImageCanvas::clear(Color color)
{
    flush();
    image_.fill(qcolor(color));
}

void ImageCanvas::drawLine(int x1, int y1, int x2, int y2)
{
    QPainter& p = painter();
    if (painterPen_ != penColor()) {
        painterPen_ = penColor();
        p.setPen(QPen(qcolor(painterPen_), 0));
    }
    p.drawLine(x1, y1, x2, y2);
}

const QImage& ImageCanvas::renderedText(const QString& text)
{
    QString key = text;
    key += QChar(0);
    key += QString::number(fontColor(), 16);
    if (brushStyle() == BrushStyle::Solid) {
        key += QChar(1);
        key += QString::number(brushColor(), 16);
    }
    auto found = textCache_.constFind(key);
    if (found != textCache_.constEnd())
        return *found;
    if (textCache_.size() >= maxCachedTexts)
        textCache_.clear();
    const int width = std::max(1, textWidth(text));
    QImage rendered(width, std::max(1, height_), QImage::Format_ARGB32_Premultiplied);
    rendered.fill(brushStyle() == BrushStyle::Solid ? qcolor(brushColor()) : QColor(Qt::transparent));
    {
        QPainter p(&rendered);
        p.setFont(font_);
        p.setPen(qcolor(fontColor()));
        p.drawText(0, ascent_, text);
    }
    return *textCache_.insert(key, rendered);
}

void ImageCanvas::drawText(int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QImage& rendered = renderedText(text);
    painter().drawImage(x, y, rendered);
}

CanvasWidget::CanvasWidget(QWidget* parent)
    : QWidget(parent), canvas_(std::make_unique<ImageCanvas>(image_))
{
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

} // namespace toolkit
