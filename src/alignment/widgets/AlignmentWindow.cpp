#include "alignment/widgets/AlignmentWindow.h"

#include "base/Twips.h"
#include "base/widgets/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

QColor BarColour()
{
    // A colour value is 0x00BBGGRR.
    return QColor(int(BarColourValue & 0xFF), int((BarColourValue >> 8) & 0xFF), int((BarColourValue >> 16) & 0xFF));
}

std::optional<AlignmentSession::Key> HandledKey(int key)
{
    switch (key) {
    case Qt::Key_Right: return AlignmentSession::Key::Right;
    case Qt::Key_Left: return AlignmentSession::Key::Left;
    case Qt::Key_Return:
    case Qt::Key_Enter: return AlignmentSession::Key::Enter;
    }
    return std::nullopt;
}

}  // namespace

AlignmentWindow::AlignmentWindow(RadioLink &link, Clock &clock, ProgrammingProtocol &protocol, Dialogs &dialogs,
                                 AlignmentFlags &flags, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(link, clock, protocol, dialogs, flags)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(tr("测试模式"));
    setModal(true);
    Build();
    connect(&session_, &AlignmentSession::Changed, this, &AlignmentWindow::Refresh);
    Refresh();
}

void AlignmentWindow::Build()
{
    frame_ = new QGroupBox(tr("调整选项"), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setGeometry(TwipsRect(120, 120, 5655, 2055));
    frame_->setFont(SongFont(10.5, false));

    // Each step's box, and right of it its label with the text box over it,
    // in twips inside the frame.
    struct StepControls {
        int x;           // the step box
        int y;           // the step box, the label and the text box
        int captionX;    // the label and the text box
        int labelWidth;
        const char *caption;
    };
    const std::array<StepControls, 4> steps{{
        {600, 480, 1080, 855, QT_TR_NOOP("调整频率")},
        {3360, 480, 3960, 975, QT_TR_NOOP("调整功率")},
        {600, 1440, 1080, 855, QT_TR_NOOP("调整电池")},
        {3360, 1440, 3960, 855, QT_TR_NOOP("调整SQL")},
    }};
    for (size_t i = 0; i < steps.size(); ++i) {
        const StepControls &step = steps[i];
        const int number = int(i) + 1;

        auto *check = new QCheckBox(frame_);
        check->setObjectName(QStringLiteral("Check%1").arg(number));
        check->setGeometry(TwipsRect(step.x, step.y, 255, 255));
        connect(check, &QCheckBox::clicked, this, [this, number](bool set) { session_.SetStepBox(number, set); });
        checks_[i] = check;

        const QString caption = tr(step.caption);
        auto *label = new QLabel(caption, frame_);
        label->setObjectName(QStringLiteral("Label%1").arg(number + 3));
        label->setGeometry(TwipsRect(step.captionX, step.y, step.labelWidth, 255));
        stepLabels_[i] = label;

        // A borderless text box in the menu colours over the label: it marks
        // the running step, and never takes typed text.
        auto *text = new QLineEdit(caption, frame_);
        text->setObjectName(QStringLiteral("Text%1").arg(number));
        text->setGeometry(TwipsRect(step.captionX, step.y, 855, 270));
        text->setFrame(false);
        text->setReadOnly(true);
        text->setFocusPolicy(Qt::NoFocus);
        text->setTextMargins(0, 0, 0, 0);
        QPalette colours = text->palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        if (number == 1)
            colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
        text->setPalette(colours);
        texts_[i] = text;
    }

    instruction_ = new QLabel(this);
    instruction_->setObjectName(QStringLiteral("Label8"));
    instruction_->setGeometry(TwipsRect(990, 2280, 4395, 795));
    instruction_->setWordWrap(true);
    instruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const std::array<QRect, 3> valueGeometry{TwipsRect(120, 3000, 255, 255), TwipsRect(5400, 3000, 495, 255),
                                             TwipsRect(2640, 4200, 1335, 375)};
    for (size_t i = 0; i < valueLabels_.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(valueGeometry[i]);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        valueLabels_[i] = label;
    }

    setFixedSize(TwipsSize(5910, 4620));

    // Every key and click inside the window passes the window's filter first:
    // that is how the window previews keys.
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void AlignmentWindow::Refresh()
{
    for (int number = 1; number <= 4; ++number) {
        const auto i = static_cast<size_t>(number - 1);
        const AlignmentSession::StepBox &box = session_.Box(number);
        {
            const QSignalBlocker quiet(checks_[i]);
            checks_[i]->setChecked(box.set);
        }
        checks_[i]->setEnabled(box.enabled);
        stepLabels_[i]->setEnabled(session_.LabelEnabled(number + 3));
        texts_[i]->setVisible(session_.TextVisible(number));
    }
    for (size_t i = 0; i < valueLabels_.size(); ++i)
        valueLabels_[i]->setText(session_.LabelText(int(i) + 1));
    // The instruction's carriage return starts its second line.
    QString instruction = session_.LabelText(8);
    instruction.replace(QChar(13), QChar(10));
    instruction_->setText(instruction);
    update();
}

int AlignmentWindow::Run()
{
    session_.Open();
    return exec();
}

void AlignmentWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The first showing counts as an activation even where the window system
    // does not activate the window: a failed opening must close it now.
    if (!shownOnce_) {
        shownOnce_ = true;
        QTimer::singleShot(0, this, &AlignmentWindow::CloseIfAsked);
    }
}

void AlignmentWindow::closeEvent(QCloseEvent *event)
{
    // The close button sends nothing to the radio: the radio stays as the
    // last command left it. The window goes at once; an exchange under way
    // finishes in the background and nothing follows it.
    session_.Close();
    QDialog::closeEvent(event);
}

bool AlignmentWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        CloseIfAsked();
    return QDialog::event(event);
}

void AlignmentWindow::CloseIfAsked()
{
    if (isVisible() && session_.Activated())
        reject();
}

bool AlignmentWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // While an exchange runs its waits still deliver events; a key then
        // must not start a second exchange in the middle of the first.
        if (session_.ExchangeRunning())
            return true;
        if (!session_.KeyPreview())
            return false;  // the focused control gets it
        const auto *key = static_cast<QKeyEvent *>(event);
        const std::optional<AlignmentSession::Key> handled = HandledKey(key->key());
        session_.KeyDown(handled.value_or(AlignmentSession::Key::Other));
        // The keys handled here, and every character, stop at the window.
        return handled.has_value() || !key->text().isEmpty();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Nor may a step box be clicked in the middle of an exchange.
        if (session_.ExchangeRunning() && watched != this)
            return true;
        return false;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void AlignmentWindow::keyPressEvent(QKeyEvent *event)
{
    // The window has no cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AlignmentWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The drawing surface: 34 × 34 units over the whole client area.
    painter.setWindow(0, 0, BarScale, BarScale);
    const std::optional<qint16> value = session_.BarsDrawn();
    if (!value)
        return;
    const QColor colour = BarColour();
    painter.setPen(QPen(colour, 0));  // a cosmetic pen: one pixel wide at any scale
    for (const BarShape &shape : BarShapes(*value)) {
        const QRectF box = QRectF(shape.corner, shape.opposite).normalized();
        painter.setBrush(shape.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
        painter.drawRect(box);
    }
}
