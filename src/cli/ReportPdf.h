#pragma once

#include "cli/ExitStatus.h"

#include <QString>

#include <optional>

class RadioConfiguration;

// The window's printed report of the configuration as a PDF file: one
// portrait A4 page laid out by the report's layout, written complete or not
// at all.
std::optional<Failure> WriteReportPdf(const RadioConfiguration &config, const QString &path);
