/*
 * Builds and runs the modal Options window, with four frames: sheet colour, archive folder,
 * prices, and safety-cord logo. Three of them (colour, folder, prices) each keep an OK and Annuler
 * pair, enabled only while that frame holds a change not yet validated. Values are read from and
 * written back through the HoteOptions host, the registry store, the price file and LogoCordon.
 * ouvrir refreshes the frames from those sources before exec. Keys and focus changes of the text
 * boxes pass through eventFilter, which filters characters and normalises a price box's number
 * when it is left.
 */
#include "Frm_Options.h"

#include "AdresseArchive.h"
#include "HoteOptions.h"
#include "ImagesOptions.h"
#include "LogoCordon.h"
#include "PrixValides.h"
#include "images/LectureImage.h"

#include "platform/Dialogues.h"
#include "platform/MemoireRefusee.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/UtilitairesFichier.h"
#include "sheetmodel/VerifCaractere.h"
#include "widgets/Twips.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Sets the object name and geometry together and hands back the same typed pointer, so a control
// can be made, named and placed in one expression.
template <typename W>
W *nommer(W *w, const QString &nom, const QRect &r)
{
    w->setObjectName(nom);
    w->setGeometry(r);
    return w;
}

// Builds an indexed name for controls made in loops: "OptCouleur" and 3 give "OptCouleur(3)".
QString nomIndice(const char *nom, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(indice);
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, const QRect &r)
{
    auto *b = nommer(new QPushButton(texte, parent), nom, r);
    // Enter belongs to the boxes (it moves between the price boxes), never to a default button.
    b->setAutoDefault(false);
    return b;
}

QGroupBox *cadre(QWidget *parent, const QString &nom, const QString &titre, const QRect &r)
{
    return nommer(new QGroupBox(titre, parent), nom, r);
}

// A single-line box with centred text; longueur caps its length, 5 characters for the two prices,
// 7 for the weight and 1 for the typed currency.
QLineEdit *boite(QWidget *parent, const QString &nom, const QRect &r, int longueur)
{
    auto *b = nommer(new QLineEdit(parent), nom, r);
    b->setAlignment(Qt::AlignCenter);
    b->setMaxLength(longueur);
    return b;
}

// A frame's two buttons always move together: enabled means a change not yet validated, which is
// what peutFermer tests through each OK button.
void activerPaire(QPushButton *ok, QPushButton *annuler, bool actifs)
{
    ok->setEnabled(actifs);
    annuler->setEnabled(actifs);
}

