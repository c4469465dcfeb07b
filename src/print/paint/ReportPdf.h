#pragma once

#include "base/OutputFile.h"

#include <QString>

class RadioConfiguration;

// The window's printed report of the configuration as a PDF file: the page
// the print command paints, on portrait A4, written complete or not at all
// (through OutputFile, so never through another user's link nor into a FIFO
// or a device). What the command line's report and the station's sheets
// write.
enum class ReportPdfResult {
    Written,
    NotPainted,  // the page could not be painted; nothing was written
    Refused,     // the file refused (see the refusal's reason)
};

ReportPdfResult PaintReportPdf(const RadioConfiguration &config, const QString &path, const QString &creator,
                               OutputRefusal &refusal);
