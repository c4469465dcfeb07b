// Feeds arbitrary bytes to the channel table reader, or to the reader of
// channel lists in the generic CSV layout when their first row names its
// columns, and puts what it takes through the channel editor onto a
// configuration at its start state. Besides the sanitizers' own checks: a
// refused table or list names where and why; what the import takes exports
// to a table or list that reads again, and importing that export changes
// nothing more.
#include "base/Dialogs.h"
#include "config/ConfigurationSession.h"
#include "files/ChannelCsv.h"
#include "files/ChannelCsvImport.h"
#include "files/GenericCsv.h"
#include "files/GenericCsvImport.h"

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
void AbortUnlessSaid(const CsvFault &fault)
{
    if (fault.reason.isEmpty() || fault.row < 0 || fault.column < 0)
        std::abort();
}

// A list in the generic layout, onto a configuration that scans, so that
// Skip can change the scan list; with and without --skip-extra.
void GenericList(QByteArrayView bytes)
{
    const GenericCsvParse parsed = ParseGenericCsv(bytes);
    if (!parsed.list) {
        AbortUnlessSaid(parsed.fault);
        return;
    }
    for (const bool skipExtra : {false, true}) {
        NoDialogs dialogs;
        ConfigurationSession session(dialogs);
        session.SetFlag(FlagSetting::ChannelScan, true, ChangeBy::Program);
        const GenericImport imported = ImportGenericCsv(session, *parsed.list, skipExtra);
        for (const GenericNote &note : imported.notes)
            if (GenericNoteText(note).isEmpty())
                std::abort();
        if (imported.fault) {
            AbortUnlessSaid(*imported.fault);
            GenericFaultText(*parsed.list, *imported.fault);
            continue;
        }
        const RadioConfiguration taken = session.Configuration();
        const GenericCsvParse again = ParseGenericCsv(ExportGenericCsv(taken));
        if (!again.list || ImportGenericCsv(session, *again.list, false).fault || !(session.Configuration() == taken))
            std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (IsGenericCsv(bytes)) {
        GenericList(bytes);
        return 0;
    }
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
