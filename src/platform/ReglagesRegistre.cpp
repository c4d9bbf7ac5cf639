#include "ReglagesRegistre.h"

#include <QHash>
#include <QSettings>

#include <memory>
#include <utility>

namespace {

QString &fichierIni()
{
    static QString chemin;
    return chemin;
}

std::unique_ptr<QSettings> ouvrir()
{
    if (!fichierIni().isEmpty())
        return std::make_unique<QSettings>(fichierIni(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QString::fromLatin1(ReglagesRegistre::Organisation),
                                       QString::fromLatin1(ReglagesRegistre::Application));
}

QString cleQt(QString cle)
{
    return cle.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The batch of the command under way: how many batches are open, and the values written since
// the outermost began (keys in the Qt form). They are kept here rather than in a QSettings held
// open, which would write itself out whenever the event loop runs.
struct Lot
{
    int profondeur = 0;
    QHash<QString, QString> enAttente;
};

Lot &lot()
{
    static Lot l;
    return l;
}

bool tient(const QSettings &reglages, const QString &cle, const QString &valeur)
{
    return reglages.contains(cle) && reglages.value(cle).toString() == valeur;
}

// The store is written whole and flushed at each change: a value it already holds (the same
// sheet opened again, the same recent files) is not written again, and nothing at all when every
// value is held.
void ecrireValeurs(const QHash<QString, QString> &valeurs)
{
    auto reglages = ouvrir();
    bool change = false;
    for (auto v = valeurs.cbegin(); v != valeurs.cend(); ++v) {
        if (tient(*reglages, v.key(), v.value()))
            continue;
        reglages->setValue(v.key(), v.value());
        change = true;
    }
    if (change)
        reglages->sync();
}

void ecrireLot()
{
    const QHash<QString, QString> valeurs = std::exchange(lot().enAttente, {});
    if (!valeurs.isEmpty())
        ecrireValeurs(valeurs);
}

} // namespace

void ReglagesRegistre::utiliserFichier(const QString &cheminIni)
{
    // What a batch gathered belongs to the store it was written for.
    ecrireLot();
    fichierIni() = cheminIni;
}

QString ReglagesRegistre::lire(const QString &cle)
{
    const QString cleLue = cleQt(cle);
    if (const auto v = lot().enAttente.constFind(cleLue); v != lot().enAttente.cend())
        return *v;
    return ouvrir()->value(cleLue).toString();
}

void ReglagesRegistre::ecrire(const QString &cle, const QString &valeur)
{
    if (lot().profondeur > 0)
        lot().enAttente.insert(cleQt(cle), valeur);
    else
        ecrireValeurs({{cleQt(cle), valeur}});
}

LotReglages::LotReglages()
{
    ++lot().profondeur;
}

LotReglages::~LotReglages()
{
    if (--lot().profondeur == 0)
        ecrireLot();
}