// The design's fonts, or the closest the system has: the window's texts were measured in them.
QFont police(const QString &famille, qreal points, bool gras)
{
    QFont f;
    // Families are tried in order, the design's own first, then look-alikes used when it is
    // missing; a Comic family gets one substitute list, any other a sans serif list.
    if (famille.startsWith(u"Comic"))
        f.setFamilies(
            {famille, QStringLiteral("Comic Neue"), QStringLiteral("URW Chancery L"), QStringLiteral("Z003")});
    else
        f.setFamilies({famille, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")});
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

// "Version " and the program's major, minor and revision numbers: a file version 6.1.0.3 reads
// "Version 6.1.3".
QString texteVersion(const QString &version)
{
    // Missing parts read 0, and the revision is the last part only when there are more than two:
    // "6.1" gives "Version 6.1.0", "6.1.2" gives "Version 6.1.2".
    const QStringList parties = version.split(u'.');
    const auto partie = [&](qsizetype i) { return i < parties.size() ? parties[i] : QStringLiteral("0"); };
    const QString revision = parties.size() > 2 ? parties.last() : QStringLiteral("0");
    return QStringLiteral("Version %1.%2.%3").arg(partie(0), partie(1), revision);
}

std::optional<QChar> caractereFrappe(const QKeyEvent *touche)
{
    // Combinations with Ctrl, Alt or Meta are not treated as characters: returning nothing lets
    // the box handle them unfiltered, shortcuts included.
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Backspace and Return/Enter become the control characters \b and \r, so the character filters
    // see them like typed keys.
    if (touche->key() == Qt::Key_Backspace)
        return QChar(u'\b');
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter)
        return QChar(u'\r');
    const QString texte = touche->text();
    // Arrows, function keys and other keys without printable text also give nothing and reach the
    // box untouched.
    if (texte.isEmpty() || !texte[0].isPrint())
        return std::nullopt;
    return texte[0];
}

// The show-on-sheet value as the program stores it: 0 unticked, 1 ticked, 2 greyed.
Qt::CheckState etatCase(int valeur)
{
    // Indexed by the stored value; std::clamp maps anything out of range to an end, so 5 shows
    // greyed and -1 unticked.
    static constexpr Qt::CheckState etats[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    return etats[std::clamp(valeur, 0, 2)];
}

void message(const QString &texte, Icone icone)
{
    dialogues().message(texte, Boutons::OK, icone);
}

} // namespace

// Builds every control and connection once; later openings only refresh values through
// preparerOuverture.
Frm_Options::Frm_Options(HoteOptions &hote, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_hote(hote)
{
    setObjectName(QStringLiteral("Frm_Options"));
    setWindowTitle(QStringLiteral("Options"));
    setModal(true);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, false));

    auto *zone = new QWidget(this);
    // The client area has a fixed size and the layout adds no margins, so the window takes the
    // zone's size plus the menu bar; controls inside are placed by absolute geometry through
    // enPixels.
    zone->setFixedSize(715, 522);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(zone);
    // construireMenu must run first: the bar handed to the layout is found as the parent widget of
    // the language menu it creates.
    construireMenu();
    disposition->setMenuBar(m_mnuLangue->parentWidget());

    construireCouleur(zone);
    construireArchive(zone);
    construirePrix(zone);
    construireLogo(zone);

    // Quitter goes through reject like the close box, so it gets the same checks in peutFermer.
    connect(bouton(zone, QStringLiteral("CMD_Quitter"), QStringLiteral("Quitter"), enPixels(120, 7200, 1215, 495)),
            &QPushButton::clicked, this, &Frm_Options::reject);
    // This text is replaced with the real version at each opening.
    m_Lbl_Version = nommer(new QLabel(QStringLiteral("Version 1.0.0"), zone), QStringLiteral("Lbl_Version"),
                           enPixels(1440, 7320, 1455, 255));
    m_Lbl_Version->setAlignment(Qt::AlignCenter);
    auto *image1 = nommer(new QLabel(zone), QStringLiteral("Image1"), enPixels(6720, 1800, 3825, 5730));
    image1->setPixmap(QPixmap::fromImage(ImagesOptions::soudeur()));
}

void Frm_Options::construireMenu()
{
    auto *barre = new QMenuBar(this);
    barre->setObjectName(QStringLiteral("menuBar"));
    m_mnuLangue = barre->addMenu(QStringLiteral("&Langue"));
    m_mnuLangue->setObjectName(QStringLiteral("mnuLangue"));
    m_mnuFrancais = m_mnuLangue->addAction(QStringLiteral("&Francais"));
    m_mnuFrancais->setObjectName(QStringLiteral("mnuFrancais"));
    m_mnuAnglais = m_mnuLangue->addAction(QStringLiteral("&Anglais"));
    m_mnuAnglais->setObjectName(QStringLiteral("mnuAnglais"));
    // Both items are checkable so the chosen language shows ticked; their icons are set by
    // IconMenu.
    for (QAction *item : {m_mnuFrancais, m_mnuAnglais}) {
        item->setCheckable(true);
        item->setIconVisibleInMenu(true);
    }
    // The icons are fetched from the host again each time the menu is about to show.
    connect(m_mnuLangue, &QMenu::aboutToShow, this, [this] {
        IconMenu(0);
        update();
    });
    // Each item passes its own language to choisirLangue, which sets both ticks.
    connect(m_mnuFrancais, &QAction::triggered, this, [this] { choisirLangue(Langue::Fr); });
    connect(m_mnuAnglais, &QAction::triggered, this, [this] { choisirLangue(Langue::En); });
}

void Frm_Options::construireCouleur(QWidget *zone)
{
    auto *f = cadre(zone, QStringLiteral("Frame_CouleurFiche"), QStringLiteral("Choix des couleurs des fiches PDF"),
                    enPixels(120, 360, 2775, 6735));
    static const char *const legendes[] = {"Couleur Jaune", "Couleur Verte", "Couleur Bleue",
                                           "Couleur Rouge", "Couleur Cyan",  "Couleur Magenta"};
    // Exclusive group whose ids 0 to 5 are indices into CouleurFiche::mots(); each option's
    // background is the colour of the word at its index, so the legends' order has to follow that
    // list.
    m_groupeCouleur = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto *o = nommer(new QRadioButton(QString::fromUtf8(legendes[i]), f), nomIndice("OptCouleur", i),
                         enPixels(240, 360 + 480 * i, 2295, 375));
        // autoFillBackground makes the palette's Window colour paint behind the option; the text
        // is forced black over every background.
        o->setAutoFillBackground(true);
        QPalette palette = o->palette();
        const QColor fond = CouleurFiche::couleur(CouleurFiche::valeur(CouleurFiche::mots()[std::size_t(i)]));
        palette.setColor(QPalette::Window, fond);
        palette.setColor(QPalette::Button, fond);
        palette.setColor(QPalette::WindowText, Qt::black);
        o->setPalette(palette);
        m_groupeCouleur->addButton(o, i);
        m_OptCouleur[std::size_t(i)] = o;
    }
    // idClicked fires on user clicks only; cocherOptionCouleur calls OptCouleur_Click itself after
    // setChecked.
    connect(m_groupeCouleur, &QButtonGroup::idClicked, this, &Frm_Options::OptCouleur_Click);
    m_Picture1 = nommer(new QLabel(f), QStringLiteral("Picture1"), enPixels(440, 3360, 1815, 2775));
    m_Picture1->setAlignment(Qt::AlignCenter);
    m_Cmd_OK = bouton(f, QStringLiteral("Cmd_OK"), QStringLiteral("OK"), enPixels(240, 6240, 1095, 375));
    m_Cmd_Annuler =
        bouton(f, QStringLiteral("Cmd_Annuler"), QStringLiteral("Annuler"), enPixels(1440, 6240, 1095, 375));
    connect(m_Cmd_OK, &QPushButton::clicked, this, &Frm_Options::Cmd_OK_Click);
    connect(m_Cmd_Annuler, &QPushButton::clicked, this, &Frm_Options::Cmd_Annuler_Click);
}

