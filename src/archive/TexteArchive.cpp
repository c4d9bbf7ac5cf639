#include "TexteArchive.h"

#include "platform/Cp1252.h"

namespace {

constexpr QByteArrayView FinLigne("\r\n");

} // namespace

bool TexteArchive::Lecteur::suivante(QByteArrayView *ligne)
{
    if (m_fini || m_reste.isEmpty())
        return false;
    const qsizetype fin = m_reste.indexOf(FinLigne);
    if (fin < 0) {
        *ligne = m_reste;
        m_fini = true;
        return true;
    }
    *ligne = m_reste.first(fin);
    m_reste = m_reste.sliced(fin + FinLigne.size());
    return true;
}

QByteArrayView TexteArchive::element(QByteArrayView ligne)
{
    if (!ligne.startsWith('"'))
        return ligne;
    const QByteArrayView apres = ligne.sliced(1);
    const qsizetype fin = apres.indexOf('"');
    return fin < 0 ? apres : apres.first(fin);
}

std::array<QString, TexteArchive::NombreChampsLus> TexteArchive::champs(QByteArrayView element)
{
    std::array<QString, NombreChampsLus> champs;
    std::size_t n = 0;
    qsizetype debut = 0;
    for (qsizetype i = 0; i <= element.size(); ++i) {
        const bool fin = i == element.size() || element[i] == '\r';
        if (fin || element[i] == ';') {
            champs[n] = Cp1252::decode(element.sliced(debut, i - debut));
            debut = i + 1;
            if (fin || ++n == champs.size())
                break;
        }
    }
    return champs;
}

QByteArray TexteArchive::ajouterLigne(QByteArray texte, QByteArrayView ligne)
{
    if (!texte.isEmpty() && !texte.endsWith(FinLigne))
        texte += FinLigne;
    texte += ligne;
    return texte;
}
