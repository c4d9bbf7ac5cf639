/*
 * Builds the main window. The constructor makes the menus and the controls first, then the splash
 * and the timers, then the connections of each neighbouring subsystem, and runs Form_Load last, so
 * every control pointer, menu item and handler is in place before the load uses them.
 * construireControles makes the white sheet widget the central widget, builds every design control
 * on it, and binds each member to its control by name through trouver. The sheet's resize events
 * come back through eventFilter to the layout, and the destructor cuts off the window's parts
 * before anything else goes.
 */
#include "Form1.h"

#include "archive/CommandeArchive.h"
#include "batch/CommandeRemplacement.h"
#include "compare/CommandeComparaison.h"
#include "compare/CommandeCopie.h"
#include "joints/CommandeImages.h"
#include "joints/ImageRedim.h"
#include "platform/DossierProgramme.h"
#include "platform/ReglagesRegistre.h"
#include "settings/Frm_Options.h"
#include "settings/HoteOptions.h"
#include "sheet/EvenementsChamps.h"
#include "sheet/Frm_Start.h"
#include "sheet/HoteArchiveForm1.h"
#include "sheetfile/CommandeFichiers.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "widgets/BoiteCombo.h"
#include "widgets/BoutonOption.h"
#include "widgets/ConstructionConception.h"
#include "widgets/DessinsConception.h"
#include "widgets/Etiquette.h"
#include "widgets/Twips.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace {

// Renders a design drawing at the given pixel size as a pixmap, for the labels and the button
// icons below.
QPixmap dessin(DessinConception d, const QSize &taille)
{
    return QPixmap::fromImage(dessinConception(d, taille));
}

// A missing name or a control of another type casts to null: debug builds stop at the assertion
// with the name as its message, while release builds return the null.
template <typename T>
T *trouver(const QHash<QString, QWidget *> &controles, const QString &nom)
{
    T *w = qobject_cast<T *>(controles.value(nom));
    Q_ASSERT_X(w, "Form1", qPrintable(nom));
    return w;
}

// Lets the names be literals; they are read as UTF-8, which the accented name "Lbl_DateCréation"
// needs.
template <typename T>
T *trouver(const QHash<QString, QWidget *> &controles, const char *nom)
{
    return trouver<T>(controles, QString::fromUtf8(nom));
}

} // namespace

Form1::Form1(const QString &ligneCommande, QWidget *parent)
    : QMainWindow(parent)
    , strfile(ligneCommande)
{
    setObjectName(QStringLiteral("Form1"));
    construireMenus();
    construireControles();
    // The splash has no parent widget: showing a window of the main window would make the main
    // window's own system window before it shows, which then shows and paints once at its restored
    // size before it is maximised. The main window deletes it, and as before it does not keep the
    // program running once the main window is closed.
    Frm_Start = new ::Frm_Start();
    Frm_Start->setAttribute(Qt::WA_QuitOnClose, false);
    // The connections need every control, menu and the splash made above, and Form_Load comes
    // after them so the load runs with the handlers connected.
    creerMinuteries();
    connecterEvenements();
    connecterListes();
    connecterReglages();
    connecterRemplacement();
    connecterImages();
    Form_Load();
}

