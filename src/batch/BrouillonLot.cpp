/*
 * Reserves a scratch name beside a sheet: a random suffix that no file or link bears yet. The name
 * is noted in the run's working folder on construction. On destruction, the file bearing the name
 * is removed first and the note is dropped after.
 */
#include "BrouillonLot.h"

#include "platform/Chemins.h"
#include "platform/DossierExecution.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

bool pris(const QString &chemin)
{
    const QFileInfo info(chemin);
    // The symbolic-link test also catches a dangling link, which exists() reports as absent.
    return info.exists() || info.isSymLink();
}

// A user's file that bears the name by chance is never taken for the run's.
QString nomLibre(const QString &fiche)
{
    QString chemin;
    do {
        // Draws a new 32-bit suffix, printed as eight zero-padded hex digits, until the name is
        // free.
        chemin = cheminNatif(fiche)
            + QStringLiteral(".remplacement-%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    } while (pris(chemin));
    return chemin;
}

} // namespace

BrouillonLot::BrouillonLot(const QString &fiche)
    : m_chemin(nomLibre(fiche))
    , m_note(DossierExecution::noterBrouillon(m_chemin).valeur.value_or(QString()))
{}

BrouillonLot::~BrouillonLot()
{
    // The file goes before its note, so a kill between the two still leaves the note for cleanup.
    QFile::remove(m_chemin);
    DossierExecution::oublierBrouillon(m_note);
}
