#pragma once

#include <QDialog>

class Dialogs;

// The built-in help viewer, opened at a topic of the help pages. Links lead
// only to pages inside the help folder; Backspace or Alt+Left goes back to
// the page before.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString &folder, const QString &topic, QWidget *parent);
};

// Shows the help at the overview topic "概述.htm"; when the pages are
// missing, says so and the program goes on.
void ShowHelp(const QString &folder, Dialogs &dialogs, QWidget *parent);
