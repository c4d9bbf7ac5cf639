#include "Archivage.h"

#include "BaseArchive.h"
#include "DoublonArchive.h"
#include "EnregistrementArchive.h"
#include "FichierCompresse.h"
#include "TexteArchive.h"

#include "platform/Chemins.h"
#include "platform/VerrouFichier.h"
#include "sheetmodel/FicheParametres.h"

#include <algorithm>
#include <array>
#include <new>

namespace {

// The fields without which a sheet is not archived, beside the position.
// clang-format off
constexpr std::array<int, 25> kRequis = {
    ChampMAG::Gaz,          ChampMAG::DebitGaz,       ChampMAG::DiametreFil,         ChampMAG::Classification,
    ChampMAG::StickOut,     ChampMAG::ModeTransfert,  ChampMAG::AngleAvance,         ChampMAG::AngleSoudage,
    ChampMAG::Epaisseur1,   ChampMAG::Epaisseur2,     ChampMAG::Matiere1,            ChampMAG::VitesseFil,
    ChampMAG::Intensite,    ChampMAG::CorrectionArc,  ChampMAG::UniteCorrectionArc,  ChampMAG::Tension,
    ChampMAG::VitesseSoudage, ChampMAG::UniteVitesseSoudage, ChampMAG::Pente,        ChampMAG::Matiere2,
    ChampMAG::TypeJoint,    ChampMAG::ImpactFil1,     ChampMAG::ImpactFil2,          ChampMAG::Norme,
    ChampMAG::OrientationJoint};
// clang-format on

constexpr int LongueurNomAffiche = 40;

bool champsRequisRemplis(const FicheParametres &fiche)
{
    return std::none_of(kRequis.begin(), kRequis.end(),
                        [&fiche](int i) { return fiche.comboMAG[std::size_t(i)].isEmpty(); });
}

Erreur baseOccupee(const QString &base)
{
    return {
        Erreur::Cause::FichierEnUsage,
        QStringLiteral("La base de données %1 est utilisée par un autre programme : la fiche n'a pas été archivée."),
        QStringLiteral("The database %1 is in use by another program: the sheet was not archived."), base};
}

Erreur baseIllisible(const QString &base, Erreur::Cause cause)
{
    return {cause,
            QStringLiteral("La base de données %1 est illisible ou endommagée : la fiche n'a pas été archivée et la "
                           "base n'a pas été modifiée."),
            QStringLiteral("The database %1 cannot be read or is damaged: the sheet was not archived and the "
                           "database was left unchanged."),
            base};
}

// The reason goes into the text, the detail stays the database.
Erreur baseNonEcrite(const QString &base, const QString &raison)
{
    return {Erreur::Cause::EcritureImpossible,
            QStringLiteral("La fiche n'a pas été archivée : la base de données %1 n'a pas pu être écrite (") + raison
                + QStringLiteral(")."),
            QStringLiteral("The sheet was not archived: the database %1 could not be written (") + raison
                + QStringLiteral(")."),
            base};
}

// Said in French whatever the interface language, as always.
Erreur dejaArchivee(const QString &base)
{
    return {Erreur::Cause::Refus, MessagesArchivage::DejaArchive, MessagesArchivage::DejaArchive, base};
}

// The icon of each result that closes with a message.
struct AvisArchivage
{
    ResultatArchivage resultat;
    Icone icone;
};
constexpr std::array<AvisArchivage, 6> kAvis = {{
    {ResultatArchivage::BaseOccupee, Icone::Exclamation},
    {ResultatArchivage::BaseIllisible, Icone::Critique},
    {ResultatArchivage::MemoireRefusee, Icone::Critique},
    {ResultatArchivage::Doublon, Icone::Information},
    {ResultatArchivage::EchecEcriture, Icone::Critique},
    {ResultatArchivage::Archivee, Icone::Information},
}};

} // namespace

