// Archiving a sheet into databases of 1,000, 10,000 and 100,000 records against its floor, the
// least any rewrite of a database costs: reading the file, inflating it, deflating it and writing
// it atomically, once, with the fastest inflater and deflater of the machine (PlancherBase), each
// turn from the memory given back, as an archiving among a user's other commands meets it. Then
// the peak memory of archiving into 100,000 records against the floor's, each measured in a
// process of its own.
//   build-rel/bench/archive/BenchArchivage
#include "Alternance.h"
#include "FicheArchivee.h"
#include "Mesures.h"
#include "PlancherBase.h"
#include "ProcessusBanc.h"
#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/QuestionArchivageScriptee.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int ToursMemoire = 5;

FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    f.comboMAG[ChampMAG::Epaisseur1] = QString::number(1 + n / 300);
    return f;
}

QString cheminBase(const QString &dossier)
{
    return cheminNatif(cheminBaseArchive(dossier, QStringLiteral("PA")));
}

void creerBase(const QString &dossier, int records)
{
    if (!FichierCompresse::ecrire(cheminBase(dossier), texteBase(records, fiche)))
        qFatal("cannot write the database");
}

// Each call archives a sheet the database does not hold yet, so that every turn appends.
void archiver(const QString &dossier, int numero)
{
    QuestionArchivageScriptee question;
    question.repondre(true);
    bool nePlusAfficher = false;
    const IssueArchivage r =
        Archive(fiche(numero), {dossier, QStringLiteral("Fiche.trvx"), Langue::Fr, false}, question, nePlusAfficher);
    if (r.resultat != ResultatArchivage::Archivee)
        qFatal("the sheet was not archived");
}

// The floor: the database read and inflated, deflated again and written through a synced, atomic
// replacement.
void recompresser(const QString &chemin)
{
    PlancherBase::ecrire(chemin, PlancherBase::lire(chemin));
}

// In a child process: one archiving ("produit") or one floor ("plancher") into the database of
// the folder, then the peak memory.
int enfantMemoire(const QString &sorte, const QString &dossier, int numero)
{
    if (sorte == QLatin1String("produit"))
        archiver(dossier, numero);
    else
        recompresser(cheminBase(dossier));
    std::printf("%.0f\n", memoireCreteKo());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 5 && arguments[1] == QLatin1String("--memoire"))
        return enfantMemoire(arguments[2], arguments[3], arguments[4].toInt());

    QTemporaryDir dossier;
    std::printf("Archiving a new sheet against reading, inflating, deflating and writing the database once\n");
    int numero = 1000000;
    for (const int records : {1000, 10000, 100000}) {
        creerBase(dossier.path(), records);
        const int tours = records < 100000 ? 15 : 9;
        const Comparaison c = alternerMemoireRendue(
            tours, [&] { archiver(dossier.path(), numero++); }, [&] { recompresser(cheminBase(dossier.path())); });
        const QByteArray titre = QByteArray::number(records) + " records (median of " + QByteArray::number(tours) + ")";
        imprimerComparaison(titre.constData(), c, records == 100000 ? 1.3 : 0);
    }

    std::vector<double> produit;
    std::vector<double> plancher;
    for (int i = 0; i < ToursMemoire; ++i) {
        produit.push_back(executerEnfant(
            {QStringLiteral("--memoire"), QStringLiteral("produit"), dossier.path(), QString::number(numero++)})[0]);
        plancher.push_back(executerEnfant(
            {QStringLiteral("--memoire"), QStringLiteral("plancher"), dossier.path(), QStringLiteral("0")})[0]);
    }
    imprimerComparaison("peak memory, 100000 records", {mediane(produit), mediane(plancher)}, 1.3, "kB");
    return 0;
}
