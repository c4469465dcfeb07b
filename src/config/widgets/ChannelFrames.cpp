/*
 * Builds the channel editor frame and the channel list frame and keeps them in step with a
 * ConfigurationSession. Data runs in a loop: each user change to an editor box sends all six
 * editor values to the session. The session's Changed signal calls Refresh, which writes the
 * session's control state back into the widgets with their signals blocked, so the loop stops
 * there. List selection, clicks and the OK and Delete buttons go to the ChannelEditor with a
 * 1-based row number, or 0 when no row is selected.
 */
#include "config/widgets/ChannelFrames.h"

#include "config/ChannelEditor.h"
#include "config/Choices.h"
#include "config/ConfigurationSession.h"
#include "config/Labels.h"
#include "config/widgets/BoxHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Twips of the window's design to pixels at 96 dpi.
int Twips(int twips) { return twips / 15; }

QLineEdit *MakeFrequencyBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // The box is both the widget that gets the keys and the line edit that holds the text; the
    // rule is the box's child and is deleted with it.
    new EditorBoxInput(box, box, kFrequencyBoxLimit);
    return box;
}

QComboBox *MakeToneBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays as typed: no completion turns "88" into "88.5".
    box->setCompleter(nullptr);
    box->addItems(ToneChoices());
    box->setMaxVisibleItems(20);
    // The combo hands keys to its own line edit without passing that edit's filters, so the rule
    // watches both.
    new EditorBoxInput(box, box->lineEdit(), kToneBoxLimit);
    KeepWheelForFocusedBox(box);
    // A picked tone loses its trailing blanks; the caret stays inside the text.
    QObject::connect(box, &QComboBox::activated, box, [box](int index) {
        // A picked entry's text goes to the edit without its trailing blanks; that setText emits
        // editTextChanged, which pushes the trimmed tone to the session.
        QString text = box->itemText(index);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        QLineEdit *edit = box->lineEdit();
        const int caret = edit->cursorPosition();
        edit->setText(text);
        if (caret > text.size())
            edit->setCursorPosition(static_cast<int>(text.size()));
    });
    return box;
}

QWidget *CheckRow(QCheckBox *box, const QString &caption, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(box);
    // The label's name follows the box's ("Check6" gives "Check6Label"), and as the box's buddy
    // the label passes its focus to the box.
    QLabel *label = MakeLabel(caption, box->objectName(), row);
    label->setBuddy(box);
    layout->addWidget(label);
    return row;
}
} // namespace

