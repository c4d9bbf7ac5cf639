#include "sheet/Form1.h"

#include "joints/ImageRedim.h"
#include "sheetmodel/TitreFenetre.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "sheetpdf/EntreePage.h"
#include "widgets/Etiquette.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QDate>
#include <QGroupBox>

// What the sheet PDF command has of the window: the page's values, the banner over the sheet,
// the colour of new sheets, the PDF last written and the sheet a run leaves in the window.

namespace {

constexpr int HautBanniere = 4800; // twips

} // namespace

void Form1::connecterFichePDF()
{
    m_fichePDF = m_fin.partie(new CommandeFichePDF(*this, *this));
    connect(mnu(QStringLiteral("mnuPDF")), &QAction::triggered, m_fichePDF, &CommandeFichePDF::mnuPDF_Click);
    connect(mnu(QStringLiteral("mnuPlusieursPDF")), &QAction::triggered, m_fichePDF,
            &CommandeFichePDF::mnuPlusieursPDF_Click);
    connect(mnu(QStringLiteral("mnuOuvrirFichePDF")), &QAction::triggered, m_fichePDF,
            &CommandeFichePDF::mnuOuvrirFichePDF_Click);
}

ReglagesPage Form1::reglagesPage() const
{
    ReglagesPage r;
    r.prix = prixCalcul();
    r.legendeSection = Frame4->title();
    r.afficherCouts = afficherSurFicheOptions();
    r.logoCordonFenetre = Ima_LogoSR->image();
    r.date = QDate::currentDate();
    return r;
}

// The page of the sheet in the window, made as a run makes the page of a sheet file: from the
// sheet's values and the settings, the logo at the size its box gives it.
EntreePage Form1::entreePage() const
{
    return ::entreePage(ficheActuelle(), QSize(l_LargeurImage, l_HauteurImage), reglagesPage());
}

void Form1::montrerBandeauPDF(const QString &texte)
{
    Lbl_FichePDF->setText(texte);
    Frm_FichePDFok->move(Frm_FichePDFok->x(), Twips::enPixels(HautBanniere));
    Frm_FichePDFok->show();
    Frm_FichePDFok->raise();
}

void Form1::cacherBandeauPDF()
{
    Frm_FichePDFok->hide();
}

QString Form1::couleur() const
{
    return str_Couleur;
}

void Form1::definirCouleur(const QString &mot)
{
    str_Couleur = mot;
}

QString Form1::cheminCreerPDF() const
{
    return str_CheminCreerPDF;
}

void Form1::definirCheminCreerPDF(const QString &chemin)
{
    str_CheminCreerPDF = chemin;
}

void Form1::prendreFicheLue(const QString &chemin, const FicheLue &lue)
{
    setWindowTitle(NomFichierEnCours(chemin, &str_NomFichierEnCours));
    poserFicheLue(chemin, lue);
}
