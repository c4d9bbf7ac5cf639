#pragma once

#include "platform/DialoguesScriptes.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A fresh program folder (with the build's fonts and pictures), a settings file of its own,
// scripted dialogs, a clock that does not wait and a recorder of the documents the program would
// show. Everything is put back when it goes out of scope, so no test touches the user's files.
class EnvironnementTest
{
public:
    EnvironnementTest();
    ~EnvironnementTest();
    EnvironnementTest(const EnvironnementTest &) = delete;
    EnvironnementTest &operator=(const EnvironnementTest &) = delete;

    QString dossierProgramme() const;
    // A list file of the program folder's Menu ("GAZ", "NomVerificateur").
    QString fichierMenu(const QString &nom) const;
    QString fichierReglages() const;
    // A path inside the temporary folder, outside the program folder.
    QString chemin(const QString &relatif) const;

    DialoguesScriptes dialogues;
    QStringList documentsOuverts;

private:
    QTemporaryDir m_racine;
    QByteArray m_homePrecedent;
};

// The user's temporary area (TMPDIR) is this folder, made when missing, while the object lives.
class ZoneTemporaire
{
public:
    explicit ZoneTemporaire(const QString &dossier);
    ~ZoneTemporaire();
    ZoneTemporaire(const ZoneTemporaire &) = delete;
    ZoneTemporaire &operator=(const ZoneTemporaire &) = delete;

    const QString &dossier() const { return m_dossier; }

private:
    std::optional<QByteArray> m_avant;
    QString m_dossier;
};

// Makes every atomic write fail after the given number of bytes while it lives.
class EchecEcriture
{
public:
    explicit EchecEcriture(qint64 octets);
    ~EchecEcriture();
};

// Writes bytes to a file, creating its folders; fails the test on error.
void ecrireOctets(const QString &chemin, const QByteArray &octets);
// A file's bytes; nothing for a missing file or a folder, and a word that says so for what is no
// plain file (a named pipe, a device).
QByteArray lireOctets(const QString &chemin);
