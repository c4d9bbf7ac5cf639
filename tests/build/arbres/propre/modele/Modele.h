#pragma once

#include "Unite.h"
#include "outils/Texte.h"

#include <QAction>
#include <QtGui/QImage>
