#include "Plumet.h"

#include "EcriturePdf.h"
#include "FermetureVisionneuse.h"

#include "platform/Chemins.h"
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
                                          "fermez-le puis recommencez.")
                               .arg(str_FileName));
}

// The whole document goes out in one atomic write, so a document that fails leaves the file that
// was there before untouched and never a half-written one.
void Plumet::ecrireFichier()
{
    a_Images.clear(); // their bytes are pieces of the file now
    m_jpegsLus.clear();
    QString erreur;
    const bool ecrit = ecrireFichierAtomique(
        str_OutputPath, [this](QIODevice &fichier) { return ecrireMorceaux(fichier); }, &erreur);
    a_Output.clear();
    o_Output.vider();
    if (!ecrit)
        throw ErreurPlumet(
            QStringLiteral("Le fichier PDF « %1 » n'a pas pu être écrit : %2").arg(str_OutputName, erreur));
}

// The pieces go out gathered in lots of a few hundred kilobytes, each in one write; a piece as
// large as a lot (a photo) goes out as it is. Each piece is let go once written, so that a
// document of large pictures is never held twice.
bool Plumet::ecrireMorceaux(QIODevice &fichier)
{
    constexpr qsizetype kLot = 256 * 1024;
    TamponPdf lot;
    const auto viderLot = [&] {
        const bool ecrit = fichier.write(lot.octets().data(), lot.size()) == lot.size();
        lot.vider();
        return ecrit;
    };
    for (QByteArray &morceau : a_Output) {
        if (lot.size() + morceau.size() > kLot && !viderLot())
            return false;
        if (morceau.size() >= kLot) {
            if (fichier.write(morceau) != morceau.size())
                return false;
        } else {
            lot.ajouter(QByteArrayView(morceau));
        }
        morceau = QByteArray();
    }
    lot.ajouter(o_Output.octets());
    return viderLot();
}

void Plumet::fermerEtMontrer()
{
    if (boShowConfirm)
        aviser({QStringLiteral("Fichier PDF généré."),
                QStringLiteral("Génération du Fichier PDF - ") + QLatin1String(kVersionPlumet), Boutons::OK,
                Icone::Aucune});
    if (boOpenReader)
        ouvrirDocument(str_OutputPath);
}
