#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The settings as a change of them finds them: the values of the store as it is when the change
// is applied, under what the changes applied before it set. Keys may be written the Windows way
// ("Paramètres\Langue") or the Qt way ("Paramètres/Langue").
class ValeursReglages
{
public:
    // The store's value of a key in Qt's form; empty text when it holds none.
    using Stockee = std::function<QString(const QString &cle)>;

    explicit ValeursReglages(Stockee stockee);

    QString lire(const QString &cle) const;
    void poser(const QString &cle, const QString &valeur);

    // What the changes set, keys in Qt's form.
    const QHash<QString, QString> &posees() const { return m_posees; }

private:
    Stockee m_stockee;
    QHash<QString, QString> m_posees;
};

// One change of the settings. It only reads and sets values: it is applied again over the store
// as it is at each reading and each write, until a write puts it into the store.
using ChangementReglages = std::function<void(ValeursReglages &)>;
