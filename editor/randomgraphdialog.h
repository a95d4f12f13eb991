#pragma once
// "Véletlen gráf…": the choices of a random graph (vertex count, directed, weighted with a weight
// range, how dense, the seed), and the graph they give, laid out as an import lays out a graph
// without positions. The command line (cli.*) makes the same graph of the same choices.
#include "graph/graph.h"
#include "graph/randomgraph.h"
#include "widgets/modaldialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace editor {

// The graph of the options with its vertices placed in the viewer's graph panel (and so in the
// edit form too). `what` names it in a message when Graphviz fails.
graph::Graph makeRandomGraph(const graph::RandomGraphOptions& options, const QString& what);

// Suggestions for the catalogue entry of a random graph: a name that mentions the vertex count
// and the seed, and a file name, each at most as long as the catalogue keeps.
QString randomGraphName(const graph::RandomGraphOptions& options);
QString randomGraphFileName(const graph::RandomGraphOptions& options);

class RandomGraphDialog : public widgets::ModalDialog {
public:
    explicit RandomGraphDialog(QWidget* parent = nullptr);

    QSpinBox* countBox;
    QCheckBox* directedBox;
    QCheckBox* weightedBox;
    QSpinBox* minWeightBox;
    QSpinBox* maxWeightBox;
    QRadioButton* densityButton;
    QDoubleSpinBox* densityBox;
    QRadioButton* treeButton;
    QRadioButton* connectedButton;
    QLineEdit* seedEdit;
    QPushButton* newSeedButton;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The choices as the controls show them; the seed is read only when it is a valid number.
    graph::RandomGraphOptions options() const;
    void setOptions(const graph::RandomGraphOptions& options);
    // Why the choices cannot make a graph, or an empty text when they can.
    QString refusal() const;

    void okClicked();
    // A fresh seed, small enough to be said aloud in a class.
    void newSeedClicked();

private:
    void updateEnabled();
};

} // namespace editor
