#pragma once

#include <QString>

#include <functional>

class Clock;
class Dialogs;
class ProgrammingProtocol;
class QWidget;
class RadioLink;
struct AlignmentFlags;

// What the alignment command borrows from the main window.
struct AlignmentContext {
    RadioLink &link;
    Clock &clock;
    ProgrammingProtocol &protocol;
    Dialogs &dialogs;
    AlignmentFlags &flags;
    QString loginPath;  // the setting file of the alignment login
    // Enables or disables the main window: its controls, menus, toolbar and
    // close button. Empty: the main window is left alone.
    std::function<void(bool)> enableMainWindow;
};

// The alignment command: the login window until a login succeeds, then (and
// for the rest of the run directly) the alignment window, both modal over
// `parent`. From the start of the alignment (the login accepted, or the
// command itself once unlocked) until the command ends, the main window is
// disabled, so no second command can reach the radio inside the alignment's
// waits.
void RunAlignmentCommand(const AlignmentContext &context, QWidget *parent);
