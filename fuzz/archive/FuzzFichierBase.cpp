// A database file read end to end by every command that reads one: the text read as the commands
// read it (container, inflate), the browser's search, the exports' reading, the CSV export, the
// merge (the file as the database shown and as the one chosen), the deletion of a match of the
// search and archiving a sheet into it (the duplicate test). Each command reads the same file: all
// take it, or all refuse it with the same cause and naming it; memory refused may be said only of a
// text whose length field says it is large. What a command does with the text it read is what the
// same command does with that text in memory, and a command that refuses leaves every file as it
// was.
// Input: one byte of choices, then the file. Its lowest bit: the rest is the file's bytes as they
// stand, or a text the target packs into a container as the program does, so that the fuzzer
// changes records without breaking the stream's checksum. The bits above, a number: the position
// of the browser, among the nine, and the nines in it, which match of the search is deleted.
#include "FicheArchivee.h"
#include "OptionsAsan.h"

#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/ConversionsArchive.h"
#include "archive/DoublonArchive.h"
#include "archive/RechercheArchive.h"
#include "archive/SuppressionArchive.h"
#include "archive/TexteArchive.h"
#include "export/BaseExportee.h"
#include "export/ExportCsv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// The sanitizer's options, every target's and then its own: it refuses any one allocation above
// this many MiB and hands back null, which Qt turns into std::bad_alloc, as when the system
// refuses: a length field of two gigabytes is read
// as the commands read it, and refused memory is said.
constexpr std::string_view OptionsAsan = TREVOLUX_OPTIONS_ASAN ":allocator_may_return_null=1:max_allocation_size_mb=32";

// A text whose length field says less than this fits in the memory granted, with every copy a
// command makes of it.
constexpr qint64 TexteLogeable = qint64(4) << 20;

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

QString g_dossier;

QString chemin(const QString &nom)
{
    return g_dossier + QLatin1Char('/') + nom;
}

