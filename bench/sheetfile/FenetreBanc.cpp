/*
 * Sets up what the window benchmarks share. Members of FenetreBanc are built in declaration order,
 * so ProgrammeBanc points the program home and the settings at the temporary folder before the
 * Form1 is made. The SondeForm1 then reaches into that window, and remplirFiche fills the sheet
 * through it. The helpers below save, or save and read back once, and stop the run with qFatal on
 * any failure.
 */
#include "FenetreBanc.h"

#include "CopieDossier.h"
#include "PhotoBruitBleu.h"
#include "SondeForm1.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "widgets/BoiteCombo.h"

#include <QDir>
#include <QThread>

ProgrammeBanc::ProgrammeBanc()
{
    const QString programme = chemin(QStringLiteral("programme"));
    copierDossier(QStringLiteral(TREVOLUX_PROGRAM_DIR "/Images"), programme + QStringLiteral("/Images"));
    for (const char *d : {"Fonts", "Doc", "Menu", "TEMP", "Base"})
        QDir().mkpath(programme + QLatin1Char('/') + QLatin1String(d));
    qputenv("TREVOLUX_HOME", QFile::encodeName(programme));
    // Holds for the object's lifetime; the destructor passes an empty path to end it.
    ReglagesRegistre::utiliserFichier(chemin(QStringLiteral("reglages.ini")));
    Horloge::definirEchelle(0);
}

ProgrammeBanc::~ProgrammeBanc()
{
    ReglagesRegistre::utiliserFichier({});
}

void ProgrammeBanc::laisserReposer() const
{
    // 2100 ms: the two seconds the program distrusts a folder's listing for, plus 100 ms of
    // margin.
    QThread::msleep(2100);
}

QString ProgrammeBanc::dossierTemp() const
{
    return chemin(QStringLiteral("programme/TEMP"));
}

void remplirFiche(Form1 &f)
{
    const SondeForm1 s(f);
    for (std::size_t i = 0; i < s.ComboMAG.size(); ++i)
        s.ComboMAG[i]->setTexte(QStringLiteral("%1.5").arg(i));
    s.Frm_Donnees.ImageSave = {PlaceImage{photoBruitBleu(727, 545, 7)}, PlaceImage{photoBruitBleu(727, 545, 7)},
                               PlaceImage{photoBruitBleu(300, 190, 7)}};
}

FenetreBanc::FenetreBanc()
    : s(f)
{
    remplirFiche(f);
}

void enregistrerFiche(Form1 &f)
{
    if (f.Save() != IssueSauvegarde::Enregistree)
        qFatal("the save failed");
}

void enregistrerPuisRelire(const ProgrammeBanc &banc, Form1 &f, const QString &chemin)
{
    const SondeForm1 s(f);
    // Save writes to this slot's path, so it must be set before saving.
    s.str_CheminTravail[SlotTravail::FicheEnCours] = chemin;
    enregistrerFiche(f);
    if (!s.lisOpen(chemin))
        qFatal("the reading failed");
    banc.laisserReposer();
}
