#include "viewer/worksheetpdf.h"

#include "drawing/picture.h"
#include "drawing/vertexmarker.h"
#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/uitext.h"
#include "walk/shortest.h"
#include "widgets/app.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace viewer {

namespace {

namespace texts {
//: The PDF's title: %1: the graph's name, %2: the algorithm.
constexpr toolkit::UiText documentTitle{"viewer::worksheet",
                                        QT_TRANSLATE_NOOP("viewer::worksheet", "Feladatlap: %1, %2")};
//: The task's heading; %1: the algorithm.
constexpr toolkit::UiText taskTitle{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Feladatlap: %1")};
//: The answer key's heading; %1: the algorithm.
constexpr toolkit::UiText keyTitle{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Megoldókulcs: %1")};
//: %1: the graph's name, %2: its file.
constexpr toolkit::UiText graphLine{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Gráf: %1 (%2)")};
//: %1: the start vertex.
constexpr toolkit::UiText startLine{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Kezdő szögpont: %1")};
constexpr toolkit::UiText noStart{"viewer::worksheet",
                                  QT_TRANSLATE_NOOP("viewer::worksheet",
                                                    "Kezdő szögpont: nincs, az algoritmus az egész gráfon fut")};
//: Lines for the student to fill in by hand.
constexpr toolkit::UiText
    student{"viewer::worksheet",
            QT_TRANSLATE_NOOP("viewer::worksheet",
                              "Név: ______________________________   Osztály: ________   Dátum: ____________")};
//: %1: directed or undirected, %2: weighted or unweighted, %3: the number of vertices.
constexpr toolkit::UiText graphKind{"viewer::worksheet",
                                    QT_TRANSLATE_NOOP("viewer::worksheet", "%1, %2 gráf, %3 szögpont")};
//: Of a graph, in "%1, %2 gráf".
constexpr toolkit::UiText directed{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "irányított")};
//: Of a graph, in "%1, %2 gráf".
constexpr toolkit::UiText undirected{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "irányítatlan")};
//: Of a graph, in "%1, %2 gráf".
constexpr toolkit::UiText weighted{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "súlyozott")};
//: Of a graph, in "%1, %2 gráf".
constexpr toolkit::UiText unweighted{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "súlyozatlan")};
//: A table's title.
constexpr toolkit::UiText matrix{"viewer::worksheet",
                                 QT_TRANSLATE_NOOP("viewer::worksheet", "A gráf szomszédsági mátrixa (0: nincs él)")};
//: The heading over the algorithm's listing.
constexpr toolkit::UiText listing{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Az algoritmus")};
constexpr toolkit::UiText questions{"viewer::worksheet",
                                    QT_TRANSLATE_NOOP("viewer::worksheet", "A futás kérdései és válaszai")};
//: %1: the step, %2: the question.
constexpr toolkit::UiText question{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "%1. lépés: %2")};
//: %1: the right answer, %2: why it is right.
constexpr toolkit::UiText answer{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Válasz: %1. %2")};
constexpr toolkit::UiText noQuestions{"viewer::worksheet",
                                      QT_TRANSLATE_NOOP("viewer::worksheet", "Ehhez a futáshoz nincsenek kérdések.")};
//: After the answer key's first questions, when the run has more: %n, how many are left out.
constexpr const char* moreQuestions =
    QT_TRANSLATE_N_NOOP("viewer::worksheet", "A futás további %n kérdését a bejaro --questions parancs írja ki.");
//: Each page's footer: %1: the graph's name and the part (task or answer key), %2: the page.
constexpr toolkit::UiText footer{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "%1 – %2. oldal")};
//: The part of the worksheet before the answer key, in the footer.
constexpr toolkit::UiText task{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Feladat")};
//: The second part of the worksheet, in the footer.
constexpr toolkit::UiText key{"viewer::worksheet", QT_TRANSLATE_NOOP("viewer::worksheet", "Megoldókulcs")};
const QString rowColumn = QStringLiteral("i \\ j");
//: %1: the file name.
constexpr toolkit::UiText
    notPdf{"viewer::worksheet",
           QT_TRANSLATE_NOOP("viewer::worksheet",
                             "A(z) „%1” fájl kiterjesztése nem .pdf: a feladatlap csak PDF-fájlba menthető.")};
//: %1: the file name.
constexpr toolkit::UiText
    notWritten{"viewer::worksheet",
               QT_TRANSLATE_NOOP("viewer::worksheet", "A(z) „%1” feladatlap nem készült el: a PDF-író hibát jelzett.")};
} // namespace texts

// Page geometry in points (the writer's resolution is 72 dots an inch).
constexpr int resolution = 72;
constexpr qreal margin = 40;
constexpr qreal gap = 8;

// How a table's cells are set: the type, the room between a text and its lines, a column's least
// width and a row's height; with whole points, the columns are whole points wide and the glyphs
// stand on whole points, so that the PDF writes their places in short.
struct CellStyle {
    qreal points;
    qreal padding;
    qreal minWidth;
    qreal rowHeight;
    qreal lineWidth;
    bool wholePoints;
};
// A table to write in: room for a handwritten number in every cell.
constexpr CellStyle handwritten{8.5, 4, 22, 15, 1, false};
// A table wider than the page whose every cell is printed (the answer key's, the graph's matrix):
// smaller type (about 6.5 points, see printedFont) and tighter cells, so that a 100 x 100 matrix
// takes a few pages, not dozens.
constexpr CellStyle printed{6.5, 2, 0, 9, 0.5, true};

QFont pageFont(qreal points, bool bold = false)
{
    QFont font = widgets::uiFont(11, bold);
    font.setPointSizeF(points);
    return font;
}

// The printed tables' type: near printed.points, the size at which a digit is a whole point wide.
QFont printedFont(QPaintDevice* device, bool bold)
{
    const qreal digit = QFontMetricsF(pageFont(printed.points), device).horizontalAdvance(QLatin1Char('0'));
    const qreal points = digit > 0 ? printed.points * std::max<qreal>(1, std::round(digit)) / digit : printed.points;
    return pageFont(points, bold);
}

// A type of the tables' cells, each text measured and laid out once: a cell is drawn as the
// glyphs laid out for its text, so that a number repeated in thousands of cells is shaped only
// the first time.
class CellType {
public:
    CellType(const QFont& font, QPaintDevice* device) : font_(font), metrics_(font, device), device_(device) {}

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    qreal width(const QString& text) { return entry(text).width; }
    // The glyphs of a text, its top left corner at (0, 0).
    const QList<QGlyphRun>& glyphs(const QString& text)
    {
        Entry& e = entry(text);
        if (!e.laidOut) {
            QTextLayout layout(text, font_, device_);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            e.runs = layout.glyphRuns();
            e.laidOut = true;
        }
        return e.runs;
    }

private:
    struct Entry {
        qreal width = 0;
        bool laidOut = false;
        QList<QGlyphRun> runs;
    };
    Entry& entry(const QString& text)
    {
        auto found = entries_.find(text);
        if (found == entries_.end())
            found = entries_.insert(text, Entry{metrics_.horizontalAdvance(text), false, {}});
        return *found;
    }

