#include "Frm_Compare.h"

#include "ConceptionCompare.h"
#include "NomFichierCompare.h"
#include "TableComparaison.h"

#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <map>

namespace {

namespace CC = ConceptionCompare;

// What marks a differing value: bold, as the design has it, in a dark red that every band shows.
const QColor CouleurMarque(170, 0, 0);
constexpr int Marge = 4; // pixels between a caption and what stands beside it

QColor couleur(CC::Couleur c)
{
    return {c.r, c.g, c.b};
}

QFont policeFenetre(bool gras = false)
{
    return policeConception(Police::SansSerif, 8.25, gras);
}

// Captions a size below the values, as the design's narrow bitmap font drew them, so that the
// captions of a row fit beside its values in the fonts found here.
QFont policeLegende()
{
    return policeConception(Police::SansSerif, 7.5, false);
}

void colorer(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *l = new Etiquette(texte, parent);
    l->setObjectName(nom);
    l->setFont(policeFenetre());
    colorer(l, QPalette::WindowText, Qt::black);
    return l;
}

// A caption keeps its text; one too wide for its room loses dots from its end first, so that
// "Date....." stays whole where it can, and only then is drawn smaller.
QString legendeAjustee(QString texte, const QFontMetrics &mesure, int largeur)
{
    while (mesure.horizontalAdvance(texte) > largeur && texte.endsWith(QLatin1String("..")))
        texte.chop(1);
    return texte;
}

// Two sheets side by side, a line of each marked: the window's own icon.
QIcon icone()
{
    QPixmap image(32, 32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        const QRectF feuille(1.5 + i * 15, 3.5, 14, 25);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::white);
        p.drawRect(feuille);
        for (int ligne = 0; ligne < 5; ++ligne) {
            const bool marquee = i == 1 && ligne == 2;
            p.setPen(QPen(marquee ? CouleurMarque : QColor(128, 128, 255), marquee ? 2.5 : 1.5));
            p.drawLine(QPointF(feuille.left() + 3, 8 + ligne * 4), QPointF(feuille.right() - 3, 8 + ligne * 4));
        }
    }
    return QIcon(image);
}

// A value label keeps at least this room before a caption that follows it in its row.
constexpr int PlaceValeurMin = 1200;

struct Legende
{
    QString nom;
    QString texte;
    QRect place;
};

// Each caption label of a column with the leftmost field it names.
std::map<QString, const CC::Champ *> premiersChamps(int colonne)
{
    std::map<QString, const CC::Champ *> premiers;
    for (const CC::Champ &c : CC::champs()) {
        const QString nom = QLatin1String(colonne == 0 ? c.nomLegendeGauche : c.nomLegendeDroite);
        if (!premiers.count(nom) || c.gauche < premiers[nom]->gauche)
            premiers[nom] = &c;
    }
    return premiers;
}

// The captions of a column. A caption that opens its row fills the room from the column's edge
// to its value label, as its dots lead to the value; any other stands just left of the first
// value label it names, as wide as its text, never over the room a value label before it keeps.
QList<Legende> placerLegendes(int colonne, const QFontMetrics &mesure)
{
    const int dx = colonne * CC::DecalageDroite;
    QList<Legende> legendes;
    for (const auto &[nom, premier] : premiersChamps(colonne)) {
        const int bord = CC::GaucheColonne + dx + 60;
        int debut = bord;
        for (const CC::Champ &c : CC::champs()) {
            if (c.haut == premier->haut && c.gauche < premier->gauche)
                debut = std::max(debut, c.gauche + dx + std::min(c.largeurValeur(colonne), PlaceValeurMin));
        }
        const int droite = Twips::enPixels(premier->gauche + dx) - Marge;
        const int gauche = Twips::enPixels(debut) + Marge;
        const QString texte = premier->texteLegende(colonne);
        const int largeur =
            debut == bord ? droite - gauche : std::min(mesure.horizontalAdvance(texte) + 2, droite - gauche);
        const int haut = Twips::enPixels(premier->haut)
            + (Twips::enPixels(CC::HauteurValeur) - Twips::enPixels(CC::HauteurLegende)) / 2;
        const QRect place(droite - largeur, haut, largeur, Twips::enPixels(CC::HauteurLegende));
        legendes.append({nom, legendeAjustee(texte, mesure, largeur), place});
    }
    return legendes;
}

