// Feeds arbitrary bytes to the configuration file reader. Besides the
// sanitizers' own checks: a refused file names its problem, and a file the
// reader takes is written back by the writer into bytes that read as the same
// items and write again to the same bytes.
#include "files/ConfigurationFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DecodeResult read = ConfigurationFile::Decode(bytes);
    if (!read.file) {
        if (read.problem == ReadProblem::None)
            std::abort();
        return 0;
    }
    if (read.problem != ReadProblem::None)
        std::abort();
    const std::optional<QByteArray> written = read.file->Encode();
    if (!written)
        std::abort();
    const DecodeResult back = ConfigurationFile::Decode(*written);
    if (!back.file || !(*back.file == *read.file))
        std::abort();
    if (back.file->Encode() != written)
        std::abort();
    return 0;
}