    QFont font_;
    QFontMetricsF metrics_;
    QPaintDevice* device_;
    QHash<QString, Entry> entries_;
};

// The glyphs of a row of cells, gathered by font and drawn as one run each: the PDF gets one text
// object a row instead of one a cell.
class GlyphRow {
public:
    void add(const QList<QGlyphRun>& runs, QPointF at, bool wholePoints)
    {
        for (const QGlyphRun& run : runs) {
            Part& part = partOf(run.rawFont());
            part.indexes += run.glyphIndexes();
            for (const QPointF& position : run.positions()) {
                const QPointF p = position + at;
                part.positions.push_back(wholePoints ? QPointF(std::round(p.x()), std::round(p.y())) : p);
            }
        }
    }
    void draw(QPainter& painter)
    {
        for (Part& part : parts_) {
            if (part.indexes.isEmpty())
                continue;
            QGlyphRun run;
            run.setRawFont(part.font);
            run.setGlyphIndexes(part.indexes);
            run.setPositions(part.positions);
            painter.drawGlyphRun(QPointF(0, 0), run);
            part.indexes.clear();
            part.positions.clear();
        }
    }

private:
    struct Part {
        QRawFont font;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    Part& partOf(const QRawFont& font)
    {
        for (Part& part : parts_)
            if (part.font == font)
                return part;
        parts_.push_back(Part{font, {}, {}});
        return parts_.back();
    }

