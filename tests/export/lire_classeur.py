"""Prints what a test checks of a workbook, as JSON: the sheets' names, and of the first sheet
every cell (value, number format, fill, whether its four borders are thin), the column widths,
the header row's height, the filter's range and the selection."""
import json
import sys

import openpyxl

classeur = openpyxl.load_workbook(sys.argv[1])
feuille = classeur.worksheets[0]


def cellule(c):
    fond = c.fill.fgColor.rgb if c.fill.patternType == "solid" else None
    bords = all(getattr(c.border, cote).style == "thin" for cote in ("left", "right", "top", "bottom"))
    return {"v": c.value, "f": c.number_format, "fond": fond, "bords": bords}


print(json.dumps({
    "feuilles": classeur.sheetnames,
    "lignes": [[cellule(c) for c in ligne] for ligne in feuille.iter_rows()],
    "largeurs": {lettre: d.width for lettre, d in feuille.column_dimensions.items()},
    "hauteurEntete": feuille.row_dimensions[1].height,
    "filtre": feuille.auto_filter.ref,
    "selection": feuille.sheet_view.selection[0].sqref,
}))
