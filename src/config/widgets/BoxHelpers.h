#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// How a stored text is shown in a box; nothing shows the stored text itself.
using ShownText = std::function<QString(const QString &stored)>;

// A drop-down box whose text the program may set freely (a value outside the
// list is shown and kept) while the user can only pick from the list: typed
// characters, Backspace included, are discarded. Its entries are `choices`,
// stored texts, each shown as `shown` gives it.
QComboBox *MakePickOnlyBox(const QString &name, const QStringList &choices, const ShownText &shown, QWidget *parent);

// Replaces a box's entries: each shows `shown` of its stored text and keeps
// the stored text, which is what a pick hands on. Emits no signals.
void SetBoxChoices(QComboBox *box, const QStringList &choices, const ShownText &shown = {});

// The stored text of entry `index`: the one SetBoxChoices gave it, or the
// entry's own text for an entry added without one (the tone boxes).
QString StoredBoxText(const QComboBox *box, int index);
// The stored texts of all entries, in list order.
QStringList StoredBoxTexts(const QComboBox *box);

// Makes any drop-down box of the settings take picks only: typed characters
// (Backspace included) and input-method text are discarded before the box
// sees them, so a box without text entry never picks an entry by its first
// letter or digit either. Also applies KeepWheelForFocusedBox.
void DiscardTypedCharacters(QComboBox *box);

// The mouse wheel changes a drop-down box only while it has the focus (then
// as the user's pick); a wheel that passes over another box neither changes
// it nor gives it the focus.
void KeepWheelForFocusedBox(QComboBox *box);

// Shows the stored text `text` in a box: selects the list entry that stores
// it (showing that entry's text), or shows the text itself when the list has
// none. Emits no signals. An editable box that already shows that is left
// alone, so the caret, the selection and the undo steps of what the user is
// typing stay.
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