// Both frames take the parent widget as their parent and are not put into a layout here.
ChannelFrames::ChannelFrames(ConfigurationSession &session, ChannelEditor &editor, QWidget *parent)
    : QObject(parent), session_(session), editor_(editor)
{
    // Editor frame: frames "接受" and "发送", the two check boxes, Delete and OK.
    editorFrame_ = new QGroupBox(tr("信道编辑"), parent);
    editorFrame_->setObjectName(QStringLiteral("EditorFrame"));
    auto *editorLayout = new QVBoxLayout(editorFrame_);

    auto *rxFrame = new QGroupBox(tr("接受"), editorFrame_);
    rxFrame->setObjectName(QStringLiteral("RxFrame"));
    auto *rxLayout = new QFormLayout(rxFrame);
    rxFrequency_ = MakeFrequencyBox(QStringLiteral("Combo15"), rxFrame);
    rxTone_ = MakeToneBox(QStringLiteral("Combo10"), rxFrame);
    rxLayout->addRow(MakeLabel(tr("频率MHz："), QStringLiteral("Combo15"), rxFrame), rxFrequency_);
    rxLayout->addRow(MakeLabel(tr("接收亚音："), QStringLiteral("Combo10"), rxFrame), rxTone_);
    editorLayout->addWidget(rxFrame);

    auto *txFrame = new QGroupBox(tr("发送"), editorFrame_);
    txFrame->setObjectName(QStringLiteral("TxFrame"));
    auto *txLayout = new QFormLayout(txFrame);
    txFrequency_ = MakeFrequencyBox(QStringLiteral("Combo16"), txFrame);
    txTone_ = MakeToneBox(QStringLiteral("Combo11"), txFrame);
    txLayout->addRow(MakeLabel(tr("频率MHz："), QStringLiteral("Combo16"), txFrame), txFrequency_);
    txLayout->addRow(MakeLabel(tr("发射亚音："), QStringLiteral("Combo11"), txFrame), txTone_);
    editorLayout->addWidget(txFrame);

    auto *strip = new QHBoxLayout;
    busyLock_ = MakeBareCheckBox(QStringLiteral("Check6"), editorFrame_);
    shift_ = MakeBareCheckBox(QStringLiteral("Check7"), editorFrame_);
    strip->addWidget(CheckRow(busyLock_, tr("繁忙锁定"), editorFrame_));
    strip->addWidget(CheckRow(shift_, tr("SHIFT"), editorFrame_));
    editorLayout->addLayout(strip);
    auto *buttons = new QHBoxLayout;
    deleteButton_ = new QPushButton(tr("删除"), editorFrame_);
    deleteButton_->setObjectName(QStringLiteral("Command1"));
    okButton_ = new QPushButton(tr("确定"), editorFrame_);
    okButton_->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(deleteButton_);
    buttons->addWidget(okButton_);
    editorLayout->addLayout(buttons);
    editorLayout->addStretch();

    // Channel frame: the list and, under it, the two view buttons.
    channelFrame_ = new QGroupBox(tr("信道参数"), parent);
    channelFrame_->setObjectName(QStringLiteral("ChannelFrame"));
    auto *channelLayout = new QVBoxLayout(channelFrame_);
    list_ = new QTreeWidget(channelFrame_);
    list_->setObjectName(QStringLiteral("ListView1"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels(ChannelColumnTitles());
    // Column widths are in twips; Twips divides by 15 with integer division, so 700 gives 46
    // pixels and 1200 gives 80.
    const int widths[] = {700, 1200, 1200, 900, 900, 900, 900};
    for (int c = 0; c < 7; ++c)
        list_->setColumnWidth(c, Twips(widths[c]));
    // Only the normal rows are made and the test view reuses them; column 0 keeps the name set
    // here, since Refresh writes columns 1..6 only.
    for (int row = 1; row <= ChannelTable::kNormalCount; ++row)
        new QTreeWidgetItem(list_, QStringList{ChannelName(row)});
    // 6795 x 3465 twips is 453 x 231 pixels.
    list_->setMinimumSize(Twips(6795), Twips(3465));
    channelLayout->addWidget(list_);
    auto *viewButtons = new QHBoxLayout;
    normalView_ = new QPushButton(tr("信道参数"), channelFrame_);
    normalView_->setObjectName(QStringLiteral("Command3"));
    testView_ = new QPushButton(tr("测试信道参数"), channelFrame_);
    testView_->setObjectName(QStringLiteral("Command4"));
    viewButtons->addStretch();
    viewButtons->addWidget(normalView_);
    viewButtons->addWidget(testView_);
    viewButtons->addStretch();
    channelLayout->addLayout(viewButtons);

    // The user's edits go to the session as they are typed.
    connect(rxFrequency_, &QLineEdit::textChanged, this, &ChannelFrames::PushEditorBoxes);
    connect(txFrequency_, &QLineEdit::textChanged, this, &ChannelFrames::PushEditorBoxes);
    connect(rxTone_, &QComboBox::editTextChanged, this, &ChannelFrames::PushEditorBoxes);
    connect(txTone_, &QComboBox::editTextChanged, this, &ChannelFrames::PushEditorBoxes);
    connect(busyLock_, &QCheckBox::toggled, this, &ChannelFrames::PushEditorBoxes);
    connect(shift_, &QCheckBox::toggled, this, &ChannelFrames::PushEditorBoxes);

    // OK and Delete act on the selected row, so the editor must always hold
    // that row's record. Every move of the list's current row, by mouse or by
    // keyboard (arrows, Page Up/Down, Home/End, typing a row's first
    // letters), selects the row it reaches; loading each newly selected row
    // as a click does keeps the editor on the row OK stores into.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // A cleared selection gives row 0 and loads nothing.
        if (const int row = SelectedRow())
            editor_.LoadRow(row);
    });
    // A click or an activation loads the row again even when the selection did not change, so
    // clicking the selected row reloads its record into the editor.
    connect(list_, &QTreeWidget::itemClicked, this, [this] { editor_.LoadRow(SelectedRow()); });
    connect(list_, &QTreeWidget::itemActivated, this, [this] { editor_.LoadRow(SelectedRow()); });
    // With no row selected, these pass 0.
    connect(okButton_, &QPushButton::clicked, this, [this] { editor_.Ok(SelectedRow()); });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { editor_.Delete(SelectedRow()); });
    connect(normalView_, &QPushButton::clicked, &session_, &ConfigurationSession::ShowNormalView);
    connect(testView_, &QPushButton::clicked, &session_, &ConfigurationSession::ShowTestView);

    connect(&session_, &ConfigurationSession::Changed, this, &ChannelFrames::Refresh);
    // This first Refresh fills the widgets before any Changed signal arrives.
    Refresh();
}