void Frm_Options::construireArchive(QWidget *zone)
{
    auto *f = cadre(zone, QStringLiteral("Frame_AdresseArchivage"),
                    QStringLiteral("Adresse du répertoire d'archivage des bases de données"),
                    enPixels(3000, 360, 7575, 1335));
    // The filter routes this box's keys to TB_ArdesseArchive_KeyPress; its focus loss is left out
    // of normalising in eventFilter.
    m_TB_ArdesseArchive = nommer(new QLineEdit(f), QStringLiteral("TB_ArdesseArchive"), enPixels(120, 360, 7335, 375));
    m_TB_ArdesseArchive->installEventFilter(this);
    m_CMD_OK_Adresse = bouton(f, QStringLiteral("CMD_OK_Adresse"), QStringLiteral("OK"), enPixels(120, 840, 975, 375));
    m_CMD_Annuler_Adresse =
        bouton(f, QStringLiteral("CMD_Annuler_Adresse"), QStringLiteral("Annuler"), enPixels(1320, 840, 975, 375));
    // Starts disabled; any text change enables the pair, setText from code included, which is why
    // every place that fills the box disables the pair right after.
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, false);
    connect(m_TB_ArdesseArchive, &QLineEdit::textChanged, this,
            [this] { activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, true); });
    connect(m_CMD_OK_Adresse, &QPushButton::clicked, this, &Frm_Options::CMD_OK_Adresse_Click);
    connect(m_CMD_Annuler_Adresse, &QPushButton::clicked, this, &Frm_Options::CMD_Annuler_Adresse_Click);
}

void Frm_Options::construirePrix(QWidget *zone)
{
    auto *f =
        cadre(zone, QStringLiteral("Frame_InfoPrix"),
              QStringLiteral("Informations pour calculer le prix du fil et du gaz"), enPixels(3000, 1800, 3615, 3975));
    nommer(new QLabel(QStringLiteral("Prix du kilogramme du fil d'apport"), f), QStringLiteral("Label1"),
           enPixels(120, 480, 2655, 255));
    m_TB_PrixKG_Fil = boite(f, QStringLiteral("TB_PrixKG_Fil"), enPixels(120, 720, 2295, 285), 5);
    nommer(new QLabel(QStringLiteral("Poids en gramme pour 1 métre de fil"), f), QStringLiteral("Label2"),
           enPixels(120, 1080, 2655, 255));
    m_TB_PoidsFil = boite(f, QStringLiteral("TB_PoidsFil"), enPixels(120, 1320, 2295, 285), 7);
    nommer(new QLabel(QStringLiteral("Prix pour 1000 litres de gaz"), f), QStringLiteral("Label3"),
           enPixels(120, 1680, 2055, 255));
    m_TB_PrixGaz = boite(f, QStringLiteral("TB_PrixGaz"), enPixels(120, 1920, 2295, 285), 5);
    for (QLineEdit *b : {m_TB_PrixKG_Fil, m_TB_PoidsFil, m_TB_PrixGaz})
        b->setFont(police(QStringLiteral("MS Sans Serif"), 9.75, false));

    // Euro label beside the price boxes, from the same constant the price file uses for the euro
    // option.
    auto *euro =
        nommer(new QLabel(ConfigurationPrixFichier::Euro, f), QStringLiteral("Label4"), enPixels(2820, 720, 600, 1350));
    euro->setAlignment(Qt::AlignCenter);
    euro->setFont(police(QStringLiteral("Comic Sans MS"), 48, true));
    QPalette palette = euro->palette();
    palette.setColor(QPalette::WindowText, QColor(0xC0, 0x40, 0x00));
    euro->setPalette(palette);

    m_Chk_AfficherSurFiche = nommer(new QCheckBox(QStringLiteral("Indiquer les informations sur la fiche"), f),
                                    QStringLiteral("Chk_AfficherSurFiche"), enPixels(120, 2400, 3375, 255));
    // Option 0 is the euro sign, option 1 the typed currency of TB_Devise; both have the frame as
    // parent, so Qt's auto-exclusivity unticks one when the other is ticked.
    m_Opt_Devise[0] = nommer(new QRadioButton(ConfigurationPrixFichier::Euro, f), nomIndice("Opt_Devise", 0),
                             enPixels(120, 2760, 615, 375));
    m_Opt_Devise[1] = nommer(new QRadioButton(f), nomIndice("Opt_Devise", 1), enPixels(1080, 2760, 495, 375));
    m_TB_Devise = boite(f, QStringLiteral("TB_Devise"), enPixels(1440, 2760, 855, 405), 1);
    m_TB_Devise->setFont(police(QStringLiteral("Comic Sans MS"), 9.75, true));
    m_Opt_Devise[0]->setFont(police(QStringLiteral("Comic Sans MS"), 9.75, true));
    m_CMD_Prix_OK = bouton(f, QStringLiteral("CMD_Prix_OK"), QStringLiteral("OK"), enPixels(120, 3360, 975, 375));
    m_CMD_Annuler_Prix =
        bouton(f, QStringLiteral("CMD_Annuler_Prix"), QStringLiteral("Annuler"), enPixels(1320, 3360, 975, 375));
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);

    // Filling any of the four boxes, from code or by typing, runs reglePrixA, which enables the
    // pair only when the entry differs from the validated values.
    for (QLineEdit *b : {m_TB_PrixKG_Fil, m_TB_PoidsFil, m_TB_PrixGaz, m_TB_Devise}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, &Frm_Options::reglePrixA);
    }
    connect(m_Chk_AfficherSurFiche, &QCheckBox::clicked, this, [this] {
        // A greyed box comes from the file only; once clicked it is a plain two-state box again.
        m_Chk_AfficherSurFiche->setTristate(false);
        reglePrixB();
    });
    // Clicks, unlike setChecked from code, run Opt_Devise_Click with the option's index.
    for (int i = 0; i < 2; ++i)
        connect(m_Opt_Devise[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { Opt_Devise_Click(i); });
    connect(m_CMD_Prix_OK, &QPushButton::clicked, this, &Frm_Options::CMD_Prix_OK_Click);
    connect(m_CMD_Annuler_Prix, &QPushButton::clicked, this, &Frm_Options::CMD_Annuler_Prix_Click);
}

