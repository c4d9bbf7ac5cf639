#include "TexteArchive.h"

#include "EnregistrementArchive.h"
#include "MotOctets.h"

#include "platform/Cp1252.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr QByteArrayView FinLigne("\r\n");

} // namespace

bool TexteArchive::Lecteur::suivante(QByteArrayView *ligne)
{
    if (m_fini || m_reste.isEmpty())
        return false;
    // memchr finds the LF; a LF without its CR belongs to the line.
    const char *const debut = m_reste.data();
    const char *const fin = debut + m_reste.size();
    for (const char *c = debut + 1; c < fin; ++c) {
        c = static_cast<const char *>(std::memchr(c, '\n', std::size_t(fin - c)));
        if (!c)
            break;
        if (c[-1] == '\r') {
            *ligne = QByteArrayView(debut, c - 1 - debut);
            m_reste = QByteArrayView(c + 1, fin - c - 1);
            return true;
        }
    }
    *ligne = m_reste;
    m_fini = true;
    return true;
}

QList<QByteArrayView> TexteArchive::lignes(QByteArrayView texte)
{
    QList<QByteArrayView> l;
    Lecteur lecteur(texte);
    QByteArrayView ligne;
    while (lecteur.suivante(&ligne))
        l.append(ligne);
    return l;
}

QByteArrayView TexteArchive::element(QByteArrayView ligne)
{
    if (!ligne.startsWith('"'))
        return ligne;
    const QByteArrayView apres = ligne.sliced(1);
    const qsizetype fin = apres.indexOf('"');
    return fin < 0 ? apres : apres.first(fin);
}

void TexteArchive::Decoupage::couper(int jusqua)
{
    const char *const octets = m_element.data();
    const qsizetype taille = m_element.size();
    for (; m_coupes <= jusqua; ++m_coupes) {
        const auto n = std::size_t(m_coupes);
        if (m_fini) {
            m_debut[n] = taille;
            m_longueur[n] = 0;
            continue;
        }
        qsizetype fin = m_position;
        while (fin < taille && octets[fin] != ';' && octets[fin] != '\r')
            ++fin;
        m_debut[n] = m_position;
        m_longueur[n] = fin - m_position;
        m_fini = fin == taille || octets[fin] == '\r';
        m_position = fin + 1;
    }
}

TexteArchive::Champs TexteArchive::champs(QByteArrayView element)
{
    Decoupage decoupage(element);
    Champs champs;
    for (int i = 0; i < NombreChampsLus; ++i)
        champs[std::size_t(i)] = Cp1252::decode(decoupage.champ(i));
    return champs;
}

std::optional<QByteArrayView> TexteArchive::enregistrement(QByteArrayView ligne)
{
    if (ligne.size() < 3 || !ligne.startsWith('"') || !ligne.endsWith("\r\""))
        return std::nullopt;
    const QByteArrayView champs = ligne.sliced(1, ligne.size() - 3);
    // Every record of a database passes here: its ";" are counted and its CR and LF looked for in
    // one pass, a word at a time.
    qsizetype separateurs = 0;
    const char *const fin = champs.data() + champs.size();
    for (const char *c = champs.data(); c < fin; c += MotOctets::Taille) {
        const std::uint64_t mot = MotOctets::lire(c, fin);
        if (MotOctets::egaux(mot, '\r') | MotOctets::egaux(mot, '\n'))
            return std::nullopt;
        separateurs += MotOctets::nombre(MotOctets::egaux(mot, ';'));
    }
    if (separateurs != EnregistrementArchive::NombreChamps - 1)
        return std::nullopt;
    return champs;
}

bool TexteArchive::estEnregistrement(QByteArrayView ligne)
{
    const std::optional<QByteArrayView> champs = enregistrement(ligne);
    return champs && !champs->contains('"');
}

QByteArray TexteArchive::ajouterLigne(QByteArray texte, QByteArrayView ligne)
{
    if (!texte.isEmpty() && !texte.endsWith(FinLigne))
        texte += FinLigne;
    texte += ligne;
    return texte;
}
