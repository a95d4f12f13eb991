/*
 * Free functions build the random graph with its vertices placed and suggest a catalogue name and
 * file name for it. The dialog maps one RandomGraphOptions to its controls (setOptions) and back
 * (options()). On OK, refusal() checks the seed text and then the whole option set, and the dialog
 * closes only when nothing is refused. updateEnabled keeps the weight boxes and the density box
 * enabled only while their check box or radio button is on, and runs on every toggle.
 */
#include "editor/randomgraphdialog.h"

#include "editor/texts.h"
#include "exchange/exchange.h"
#include "graph/catalogue.h"
#include "toolkit/error.h"
#include "widgets/app.h"
#include "widgets/guard.h"
#include "widgets/message.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace editor {

namespace t = texts::randomGraph;
using Options = graph::RandomGraphOptions;

namespace {

// A new seed is below this: a number of at most four digits is easily said and written down.
constexpr quint32 newSeedBound = 10000;

} // namespace

graph::Graph makeRandomGraph(const Options& options, const QString& what)
{
    graph::Graph g = graph::randomGraph(options);
    // The vertices are placed in the viewer's panel area; `what` is passed on for placeVertices to
    // use.
    exchange::placeVertices(g, what, exchange::viewerPanelArea);
    return g;
}

// Tries the patterns in order and returns the first that fits maxNameLength. Example: count 12,
// seed 4711 gives "Véletlen 12 (mag 4711)", 22 characters; if that is too long, "Véletlen 12, mag
// 4711" (21) is tried next.
QString randomGraphName(const Options& options)
{
    const QString count = QString::number(options.count);
    const QString seed = QString::number(options.seed);
    // Filled in by hand: not every pattern names both.
    auto fill = [&](QString pattern) {
        // QString::arg would put the count into the lowest marker present, so "Mag %2" would get
        // the count instead of the seed; replace fills each marker only with its own value.
        return pattern.replace(QLatin1String("%1"), count).replace(QLatin1String("%2"), seed);
    };
    for (const QString& pattern : t::names) {
        const QString name = fill(pattern);
        if (name.size() <= graph::catalogue::maxNameLength)
            return name;
    }
    // No pattern fits: the last one is cut to the limit.
    return fill(t::names.last()).left(graph::catalogue::maxNameLength);
}

QString randomGraphFileName(const Options& options)
{
    // Example: count 12, seed 4711 gives "v12_4711.txt"; the length is not checked here.
    return t::fileName.arg(options.count).arg(options.seed);
}

RandomGraphDialog::RandomGraphDialog(QWidget* parent) : ModalDialog(parent)
{
    setWindowTitle(t::caption);
    setFont(widgets::uiFont(11));
    auto* column = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    countBox = new QSpinBox(this);
    countBox->setRange(Options::minCount, Options::maxCount);
    auto* countLabel = new QLabel(t::count, this);
    countLabel->setBuddy(countBox);
    grid->addWidget(countLabel, 0, 0);
    grid->addWidget(countBox, 0, 1);
    directedBox = new QCheckBox(t::directed, this);
    grid->addWidget(directedBox, 1, 0, 1, 2);
    weightedBox = new QCheckBox(t::weighted, this);
    grid->addWidget(weightedBox, 2, 0);
    auto* weights = new QHBoxLayout;
    minWeightBox = new QSpinBox(this);
    maxWeightBox = new QSpinBox(this);
    for (QSpinBox* box : {minWeightBox, maxWeightBox}) {
        // Any 32-bit weight can be entered; whether the range is usable is left to
        // checkRandomGraphOptions at OK.
        box->setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        // Room for the longest value and the arrows.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-2147483648")) + 32);
    }
    weights->addWidget(minWeightBox);
    weights->addWidget(new QLabel(t::weightsTo, this));
    weights->addWidget(maxWeightBox);
    grid->addLayout(weights, 2, 1);
    column->addLayout(grid);

    auto* edges = new QGroupBox(t::densityGroup, this);
    auto* edgeGrid = new QGridLayout(edges);
    densityButton = new QRadioButton(t::density, edges);
    densityBox = new QDoubleSpinBox(edges);
    densityBox->setRange(0.0, 1.0);
    densityBox->setDecimals(3);
    densityBox->setSingleStep(0.05);
    treeButton = new QRadioButton(t::tree, edges);
    connectedButton = new QRadioButton(t::connected, edges);
    edgeGrid->addWidget(densityButton, 0, 0);
    edgeGrid->addWidget(densityBox, 0, 1);
    edgeGrid->addWidget(treeButton, 1, 0, 1, 2);
    edgeGrid->addWidget(connectedButton, 2, 0, 1, 2);
    column->addWidget(edges);

    auto* seedRow = new QHBoxLayout;
    seedEdit = new QLineEdit(this);
    // Digits only; the value is checked against the largest seed at OK.
    seedEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,10}")), this));
    auto* seedLabel = new QLabel(t::seed, this);
    seedLabel->setBuddy(seedEdit);
    newSeedButton = new QPushButton(t::newSeed, this);
    seedRow->addWidget(seedLabel);
    seedRow->addWidget(seedEdit, 1);
    seedRow->addWidget(newSeedButton);
    column->addLayout(seedRow);
    auto* note = new QLabel(t::seedNote, this);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* buttons = new QHBoxLayout;
    okButton = new QPushButton(t::ok, this);
    cancelButton = new QPushButton(t::cancel, this);
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    column->addLayout(buttons);
    okButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    newSeedButton->setAutoDefault(false);

    connect(okButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { okClicked(); }));
    connect(cancelButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { done(resultCancel); }));
    connect(newSeedButton, &QPushButton::clicked, this, widgets::guarded([this](bool) { newSeedClicked(); }));
    // Each toggle of these buttons re-runs updateEnabled.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{weightedBox, densityButton, treeButton, connectedButton})
        connect(b, &QAbstractButton::toggled, this, [this](bool) { updateEnabled(); });

    Options defaults;
    // The starting seed is random below newSeedBound; the other choices are the defaults of
    // RandomGraphOptions.
    defaults.seed = QRandomGenerator::global()->bounded(newSeedBound);
    setOptions(defaults);
    // At least 360 pixels wide; the height is the layout's own.
    setFixedSize(std::max(360, sizeHint().width()), sizeHint().height());
}

