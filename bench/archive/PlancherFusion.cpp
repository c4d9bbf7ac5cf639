#include "PlancherFusion.h"

#include "PlancherBase.h"

#include "archive/NonApparies.h"
#include "platform/AllocateurGrandesPages.h"
#include "platform/EcritureAtomique.h"
#include "platform/TravailFond.h"

#include <cstdlib>
#include <cstring>

namespace {

void verifier(bool ok)
{
    if (!ok)
        std::abort();
}

// A database's text and its lines, in large pages as the merge keeps its own: on this machine a
// fresh small page costs more than the work on its bytes. Every line of the benchmark's databases
// ends with a CR LF, as the archive writes its records.
struct Base
{
    QByteArray texte;
    TableauGrandesPages<CleLigne> lignes; // without their CR LF
};

Base lire(const QString &chemin)
{
    Base base{PlancherBase::lire(chemin), {}};
    const char *c = base.texte.constData();
    const char *const fin = c + base.texte.size();
    base.lignes.reserve(std::size_t(base.texte.size() / 128 + 1)); // records are a few hundred bytes
    while (c < fin) {
        const auto *saut = static_cast<const char *>(std::memchr(c, '\n', std::size_t(fin - c)));
        verifier(saut && saut > c && saut[-1] == '\r');
        base.lignes.emplace_back(QByteArrayView(c, saut - 1));
        c = saut + 1;
    }
    return base;
}

// The smaller's lines the larger does not hold, in their order, packed as the last part of the
// stream: each run of them where it lies in the smaller's text, CR LF and all.
PlancherBase::Partie ajoutees(const Base &grande, const Base &petite)
{
    // The merge's own table of the larger's lines.
    NonApparies table(grande.lignes);
    PlancherBase::Suite suite(petite.texte.size());
    const char *debut = nullptr; // of the run of lines not held
    for (std::size_t i = 0; i < petite.lignes.size(); ++i) {
        table.annoncer(petite.lignes, i);
        const CleLigne &ligne = petite.lignes[i];
        if (table.apparier(ligne)) {
            if (debut)
                suite.ajouter(QByteArrayView(debut, ligne.texte.data()));
            debut = nullptr;
        } else if (!debut) {
            debut = ligne.texte.data();
        }
    }
    if (debut)
        suite.ajouter(QByteArrayView(debut, petite.texte.constData() + petite.texte.size()));
    return suite.terminer();
}

} // namespace

void PlancherFusion::fusionner(const QString &base, const QString &choisi, const QString &destination)
{
    Base montree;
    Base choisie;
    TravailFond::ensemble({[&] { choisie = lire(choisi); }, [&] { montree = lire(base); }});
    // On equal sizes the database shown is the larger, as in the merge.
    const bool montreeGrande = montree.texte.size() >= choisie.texte.size();
    const Base &grande = montreeGrande ? montree : choisie;
    const Base &petite = montreeGrande ? choisie : montree;
    PlancherBase::Partie premiere;
    PlancherBase::Partie derniere;
    TravailFond::ensemble({[&] { derniere = ajoutees(grande, petite); },
                           [&] { premiere = PlancherBase::compresserPartie(grande.texte, false); }});
    verifier(ecrireFichierAtomique(destination, PlancherBase::joindre(premiere, derniere)));
}
