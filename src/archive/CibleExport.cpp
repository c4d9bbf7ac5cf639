#include "CibleExport.h"

#include "BaseArchive.h"
#include "FichierCompresse.h"

#include "platform/Chemins.h"
#include "platform/DossierExecution.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/ReglagesRegistre.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetmodel/FenetreFiche.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

enum class Sorte {
    DossierProgramme,
    FichierProgramme,
    LienFichierProgramme,
    Reglages,
    BaseDuProgramme,
    NomDeBase,
    FicheOuverte,
    PasUnFichier,
    Fiche,
    Base,
    DossierTravail
};

// The refusals, French and English, in the order of Sorte.
constexpr std::pair<const char *, const char *> kRefus[] = {
    {"Le fichier %1 est dans un dossier du programme : le programme n'y écrit que ses propres fichiers.",
     "The file %1 is in one of the program's folders: the program writes only its own files there."},
    {"Le fichier %1 porte le nom d'un fichier du programme : seul le programme l'écrit.",
     "The file %1 bears the name of one of the program's files: only the program writes it."},
    {"Le fichier %1 mène à un fichier du programme : seul le programme l'écrit.",
     "The file %1 leads to one of the program's files: only the program writes it."},
    {"Le fichier %1 est le fichier des réglages du programme : il n'est pas remplacé.",
     "The file %1 is the program's settings file: it is not replaced."},
    {"Le fichier %1 est une base de données d'archive du programme : il n'est pas remplacé.",
     "The file %1 is one of the program's archive databases: it is not replaced."},
    {"Le nom %1 est celui que l'archive garde pour la base de données d'une position : aucun autre fichier n'y "
     "est écrit.",
     "The name %1 is the one the archive keeps for a position's database: no other file is written there."},
    {"Le fichier %1 est la fiche ouverte : il n'est pas remplacé.",
     "The file %1 is the open sheet: it is not replaced."},
    {"Le chemin %1 ne désigne pas un fichier ordinaire (un dossier, un tube nommé, un périphérique) : rien n'y est "
     "écrit.",
     "The path %1 names no plain file (a folder, a named pipe, a device): nothing is written there."},
    {"Le fichier %1 est une fiche paramètre : il n'est pas remplacé.",
     "The file %1 is a parameter sheet: it is not replaced."},
    {"Le fichier %1 est une base de données d'archive : il n'est pas remplacé.",
     "The file %1 is an archive database: it is not replaced."},
    {"Le fichier %1 est dans le dossier de travail du programme, qu'il supprime en se fermant : il n'y est pas "
     "écrit.",
     "The file %1 is in the program's working folder, which it removes as it closes: it is not written there."},
};

Erreur refus(Sorte sorte, const QString &cible)
{
    const auto &[fr, en] = kRefus[int(sorte)];
    return {Erreur::Cause::Refus, QString::fromUtf8(fr), QString::fromUtf8(en), QDir::toNativeSeparators(cible)};
}

// Letter case as the file systems of the archive folder read names: those of Windows and macOS
// take a name in another case for the same file.
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
constexpr Qt::CaseSensitivity CasseNoms = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity CasseNoms = Qt::CaseSensitive;
#endif

// A position's database by its name in the archive folder, there or not yet: a file written under
// that name becomes the position's database for its menu and its browser.
bool nomDeBase(const QString &cible, const QString &dossierArchive)
{
    const QFileInfo atteinte(cheminAtteint(cible));
    if (atteinte.fileName().isEmpty() || !memeFichier(atteinte.path(), dossierArchive))
        return false;
    return std::any_of(BaseArchive::Positions.cbegin(), BaseArchive::Positions.cend(), [&](const auto &position) {
        const QString nom = QFileInfo(cheminNatif(cheminBaseArchive({}, position.code))).fileName();
        return atteinte.fileName().compare(nom, CasseNoms) == 0;
    });
}

// One of the databases there, through links too.
bool baseDuProgramme(const QString &cible, const FichiersProgramme &fichiers)
{
    if (!fichiers.baseAffichee.isEmpty() && memeFichier(cible, fichiers.baseAffichee))
        return true;
    return !fichiers.dossierArchive.isEmpty()
        && std::any_of(BaseArchive::Positions.cbegin(), BaseArchive::Positions.cend(), [&](const auto &position) {
               return memeFichier(cible, cheminBaseArchive(fichiers.dossierArchive, position.code));
           });
}

// The settings file, through links too, and its name where it is not there yet; the lock file
// the store may take beside it is the program's too.
bool fichierReglages(const QString &cible)
{
    const QString reglages = ReglagesRegistre::fichier();
    if (reglages.isEmpty())
        return false;
    if (memeFichier(cible, reglages))
        return true;
    const QString atteinte = cheminAtteint(cible);
    return !atteinte.isEmpty()
        && (atteinte == cheminAtteint(reglages) || atteinte == cheminAtteint(reglages + QStringLiteral(".lock")));
}

// What the file's first bytes say it is; nothing for any other file.
std::optional<ProduitExport> contenu(const QString &cible)
{
    const Resultat<DebutFichier> debut =
        lireDebutFichier(cible, std::max(ConteneurFiche::DebutLu, FichierCompresse::DebutLu));
    if (!debut.ok())
        return std::nullopt;
    if (ConteneurFiche::commenceCommeFiche(debut.valeur->octets, debut.valeur->taille))
        return ProduitExport::Fiche;
    if (FichierCompresse::commenceCommeBase(debut.valeur->octets, debut.valeur->taille))
        return ProduitExport::Base;
    return std::nullopt;
}

} // namespace

FichiersProgramme fichiersProgramme(const FenetreFiche &fenetre)
{
    return {fenetre.adresseArchive(), QString(), fenetre.cheminFiche()};
}

Erreur refuserCible(const QString &cible, const FichiersProgramme &fichiers, ProduitExport produit)
{
    // Its lists, pictures, fonts, help and working files: the program reads what it finds in its
    // folders without asking, whatever the file's name. A folder of the user's own beside them is
    // the user's.
    switch (partDuProgramme(cible)) {
    case PartProgramme::Dossier:
        return refus(Sorte::DossierProgramme, cible);
    case PartProgramme::Fichier:
        return refus(Sorte::FichierProgramme, cible);
    case PartProgramme::LienFichier:
        return refus(Sorte::LienFichierProgramme, cible);
    case PartProgramme::Aucune:
        break;
    }
    // The run's own, which may lie in the user's temporary area: it goes when the run ends. The
    // folder the run holds, not its name: a link another account put in its place (a TEMP writable
    // by all) leads to a folder of the user's, which is the user's.
    if (DossierExecution::contient(cible))
        return refus(Sorte::DossierTravail, cible);
    if (fichierReglages(cible))
        return refus(Sorte::Reglages, cible);
    if (baseDuProgramme(cible, fichiers))
        return refus(Sorte::BaseDuProgramme, cible);
    if (!fichiers.dossierArchive.isEmpty() && nomDeBase(cible, fichiers.dossierArchive))
        return refus(Sorte::NomDeBase, cible);
    if (!fichiers.ficheOuverte.isEmpty() && memeFichier(cible, fichiers.ficheOuverte))
        return refus(Sorte::FicheOuverte, cible);
    if (refuserPasUnFichier(cible))
        return refus(Sorte::PasUnFichier, cible);
    const std::optional<ProduitExport> lu = contenu(cible);
    if (!lu || *lu == produit)
        return {};
    return refus(*lu == ProduitExport::Fiche ? Sorte::Fiche : Sorte::Base, cible);
}
