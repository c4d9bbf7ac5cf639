/*
 * Builds the catalogue of every picture file the program can name, each with the pixel size it is
 * shown at and its subject; joint sketches also carry their key, type and angle. Recueil records
 * names after normalising them and drops later duplicates, compared without case, so the first
 * entry for a file decides its size and subject. ajouterJoints walks every key, every joint-type
 * index from -1 to one past the list and every orientation through both sketch choosers.
 * Positions, welding angles, advance angles and the single pictures come after.
 */
#include "ImagesProgramme.h"

#include "AngleAvance.h"
#include "Cadrage.h"
#include "ImageJoint.h"
#include "ImagePageJoint.h"
#include "NomsImages.h"
#include "Orientation.h"
#include "TypesJoint.h"

#include <QSet>

namespace ImagesProgramme {

namespace {

// The pixel size of a box of the windows, given in twips.
QSize boite(int largeurTwips, int hauteurTwips)
{
    return QSize(Twips::enPixels(largeurTwips), Twips::enPixels(hauteurTwips));
}

// Pictures printed only are drawn at 3 pixels to the point of their box on the page.
QSize boitePage(int largeurPoints, int hauteurPoints)
{
    // Example: a 65 × 50 point box gives 195 × 150 pixels.
    return QSize(largeurPoints * 3, hauteurPoints * 3);
}

const QSize kJoint = boite(1575, 1410);        // ImageRedim6 of the sheet window
const QSize kAvance = boite(1695, 1410);       // ImageRedim5 of the sheet window
const QSize kPosition = boite(3495, 2655);     // ImageRedim4 of the sheet window
const QSize kAngleSoudage = boite(2775, 2175); // ImageRedim2 of the archive browser
const QSize kLogo = boite(2535, 615);          // ImageRedim2 of the sheet window
const QSize kJointPage = boitePage(65, 50);
const QSize kImpactFil = boitePage(65, 50);
const QSize kPasPhoto = boitePage(140, 100);
const QSize kLogoSR = boitePage(30, 30);

// The orientation a joint sketch's name ends with ("...M15.jpg" is -15°).
int degresDuNom(const QString &nom)
{
    // chopped(4) removes ".jpg" and right(3) keeps the sign letter and two digits: "P80" gives 80,
    // "M15" gives -15.
    const QString fin = nom.chopped(4).right(3);
    return (fin.startsWith(QLatin1Char('M')) ? -1 : 1) * fin.mid(1).toInt();
}

// Every orientation text a field may hold and the rules may accept, and more.
QStringList orientationsPossibles()
{
    return Joint::orientations(-90, 90);
}

class Recueil
{
public:
    void ajouter(const QString &nomProduit, QSize taille, Sujet sujet, const QString &cle = {},
                 const QString &typeJoint = {}, int angle = 0)
    {
        // "images\x.jpg" and "Images/X.jpg" normalise to names that differ only in case, so the
        // second is dropped.
        const QString fichier = normaliser(nomProduit);
        if (m_vus.contains(fichier.toLower()))
            return;
        m_vus.insert(fichier.toLower());
        m_images.append(Image{fichier, taille, sujet, cle, typeJoint, angle});
    }
    QList<Image> images() const { return m_images; }

private:
    QSet<QString> m_vus;
    QList<Image> m_images;
};

void ajouterJoints(Recueil &r)
{
    for (const QString &cle : Joint::Cles) {
        const QStringList &types = *Joint::typesJoint(cle);
        // Index -1 and index types.size() lie outside the list; value() gives an empty type for
        // them, and the choosers give no name unless the key itself is unknown.
        for (int index = -1; index <= types.size(); ++index) {
            const QString type = types.value(index);
            for (const QString &orientation : orientationsPossibles()) {
                if (const auto image = Joint::choixImageJoint(cle, index, orientation))
                    r.ajouter(image->fichier, kJoint, Sujet::Joint, cle, type,
                              Joint::degresOrientation(image->orientation).value_or(0));
                if (const auto page = Joint::fichierImagePageJoint(cle, index, orientation))
                    r.ajouter(*page, kJointPage, Sujet::JointPage, cle, type, degresDuNom(*page));
            }
        }
    }
    // The default sketch is recorded under PB's first joint type, unless the walk already added
    // the same name.
    r.ajouter(Joint::ImageJointDefaut, kJoint, Sujet::Joint, QStringLiteral("PB"),
              Joint::typesJoint(QStringLiteral("PB"))->first());
}

void ajouterAvances(Recueil &r)
{
    // quart runs from -40 to 800, so the angles go from -10 to 200 degrees in quarter steps; quart
    // 3 is 0.75.
    for (int quart = -40; quart <= 4 * 200; ++quart) {
        const double angle = quart / 4.0;
        const int fenetre = Joint::numeroImageAvance(angle);
        // The window and page numberings may give the same number; the duplicate file is then
        // recorded only once.
        r.ajouter(Joint::fichierImageAvance(fenetre), kAvance, Sujet::AngleAvance, {}, {}, fenetre);
        const int page = Joint::numeroImageAvancePage(angle);
        r.ajouter(Joint::fichierImageAvance(page), kAvance, Sujet::AngleAvance, {}, {}, page);
    }
}

} // namespace

QString normaliser(const QString &nomProduit)
{
    QString fichier = nomProduit;
    fichier.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Replacing only the first six characters keeps the slash: "images\imagesPDF\…" becomes
    // "Images/imagesPDF/…".
    if (fichier.startsWith(QLatin1String("images/"), Qt::CaseInsensitive))
        fichier.replace(0, 6, QStringLiteral("Images"));
    return fichier;
}

QList<Image> catalogue()
{
    // The order of the additions below sets the catalogue's order and decides which entry wins for
    // a duplicated file.
    Recueil r;
    ajouterJoints(r);
    for (const QString &cle : Joint::Cles) {
        r.ajouter(Joint::fichierImagePosition(cle), kPosition, Sujet::Position, cle);
        r.ajouter(Joint::fichierAngleSoudage(Joint::codeFichierPosition(cle)), kAngleSoudage, Sujet::AngleSoudage, cle);
    }
    ajouterAvances(r);
    r.ajouter(Joint::ImageImpactFil, kImpactFil, Sujet::ImpactFil);
    r.ajouter(Joint::ImagePasPhoto, kPasPhoto, Sujet::PasPhoto);
    r.ajouter(Joint::ImageLogoSR, kLogoSR, Sujet::LogoSR);
    r.ajouter(Joint::ImageLogoDefaut, kLogo, Sujet::LogoDefaut);
    return r.images();
}

} // namespace ImagesProgramme
