#pragma once

#include "EncodageImagesPage.h"
#include "EntreePage.h"

class Plumet;

// The sheet page on the writer's current page, from the document's start to its end: the
// non-conform marking, then the pictures, the heading, the frames and table, the general
// information and the joint and validation blocks, in the order that makes each cover the one
// before. The writer's unit must be the point.
void dessinerFiche(Plumet &p, const EntreePage &entree, const JpegsPage &jpegs);