QByteArray lire(const QString &fichier)
{
    QFile f(fichier);
    exiger(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void ecrire(const QString &fichier, QByteArrayView octets)
{
    QFile f(fichier);
    exiger(f.open(QIODevice::WriteOnly) && f.write(octets.data(), octets.size()) == octets.size());
}

// A refusal as the reading of the same file gives it: the same cause, naming the file. Memory
// refused where the reading had it is a matter of how much each command holds at once, allowed
// of a large text only.
void commeLaLecture(const Erreur &erreur, const Resultat<QByteArray> &lecture, qint64 longueur, const QString &fichier)
{
    exiger(erreur.detail() == QDir::toNativeSeparators(fichier));
    if (erreur.cause() == Erreur::Cause::TropGrand && longueur >= TexteLogeable)
        return;
    exiger(!lecture.ok() && erreur.cause() == lecture.erreur.cause());
}

// The search in the file finds what the search in the text read finds, each match in order and in
// the text it stands in, its fields readable in both languages.
void rechercher(const QString &base, const Resultat<QByteArray> &lecture, qint64 longueur)
{
    const CriteresRecherche criteres[] = {
        {QStringLiteral("1.2"), {}, {}, {}},
        {QStringLiteral("1.2"), QStringLiteral("3"), QStringLiteral("PULSE"), QStringLiteral("M21 Ar-18CO2")},
    };
    for (const CriteresRecherche &c : criteres) {
        const Resultat<Recherche> recherche = RechercheArchive::rechercherBase(base, c);
        if (!recherche.ok()) {
            commeLaLecture(recherche.erreur, lecture, longueur, base);
            continue;
        }
        exiger(lecture.ok() && recherche.valeur->texte == *lecture.valeur);
        const QList<ResultatArchive> attendus = RechercheArchive::rechercher(*lecture.valeur, c);
        const QList<ResultatArchive> &trouves = recherche.valeur->trouves;
        exiger(trouves.size() == attendus.size());
        const QByteArray &texte = recherche.valeur->texte;
        for (qsizetype i = 0; i < trouves.size(); ++i) {
            const ResultatArchive &t = trouves[i];
            exiger(t.ligne == attendus[i].ligne && t.element == attendus[i].element);
            exiger(t.element.data() >= texte.data()
                   && t.element.data() + t.element.size() <= texte.data() + texte.size());
            exiger(i == 0 || t.ligne > trouves[i - 1].ligne);
            const TexteArchive::Champs fr = t.champs(Langue::Fr);
            const TexteArchive::Champs en = t.champs(Langue::En);
            for (int champ = 0; champ < TexteArchive::NombreChampsLus; ++champ)
                exiger(ConversionsArchive::convertit(champ) || fr[std::size_t(champ)] == en[std::size_t(champ)]);
        }
    }
}

// Both exports read the records the text read holds; the CSV file is the one made of that text in
// memory, and a refusal leaves the file there before.
void exporter(const QString &base, const Resultat<QByteArray> &lecture, qint64 longueur)
{
    const Resultat<BaseExportee> exportee = lireBaseExportee(base);
    if (exportee.ok())
        exiger(lecture.ok()
               && exportee.valeur->enregistrements().size() == BaseExportee(*lecture.valeur).enregistrements().size());
    else
        commeLaLecture(exportee.erreur, lecture, longueur, base);

    const QString csv = chemin(QStringLiteral("export.csv"));
    const QByteArray ancien = "ancien\r\n";
    ecrire(csv, ancien);
    const Erreur erreur = ExportCsv::exporterCsv(base, csv, QStringLiteral(";"), Langue::Fr);
    if (erreur.estErreur()) {
        commeLaLecture(erreur, lecture, longueur, base);
        exiger(lire(csv) == ancien);
        return;
    }
    exiger(lecture.ok() && lire(csv) == ExportCsv::texteCsv(*lecture.valeur, QStringLiteral(";"), Langue::Fr));
}

// The merge of the file into a database of the position (the file chosen) and of a database of the
// position into the file (the file shown): the merged text is the one the merge makes of both
// texts in memory; the file chosen is never written, and a refusal writes neither.
void fusionner(const QString &base, const Resultat<QByteArray> &lecture, qint64 longueur,
               const BaseArchive::Position &position)
{
    const QString autre = chemin(QStringLiteral("Autre.trvd"));
    const QByteArray texteAutre = TexteArchive::ajouterLigne(
        {},
        QByteArray("\"M21;15;1.2;G3Si1;15;") + position.code.toLatin1()
            + " Position;PULSE;10;45;3;4,5;S235;8.5;230;0;%;24.5;7.5;mm/sec;#;0.05;0.1;0.5;80;%;0.2;0.1;60;%;0.3;"
              "0.2;#;#;#;#;#;#;#;#;#;#;#;#;Horizontale;S355;#;0;1;#;#;#;#;#;#;0;1\r\"\r\n");
    const QByteArray octetsBase = lire(base);
    for (const bool baseMontree : {true, false}) {
        exiger(FichierCompresse::ecrire(autre, texteAutre));
        const QByteArray octetsAutre = lire(autre);
        const QString &montree = baseMontree ? base : autre;
        const QString &choisie = baseMontree ? autre : base;
        const Erreur erreur = ConcatenationArchive::concatenerBases(montree, choisie, position, [] {});
        exiger(lire(base) == octetsBase || (baseMontree && !erreur.estErreur()));
        exiger(lire(autre) == octetsAutre || (!baseMontree && !erreur.estErreur()));
        if (erreur.estErreur()) {
            // The file of the fuzzer is named where it is at fault; a refusal of its records is the
            // merge's own, which the text in memory gives too.
            if (erreur.cause() != Erreur::Cause::Refus)
                commeLaLecture(erreur, lecture, longueur, base);
            else if (lecture.ok())
                exiger(!(baseMontree ? ConcatenationArchive::concatener(*lecture.valeur, texteAutre, position, autre)
                                     : ConcatenationArchive::concatener(texteAutre, *lecture.valeur, position, base))
                            .ok());
            continue;
        }
        exiger(lecture.ok());
        const Resultat<QByteArray> attendu = baseMontree
            ? ConcatenationArchive::concatener(*lecture.valeur, texteAutre, position, autre)
            : ConcatenationArchive::concatener(texteAutre, *lecture.valeur, position, base);
        const Resultat<QByteArray> fusion = lireBaseArchive(montree);
        exiger(attendu.ok() && fusion.ok() && *fusion.valeur == *attendu.valeur);
        ecrire(base, octetsBase);
    }
}

QList<QByteArrayView> lignes(QByteArrayView texte)
{
    QList<QByteArrayView> liste;
    TexteArchive::Lecteur lecteur(texte);
    for (QByteArrayView ligne; lecteur.suivante(&ligne);)
        liste.append(ligne);
    return liste;
}

// A match of the browser's search deleted from the file as the browser deletes it, asked first and
// declined, then confirmed. Declined, the file stays as it was; confirmed, it holds every other
// line of its text, in its place, and not the match's: refused, changing nothing, only when no
// other line holds a record. A file the reading refuses, the deletion refuses alike, asking
// nothing.
void supprimer(const QString &base, const Resultat<QByteArray> &lecture, qint64 longueur, std::size_t choix)
{
    const QByteArray avant = lire(base);
    const auto abandon = [](bool &demande) {
        return [&demande] {
            demande = true;
            return false;
        };
    };
    if (!lecture.ok()) {
        bool demande = false;
        const Resultat<SuppressionArchive::Issue> refus =
            SuppressionArchive::supprimerDansBase(base, {}, abandon(demande));
        exiger(!refus.ok() && !demande && lire(base) == avant);
        commeLaLecture(refus.erreur, lecture, longueur, base);
        return;
    }
    const QList<ResultatArchive> trouves =
        RechercheArchive::rechercher(*lecture.valeur, {QStringLiteral("1.2"), {}, {}, {}});
    if (trouves.isEmpty())
        return;
    const ResultatArchive &choisi = trouves[qsizetype(choix % std::size_t(trouves.size()))];
    QList<QByteArrayView> restantes = lignes(*lecture.valeur);
    restantes.removeAt(choisi.ligne);
    const bool autreEnregistrement =
        std::any_of(restantes.cbegin(), restantes.cend(), [](QByteArrayView l) { return !l.isEmpty(); });
    bool demande = false;
    const Resultat<SuppressionArchive::Issue> declinee =
        SuppressionArchive::supprimerDansBase(base, choisi, abandon(demande));
    exiger(lire(base) == avant);
    if (!declinee.ok()) {
        exiger(!demande);
        if (declinee.erreur.cause() != Erreur::Cause::Refus)
            commeLaLecture(declinee.erreur, lecture, longueur, base);
        else
            exiger(!autreEnregistrement);
        return;
    }
    exiger(demande && *declinee.valeur == SuppressionArchive::Issue::Abandonne && autreEnregistrement);
    const Resultat<SuppressionArchive::Issue> faite =
        SuppressionArchive::supprimerDansBase(base, choisi, [] { return true; });
    if (!faite.ok()) {
        commeLaLecture(faite.erreur, lecture, longueur, base);
        exiger(lire(base) == avant);
        return;
    }
    const Resultat<QByteArray> apres = lireBaseArchive(base);
    exiger(*faite.valeur == SuppressionArchive::Issue::Supprime && apres.ok() && lignes(*apres.valeur) == restantes);
    ecrire(base, avant);
}

struct Oui : QuestionArchivage
{
    ReponseArchivage poser(const QString &, const QString &, bool) override { return {true, false}; }
};

// A PA sheet archived into the file: appended to its text unless a line of it is the same record,
// and the file left as it was otherwise.
void archiver(const QString &base, const Resultat<QByteArray> &lecture, qint64 longueur)
{
    const QByteArray avant = lire(base);
    const FicheParametres fiche = ficheArchivee();
    Oui oui;
    bool memo = false;
    const IssueArchivage issue = Archive(fiche, {g_dossier, QStringLiteral("fiche.trvx"), Langue::Fr, true}, oui, memo);
    if (issue.resultat == ResultatArchivage::Archivee) {
        const Resultat<QByteArray> apres = lireBaseArchive(base);
        exiger(lecture.ok() && !DoublonArchive(fiche).trouveDans(*lecture.valeur) && apres.ok());
        exiger(*apres.valeur
               == TexteArchive::ajouterLigne(*lecture.valeur, EnregistrementArchive::depuisFiche(fiche).ligne()));
        ecrire(base, avant);
        return;
    }
    exiger(lire(base) == avant);
    if (issue.resultat == ResultatArchivage::Doublon)
        exiger(lecture.ok() && DoublonArchive(fiche).trouveDans(*lecture.valeur));
    else
        commeLaLecture(issue.erreur, lecture, longueur, base);
}

} // namespace

extern "C" const char *__asan_default_options()
{
    return OptionsAsan.data();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    static QTemporaryDir dossier;
    exiger(dossier.isValid());
    g_dossier = dossier.path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const bool brut = donnees[0] & 1;
    const BaseArchive::Position &position =
        BaseArchive::Positions[std::size_t(donnees[0] >> 1) % BaseArchive::Positions.size()];
    const QByteArrayView contenu(reinterpret_cast<const char *>(donnees) + 1, qsizetype(taille) - 1);
    std::optional<QByteArray> octets = brut ? contenu.toByteArray() : FichierCompresse::compresser(contenu);
    exiger(octets.has_value());
    const QString base = chemin(QStringLiteral("ArchivePA.trvd"));
    ecrire(base, *octets);
    const qint64 longueur = octets->size() >= 4 ? qFromLittleEndian<qint32>(octets->constData()) : 0;

    const Resultat<QByteArray> lecture = lireBaseArchive(base);
    if (!lecture.ok()) {
        exiger(lecture.erreur.detail() == QDir::toNativeSeparators(base));
        exiger(lecture.erreur.cause() != Erreur::Cause::TropGrand || longueur >= TexteLogeable);
    }
    rechercher(base, lecture, longueur);
    exporter(base, lecture, longueur);
    fusionner(base, lecture, longueur, position);
    supprimer(base, lecture, longueur, std::size_t(donnees[0] >> 1) / BaseArchive::Positions.size());
    archiver(base, lecture, longueur);
    exiger(lire(base) == *octets);
    return 0;
}
