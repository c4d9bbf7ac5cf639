#pragma once

#include <QLabel>

// A label that keeps its caption on one line inside its box: when the text is wider than the
// box (another language, or a font wider than the design's), it is drawn in a smaller size of the
// same font instead of being cut or wrapped. Labels set to wrap behave as QLabel.
class Etiquette : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The font the caption is drawn in: the label's own, or the largest smaller size of it, down
    // to a floor, in which the caption fits the box on one line.
    QFont policeAffichee() const;

signals:
    void doubleClic();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