    std::vector<Part> parts_;
};

// Writes the pages one after the other, with a cursor going down the page.
class Pages {
public:
    explicit Pages(QPdfWriter& writer, const QString& footerName)
        : writer_(writer), painter_(&writer), footerName_(footerName),
          text_(pageFont(8.5)), handwrittenTypes_{CellType(pageFont(handwritten.points), &writer),
                                                  CellType(pageFont(handwritten.points, true), &writer)},
          printedTypes_{CellType(printedFont(&writer, false), &writer), CellType(printedFont(&writer, true), &writer)}
    {
        const QRectF page = writer.pageLayout().paintRectPoints();
        width_ = page.width();
        height_ = page.height();
        top_ = margin;
        y_ = top_;
        painter_.setFont(text_);
    }

    bool active() const { return painter_.isActive(); }
    QPainter& painter() { return painter_; }
    qreal left() const { return margin; }
    qreal right() const { return width_ - margin; }
    qreal contentWidth() const { return right() - left(); }
    qreal bottom() const { return height_ - margin - 14; }
    qreal y() const { return y_; }
    void setY(qreal y) { y_ = y; }
    void setSection(const QString& section) { section_ = section; }

    // A new page, whatever is on this one.
    void newPage()
    {
        footer();
        writer_.newPage();
        ++page_;
        y_ = top_;
    }
    // A new page unless `height` fits on this one.
    void ensure(qreal height)
    {
        if (y_ + height > bottom() && y_ > top_)
            newPage();
    }
    void finish() { footer(); }

    // A paragraph across the page, wrapped at word ends.
    // A paragraph across the page, wrapped at word ends; laid out once, for its height and its
    // drawing.
    void paragraph(const QString& text, qreal points = 8.5, bool bold = false, qreal after = 3)
    {
        const QFont& font = paragraphFont(points, bold);
        QTextLayout layout(text, font, &writer_);
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const qreal leading = QFontMetricsF(font, &writer_).leading();
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(contentWidth());
            if (height > 0)
                height += leading;
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout.endLayout();
        ensure(height);
        layout.draw(&painter_, QPointF(left(), y_));
        y_ += height + after;
    }

    // A table, the answer's cells or (task) only the given ones; too wide, it goes on in bands of
    // columns that repeat the given columns; too long, on the next page with its titles again. A
    // table to write in keeps room for handwriting; one wider than the page whose cells are all
    // printed is set smaller.
    void table(const walk::WorksheetTable& table, bool task)
    {
        const qsizetype columns = table.columns.size();
        if (columns == 0)
            return;
        const qsizetype given = std::clamp<qsizetype>(table.givenColumns, 0, columns);
        style_ = &handwritten;
        types_ = handwrittenTypes_.data();
        std::vector<qreal> widths = columnWidths(table);
        std::vector<std::pair<qsizetype, qsizetype>> bands = bandsOf(widths, given);
        if (bands.size() > 1 && (!task || given == columns)) {
            style_ = &printed;
            types_ = printedTypes_.data();
            widths = columnWidths(table);
            bands = bandsOf(widths, given);
        }
        for (const auto& [first, last] : bands) {
            std::vector<qsizetype> shown;
            for (qsizetype c = 0; c < given; ++c)
                shown.push_back(c);
            for (qsizetype c = first; c < last; ++c)
                shown.push_back(c);
            ensure(2 * style_->rowHeight);
            row(table.columns, shown, widths, true, style_->rowHeight);
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                // The task's row is as high as the answer's, so that there is room to write it.
                const qreal height = heightOf(table.rows[r], shown, widths);
                if (y_ + height > bottom()) {
                    closeBlock(shown, widths);
                    newPage();
                    row(table.columns, shown, widths, true, style_->rowHeight);
                }
                row(table.rows[r], shown, widths, false, height, task ? table.givenColumns : columns);
            }
            closeBlock(shown, widths);
            y_ += gap;
        }
    }

private:
    // Each column as wide as its widest text (the answer's, so that the task has room for it),
    // with room for handwriting.
    std::vector<qreal> columnWidths(const walk::WorksheetTable& table)
    {
        const qsizetype columns = table.columns.size();
        std::vector<qreal> widths(std::size_t(columns), style_->minWidth);
        for (qsizetype c = 0; c < columns; ++c)
            widths[std::size_t(c)] =
                std::max(widths[std::size_t(c)], bold().width(table.columns[c]) + 2 * style_->padding);
        for (const QStringList& row : table.rows)
            for (qsizetype c = 0; c < std::min(columns, row.size()); ++c)
                widths[std::size_t(c)] = std::max(widths[std::size_t(c)], text().width(row[c]) + 2 * style_->padding);
        for (qreal& w : widths)
            w = std::min(style_->wholePoints ? std::ceil(w) : w, contentWidth() / 2);
        return widths;
    }
    // The bands: the given columns, then the others shared out evenly among as few bands as the
    // page's width allows (a band of a few columns left over would take as many pages as a full
    // one).
    std::vector<std::pair<qsizetype, qsizetype>> bandsOf(const std::vector<qreal>& widths, qsizetype given) const
    {
        const qsizetype columns = qsizetype(widths.size());
        qreal givenWidth = 0;
        for (qsizetype c = 0; c < given; ++c)
            givenWidth += widths[std::size_t(c)];
        // As many columns as fit in each band, up to `most`.
        auto split = [&](qsizetype most) {
            std::vector<std::pair<qsizetype, qsizetype>> bands;
            for (qsizetype c = given; c < columns || bands.empty();) {
                qreal w = givenWidth;
                const qsizetype first = c;
                while (c < columns &&
                       (c == first || (c - first < most && w + widths[std::size_t(c)] <= contentWidth())))
                    w += widths[std::size_t(c++)];
                bands.emplace_back(first, c);
                if (first == c)
                    break;
            }
            return bands;
        };
        const std::vector<std::pair<qsizetype, qsizetype>> greedy = split(columns);
        const qsizetype count = qsizetype(greedy.size());
        if (count < 2)
            return greedy;
        const std::vector<std::pair<qsizetype, qsizetype>> even = split((columns - given + count - 1) / count);
        return qsizetype(even.size()) == count ? even : greedy;
    }