void Frm_Options::construireLogo(QWidget *zone)
{
    auto *f = cadre(zone, QStringLiteral("Frame_LogoSR"), QStringLiteral("Choix logo cordon de sécurité"),
                    enPixels(3000, 5880, 3615, 1695));
    auto *embleme = nommer(new QLabel(f), QStringLiteral("Ima_LogoSR"), enPixels(120, 720, 435, 450));
    embleme->setPixmap(QPixmap::fromImage(ImagesOptions::emblemeCordon()));
    for (int i = 0; i < 2; ++i) {
        // Indicators only: they show which logo is in use and take no input.
        auto *o =
            nommer(new QRadioButton(f), nomIndice("Opt_ImageSR", i), enPixels(i == 0 ? 720 : 1250, 840, 255, 255));
        o->setAttribute(Qt::WA_TransparentForMouseEvents);
        o->setFocusPolicy(Qt::NoFocus);
        m_Opt_ImageSR[std::size_t(i)] = o;
    }
    // Box for the custom logo; afficherLogo reads its contents rect, so it must exist before the
    // first call.
    m_ImageRedim1 = nommer(new QLabel(f), QStringLiteral("ImageRedim1"), enPixels(1630, 360, 1155, 1155));
    m_ImageRedim1->setFrameShape(QFrame::Box);
    m_ImageRedim1->setAlignment(Qt::AlignCenter);
    auto *supprimer = bouton(f, QStringLiteral("Cmd_SupprimePhotoSR"), {}, enPixels(2880, 360, 615, 550));
    supprimer->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    supprimer->setToolTip(QStringLiteral("Supprimer la photo"));
    auto *parcourir = bouton(f, QStringLiteral("CMD_Parcourir"), {}, enPixels(2880, 960, 615, 550));
    parcourir->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    parcourir->setToolTip(QStringLiteral("Parcourir..."));
    connect(supprimer, &QPushButton::clicked, this, &Frm_Options::Cmd_SupprimePhotoSR_Click);
    connect(parcourir, &QPushButton::clicked, this, &Frm_Options::CMD_Parcourir_Click);
    // Drawn here so the frame is filled before the first opening; preparerOuverture and both logo
    // commands redraw it.
    afficherLogo();
}

// ---- Opening -------------------------------------------------------------------------------

void Frm_Options::ouvrir()
{
    // Values are refreshed before exec, which blocks until the window is hidden through reject.
    preparerOuverture();
    exec();
}

void Frm_Options::preparerOuverture()
{
    // lireCouleurStockee also ticks the stored colour's option and leaves the colour pair
    // disabled.
    lireCouleurStockee();
    m_Lbl_Version->setText(texteVersion(QStringLiteral(TREVOLUX_VERSION)));
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, false);

    // setText enables the address pair through textChanged, so it is disabled again just after.
    m_TB_ArdesseArchive->setText(m_hote.adresseArchive());
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, false);

    // The validated numbers come back; the show-on-sheet box and the currency stay as left.
    const PrixValides &valides = m_hote.prixValides();
    m_TB_PrixKG_Fil->setText(valides.str_MemoPrixFil);
    m_TB_PrixGaz->setText(valides.str_MemoPrixGaz);
    m_TB_PoidsFil->setText(valides.str_MemoPoidsFil);
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);

    // Menu icons first, then the host retranslates the windows, this one included.
    IconMenu(0);
    m_hote.ChoixLangue();
    afficherLogo();
    // A typed currency left in the box with its option unticked gets the option ticked;
    // Opt_Devise_Click then enables the price pair if that text differs from the validated
    // currency.
    if (!m_TB_Devise->text().isEmpty() && !m_Opt_Devise[1]->isChecked()) {
        m_Opt_Devise[1]->setChecked(true);
        Opt_Devise_Click(1);
    }
}

void Frm_Options::afficherAdresseArchive(const QString &dossier)
{
    // Called by Form1::OptionsAdresseArchive; through textChanged it enables the address pair.
    m_TB_ArdesseArchive->setText(dossier);
}

QString Frm_Options::adresseArchiveSaisie() const
{
    // The box's current text, validated or not; Form1 reads it in place of its own value once this
    // window exists.
    return m_TB_ArdesseArchive->text();
}

bool Frm_Options::afficherSurFiche() const
{
    // A greyed box, value 2 in the file, gives false like an unticked one.
    return m_Chk_AfficherSurFiche->checkState() == Qt::Checked;
}

// ---- Colour frame --------------------------------------------------------------------------

void Frm_Options::OptCouleur_Click(int Index)
{
    // Index is a button id 0 to 5, always valid in the colour words; the preview shows the sheet
    // in that colour and the pair is enabled as a pending change.
    const QString &mot = CouleurFiche::mots()[std::size_t(Index)];
    m_Picture1->setPixmap(QPixmap::fromImage(ImagesOptions::apercuFiche(CouleurFiche::valeur(mot))));
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, true);
}

