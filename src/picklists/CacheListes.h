#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include "platform/Chemins.h"
#include "platform/EtatFichier.h"

#include <optional>

// The list files of the folder Menu, read once and kept in memory until the file changes on disk
// (EtatFichier), so that leaving a field does not read its list again. Every
// change goes through an atomic write, so a failure leaves the old file whole. Names are found on
// disk whatever their letter case ("Gaz" is the file "GAZ"); a file created here takes the name as
// the caller spells it.
class CacheListes
{
public:
    enum class Etat { Lue, Absente, Illisible };
    struct Lecture
    {
        Etat etat = Etat::Absente;
        QStringList items;
        QString erreur; // why an existing file could not be read
    };

    // The file of a list, as it is named on disk; for a missing file, the name as given.
    static QString chemin(const QString &nom);
    // A reason given by the functions below, with the file it concerns ("<file> : disque plein"),
    // for the messages that do not name it themselves; empty without a reason.
    static QString nommer(const QString &nom, const QString &raison);

    Lecture lire(const QString &nom);
    // The same for a list that is a file: nothing for a missing name or one that is no file.
    std::optional<Lecture> lireSiFichier(const QString &nom);

    // Replaces the whole file, creating it when missing.
    bool ecrire(const QString &nom, const QByteArray &contenu, QString *erreur = nullptr);

    // One line more at the end; a missing file is created holding it alone.
    bool ajouter(const QString &nom, const QByteArray &ligne, QString *erreur = nullptr);

    bool supprimer(const QString &nom, QString *erreur = nullptr);

private:
    struct Entree
    {
        EtatFichier etat;
        QStringList items;
    };

    static CheminTrouve trouver(const QString &nom);
    Lecture lire(const QString &fichier, const std::optional<EtatFichier> &etat);
    // The file as it is named on disk, replaced whole.
    bool remplacer(const QString &fichier, const QByteArray &contenu, QString *erreur);

    QHash<QString, Entree> m_entrees; // by path on disk
};

// The cache of the running program, for its main thread.
CacheListes &cacheListes();
