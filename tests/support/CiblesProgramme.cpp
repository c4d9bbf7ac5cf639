#include "CiblesProgramme.h"

#include "EnvironnementTest.h"

#include "archive/FichierCompresse.h"
#include "sheetfile/ConteneurFiche.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <filesystem>

namespace {

using Cible = CiblesProgramme::Cible;

const QByteArray kBloc = QByteArrayLiteral("\"Version 6.8\"\r\n\"\"\r\n");
const QByteArray kTexteBase = QByteArrayLiteral("\"#;#;1.2\r\"\r\n");

void lier(const QString &existant, const QString &nom, bool dur)
{
    namespace fs = std::filesystem;
    QFile::remove(nom);
    std::error_code ec;
    if (dur)
        fs::create_hard_link(existant.toStdU16String(), nom.toStdU16String(), ec);
    else
        fs::create_symlink(existant.toStdU16String(), nom.toStdU16String(), ec);
    QVERIFY2(!ec, ec.message().c_str());
}

} // namespace

CiblesProgramme::CiblesProgramme(const QString &archives, const QString &sorties)
    : dossierArchive(archives)
    , dossier(sorties)
    , basePA(archives + QStringLiteral("/ArchivePA.trvd"))
    , basePB(archives + QStringLiteral("/ArchivePB.trvd"))
    , ficheOuverte(sorties + QStringLiteral("/ouverte.trvx"))
    , m_fiche(*ConteneurFiche::assembler({{MembreFiche::Donnees, kBloc}}))
    , m_base(*FichierCompresse::compresser(kTexteBase))
{
    if (!QFile::exists(basePA))
        ecrireOctets(basePA, m_base);
    ecrireOctets(basePB, m_base);
    ecrireOctets(ficheOuverte, m_fiche);
}

FichiersProgramme CiblesProgramme::fichiers(bool navigateur) const
{
    return {dossierArchive, navigateur ? basePA : QString(), ficheOuverte};
}

QString CiblesProgramme::cible(Cible cas, const QString &nom) const
{
    const QString chemin = dossier + QLatin1Char('/') + nom;
    switch (cas) {
    case Cible::BaseAffichee:
        return basePA;
    case Cible::BaseAfficheeLien:
        lier(basePA, chemin, false);
        break;
    case Cible::AutrePosition:
        return basePB;
    case Cible::AutrePositionLienDur:
        lier(basePB, chemin, true);
        break;
    case Cible::FicheOuverteLienDur:
        lier(ficheOuverte, chemin, true);
        break;
    case Cible::AutreFiche:
        ecrireOctets(chemin, m_fiche);
        break;
    case Cible::BaseRenommee:
        ecrireOctets(chemin, m_base);
        break;
    case Cible::Ordinaire:
        ecrireOctets(chemin, "old plain file\r\n");
        break;
    }
    return chemin;
}

QHash<QString, QByteArray> CiblesProgramme::octets(const QString &sauf) const
{
    QHash<QString, QByteArray> tous;
    for (const QString &d : {dossierArchive, dossier}) {
        QDirIterator fichiers(d, QDir::Files | QDir::System, QDirIterator::Subdirectories);
        while (fichiers.hasNext()) {
            const QString f = fichiers.next();
            if (f != sauf)
                tous.insert(f, QFileInfo(f).isSymLink() ? QFileInfo(f).symLinkTarget().toUtf8() : lireOctets(f));
        }
    }
    return tous;
}

QList<CiblesProgramme::Ligne> CiblesProgramme::lignes(ProduitExport produit, bool cheminsPropres)
{
    const QString programme = QStringLiteral("base de données d'archive du programme");
    const QList<Ligne> toutes = {
        {"the database shown", Cible::BaseAffichee, programme},
        {"a symbolic link to the database shown", Cible::BaseAfficheeLien, programme},
        {"another position's database", Cible::AutrePosition, programme},
        {"a hard link to another position's database", Cible::AutrePositionLienDur, programme},
        {"a hard link to the open sheet", Cible::FicheOuverteLienDur, QStringLiteral("la fiche ouverte")},
        {"another sheet", Cible::AutreFiche,
         produit == ProduitExport::Fiche ? QString() : QStringLiteral("une fiche paramètre")},
        {"a database under another name", Cible::BaseRenommee,
         produit == ProduitExport::Base ? QString() : QStringLiteral("une base de données d'archive :")},
        {"a plain file", Cible::Ordinaire, QString()},
    };
    QList<Ligne> choisies;
    for (const Ligne &l : toutes) {
        if (cheminsPropres || (l.cas != Cible::BaseAffichee && l.cas != Cible::AutrePosition))
            choisies.append(l);
    }
    return choisies;
}

void CiblesProgramme::tableau(ProduitExport produit, bool cheminsPropres)
{
    QTest::addColumn<Cible>("cas");
    QTest::addColumn<QString>("refus");
    for (const Ligne &l : lignes(produit, cheminsPropres))
        QTest::newRow(l.nom) << l.cas << l.refus;
}
