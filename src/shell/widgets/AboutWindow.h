#pragma once

#include <QDialog>

// The About window frmAbout; its one button "确定" closes it with Enter or Esc.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent);
};