void Form1::construireControles()
{
    m_feuille = new QWidget(this);
    m_feuille->setObjectName(QStringLiteral("Feuille"));
    // Without autoFillBackground the palette's white window colour would not be painted behind the
    // controls.
    m_feuille->setAutoFillBackground(true);
    QPalette p = m_feuille->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_feuille->setPalette(p);
    setCentralWidget(m_feuille);
    // Only so that its resize reaches Form_Resize through eventFilter.
    m_feuille->installEventFilter(this);

    // Returns the design controls by name; this hash is the lookup for every binding below and for
    // the layout.
    m_controles = construireConception(ConceptionForm1::controles(), m_feuille, &ImageRedim::creer);

    // Each field of the table sets its combo's tag, sorting, list, starting text and lock, then
    // lands in Combo or ComboMAG at its own index, which must lie within 11 or 61 respectively.
    for (const ChampFiche &champ : TableChampsFiche::champs()) {
        auto *b = trouver<BoiteCombo>(m_controles, champ.nom());
        b->setTag(champ.tag);
        b->setTriee(champ.liste.triee);
        // Lists marked to load at start-up stay empty here and are filled later.
        if (!champ.liste.parDemarrage)
            b->ajouterElements(champ.liste.elementsConception());
        b->setTexte(champ.texteDepart);
        b->setVerrouille(champ.verrouilleConception);
        if (champ.tableau == TableauChamp::Combo)
            Combo[std::size_t(champ.index)] = b;
        else
            ComboMAG[std::size_t(champ.index)] = b;
    }
    // Option_Phase and Option_Sens both have three buttons, so one loop binds both, each name
    // built from the base name and the index.
    for (std::size_t i = 0; i < Option_Phase.size(); ++i) {
        // clang-format off
        Option_Phase[i] = trouver<BoutonOption>(m_controles, TableChampsFiche::nomElement(QStringLiteral("Option_Phase"), int(i)));
        Option_Sens[i] = trouver<BoutonOption>(m_controles, TableChampsFiche::nomElement(QStringLiteral("Option_Sens"), int(i)));
        // clang-format on
    }
    for (std::size_t i = 0; i < Opt_SR.size(); ++i)
        Opt_SR[i] = trouver<BoutonOption>(m_controles, TableChampsFiche::nomElement(QStringLiteral("Opt_SR"), int(i)));

    const auto &c = m_controles;
    Check_CordonOK = trouver<QCheckBox>(c, "Check_CordonOK");
    TB_Resistivite = trouver<QLineEdit>(c, "TB_Resistivite");
    TB_Inductance = trouver<QLineEdit>(c, "TB_Inductance");
    TB_Energie = trouver<QLineEdit>(c, "TB_Energie");
    TB_Section = trouver<QLineEdit>(c, "TB_Section");
    TB_FilConsomme = trouver<QLineEdit>(c, "TB_FilConsomme");
    TB_GazConsomme = trouver<QLineEdit>(c, "TB_GazConsomme");
    TB_TpsArc = trouver<QLineEdit>(c, "TB_TpsArc");
    Lbl_TypeFiche = trouver<Etiquette>(c, "Lbl_TypeFiche");
    Lbl_Heure = trouver<Etiquette>(c, "Lbl_Heure");
    Lbl_DateCreation = trouver<Etiquette>(c, "Lbl_DateCréation");
    Label2_DateModif = trouver<Etiquette>(c, "Label2_DateModif");
    Label16 = trouver<Etiquette>(c, "Label16");
    Label47_FilConsomme = trouver<Etiquette>(c, "Label47_FilConsomme");
    Label48_GazConsomme = trouver<Etiquette>(c, "Label48_GazConsomme");
    Label5_PhotoAssemblage = trouver<Etiquette>(c, "Label5_PhotoAssemblage");
    Label6_CoupeMacro = trouver<Etiquette>(c, "Label6_CoupeMacro");
    Label34 = trouver<Etiquette>(c, "Label34");
    Lbl_FichePDF = trouver<Etiquette>(c, "Lbl_FichePDF");
    Frm_ParamStand = trouver<QGroupBox>(c, "Frm_ParamStand");
    Frm_ParamSpecif = trouver<QGroupBox>(c, "Frm_ParamSpecif");
    Frame4 = trouver<QGroupBox>(c, "Frame4");
    Frm_FichePDFok = trouver<QGroupBox>(c, "Frm_FichePDFok");
    Shape4 = trouver<QFrame>(c, "Shape4");
    ImageRedim1 = trouver<ImageRedim>(c, "ImageRedim1");
    ImageRedim2 = trouver<ImageRedim>(c, "ImageRedim2");
    ImageRedim4 = trouver<ImageRedim>(c, "ImageRedim4");
    ImageRedim5 = trouver<ImageRedim>(c, "ImageRedim5");
    ImageRedim6 = trouver<ImageRedim>(c, "ImageRedim6");
    Ima_LogoSR = trouver<ImageRedim>(c, "Ima_LogoSR");
    Cmd_ZoomAssemblage = trouver<QPushButton>(c, "Cmd_ZoomAssemblage");
    Cmd_SupprimePhotoAssemblage = trouver<QPushButton>(c, "Cmd_SupprimePhotoAssemblage");
    Cmd_ZoomMacro = trouver<QPushButton>(c, "Cmd_ZoomMacro");
    Cmd_SupprimePhotoCoupeMacro = trouver<QPushButton>(c, "Cmd_SupprimePhotoCoupeMacro");
    Cmd_ParamStand = trouver<QPushButton>(c, "Cmd_ParamStand");
    Cmd_ParamSpecif = trouver<QPushButton>(c, "Cmd_ParamSpecif");

    // The design's own pictures.
    for (const char *nom : {"Image2", "Image3", "Image5"}) {
        auto *image = trouver<QLabel>(c, nom);
        // Image2 gets the emblem; Image3 and Image5 the PDF document drawing, each drawn at its
        // label's current size.
        const auto d = QByteArray(nom) == "Image2" ? DessinConception::Embleme : DessinConception::DocumentPdf;
        image->setPixmap(dessin(d, image->size()));
    }
    const QImage impact(cheminProgramme(QStringLiteral("Images\\ImpactFil.jpg")));
    // The photo is optional: a missing or unreadable file leaves Image6 as the design built it.
    if (!impact.isNull()) {
        auto *image6 = trouver<QLabel>(c, "Image6");
        image6->setPixmap(
            QPixmap::fromImage(impact.scaled(image6->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // 495 twips in rounded pixels, less 8 so the icon fits inside the button: at 15 twips per
    // pixel that is 33 − 8 = 25, a 25 × 25 icon.
    const QSize icone(Twips::enPixelsArrondis(495) - 8, Twips::enPixelsArrondis(495) - 8);
    for (QPushButton *b : {Cmd_ZoomAssemblage, Cmd_ZoomMacro}) {
        b->setIcon(dessin(DessinConception::Loupe, icone));
        b->setIconSize(icone);
    }
    for (QPushButton *b : {Cmd_SupprimePhotoAssemblage, Cmd_SupprimePhotoCoupeMacro}) {
        b->setIcon(dessin(DessinConception::Suppression, icone));
        b->setIconSize(icone);
    }
}

Form1::~Form1()
{
    // Its parts: the filter of its fields, made after the controls, outlives them, and so do the
    // commands made as its children; the others go with the members, before the controls.
    m_fin.couper();
    ReglagesRegistre::signalerEchecs({});
    // The splash has no parent, so nothing else deletes it.
    delete Frm_Start;
    // Unload: the PDF's working picture goes with the window.
    supprimerSR();
    // Restored only when the window set the wait cursor, keeping the application's override-cursor
    // stack balanced.
    if (m_curseurAttente)
        QGuiApplication::restoreOverrideCursor();
}

QAction *Form1::mnu(const QString &nom) const
{
    QAction *a = m_menus.value(nom);
    Q_ASSERT_X(a, "Form1::mnu", qPrintable(nom));
    return a;
}

// The menu the item opens, or null for an item that opens none.
QMenu *Form1::sousMenu(const QString &nom) const
{
    return mnu(nom)->menu();
}

bool Form1::eventFilter(QObject *objet, QEvent *event)
{
    // The event always goes on to the base class, so the filter only watches and never consumes
    // it.
    if (objet == m_feuille && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(objet, event);
}
