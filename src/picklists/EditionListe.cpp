/*
 * Holds the state of the list editor and carries out its "Sauver". The dialog calls charger with
 * the file's items, then cocher and cocherToutSupprimer as the user ticks, then supprimer to build
 * the new list; contenuSauve turns that list into file bytes. sauverListe writes or deletes the
 * file through CacheListes, then refills the fields named by the list's code (champsDuCode) that
 * show this file now (champMontreListe).
 */
#include "EditionListe.h"

#include "CacheListes.h"
#include "ChampsFiche.h"
#include "FichierListe.h"
#include "ListesDesChamps.h"
#include "TableMarques.h"

#include "sheetmodel/FicheParametres.h"

#include <algorithm>

void EditionListe::charger(const QStringList &itemsFichier)
{
    m_actuelle.clear();
    for (const QString &item : itemsFichier) {
        if (!item.trimmed().isEmpty())
            m_actuelle.append(item);
    }
    // One tick per shown entry, so positions in m_coches match positions in m_actuelle after blank
    // items are dropped.
    m_coches = QList<bool>(m_actuelle.size(), false);
    m_nouvelle.clear();
    m_toutSupprimer = false;
    m_supprimerActif = false;
    m_sauverActif = false;
    m_listeVideVisible = false;
}

void EditionListe::cocher(int position, bool coche)
{
    // Positions outside the shown entries are ignored.
    if (position < 0 || position >= m_coches.size())
        return;
    m_coches[position] = coche;
    m_supprimerActif = m_coches.contains(true);
}

void EditionListe::cocherToutSupprimer(bool coche)
{
    m_toutSupprimer = coche;
    // "Tout supprimer" makes Supprimer live even with nothing ticked; unticking it falls back to
    // whether any entry is ticked.
    if (coche) {
        m_nouvelle.clear();
        m_supprimerActif = true;
    } else
        m_supprimerActif = m_coches.contains(true);
}

void EditionListe::supprimer()
{
    m_nouvelle.clear();
    // Example: entries A, B, C with B ticked give the new list A, C, which also becomes the
    // entries shown, all unticked. With "Tout supprimer" the entries stay as they were and the new
    // list stays empty.
    if (!m_toutSupprimer) {
        for (qsizetype i = 0; i < m_actuelle.size(); ++i) {
            if (!m_coches[i])
                m_nouvelle.append(m_actuelle[i]);
        }
        m_actuelle = m_nouvelle;
    }
    m_coches = QList<bool>(m_actuelle.size(), false);
    // An empty new list shows the "Liste vide" label.
    m_listeVideVisible = m_nouvelle.isEmpty();
    // Sauver only becomes live after a Supprimer.
    m_sauverActif = true;
}

QByteArray EditionListe::contenuSauve() const
{
    return FichierListe::ligne(QString()) + FichierListe::contenu(m_nouvelle);
}

QList<Champ> champsDuCode(const QString &code)
{
    // "C3" gives Combo 3 (mid(1) is "3") plus its partner when it has one.
    if (code == u"C3" || code == u"C8" || code == u"C9" || code == u"C10") {
        const Champ champ = champCombo(code.mid(1).toInt());
        const ListeDuChamp *liste = listeDuChamp(champ);
        return liste && liste->partenaire ? QList<Champ>{champ, *liste->partenaire} : QList<Champ>{champ};
    }
    // Takes the leading digits: "22" gives 22; "C0" has none, so toInt of an empty string fails
    // and no field is named.
    qsizetype chiffres = 0;
    while (chiffres < code.size() && code[chiffres].isDigit())
        ++chiffres;
    bool ok = false;
    const int index = code.left(chiffres).toInt(&ok);
    // Only digits are taken, so the index is never negative; numbers past the last welding field
    // name nothing.
    if (!ok || index >= FicheParametres::NombreComboMAG)
        return {};
    const Champ champ = champMAG(index);
    const ListeDuChamp *liste = listeDuChamp(champ);
    return liste && liste->partenaire ? QList<Champ>{champ, *liste->partenaire} : QList<Champ>{champ};
}

bool champMontreListe(Champ champ, const QString &fichierListe, const ChampsFiche &champs)
{
    // Only welding fields can depend on a brand; header fields always show their own list.
    if (champ.tableau != Tableau::ComboMAG)
        return true;
    const auto deMarque = TableMarques::listeDuChamp(champ.index);
    if (!deMarque)
        return true;
    const QString fichierMarque =
        TableMarques::fichier(deMarque->sorte, champs.positionChoisie(champMAG(deMarque->champMarque)));
    // File names are compared without regard to letter case.
    return fichierMarque.compare(fichierListe, Qt::CaseInsensitive) == 0;
}

bool sauverListe(const EditionListe &edition, const QString &fichierListe, const QString &code, ChampsFiche *champs,
                 CacheListes &cache, QString *erreur)
{
    // Writing and deleting both go through the cache, which reports the reason in *erreur when it
    // fails.
    const bool ecrit = edition.toutSupprimer() ? cache.supprimer(fichierListe, erreur)
                                               : cache.ecrire(fichierListe, edition.contenuSauve(), erreur);
    if (!ecrit)
        return false;
    if (!champs)
        return true;
    // What the file now offers, as it reads back: the empty item first.
    const QStringList items = FichierListe::lire(edition.contenuSauve());
    // With "Tout supprimer" the new list is empty, so the fields get the empty item alone even
    // though the file is deleted.
    for (const Champ &champ : champsDuCode(code)) {
        if (!champMontreListe(champ, fichierListe, *champs))
            continue;
        // The text is read before the list is replaced and set back after, so each field keeps
        // what it showed.
        const QString texte = champs->texte(champ);
        champs->remplacerListe(champ, items);
        champs->definirTexte(champ, texte);
    }
    return true;
}
