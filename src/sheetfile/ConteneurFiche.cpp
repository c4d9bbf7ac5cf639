#include "ConteneurFiche.h"

#include "ErreurFiche.h"

#include "platform/Cp1252.h"
#include "platform/DossierExecution.h"
#include "platform/RaisonSysteme.h"

#include <QFile>
#include <QMap>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

using Cause = ErreurFiche::Cause;

// The smallest member: a name length, one name byte, a data length, one data byte.
constexpr qint64 MembreMin = 4 + 1 + 4 + 1;

// Reads the container front to back and never past its end.
class Lecteur
{
public:
    explicit Lecteur(QByteArrayView octets)
        : m_octets(octets)
    {}

    qint64 reste() const { return m_octets.size() - m_pos; }
    qint64 position() const { return m_pos; }

    std::optional<qint32> entier()
    {
        if (reste() < 4)
            return std::nullopt;
        const qint32 v = qFromLittleEndian<qint32>(m_octets.data() + m_pos);
        m_pos += 4;
        return v;
    }

    // Past `n` bytes the caller knows are there.
    void passer(qint64 n) { m_pos += n; }

    // A length followed by that many bytes, the length between 1 and `max`.
    std::optional<QByteArrayView> bloc(qint64 max)
    {
        const auto longueur = entier();
        if (!longueur || *longueur < 1 || *longueur > max || *longueur > reste())
            return std::nullopt;
        const QByteArrayView vue = m_octets.sliced(m_pos, *longueur);
        m_pos += *longueur;
        return vue;
    }

private:
    QByteArrayView m_octets;
    qint64 m_pos = 0;
};

bool endommage(ErreurFiche *erreur)
{
    return ErreurFiche::signaler(erreur, Cause::FichierEndommage);
}

} // namespace

namespace MembreFiche {
QString image(int index)
{
    return QStringLiteral("Pic%1.Tmp").arg(index);
}
} // namespace MembreFiche

namespace ConteneurFiche {

QList<VueMembre> vuesDe(const QList<MembreConteneur> &membres)
{
    QList<VueMembre> vues;
    vues.reserve(membres.size());
    for (const MembreConteneur &m : membres)
        vues.append({m.nom, m.donnees});
    return vues;
}

bool nomValide(const QString &nom)
{
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..")
        || nom.compare(QLatin1String(DossierExecution::Marque), Qt::CaseInsensitive) == 0
        || QFile::encodeName(nom).size() > NomFichierMax)
        return false;
    for (const QChar c : nom) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return Cp1252::peutCoder(nom);
}

namespace {

// What verifier says of members seen where they lie.
bool verifierVues(const QList<VueMembre> &membres, ErreurFiche *erreur)
{
    if (membres.size() > MembresMax)
        return ErreurFiche::signaler(erreur, Cause::EcritureImpossible,
                                     QStringLiteral("%1 > %2").arg(membres.size()).arg(MembresMax));
    qint64 taille = 4;
    for (const VueMembre &m : membres) {
        if (!nomValide(m.nom))
            return ErreurFiche::signaler(erreur, Cause::NomRefuse, m.nom);
        if (m.donnees.isEmpty())
            return ErreurFiche::signaler(erreur, Cause::MembreVide, m.nom);
        taille += 8 + m.nom.size() + m.donnees.size();
        if (taille > TailleMax)
            return ErreurFiche::signaler(erreur, Cause::EcritureImpossible, m.nom);
    }
    return true;
}

} // namespace

bool verifier(const QList<MembreConteneur> &membres, ErreurFiche *erreur)
{
    return verifierVues(vuesDe(membres), erreur);
}

std::optional<MorceauxConteneur> MorceauxConteneur::depuis(const QList<VueMembre> &membres, ErreurFiche *erreur)
{
    if (!verifierVues(membres, erreur))
        return std::nullopt;
    auto entier = [](QByteArray &cadre, qsizetype valeur) {
        char le[4];
        qToLittleEndian(qint32(valeur), le);
        cadre.append(le, 4);
    };
    // The framing first, whole, so that the views of it below stay where it lies.
    MorceauxConteneur c;
    QList<qsizetype> fins;
    entier(c.m_cadre, membres.size());
    for (const VueMembre &m : membres) {
        const QByteArray nom = Cp1252::encode(m.nom);
        entier(c.m_cadre, nom.size());
        c.m_cadre.append(nom);
        entier(c.m_cadre, m.donnees.size());
        fins.append(c.m_cadre.size());
    }
    qsizetype debut = 0;
    c.m_morceaux.reserve(2 * membres.size());
    for (qsizetype k = 0; k < membres.size(); ++k) {
        c.m_morceaux.append(QByteArrayView(c.m_cadre).sliced(debut, fins[k] - debut));
        c.m_morceaux.append(membres[k].donnees);
        debut = fins[k];
    }
    if (membres.isEmpty())
        c.m_morceaux.append(c.m_cadre);
    return c;
}

