#include "editor_support.h"

namespace editor_testing {

void EditorFixture::start(const std::vector<Entry>& entries)
{
    writeCatalogue(entries);
    windows = std::make_unique<editor::EditorWindows>();
}

void EditorFixture::openForm(int row)
{
    form().prepare(windows->mainWindow->catalogue, row);
    form().show();
    QApplication::processEvents();
}

void EditorFixture::newGraph(const QString& name, const QString& file, bool directed, bool weighted, bool ok)
{
    editor::NewGraphDialog& dialog = *windows->newGraphDialog;
    OnShow script(&dialog, {[&] {
        typeText(dialog.nameEdit, name);
        typeText(dialog.fileEdit, file);
        // A click on the box at the left end of each check box.
        if (directed)
            QTest::mouseClick(dialog.directedBox, Qt::LeftButton, {}, QPoint(7, 12));
        if (weighted)
            QTest::mouseClick(dialog.weightedBox, Qt::LeftButton, {}, QPoint(7, 12));
        QTest::mouseClick(ok ? dialog.okButton : dialog.cancelButton, Qt::LeftButton);
        if (dialog.isVisible())
            QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }});
    QTest::mouseClick(mainWindow().newButton, Qt::LeftButton);
    EXPECT_EQ(script.showings(), 1);
}

void EditorFixture::writeLfCatalogue(const std::vector<Entry>& entries)
{
    QByteArray bytes = catalogueBytes(entries);
    bytes.replace("\r\n", "\n");
    testing_support::writeBytes(QStringLiteral("grafok.txt"), bytes);
}

} // namespace editor_testing
