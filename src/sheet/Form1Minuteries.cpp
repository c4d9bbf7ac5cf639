#include "Form1.h"

#include "sheet/Frm_Start.h"
#include "sheetmodel/DateFiche.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QTime>
#include <QTimer>

namespace {

QTimer *minuterie(QObject *parent, const char *nom, int intervalle)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(nom));
    t->setInterval(intervalle);
    return t;
}

} // namespace

void Form1::creerMinuteries()
{
    // Timer1 and Timer3 run from the first pass of pending events; Timer2 starts with the splash,
    // with its duration taken from the program's clock at that moment.
    Timer1 = minuterie(this, "Timer1", 1);
    Timer2 = minuterie(this, "Timer2", 4000);
    Timer3 = minuterie(this, "Timer3", 1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Form1::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &Form1::Timer3_Timer);
    Timer1->start();
    Timer3->start();
}

void Form1::Timer1_Timer()
{
    if (!Timer2->isActive())
        return;
    // Clicking the main window during the splash does not hide it: the splash comes back in front,
    // but never in front of a message, such as a refusal of the sheet named on the command line.
    if (QApplication::activeModalWidget())
        return;
    Frm_Start->show();
    Frm_Start->raise();
    setEnabled(true);
}

void Form1::Timer2_Timer()
{
    Frm_Start->hide();
    Timer2->stop();
    if (m_curseurAttente) {
        QGuiApplication::restoreOverrideCursor();
        m_curseurAttente = false;
    }
    if (RepertoireExiste(adresseArchiveOptions()))
        mnu(QStringLiteral("mnuBaseDonnee"))->setEnabled(true);
    mnu(QStringLiteral("mnuFichier"))->setEnabled(true);
    mnu(QStringLiteral("mnuEdition"))->setEnabled(true);
    Timer1->stop();
}

void Form1::Timer3_Timer()
{
    Lbl_Heure->setText(texteHeure(QTime::currentTime()));
}