Options RandomGraphDialog::options() const
{
    Options o;
    o.count = countBox->value();
    o.directed = directedBox->isChecked();
    o.weighted = weightedBox->isChecked();
    o.minWeight = minWeightBox->value();
    o.maxWeight = maxWeightBox->value();
    // Tree wins over Connected, and Density is taken when neither is checked.
    o.shape = treeButton->isChecked()        ? Options::Shape::Tree
              : connectedButton->isChecked() ? Options::Shape::Connected
                                             : Options::Shape::Density;
    // The box shows thousandths: rounded to them, the chance is exact in millionths.
    o.density = std::int32_t(std::lround(densityBox->value() * 1000)) * 1000;
    bool ok = false;
    const qulonglong seed = seedEdit->text().toULongLong(&ok);
    // A seed text that is not a number or is too large leaves the default seed of
    // RandomGraphOptions in place.
    if (ok && seed <= std::numeric_limits<std::uint32_t>::max())
        o.seed = std::uint32_t(seed);
    return o;
}

void RandomGraphDialog::setOptions(const Options& o)
{
    countBox->setValue(o.count);
    directedBox->setChecked(o.directed);
    weightedBox->setChecked(o.weighted);
    minWeightBox->setValue(o.minWeight);
    maxWeightBox->setValue(o.maxWeight);
    // The inverse of the conversion in options(), scaled by Options::certain.
    densityBox->setValue(double(o.density) / Options::certain);
    (o.shape == Options::Shape::Tree        ? treeButton
     : o.shape == Options::Shape::Connected ? connectedButton
                                            : densityButton)
        ->setChecked(true);
    seedEdit->setText(QString::number(o.seed));
    // Called directly because setChecked on a button that is already checked does not emit
    // toggled.
    updateEnabled();
}

QString RandomGraphDialog::refusal() const
{
    bool ok = false;
    // Checked here because options() silently keeps the default seed for a bad text; without this,
    // a bad seed would pass.
    const qulonglong seed = seedEdit->text().toULongLong(&ok);
    if (!ok || seed > std::numeric_limits<std::uint32_t>::max())
        return t::badSeed.arg(std::numeric_limits<std::uint32_t>::max());
    try {
        // The option checks signal failure by throwing toolkit::Error; its message becomes the
        // refusal.
        graph::checkRandomGraphOptions(options());
    } catch (const toolkit::Error& e) {
        return e.message();
    }
    return {};
}

void RandomGraphDialog::okClicked()
{
    const QString why = refusal();
    if (!why.isEmpty()) {
        widgets::showMessage(why);
        return;
    }
    done(resultOk);
}

void RandomGraphDialog::newSeedClicked()
{
    const QString old = seedEdit->text();
    QString seed;
    // Draws again until the text differs from the old one, so the button always changes the seed;
    // a non-numeric old text is left after the first draw.
    do
        seed = QString::number(QRandomGenerator::global()->bounded(newSeedBound));
    while (seed == old);
    seedEdit->setText(seed);
}

void RandomGraphDialog::updateEnabled()
{
    // The weight range only matters for a weighted graph, and the density box only for the Density
    // shape.
    minWeightBox->setEnabled(weightedBox->isChecked());
    maxWeightBox->setEnabled(weightedBox->isChecked());
    densityBox->setEnabled(densityButton->isChecked());
}

} // namespace editor
