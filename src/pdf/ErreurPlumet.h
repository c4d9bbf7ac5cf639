#pragma once

#include <QString>

#include <stdexcept>

// What the PDF writer cannot settle by itself (a missing font folder or metrics file, a font that
// is not in the list, a value out of range, a document that cannot be written) reaches its caller
// as this exception, with a text the caller can show to the user as it stands.
class ErreurPlumet : public std::runtime_error
{
public:
    explicit ErreurPlumet(const QString &texte)
        : std::runtime_error(texte.toStdString())
        , m_texte(texte)
    {}

    const QString &texte() const { return m_texte; }

private:
    QString m_texte;
};
