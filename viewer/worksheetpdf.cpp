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
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStaticText>
#include <algorithm>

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
constexpr qreal cellPadding = 4;
constexpr qreal minCellWidth = 22; // room for a handwritten number
constexpr qreal rowHeight = 15;
constexpr qreal gap = 8;

QFont pageFont(qreal points, bool bold = false)
{
    QFont font = widgets::uiFont(11, bold);
    font.setPointSizeF(points);
    return font;
}

// Writes the pages one after the other, with a cursor going down the page.
class Pages {
public:
    explicit Pages(QPdfWriter& writer, const QString& footerName)
        : writer_(writer), painter_(&writer), footerName_(footerName), text_(pageFont(8.5)), bold_(pageFont(8.5, true)),
          textMetrics_(text_, &writer), boldMetrics_(bold_, &writer)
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
    void paragraph(const QString& text, qreal points = 8.5, bool bold = false, qreal after = 3)
    {
        const QFont font = pageFont(points, bold);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &writer_);
        const QRectF box =
            metrics.boundingRect(QRectF(left(), 0, contentWidth(), 10000), Qt::TextWordWrap | Qt::AlignLeft, text);
        ensure(box.height());
        painter_.drawText(QRectF(left(), y_, contentWidth(), box.height() + 2), Qt::TextWordWrap | Qt::AlignLeft, text);
        y_ += box.height() + after;
        painter_.setFont(text_);
    }

    // A table, the answer's cells or (task) only the given ones; too wide, it goes on in bands of
    // columns that repeat the given columns; too long, on the next page with its titles again.
    void table(const walk::WorksheetTable& table, bool task)
    {
        const qsizetype columns = table.columns.size();
        if (columns == 0)
            return;
        // Each column as wide as its widest text (the answer's, so that both forms match), with
        // room for handwriting.
        std::vector<qreal> widths(std::size_t(columns), minCellWidth);
        for (qsizetype c = 0; c < columns; ++c)
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], boldWidth(table.columns[c]) + 2 * cellPadding);
        for (const QStringList& row : table.rows)
            for (qsizetype c = 0; c < std::min(columns, row.size()); ++c)
                widths[std::size_t(c)] = std::max(widths[std::size_t(c)], textWidth(row[c]) + 2 * cellPadding);
        for (qreal& w : widths)
            w = std::min(w, contentWidth() / 2);
        // The bands: the given columns, then as many others as fit.
        const qsizetype given = std::clamp<qsizetype>(table.givenColumns, 0, columns);
        qreal givenWidth = 0;
        for (qsizetype c = 0; c < given; ++c)
            givenWidth += widths[std::size_t(c)];
        std::vector<std::pair<qsizetype, qsizetype>> bands;
        for (qsizetype c = given; c < columns || bands.empty();) {
            qreal w = givenWidth;
            const qsizetype first = c;
            while (c < columns && (c == first || w + widths[std::size_t(c)] <= contentWidth()))
                w += widths[std::size_t(c++)];
            bands.emplace_back(first, c);
            if (first == c)
                break;
        }
        for (const auto& [first, last] : bands) {
            std::vector<qsizetype> shown;
            for (qsizetype c = 0; c < given; ++c)
                shown.push_back(c);
            for (qsizetype c = first; c < last; ++c)
                shown.push_back(c);
            ensure(2 * rowHeight);
            row(table.columns, shown, widths, true, rowHeight);
            for (std::size_t r = 0; r < table.rows.size(); ++r) {
                // The task's row is as high as the answer's, so that there is room to write it.
                const qreal height = heightOf(table.rows[r], shown, widths);
                if (y_ + height > bottom()) {
                    closeBlock(shown, widths);
                    newPage();
                    row(table.columns, shown, widths, true, rowHeight);
                }
                row(task ? table.taskRow(r) : table.rows[r], shown, widths, false, height);
            }
            closeBlock(shown, widths);
            y_ += gap;
        }
    }

