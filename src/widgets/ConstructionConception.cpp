/*
 * Builds a window's controls from its design table. construireConception walks the table in order
 * and makes each control through creerControle, under the window or under a frame made earlier. It
 * places each control in pixels converted from twips. creerControle picks the widget by the
 * control's kind and gives it the design's font and colours through appliquerStyle. Once every
 * control exists, labels and then shapes are lowered, so shapes end below labels and both end
 * below the rest.
 */
#include "ConstructionConception.h"

#include "BoiteCombo.h"
#include "BoutonOption.h"
#include "Etiquette.h"
#include "PoliceConception.h"
#include "Twips.h"
#include "platform/CouleurWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

Qt::Alignment alignement(Alignement a)
{
    // Gauche leaves the switch to reach the left alignment below, which also serves any value
    // outside the enum.
    switch (a) {
    case Alignement::Centre:
        return Qt::AlignHCenter;
    case Alignement::Droite:
        return Qt::AlignRight;
    case Alignement::Gauche:
        break;
    }
    return Qt::AlignLeft;
}

// The design's text colour is how an enabled control looks: a disabled one keeps the style's
// grey, so that it reads as disabled.
void colorerTexte(QPalette &p, QPalette::ColorRole role, const QColor &texte)
{
    for (const QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive})
        p.setColor(groupe, role, texte);
}

// Font, text colour and background of the design. role is where the background goes: the
// window colour for labels, frames and shapes, the edit colour for boxes.
void appliquerStyle(QWidget *w, const StyleControle &s, QPalette::ColorRole role)
{
    w->setFont(policeConception(s.police, s.points, s.gras));
    QPalette p = w->palette();
    const QColor texte = couleurWindows(s.couleurTexte);
    colorerTexte(p, QPalette::WindowText, texte);
    colorerTexte(p, QPalette::Text, texte);
    // Only buttons draw their caption in ButtonText, so that role takes the text colour just for
    // the Button role.
    if (role == QPalette::Button)
        colorerTexte(p, QPalette::ButtonText, texte);
    if (s.couleurFond != StyleControle::Transparent) {
        // Buttons and check boxes fill with the button colour, labels and frames with the window's.
        const bool fond = role == QPalette::Window;
        // For Window the colour goes to the widget's own background role, and auto-fill makes the
        // widget paint it. For Base or Button the colour replaces that role and auto-fill is
        // switched off, since those widgets draw that role themselves.
        p.setColor(fond ? w->backgroundRole() : role, couleurWindows(s.couleurFond));
        w->setAutoFillBackground(fond);
    }
    w->setPalette(p);
}

QWidget *creerControle(const ControleConception &c, QWidget *parent, FabriqueImage image)
{
    switch (c.sorte) {
    case SorteControle::Forme: {
        auto *f = new QFrame(parent);
        f->setFrameStyle(QFrame::Box | QFrame::Plain);
        f->setLineWidth(2);
        appliquerStyle(f, c.style, QPalette::Window);
        return f;
    }
    case SorteControle::Etiquette: {
        auto *l = new Etiquette(c.legende, parent);
        appliquerStyle(l, c.style, QPalette::Window);
        // Top alignment makes a caption shorter than its box start at the box's top edge.
        l->setAlignment(alignement(c.style.alignement) | Qt::AlignTop);
        return l;
    }
    case SorteControle::Cadre: {
        auto *g = new QGroupBox(c.legende, parent);
        appliquerStyle(g, c.style, QPalette::Window);
        return g;
    }
    case SorteControle::Combo: {
        auto *b = new BoiteCombo(parent);
        appliquerStyle(b, c.style, QPalette::Base);
        return b;
    }
    case SorteControle::Option: {
        auto *o = new BoutonOption(parent);
        o->setText(c.legende);
        appliquerStyle(o, c.style, QPalette::Window);
        // setChecked rather than setValeur, so the design's choice does not run clic() while the
        // window is built.
        o->setChecked(c.coche);
        return o;
    }
    case SorteControle::Case: {
        auto *k = new QCheckBox(c.legende, parent);
        appliquerStyle(k, c.style, QPalette::Window);
        return k;
    }
    case SorteControle::Texte: {
        auto *t = new QLineEdit(parent);
        appliquerStyle(t, c.style, QPalette::Base);
        t->setAlignment(alignement(c.style.alignement));
        t->setReadOnly(c.verrouille);
        return t;
    }
    case SorteControle::Image: {
        // The pictures that the program loads go through the picture control; the others are the
        // design's own drawings.
        if (c.nom.startsWith(QLatin1String("ImageRedim")) || c.nom == QLatin1String("Ima_LogoSR"))
            return image(parent);
        auto *i = new QLabel(parent);
        i->setAlignment(Qt::AlignCenter);
        return i;
    }
    case SorteControle::Bouton: {
        auto *p = new QPushButton(c.legende, parent);
        appliquerStyle(p, c.style, QPalette::Button);
        return p;
    }
    }
    return nullptr;
}

} // namespace

QHash<QString, QWidget *> construireConception(std::span<const ControleConception> conception, QWidget *racine,
                                               FabriqueImage image)
{
    QHash<QString, QWidget *> controles;
    for (const ControleConception &c : conception) {
        // A control's container must come before it in the table. Otherwise the lookup gives null,
        // and the assertion names the missing container.
        QWidget *parent = c.conteneur.isEmpty() ? racine : controles.value(c.conteneur);
        Q_ASSERT_X(parent, "construireConception", qPrintable(c.conteneur));
        QWidget *w = creerControle(c, parent, image);
        w->setObjectName(c.nom);
        // Each of the four twips values is rounded to pixels on its own, so the width and height
        // are not derived from rounded edges.
        w->setGeometry(Twips::enPixelsArrondis(c.gauche), Twips::enPixelsArrondis(c.haut),
                       Twips::enPixelsArrondis(c.largeur), Twips::enPixelsArrondis(c.hauteur));
        if (c.tailleAuto)
            w->resize(w->sizeHint().width(), w->height());
        if (!c.infobulle.isEmpty())
            w->setToolTip(c.infobulle);
        if (!c.visible)
            w->hide();
        // QHash::insert replaces an entry with the same name, so a repeated name maps to the last
        // control made.
        controles.insert(c.nom, w);
    }
    // Each lower() puts a widget beneath all its siblings, so the last one lowered ends lowest.
    // Labels go first and shapes after them, which leaves shapes at the bottom. Walking the table
    // backwards leaves the first-listed of a kind lowest: for shapes A then B, B is lowered, then
    // A, so A is under B.
    for (SorteControle dessous : {SorteControle::Etiquette, SorteControle::Forme}) {
        for (auto it = conception.rbegin(); it != conception.rend(); ++it) {
            if (it->sorte == dessous)
                controles.value(it->nom)->lower();
        }
    }
    return controles;
}