void Frm_Options::cocherOptionCouleur(int index)
{
    // setChecked does not emit idClicked, so the click handler is called directly to update the
    // preview.
    m_OptCouleur[std::size_t(index)]->setChecked(true);
    OptCouleur_Click(index);
}

void Frm_Options::cocherCouleur(const QString &mot)
{
    // A word not among the colour words leaves the ticked option and preview as they were.
    const auto &mots = CouleurFiche::mots();
    const auto trouve = std::find(mots.begin(), mots.end(), mot);
    if (trouve != mots.end())
        cocherOptionCouleur(int(trouve - mots.begin()));
    // The stored colour is no change to validate.
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, false);
}

void Frm_Options::lireCouleurStockee()
{
    // A colour never stored leaves the sheet's own colour in place, yellow when there is none.
    const QString stockee = ReglagesRegistre::lire(CleRegistre::Couleur);
    // Precedence: the registry value, then the host's current colour, then "jaune"; the result is
    // ticked through cocherCouleur.
    if (!stockee.isEmpty())
        m_hote.definirCouleur(stockee);
    else if (m_hote.couleur().isEmpty())
        m_hote.definirCouleur(QStringLiteral("jaune"));
    cocherCouleur(m_hote.couleur());
}

void Frm_Options::Cmd_OK_Click()
{
    // checkedId is -1 when no option is ticked, as after a stored word that matched none; the
    // host's current word is then saved again as it is.
    const int coche = m_groupeCouleur->checkedId();
    const QString mot = coche >= 0 ? CouleurFiche::mots()[std::size_t(coche)] : m_hote.couleur();
    ReglagesRegistre::ecrire(CleRegistre::Couleur, mot);
    const auto &mots = CouleurFiche::mots();
    // Only a known word gets its colour value; an unknown one is passed with std::nullopt.
    const bool connu = std::find(mots.begin(), mots.end(), mot) != mots.end();
    m_hote.validerCouleur(mot, connu ? std::optional<long>(CouleurFiche::valeur(mot)) : std::nullopt);
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, false);
}

void Frm_Options::Cmd_Annuler_Click()
{
    // Cancelling rereads the registry, so the tick returns to the stored colour, not to what was
    // ticked at opening.
    lireCouleurStockee();
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, false);
}

// ---- Archive folder frame ------------------------------------------------------------------

bool Frm_Options::TB_ArdesseArchive_KeyPress(QChar touche)
{
    // Any key, even a refused one, enables the pair; a refused key beeps and returning true
    // swallows it.
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, true);
    if (!toucheAdresseArchiveRefusee(touche))
        return false;
    QApplication::beep();
    return true;
}

void Frm_Options::CMD_OK_Adresse_Click()
{
    const QString texte = adresseArchiveSansSeparateurFinal(m_TB_ArdesseArchive->text());
    ReglagesRegistre::ecrire(CleRegistre::AdresseArchive, texte);
    // What the store holds now is what counts; a value that could not be stored leaves the
    // folder in use as it was.
    const QString stockee = ReglagesRegistre::lire(CleRegistre::AdresseArchive);
    // Three cases: the store gives back a value, which the host takes; the box was emptied, and
    // the host takes whatever the store now gives, empty included; or a non-empty text was not
    // stored, and the host keeps its old folder, which the box shows again.
    if (!stockee.isEmpty() || texte.isEmpty())
        m_hote.definirAdresseArchive(stockee);
    m_TB_ArdesseArchive->setText(m_hote.adresseArchive());
    // The database menus follow whether the folder just put back in the box exists.
    if (RepertoireExiste(m_TB_ArdesseArchive->text())) {
        m_hote.activerMenusBase(true);
    } else {
        message(QStringLiteral("Adresse introuvable! Fonction base de données desactivée."), Icone::Critique);
        m_hote.activerMenusBase(false);
    }
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, false);
}

void Frm_Options::CMD_Annuler_Adresse_Click()
{
    // An empty store keeps the host's address; either way the box shows the host's value.
    const QString stockee = ReglagesRegistre::lire(CleRegistre::AdresseArchive);
    if (!stockee.isEmpty())
        m_hote.definirAdresseArchive(stockee);
    m_TB_ArdesseArchive->setText(m_hote.adresseArchive());
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, false);
}

// ---- Price frame ---------------------------------------------------------------------------

ConfigurationPrix Frm_Options::saisiePrix() const
{
    // devise stays Aucune when neither option is ticked; deviseSaisie is copied from the box
    // whatever option is ticked.
    ConfigurationPrix prix;
    prix.prixFil = m_TB_PrixKG_Fil->text();
    prix.poidsFil = m_TB_PoidsFil->text();
    prix.prixGaz = m_TB_PrixGaz->text();
    // The three states give the stored numbers 0, 1 and 2, the inverse of etatCase.
    switch (m_Chk_AfficherSurFiche->checkState()) {
    // clang-format off
    case Qt::Unchecked: prix.afficher = 0; break;
    case Qt::Checked: prix.afficher = 1; break;
    case Qt::PartiallyChecked: prix.afficher = 2; break;
        // clang-format on
    }
    if (m_Opt_Devise[0]->isChecked())
        prix.devise = ConfigurationPrix::Devise::Euro;
    else if (m_Opt_Devise[1]->isChecked())
        prix.devise = ConfigurationPrix::Devise::Saisie;
    prix.deviseSaisie = m_TB_Devise->text();
    return prix;
}

