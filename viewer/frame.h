#pragma once
// The frame both walkthrough windows are built on: free-floating panels moved by their navy
// caption bars and resized by a small grip, the three control buttons, the step gate, the
// start-vertex pick, the listing whose highlight the user cannot move, the visited grid
// "Láttam" and the colours. A window derived from it adds its algorithm, its own displays and
// its colouring rule.
#include "toolkit/checked.h"
#include "toolkit/color.h"
#include "toolkit/stringgrid.h"
#include "viewer/grafgrid.h"
#include "viewer/grafp.h"

#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace viewer {

// Colours of the walkthroughs and of the frame (0x00BBGGRR).
namespace colors {
inline constexpr toolkit::Color white = 0xFFFFFF;       // vertex not reached
inline constexpr toolkit::Color visited = 0x92FEEE;     // depth-first: visited; breadth-first: taken last
inline constexpr toolkit::Color current = 0xC8FF91;     // depth-first: innermost call; breadth-first: taken earlier
inline constexpr toolkit::Color waiting = 0xFF91C8;     // breadth-first: waiting in the queue
inline constexpr toolkit::Color edgeIdle = 0x000000;    // black
inline constexpr toolkit::Color edgePath = 0xFF0000;    // blue
inline constexpr toolkit::Color edgeExamined = 0x0000FF; // red
inline constexpr toolkit::Color bar = 0x800000;         // navy caption bars
inline constexpr toolkit::Color barText = 0xFFFFFF;
inline constexpr toolkit::Color grip = 0xF0CAA6;        // sky blue
inline constexpr toolkit::Color gripPen = 0x800000;
inline constexpr toolkit::Color graphBackground = 0xF4DAC1;
} // namespace colors

// What the bars and grips of one window share while the mouse is held on one of them.
struct PanelDrag {
    bool moving = false;
    bool sizing = false;
    int mx = 0;
    int my = 0;
};

// The sizing grip: an 11 x 11 rectangle on a caption bar.
class PanelGrip : public QWidget {
public:
    static constexpr int size = 11;
    explicit PanelGrip(QWidget* parent);

    std::function<void(int x, int y)> onMouseDown;
    std::function<void(int x, int y)> onMouseMove;
    std::function<void(int x, int y)> onMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A floating panel: raised 1-pixel bevel, its content filling the client area above the caption
// bar, the caption bar along the bottom with the grip on it. Ordinary panels come to the front
// when their bar or grip is pressed and keep a minimum size; variant panels do neither.
class FramePanel : public QWidget {
public:
    static constexpr int barHeight = 22;
    static constexpr int minWidth = 30;
    static constexpr int gripTop = 8;
    static constexpr int gripFromRight = 14;

    FramePanel(QWidget* parent, PanelDrag& drag, const QString& caption, bool variant);

    Tgrafp* bar;     // the caption bar, a graph panel without a graph
    PanelGrip* grip; // on the bar
    QWidget* content = nullptr;

    bool variant() const { return variant_; }
    void setContent(QWidget* widget);
    // The panel's width and height as the sizing arithmetic sees them; a variant panel may be
    // shrunk to zero or below, while the widget itself is never given less than zero.
    int panelWidth() const { return width_; }
    int panelHeight() const { return height_; }
    void setPanelGeometry(int left, int top, int width, int height);
    void setPanelSize(int width, int height);

    // One set of handlers serves every bar and every grip.
    void grafpMouseDown(int x, int y);
    void grafpMouseMove(int x, int y);
    void grafpMouseUp();
    void ShapeMouseDown(int x, int y);
    void ShapeMouseMove(int x, int y);
    void ShapeMouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layoutChildren();

    PanelDrag& drag_;
    bool variant_;
    int width_ = 0;
    int height_ = 0;
};

// A list box whose items are a fixed number of pixels high.
class ListBox : public QListWidget {
public:
    explicit ListBox(int itemHeight, QWidget* parent = nullptr);
    int itemHeight() const { return itemHeight_; }

private:
    int itemHeight_;
};

// Where a window puts its panels and what its listing and explanation say.
struct PanelPlace {
    int left, top, width, height;
    QString caption;
    bool variant;
};

struct FrameLayout {
    QString caption;
    int left, top, clientWidth, clientHeight;
    std::array<PanelPlace, 8> panels; // Panel1 .. Panel8
    QStringList listing;
    QStringList explanation;
};

class WalkFrame : public QDialog {
public:
    static constexpr int maxVertices = Tgraf::capacity;

    ~WalkFrame() override;

    // Panels: Panel1 the graph, Panel2 the matrix, Panel3 the listing, Panel4 "Láttam",
    // Panel6 the buttons, Panel7 the explanation; Panel5 and Panel8 hold the window's own
    // displays.
    std::array<FramePanel*, 8> panels{};
    FramePanel* panel(int k) const { return panels.at(std::size_t(k - 1)); }

    Tgrafp* dispg;
    TGrafGrid* matr;
    ListBox* prg;
    toolkit::StringGrid* lattam;
    QPushButton* indbutt;
    QPushButton* nextbutt;
    QPushButton* endbutt;
    QPlainTextEdit* Memo1;

    // Window state, kept between showings and runs.
    PanelDrag drag; // moving, sizing, mx, my
    bool stepgo = false;
    bool runtoend = false;
    int curline = 0;
    toolkit::CheckedArray<bool, 1, maxVertices> seen;

    // Handlers.
    void indbuttClick();
    void nextbuttClick();
    void endbuttClick();
    void prgClick();

    void stepwait();
    void showline(int n);
    void showseen();

    // A run is going on (the pick included).
    bool running() const { return running_; }

    // The opening sequence for a graph file; throws toolkit::Error when the file cannot be read,
    // and the window is then not to be shown.
    virtual void prepare(const QString& fileName) = 0;
    // The opening sequence, then the window shown modally; returns when it is closed.
    int openOn(const QString& fileName);

    void reject() override;

protected:
    WalkFrame(QWidget* parent, const FrameLayout& layout);

    // The window's algorithm from the start vertex s, with its pauses.
    virtual void runAlgorithm(int s) = 0;
    // The window's colouring of the vertex markers, done by showline.
    virtual void colourVertices() = 0;
    // What the window does after showline(-1) at the end of a run.
    virtual void afterRun() {}

    // Vertex count of the graph shown.
    int vertexCount() const { return dispg->graf.count; }
    // Sets a marker's fill, touching it only when the colour changes.
    void setVertexColour(int v, toolkit::Color color);
    // The visited grid for the graph just loaded: vertex numbers and "F".
    void setupLattam();

    void closeEvent(QCloseEvent* event) override;

private:
    // Selects line n of the listing (-1: none); unless forced, only when it is not the line
    // selected last.
    void selectListingLine(int n, bool force = false);
    void endRun();

    bool running_ = false;
    bool closePending_ = false;
    bool settingLine_ = false;
    int shownLine_ = -1; // the listing line selected last; none at first
};

} // namespace viewer
