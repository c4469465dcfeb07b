#pragma once

// What the command line prints from a file or a radio is made visible by the
// core's TerminalText, which the programming station shows too.
#include "jobs/TerminalText.h"
