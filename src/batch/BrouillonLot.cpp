#include "BrouillonLot.h"

#include "platform/Chemins.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

namespace {

// The sheet a scratch name belongs to is what stands before its mark.
const QRegularExpression &brouillon()
{
    static const QRegularExpression motif(
        QStringLiteral("^(.+)\\.(?:remplacement-[0-9a-f]{8}.*|bak\\.[0-9a-f]{8}\\.lien)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return motif;
}

} // namespace

BrouillonLot::BrouillonLot(const QString &fiche)
    : m_chemin(
        cheminNatif(fiche)
        + QStringLiteral(".remplacement-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
{}

BrouillonLot::~BrouillonLot()
{
    QFile::remove(m_chemin);
}

void effacerBrouillonsLot(const QStringList &fiches)
{
    QHash<QString, QSet<QString>> parDossier;
    for (const QString &fiche : fiches) {
        const QFileInfo info(cheminNatif(fiche));
        parDossier[info.path()].insert(info.fileName());
    }
    for (auto d = parDossier.cbegin(); d != parDossier.cend(); ++d) {
        // System: a link left without its file is listed too.
        QDirIterator entrees(d.key(), {QStringLiteral("*.remplacement-*"), QStringLiteral("*.bak.*.lien")},
                             QDir::Files | QDir::Hidden | QDir::System);
        while (entrees.hasNext()) {
            entrees.next();
            const QString nom = entrees.fileName();
            const QRegularExpressionMatch m = brouillon().match(nom);
            if (m.hasMatch() && d.value().contains(m.captured(1)) && !d.value().contains(nom))
                QFile::remove(entrees.filePath());
        }
    }
}
