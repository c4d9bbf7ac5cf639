/*
 * Rewrites "/mn" as "/min" in each welding field and its read text, only for the two Version 6
 * block formats.
 */
#include "MinutesCopie.h"

#include "sheetfile/BlocDonnees.h"

void corrigerMinutesCopie(LectureBloc &lecture)
{
    if (lecture.format != FormatBloc::FormatV6Court && lecture.format != FormatBloc::FormatV6Long)
        return;
    for (std::size_t i = 0; i < lecture.fiche.comboMAG.size(); ++i) {
        for (QString *texte : {&lecture.fiche.comboMAG[i], &lecture.valeurFichier[i]})
            texte->replace(QLatin1String("/mn"), QLatin1String("/min"));
    }
}
