#include "editor_support.h"

#include "toolkit/text.h"

namespace editor_testing {

QByteArray catalogueBytes(const std::vector<Entry>& entries)
{
    QByteArray out = QByteArray::number(qsizetype(entries.size())) + "\r\n";
    for (const Entry& e : entries) {
        out += toolkit::toCp1250(e.name) + "\r\n";
        out += toolkit::toCp1250(e.file) + "\r\n";
        out += QByteArray::number(e.vertices) + "\r\n";
        out += QByteArray::number(e.edges) + "\r\n";
        out += QByteArray(e.directed ? "1" : "0") + "\r\n";
        out += QByteArray(e.weighted ? "1" : "0") + "\r\n";
    }
    return out;
}

void writeCatalogue(const std::vector<Entry>& entries)
{
    testing_support::writeBytes(QStringLiteral("grafok.txt"), catalogueBytes(entries));
}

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

} // namespace editor_testing
