#include "ReglagesRegistre.h"

#include "FichierReglages.h"
#include "TravailFond.h"

#include <QDebug>
#include <QHash>
#include <QList>

#include <memory>
#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <QSettings>

#include "RaisonSysteme.h"
#else
#include <QStandardPaths>
#endif

namespace {

QString &fichierIni()
{
    static QString chemin;
    return chemin;
}

#ifndef Q_OS_WIN
// The file the store is in: the one chosen by utiliserFichier, or the user's own where Qt's
// settings class keeps it.
QString cheminFichier()
{
    if (!fichierIni().isEmpty())
        return fichierIni();
    static const QString utilisateur = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/%1/%2.conf")
              .arg(QLatin1String(ReglagesRegistre::Organisation), QLatin1String(ReglagesRegistre::Application));
    return utilisateur;
}
#else
// On Windows the user's store is the registry, through Qt's settings class.
std::unique_ptr<QSettings> ouvrir()
{
    if (!fichierIni().isEmpty())
        return std::make_unique<QSettings>(fichierIni(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QString::fromLatin1(ReglagesRegistre::Organisation),
                                       QString::fromLatin1(ReglagesRegistre::Application));
}

// Whether the store holds the value already (key in the Qt form).
bool tenue(const QSettings &reglages, const QString &cle, const QString &valeur)
{
    return reglages.contains(cle) && reglages.value(cle).toString() == valeur;
}
#endif

using Changements = QList<ChangementReglages>;

// The batch of the command under way: how many batches are open, and the changes made since the
// outermost began. They are kept here rather than in a QSettings held open, which would write
// itself out whenever the event loop runs. Its reads see the store as the first of them found it,
// with the changes made over it as they come, rather than every change made again at each read:
// a batch of a thousand sheets reads the settings after each.
struct Lot
{
    int profondeur = 0;
    Changements enAttente;
    std::optional<ValeursReglages> vue;
};

Lot &lot()
{
    static Lot l;
    return l;
}

// The changes a write could not put into the store (another program kept its lock past the wait,
// a full disk): kept for the run, in their order, seen by reads, and applied with the next write
// that succeeds or at quit. Their values would not do: the recent files are a list rotated in
// place, and the list another copy of the program wrote meanwhile would go if the list rotated
// here were written over it.
Changements &gardees()
{
    static Changements changements;
    return changements;
}

// Who hears of a write that could not be made.
std::function<void(const Erreur &)> &signalement()
{
    static std::function<void(const Erreur &)> signaler;
    return signaler;
}

// The store's values as they are now, looked at once, at the first key no change set.
ValeursReglages::Stockee stockee()
{
#ifdef Q_OS_WIN
    return [reglages = std::shared_ptr<QSettings>()](const QString &cle) mutable {
        if (!reglages)
            reglages = ouvrir();
        return reglages->value(cle).toString();
    };
#else
    return [texte = std::shared_ptr<const TexteIni>()](const QString &cle) mutable {
        if (!texte)
            texte = std::make_shared<const TexteIni>(FichierReglages::texte(cheminFichier()));
        return texte->valeur(cle).value_or(QString());
    };
#endif
}

// The store as it is, with the changes kept from failed writes and those of the batch under way
// made over it: this copy's own values where it set them, another copy's elsewhere.
ValeursReglages vueActuelle()
{
    ValeursReglages valeurs(stockee());
    for (const Changements *changements : {&gardees(), &lot().enAttente}) {
        for (const ChangementReglages &changement : *changements)
            changement(valeurs);
    }
    return valeurs;
}

// What the changes, applied in their order over the store's values, set.
QHash<QString, QString> appliquer(const Changements &changements, ValeursReglages::Stockee stockee)
{
    ValeursReglages valeurs(std::move(stockee));
    for (const ChangementReglages &changement : changements)
        changement(valeurs);
    return valeurs.posees();
}

// The changes, made over the store as it is now. A value the store holds already (the same sheet
// opened again, the same recent files) is not written again, and nothing at all is written when
// every value is held.
Erreur ecrireChangements(const Changements &changements, [[maybe_unused]] FichierReglages::Attente attente)
{
#ifdef Q_OS_WIN
    auto reglages = ouvrir();
    const QHash<QString, QString> valeurs =
        appliquer(changements, [&reglages](const QString &cle) { return reglages->value(cle).toString(); });
    bool change = false;
    for (auto v = valeurs.cbegin(); v != valeurs.cend(); ++v) {
        if (tenue(*reglages, v.key(), v.value()))
            continue;
        reglages->setValue(v.key(), v.value());
        change = true;
    }
    if (!change)
        return {};
    reglages->sync();
    if (reglages->status() == QSettings::NoError)
        return {};
    return Erreur::ecriture(reglages->fileName(), raisonSysteme(0, QFileDevice::WriteError));
#else
    return FichierReglages::ecrire(
        cheminFichier(),
        [&changements](const TexteIni &texte) {
            return appliquer(changements,
                             [&texte](const QString &cle) { return texte.valeur(cle).value_or(QString()); });
        },
        attente);
#endif
}

// The changes, written at once after those kept from the writes that failed; what fails is kept,
// and the failure goes to whoever hears of them, or to the log.
void ecrireOuSignaler(const Changements &changements)
{
    Changements tout = std::exchange(gardees(), {});
    tout.append(changements);
    const Erreur erreur = ecrireChangements(tout, FichierReglages::Attente::Habituelle);
    if (!erreur)
        return;
    gardees() = std::move(tout);
    if (signalement())
        signalement()(erreur);
    else
        qWarning().noquote() << "Settings:" << erreur.message(Langue::En);
}

void ecrireLot()
{
    lot().vue.reset();
    if (const Changements changements = std::exchange(lot().enAttente, {}); !changements.isEmpty())
        ecrireOuSignaler(changements);
}

} // namespace

void ReglagesRegistre::utiliserFichier(const QString &cheminIni)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    // What a batch gathered, and what was kept, belongs to the store it was written for: it has
    // one more try there and is not carried into the other.
    ecrireLot();
    if (!gardees().isEmpty())
        ecrireOuSignaler({});
    gardees().clear();
    fichierIni() = cheminIni;
}

