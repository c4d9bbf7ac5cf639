#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The floors of the sheet-file benchmarks: the least that saving and opening a sheet file cost.

// Opening: the file read whole as the product reads it (lireFichier) and its members written into
// the working folder as plain files, unflushed (opening flushes nothing), then removed, as opening
// leaves the folder. Where each member lies in the file is found once, before the turns: cutting
// the container is the product's work. Where the floor is that of a window, which cannot show the
// sheet without its photos, the picture members are decoded too, by the product's own decoder.
class PlancherOuverture
{
public:
    enum class Photos { Laissees, Decodees };

    PlancherOuverture(const QString &fichier, const QString &dossier, Photos photos = Photos::Laissees);
    void operator()() const;

private:
    struct Membre
    {
        QString nom;
        QString chemin;
        qsizetype debut;
        qsizetype taille;
        bool photo;
    };
    QString m_fichier;
    QList<Membre> m_membres;
};

// Saving: the bytes of the sheet file written atomically and flushed, the one write a save must
// make. Nothing is read: a save makes its bytes from the sheet it holds.
void ecrireCommeEnregistrement(const QByteArray &octets, const QString &destination);
