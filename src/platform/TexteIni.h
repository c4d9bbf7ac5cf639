#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The text of a settings file in the INI layout Qt's settings class reads and writes: UTF-8,
// sections named by a key's first part ("[Param%E8tres]"), the rest of the key in the section
// ("OptionsXLS\Col"), values escaped and quoted as that class does. The program reads and writes
// the file itself, so that a change costs one write of the file, but the file stays one that
// Qt's settings class (and so every earlier version of the program) reads the same.
//
// Lines the program does not change stay byte for byte as they were, those it does not know
// included (comments, values of other types); a value set for a key already there replaces that
// line, a new key joins the end of its section, a new section the end of the text. Keys are in
// Qt's form ("Groupe/Cle"); a key without a group is in the section "General".
class TexteIni
{
public:
    explicit TexteIni(const QByteArray &octets = {});

    // The text value of the key, as Qt's settings class gives it as text: empty for a value of
    // another type; nothing when the key is not there.
    std::optional<QString> valeur(const QString &cle) const;
    void poser(const QString &cle, const QString &valeur);

    QByteArray octets() const;

private:
    struct Ligne
    {
        QByteArray texte; // as in the file, line end included
        QString cle;      // an entry's whole key; empty for other lines
        bool section = false;
        QString groupe; // the section's group: of a header, or of the section an entry is in
    };

    qsizetype derniereEntree(const QString &cle) const;

    QByteArray m_bom;
    QList<Ligne> m_lignes;
};
