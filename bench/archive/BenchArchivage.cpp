// Archiving a sheet into databases of growing size: read, expand, duplicate scan, append, pack and
// replace. The time should grow no faster than the database and stay under a second at 100,000
// records.
#include "FicheArchivee.h"
#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/EnregistrementArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/QuestionArchivageScriptee.h"
#include "platform/DialoguesScriptes.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    f.comboMAG[ChampMAG::Epaisseur1] = QString::number(1 + n / 300);
    return f;
}

// The median of three archivings of new sheets, in milliseconds.
double mesurer(const QString &dossier, int records)
{
    const QByteArray texte = texteBase(records, fiche);
    if (!FichierCompresse::ecrire(cheminBaseArchive(dossier, QStringLiteral("PA")), texte))
        std::abort();
    std::array<double, 3> durees{};
    for (std::size_t essai = 0; essai < durees.size(); ++essai) {
        QuestionArchivageScriptee question;
        question.repondre(true);
        bool nePlusAfficher = false;
        QElapsedTimer chrono;
        chrono.start();
        const ResultatArchivage r = Archive(fiche(records + int(essai)), {dossier, QStringLiteral("Fiche.trvx"), QStringLiteral("Fr"), false},
                                            question, nePlusAfficher);
        durees[essai] = double(chrono.nsecsElapsed()) / 1e6;
        if (r != ResultatArchivage::Archivee)
            std::abort();
    }
    std::sort(durees.begin(), durees.end());
    std::printf("%8d records  %9.1f MB text  %8.1f ms\n", records, double(texte.size()) / 1e6, durees[1]);
    return durees[1];
}

} // namespace

int main()
{
    DialoguesScriptes silencieux; // no message box, no log line per archiving
    QTemporaryDir dossier;
    std::printf("Archiving a new sheet (median of 3):\n");
    double precedent = 0;
    for (int records : {1000, 10000, 100000}) {
        const double ms = mesurer(dossier.path(), records);
        if (precedent > 0)
            std::printf("%35s x%.1f for x10 records\n", "", ms / precedent);
        precedent = ms;
    }
    return 0;
}
