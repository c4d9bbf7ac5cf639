#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The splash window: borderless, out of the task bar, in the middle of the screen while the
// program starts. It has no code of its own; the main window's timers show and hide it.
class Frm_Start : public QWidget
{
    Q_OBJECT

public:
    explicit Frm_Start(QWidget *parent = nullptr);

    // The maker's notice under the program line.
    static inline const QString NoticeFabricant = QStringLiteral("© Dornel - VORN International");

    QLabel *Label1;   // the program line
    QLabel *Lbl_Copy; // the maker's notice
    QLabel *Image1;
    QLabel *Image2;

protected:
    void paintEvent(QPaintEvent *event) override;
};
