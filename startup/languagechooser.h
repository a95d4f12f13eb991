#pragma once
// The choice of the interface's language in each main window: a list of the languages, each named
// in itself. A choice is remembered for the next runs and takes effect when the program starts
// again (the windows are made in one language).
#include <QComboBox>

namespace startup {

class LanguageChooser : public QComboBox {
    Q_OBJECT
public:
    explicit LanguageChooser(QWidget* parent = nullptr);

signals:
    // The user chose the language with this code ("hu", "en"); it has been remembered.
    void languageChosen(const QString& code);

private:
    void choose(int index);
};

} // namespace startup
