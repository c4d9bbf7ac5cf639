/*
 * Turns translation rows into property writes on live Qt objects. A finder maps a window name to a
 * window, and a name index built per window maps a control name to one of its descendants. Each
 * row's Propriete is then resolved, by the object's class, to the Qt property actually set.
 */
#include "Legendes.h"

#include <QHash>
#include <QMetaProperty>

namespace {

bool aPropriete(const QObject *objet, const char *nom)
{
    // Only properties declared in the meta-object count; a dynamic property set earlier does not.
    return objet->metaObject()->indexOfProperty(nom) >= 0;
}

QByteArray nomPropriete(const QObject *objet, Propriete propriete, bool estFenetre)
{
    switch (propriete) {
    case Propriete::Caption:
        if (estFenetre)
            return QByteArrayLiteral("windowTitle");
        // A class that declares a title property, such as QMenu or QGroupBox, gets its title; any
        // other control gets its text.
        return aPropriete(objet, "title") ? QByteArrayLiteral("title") : QByteArrayLiteral("text");
    case Propriete::ToolTipText:
        return QByteArrayLiteral("toolTip");
    case Propriete::Text:
        if (!aPropriete(objet, "text")) {
            const QMetaProperty utilisateur = objet->metaObject()->userProperty();
            if (utilisateur.isValid())
                return utilisateur.name();
        }
        return QByteArrayLiteral("text");
    }
    return QByteArrayLiteral("text");
}

// The controls of a window by name, each name giving the object findChild would give: the
// window's direct children first, then each child's own, in order. Made once for all the rows of
// a window, where findChild would walk the whole window again for every row.
class ControlesParNom
{
public:
    explicit ControlesParNom(const QObject *fenetre)
    {
        if (fenetre)
            indexer(fenetre);
    }

    QObject *trouver(QStringView nom) const { return m_parNom.value(nom.toString()); }

private:
    void indexer(const QObject *parent)
    {
        const QObjectList &enfants = parent->children();
        for (QObject *enfant : enfants) {
            const QString nom = enfant->objectName();
            // Keeping the first object seen for a repeated name gives the same object findChild
            // would return; unnamed objects are never indexed.
            if (!nom.isEmpty() && !m_parNom.contains(nom))
                m_parNom.insert(nom, enfant);
        }
        for (const QObject *enfant : enfants)
            indexer(enfant);
    }

    QHash<QString, QObject *> m_parNom;
};

} // namespace

TrouveurFenetre fenetresNommees(QList<QObject *> fenetres)
{
    // Null entries are dropped once here, so the lambda can read each window's objectName without
    // a check; when two windows share a name, the first one wins.
    fenetres.removeAll(nullptr);
    return [fenetres](QStringView nom) -> QObject * {
        for (QObject *f : fenetres) {
            if (f->objectName() == nom)
                return f;
        }
        return nullptr;
    };
}

QObject *controleNomme(QObject *fenetre, QStringView controle)
{
    if (!fenetre || controle.isEmpty())
        return fenetre;
    return fenetre->findChild<QObject *>(controle.toString());
}

QString lireTexte(const QObject *objet, Propriete propriete, bool estFenetre)
{
    if (!objet)
        return {};
    return objet->property(nomPropriete(objet, propriete, estFenetre).constData()).toString();
}

void ecrireTexte(QObject *objet, Propriete propriete, const QString &texte, bool estFenetre)
{
    if (objet)
        objet->setProperty(nomPropriete(objet, propriete, estFenetre).constData(), texte);
}

void appliquerLegendes(std::span<const Legende> lignes, Langue langue, const TrouveurFenetre &trouver)
{
    QStringView nomCourant;
    QObject *fenetre = nullptr;
    ControlesParNom controles(nullptr);
    for (const Legende &ligne : lignes) {
        const std::optional<QStringView> texte = ligne.texte(langue);
        if (!texte)
            continue;
        // A window is looked up and indexed again only when the window name changes. A table that
        // keeps all the rows of a window together therefore costs one finder call and one walk of
        // that window. nomCourant starts empty, so the first row with a named window triggers the
        // lookup.
        if (ligne.fenetre != nomCourant) {
            nomCourant = ligne.fenetre;
            fenetre = trouver(nomCourant);
            controles = ControlesParNom(fenetre);
        }
        // An empty control name targets the window itself, which is why estFenetre takes that same
        // test. A missing window leaves the index empty, so every row for it is skipped.
        QObject *cible = ligne.controle.isEmpty() ? fenetre : controles.trouver(ligne.controle);
        if (cible)
            ecrireTexte(cible, ligne.propriete, texte->toString(), ligne.controle.isEmpty());
    }
}
