#pragma once

#include "CibleFicheForm1.h"

#include "archive/BanniereNavigateur.h"
#include "archive/HoteArchive.h"

class Form1;

// The main window as the archive command sees it: its archive folder and sheet file, the tick
// "Cordon conforme", its controls for a sheet made from a browser result, its pick lists' failure
// report, and its banner as the browser shows it.
class HoteArchiveForm1 final : public HoteArchive, private BanniereNavigateur
{
public:
    explicit HoteArchiveForm1(Form1 &form);

    QString nomFichier() const override;
    bool ficheValidee() const override;
    CibleFicheArchive &cibleFiche() override { return m_cible; }
    void signalerEchecListes(const QString &erreur) override;
    BanniereNavigateur &banniere() override { return *this; }

private:
    void montrerSur(const QWidget *fenetre, const std::optional<QString> &texte) override;
    void cacher() override;

    Form1 &m_form;
    CibleFicheForm1 m_cible;
};
