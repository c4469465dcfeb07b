#pragma once

#include "cli/CommandLine.h"

// One entry function per command, each in its own file, with the spec that
// describes it to main and to the help.
CommandSpec PortsSpec();
CommandSpec ReadSpec();
CommandSpec WriteSpec();
CommandSpec VerifySpec();
CommandSpec ShowSpec();
CommandSpec DiffSpec();
CommandSpec ExportCsvSpec();
CommandSpec ImportCsvSpec();
CommandSpec ReportSpec();
