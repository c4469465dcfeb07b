#pragma once

#include <QLabel>
#include <QStringList>

// A label whose text wraps inside the room it is given (at word boundaries,
// or anywhere in a word too long for a line, as Chinese text wraps) and
// never runs past it: what does not fit ends in "…", and the whole text is
// then its tool tip. With `maxLines` it takes at most that many lines.
class FittedLabel : public QLabel {
    Q_OBJECT
public:
    explicit FittedLabel(int maxLines = 0, QWidget *parent = nullptr);

    void SetText(const QString &text);
    // The lines shown now, as they are painted ("…" ending the last one
    // when the text is cut).
    QStringList ShownLines() const { return shown_; }
    bool Cut() const { return cut_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return maxLines_ > 0; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text's lines at `width`, every one of them.
    QStringList Lines(int width) const;
    void Fit();

    int maxLines_;
    QStringList shown_;
    bool cut_ = false;
};
