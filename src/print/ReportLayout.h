#pragma once

#include "config/RadioConfiguration.h"

#include <QList>
#include <QString>

#include <array>

// The printed configuration report as data: every text of the one page with
// its place, so the page can be checked without a printer and painted by the
// print command.
//
// The page is 400 units across and 650 units down, (0, 0) at the top left.
// A text's (x, y) is its top left corner; nothing wraps.
inline constexpr int kReportPageWidth = 400;
inline constexpr int kReportPageHeight = 650;

// Headings start at one eighth of the page width, everything else 16 units
// further in; the channel table's seven columns lie 45 units apart.
inline constexpr int kReportHeadingX = 50;
inline constexpr int kReportTextX = 66;
inline constexpr std::array<int, 7> kReportColumnX = {66, 111, 156, 201, 246, 291, 336};

struct ReportText {
    QString text;
    int x = 0;
    int y = 0;
    bool bold = false;  // only the five headings are bold

    bool operator==(const ReportText &other) const = default;
};

// The texts of the report in the order they are printed: model and band,
// function settings, scan settings (the scan lines and the scan list only when
// channel scan is on, which moves the channel part 60 units down), and the
// table of the 16 normal channels. Test channels are never printed. The
// stored fields are formatted for print without being changed.
QList<ReportText> ReportLayout(const RadioConfiguration &config);
