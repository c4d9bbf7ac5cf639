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

#include <algorithm>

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
    const QByteArray fichier = assemblerFichier();
    a_Images.clear();
    QString erreur;
    const bool ecrit = ecrireFichierAtomique(str_OutputPath, fichier, &erreur);
    if (!ecrit)
        throw ErreurPlumet(QStringLiteral("Le fichier PDF « %1 » n'a pas pu être écrit : %2")
                               .arg(str_OutputName, erreur));
}

// The pieces and the objects after them, copied once into a buffer of the file's size.
QByteArray Plumet::assemblerFichier()
{
    QByteArray fichier(decalage(), Qt::Uninitialized);
    char *p = fichier.data();
    for (const QByteArray &morceau : std::as_const(a_Output))
        p = std::copy(morceau.cbegin(), morceau.cend(), p);
    const QByteArrayView fin = o_Output.octets();
    std::copy(fin.cbegin(), fin.cend(), p);
    a_Output.clear();
    o_Output.vider();
    return fichier;
}

void Plumet::fermerEtMontrer()
{
    if (boShowConfirm)
        dialogues().message(QStringLiteral("Fichier PDF généré."), Boutons::OK, Icone::Aucune,
                            QStringLiteral("Génération du Fichier PDF - ") + QLatin1String(kVersionPlumet));
    if (boOpenReader)
        ouvrirDocument(str_OutputPath);
}