void Frm_Options::afficherPrix(const ConfigurationPrix &prix)
{
    m_TB_PrixKG_Fil->setText(prix.prixFil);
    m_TB_PoidsFil->setText(prix.poidsFil);
    m_TB_PrixGaz->setText(prix.prixGaz);
    // Value 2 shows the greyed state; a later click turns the box back into a two-state box.
    m_Chk_AfficherSurFiche->setCheckState(etatCase(prix.afficher));
    // Aucune changes neither option nor typed box, and Euro leaves the typed text in place; only
    // Saisie writes TB_Devise.
    if (prix.devise == ConfigurationPrix::Devise::Euro) {
        m_Opt_Devise[0]->setChecked(true);
    } else if (prix.devise == ConfigurationPrix::Devise::Saisie) {
        m_Opt_Devise[1]->setChecked(true);
        m_TB_Devise->setText(prix.deviseSaisie);
    }
}

QLineEdit *Frm_Options::caseNombre(int index) const
{
    // Index 0 is the wire price, 1 the weight per metre, 2 the gas price; CMD_Prix_OK_Click turns
    // premiereCaseNonNumerique's result into a box through this order.
    const std::array<QLineEdit *, 3> cases = {m_TB_PrixKG_Fil, m_TB_PoidsFil, m_TB_PrixGaz};
    return cases[std::size_t(index)];
}

void Frm_Options::reglePrixA()
{
    // The pair is on when a number or the currency differs from the validated values, so typing
    // the validated text back disables it again.
    const ConfigurationPrix saisie = saisiePrix();
    const PrixValides &valides = m_hote.prixValides();
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, prixModifies(saisie, valides) || deviseModifiee(saisie, valides));
}

void Frm_Options::reglePrixB()
{
    // Runs after a checkbox click or when a number box is left; unlike reglePrixA it leaves
    // currency differences out, overriding whatever reglePrixA decided just before.
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, prixModifies(saisiePrix(), m_hote.prixValides()));
}

bool Frm_Options::casePrix_KeyPress(QLineEdit *boiteSaisie, QChar touche)
{
    // The tag tells VerifCaractere which box's rules apply; any box other than the three named
    // ones is treated as the wire price box.
    const QString &tag = boiteSaisie == m_TB_Devise ? TagPrix::Devise
        : boiteSaisie == m_TB_PoidsFil              ? TagPrix::PoidsFil
        : boiteSaisie == m_TB_PrixGaz               ? TagPrix::PrixGaz
                                                    : TagPrix::PrixFil;
    const char16_t acceptee =
        VerifCaractere::filtrer(tag, boiteSaisie->text(), touche.unicode(), VerifCaractere::IndexPrix);
    // Returning true stops the key in eventFilter; false lets the box insert it as typed.
    if (acceptee == VerifCaractere::Refus) {
        QApplication::beep();
        return true;
    }
    // Enter moves focus from price per kg to weight, to gas, then to OK when OK is enabled; on the
    // gas box with OK disabled it is just swallowed.
    if (acceptee == VerifCaractere::Entree) {
        if (boiteSaisie == m_TB_PrixKG_Fil)
            m_TB_PoidsFil->setFocus(Qt::TabFocusReason);
        else if (boiteSaisie == m_TB_PoidsFil)
            m_TB_PrixGaz->setFocus(Qt::TabFocusReason);
        else if (boiteSaisie == m_TB_PrixGaz && m_CMD_Prix_OK->isEnabled())
            m_CMD_Prix_OK->setFocus(Qt::TabFocusReason);
        return true;
    }
    // A substituted character is inserted at the cursor in place of the key, and the key itself is
    // swallowed.
    if (acceptee != touche) {
        boiteSaisie->insert(QString(QChar(acceptee)));
        return true;
    }
    return false;
}

void Frm_Options::casePrix_LostFocus(QLineEdit *boiteSaisie)
{
    // A text that is no number stays as typed, for the user to see and correct: "OK" refuses it.
    if (!boiteSaisie->text().isEmpty()) {
        // An accepted number is rewritten in its normalised form; that setText runs reglePrixA,
        // then reglePrixB decides the pair on prices alone.
        if (const auto normalise = normaliserNombrePrix(boiteSaisie->text()))
            boiteSaisie->setText(*normalise);
    }
    reglePrixB();
}

void Frm_Options::Opt_Devise_Click(int Index)
{
    const PrixValides &valides = m_hote.prixValides();
    // Option 0: the pair is on exactly when the validated currency is not already the euro sign.
    if (Index == 0) {
        activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, valides.str_MemoDevise != ConfigurationPrixFichier::Euro);
        return;
    }
    // Focus goes to the typed box only when it is visible and enabled.
    if (m_TB_Devise->isVisible() && m_TB_Devise->isEnabled())
        m_TB_Devise->setFocus(Qt::OtherFocusReason);
    // Option 1: on when the typed text differs from the validated currency, e.g. "$" typed against
    // a validated "€".
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, m_TB_Devise->text() != valides.str_MemoDevise);
}

