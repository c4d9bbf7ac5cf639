/*
 * Reads and writes the wire and gas price file: four star lines, a blank line, then "[KEY]=value"
 * lines, all in CP1252 and ending in CR LF. Writing builds the bytes, replaces the file
 * atomically, then leaves it readable by all and writable by none. Reading decodes the bytes line
 * by line and fills a ConfigurationPrix from the recognised keys, ignoring any other line. A
 * missing file reads as the default configuration with no error; other read failures become a
 * reason text, which LirePrixOuErreur wraps into an Erreur.
 */
#include "ConfigurationPrix.h"

#include "platform/Chemins.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

const QString kPrixFil = QStringLiteral("[PRIXFIL]=");
const QString kPoidsFil = QStringLiteral("[POIDSFIL]=");
const QString kPrixGaz = QStringLiteral("[PRIXGAZ]=");
const QString kAfficher = QStringLiteral("[AFFICHER]=");
const QString kDevise = QStringLiteral("[DEVISE]=");

// The file is ours and a few hundred bytes long; anything far larger is not a price file.
constexpr qint64 kTailleMaxi = 1 << 20;

constexpr QFileDevice::Permissions kLecture = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

void lireAfficher(QStringView reste, int &afficher)
{
    bool ok = false;
    const int valeur = reste.trimmed().toInt(&ok);
    // Only 0, 1 and 2 are taken; any other text, or text that is not a number, keeps what afficher
    // already held.
    if (ok && valeur >= 0 && valeur <= 2)
        afficher = valeur;
}

void lireDevise(QStringView reste, ConfigurationPrix &prix)
{
    // Only the first character counts. Matching ConfigurationPrixFichier::Euro selects Euro; any
    // other character, even none, becomes Saisie with that character kept.
    const QString caractere = reste.left(1).toString();
    if (caractere == ConfigurationPrixFichier::Euro) {
        prix.devise = ConfigurationPrix::Devise::Euro;
        return;
    }
    prix.devise = ConfigurationPrix::Devise::Saisie;
    prix.deviseSaisie = caractere;
}

void lireLigne(QStringView ligne, ConfigurationPrix &prix)
{
    // clang-format off
    const std::array<std::pair<const QString *, QString *>, 3> textes = {{
        {&kPrixFil, &prix.prixFil}, {&kPoidsFil, &prix.poidsFil}, {&kPrixGaz, &prix.prixGaz}}};
    // clang-format on
    for (const auto &[cle, valeur] : textes) {
        // The rest of the line is kept verbatim, spaces included. A key repeated on a later line
        // overrides the earlier one, and a line with no known key changes nothing.
        if (ligne.startsWith(*cle)) {
            *valeur = ligne.mid(cle->size()).toString();
            return;
        }
    }
    if (ligne.startsWith(kAfficher))
        lireAfficher(ligne.mid(kAfficher.size()), prix.afficher);
    else if (ligne.startsWith(kDevise))
        lireDevise(ligne.mid(kDevise.size()), prix);
}

} // namespace

QByteArray octetsConfigurationPrix(const ConfigurationPrix &prix)
{
    QStringList lignes = {
        QStringLiteral("*******************"),
        QStringLiteral("*  CONFIGURATION  *"),
        QStringLiteral("* COUT FIL ET GAZ *"),
        QStringLiteral("*******************"),
        QString(),
        kPrixFil + prix.prixFil,
        kPoidsFil + prix.poidsFil,
        kPrixGaz + prix.prixGaz,
        kAfficher + QString::number(prix.afficher),
    };
    // A devise of any other kind writes no [DEVISE] line.
    if (prix.devise == ConfigurationPrix::Devise::Euro)
        lignes.append(kDevise + ConfigurationPrixFichier::Euro);
    else if (prix.devise == ConfigurationPrix::Devise::Saisie)
        lignes.append(kDevise + prix.deviseSaisie);
    QByteArray octets;
    for (const QString &ligne : lignes)
        octets += Cp1252::encode(ligne) + "\r\n";
    return octets;
}

ConfigurationPrix lireOctetsConfigurationPrix(QByteArrayView octets)
{
    ConfigurationPrix prix;
    const QString texte = Cp1252::decode(octets);
    // A line ends at CR LF, or at a lone CR or LF, as text readers have always taken it.
    qsizetype debut = 0;
    // Using <= gives one more pass after a final break, and one pass for an empty file. Those
    // empty lines match no key and so change nothing. For "a\r\nb", the loop reads "a", skips CR
    // LF together, reads "b", and stops at debut 5.
    while (debut <= texte.size()) {
        qsizetype fin = debut;
        while (fin < texte.size() && texte[fin] != u'\r' && texte[fin] != u'\n')
            ++fin;
        lireLigne(QStringView(texte).mid(debut, fin - debut), prix);
        // CR LF is consumed as a single break, while "\n\r" counts as two breaks.
        if (fin + 1 < texte.size() && texte[fin] == u'\r' && texte[fin + 1] == u'\n')
            ++fin;
        debut = fin + 1;
    }
    return prix;
}

ConfigurationPrix LireConfigurationPrix(const QString &chemin, QString *erreur)
{
    // kTailleMaxi, 1 << 20 = 1,048,576 bytes, bounds what lireFichier takes.
    const Resultat<QByteArray> octets = lireFichier(chemin, kTailleMaxi);
    if (octets.ok())
        return lireOctetsConfigurationPrix(*octets.valeur);
    // No price file yet is the usual first start, not a failure.
    if (erreur && octets.erreur.cause() != Erreur::Cause::FichierAbsent)
        *erreur = octets.erreur.raison().isEmpty() ? octets.erreur.detail() : octets.erreur.raison();
    return {};
}

Resultat<ConfigurationPrix> LirePrixOuErreur(const QString &chemin)
{
    QString raison;
    ConfigurationPrix prix = LireConfigurationPrix(chemin, &raison);
    // An empty reason, which includes a missing file, counts as success with what was read or with
    // the defaults.
    if (raison.isEmpty())
        return prix;
    const QString texte = QStringLiteral("Les prix n'ont pas pu être lus dans %1 :\r\n") + raison;
    return Erreur{Erreur::Cause::FichierIllisible, texte, texte, QDir::toNativeSeparators(chemin)};
}

bool EcrireConfigurationPrix(const QString &chemin, const ConfigurationPrix &prix, QString *erreur)
{
    const QString natif = cheminNatif(chemin);
    QFile existant(natif);
    const bool existait = existant.exists();
    // The "user" flags describe the running user, not the file: only the others are the file's.
    const QFileDevice::Permissions avant =
        existant.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    if (existait)
        existant.setPermissions(avant | QFileDevice::WriteOwner);
    if (!ecrireFichierAtomique(natif, octetsConfigurationPrix(prix), erreur)) {
        if (existait)
            existant.setPermissions(avant);
        return false;
    }
    // After a successful write, the result of setting these rights is not checked.
    QFile(natif).setPermissions(kLecture);
    return true;
}