    CellType& text() { return types_[0]; }
    CellType& bold() { return types_[1]; }

    // A row's height: one line, or more for a text wider than its column, wrapped at its blanks.
    qreal heightOf(const QStringList& cells, const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal height = style_->rowHeight;
        for (qsizetype c : shown) {
            const qreal room = widths[std::size_t(c)] - 2 * style_->padding;
            const QString& cell = cells.at(c);
            if (!cell.isEmpty() && text().width(cell) > room)
                height = std::max(height, text().metrics()
                                                  .boundingRect(QRectF(0, 0, room, 10000),
                                                                Qt::TextWordWrap | Qt::AlignRight, cell)
                                                  .height() +
                                              4);
        }
        return height;
    }

    // A row of cells, those from `blankFrom` on left empty (the task's). Its line below is drawn
    // with the lines between the columns, once for the rows of a page (see closeBlock).
    void row(const QStringList& cells, const std::vector<qsizetype>& shown, const std::vector<qreal>& widths,
             bool titles, qreal height, qsizetype blankFrom = std::numeric_limits<qsizetype>::max())
    {
        const qreal width = rowWidth(shown, widths);
        if (titles) {
            blockTop_ = y_;
            painter_.fillRect(QRectF(left(), y_, width, height), QColor(225, 225, 225));
            lines_.emplace_back(QPointF(left(), y_), QPointF(left() + width, y_));
        }
        CellType& type = titles ? bold() : text();
        qreal x = left();
        for (qsizetype c : shown) {
            const qreal w = widths[std::size_t(c)];
            const QString& cell = c < blankFrom ? cells.at(c) : noText;
            if (!cell.isEmpty()) {
                const qreal room = w - 2 * style_->padding;
                const qreal advance = type.width(cell);
                if (advance > room) {
                    // A long text, wrapped at its blanks.
                    painter_.setFont(type.font());
                    painter_.drawText(QRectF(x + style_->padding, y_, room, height),
                                      Qt::AlignVCenter | Qt::AlignRight | Qt::TextWordWrap, cell);
                    painter_.setFont(text_);
                } else {
                    // A short one: titles centred, the others to the right.
                    const qreal left = titles ? x + (w - advance) / 2 : x + w - style_->padding - advance;
                    glyphRow_.add(type.glyphs(cell), QPointF(left, y_ + (height - type.metrics().height()) / 2),
                                  style_->wholePoints);
                }
            }
            x += w;
        }
        glyphRow_.draw(painter_);
        y_ += height;
        lines_.emplace_back(QPointF(left(), y_), QPointF(left() + width, y_));
    }
    // The lines of the rows and between the columns, from the table's titles on this page down to
    // here, as one path.
    void closeBlock(const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal x = left();
        lines_.emplace_back(QPointF(x, blockTop_), QPointF(x, y_));
        for (qsizetype c : shown) {
            x += widths[std::size_t(c)];
            lines_.emplace_back(QPointF(x, blockTop_), QPointF(x, y_));
        }
        painter_.save();
        painter_.setPen(QPen(Qt::black, style_->lineWidth));
        painter_.drawLines(lines_.data(), int(lines_.size()));
        painter_.restore();
        lines_.clear();
    }
    static qreal rowWidth(const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal w = 0;
        for (qsizetype c : shown)
            w += widths[std::size_t(c)];
        return w;
    }
    const QFont& paragraphFont(qreal points, bool bold)
    {
        const std::pair<qreal, bool> key(points, bold);
        auto found = paragraphFonts_.find(key);
        if (found == paragraphFonts_.end())
            found = paragraphFonts_.emplace(key, pageFont(points, bold)).first;
        return found->second;
    }
    void footer()
    {
        painter_.setFont(pageFont(7.5));
        painter_.drawText(QRectF(left(), height_ - margin, contentWidth(), 12), Qt::AlignRight | Qt::AlignVCenter,
                          texts::footer.arg(footerName_ + QStringLiteral(", ") + section_).arg(page_));
        painter_.setFont(text_);
    }

