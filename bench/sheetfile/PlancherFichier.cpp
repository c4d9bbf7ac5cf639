#include "PlancherFichier.h"

#include "sheetfile/ConteneurFiche.h"

#include <QFile>
#include <QSaveFile>

namespace {

QByteArray lire(const QString &chemin)
{
    QFile lu(chemin);
    if (!lu.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(chemin));
    return lu.readAll();
}

} // namespace

PlancherOuverture::PlancherOuverture(const QString &fichier, const QString &dossier)
    : m_fichier(fichier)
{
    const QByteArray octets = lire(fichier);
    const auto vues = ConteneurFiche::vues(octets);
    if (!vues)
        qFatal("%s is no sheet file", qPrintable(fichier));
    for (const VueMembre &v : *vues)
        m_membres.append({dossier + QLatin1Char('/') + v.nom, v.donnees.data() - octets.data(), v.donnees.size()});
}

void PlancherOuverture::operator()() const
{
    const QByteArray octets = lire(m_fichier);
    for (const Membre &m : m_membres) {
        QFile ecrit(m.chemin);
        if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets.constData() + m.debut, m.taille) != m.taille)
            qFatal("cannot write %s", qPrintable(m.chemin));
    }
    for (const Membre &m : m_membres)
        QFile::remove(m.chemin);
}

void ecrireCommeEnregistrement(const QByteArray &octets, const QString &destination)
{
    QSaveFile ecrit(destination);
    if (!ecrit.open(QIODevice::WriteOnly) || ecrit.write(octets) != octets.size() || !ecrit.commit())
        qFatal("cannot write %s", qPrintable(destination));
}
