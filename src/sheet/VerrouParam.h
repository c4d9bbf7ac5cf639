#pragma once

#include <QStringList>

// A validated sheet ("Cordon conforme" ticked) is locked: its 72 combo fields and the two
// validation names take no edit and the three option frames are greyed. Unticking undoes each of
// these; the tick box itself, the circuit boxes, pictures and menus are never touched.
namespace VerrouParam {

// Combo(0) … Combo(10), then ComboMAG(0) … ComboMAG(60): set Locked in this order.
const QStringList &champs();

// The approver, then the verifier box of Frm_NomValidation: set Locked in this order.
const QStringList &nomsValidation();

// Frame_Phase, Frame1 (safety bead), Frame2 (direction): disabled while locked, in this order.
const QStringList &cadres();

// The back colour of Check_CordonOK, copied to the fill and border of Shape4 (&H00BBGGRR):
// green when ticked, red otherwise.
long couleurCase(bool coche);

} // namespace VerrouParam
