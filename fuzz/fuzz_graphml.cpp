// The GraphML importer on any bytes: it refuses them with a short message or imports a graph that
// exports to GraphML and imports back the same.
#include "roundtrip.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::checkImport(exchange::Format::GraphML, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