    QPdfWriter& writer_;
    QPainter painter_;
    QString footerName_;
    QString section_;
    QFont text_;
    // The cells' types of each style, plain and bold, and those of the table being written.
    std::array<CellType, 2> handwrittenTypes_;
    std::array<CellType, 2> printedTypes_;
    const CellStyle* style_ = &handwritten;
    CellType* types_ = handwrittenTypes_.data();
    std::map<std::pair<qreal, bool>, QFont> paragraphFonts_;
    GlyphRow glyphRow_;
    std::vector<QLineF> lines_;
    const QString noText;
    qreal blockTop_ = 0;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal top_ = 0;
    qreal y_ = 0;
    int page_ = 1;
};

// The header of both parts: what the sheet is about.
void header(Pages& pages, const walk::Worksheet& sheet, const QString& title)
{
    pages.paragraph(title.arg(sheet.algorithm), 14, true, 4);
    pages.paragraph(texts::graphLine.arg(sheet.graphName, QFileInfo(sheet.fileName).fileName()), 9.5, true, 2);
    const graph::Graph& g = sheet.graph;
    pages.paragraph(texts::graphKind
                        .arg(QString(g.directed ? texts::directed : texts::undirected),
                             QString(g.weighted ? texts::weighted : texts::unweighted))
                        .arg(g.count),
                    8.5, false, 2);
    pages.paragraph(sheet.start > 0 ? texts::startLine.arg(sheet.start) : texts::noStart, 9.5, true, 6);
}

// The graph in black and white: white markers, black edges, the weights on white.
drawing::GraphScene blackAndWhite(const graph::Graph& g)
{
    drawing::GraphScene scene;
    scene.graph = &g;
    int w = 40;
    int h = 40;
    for (int v = 1; v <= g.count; ++v) {
        w = std::max(w, g.coords[std::size_t(v)].x + drawing::VertexMarker::size);
        h = std::max(h, g.coords[std::size_t(v)].y + drawing::VertexMarker::size);
    }
    scene.size = QSize(w, h);
    scene.background = toolkit::clWhite;
    scene.edgeColor = toolkit::clBlack;
    scene.labelColor = toolkit::clBlack;
    scene.labelBrush = widgets::BrushStyle::Solid;
    scene.labelBoxColor = toolkit::clWhite;
    scene.font = widgets::uiFont(11);
    return scene;
}

// The picture at the left, the listing at the right.
void pictureAndListing(Pages& pages, const walk::Worksheet& sheet)
{
    const drawing::GraphScene scene = blackAndWhite(sheet.graph);
    const qreal boxWidth = pages.contentWidth() * 0.5;
    const qreal boxHeight = 300;
    const qreal scale = std::min({1.0, boxWidth / scene.size.width(), boxHeight / scene.size.height()});
    const qreal pictureHeight = scene.size.height() * scale;

    const QFont listingFont = pageFont(8);
    const QFontMetricsF metrics(listingFont, pages.painter().device());
    const qreal listingLeft = pages.left() + boxWidth + gap;
    const qreal listingWidth = pages.right() - listingLeft;
    const qreal listingHeight = (sheet.listing.size() + 1) * metrics.lineSpacing();
    pages.ensure(std::max(pictureHeight, listingHeight));
    const qreal top = pages.y();

    QPainter& p = pages.painter();
    p.save();
    p.translate(pages.left(), top);
    p.scale(scale, scale);
    drawing::paintPicture(p, scene);
    p.restore();
    p.drawRect(QRectF(pages.left(), top, scene.size.width() * scale, pictureHeight));

    p.save();
    p.setFont(pageFont(8.5, true));
    qreal y = top;
    p.drawText(QRectF(listingLeft, y, listingWidth, metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
               texts::listing);
    y += metrics.lineSpacing() + 2;
    p.setFont(listingFont);
    for (int line = 0; line < sheet.listing.size(); ++line) {
        p.drawText(QRectF(listingLeft, y, listingWidth, metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1  %2").arg(line, 2).arg(sheet.listing[line]));
        y += metrics.lineSpacing();
    }
    p.restore();
    pages.setY(top + std::max(pictureHeight, y - top) + gap);
}

walk::WorksheetTable matrixTable(const graph::Graph& g)
{
    walk::WorksheetTable table;
    table.title = texts::matrix;
    table.columns << texts::rowColumn;
    for (int j = 1; j <= g.count; ++j)
        table.columns << QString::number(j);
    for (int i = 1; i <= g.count; ++i) {
        QStringList row = {QString::number(i)};
        for (int j = 1; j <= g.count; ++j)
            row << QString::number(g.matrix[std::size_t(i)][std::size_t(j)]);
        table.rows.push_back(row);
    }
    // Printed whole (as an answer): the row numbers go on with every band of columns.
    table.givenColumns = 1;
    return table;
}

void tables(Pages& pages, const walk::Worksheet& sheet, bool task)
{
    for (const walk::WorksheetTable& table : sheet.tables) {
        pages.ensure(60);
        pages.paragraph(table.title, 9, true, 3);
        pages.table(table, task);
    }
}

// The answer key prints the run's first questions only: a large graph's run asks tens of
// thousands, which no one reads on paper; `bejaro --questions` lists them all.
constexpr std::size_t printedQuestions = 100;

void questions(Pages& pages, const walk::Worksheet& sheet)
{
    pages.ensure(40);
    pages.paragraph(texts::questions, 11, true, 4);
    if (sheet.questions.empty())
        pages.paragraph(texts::noQuestions);
    const std::size_t printed = std::min(sheet.questions.size(), printedQuestions);
    for (std::size_t i = 0; i < printed; ++i) {
        const walk::Question& q = sheet.questions[i];
        pages.paragraph(texts::question.arg(q.pause()).arg(q.text), 8.5, true, 1);
        pages.paragraph(texts::answer.arg(q.answer.text(), q.why), 8.5, false, 5);
    }
    if (printed < sheet.questions.size())
        pages.paragraph(QCoreApplication::translate("viewer::worksheet", texts::moreQuestions, nullptr,
                                                    int(sheet.questions.size() - printed)),
                        8.5, true, 1);
}

} // namespace

QByteArray worksheetPdf(const walk::Worksheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(texts::documentTitle.arg(sheet.graphName, sheet.algorithm));
        writer.setCreator(QStringLiteral("bejaro"));
        Pages pages(writer, sheet.graphName);
        if (!pages.active())
            throw toolkit::Error(texts::notWritten.arg(sheet.fileName));
        // The task.
        pages.setSection(texts::task);
        header(pages, sheet, texts::taskTitle);
        pages.paragraph(texts::student, 9, false, 8);
        pictureAndListing(pages, sheet);
        pages.paragraph(texts::matrix, 9, true, 3);
        pages.table(matrixTable(sheet.graph), false);
        tables(pages, sheet, true);
        // The answer key, from a page of its own.
        pages.newPage();
        pages.setSection(texts::key);
        header(pages, sheet, texts::keyTitle);
        tables(pages, sheet, false);
        questions(pages, sheet);
        pages.finish();
    }
    return bytes;
}

void checkWorksheetFile(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        throw toolkit::Error(texts::notPdf.arg(fileName));
    graph::checkOutputFile(fileName);
}

void writeWorksheet(const walk::Worksheet& sheet, const QString& fileName)
{
    checkWorksheetFile(fileName);
    toolkit::writeFileAtomic(fileName, worksheetPdf(sheet));
}

} // namespace viewer
