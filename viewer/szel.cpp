/*
 * Breadth-first traversal window: it gives the window layout, the listing and the memo text.
 * runAlgorithm replays the listed procedure, marking each listing line and pausing at every
 * stepwait. The queue is a 1-based array with qhead and qtail. showqueue draws it into a three-row
 * grid (position numbers, contents, head and tail marks), and colourVertices colours each vertex
 * by where it stands in that array relative to qhead.
 */
#include "viewer/szel.h"

#include "toolkit/app.h"

#include <array>

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Szélességi bejárás");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString seen = QStringLiteral("A \"Láttam\" tömb");
const QString queue = QStringLiteral("A várakozási sor");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString loop = QStringLiteral("i");
const QString loopStart = QStringLiteral("   i:");
const QString loopValue = QStringLiteral("   i: ");
const QString head = QStringLiteral("K");
const QString tail = QStringLiteral("V");
const QStringList listing = {
    QStringLiteral("procedure Bejár_Szélességben(Szögpont:Integer);"),
    QStringLiteral("var i:integer;"),
    QStringLiteral("begin"),
    QStringLiteral("     Push(Szögpont); Láttam[Szögpont]:=true;"),
    QStringLiteral("     repeat"),
    QStringLiteral("        Szögpont:=Pop();"),
    QStringLiteral("        for i:=1 to Szögpontszám do"),
    QStringLiteral("            if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then begin"),
    QStringLiteral("                 Push(i);"),
    QStringLiteral("                 Láttam[i]:=true"),
    QStringLiteral("            end;"),
    QStringLiteral("     until a_sor_ures();"),
    QStringLiteral("end;"),
};
const QStringList memo = {
    QStringLiteral("A szélességi bejárás lényege az, hogy egy adott u csúcsból kiindulva bejárjuk a "),
    QStringLiteral("szomszédjait, majd a bejárt szomszédokat sorra vesszük, és bejárjuk minden szomszéd "),
    QStringLiteral("bejáratlan szomszédját, és így tovább. A Szélességi keresés megvalósításához szükség "),
    QStringLiteral("van egy várakozási sorra. Amiután ez lefutott, a statikusan lefoglalt várakozási sorban "),
    QStringLiteral("megmaradnak bejárási sorrendben a szögpontok.A Push és a Pop eljárások egy "),
    QStringLiteral("Szögpontnak a várakozási sorba való betevésére, illetve az abból való kivevésre "),
    QStringLiteral("szolgálnak. az a_sor_ures fuggvény visszaadja, hogy a várakozási sor üres-e."),
};
} // namespace texts

// Listing lines at which the traversal pauses.
enum Line { LinePush = 3, LineRepeat = 4, LinePop = 5, LineFor = 6, LineIf = 7, LinePushI = 8, LineSeenI = 9,
            LineEndIf = 10, LineUntil = 11 };

// Counting from 1, the fifth and eighth panel entries are the queue and the "i" panels; the
// constructor fills them through panel(5) and panel(8), so the order of entries matters.
FrameLayout windowLayout()
{
    return {texts::caption,
            263,
            123,
            766,
            630,
            {{{8, 8, 369, 257, texts::graph, false},
              {384, 8, 369, 257, texts::matrix, false},
              {8, 272, 297, 201, texts::algorithm, false},
              {312, 400, 441, 92, texts::seen, false},
              {312, 496, 441, 113, texts::queue, true},
              {24, 552, 265, 57, texts::controls, false},
              {312, 272, 441, 121, texts::explanation, false},
              {136, 488, 65, 57, texts::loop, true}}},
            texts::listing,
            texts::memo};
}

} // namespace

Tszel::Tszel(QWidget* parent) : WalkFrame(parent, windowLayout())
{
    // Row 0 is the fixed header with queue positions, row 1 holds the queued vertex, and row 2
    // holds the head or tail mark; prepare sets one column per vertex.
    fiffo = new toolkit::StringGrid;
    fiffo->setFixedCols(0);
    fiffo->setFixedRows(1);
    fiffo->setRowCountAll(3);
    fiffo->setColCount(1);
    fiffo->setDefaultColWidth(25);
    fiffo->setDefaultRowHeight(20);
    panel(5)->setContent(fiffo);

    iii = new QLabel(texts::loopStart);
    iii->setFont(toolkit::uiFont(20));
    iii->setAutoFillBackground(true);
    QPalette palette = iii->palette();
    palette.setColor(QPalette::Window, Qt::white);
    iii->setPalette(palette);
    iii->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel(8)->setContent(iii);
}

