/*
 * Serves the archive command's questions about the main window by passing them on to Form1. These
 * cover the current sheet file name, whether the sheet is validated, the pick-list failure report
 * and the saving banner. The banner takes a new text only when one is given, then shows over the
 * window passed in.
 */
#include "HoteArchiveForm1.h"

#include "sheet/Form1.h"
#include "sheetfile/Frm_SaveEnCours.h"

#include <QCheckBox>
#include <QLabel>

// Both members refer to the same Form1, so the window must outlive this object.
HoteArchiveForm1::HoteArchiveForm1(Form1 &form)
    : m_form(form)
    , m_cible(form)
{}

QString HoteArchiveForm1::nomFichier() const
{
    return m_form.str_NomFichierEnCours;
}

bool HoteArchiveForm1::ficheValidee() const
{
    return m_form.ficheValidee();
}

void HoteArchiveForm1::signalerEchecListes(const QString &erreur)
{
    m_form.signalerEchecListes(erreur);
}

// The window's one banner, so that the language's texts and every command find it.
void HoteArchiveForm1::montrerSur(const QWidget *fenetre, const std::optional<QString> &texte)
{
    Frm_SaveEnCours &banniere = m_form.Frm_SaveEnCours();
    if (texte)
        banniere.Label1->setText(*texte);
    banniere.montrerSur(fenetre);
}

void HoteArchiveForm1::cacher()
{
    m_form.Frm_SaveEnCours().hide();
}
