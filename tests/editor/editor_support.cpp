#include "editor_support.h"

namespace editor_testing {

void EditorFixture::start(const std::vector<Entry>& entries)
{
    writeCatalogue(entries);
    windows = std::make_unique<editor::EditorWindows>();
}

void EditorFixture::openForm(int row)
{
    form().prepare(windows->mained->catalogue, row);
    form().show();
    QApplication::processEvents();
}

void EditorFixture::newGraph(const QString& name, const QString& file, bool directed, bool weighted, bool ok)
{
    editor::Tujgrf& dialog = *windows->ujgrf;
    OnShow script(&dialog, {[&] {
        typeText(dialog.namet, name);
        typeText(dialog.filen, file);
        // A click on the box at the left end of each check box.
        if (directed)
            QTest::mouseClick(dialog.irany, Qt::LeftButton, {}, QPoint(7, 12));
        if (weighted)
            QTest::mouseClick(dialog.suly, Qt::LeftButton, {}, QPoint(7, 12));
        QTest::mouseClick(ok ? dialog.Button1 : dialog.Button2, Qt::LeftButton);
        if (dialog.isVisible())
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    }});
    QTest::mouseClick(mained().ujbutt, Qt::LeftButton);
    EXPECT_EQ(script.showings(), 1);
}

void EditorFixture::writeLfCatalogue(const std::vector<Entry>& entries)
{
    QByteArray bytes = catalogueBytes(entries);
    bytes.replace("\r\n", "\n");
    testing_support::writeBytes(QStringLiteral("grafok.txt"), bytes);
}

} // namespace editor_testing