void Frm_Options::CMD_Prix_OK_Click()
{
    const ConfigurationPrix saisie = saisiePrix();
    // An empty typed currency blocks saving; the notice shows only when the language is known, but
    // saving is refused either way.
    if (saisie.devise == ConfigurationPrix::Devise::Saisie && saisie.deviseSaisie.isEmpty()) {
        if (langueConnue(m_hote.langue()))
            message(QStringLiteral("Renseigner la devise SVP !"), Icone::Information);
        return;
    }
    // The first box holding no number gets the message, focus and selection, and nothing is
    // written.
    if (const auto mauvaise = premiereCaseNonNumerique(saisie)) {
        QLineEdit *b = caseNombre(int(*mauvaise));
        message(QStringLiteral("« %1 » n'est pas un nombre.\r\nIndiquez un nombre, par exemple 12,5.").arg(b->text()),
                Icone::Exclamation);
        b->setFocus(Qt::OtherFocusReason);
        b->selectAll();
        return;
    }
    QString erreur;
    // The file is written before anything else changes, so a failed write leaves the validated
    // values, the pair and the costs as they were.
    if (!EcrireConfigurationPrix(m_hote.nomFichierPrix(), saisie, &erreur)) {
        message(QStringLiteral("Les prix n'ont pas pu être enregistrés dans %1 :\r\n%2")
                    .arg(QDir::toNativeSeparators(m_hote.nomFichierPrix()), erreur),
                Icone::Critique);
        return;
    }
    // A saved euro choice empties the typed box, so at the next opening preparerOuverture finds no
    // typed text to tick option 1 with.
    if (saisie.devise == ConfigurationPrix::Devise::Euro)
        m_TB_Devise->clear();
    // The saved entry becomes the validated reference; the wire and gas costs are then recomputed.
    validerPrix(m_hote.prixValides(), saisie);
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);
    m_hote.CalculFil();
    m_hote.CalculGaz();
}

void Frm_Options::CMD_Annuler_Prix_Click()
{
    // Only the numbers and the checkbox go back to the validated values; the currency options and
    // typed box stay as left.
    const PrixValides &valides = m_hote.prixValides();
    m_TB_PrixKG_Fil->setText(valides.str_MemoPrixFil);
    m_TB_PrixGaz->setText(valides.str_MemoPrixGaz);
    m_TB_PoidsFil->setText(valides.str_MemoPoidsFil);
    // Disabled after the three setText calls, which ran reglePrixA through textChanged.
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);
    m_Chk_AfficherSurFiche->setCheckState(etatCase(valides.i_MemoAfficherPrix));
}

void Frm_Options::LireConfigurationPrix()
{
    // A missing file gives empty settings with no error; an unreadable one is reported in the
    // host's language and empty settings are used.
    const Resultat<ConfigurationPrix> lus = LirePrixOuErreur(m_hote.nomFichierPrix());
    if (!lus.ok())
        signaler(lus.erreur, m_hote.langue());
    const ConfigurationPrix prix = lus.valeur.value_or(ConfigurationPrix{});
    // The values read become the validated reference before they are shown, so the textChanged
    // checks made while filling the boxes compare against them.
    validerPrix(m_hote.prixValides(), prix);
    afficherPrixLus(prix);
}

void Frm_Options::afficherPrixLus(const ConfigurationPrix &prix)
{
    afficherPrix(prix);
    // Filling the boxes may have enabled the pair through textChanged; values just read are no
    // pending change.
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);
}

// ---- Logo frame ----------------------------------------------------------------------------