private:
    qreal textWidth(const QString& text) { return measure(textWidths_, textMetrics_, text); }
    qreal boldWidth(const QString& text) { return measure(boldWidths_, boldMetrics_, text); }
    static qreal measure(QHash<QString, qreal>& cache, const QFontMetricsF& metrics, const QString& text)
    {
        auto found = cache.constFind(text);
        if (found == cache.cend())
            found = cache.insert(text, metrics.horizontalAdvance(text));
        return *found;
    }

    // A row's height: one line, or more for a text wider than its column, wrapped at its blanks.
    qreal heightOf(const QStringList& cells, const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal height = rowHeight;
        for (qsizetype c : shown) {
            const qreal room = widths[std::size_t(c)] - 2 * cellPadding;
            const QString& text = cells.at(c);
            if (!text.isEmpty() && textWidth(text) > room)
                height = std::max(height, textMetrics_
                                                  .boundingRect(QRectF(0, 0, room, 10000),
                                                                Qt::TextWordWrap | Qt::AlignRight, text)
                                                  .height() +
                                              4);
        }
        return height;
    }

    // A row of cells. The lines between the columns are drawn once for the rows of a page (see
    // closeBlock); a row draws its lines across.
    void row(const QStringList& cells, const std::vector<qsizetype>& shown, const std::vector<qreal>& widths,
             bool titles, qreal height)
    {
        const qreal width = rowWidth(shown, widths);
        if (titles) {
            blockTop_ = y_;
            painter_.fillRect(QRectF(left(), y_, width, height), QColor(225, 225, 225));
            painter_.drawLine(QPointF(left(), y_), QPointF(left() + width, y_));
        }
        qreal x = left();
        for (qsizetype c : shown) {
            const qreal w = widths[std::size_t(c)];
            const QString& text = cells.at(c);
            if (!text.isEmpty()) {
                const qreal room = w - 2 * cellPadding;
                const qreal advance = titles ? boldWidth(text) : textWidth(text);
                if (advance > room) {
                    // A long text, wrapped at its blanks.
                    painter_.setFont(titles ? bold_ : text_);
                    painter_.drawText(QRectF(x + cellPadding, y_, room, height),
                                      Qt::AlignVCenter | Qt::AlignRight | Qt::TextWordWrap, text);
                } else {
                    // A short one, laid out once for every cell that shows it.
                    const qreal left = titles ? x + (w - advance) / 2 : x + w - cellPadding - advance;
                    const QFontMetricsF& metrics = titles ? boldMetrics_ : textMetrics_;
                    painter_.setFont(titles ? bold_ : text_);
                    painter_.drawStaticText(QPointF(left, y_ + (height - metrics.height()) / 2),
                                            staticText(titles ? boldTexts_ : texts_, titles ? bold_ : text_, text));
                }
            }
            x += w;
        }
        y_ += height;
        painter_.drawLine(QPointF(left(), y_), QPointF(left() + width, y_));
    }
    // The lines between the columns, from the table's titles on this page down to here.
    void closeBlock(const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal x = left();
        painter_.drawLine(QPointF(x, blockTop_), QPointF(x, y_));
        for (qsizetype c : shown) {
            x += widths[std::size_t(c)];
            painter_.drawLine(QPointF(x, blockTop_), QPointF(x, y_));
        }
    }
    static const QStaticText& staticText(QHash<QString, QStaticText>& cache, const QFont& font, const QString& text)
    {
        auto found = cache.find(text);
        if (found == cache.end()) {
            QStaticText laidOut(text);
            laidOut.setTextFormat(Qt::PlainText);
            laidOut.prepare(QTransform(), font);
            found = cache.insert(text, laidOut);
        }
        return *found;
    }
    static qreal rowWidth(const std::vector<qsizetype>& shown, const std::vector<qreal>& widths)
    {
        qreal w = 0;
        for (qsizetype c : shown)
            w += widths[std::size_t(c)];
        return w;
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
    QFont bold_;
    QFontMetricsF textMetrics_;
    QFontMetricsF boldMetrics_;
    QHash<QString, qreal> textWidths_;
    QHash<QString, qreal> boldWidths_;
    QHash<QString, QStaticText> texts_;
    QHash<QString, QStaticText> boldTexts_;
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
    table.givenColumns = int(table.columns.size());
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

void questions(Pages& pages, const walk::Worksheet& sheet)
{
    pages.ensure(40);
    pages.paragraph(texts::questions, 11, true, 4);
    if (sheet.questions.empty())
        pages.paragraph(texts::noQuestions);
    for (const walk::Question& q : sheet.questions) {
        pages.paragraph(texts::question.arg(q.pause()).arg(q.text), 8.5, true, 1);
        pages.paragraph(texts::answer.arg(q.answer.text(), q.why), 8.5, false, 5);
    }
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
