#include "shell/widgets/AboutWindow.h"

#include "base/Version.h"
#include "base/widgets/TitleWidth.h"
#include "shell/widgets/Artwork.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("关于QX-914B对讲机编程软件"));
    setModal(true);

    auto *layout = new QGridLayout(this);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setPixmap(RadioPicture(64));
    // The picture spans rows 0 to 2 of column 0 and is aligned top-left, so it stays in the corner
    // however tall the text column grows.
    layout->addWidget(picture, 0, 0, 3, 1, Qt::AlignTop | Qt::AlignLeft);

    auto *text = new QVBoxLayout;
    auto *title = new QLabel(tr("QX-914B对讲机编程软件"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title font is 1.3 times the label's default size, so a 9 pt font becomes 11.7 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    title->setFont(titleFont);
    text->addWidget(title);
    // QX914B_VERSION must expand to a string literal, because QStringLiteral accepts nothing else.
    auto *version = new QLabel(tr("版本: %1").arg(QStringLiteral(QX914B_VERSION)), this);
    version->setObjectName(QStringLiteral("lblVersion"));
    text->addWidget(version);
    auto *date = new QLabel(tr("发布日期:  2004 . 6"), this);
    date->setObjectName(QStringLiteral("lblDate"));
    text->addWidget(date);
    for (const QString &line : {tr("版权所有 © 泽尔托通信设备有限公司"),
                                tr("泽尔托通信设备有限公司"),
                                QStringLiteral("www.zelto.example")}) {
        text->addWidget(new QLabel(line, this));
    }
    layout->addLayout(text, 0, 1);

    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // Default and auto-default let Enter press the button; Esc goes to QDialog's own reject.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Row 1 of column 1 puts the button under the text block, at its bottom right.
    layout->addWidget(ok, 1, 1, Qt::AlignRight | Qt::AlignBottom);

    // The designed size, wider only where the title needs it (the English
    // title is longer than the Chinese one).
    setFixedSize(SizeForTitle(QSize(5730 / 15, 3255 / 15), windowTitle()));
}
