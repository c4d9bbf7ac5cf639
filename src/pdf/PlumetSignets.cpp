#include "Plumet.h"

#include "EcriturePdf.h"
#include "TextePdf.h"

namespace {

// Where an outline item stands in the tree, by bookmark index; -1 when unset. The parent of a
// top-level item is the root, whose index is the number of bookmarks.
struct Place
{
    int parent = -1;
    int precedent = -1;
    int suivant = -1;
    int premier = -1;
    int dernier = -1;
};

} // namespace

void Plumet::PDFSetBookmark(const QString &str_Text, int iLevel, double y)
{
    if (y == -1)
        y = d_Y;
    a_Bookmarks.append(Bookmark{str_Text, iLevel, y, i_PageCount});
}

void Plumet::WriteOutlines()
{
    const int n = int(a_Bookmarks.size());
    if (n == 0)
        return;

    QList<Place> places(n);
    QList<int> derniersParNiveau; // the last bookmark seen at each level
    int niveauPrecedent = 0;
    for (int i = 0; i < n; ++i) {
        // A level the tree cannot hold (a first one above 0, a jump of more than one, a negative
        // one) is brought to the nearest one it can.
        const int niveau = std::clamp(a_Bookmarks[i].i_Depth, 0, i == 0 ? 0 : niveauPrecedent + 1);
        if (niveau == 0) {
            places[i].parent = n;
        } else {
            const int parent = derniersParNiveau[niveau - 1];
            places[i].parent = parent;
            places[parent].dernier = i;
            if (niveau > niveauPrecedent)
                places[parent].premier = i;
        }
        if (niveau <= niveauPrecedent && i > 0) {
            const int frere = derniersParNiveau[niveau];
            places[frere].suivant = i;
            places[i].precedent = frere;
        }
        derniersParNiveau.resize(niveau + 1);
        derniersParNiveau[niveau] = i;
        niveauPrecedent = niveau;
    }

    const int b = i_ObjectNumber + 1; // the first item
    for (int i = 0; i < n; ++i) {
        const Bookmark &signet = a_Bookmarks[i];
        const Place &place = places[i];
        // A bookmark set before the document began belongs to its first page.
        const int page = std::clamp(signet.i_Page, 1, i_PageCount);
        commencerObjet(nouvelObjet());
        AppendLine(o_Output, "<</Title (", chaineTexte(signet.str_Label), ")");
        AppendLine(o_Output, "/Parent ", b + place.parent, " 0 R");
        if (place.precedent >= 0)
            AppendLine(o_Output, "/Prev ", b + place.precedent, " 0 R");
        if (place.suivant >= 0)
            AppendLine(o_Output, "/Next ", b + place.suivant, " 0 R");
        if (place.premier >= 0)
            AppendLine(o_Output, "/First ", b + place.premier, " 0 R");
        if (place.dernier >= 0)
            AppendLine(o_Output, "/Last ", b + place.dernier, " 0 R");
        const double hauteur = a_FormatHeight.at(emplacementFormat(page) - 1) - signet.d_Height * d_Unit;
        AppendLine(o_Output, "/Dest [", a_PageObjects.at(page - 1), " 0 R /XYZ 0 ", Nb{hauteur}, " null]");
        AppendLine(o_Output, "/Count 0>>");
        finirObjet();
    }
    i_BookmarkCount = nouvelObjet();
    commencerObjet(i_BookmarkCount);
    AppendLine(o_Output, "<</Type /Outlines /First ", b, " 0 R");
    AppendLine(o_Output, "/Last ", b + derniersParNiveau.first(), " 0 R>>");
    finirObjet();
}
