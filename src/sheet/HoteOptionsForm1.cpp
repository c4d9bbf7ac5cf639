/*
 * Serves the settings window's reads and writes by passing them on to Form1's public members and
 * calls. It covers the language, the sheet colour, the archive folder, the price file and the two
 * cost calculations. Only validerCouleur and activerMenusBase do more than one forward: they also
 * touch the title label and the database menus.
 */
#include "HoteOptionsForm1.h"

#include "settings/ImagesOptions.h"

#include "archive/CommandeArchive.h"
#include "sheet/Form1.h"
#include "sheetmodel/CouleurFiche.h"
#include "widgets/Etiquette.h"

#include <QAction>
#include <QPixmap>

HoteOptionsForm1::HoteOptionsForm1(Form1 &form1)
    : m_form1(form1)
{}

Langue HoteOptionsForm1::langue() const
{
    return m_form1.str_Language;
}

void HoteOptionsForm1::definirLangue(Langue langue)
{
    m_form1.str_Language = langue;
}

void HoteOptionsForm1::ChoixLangue()
{
    m_form1.ChoixLangue();
}

QString HoteOptionsForm1::couleur() const
{
    return m_form1.str_Couleur;
}

void HoteOptionsForm1::definirCouleur(const QString &mot)
{
    m_form1.str_Couleur = mot;
}

// Stores the colour word both as the current colour and as the remembered one. CouleurOption
// changes only when a value is given. The title is then repainted from CouleurOption either way,
// so a call without an option redraws the title in the previous colour.
void HoteOptionsForm1::validerCouleur(const QString &mot, std::optional<long> couleurOption)
{
    m_form1.str_Couleur = mot;
    m_form1.str_MemoCouleur = mot;
    if (couleurOption)
        m_form1.CouleurOption = *couleurOption;
    QPalette titre = m_form1.Lbl_TypeFiche->palette();
    titre.setColor(QPalette::WindowText, CouleurFiche::couleur(m_form1.CouleurOption));
    m_form1.Lbl_TypeFiche->setPalette(titre);
}

QString HoteOptionsForm1::adresseArchive() const
{
    return m_form1.str_AdresseArchive;
}

void HoteOptionsForm1::definirAdresseArchive(const QString &dossier)
{
    m_form1.str_AdresseArchive = dossier;
}

// Both menus are found by control name. The position menus are rechecked only when enabling:
// disabling leaves them as they are.
void HoteOptionsForm1::activerMenusBase(bool actifs)
{
    m_form1.mnu(QStringLiteral("mnuArchiverFiche"))->setEnabled(actifs);
    m_form1.mnu(QStringLiteral("mnuBaseDonnee"))->setEnabled(actifs);
    // The position menus follow the databases of the folder now in use, not of the one before.
    if (actifs)
        m_form1.commandeArchive().CtrlMenuAssemblage();
}

QString HoteOptionsForm1::nomFichierPrix() const
{
    return m_form1.str_NomFichierPrix;
}

PrixValides &HoteOptionsForm1::prixValides()
{
    return m_form1.prixValides;
}

void HoteOptionsForm1::CalculFil()
{
    m_form1.CalculFil();
}

void HoteOptionsForm1::CalculGaz()
{
    m_form1.CalculGaz();
}

// Only indices 10 and 11 have pictures, the two flags. Any other index gives a null icon, so its
// menu item shows none.
QIcon HoteOptionsForm1::imageMenu(int index) const
{
    switch (index) {
    case 10:
        return QIcon(QPixmap::fromImage(ImagesOptions::drapeauFrancais()));
    case 11:
        return QIcon(QPixmap::fromImage(ImagesOptions::drapeauBritannique()));
    default:
        return {};
    }
}
