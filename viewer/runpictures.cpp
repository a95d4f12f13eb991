/*
 * Turns chosen pauses of a recorded run into slides and writes them as PNG images or one PDF.
 * chosenPauses picks recording positions. runSlides seeks each of those positions and builds a
 * Slide holding the title, the listing line, the walk's note and each question asked there.
 * saveRunPictures seeks each slide's position again to colour a copy of the base graph scene, and
 * paintSlide draws it. The recording is shared, mutable state: both functions seek it and then
 * seek back to the position it had on entry before returning their result. RunPicturesDialog
 * gathers the RunPictureChoice that drives chosenPauses.
 */
#include "viewer/runpictures.h"

#include "graph/filenames.h"
#include "toolkit/error.h"
#include "toolkit/files.h"
#include "toolkit/uitext.h"
#include "widgets/app.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>

namespace viewer {

namespace {

namespace texts {
//: A picture's heading: %1: the step, %2: the number of steps.
constexpr toolkit::UiText title{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Lépés %1 / %2")};
//: %1: the listing's line, %2: the line itself.
constexpr toolkit::UiText line{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "%1. sor: %2")};
//: Instead of the listing's line, on the last picture.
constexpr toolkit::UiText noLine{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "A futás vége.")};
//: %1: the question asked at the step.
constexpr toolkit::UiText question{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Kérdés: %1")};
//: %1: the right answer, %2: why it is right.
constexpr toolkit::UiText answer{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Válasz: %1. %2")};
// %1 is replaced by the zero-padded pause number in slideFileNames.
const QString fileName = QStringLiteral("lepes-%1.png");
//: %1: the folder.
constexpr toolkit::UiText noFolder{
    "viewer::runPictures",
    QT_TRANSLATE_NOOP("viewer::runPictures", "A(z) „%1” mappa nem létezik: a képek egy meglévő mappába menthetők.")};
//: %1: the file name.
constexpr toolkit::UiText
    notPdf{"viewer::runPictures",
           QT_TRANSLATE_NOOP("viewer::runPictures",
                             "A(z) „%1” fájl kiterjesztése nem .pdf: a futás egy PDF-fájlba menthető.")};
constexpr toolkit::UiText noSlides{"viewer::runPictures",
                                   QT_TRANSLATE_NOOP("viewer::runPictures",
                                                     "A választott lépések között nincs egy sem: nincs mit menteni.")};
//: %1: the file name.
constexpr toolkit::UiText pngFailed{"viewer::runPictures",
                                    QT_TRANSLATE_NOOP("viewer::runPictures",
                                                      "A(z) „%1” kép PNG-formája nem készült el.")};
//: %1: the file name.
constexpr toolkit::UiText pdfFailed{"viewer::runPictures",
                                    QT_TRANSLATE_NOOP("viewer::runPictures",
                                                      "A(z) „%1” PDF-fájl nem készült el: a PDF-író hibát jelzett.")};
constexpr toolkit::UiText dialogTitle{"viewer::runPictures",
                                      QT_TRANSLATE_NOOP("viewer::runPictures", "Futás mentése képekként")};
constexpr toolkit::UiText which{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Mely lépések")};
//: A choice followed by a number box: every n-th step.
constexpr toolkit::UiText everyNth{"viewer::runPictures",
                                   QT_TRANSLATE_NOOP("viewer::runPictures", "Minden n-edik lépés, n =")};
//: A choice: the pictures of the steps where a question is asked.
constexpr toolkit::UiText questions{"viewer::runPictures",
                                    QT_TRANSLATE_NOOP("viewer::runPictures", "A kérdések lépései")};
//: A group's title: what kind of files are saved.
constexpr toolkit::UiText form{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Forma")};
constexpr toolkit::UiText png{"viewer::runPictures",
                              QT_TRANSLATE_NOOP("viewer::runPictures", "Számozott PNG-képek egy mappába")};
constexpr toolkit::UiText pdf{"viewer::runPictures",
                              QT_TRANSLATE_NOOP("viewer::runPictures", "Egy többoldalas PDF-fájl (A4, fekvő)")};
constexpr toolkit::UiText save{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Mentés")};
constexpr toolkit::UiText cancel{"viewer::runPictures", QT_TRANSLATE_NOOP("viewer::runPictures", "Mégse")};
} // namespace texts

// A slide's size: PNG in pixels, a PDF page in points.
constexpr QSize pngSize(1600, 900);

// Starts from the UI font and replaces its size with a pixel height of at least 6; a height of
// 4.2, for example, gives 6 pixels.
QFont slideFont(qreal height, bool bold = false)
{
    QFont font = widgets::uiFont(11, bold);
    font.setPixelSize(std::max(6, int(height)));
    return font;
}

// One slide in the area: its title at the top, the graph at the left, its texts at the right.
void paintSlide(QPainter& p, const QRectF& area, const drawing::GraphScene& scene, const Slide& slide)
{
    // For a 900-pixel-high PNG, unit is 25 pixels, so the title font is 35 pixels and the body
    // text 25.
    const qreal unit = area.height() / 36; // a text line
    p.fillRect(area, Qt::white);
    p.setPen(Qt::black);
    p.setFont(slideFont(unit * 1.4, true));
    const QRectF titleBox(area.left() + unit, area.top() + unit * 0.5, area.width() - 2 * unit, unit * 2.2);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, slide.title);

    // The body starts half a unit under the title and stops one unit above the area's bottom.
    const QRectF body(area.left() + unit, titleBox.bottom() + unit * 0.5, area.width() - 2 * unit,
                      area.bottom() - titleBox.bottom() - unit * 1.5);
    // The graph gets 55% of the body's width; the texts get the rest, less a one-unit gap.
    const QRectF pictureBox(body.left(), body.top(), body.width() * 0.55, body.height());
    const QSizeF size = scene.size;
    // One scale for both axes fits the scene into the box without distortion. The picture is
    // centred horizontally and aligned to the top.
    const qreal scale = std::min(pictureBox.width() / size.width(), pictureBox.height() / size.height());
    // Saving and restoring keeps the translation and scaling from affecting the texts drawn after
    // the picture.
    p.save();
    p.translate(pictureBox.left() + (pictureBox.width() - size.width() * scale) / 2, pictureBox.top());
    p.scale(scale, scale);
    drawing::paintPicture(p, scene);
    p.restore();

    QRectF textBox(pictureBox.right() + unit, body.top(), body.right() - pictureBox.right() - unit, body.height());
    p.setFont(slideFont(unit * 1.05, true));
    // The wrapped text is measured first, so that the next text starts below it; the gap is 0.8
    // unit after the line and 0.6 unit between the other texts.
    QRectF used = p.boundingRect(textBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, slide.line);
    p.drawText(textBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, slide.line);
    textBox.setTop(used.bottom() + unit * 0.8);
    p.setFont(slideFont(unit));
    for (const QString& text : slide.texts) {
        used = p.boundingRect(textBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        p.drawText(textBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        textBox.setTop(used.bottom() + unit * 0.6);
    }
}

// The graph as `base` shows it, with the colours of a scene.
struct ColouredScene {
    drawing::GraphScene scene;
    // Owns the edge colour table that scene.edgeColors points into. The table sits on the heap, so
    // moving the struct keeps that pointer valid, but the scene must not outlive this member.
    std::unique_ptr<drawing::EdgeColorTable> edges;
};

ColouredScene coloured(const drawing::GraphScene& base, const walk::Scene& scene)
{
    ColouredScene c{base, nullptr};
    // Colours only vertices that both the scene and the graph have; with a null graph, n is 0.
    const int n = std::min(scene.vertexCount(), base.graph ? base.graph->count : 0);
    c.scene.vertexFill.assign(std::size_t(n), toolkit::clWhite);
    for (int v = 1; v <= n; ++v)
        c.scene.vertexFill[std::size_t(v - 1)] = scene.vertexColour(v);
    // Without edges in the scene, edgeColors stays as the copy of base left it.
    if (scene.hasEdges()) {
        c.edges = std::make_unique<drawing::EdgeColorTable>();
        // Every cell starts black; only indices 1..n in both dimensions are then overwritten,
        // since vertices are numbered from 1.
        for (auto& row : *c.edges)
            row.fill(toolkit::clBlack);
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                (*c.edges)[std::size_t(a)][std::size_t(b)] = scene.edgeColour(a, b);
        c.scene.edgeColors = c.edges.get();
    }
    return c;
}

} // namespace

std::vector<int> chosenPauses(const walk::Walk& walk, const graph::Graph& graph, walk::Recording& recording,
                              const RunPictureChoice& choice)
{
    std::vector<int> positions;
    switch (choice.pauses) {
    case RunPictureChoice::Pauses::Every:
        for (int k = 0; k < recording.pauseCount(); ++k)
            positions.push_back(k);
        break;
    case RunPictureChoice::Pauses::EveryNth:
        // max(1, every) keeps a zero or negative step from looping forever. For example, 12 pauses
        // with every 5 give positions 0, 5 and 10.
        for (int k = 0; k < recording.pauseCount(); k += std::max(1, choice.every))
            positions.push_back(k);
        break;
    case RunPictureChoice::Pauses::Questions:
        for (const walk::Question& q : walk.questions(graph, recording))
            if (positions.empty() || positions.back() != q.position)
                positions.push_back(q.position);
        break;
    }
    return positions;
}

std::vector<Slide> runSlides(const walk::Walk& walk, const graph::Graph& graph, walk::Recording& recording,
                             const RunPictureChoice& choice)
{
    const std::vector<int> positions = chosenPauses(walk, graph, recording, choice);
    // The map holds pointers into questions, which lives until the function returns. equal_range
    // then finds every question asked at a given position.
    std::multimap<int, const walk::Question*> asked;
    const std::vector<walk::Question> questions = walk.questions(graph, recording);
    for (const walk::Question& q : questions)
        asked.emplace(q.position, &q);
    const int cursor = recording.position();
    std::vector<Slide> slides;
    for (int position : positions) {
        // The scene reference is used only before the next seek.
        const walk::Scene& scene = recording.seek(position);
        Slide slide;
        slide.position = position;
        // Steps are shown from 1, so position 0 of 42 pauses becomes "Lépés 1 / 42".
        slide.title = texts::title.arg(position + 1).arg(recording.pauseCount());
        const int line = scene.line();
        // A line outside the listing, as at the end of the run, shows the noLine text instead.
        slide.line = line >= 0 && line < walk.listing().size()
                         ? texts::line.arg(line).arg(walk::traceText(walk.listing()[line]))
                         : texts::noLine;
        if (const QString note = walk.note(scene); !note.isEmpty())
            slide.texts << note;
        const auto [first, last] = asked.equal_range(position);
        for (auto it = first; it != last; ++it) {
            slide.texts << texts::question.arg(it->second->text);
            slide.texts << texts::answer.arg(it->second->answer.text(), it->second->why);
        }
        slides.push_back(std::move(slide));
    }
    recording.seek(cursor);
    return slides;
}

QStringList slideFileNames(const std::vector<Slide>& slides, int pauseCount)
{
    // Pads to at least three digits. For example, 42 pauses name position 6 "lepes-007.png", and
    // 1234 pauses name it "lepes-0007.png".
    const int digits = std::max(3, int(QString::number(pauseCount).size()));
    QStringList names;
    for (const Slide& slide : slides)
        names << texts::fileName.arg(slide.position + 1, digits, 10, QLatin1Char('0'));
    return names;
}

QStringList saveRunPictures(const walk::Walk& walk, walk::Recording& recording, const drawing::GraphScene& base,
                            const std::vector<Slide>& slides, RunPictureChoice::Format format, const QString& target)
{
    (void)walk;
    // With no slides, the error is thrown before anything is checked or written.
    if (slides.empty())
        throw toolkit::Error(texts::noSlides);
    const int cursor = recording.position();
    QStringList written;
    if (format == RunPictureChoice::Format::Png) {
        if (!QFileInfo(target).isDir())
            throw toolkit::Error(texts::noFolder.arg(target));
        const QStringList names = slideFileNames(slides, recording.pauseCount());
        const QDir folder(target);
        for (std::size_t k = 0; k < slides.size(); ++k) {
            const QString fileName = folder.filePath(names[qsizetype(k)]);
            // Each path is checked before its image is painted.
            graph::checkOutputFile(fileName);
            const ColouredScene scene = coloured(base, recording.seek(slides[k].position));
            QImage image(pngSize, QImage::Format_RGB32);
            {
                // The painter is scoped so that it ends before the image is encoded.
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing, true);
                p.setRenderHint(QPainter::TextAntialiasing, true);
                paintSlide(p, QRectF(QPointF(0, 0), QSizeF(pngSize)), scene.scene, slides[k]);
            }
            // The PNG is encoded in memory first, so a failed encoding throws before its file is
            // touched. Files written for earlier slides stay written.
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, "PNG"))
                throw toolkit::Error(texts::pngFailed.arg(fileName));
            toolkit::writeFileAtomic(fileName, bytes);
            written << fileName;
        }
    } else {
        // The suffix check ignores case, so "futas.PDF" is accepted.
        if (QFileInfo(target).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
            throw toolkit::Error(texts::notPdf.arg(target));
        graph::checkOutputFile(target);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            // At 72 dots per inch with zero margins, the paint rectangle is the whole A4 landscape
            // page in points, about 842 by 595, so unit is about 16.5.
            writer.setResolution(72);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
            writer.setCreator(QStringLiteral("bejaro"));
            QPainter p(&writer);
            // If the painter cannot start, the error is thrown before the target file is written.
            if (!p.isActive())
                throw toolkit::Error(texts::pdfFailed.arg(target));
            p.setRenderHint(QPainter::Antialiasing, true);
            const QRectF page = writer.pageLayout().paintRectPoints();
            for (std::size_t k = 0; k < slides.size(); ++k) {
                // The first page is already open when painting begins; each later slide starts a
                // new one.
                if (k > 0)
                    writer.newPage();
                const ColouredScene scene = coloured(base, recording.seek(slides[k].position));
                paintSlide(p, QRectF(QPointF(0, 0), page.size()), scene.scene, slides[k]);
            }
        }
        toolkit::writeFileAtomic(target, bytes);
        written << target;
    }
    recording.seek(cursor);
    return written;
}

RunPicturesDialog::RunPicturesDialog(QWidget* parent, bool hasQuestions, int pauseCount) : ModalDialog(parent)
{
    setWindowTitle(texts::dialogTitle);
    auto* layout = new QVBoxLayout(this);

    auto* which = new QGroupBox(texts::which, this);
    auto* whichLayout = new QVBoxLayout(which);
    everyButton = new QRadioButton(
        //: A choice: a picture of every step; %n: the number of pictures.
        QCoreApplication::translate("viewer::runPictures", "Minden lépés (%n kép)", nullptr, pauseCount), which);
    auto* nthRow = new QHBoxLayout;
    everyNthButton = new QRadioButton(texts::everyNth, which);
    everyBox = new QSpinBox(which);
    // The box can never go below 2. For example, 3 pauses give the range 2..3 and a starting value
    // of 3; 1 pause gives the range 2..2.
    everyBox->setRange(2, std::max(2, pauseCount));
    everyBox->setValue(std::min(5, std::max(2, pauseCount)));
    nthRow->addWidget(everyNthButton);
    nthRow->addWidget(everyBox);
    nthRow->addStretch();
    questionsButton = new QRadioButton(texts::questions, which);
    questionsButton->setEnabled(hasQuestions);
    whichLayout->addWidget(everyButton);
    whichLayout->addLayout(nthRow);
    whichLayout->addWidget(questionsButton);
    (hasQuestions ? questionsButton : everyButton)->setChecked(true);
    // Changing the number also selects the every-n-th option.
    connect(everyBox, &QSpinBox::valueChanged, everyNthButton, [this] { everyNthButton->setChecked(true); });

    auto* form = new QGroupBox(texts::form, this);
    auto* formLayout = new QVBoxLayout(form);
    pngButton = new QRadioButton(texts::png, form);
    pdfButton = new QRadioButton(texts::pdf, form);
    formLayout->addWidget(pngButton);
    formLayout->addWidget(pdfButton);
    pdfButton->setChecked(true);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(texts::save, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(texts::cancel, QDialogButtonBox::RejectRole);
    // done is given ModalDialog's resultOk or resultCancel rather than QDialog's accept or reject.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { done(resultOk); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { done(resultCancel); });

    layout->addWidget(which);
    layout->addWidget(form);
    layout->addWidget(buttons);
}

RunPictureChoice RunPicturesDialog::choice() const
{
    RunPictureChoice c;
    // The radio buttons in the group exclude one another; the questions option is tested first.
    c.pauses = questionsButton->isChecked()  ? RunPictureChoice::Pauses::Questions
               : everyNthButton->isChecked() ? RunPictureChoice::Pauses::EveryNth
                                             : RunPictureChoice::Pauses::Every;
    // every is always read, but chosenPauses uses it only for EveryNth.
    c.every = everyBox->value();
    c.format = pngButton->isChecked() ? RunPictureChoice::Format::Png : RunPictureChoice::Format::Pdf;
    return c;
}

} // namespace viewer
