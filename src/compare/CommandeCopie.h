#pragma once

#include <QObject>
#include <QString>

class FenetreFiche;
class HoteCopie;

// The copy of a sheet file under a new parameter number, and the opening of that copy in the
// window. The source is only read; the copy is written whole or not at all. The sheet in the
// window is settled (the save question) only once the copy exists, and is replaced only when the
// user agrees.
class CommandeCopie : public QObject
{
    Q_OBJECT

public:
    CommandeCopie(FenetreFiche &fenetre, HoteCopie &hote);

public slots:
    void mnuCopierParam_Click();

private:
    bool copieEcrite(const QString &source, const QString &destination, const QString &numero);
    void proposerCopie(const QString &copie);

    FenetreFiche &m_fenetre;
    HoteCopie &m_hote;
};
