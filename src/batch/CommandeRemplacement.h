#pragma once

#include "sheetmodel/FicheParametres.h"

#include <QObject>
#include <QStringList>

#include <array>

class FenetreFiche;
class Frm_ChangerDonnees;
class HoteRemplacement;

// The Option menu's batch replacement: its window, long to build, is made when it is first needed
// and hidden between uses, so its ticks and values carry over.
class CommandeRemplacement : public QObject
{
    Q_OBJECT

public:
    CommandeRemplacement(FenetreFiche &fenetre, HoteRemplacement &hote);

    // Start-up, once per run: the lists the window's welding fields take, by field index.
    void ChargerListes(const std::array<QStringList, FicheParametres::NombreComboMAG> &listes);

    // The replacement window, made on first use with those lists.
    ::Frm_ChangerDonnees &Frm_ChangerDonnees();

public slots:
    // Prepares and shows the replacement window.
    void mnuRemplacer_Click();

private:
    FenetreFiche &m_fenetre;
    HoteRemplacement &m_hote;
    ::Frm_ChangerDonnees *m_frmChangerDonnees = nullptr;
    std::array<QStringList, FicheParametres::NombreComboMAG> m_listesRemplacement;
};
