#pragma once

#include <QPainter>
#include <QString>

// The joint families the joint types are drawn as, and their cross-sections. A section is drawn
// in sketch units with the weld root at (0, 0) and the weld's face towards its face direction.
namespace Sections {

enum class Famille {
    BoutABout,      // plates butt to butt
    Clin,           // lap joint
    BordReleve,     // flanged edges
    AngleInterieur, // inside corner (fillet)
    TubeSurTole,    // tube standing on a plate
    TubesBout,      // tubes butt to butt
    TubeTube,       // tubes meeting in an inside corner
    TubePerpendiculaire,
    BordReleveTube, // flanged plate against a tube
    Entaille,       // slot weld
    Bouchon,        // plug weld
};

struct Joint
{
    Famille famille;
    bool bordVertical = false; // the standing part's edge is the one welded
    bool rayonne = false;      // the corner is bent round
    bool incline = false;      // the standing part leans
};

// What a joint-type text of the lists is drawn as.
Joint jointDe(const QString &typeJoint);

// The face direction of a family's weld when drawn unturned (degrees on screen).
double directionFace(Famille famille);

// The section, without torch.
void dessinerSection(QPainter &p, const Joint &joint);

} // namespace Sections
