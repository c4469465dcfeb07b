#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// A drop-down box whose text the program may set freely (a value outside the
// list is shown and kept) while the user can only pick from the list: typed
// characters, Backspace included, are discarded.
QComboBox *MakePickOnlyBox(const QString &name, const QStringList &choices, QWidget *parent);

// Shows `text` in a box: selects the list entry of that text, or shows the
// text itself when the list has none. Emits no signals.
void ShowBoxText(QComboBox *box, const QString &text);

// A label with an object name derived from the control it names ("Combo2" ->
// "Combo2Label").
QLabel *MakeLabel(const QString &caption, const QString &controlName, QWidget *parent);

// A check box without a caption of its own; the label beside it names it.
QCheckBox *MakeBareCheckBox(const QString &name, QWidget *parent);

// Sets a check box's state without emitting signals.
void ShowChecked(QCheckBox *box, bool checked);

// Filters the characters typed into a line edit. `decide` gets the character
// code (8 for Backspace) and returns it to let the key through or 0 to discard
// it. Keys that type no character pass unfiltered. Menu shortcuts with Ctrl
// keep precedence over the line edit's own editing shortcuts.
class TypedKeyFilter : public QObject {
public:
    using Decide = std::function<int(int key, QLineEdit *edit)>;
    TypedKeyFilter(QLineEdit *edit, Decide decide);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *edit_;
    Decide decide_;
};