QString ReglagesRegistre::fichier()
{
#ifdef Q_OS_WIN
    return fichierIni();
#else
    return cheminFichier();
#endif
}

QString ReglagesRegistre::lire(const QString &cle)
{
    return lirePlusieurs({cle}).constFirst();
}

QStringList ReglagesRegistre::lirePlusieurs(const QStringList &cles)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    std::optional<ValeursReglages> horsLot;
    if (lot().profondeur > 0 && !lot().vue)
        lot().vue = vueActuelle();
    const ValeursReglages &valeurs = lot().profondeur > 0 ? *lot().vue : horsLot.emplace(vueActuelle());
    QStringList lues;
    lues.reserve(cles.size());
    for (const QString &cle : cles)
        lues.append(valeurs.lire(cle));
    return lues;
}

void ReglagesRegistre::ecrire(const QString &cle, const QString &valeur)
{
    changer([cle, valeur](ValeursReglages &valeurs) { valeurs.poser(cle, valeur); });
}

void ReglagesRegistre::changer(ChangementReglages changement)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    if (lot().profondeur > 0) {
        if (lot().vue)
            changement(*lot().vue);
        lot().enAttente.append(std::move(changement));
        return;
    }
    ecrireOuSignaler({std::move(changement)});
}

Erreur ReglagesRegistre::ecrireGardees()
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    if (gardees().isEmpty())
        return {};
    const Erreur erreur = ecrireChangements(gardees(), FichierReglages::Attente::Entiere);
    if (!erreur)
        gardees().clear();
    return erreur;
}

void ReglagesRegistre::signalerEchecs(std::function<void(const Erreur &)> signaler)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    signalement() = std::move(signaler);
}

LotReglages::LotReglages()
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    ++lot().profondeur;
}

LotReglages::~LotReglages()
{
    if (--lot().profondeur == 0)
        ecrireLot();
}
