#include "ReglagesRegistre.h"

#include "FichierReglages.h"
#include "TravailFond.h"

#include <QDebug>
#include <QHash>

#include <utility>

#ifdef Q_OS_WIN
#include <QSettings>

#include "RaisonSysteme.h"

#include <memory>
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

// The values a write could not put into the store (another program kept its lock past the wait, a
// full disk): kept for the run, seen by reads, and written with the next write that succeeds or at
// quit. A value alone would not do: the recent files are a list rotated in place, so the next
// rotation must carry the entry that could not be written as well as its own.
QHash<QString, QString> &gardees()
{
    static QHash<QString, QString> valeurs;
    return valeurs;
}

// Who hears of a write that could not be made.
std::function<void(const Erreur &)> &signalement()
{
    static std::function<void(const Erreur &)> signaler;
    return signaler;
}

// A value the store holds already (the same sheet opened again, the same recent files) is not
// written again, and nothing at all is written when every value is held.
Erreur ecrireValeurs(const QHash<QString, QString> &valeurs, [[maybe_unused]] FichierReglages::Attente attente)
{
#ifdef Q_OS_WIN
    auto reglages = ouvrir();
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
    return FichierReglages::ecrire(cheminFichier(), valeurs, attente);
#endif
}

// The values, written at once with those kept from the writes that failed (a newer value of a
// key over its kept one); what fails is kept, and the failure goes to whoever hears of them, or
// to the log.
void ecrireOuSignaler(const QHash<QString, QString> &valeurs)
{
    QHash<QString, QString> tout = std::exchange(gardees(), {});
    tout.insert(valeurs);
    const Erreur erreur = ecrireValeurs(tout, FichierReglages::Attente::Habituelle);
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
    if (const QHash<QString, QString> valeurs = std::exchange(lot().enAttente, {}); !valeurs.isEmpty())
        ecrireOuSignaler(valeurs);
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
    // The store is looked at once, and only for a key that neither the batch under way nor the
    // values kept from a failed write hold.
#ifdef Q_OS_WIN
    std::unique_ptr<QSettings> reglages;
    const auto stockee = [&reglages](const QString &cle) {
        if (!reglages)
            reglages = ouvrir();
        return reglages->value(cle).toString();
    };
#else
    const TexteIni *texte = nullptr;
    const auto stockee = [&texte](const QString &cle) {
        if (!texte)
            texte = &FichierReglages::texte(cheminFichier());
        return texte->valeur(cle).value_or(QString());
    };
#endif
    QStringList valeurs;
    valeurs.reserve(cles.size());
    for (const QString &cle : cles) {
        const QString cleLue = cleQt(cle);
        if (const auto enAttente = lot().enAttente.constFind(cleLue); enAttente != lot().enAttente.cend())
            valeurs.append(*enAttente);
        else if (const auto gardee = gardees().constFind(cleLue); gardee != gardees().cend())
            valeurs.append(*gardee);
        else
            valeurs.append(stockee(cleLue));
    }
    return valeurs;
}

void ReglagesRegistre::ecrire(const QString &cle, const QString &valeur)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    if (lot().profondeur > 0) {
        lot().enAttente.insert(cleQt(cle), valeur);
        return;
    }
    ecrireOuSignaler({{cleQt(cle), valeur}});
}

Erreur ReglagesRegistre::ecrireGardees()
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    if (gardees().isEmpty())
        return {};
    const Erreur erreur = ecrireValeurs(gardees(), FichierReglages::Attente::Entiere);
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
