#include "config/widgets/BoxHelpers.h"

#include "config/ChannelEditor.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace {

// An event filter made of one function; it lives as long as the widget it watches.
class EventRule : public QObject {
public:
    using Rule = std::function<bool(QEvent *)>;
    EventRule(QWidget *watched, Rule rule) : QObject(watched), rule_(std::move(rule))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override { return rule_(event); }

private:
    Rule rule_;
};

// Whether a key press types a character into a box, as the key filter of the
// editor and the pick-only boxes sees it. Keys held with Ctrl, Alt or Meta are
// commands (copy, undo, the menus' access keys); Tab and Backtab move the
// focus and Delete deletes: none of them types a character.
bool TypesCharacter(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        return !key->text().isEmpty();
    }
}

int SelectionStart(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int SelectionLength(const QLineEdit *edit)
{
    return edit->hasSelectedText() ? edit->selectionLength() : 0;
}

} // namespace

QComboBox *MakePickOnlyBox(const QString &name, const QStringList &choices, const ShownText &shown, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);  // shows a text the program sets even when the list lacks it
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    SetBoxChoices(box, choices, shown);
    box->lineEdit()->setReadOnly(true);
    box->setMaxVisibleItems(16);
    DiscardTypedCharacters(box);
    return box;
}

void DiscardTypedCharacters(QComboBox *box)
{
    new EventRule(box, [](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            return TypesCharacter(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::InputMethod)
            return !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty();
        return false;
    });
    KeepWheelForFocusedBox(box);
}

void KeepWheelForFocusedBox(QComboBox *box)
{
    // Qt's default focus policy for a drop-down box lets the wheel give it
    // the focus first and then turn it.
    box->setFocusPolicy(Qt::StrongFocus);
    new EventRule(box, [box](QEvent *event) {
        if (event->type() != QEvent::Wheel || box->hasFocus())
            return false;
        event->ignore();  // the window behind may scroll instead
        return true;
    });
}

void SetBoxChoices(QComboBox *box, const QStringList &choices, const ShownText &shown)
{
    const QSignalBlocker blocker(box);
    box->clear();
    for (const QString &stored : choices)
        box->addItem(shown ? shown(stored) : stored, stored);
}

QString StoredBoxText(const QComboBox *box, int index)
{
    const QVariant stored = box->itemData(index);
    return stored.isValid() ? stored.toString() : box->itemText(index);
}

QStringList StoredBoxTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << StoredBoxText(box, i);
    return texts;
}

void ShowBoxText(QComboBox *box, const QString &text)
{
    const QSignalBlocker blocker(box);
    const int index = int(StoredBoxTexts(box).indexOf(text));
    if (box->isEditable()) {
        // A text outside the list is shown as it is stored.
        const QString shown = index >= 0 ? box->itemText(index) : text;
        if (box->currentText() == shown)
            return;
        if (box->currentIndex() != index)
            box->setCurrentIndex(index);
        if (box->currentText() != shown)
            box->setEditText(shown);
    } else if (index >= 0 && box->currentIndex() != index) {
        box->setCurrentIndex(index);
    }
}

QLabel *MakeLabel(const QString &caption, const QString &controlName, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(controlName + QStringLiteral("Label"));
    return label;
}

QCheckBox *MakeBareCheckBox(const QString &name, QWidget *parent)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(name);
    return box;
}

void ShowChecked(QCheckBox *box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

// ---------------------------------------------------------------- editor boxes

EditorBoxInput::EditorBoxInput(QWidget *box, QLineEdit *edit, int limit)
    : QObject(box), box_(box), edit_(edit), limit_(limit)
{
    box_->installEventFilter(this);
    if (edit_ != box_)
        edit_->installEventFilter(this);
}

QString EditorBoxInput::Kept(const QString &text, int position, int selectionLength) const
{
    return FilterEditorText(text, edit_->text(), position, selectionLength, limit_);
}

void EditorBoxInput::InsertKept(const QString &text)
{
    const QString kept = Kept(text, SelectionStart(edit_), SelectionLength(edit_));
    if (!kept.isEmpty())
        edit_->insert(kept);  // replaces the selection; one undo step
}

bool EditorBoxInput::eventFilter(QObject *watched, QEvent *event)
{
    if (forwarding_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return FilterKey(event);
    case QEvent::InputMethod: {
        // The commit replaces the selection like typed text; the preedit
        // text is only shown while the user composes and is no part of the box.
        auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->commitString().isEmpty()) {
            const QString kept = Kept(input->commitString(), SelectionStart(edit_), SelectionLength(edit_));
            if (kept != input->commitString())
                input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
        return false;
    }
    case QEvent::Drop:
        return watched == edit_ && FilterDrop(event);
    case QEvent::ContextMenu:
        return watched == edit_ && ShowContextMenu(event);
    case QEvent::MouseButtonRelease:
        // The middle button pastes the X11 selection.
        if (watched == edit_ && static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            edit_->deselect();
            InsertKept(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool EditorBoxInput::FilterKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->matches(QKeySequence::Paste)) {
        InsertKept(QGuiApplication::clipboard()->text());
        return true;
    }
    if (!TypesCharacter(key) || key->key() == Qt::Key_Backspace)
        return false;  // Backspace always passes
    const QString kept = Kept(key->text(), SelectionStart(edit_), SelectionLength(edit_));
    if (kept == key->text())
        return false;  // the box takes the key itself
    if (!kept.isEmpty())
        edit_->insert(kept);  // a full-width digit typed as such
    return true;
}

bool EditorBoxInput::FilterDrop(QEvent *event)
{
    auto *drop = static_cast<QDropEvent *>(event);
    if (drop->source() == edit_ || !drop->mimeData()->hasText())
        return false;  // moving text inside the box keeps its characters
    // A drop lands at the point under the mouse and replaces nothing.
    const int position = edit_->cursorPositionAt(drop->position().toPoint());
    const QString kept = Kept(drop->mimeData()->text(), position, 0);
    forwarding_ = true;
    if (kept.isEmpty()) {
        QDragLeaveEvent leave;  // takes the drop caret away
        QCoreApplication::sendEvent(edit_, &leave);
        drop->ignore();
    } else {
        QMimeData data;
        data.setText(kept);
        QDropEvent keptDrop(drop->position(), drop->possibleActions(), &data, drop->buttons(), drop->modifiers());
        QCoreApplication::sendEvent(edit_, &keptDrop);
        drop->setDropAction(keptDrop.dropAction());
        drop->setAccepted(keptDrop.isAccepted());
    }
    forwarding_ = false;
    return true;
}

bool EditorBoxInput::ShowContextMenu(QEvent *event)
{
    // The line edit's own menu, with Paste going through the rule.
    QMenu *menu = edit_->createStandardContextMenu();
    if (!menu)
        return false;
    // The line edit names its paste item by its own caption as Qt's own
    // translation gives it; the text is passed as a variable so that it is
    // not taken into the program's translation.
    static constexpr char qtPasteCaption[] = "&Paste";
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", qtPasteCaption);
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == pasteCaption) {
            QObject::disconnect(action, &QAction::triggered, edit_, nullptr);
            connect(action, &QAction::triggered, this, [this] { InsertKept(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
    return true;
}
