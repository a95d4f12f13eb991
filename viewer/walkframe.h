#pragma once
// The frame every walkthrough window is built on: free-floating panels moved by their navy
// caption bars and resized by a small grip; the controls (start, next, back, end, play, the
// timeline, the typed start vertex, saving the steps) with their shortcuts; the start-vertex
// pick; the listing whose highlight the user cannot move; the visited grid "Láttam"; and, for a
// walk that has something to say, a note under the controls. A run is recorded by the window's
// walk at the pick (or at once, for a walk without a start vertex), and the frame shows any of its
// pauses; after the end of a run a press on a vertex is the walk's to answer. A window derived
// from it only says how its own displays show a scene.
#include "toolkit/checked.h"
#include "toolkit/color.h"
#include "viewer/adjacencygrid.h"
#include "viewer/graphpanel.h"
#include "viewer/runpictures.h"
#include "walk/recording.h"
#include "walk/walk.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace viewer {

class StudentModes;
class LegendPanel;

// Colours of the walkthroughs and of the frame (0x00BBGGRR).
namespace colors {
using namespace walk::colors;
inline constexpr toolkit::Color bar = 0x800000; // navy caption bars
inline constexpr toolkit::Color barText = 0xFFFFFF;
inline constexpr toolkit::Color grip = 0xF0CAA6; // sky blue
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
    Q_OBJECT

public:
    static constexpr int size = 11;
    explicit PanelGrip(QWidget* parent);

signals:
    // The mouse on the grip, in the grip's own coordinates.
    void mousePressed(QPoint at);
    void mouseMoved(QPoint at);
    void mouseReleased();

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

