#include "config/widgets/BoxHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

QComboBox *MakePickOnlyBox(const QString &name, const QStringList &choices, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(choices);
    box->lineEdit()->setReadOnly(true);
    box->setMaxVisibleItems(16);
    new TypedKeyFilter(box->lineEdit(), [](int, QLineEdit *) { return 0; });
    return box;
}

void ShowBoxText(QComboBox *box, const QString &text)
{
    const QSignalBlocker blocker(box);
    if (box->isEditable()) {
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (box->currentIndex() != index)
            box->setCurrentIndex(index);
        if (box->currentText() != text)
            box->setEditText(text);
    } else {
        const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0 && box->currentIndex() != index)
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

TypedKeyFilter::TypedKeyFilter(QLineEdit *edit, Decide decide)
    : QObject(edit), edit_(edit), decide_(std::move(decide))
{
    edit->installEventFilter(this);
}

bool TypedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != edit_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Leave Ctrl+letter to the menus (Ctrl+A is Save As, Ctrl+X Exit).
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;  // moves the focus; types nothing
    int code = 0;
    if (key->key() == Qt::Key_Backspace)
        code = 8;
    else if (!key->text().isEmpty())
        code = key->text().at(0).unicode();
    else
        return false;  // Delete, arrows and other keys that type no character
    return decide_(code, edit_) == 0;
}
