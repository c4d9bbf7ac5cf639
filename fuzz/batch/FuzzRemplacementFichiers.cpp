// A sheet file of any bytes run through the batch replacement as each chosen file is
// (RemplacerFichier), alone in a fresh folder: read whole, its members seen where they lie, its
// block rewritten, its members kept or refused, then backed up and written. A file the run refuses
// is left as it was, byte for byte, and nothing else is left beside it. A file it changes has its
// backup beside it, holding the old bytes, and reads back as a sheet of the members it had, in
// their order and with their bytes, but the photos the ticks took out and the data block, which is
// the block's rewrite unless the run kept it. No scratch file stays, nor any note of one in the
// run's working folder.
//
// The input: a byte of choices (bit 0 the assembly photo's tick, bit 1 the macro-cut photo's, bit 2
// the gas field's, with a value of its own), then the file.
#include "ProgrammeFuzz.h"

#include "batch/ReecritureBloc.h"
#include "batch/RemplacementFichiers.h"
#include "platform/DossierExecution.h"
#include "sheetfile/ConteneurFiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

ChoixRemplacement choix(std::uint8_t octet)
{
    ChoixRemplacement c;
    c.cocheComboMAG[CocheMAG::PhotoAssemblage] = octet & 1;
    c.cocheComboMAG[CocheMAG::PhotoMacro] = octet & 2;
    c.cocheComboMAG[ChampMAG::Gaz] = octet & 4;
    c.comboMAG[ChampMAG::Gaz] = QStringLiteral("C1 100% CO2");
    return c;
}

QStringList entrees(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The members the run must have written: those the old file holds as the readers see them, the
// photos the ticks ask for left out, the block rewritten when the run says it replaced it. None
// of the old file's was passed over by the readers, which the new one would lose.
void verifierMembres(QByteArrayView ancien, QByteArrayView nouveau, const ChoixRemplacement &c,
                     const IssueFichier &issue)
{
    QStringList ecartesAvant;
    const auto avant = ConteneurFiche::vues(ancien, nullptr, &ecartesAvant);
    QStringList ecartes;
    const auto apres = ConteneurFiche::vues(nouveau, nullptr, &ecartes);
    exiger(avant && apres && ecartesAvant.isEmpty() && ecartes.isEmpty());
    QList<VueMembre> attendus = *avant;
    const auto retire = [&attendus](bool coche, const QString &nom) {
        return coche && attendus.removeIf([&nom](const VueMembre &m) { return m.nom == nom; }) > 0;
    };
    exiger(retire(c.supprimeAssemblage(), MembreFiche::image(0)) == issue.assemblageRetire);
    exiger(retire(c.supprimeMacro(), MembreFiche::image(1)) == issue.macroRetire);
    exiger(apres->size() == attendus.size());
    for (qsizetype i = 0; i < attendus.size(); ++i) {
        const VueMembre &a = attendus[i];
        exiger(apres->at(i).nom == a.nom);
        if (a.nom == MembreFiche::Donnees && issue.etat == IssueFichier::Etat::Remplace) {
            const Resultat<QByteArray> bloc = ReecrireBloc(a.donnees, c);
            exiger(bloc.ok() && apres->at(i).donnees == *bloc.valeur);
        } else {
            exiger(apres->at(i).donnees == a.donnees);
        }
    }
}

// The notes of the scratch files (DossierExecution::noterBrouillon) went with them.
bool notesParties()
{
    const QString travail = DossierExecution::actuel();
    return travail.isEmpty() || entrees(travail + QLatin1Char('/') + QLatin1String(DossierExecution::Marque)).isEmpty();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    ProgrammeFuzz::preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < 1)
        return 0;
    const ChoixRemplacement c = choix(donnees[0]);
    const QByteArray ancien(reinterpret_cast<const char *>(donnees + 1), qsizetype(taille - 1));
    const QTemporaryDir dossier(ProgrammeFuzz::chemin(QStringLiteral("lot-XXXXXX")));
    exiger(dossier.isValid());
    const QString fiche = dossier.filePath(QStringLiteral("P12.trvx"));
    ProgrammeFuzz::ecrire(fiche, ancien);

    const IssueFichier issue = RemplacerFichier(fiche, c);
    exiger(notesParties());
    if (issue.etat == IssueFichier::Etat::Echec) {
        exiger(entrees(dossier.path()) == QStringList{QStringLiteral("P12.trvx")});
        exiger(ProgrammeFuzz::lire(fiche) == ancien);
        return 0;
    }
    exiger(entrees(dossier.path()) == (QStringList{QStringLiteral("P12.trvx"), QStringLiteral("P12.trvx.bak")}));
    exiger(ProgrammeFuzz::lire(cheminSauvegarde(fiche)) == ancien);
    verifierMembres(ancien, ProgrammeFuzz::lire(fiche), c, issue);
    return 0;
}
