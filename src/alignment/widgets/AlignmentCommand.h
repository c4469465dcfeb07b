#pragma once

#include <QString>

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
};

// The alignment command: the login window until a login succeeds, then (and
// for the rest of the run directly) the alignment window, both modal over
// `parent`.
void RunAlignmentCommand(const AlignmentContext &context, QWidget *parent);