QString titreQuestionArchivage(Langue langue, const QString &code)
{
    const QString base = QLatin1String("Archive") + code + QLatin1String(".trvd");
    if (langue == Langue::Fr)
        return QLatin1String("Archivage dans la base ") + base;
    if (langue == Langue::En)
        return QLatin1String("Archiving in the database ") + base;
    return {};
}

namespace {

IssueArchivage archiverDans(const QString &base, const QString &code, const FicheParametres &fiche,
                            const ContexteArchivage &contexte, QuestionArchivage &question, bool &memoAfficheArchivage)
{
    // Held from the reading to the replacing, the question included, so that no other copy of
    // the program appends in between and has its record overwritten.
    const VerrouFichier verrou(base);
    if (verrou.refuse())
        return {ResultatArchivage::BaseOccupee, baseOccupee(base)};
    const QByteArray ligne = EnregistrementArchive::depuisFiche(fiche).ligne();
    // Read with room after the text for the record to append: a large database is costly to copy.
    Resultat<QByteArray> texte = lireBaseArchive(base, TexteArchive::PlaceAjout + ligne.size());
    if (!texte.ok()) {
        // A database too large for this machine is said so, not called damaged.
        if (texte.erreur.cause() == Erreur::Cause::TropGrand)
            return {ResultatArchivage::MemoireRefusee, std::move(texte.erreur)};
        return {ResultatArchivage::BaseIllisible, baseIllisible(base, texte.erreur.cause())};
    }

    if (DoublonArchive(fiche).trouveDans(*texte.valeur))
        return {ResultatArchivage::Doublon, dejaArchivee(base)};

    if (memoAfficheArchivage && !contexte.depuisMenu)
        return {ResultatArchivage::NonDemande, {}};
    const ReponseArchivage reponse = question.poser(titreQuestionArchivage(contexte.langue, code),
                                                    contexte.nomFichier.left(LongueurNomAffiche), memoAfficheArchivage);
    memoAfficheArchivage = reponse.nePlusAfficher;
    if (!reponse.archiver)
        return {ResultatArchivage::Refusee, {}};

    const QByteArray agrandi = TexteArchive::ajouterLigne(std::move(*texte.valeur), ligne);
    QString raison;
    if (!FichierCompresse::ecrire(base, agrandi, &raison))
        return {ResultatArchivage::EchecEcriture, baseNonEcrite(base, raison)};
    return {ResultatArchivage::Archivee, {}};
}

} // namespace

IssueArchivage Archive(const FicheParametres &fiche, const ContexteArchivage &contexte, QuestionArchivage &question,
                       bool &memoAfficheArchivage)
{
    const QString &position = fiche.comboMAG[ChampMAG::Position];
    if (position.isEmpty() || !fiche.cordonConforme)
        return {ResultatArchivage::NonValidee, {}};
    if (!champsRequisRemplis(fiche))
        return {ResultatArchivage::ChampManquant, {}};

    const QString code = CodePosition(position);
    const QString base = cheminNatif(cheminBaseArchive(contexte.dossierArchive, code));
    // Memory refused at any step, the reading, the duplicate test, the record appended or the
    // packing, leaves the database as it was (it is replaced whole or not at all) and is said
    // (gererMemoireRefusee, for a result that is no Erreur).
    try {
        return archiverDans(base, code, fiche, contexte, question, memoAfficheArchivage);
    } catch (const std::bad_alloc &) {
        return {ResultatArchivage::MemoireRefusee, Erreur::memoireRefusee(base)};
    }
}

std::optional<Message> messageArchivage(const IssueArchivage &issue, Langue langue)
{
    for (const AvisArchivage &avis : kAvis) {
        if (avis.resultat == issue.resultat) {
            const bool archivee = issue.resultat == ResultatArchivage::Archivee;
            return Message{
                archivee ? MessagesArchivage::Termine : issue.erreur.message(langue), {}, Boutons::OK, avis.icone};
        }
    }
    return std::nullopt;
}
