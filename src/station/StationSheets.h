#pragma once

#include <QString>

class RadioConfiguration;

// Where the station puts a sheet for each radio that turns green: the
// configuration report that the main window prints.
struct SheetOutput {
    enum class Kind {
        None,     // no sheet
        Printer,  // printed on the system's default printer
        Folder,   // saved as a PDF into `folder`
    };
    Kind kind = Kind::None;
    QString folder;  // absolute

    bool operator==(const SheetOutput &other) const = default;
};

// Why sheets cannot be put where `output` says, found out before any radio
// (a folder that cannot be written, no default printer); empty when they
// can.
QString SheetOutputProblem(const SheetOutput &output);

// Puts the report of `config` out as `output` says for the radio on `port`:
// on the default printer, or as a PDF in the folder named by the port and
// the time ("ttyUSB0-20261214-153012.pdf"), never over a file that is
// there. Returns what the tile says about it: "已打印报表（打印机 X）",
// "报表已保存: ttyUSB0-20261214-153012.pdf", or why there is no sheet.
QString PutSheet(const SheetOutput &output, const RadioConfiguration &config, const QString &port);
