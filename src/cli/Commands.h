#pragma once

#include "cli/Command.h"

// One entry function per command, each in its own file, with the definition that
// describes it to main and to the help.
CommandDefinition PortsDefinition();
CommandDefinition ReadDefinition();
CommandDefinition WriteDefinition();
CommandDefinition VerifyDefinition();
CommandDefinition ShowDefinition();
CommandDefinition CheckDefinition();
CommandDefinition DiffDefinition();
CommandDefinition ExportCsvDefinition();
CommandDefinition ImportCsvDefinition();
CommandDefinition ReportDefinition();
