#pragma once

// Run-wide flags of alignment mode, cleared when the main window loads.
struct AlignmentFlags {
    bool AlignmentUnlocked = false;  // a login succeeded during this run
    bool CloseOnActivate = false;    // the alignment window's request to close itself
};
