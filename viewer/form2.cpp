/*
 * Runs the depth-first traversal as a recursive function that follows the shown Pascal listing. It
 * pauses through stepwait before each line and repaints the call stack, the output, the Láttam
 * array and the graph's colours. prepare loads the graph and resets the displays. runAlgorithm
 * clears seen, the output and depth, then calls visit on the chosen start. visit keeps its frames
 * in stackv and stacki at index depth. showstack, showout, showtree and colourVertices read only
 * these members, so each change is made before the matching show call.
 */
#include "viewer/form2.h"

#include "toolkit/app.h"

#include <QListWidgetItem>

namespace viewer {

namespace {

namespace texts {
const QString caption = QStringLiteral("Mélységi bejárás");
const QString graph = QStringLiteral("A gráf");
const QString matrix = QStringLiteral("A gráf szomszédsági mátrixa");
const QString algorithm = QStringLiteral("Az algoritmus");
const QString seen = QStringLiteral("A \"Láttam\" tömb");
const QString stack = QStringLiteral("Verem");
const QString controls = QStringLiteral("Irányítás");
const QString explanation = QStringLiteral("Magyarázat");
const QString output = QStringLiteral("Kimenet:");
const QString outputStart = QStringLiteral(" _");
const QString outputEnd = QStringLiteral("_");
// Glued around the vertex and the loop index to form one line of the stack list.
const QString stackCall = QStringLiteral(". Bejár_Mélységben(");
const QString stackLoop = QStringLiteral(") i:");
// showline selects rows counted from 0, so row 3 is the Láttam line and row 8 is "end;".
const QStringList listing = {
    QStringLiteral("procedure Bejár_Mélységben(Szögpont:Integer);"),
    QStringLiteral("var i:integer;"),
    QStringLiteral("begin"),
    QStringLiteral("     Láttam[Szögpont]:=true;"),
    QStringLiteral("     Write(Szögpont,' ');"),
    QStringLiteral("     for i:=1 to Szögpontszám do"),
    QStringLiteral("         if (Mátrix[Szögpont,i]<>0)and(not Láttam[i]) then"),
    QStringLiteral("          Bejár_Mélységben(i);"),
    QStringLiteral("end;"),
};
const QStringList memo = {
    QStringLiteral("A mélységi bejárás lényege az, hogy adott "),
    QStringLiteral("csúcsból kiindulva igyekszünk a legtávolabbi "),
    QStringLiteral("csúcshoz, a \"legmélyebbre\" elérni. A mélységi "),
    QStringLiteral("keresés az u csúcshoz tartozó összes élt "),
    QStringLiteral("megvizsgálja, és az elsö megtalált él mentén, mely "),
    QStringLiteral("egy fel nem derített v csúcshoz vezet, eljut a v "),
    QStringLiteral("csúcshoz, ahonnan újabb éleket és fel nem "),
    QStringLiteral("derített csúcsokat keres. Ha nem talál, akkor "),
    QStringLiteral("visszalép az elözö csúcsra és az utóbbi csúcs egy "),
    QStringLiteral("újabb, fel nem derített szomszédját keresi meg."),
};
} // namespace texts

// Listing lines at which the traversal pauses.
enum Line { LineSeen = 3, LineWrite = 4, LineFor = 5, LineIf = 6, LineCall = 7, LineEnd = 8 };

FrameLayout windowLayout()
{
    // Caption, position 174,145, client size 760×546, then eight panel places. By number, panel(1)
    // to panel(8) are the graph, matrix, listing, Láttam, stack, controls, explanation and output.
    return {texts::caption,
            174,
            145,
            760,
            546,
            {{{8, 8, 369, 257, texts::graph, false},
              {384, 8, 369, 257, texts::matrix, false},
              {8, 384, 265, 148, texts::algorithm, false},
              {280, 440, 473, 92, texts::seen, false},
              {280, 272, 217, 161, texts::stack, false},
              {8, 272, 265, 57, texts::controls, false},
              {504, 272, 249, 161, texts::explanation, false},
              {8, 336, 265, 42, texts::output, true}}},
            texts::listing,
            texts::memo};
}

} // namespace

TForm2::TForm2(QWidget* parent) : WalkFrame(parent, windowLayout())
{
    // The call stack list, with 13-pixel rows, goes into panel 5.
    callst = new ListBox(13);
    panel(5)->setContent(callst);

    // Starts as " _"; showout later shows, for example, " 2 5 _".
    lb = new QLabel(texts::outputStart);
    lb->setFont(toolkit::uiFont(13));
    lb->setAutoFillBackground(true);
    QPalette palette = lb->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    lb->setPalette(palette);
    lb->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel(8)->setContent(lb);
}

// loadgraph must come first: setupLattam and the matrix read the new vertex count and graph. The
// remembered edge colours belong to the old graph and are dropped.
void TForm2::prepare(const QString& fileName)
{
    callst->clear();
    shownStack_.clear();
    dispg->loadgraph(fileName);
    treeColoured_.clear();
    setupLattam();
    matr->showgraf(dispg->graf);
}

void TForm2::runAlgorithm(int s)
{
    // The output is emptied by resetting outcount; the entries in out are left as they are.
    outcount = 0;
    for (int v = 1; v <= vertexCount(); ++v)
        seen[v] = false;
    showseen();
    depth = 0;
    showout();
    // The run's first showtree resets every edge colour, not only the ones it remembers.
    treeClearAll_ = true;
    visit(s);
}

void TForm2::visit(int a)
{
    // Pushes a frame. stacki 0 means the loop over neighbours has not started yet.
    depth = toolkit::checkedAdd(depth, 1);
    stackv[depth] = a;
    stacki[depth] = 0;
    showstack();
    // The highlighted line is the one about to run: the pause comes before its effect.
    showline(LineSeen);
    stepwait();

    seen[a] = true;
    showseen();
    showline(LineWrite);
    stepwait();

    outcount = toolkit::checkedAdd(outcount, 1);
    out[outcount] = a;
    showout();
    showline(LineFor);
    stepwait();

    const int n = vertexCount();
    // The matrix is indexed from 1. at() checks the bounds of both the row and the column.
    const auto& row = dispg->graf.matrix.at(std::size_t(a));
    for (int i = 1; i <= n; ++i) {
        // Records the neighbour being examined, so the stack list and the examined edge show it.
        stacki[depth] = i;
        showstack();
        showline(LineIf);
        showtree();
        stepwait();
        if (row.at(std::size_t(i)) != 0 && !seen[i]) {
            showline(LineCall);
            stepwait();
            // Each nested visit pops its own frame before returning, so the loop resumes at the
            // same depth.
            visit(i);
        }
    }

    depth = toolkit::checkedAdd(depth, -1);
    showstack();
    showline(LineEnd);
    stepwait();
}

void TForm2::showstack()
{
    // Only the lines that differ from what the list shows are written.
    for (int k = 1; k <= depth; ++k) {
        const std::pair<int, int> entry{stackv[k], stacki[k]};
        const auto index = std::size_t(k - 1);
        if (index < shownStack_.size() && shownStack_[index] == entry)
            continue;
        const QString text = QString(k - 1, QLatin1Char(' ')) + QString::number(k) + texts::stackCall
                             + QString::number(entry.first) + texts::stackLoop + QString::number(entry.second);
        if (index < shownStack_.size()) {
            callst->item(k - 1)->setText(text);
            shownStack_[index] = entry;
        } else {
            callst->addItem(text);
            shownStack_.push_back(entry);
        }
    }
    // Removes the list lines left over from frames that have returned. max guards against a
    // negative depth.
    while (int(shownStack_.size()) > std::max(depth, 0)) {
        delete callst->takeItem(int(shownStack_.size()) - 1);
        shownStack_.pop_back();
    }
}

void TForm2::showout()
{
    // Example: outcount 3 with out = 2, 5, 1 gives " 2 5 1 _".
    QString text = QStringLiteral(" ");
    for (int k = 1; k <= outcount; ++k)
        text += QString::number(out[k]) + QLatin1Char(' ');
    text += texts::outputEnd;
    lb->setText(text);
}

void TForm2::showtree()
{
    auto& colour = dispg->edgecolor;
    const int n = vertexCount();
    // Only edges painted last time are reset, except after runAlgorithm, when every edge is reset
    // once.
    if (treeClearAll_) {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                colour.at(std::size_t(i)).at(std::size_t(j)) = colors::edgeIdle;
        treeClearAll_ = false;
    } else {
        for (const auto& [i, j] : treeColoured_)
            colour.at(std::size_t(i)).at(std::size_t(j)) = colors::edgeIdle;
    }
    treeColoured_.clear();
    const bool directed = dispg->graf.directed;
    // Every painted edge is remembered for the next reset. In an undirected graph both directions
    // are painted and remembered.
    auto paint = [&](int i, int j, toolkit::Color c) {
        colour.at(std::size_t(i)).at(std::size_t(j)) = c;
        treeColoured_.emplace_back(i, j);
        if (!directed) {
            colour.at(std::size_t(j)).at(std::size_t(i)) = c;
            treeColoured_.emplace_back(j, i);
        }
    };
    // The chain of calls stackv[1] → stackv[2] → … → stackv[depth] is drawn as the path.
    for (int k = 1; k <= depth - 1; ++k)
        paint(stackv[k], stackv[k + 1], colors::edgePath);
    // The edge from the innermost vertex to the neighbour under test. showtree runs only inside
    // the loop, where stacki is at least 1.
    paint(stackv[depth], stacki[depth], colors::edgeExamined);
    dispg->invalidateSurface();
}

void TForm2::colourVertices()
{
    const int n = vertexCount();
    // With no frame, 0 matches no vertex, so nothing is marked current.
    const int innermost = depth > 0 ? stackv[depth] : 0;
    for (int v = 1; v <= n; ++v) {
        if (v == innermost)
            setVertexColour(v, colors::current);
        else if (seen[v])
            setVertexColour(v, colors::visited);
        else
            setVertexColour(v, colors::white);
    }
}

} // namespace viewer
