#include "Plumet.h"

#include "EcriturePdf.h"
#include "FermetureVisionneuse.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/EcritureAtomique.h"
#include "platform/Horloge.h"
#include "platform/OuvertureDocument.h"
#include "platform/VerrouFichier.h"

#include <QFileInfo>

namespace {

bool tenuAilleurs(const QString &chemin)
{
    return VerrouFichier(chemin).refuse();
}

} // namespace

void Plumet::PDFFileName(const QString &str_FileName)
{
    str_OutputName = str_FileName;
    if (str_FileName.isEmpty())
        return;
    str_OutputPath = cheminNatif(str_FileName);
    if (!tenuAilleurs(str_OutputPath))
        return;
    // A viewer showing the previous version may be holding the file: ask it to close, once.
    demanderFermetureVisionneuse(QFileInfo(str_OutputPath).fileName());
    Horloge::attendre(500);
    if (tenuAilleurs(str_OutputPath))
        throw ErreurPlumet(QStringLiteral("Le fichier PDF « %1 » est ouvert dans un autre programme : "
                                          "fermez-le puis recommencez.").arg(str_FileName));
}

// The whole document goes out in one atomic write, so a document that fails leaves the file that
// was there before untouched and never a half-written one.
void Plumet::ecrireFichier()
{
    QString erreur;
    const bool ecrit = ecrireFichierAtomique(str_OutputPath, o_Output.prendre(), &erreur);
    a_Images.clear();
    if (!ecrit)
        throw ErreurPlumet(QStringLiteral("Le fichier PDF « %1 » n'a pas pu être écrit : %2")
                               .arg(str_OutputName, erreur));
}

void Plumet::fermerEtMontrer()
{
    if (boShowConfirm)
        dialogues().message(QStringLiteral("Fichier PDF généré."), Boutons::OK, Icone::Aucune,
                            QStringLiteral("Génération du Fichier PDF - ") + QLatin1String(kVersionPlumet));
    if (boOpenReader)
        ouvrirDocument(str_OutputPath);
}
