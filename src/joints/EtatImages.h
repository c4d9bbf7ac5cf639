#pragma once

#include "sheetmodel/PlaceImage.h"

#include <QString>

#include <array>

// The placement modes a caller puts into str_MemMenu before each picture load.
namespace ModeImage {
inline const QString AvecCadre = QStringLiteral("AvecCadre");
inline const QString SansCadre = QStringLiteral("SansCadre");
inline const QString Assemblage = QStringLiteral("Assemblage");
inline const QString Macro = QStringLiteral("macro");
inline const QString LogoG = QStringLiteral("logoG");
} // namespace ModeImage

// What every picture control of the program shares: the mode of the next load, the header logo's
// size on the printed page, the sheet's three stored pictures and which stored photo the zoom
// window shows. One set lives for the whole run; the main window, the zoom window and the picture
// controls all use it.
struct EtatImages
{
    enum Place { Assemblage = 0, Macro = 1, Logo = 2 };

    QString str_MemMenu;    // mode of the next load; every load empties it
    int l_LargeurImage = 0; // header logo on the printed page, in points
    int l_HauteurImage = 0;
    std::array<PlaceImage, 3> ImageSave; // the sheet's assembly photo, macro-cut photo and logo
    QString tagZoom;                     // "assemblage" or "macro" while the zoom window shows that photo

    static EtatImages &programme();
};