// A value label ends where a caption, a frame or another value beside it in its row begins (the
// rows of the design overlap by a pixel, which does not count).
QRect placeValeur(QRect valeur, const QList<QRect> &obstacles)
{
    for (const QRect &o : obstacles) {
        if (o.top() < valeur.bottom() && o.bottom() > valeur.top() && o.left() > valeur.left())
            valeur.setRight(std::min(valeur.right(), o.left() - Marge));
    }
    return valeur;
}

} // namespace

Frm_Compare::Frm_Compare(QWidget *parent)
    // clang-format off
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
// clang-format on
{
    setObjectName(QStringLiteral("Frm_Compare"));
    setWindowTitle(CC::Titre);
    setWindowIcon(icone());
    setFixedSize(Twips::enPixels(CC::LargeurFenetre), Twips::enPixels(CC::HauteurFenetre));
    setFont(policeFenetre());
    setAutoFillBackground(true);
    colorer(this, QPalette::Window, Qt::white);
    for (int colonne : {0, 1}) {
        construireBandes(colonne);
        construireChamps(colonne);
        construireGroupes(colonne);
    }
}

void Frm_Compare::construireBandes(int colonne)
{
    const int dx = colonne * CC::DecalageDroite;
    for (const CC::Bande &b : CC::bandes()) {
        auto *forme = new QFrame(this);
        forme->setObjectName(QLatin1String(colonne == 0 ? b.nomGauche : b.nomDroite));
        forme->setGeometry(enPixels(CC::GaucheColonne + dx, b.haut, CC::LargeurColonne, b.hauteur));
        forme->setFrameStyle(QFrame::Box | QFrame::Plain);
        forme->setAutoFillBackground(true);
        colorer(forme, QPalette::Window, couleur(b.fond));
        colorer(forme, QPalette::WindowText, couleur(b.fond).darker(150));
    }
    const CC::TitreColonne &t = CC::titres()[std::size_t(colonne)];
    QLabel *titre = etiquette(this, QLatin1String(t.nom), QString::fromUtf16(t.initial));
    titre->setFont(policeConception(Police::SansSerif, 12, true));
    titre->setAlignment(Qt::AlignCenter);
    titre->setGeometry(enPixels(t.gauche, CC::HautTitre, t.largeur, CC::HauteurTitre));
}

void Frm_Compare::construireChamps(int colonne)
{
    const int dx = colonne * CC::DecalageDroite;
    QList<QRect> obstacles;
    for (const CC::Groupe &g : CC::groupes())
        obstacles.append(enPixels(g.gauche + dx, g.haut, g.largeur, g.hauteur));
    for (const Legende &l : placerLegendes(colonne, QFontMetrics(policeLegende()))) {
        QLabel *legende = etiquette(this, l.nom, l.texte);
        legende->setFont(policeLegende());
        legende->setGeometry(l.place);
        obstacles.append(l.place);
    }
    for (const CC::Champ &c : CC::champs())
        obstacles.append(enPixels(c.gauche + dx, c.haut, c.largeurValeur(colonne), CC::HauteurValeur));
    for (const CC::Champ &c : CC::champs()) {
        QLabel *v = etiquette(this, CC::nomValeur(c.champ, colonne), c.texteInitial(colonne));
        const QRect dessin = enPixels(c.gauche + dx, c.haut, c.largeurValeur(colonne), CC::HauteurValeur);
        v->setGeometry(placeValeur(dessin, obstacles));
        m_valeurs.insert(v->objectName(), v);
    }
}

void Frm_Compare::construireGroupes(int colonne)
{
    const int dx = colonne * CC::DecalageDroite;
    for (const CC::Groupe &g : CC::groupes()) {
        auto *cadre = new QGroupBox(QString::fromUtf16(g.legende), this);
        cadre->setObjectName(QLatin1String(colonne == 0 ? g.cadreGauche : g.cadreDroite));
        cadre->setGeometry(enPixels(g.gauche + dx, g.haut, g.largeur, g.hauteur));
        cadre->setFont(policeFenetre());
        cadre->setAutoFillBackground(true);
        colorer(cadre, QPalette::Window, couleur(g.fond));
        for (std::size_t i = 0; i < g.boutons.size(); ++i) {
            const CC::Bouton &b = g.boutons[i];
            auto *bouton = new BoutonOption(cadre);
            bouton->setObjectName(CC::nomElement(colonne == 0 ? g.boutonsGauche : g.boutonsDroite, int(i)));
            bouton->setText(QString::fromUtf16(b.legende));
            // A font and a colour of its own, so that a marked frame caption leaves the buttons as
            // they are.
            bouton->setFont(policeFenetre());
            colorer(bouton, QPalette::WindowText, Qt::black);
            bouton->setGeometry(enPixels(CC::GaucheBouton, b.haut, b.largeur, CC::HauteurBouton));
        }
        m_groupes[colonne].append(cadre);
    }
}

