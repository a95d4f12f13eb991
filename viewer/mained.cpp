/*
 * The main window Tmained: a catalogue grid and a column of buttons, each of which opens a
 * walkthrough window on the file of the selected catalogue entry. Clicks pass through
 * toolkit::guarded into handlers that call open. open asks selectedFile, which throws
 * toolkit::Error when there is nothing valid to open. createViewer makes the main window first,
 * which reads the catalogue as it is built, and then the four walkthrough windows as its children.
 * Until those pointers are set, open does nothing.
 */
#include "viewer/mained.h"

#include "graph/filenames.h"
#include "toolkit/error.h"
#include "viewer/dijkstrawindow.h"
#include "viewer/floydwindow.h"
#include "viewer/form2.h"
#include "viewer/szel.h"
#include "widgets/message.h"

#include <QApplication>

namespace viewer {

namespace texts {
const QString caption = QStringLiteral("Gráfok");
const QString algorithms = QStringLiteral("Algoritmusok:");
const QString depthFirst = QStringLiteral("Mélységi Bejárás");
const QString breadthFirst = QStringLiteral("Szélességi Bejárás");
const QString depth = QStringLiteral("Depth Bejárás");
const QString floyd = QStringLiteral("Floyd-Warshall algoritmus");
const QString dijkstra = QStringLiteral("Dijkstra algoritmus");
const QString exit = QStringLiteral("Kilépés");
const QString noEntry = QStringLiteral("A gráfok listája üres: nincs megnyitható gráf.");
const QString noSelection = QStringLiteral("Nincs kiválasztott gráf: kérem válasszon ki egy sort a listából.");
const QString noFileName =
    QStringLiteral("A kiválasztott sorban nincs fájlnév megadva, ezért a bejárás nem nyitható meg.");
} // namespace texts

Tmained::Tmained(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(texts::caption);
    grafok = new CatalogueGrid(this);
    grafok->setGeometry(16, 16, 489, 561);
    grafok->setCatalogue(&catalogue);
    Label1 = new QLabel(texts::algorithms, this);
    Label1->setGeometry(512, 16, 80, 13);
    // Every button sits at x 512 and is 22 high; only the top position and the enabled state vary.
    auto button = [this](const QString& caption, int top, bool enabled) {
        auto* b = new QPushButton(caption, this);
        // 135 rather than 129 pixels wide: the substitute face is wider than the classic one and
        // "Floyd-Warshall algoritmus" would be cut off.
        b->setGeometry(512, top, 135, 22);
        b->setEnabled(enabled);
        return b;
    };
    Button1 = button(texts::depthFirst, 40, true);
    Button2 = button(texts::breadthFirst, 64, true);
    // Button3 is disabled and has no click handler.
    Button3 = button(texts::depth, 88, false);
    Button4 = button(texts::floyd, 112, true);
    Button5 = button(texts::dijkstra, 136, true);
    exitbutt = button(texts::exit, 552, true);
    // Tab order runs from the grid to exit, then from Button1 down to Button5.
    setTabOrder(grafok, exitbutt);
    setTabOrder(exitbutt, Button1);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    connect(Button1, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button2Click(); }));
    connect(Button4, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button4Click(); }));
    connect(Button5, &QPushButton::clicked, this, toolkit::guarded([this](bool) { Button5Click(); }));
    connect(exitbutt, &QPushButton::clicked, this, toolkit::guarded([this](bool) { exitbuttClick(); }));
    resize(651, 613);
    move(155, 195);
    FormCreate();
}

Tmained::~Tmained()
{
    grafok->setCatalogue(nullptr); // the grid outlives the catalogue as a child widget
}

void Tmained::FormCreate()
{
    // Loading goes through the guard; only a non-empty message from the load is shown.
    toolkit::guard([this] {
        const QString message = catalogue.loadAtStart().message;
        if (!message.isEmpty())
            toolkit::showMessage(message);
    });
    // The first row is selected after loading, whatever the load reported.
    grafok->selectGridRow(1);
}

QString Tmained::selectedFile() const
{
    // The checks run in order: an empty catalogue, no selected row (0 or less), an entry without a
    // file name, and then the file-name check, which may also throw.
    if (catalogue.count() <= 0)
        throw toolkit::Error(texts::noEntry);
    const int row = grafok->selectedEntry();
    if (row <= 0)
        throw toolkit::Error(texts::noSelection);
    const CatalogueEntry& entry = catalogue.entry(row);
    if (entry.file.isEmpty())
        throw toolkit::Error(texts::noFileName);
    // Only a graph file of the working folder is opened.
    checkGraphFileName(entry.name, entry.file);
    return entry.file;
}

void Tmained::open(WalkFrame* window)
{
    // For a null window, selectedFile is not called, so a click then shows no error either.
    if (window)
        window->openOn(selectedFile());
}

void Tmained::Button1Click()
{
    open(Form2);
}

void Tmained::Button2Click()
{
    open(szel);
}

void Tmained::Button4Click()
{
    open(floyd);
}

void Tmained::Button5Click()
{
    open(dijkstra);
}

void Tmained::exitbuttClick()
{
    close();
}

std::unique_ptr<Tmained> createViewer()
{
    // The walkthrough windows need the main window as parent, so they are made after it and
    // assigned into its slots.
    auto mained = std::make_unique<Tmained>(); // reads the catalogue as it is created
    mained->Form2 = new TForm2(mained.get());
    mained->szel = new Tszel(mained.get());
    mained->floyd = new FloydWindow(mained.get());
    mained->dijkstra = new DijkstraWindow(mained.get());
    return mained;
}

int run(QApplication& app)
{
    const std::unique_ptr<Tmained> mained = createViewer();
    mained->show();
    return app.exec();
}

} // namespace viewer
