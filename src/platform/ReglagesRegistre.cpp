#include "ReglagesRegistre.h"

#include "FichierReglages.h"

#include <QFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

#ifdef Q_OS_WIN
#include <QSettings>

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

// A value the store holds already (the same sheet opened again, the same recent files) is not
// written again, and nothing at all is written when every value is held.
void ecrireValeurs(const QHash<QString, QString> &valeurs)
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
    if (change)
        reglages->sync();
#else
    FichierReglages::ecrire(cheminFichier(), valeurs);
#endif
}

// Whether the store holds every one of the values already (keys in the Qt form).
bool tenues(const QHash<QString, QString> &valeurs)
{
#ifdef Q_OS_WIN
    const auto reglages = ouvrir();
    return std::all_of(valeurs.keyValueBegin(), valeurs.keyValueEnd(),
                       [&reglages](const auto &v) { return tenue(*reglages, v.first, v.second); });
#else
    return FichierReglages::tient(cheminFichier(), valeurs);
#endif
}

// A batch's write under way on its own thread (LotReglages::ecrireEnFond). Whoever uses the store
// next waits for it, so the store and its file cache are never used by two threads at once.
QFuture<void> &ecritureEnFond()
{
    static QFuture<void> enCours;
    return enCours;
}

void attendreEcriture()
{
    ecritureEnFond().waitForFinished();
}

// The values the batch gathered, taken once the write under way, if any, is done.
QHash<QString, QString> prendreLot()
{
    QHash<QString, QString> valeurs = std::exchange(lot().enAttente, {});
    attendreEcriture();
    return valeurs;
}

void ecrireLot()
{
    if (const QHash<QString, QString> valeurs = prendreLot(); !valeurs.isEmpty())
        ecrireValeurs(valeurs);
}

} // namespace

void ReglagesRegistre::utiliserFichier(const QString &cheminIni)
{
    // What a batch gathered belongs to the store it was written for.
    ecrireLot();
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
    // The store is looked at once, and only for a key the batch under way does not hold.
#ifdef Q_OS_WIN
    std::unique_ptr<QSettings> reglages;
    const auto stockee = [&reglages](const QString &cle) {
        if (!reglages) {
            attendreEcriture();
            reglages = ouvrir();
        }
        return reglages->value(cle).toString();
    };
#else
    const TexteIni *texte = nullptr;
    const auto stockee = [&texte](const QString &cle) {
        if (!texte) {
            attendreEcriture();
            texte = &FichierReglages::texte(cheminFichier());
        }
        return texte->valeur(cle).value_or(QString());
    };
#endif
    QStringList valeurs;
    valeurs.reserve(cles.size());
    for (const QString &cle : cles) {
        const QString cleLue = cleQt(cle);
        const auto enAttente = lot().enAttente.constFind(cleLue);
        valeurs.append(enAttente != lot().enAttente.cend() ? *enAttente : stockee(cleLue));
    }
    return valeurs;
}

void ReglagesRegistre::ecrire(const QString &cle, const QString &valeur)
{
    if (lot().profondeur > 0) {
        lot().enAttente.insert(cleQt(cle), valeur);
        return;
    }
    attendreEcriture();
    ecrireValeurs({{cleQt(cle), valeur}});
}

LotReglages::LotReglages()
{
    ++lot().profondeur;
}

LotReglages::~LotReglages()
{
    if (m_enFond)
        attendreEcriture();
    else if (--lot().profondeur == 0)
        ecrireLot();
}

void LotReglages::ecrireEnFond()
{
    if (m_enFond || lot().profondeur != 1)
        return;
    m_enFond = true;
    lot().profondeur = 0;
    // A batch the store holds already (the sheet shown opened again) needs no thread: the file
    // is looked at here, and the write would be passed over anyway.
    if (QHash<QString, QString> valeurs = prendreLot(); !valeurs.isEmpty() && !tenues(valeurs))
        ecritureEnFond() = QtConcurrent::run([valeurs = std::move(valeurs)] { ecrireValeurs(valeurs); });
}
