#pragma once
// A run saved as pictures, for slides: the graph as the walkthrough shows it at chosen pauses
// (every pause, every n-th, or the pauses at which the run asks its questions), each with the
// pause's step number, its listing line and what there is to say about it (the walk's note, the
// question asked there with its answer and explanation). As numbered PNG images in a folder
// ("lepes-001.png" …, numbered by the pause) or as one PDF of A4 landscape pages, one a pause.
#include "drawing/picture.h"
#include "walk/recording.h"
#include "walk/walk.h"
#include "widgets/modaldialog.h"

#include <QString>
#include <QStringList>
#include <vector>

class QRadioButton;
class QSpinBox;

namespace viewer {

struct RunPictureChoice {
    enum class Pauses { Every, EveryNth, Questions };
    enum class Format { Png, Pdf };
    Pauses pauses = Pauses::Every;
    int every = 5; // for EveryNth: the 1st, (1 + n)-th, (1 + 2n)-th … pause
    Format format = Format::Png;
};

// What one picture shows besides the graph.
struct Slide {
    int position = 0;  // the recording position of the pause
    QString title;     // "Lépés 7 / 42"
    QString line;      // the listing line, with its number
    QStringList texts; // the note, the question, its answer and why
};

// The recording positions of the chosen pauses, in order.
std::vector<int> chosenPauses(const walk::Walk& walk, const graph::Graph& graph, walk::Recording& recording,
                              const RunPictureChoice& choice);

// The slides of the chosen pauses. The recording's position is kept.
std::vector<Slide> runSlides(const walk::Walk& walk, const graph::Graph& graph, walk::Recording& recording,
                             const RunPictureChoice& choice);

// The PNG file names of the slides in a folder: "lepes-" and the pause number, padded to as many
// digits as the run's last pause has (at least three), ".png".
QStringList slideFileNames(const std::vector<Slide>& slides, int pauseCount);

// Writes the slides: PNG images into the folder `target` (each written whole or not at all; the
// folder must exist), or one PDF file `target`. The graph is drawn as `base` shows it, with the
// vertex and edge colours of each pause. Throws toolkit::Error with a Hungarian message; returns
// the files written.
QStringList saveRunPictures(const walk::Walk& walk, walk::Recording& recording, const drawing::GraphScene& base,
                            const std::vector<Slide>& slides, RunPictureChoice::Format format, const QString& target);

// Asks which pauses and in what form.
class RunPicturesDialog : public widgets::ModalDialog {
public:
    RunPicturesDialog(QWidget* parent, bool hasQuestions, int pauseCount);
    RunPictureChoice choice() const;

    QRadioButton* everyButton;
    QRadioButton* everyNthButton;
    QSpinBox* everyBox;
    QRadioButton* questionsButton;
    QRadioButton* pngButton;
    QRadioButton* pdfButton;
};

} // namespace viewer
