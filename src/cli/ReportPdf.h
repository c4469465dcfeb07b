#pragma once

#include "cli/ExitStatus.h"

#include <QString>

#include <optional>

class RadioConfiguration;

// The window's printed report of the configuration as a PDF file: the page
// the print command paints, on portrait A4, written complete or not at all.
std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path);