bool ecrire(QIODevice &sortie, const QList<MembreConteneur> &membres, ErreurFiche *erreur)
{
    const std::optional<MorceauxConteneur> conteneur = MorceauxConteneur::depuis(vuesDe(membres), erreur);
    if (!conteneur)
        return false;
    for (const QByteArrayView morceau : conteneur->morceaux()) {
        if (sortie.write(morceau.data(), morceau.size()) != morceau.size())
            return ErreurFiche::signaler(erreur, Cause::EcritureImpossible, raisonSysteme(0, QFileDevice::WriteError));
    }
    return true;
}

std::optional<QByteArray> assembler(const QList<MembreConteneur> &membres, ErreurFiche *erreur)
{
    const std::optional<MorceauxConteneur> conteneur = MorceauxConteneur::depuis(vuesDe(membres), erreur);
    if (!conteneur)
        return std::nullopt;
    QByteArray octets;
    qsizetype taille = 0;
    for (const QByteArrayView morceau : conteneur->morceaux())
        taille += morceau.size();
    octets.reserve(taille);
    for (const QByteArrayView morceau : conteneur->morceaux())
        octets.append(morceau);
    return octets;
}

std::optional<QList<VueMembre>> vues(QByteArrayView octets, ErreurFiche *erreur, QStringList *ecartes)
{
    QList<VueMembre> membres;
    if (octets.isEmpty())
        return membres;
    if (octets.size() > TailleMax) {
        endommage(erreur);
        return std::nullopt;
    }
    Lecteur lecteur(octets);
    const auto nombre = lecteur.entier();
    if (!nombre || *nombre < 0 || *nombre > MembresMax || *nombre > lecteur.reste() / MembreMin) {
        endommage(erreur);
        return std::nullopt;
    }
    // A map, not a hash table: Qt's hash tables end the program where the system refuses the
    // memory of an insertion, and a sheet is read where memory may be short.
    QMap<QString, qsizetype> places;
    for (qint32 k = 0; k < *nombre; ++k) {
        const auto nomBrut = lecteur.bloc(std::numeric_limits<qint32>::max());
        if (!nomBrut) {
            endommage(erreur);
            return std::nullopt;
        }
        const QString nom = Cp1252::decode(*nomBrut);
        const auto donnees = lecteur.bloc(std::numeric_limits<qint32>::max());
        if (!donnees) {
            endommage(erreur);
            return std::nullopt;
        }
        // A name the working folder cannot hold is no file the sheet can have: only that member
        // is left out, where the product's unpacking stopped and lost every member after it.
        if (!nomValide(nom)) {
            if (ecartes)
                ecartes->append(nom);
            continue;
        }
        const VueMembre membre{nom, *donnees};
        if (const auto meme = places.constFind(nom); meme != places.cend()) {
            membres[*meme] = membre;
        } else {
            places.insert(nom, membres.size());
            membres.append(membre);
        }
    }
    // Every writer makes the file new, so nothing follows its last member: bytes there are damage,
    // maybe a member the count no longer names, which the sheet's next save would lose.
    if (lecteur.reste() != 0) {
        endommage(erreur);
        return std::nullopt;
    }
    return membres;
}

bool commenceCommeFiche(QByteArrayView debut, qint64 taille)
{
    if (taille > TailleMax)
        return false;
    Lecteur lecteur(debut);
    const auto nombre = lecteur.entier();
    if (!nombre || *nombre < 1 || *nombre > MembresMax || *nombre > (taille - 4) / MembreMin)
        return false;
    // A name longer than the look at the file is judged by its length alone, which must leave room
    // for the member's data length and a byte of data.
    const auto longueurNom = lecteur.entier();
    if (!longueurNom || *longueurNom < 1 || *longueurNom > taille - lecteur.position() - 5)
        return false;
    if (*longueurNom > lecteur.reste() - 4)
        return true;
    lecteur.passer(*longueurNom);
    const auto longueur = lecteur.entier();
    return longueur && *longueur >= 1 && *longueur <= taille - lecteur.position();
}

std::optional<QList<MembreConteneur>> desassembler(QByteArrayView octets, ErreurFiche *erreur, QStringList *ecartes)
{
    const auto lues = vues(octets, erreur, ecartes);
    if (!lues)
        return std::nullopt;
    QList<MembreConteneur> membres;
    membres.reserve(lues->size());
    for (const VueMembre &v : *lues)
        membres.append({v.nom, v.donnees.toByteArray()});
    return membres;
}

} // namespace ConteneurFiche
