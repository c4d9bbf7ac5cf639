#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class FenetreFiche;

// The comparison of two sheet files: each is read in memory and shown in one column of
// Frm_Compare, the differences marked in the right one. The sheet in the window is not touched.
class CommandeComparaison : public QObject
{
    Q_OBJECT

public:
    explicit CommandeComparaison(FenetreFiche &fenetre);

public slots:
    void mnuComparerParam_Click();

private:
    std::optional<std::array<QString, 2>> choisirFichiers();

    FenetreFiche &m_fenetre;
};
