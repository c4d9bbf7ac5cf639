#pragma once

#include <QImage>
#include <QSize>

// The small pictures of the window design (splash, maker's mark, PDF banner, photo buttons),
// drawn rather than shipped.
enum class DessinConception {
    Embleme,     // a torch over a weld bead with its arc
    DocumentPdf, // a page marked "PDF"
    Loupe,       // the zoom buttons
    Suppression, // the delete buttons
};

QImage dessinConception(DessinConception dessin, QSize taille);
