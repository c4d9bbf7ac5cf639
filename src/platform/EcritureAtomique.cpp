#include "EcritureAtomique.h"

#include "Chemins.h"

#include <QFile>
#include <QSaveFile>

namespace {

qint64 g_limite = -1;

// Passes writes on to the file until the test limit is reached, then fails them as a full disk
// would.
class AppareilLimite final : public QIODevice
{
public:
    AppareilLimite(QIODevice &cible, qint64 limite)
        : m_cible(cible), m_reste(limite)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool echoue() const { return m_echec; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *donnees, qint64 taille) override
    {
        if (m_reste >= 0 && taille > m_reste) {
            setErrorString(QStringLiteral("No space left on device"));
            m_echec = true;
            return -1;
        }
        const qint64 ecrit = m_cible.write(donnees, taille);
        if (ecrit < 0) {
            setErrorString(m_cible.errorString());
            m_echec = true;
        }
        else if (m_reste >= 0)
            m_reste -= ecrit;
        return ecrit;
    }

private:
    QIODevice &m_cible;
    qint64 m_reste;
    bool m_echec = false;
};

} // namespace

bool ecrireFichierAtomique(const QString &chemin, const QByteArray &contenu, QString *erreur)
{
    return ecrireFichierAtomique(
        chemin, [&contenu](QIODevice &d) { return d.write(contenu) == contenu.size(); }, erreur);
}

bool ecrireFichierAtomique(const QString &chemin, const std::function<bool(QIODevice &)> &ecrivain,
                           QString *erreur)
{
    QSaveFile fichier(cheminNatif(chemin));
    if (!fichier.open(QIODevice::WriteOnly)) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    AppareilLimite appareil(fichier, g_limite);
    if (!ecrivain(appareil) || appareil.echoue() || fichier.error() != QFileDevice::NoError) {
        if (erreur)
            *erreur = appareil.errorString().isEmpty() ? fichier.errorString() : appareil.errorString();
        fichier.cancelWriting();
        return false;
    }
    if (!fichier.commit()) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    return true;
}

bool ecrireFichierSimple(const QString &chemin, QByteArrayView contenu, QString *erreur)
{
    QFile fichier(cheminNatif(chemin));
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (erreur)
            *erreur = fichier.errorString();
        return false;
    }
    AppareilLimite appareil(fichier, g_limite);
    if (appareil.write(contenu.data(), contenu.size()) != contenu.size() || !fichier.flush()) {
        if (erreur)
            *erreur = appareil.errorString().isEmpty() ? fichier.errorString() : appareil.errorString();
        fichier.remove();
        return false;
    }
    return true;
}

void simulerEchecEcritureApres(qint64 octets)
{
    g_limite = octets;
}
