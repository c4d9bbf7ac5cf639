#pragma once

#include "PlancherFichier.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QLineEdit;
class SondeForm1;

// The second floor of an opening through the window: what no opening of a sheet can skip, whatever
// the window does. The first floor (PlancherOuverture: the file read, its working files written and
// removed) with the pictures the window must show decoded, not by the program's reading (a plain
// bitmap by the least conversion of its rows, any other picture by the image library's), into the
// memory of the pictures of the sheet before, then each field's text laid out in its box, and,
// where the opening changes the settings (another sheet than the one shown joins the recent
// files), the settings file replaced as the program must replace it: written beside, synced,
// renamed.
class PlancherFenetre
{
public:
    // `reglages`: the settings file to replace at each sheet; empty when the opening leaves the
    // settings as they are.
    PlancherFenetre(const SondeForm1 &s, const QString &reglages);

    // A sheet to open, with the texts its fields show once it is read: call it while the window
    // shows that sheet.
    void ajouter(const QString &fiche, const QString &dossierTemp);

    void operator()() const;

private:
    QList<QLineEdit *> m_boites;
    QString m_reglages;
    std::vector<PlancherOuverture> m_planchers;
    std::vector<QStringList> m_textes;
    // The pictures of the sheet read last.
    mutable QList<QImage> m_images;
};
