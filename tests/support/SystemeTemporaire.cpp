#include "SystemeTemporaire.h"

#include "platform/DossierExecution.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

SystemeTemporaire::SystemeTemporaire(const QString &dossier)
    : m_dossier(QDir::cleanPath(dossier))
{
    QDir().mkpath(m_dossier);
    // As the real one: every user makes folders there, and removes only the own.
    QVERIFY(::chmod(QFile::encodeName(m_dossier).constData(), 01777) == 0);
    DossierExecution::definirDossierSysteme(m_dossier);
}

SystemeTemporaire::~SystemeTemporaire()
{
    DossierExecution::definirDossierSysteme({});
}
