#include "BaseArchive.h"

#include "sheet/UtilitairesFichier.h"

const std::array<BaseArchive::Position, 9> BaseArchive::Positions = {{
    {QStringLiteral("PA"), QStringLiteral("mnuAssemblagePA")},
    {QStringLiteral("PB"), QStringLiteral("mnuAssemblagePB")},
    {QStringLiteral("PC"), QStringLiteral("mnuAssemblagePC")},
    {QStringLiteral("PD"), QStringLiteral("mnuAssemblagePD")},
    {QStringLiteral("PE"), QStringLiteral("mnuAssemblagePE")},
    {QStringLiteral("PF"), QStringLiteral("mnuAssemblagePF")},
    {QStringLiteral("PG"), QStringLiteral("mnuAssemblagePG")},
    {QStringLiteral("HL"), QStringLiteral("mnuAssemblageHL")},
    {QStringLiteral("JL"), QStringLiteral("mnuAssemblageJL")},
}};

QString CodePosition(const QString &positionTexte)
{
    if (positionTexte.startsWith(QLatin1String("H-")))
        return QStringLiteral("HL");
    if (positionTexte.startsWith(QLatin1String("J-")))
        return QStringLiteral("JL");
    return positionTexte.left(2);
}

QString cheminBaseArchive(const QString &dossierArchive, const QString &code)
{
    return dossierArchive + QLatin1String("\\Archive") + code + QLatin1String(".trvd");
}

std::array<bool, 9> CtrlMenuAssemblage(const QString &dossierArchive)
{
    std::array<bool, 9> presentes{};
    for (std::size_t i = 0; i < presentes.size(); ++i) {
        QString chemin = cheminBaseArchive(dossierArchive, BaseArchive::Positions[i].code);
        presentes[i] = ExistFichier(chemin);
    }
    return presentes;
}
