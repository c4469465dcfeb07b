#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// A drop-down box whose text the program may set freely (a value outside the
// list is shown and kept) while the user can only pick from the list: typed
// characters, Backspace included, are discarded.
QComboBox *MakePickOnlyBox(const QString &name, const QStringList &choices, QWidget *parent);

// Makes any drop-down box of the settings take picks only: typed characters
// (Backspace included) and input-method text are discarded before the box
// sees them, so a box without text entry never picks an entry by its first
// letter or digit either. Also applies KeepWheelForFocusedBox.
void DiscardTypedCharacters(QComboBox *box);

// The mouse wheel changes a drop-down box only while it has the focus (then
// as the user's pick); a wheel that passes over another box neither changes
// it nor gives it the focus.
void KeepWheelForFocusedBox(QComboBox *box);

// Shows `text` in a box: selects the list entry of that text, or shows the
// text itself when the list has none. Emits no signals. An editable box that
// already shows the text is left alone, so the caret, the selection and the
// undo steps of what the user is typing stay.
void ShowBoxText(QComboBox *box, const QString &text);

// A label with an object name derived from the control it names ("Combo2" ->
// "Combo2Label").
QLabel *MakeLabel(const QString &caption, const QString &controlName, QWidget *parent);

// A check box without a caption of its own; the label beside it names it.
QCheckBox *MakeBareCheckBox(const QString &name, QWidget *parent);

// Sets a check box's state without emitting signals.
void ShowChecked(QCheckBox *box, bool checked);

// The input rule of an editor box (frequency boxes: limit 8, tone boxes:
// limit 4). Only digits, the point and Backspace reach the box's text, and a
// full box takes a character only in place of a selection; this holds for
// every way text arrives: typed keys, an input method's commit, a paste (the
// paste keys, the context menu, the middle button) and a drop. Full-width
// digits and "。" of a Chinese input method become "0".."9" and ".". Keys
// that type no character (Delete, arrows, Tab, Ctrl with a letter such as
// undo or copy) keep their usual effect.
//
// `box` is the widget that gets the keys and the input method (an editable
// QComboBox hands them on to its line edit without passing that edit's event
// filters, so the rule sits on the combo as well); `edit` is the line edit
// that holds the text. For a plain line edit both are the same.
class EditorBoxInput : public QObject {
public:
    EditorBoxInput(QWidget *box, QLineEdit *edit, int limit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString Kept(const QString &text, int position, int selectionLength) const;
    void InsertKept(const QString &text);
    bool FilterKey(QEvent *event);
    bool FilterDrop(QEvent *event);
    bool ShowContextMenu(QEvent *event);

    QWidget *box_;
    QLineEdit *edit_;
    int limit_;
    bool forwarding_ = false;
};