    GraphPanel* bar; // the caption bar, a graph panel without a graph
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
    void barPressed(int x, int y);
    void barMoved(int x, int y);
    void barReleased();
    void gripPressed(int x, int y);
    void gripMoved(int x, int y);
    void gripReleased();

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

// Where a window puts its panels and what its explanation says.
struct PanelPlace {
    int left, top, width, height;
    QString caption;
    bool variant;
};

struct FrameLayout {
    QString caption;
    int left, top, clientWidth, clientHeight;
    std::vector<PanelPlace> panels; // in the order of WalkFrame::Place
    QString explanation;            // one paragraph, flowed to the panel's width
    // The visited panel holds the grid "Láttam"; without it, the window's own display.
    bool visitedGrid = true;
    // A third row of the controls' panel holds what the walk says (see walk::Walk::note).
    bool noteLine = false;
};

// The spin box of the typed start vertex: Enter makes the pick.
class VertexBox : public QSpinBox {
    Q_OBJECT

public:
    explicit VertexBox(QWidget* parent) : QSpinBox(parent) {}

signals:
    // Enter pressed, with the vertex typed.
    void entered(int vertex);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class WalkFrame : public QDialog {
public:
    static constexpr int maxVertices = graph::Graph::capacity;

    ~WalkFrame() override;

    // The panels by their place in the layout's list: the graph, the matrix, the listing, the
    // visited grid "Láttam" (or the window's own display), the window's own display, the
    // controls, the explanation, then any further displays of the window's own.
    enum Place : int {
        GraphPlace = 1,
        MatrixPlace,
        ListingPlace,
        VisitedPlace,
        OwnPlace,
        ControlsPlace,
        ExplanationPlace,
        SecondOwnPlace,
        ThirdOwnPlace
    };
    std::vector<FramePanel*> panels;
    FramePanel* panel(int place) const { return panels.at(std::size_t(place - 1)); }

    GraphPanel* graphPanel;
    AdjacencyGrid* matrixGrid;
    ListBox* listing;
    widgets::StringGrid* visitedGrid = nullptr; // none without a visited grid
    QPushButton* startButton;                   // "|<< Indítás": a new run, from the pick
    QPushButton* nextButton;                    // "Tovább >": the next pause
    QPushButton* endButton;                     // "Végeredmény >>|": the end of the run
    QPushButton* backButton;                    // "< Vissza": the pause before
    QPushButton* playButton;                    // "Lejátszás" / "Megállítás"
    QDoubleSpinBox* speedBox;                   // seconds a pause while playing
    QSlider* timeline;                          // every pause and the end of the run
    QLabel* stepLabel;                          // "lépés k / N"
    VertexBox* startVertexBox;                  // the start vertex typed at the pick
    QPushButton* saveStepsButton;               // "Lépések mentése…"
    QPushButton* pictureButton;                 // "Kép mentése…"
    QPushButton* handoutButton;                 // "Tanári anyag ▾": the menu of the two below
    QAction* worksheetAction;                   // "Feladatlap…"
    QAction* runPicturesAction;                 // "Futás mentése képekként…"
    QSpinBox* zoomBox;                          // "Nagyítás": the whole window's scale, in per cent
    QPushButton* fitButton;                     // "Beillesztés": the drawing fitted into its panel
    QLabel* noteLabel = nullptr;                // what the walk says; none without a note line
    QPlainTextEdit* explanationText;
    StudentModes* modes;           // "Kérdések" and "Gyakorlás": their check boxes and their panel
    LegendPanel* legend = nullptr; // "Jelmagyarázat", with the palette's check box
    // The explanation's lines as written; explanationText shows them as one paragraph.
    const QString explanation;

    // Window state, kept between showings and runs.
    PanelDrag drag;        // moving, sizing, mx, my
    bool runToEnd = false; // the end was asked for since the run's start
    int currentLine = 0;   // the listing line highlighted; -1 none

    // The scale of the whole window (panels, texts, markers, lines), for a projector: 100 to
    // 200 per cent, remembered for every walkthrough window and read again at every showing.
    static constexpr int minZoom = 100;
    static constexpr int maxZoom = 200;
    static constexpr int zoomStep = 10;
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    void zoomIn() { setZoom(zoom_ + zoomStep); }
    void zoomOut() { setZoom(zoom_ - zoomStep); }
    void zoomReset() { setZoom(minZoom); }
    // The view that shows the surface scaled while the scale is over 100 per cent; none before.
    QGraphicsView* zoomView() const { return zoomView_; }

    // Handlers.
    void startClicked();
    void fitClicked();
    void nextClicked();
    void endClicked();
    void backClicked();
    void playClicked();
    void firstPause();
    void listingClicked();
    void saveStepsClicked();
    void pictureClicked();
    void worksheetClicked();
    void runPicturesClicked();

    // The pick of the start vertex, by a marker or typed; ignored unless a pick waits.
    void pick(int vertex);
    // A press on a vertex after the end of a run: the walk's answer (a path) is shown until the
    // window shows another position of the run. Ignored at any other time.
    void answerClick(int vertex);
    // Shows position k of the recorded run (0 the first pause, pauseCount() the end).
    void goTo(int position);

    // A pick waits for the start vertex.
    bool picking() const { return picking_; }
    // A run is going on: the pick, or a pause of a recorded run.
    bool running() const;
    bool playing() const { return playTimer_.isActive(); }
    // The recorded run; pauseCount() and position() are 0 without one.
    bool hasRun() const { return recording_.has_value(); }
    int pauseCount() const { return recording_ ? recording_->pauseCount() : 0; }
    int position() const { return recording_ ? recording_->position() : 0; }
    // What the window shows.
    const walk::Scene& scene() const { return shown_; }
    const walk::Walk& walk() const { return *walk_; }
    // What the note line says, whole (the label may show it shortened).
    const QString& note() const { return note_; }

    // Writes the recorded run as a printable trace with its heading (see walk/trace.h).
    void saveTrace(const QString& fileName);
    // Writes the worksheet of the recorded run as a PDF (see viewer/worksheetpdf.h).
    void saveWorksheet(const QString& fileName);
    // Writes the chosen pauses of the recorded run as pictures into a folder (PNG) or a PDF file
    // (see viewer/runpictures.h); returns the files written.
    QStringList saveRunPictures(const RunPictureChoice& choice, const QString& target);
    // The graph's name, for headings: its catalogue entry's, or its file's.
    QString graphName() const;

    // The opening sequence for a graph file; throws toolkit::Error when the file cannot be read,
    // and the window is then not to be shown.
    void prepare(const QString& fileName);
    // The opening sequence, then the window shown modally; returns when it is closed.
    int openOn(const QString& fileName);

    void done(int result) override;

    // The surface the panels stand on, at the window's design size; the window shows it whole
    // where the screen has room, and scrolls over it where not.
    QWidget* surface() const { return surface_; }
    QScrollArea* scroller() const { return scroller_; }
    // Makes the surface the given size, and the window with it, inside its screen when shown.
    void setSurfaceSize(QSize size);
    // Places and sizes the window inside an available area of a screen, as its showing does.
    void fitTo(const QRect& available);

protected:
    WalkFrame(QWidget* parent, const FrameLayout& layout, std::unique_ptr<walk::Walk> walk);

    // What the window's opening sets up besides the frame's (its own grids' sizes).
    virtual void prepareDisplays() {}
    // Shows the window's own displays of a scene; `before` is what they show, and with `whole`
    // set they are written whatever they show.
    virtual void showOwn(const walk::Scene& scene, const walk::Scene& before, bool whole) = 0;

    // Takes another walk of the same listing (a variant of the window's own, such as one that
    // pauses more often) for the runs to come: a pick or a run going on is given up, and the
    // window shows the new walk's opening on the graph shown.
    void replaceWalk(std::unique_ptr<walk::Walk> walk);

    // Vertex count of the graph shown.
    int vertexCount() const { return graphPanel->graph.count; }
    // Column widths that show the grid's longest number whole, at least the given width.
    static void fitColumns(widgets::StringGrid& grid, int minWidth, int columns);

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class StudentModes;
    QString fileName_; // the graph file shown, for the names of saved files
    void buildControls(bool noteLine);
    // The handouts' button and its menu, in the second row from x; gives the x after it.
    int buildHandoutControls(int x, int top);
    // Shows a scene: the listing line, the vertex colours, the visited grid, the edge colours,
    // then the window's own displays; only what differs from what is shown, unless whole.
    void render(const walk::Scene& scene, bool whole);
    // Selects line n of the listing (-1: none); unless forced, only when it is not the line
    // selectedVertex last.
    void selectListingLine(int n, bool force = false);
    void setVertexColour(int v, toolkit::Color color);
    // Shows what the window shows in the palette in use (after the user changed it).
    void applyPalette();
    void updateControls();
    void stopPlay();
    void playStep();
    // Records a run from the start vertex (any for a walk without one) and shows its first pause,
    // or its end when that was asked for.
    void startRun(int start);
    void showNote(const QString& text);
    // Ends a pick or a run before the window closes or loads another graph.
    void leaveRun();
    // Forgets the run shown, before another graph is loaded.
    void forgetRun();

    // Shows the surface at the scale asked for; the remembered scale is not touched.
    void applyZoom(int percent);
    // The window's size at the present scale, before it is fitted to its screen.
    QSize scaledSize() const;
    void placeSurface();

    QScrollArea* scroller_;
    QWidget* surface_;
    QGraphicsView* zoomView_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    int zoom_ = minZoom;
    std::unique_ptr<walk::Walk> walk_;
    walk::Scene shown_;
    std::optional<walk::Recording> recording_;
    bool picking_ = false;
    bool failureShown_ = false; // the run's failure was shown in a message box
    QString note_;
    QTimer playTimer_;
    bool settingLine_ = false;
    bool settingTimeline_ = false;
    int shownLine_ = -1; // the listing line selectedVertex last; none at first
    int runStart_ = 0;   // the start vertex of the recorded run
};

} // namespace viewer