void Frm_Options::afficherLogo()
{
    // LogoCordon::existe alone picks the indicator, even when the image cannot be loaded.
    const bool personnel = LogoCordon::existe();
    // The emblem the program keeps, shown or not: memory refused for it leaves the frame empty.
    const QImage image = personnel
        ? gererMemoireRefusee(LogoCordon::chemin(), [] { return LectureImage::depuisFichier(LogoCordon::chemin()); })
              .valeur.value_or(QImage())
        : QImage();
    // Fitted into the frame, proportions kept, the frame left visible around it.
    const QSize place = m_ImageRedim1->contentsRect().size() - QSize(4, 4);
    // clang-format off
    m_ImageRedim1->setPixmap(image.isNull() ? QPixmap()
                                            : QPixmap::fromImage(image.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // clang-format on
    m_Opt_ImageSR[personnel ? 1 : 0]->setChecked(true);
    // The indicator in use is ticked and enabled, the other disabled: a custom logo ticks
    // Opt_ImageSR(1).
    m_Opt_ImageSR[personnel ? 1 : 0]->setEnabled(true);
    m_Opt_ImageSR[personnel ? 0 : 1]->setEnabled(false);
}

void Frm_Options::CMD_Parcourir_Click()
{
    // Only French and English set the title and filter; any other language reuses the members as
    // the last call left them.
    const Langue langue = m_hote.langue();
    if (langue == Langue::Fr) {
        m_titreLogo = QStringLiteral("Sélectionner une image 'LOGO SR' à insérer");
        m_filtreLogo = QStringLiteral("Fichier Images (*.jpg *.bmp *.gif *.ico)");
    } else if (langue == Langue::En) {
        m_titreLogo = QStringLiteral("Select a picture 'LOGO SR' to insert");
        m_filtreLogo = QStringLiteral("File Images (*.jpg *.bmp *.gif *.ico)");
    }
    DialogueFichier d;
    d.titre = m_titreLogo;
    d.filtre = m_filtreLogo;
    const QString choisi = dialogues().fichier(d);
    // An empty path means the file dialog was cancelled.
    if (choisi.isEmpty())
        return;
    // The image is read first, memory refusal included, so a file that cannot be opened as a
    // picture is reported and never copied.
    const Resultat<QImage> image =
        gererMemoireRefusee(choisi, [&choisi] { return LectureImage::depuisFichier(choisi); });
    if (!image.ok()) {
        message(image.erreur.message(langue), Icone::Exclamation);
        return;
    }
    QString erreur;
    // A failed copy is reported, then the frame is redrawn with the logo still in place.
    if (!LogoCordon::copier(choisi, &erreur))
        message(QStringLiteral("Le logo n'a pas pu être copié dans %1 :\r\n%2\r\nLe logo précédent est conservé.")
                    .arg(QDir::toNativeSeparators(LogoCordon::chemin()), erreur),
                Icone::Critique);
    afficherLogo();
}

void Frm_Options::Cmd_SupprimePhotoSR_Click()
{
    // Nothing to delete without a custom logo; the confirmation's default is its second button.
    if (!LogoCordon::existe())
        return;
    if (dialogues().message(QStringLiteral("Confirmer la suppression de l'image?"), Boutons::OuiNon, Icone::Question,
                            {}, BoutonDefaut::Deuxieme)
        != Reponse::Oui)
        return;
    QString erreur;
    if (!LogoCordon::supprimer(&erreur))
        message(QStringLiteral("Le logo n'a pas pu être supprimé :\r\n%1").arg(erreur), Icone::Critique);
    afficherLogo();
}

// ---- Language menu -------------------------------------------------------------------------

void Frm_Options::IconMenu(int NumMenu)
{
    // Only menu 0, the language menu, has icons; any other number does nothing.
    if (NumMenu != 0)
        return;
    m_mnuFrancais->setIcon(m_hote.imageMenu(10));
    m_mnuAnglais->setIcon(m_hote.imageMenu(11));
}

void Frm_Options::choisirLangue(Langue langue)
{
    // Both ticks are set so exactly one is on, whatever state the triggered item toggled itself
    // to.
    m_mnuFrancais->setChecked(langue == Langue::Fr);
    m_mnuAnglais->setChecked(langue == Langue::En);
    m_hote.definirLangue(langue);
    // The choice is stored in the registry as text, then the host retranslates every window.
    ReglagesRegistre::ecrire(CleRegistre::Langue, texteLangue(langue));
    m_hote.ChoixLangue();
}

// ---- Closing -------------------------------------------------------------------------------

bool Frm_Options::peutFermer()
{
    // A ticked typed-currency option with an empty box blocks closing, with the same notice as
    // saving.
    if (m_Opt_Devise[1]->isChecked() && m_TB_Devise->text().isEmpty()) {
        if (langueConnue(m_hote.langue()))
            message(QStringLiteral("Renseigner la devise SVP !"), Icone::Information);
        return false;
    }
    // Any enabled OK button means a frame with unvalidated changes; closing then needs Yes, with
    // No as default.
    if (m_Cmd_OK->isEnabled() || m_CMD_OK_Adresse->isEnabled() || m_CMD_Prix_OK->isEnabled()) {
        const int reponse = dialogues().message(
            QStringLiteral("Vous n'avez pas validé les modifications.\r\nConfirmer la fermeture de la fenêtre?"),
            Boutons::OuiNon, Icone::Question, {}, BoutonDefaut::Deuxieme);
        if (reponse != Reponse::Oui)
            return false;
    }
    // All pairs are disabled; the next preparerOuverture refills colour, address and numbers.
    activerPaire(m_Cmd_OK, m_Cmd_Annuler, false);
    activerPaire(m_CMD_OK_Adresse, m_CMD_Annuler_Adresse, false);
    activerPaire(m_CMD_Prix_OK, m_CMD_Annuler_Prix, false);
    return true;
}

void Frm_Options::reject()
{
    // The close box, Escape and "Quitter" all come here; closing only hides the window, whose
    // controls other windows go on reading.
    if (!peutFermer())
        return;
    QDialog::reject();
    // After hiding, the database menus follow whether the host's folder exists.
    m_hote.activerMenusBase(RepertoireExiste(m_hote.adresseArchive()));
}

bool Frm_Options::eventFilter(QObject *objet, QEvent *evenement)
{
    auto *boiteSaisie = qobject_cast<QLineEdit *>(objet);
    // Only the line edits given this filter are handled; other objects go to the base filter.
    if (!boiteSaisie)
        return QDialog::eventFilter(objet, evenement);
    if (evenement->type() == QEvent::KeyPress) {
        const std::optional<QChar> touche = caractereFrappe(static_cast<QKeyEvent *>(evenement));
        // Keys with no character reach the box untouched.
        if (!touche)
            return false;
        if (boiteSaisie == m_TB_ArdesseArchive)
            return TB_ArdesseArchive_KeyPress(*touche);
        return casePrix_KeyPress(boiteSaisie, *touche);
    }
    // Only the three number boxes normalise on focus loss; the currency and archive boxes are left
    // out.
    if (evenement->type() == QEvent::FocusOut && boiteSaisie != m_TB_Devise && boiteSaisie != m_TB_ArdesseArchive) {
        // Leaving the window for another one, or opening a menu, is not leaving the box.
        const Qt::FocusReason raison = static_cast<QFocusEvent *>(evenement)->reason();
        if (raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason)
            casePrix_LostFocus(boiteSaisie);
    }
    // FocusOut is not consumed: the box still gets it after casePrix_LostFocus.
    return QDialog::eventFilter(objet, evenement);
}