void Frm_Compare::remplir(const TableComparaison &table, const QString &chemin1, const QString &chemin2)
{
    for (const LigneComparaison &l : table.lignes) {
        QLabel *gauche = m_valeurs.value(CC::nomValeur(l.champ, 0));
        QLabel *droite = m_valeurs.value(CC::nomValeur(l.champ, 1));
        gauche->setText(l.gauche);
        droite->setText(l.droite);
        marquer(droite, l.marquee);
        gauche->setHidden(l.masquee);
        droite->setHidden(l.masquee);
    }
    const ChoixComparaison *choix[] = {&table.phase, &table.sr};
    for (std::size_t g = 0; g < CC::groupes().size(); ++g) {
        poserChoix(m_groupes[0][g], choix[g]->gauche);
        poserChoix(m_groupes[1][g], choix[g]->droite);
        marquer(m_groupes[1][g], choix[g]->marque);
    }
    const QString chemins[] = {chemin1, chemin2};
    for (std::size_t i = 0; i < 2; ++i) {
        auto *titre = findChild<QLabel *>(QLatin1String(CC::titres()[i].nom));
        titre->setText(NomFichierCompare(chemins[i]));
        titre->setToolTip(chemins[i]);
    }
}

void Frm_Compare::poserChoix(QGroupBox *cadre, const QList<bool> &valeurs)
{
    const QList<BoutonOption *> boutons = cadre->findChildren<BoutonOption *>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < boutons.size(); ++i)
        boutons[i]->setValeur(i < valeurs.size() && valeurs[i]);
}

// A label's text, or a frame's caption.
void Frm_Compare::marquer(QWidget *controle, bool marque)
{
    controle->setFont(policeFenetre(marque));
    colorer(controle, QPalette::WindowText, marque ? CouleurMarque : QColor(Qt::black));
}

void Frm_Compare::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placer();
}

// Centred in the screen's available area and whole, frame included. Where the design's height and
// the window manager's frame are taller than that area (1024 × 768 under a tall title bar), the
// margin under the lowest band goes first; the bands themselves are never cut.
void Frm_Compare::placer()
{
    const QScreen *ecran = screen();
    if (!ecran)
        return;
    const QRect zone = ecran->availableGeometry();
    const QMargins cadre = margesCadre();
    const int hauteur = std::clamp(zone.height() - cadre.top() - cadre.bottom(), childrenRect().bottom() + 1,
                                   Twips::enPixels(CC::HauteurFenetre));
    QRect exterieur = QRect(0, 0, width(), hauteur).marginsAdded(cadre);
    exterieur.moveCenter(zone.center());
    // A window taller or wider than the area keeps its title bar on it.
    exterieur.moveTopLeft({std::max(exterieur.left(), zone.left()), std::max(exterieur.top(), zone.top())});
    setFixedSize(width(), hauteur);
    // The place of the window itself: until it is first shown, Qt does not know the frame.
    setGeometry(exterieur.marginsRemoved(cadre));
}

// The frame the window manager puts around the window: its own once known, else the main
// window's, which the same manager decorates.
QMargins Frm_Compare::margesCadre() const
{
    const QWidget *principale = parentWidget() ? parentWidget()->window() : nullptr;
    for (const QWidget *w : {static_cast<const QWidget *>(this), principale}) {
        if (!w)
            continue;
        const QRect exterieur = w->frameGeometry();
        const QRect interieur = w->geometry();
        const QMargins marges(interieur.left() - exterieur.left(), interieur.top() - exterieur.top(),
                              exterieur.right() - interieur.right(), exterieur.bottom() - interieur.bottom());
        if (!marges.isNull())
            return marges;
    }
    return {};
}