int ChannelFrames::SelectedRow() const
{
    const QList<QTreeWidgetItem *> selected = list_->selectedItems();
    if (selected.isEmpty())
        return 0;
    // SingleSelection allows one item at most; the third row, at index 2, gives 3.
    return list_->indexOfTopLevelItem(selected.first()) + 1;
}

void ChannelFrames::PushEditorBoxes()
{
    EditorBoxes boxes;
    boxes.rxFrequency = rxFrequency_->text();
    // For the editable tone boxes currentText is the edit's text, so a typed tone is sent as
    // typed, even when the list lacks it.
    boxes.rxTone = rxTone_->currentText();
    boxes.txFrequency = txFrequency_->text();
    boxes.txTone = txTone_->currentText();
    boxes.busyLock = busyLock_->isChecked();
    boxes.shift = shift_->isChecked();
    session_.SetEditorBoxes(boxes);
}

void ChannelFrames::Refresh()
{
    const ControlState &controls = session_.Controls();
    const EditorBoxes &boxes = controls.editor;
    {
        const QSignalBlocker b1(rxFrequency_), b2(txFrequency_), b3(rxTone_), b4(txTone_), b5(busyLock_), b6(shift_);
        // Writing only a text that changed keeps the caret and the undo steps of a box the user is
        // typing in, since setText resets both.
        if (rxFrequency_->text() != boxes.rxFrequency)
            rxFrequency_->setText(boxes.rxFrequency);
        if (txFrequency_->text() != boxes.txFrequency)
            txFrequency_->setText(boxes.txFrequency);
        ShowBoxText(rxTone_, boxes.rxTone);
        ShowBoxText(txTone_, boxes.txTone);
        ShowChecked(busyLock_, boxes.busyLock);
        ShowChecked(shift_, boxes.shift);
    }
    editorFrame_->setEnabled(controls.editorEnabled);

    // Each view button is enabled only while the other view is shown, so in the normal view only
    // the test view button works.
    const bool normal = controls.captionView == ChannelView::Normal;
    channelFrame_->setTitle(normal ? tr("信道参数") : tr("测试信道参数"));
    normalView_->setEnabled(!normal);
    testView_->setEnabled(normal);

    // Row text columns 0..5 go to list columns 1..6, after the name column; a cell is set only
    // when its text changed.
    for (int row = 0; row < ChannelTable::kNormalCount; ++row) {
        QTreeWidgetItem *item = list_->topLevelItem(row);
        const RowTexts &texts = controls.rows.at(static_cast<size_t>(row));
        for (int column = 0; column < 6; ++column)
            if (item->text(column + 1) != texts.at(static_cast<size_t>(column)))
                item->setText(column + 1, texts.at(static_cast<size_t>(column)));
    }
}
