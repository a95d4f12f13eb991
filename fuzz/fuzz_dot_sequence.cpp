// Two DOT imports in one process: whatever the first one read (a second graph, an open string, a
// syntax error), the second gives what it gives alone. The input is the two texts with a line
// "%%" between them; without that line it is cut in the middle.
#include "roundtrip.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray separator("\n%%\n");
    const qsizetype at = bytes.indexOf(separator);
    const QByteArray first = at >= 0 ? bytes.left(at) : bytes.left(bytes.size() / 2);
    const QByteArray second = at >= 0 ? bytes.mid(at + separator.size()) : bytes.mid(bytes.size() / 2);
    const QByteArray alone = fuzzing::outcome(exchange::Format::Dot, second);
    fuzzing::outcome(exchange::Format::Dot, first);
    if (fuzzing::outcome(exchange::Format::Dot, second) != alone)
        std::abort();
    return 0;
}
