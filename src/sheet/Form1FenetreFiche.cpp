#include "sheet/Form1.h"

#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QAction>
#include <QLabel>

// What a command has of the window beyond the sheet's values, its questions and its save.

namespace {

// Given back, these menus also need the archive folder.
const QStringList kMenusArchive = {QStringLiteral("mnuBaseDonnee"), QStringLiteral("mnuArchiverFiche")};

} // namespace

QString Form1::cheminFiche() const
{
    return str_CheminTravail[SlotTravail::FicheEnCours];
}

QString Form1::adresseArchive() const
{
    return str_AdresseArchive;
}

Langue Form1::langue() const
{
    return str_Language;
}

void Form1::montrerBanniere(const QString &texte)
{
    ::Frm_SaveEnCours &banniere = Frm_SaveEnCours();
    banniere.Label1->setText(texte);
    banniere.montrerSur(this);
}

void Form1::cacherBanniere()
{
    if (m_frmSaveEnCours)
        m_frmSaveEnCours->hide();
}

void Form1::retenirMenus(const QStringList &noms, bool retenus)
{
    const bool archive = !retenus && RepertoireExiste(adresseArchiveOptions());
    for (const QString &nom : noms)
        mnu(nom)->setEnabled(!retenus && (archive || !kMenusArchive.contains(nom)));
}

QWidget *Form1::fenetre()
{
    return this;
}

::Frm_SaveEnCours &Form1::Frm_SaveEnCours()
{
    if (!m_frmSaveEnCours)
        m_frmSaveEnCours = new ::Frm_SaveEnCours(this);
    return *m_frmSaveEnCours;
}
