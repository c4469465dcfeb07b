// Feeds arbitrary bytes to the channel table reader and, when it takes them,
// puts the table through the channel editor onto a configuration at its
// start state. Besides the sanitizers' own checks: a refused table names
// where and why; a table the import takes exports to a table that reads
// again, and importing that export changes nothing more.
#include "base/Dialogs.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"

#include <cstdint>
#include <cstdlib>

namespace {
class NoDialogs : public Dialogs {
public:
    void Message(const QString &, const QString &, MessageIcon) override {}
    bool Confirm(const QString &, const QString &) override { return false; }
    std::optional<QString> OpenFileName(const FileDialogRequest &) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const FileDialogRequest &) override { return std::nullopt; }
    bool ChoosePrinter(QPrinter &) override { return false; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ChannelCsvParse parsed = ParseChannelCsv(bytes);
    if (!parsed.table) {
        if (parsed.fault.reason.isEmpty() || parsed.fault.row < 0 || parsed.fault.column < 0)
            std::abort();
        return 0;
    }
    for (int channel = 1; channel <= kCsvChannelRows; ++channel) {
        CheckChannelCells(channel, parsed.table->rows[size_t(channel - 1)]);
        CheckScanCell(channel, parsed.table->rows[size_t(channel - 1)]);
    }

    NoDialogs dialogs;
    ConfigurationSession session(dialogs);
    // Scanning on, so that the scan cells can change the scan list.
    session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
    if (ImportChannelCsv(session, *parsed.table))
        return 0;
    const RadioConfiguration imported = session.Configuration();
    const ChannelCsvParse again = ParseChannelCsv(ExportChannelCsv(imported));
    if (!again.table)
        std::abort();
    if (ImportChannelCsv(session, *again.table) || !(session.Configuration() == imported))
        std::abort();
    return 0;
}
