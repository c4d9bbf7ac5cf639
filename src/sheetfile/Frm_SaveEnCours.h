#pragma once

#include <QWidget>

class QLabel;

// The small banner shown over the main window while a long command works ("SAUVEGARDE EN COURS
// ..."): borderless, out of the task bar, not movable. Each command that shows it writes its own
// text into Label1 first.
class Frm_SaveEnCours : public QWidget
{
    Q_OBJECT

public:
    explicit Frm_SaveEnCours(QWidget *parent = nullptr);

    // Centred over the window, shown without blocking it, and painted at once.
    void montrerSur(const QWidget *fenetre);

    QLabel *Label1;
};
