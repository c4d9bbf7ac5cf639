#include "FichierReglages.h"

#include "EcritureAtomique.h"
#include "EtatFichier.h"
#include "OuvertureOrdinaire.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The text last read or written, and the state of the file it came from.
struct Memoire
{
    QString chemin;
    std::optional<EtatFichier> etat;
    TexteIni texte;
};

Memoire &memoire()
{
    static Memoire m;
    return m;
}

QByteArray lireTout(int descripteur, qint64 taille)
{
    QByteArray octets(taille, Qt::Uninitialized);
    qint64 lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::read(descripteur, octets.data() + lus, size_t(octets.size() - lus));
        if (n <= 0)
            break;
        lus += n;
    }
    octets.truncate(lus);
    return octets;
}

// The store changed by one copy of the program at a time: an exclusive lock of the file's folder,
// which stays when the file is replaced and is there before the file is, held from the reading
// of the file to its replacement.
class FichierTenu
{
public:
    explicit FichierTenu(const QString &chemin)
        : m_dossier(
            ::open(QFile::encodeName(QFileInfo(chemin).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_dossier >= 0)
            ::flock(m_dossier, LOCK_EX);
        Resultat<FichierOrdinaire> ouvert = FichierOrdinaire::ouvrir(chemin);
        if (ouvert.ok())
            contenu = lireTout(ouvert.valeur->descripteur(), ouvert.valeur->taille());
    }
    ~FichierTenu()
    {
        if (m_dossier >= 0)
            ::close(m_dossier); // closing lets the lock go
    }
    FichierTenu(const FichierTenu &) = delete;
    FichierTenu &operator=(const FichierTenu &) = delete;

    QByteArray contenu;

private:
    int m_dossier;
};

} // namespace

namespace FichierReglages {

const TexteIni &texte(const QString &chemin)
{
    Memoire &m = memoire();
    const auto actuel = etatFichier(chemin);
    if (m.chemin != chemin || m.etat != actuel) {
        QFile fichier(chemin);
        m = {chemin, actuel, TexteIni(fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray())};
    }
    return m.texte;
}

void ecrire(const QString &chemin, const QHash<QString, QString> &valeurs)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    const FichierTenu tenu(chemin);
    TexteIni texte(tenu.contenu);
    bool change = false;
    for (auto v = valeurs.cbegin(); v != valeurs.cend(); ++v) {
        if (texte.valeur(v.key()) == v.value())
            continue;
        texte.poser(v.key(), v.value());
        change = true;
    }
    if (change && remplacerFichierSansAttendre(chemin, texte.octets()))
        memoire() = {chemin, etatFichier(chemin), std::move(texte)};
}

} // namespace FichierReglages
