// The catalogue reader on any bytes: it either refuses them with an Error or reads entries that
// save and read back to the same entries, without a note the second time.
#include "graph/catalogue.h"
#include "toolkit/error.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    graph::Catalogue list;
    QString note;
    try {
        note = list.loadBytes(bytes, QStringLiteral("grafok.txt"));
    } catch (const toolkit::Error& e) {
        if (e.message().isEmpty() || e.message().size() > 400)
            std::abort(); // every refusal says why, briefly
        return 0;
    }
    if (note.size() > 400)
        std::abort();
    for (const graph::CatalogueEntry& e : list.entries())
        if (e.name.size() > graph::catalogue::maxNameLength || e.file.size() > graph::catalogue::maxNameLength)
            std::abort();
    for (const graph::LongName& n : list.longNames())
        if (n.entry < 1 || n.entry > list.count() || n.length <= graph::catalogue::maxNameLength)
            std::abort();
    const QByteArray saved = list.toBytes(); // whatever was read can be written
    graph::Catalogue again;
    if (!again.loadBytes(saved, QStringLiteral("again.txt")).isEmpty() || !again.longNames().empty())
        std::abort();
    if (again.entries() != list.entries() || again.toBytes() != saved)
        std::abort();
    return 0;
}
