#pragma once

#include <QString>

#include <optional>

class QWidget;

// The banner of long commands as the archive browser shows it: over the browser, with the
// command's text, and for a merge holding the whole program while it shows.
class BanniereNavigateur
{
public:
    virtual ~BanniereNavigateur() = default;

    // Centred over `fenetre` and painted at once; without a text it keeps the one it has.
    // bloquante: application-modal until it is hidden.
    virtual void montrerSur(const QWidget *fenetre, const std::optional<QString> &texte, bool bloquante) = 0;
    // Hidden, and no longer modal.
    virtual void cacher() = 0;
};
