#pragma once

#include <QList>
#include <QSize>
#include <QString>

// Every picture file the program loads from its program folder, with the size of the box it
// fills and what it shows. The list is drawn from the same rules that name the pictures, so the
// build can draw each one and nothing else.
namespace ImagesProgramme {

enum class Sujet {
    Joint,        // joint sketch of the sheet window (position, joint type, orientation)
    JointPage,    // joint sketch of the printed sheet
    Position,     // welding position
    AngleAvance,  // torch at a travel angle (0: no angle)
    AngleSoudage, // work angle of a position (archive browser)
    ImpactFil,    // wire impact offsets
    PasPhoto,     // placeholder of a missing macro-cut photo
    LogoSR,       // safety-bead logo
    LogoDefaut,   // default header logo
};

struct Image
{
    QString fichier; // under the program folder, with "/" separators: "Images/AS_PA03P80.jpg"
    QSize taille;    // pixels
    Sujet sujet;
    QString cle;       // position key of a joint, position or work-angle sketch
    QString typeJoint; // joint type drawn by a joint sketch
    int angle = 0;     // orientation of a joint sketch, travel angle of a torch sketch
};

QList<Image> catalogue();

// A name the product writes ("images\imagesPDF\PA\AS_PA00P00.jpg") as the catalogue writes it.
QString normaliser(const QString &nomProduit);

} // namespace ImagesProgramme