void Tszel::prepare(const QString& fileName)
{
    // Loading a graph resets the seen array, numbers the header columns 1 to n, clears the other
    // two rows and shows the adjacency matrix.
    dispg->loadgraph(fileName);
    setupLattam();
    const int n = vertexCount();
    // The grid keeps at least one column, even for a graph with no vertices.
    fiffo->setColCount(std::max(1, n));
    for (int p = 1; p <= n; ++p) {
        fiffo->setCell(p - 1, 0, QString::number(p));
        fiffo->setCell(p - 1, 1, QString());
        fiffo->setCell(p - 1, 2, QString());
    }
    matr->showgraf(dispg->graf);
}

void Tszel::runAlgorithm(int s)
{
    const int n = vertexCount();
    // All vertices start unseen, and qtail 0 makes showqueue draw an empty queue before the first
    // push.
    for (int v = 1; v <= n; ++v)
        seen[v] = false;
    showseen();
    qtail = 0;

    // Each showline marks the listing line about to run, and stepwait pauses there before its
    // effect is applied.
    showline(LinePush);
    showLoopVariable(0);
    stepwait();

    // The start vertex takes slot 1; qhead == qtail == 1 means one entry is waiting, and the queue
    // is empty once qhead passes qtail.
    queue[1] = s;
    qhead = 1;
    qtail = 1;
    seen[s] = true;
    showqueue();
    showseen();
    showline(LineRepeat);
    stepwait();

    do {
        showline(LinePop);
        stepwait();

        // Pop reads at qhead and advances it, but entries are never removed, so the array keeps
        // the visiting order the memo describes.
        const int v = queue[qhead];
        qhead = toolkit::checkedAdd(qhead, 1);
        showqueue();
        showline(LineFor);
        stepwait();

        // The adjacency row is 1-based, like the loop index, and at() checks the bounds.
        const auto& row = dispg->graf.matrix.at(std::size_t(v));
        for (int i = 1; i <= n; ++i) {
            showline(LineIf);
            showLoopVariable(i);
            stepwait();
            // A vertex is marked seen when it is pushed, so each vertex enters the queue at most
            // once and qtail never exceeds n. For example, with s=1 and edges 1-2 and 1-3: pop 1
            // (qhead 2), push 2 and 3 (qtail 3), pop 2, pop 3, and qhead 4 > qtail 3 ends the run.
            if (row.at(std::size_t(i)) != 0 && !seen[i]) {
                showline(LinePushI);
                stepwait();

                qtail = toolkit::checkedAdd(qtail, 1);
                queue[qtail] = i;
                showqueue();
                showline(LineSeenI);
                stepwait();

                seen[i] = true;
                showseen();
                showline(LineEndIf);
                stepwait();
            }
        }

        showline(LineUntil);
        stepwait();
    } while (qhead <= qtail);
}

void Tszel::afterRun()
{
    // After the run every vertex goes back to white.
    for (int v = 1; v <= vertexCount(); ++v)
        setVertexColour(v, colors::white);
}

void Tszel::showLoopVariable(int i)
{
    iii->setText(texts::loopValue + QString::number(i));
}

void Tszel::showqueue()
{
    // Every column is written with what it must show; the grid leaves unchanged cells alone.
    const int columns = fiffo->colCount();
    for (int c = 0; c < columns; ++c) {
        const int p = c + 1;
        // Column c shows queue[c+1] up to qtail and is blank after that. The tail mark wins when
        // head and tail fall on the same column: qhead 2 with qtail 3 puts K over column 1 and V
        // over column 2.
        fiffo->setCell(c, 1, p <= qtail ? QString::number(queue[p]) : QString());
        QString mark;
        if (c == qtail - 1)
            mark = texts::tail;
        else if (c == qhead - 1)
            mark = texts::head;
        fiffo->setCell(c, 2, mark);
    }
}

void Tszel::colourVertices()
{
    const int n = vertexCount();
    // The array is indexed from 1 up to maxVertices; vertices that were never queued stay white.
    std::array<toolkit::Color, maxVertices + 1> colour;
    for (int v = 1; v <= n; ++v)
        colour.at(std::size_t(v)) = colors::white;
    // The entry at qhead-1, the one popped last, gets colors::visited, earlier entries get
    // colors::current, and entries from qhead on get colors::waiting. For example, qhead 3 with
    // qtail 4 gives queue[1] current, queue[2] visited, and queue[3] and queue[4] waiting.
    for (int p = 1; p <= qtail; ++p) {
        toolkit::Color c = colors::waiting;
        if (p == qhead - 1)
            c = colors::visited;
        else if (p < qhead - 1)
            c = colors::current;
        colour.at(std::size_t(queue[p])) = c;
    }
    for (int v = 1; v <= n; ++v)
        setVertexColour(v, colour.at(std::size_t(v)));
}

} // namespace viewer
