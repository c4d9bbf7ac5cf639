#pragma once

#include <QString>

#include <optional>

class QWidget;

// The banner of long commands as the archive browser shows it: over the browser, with the
// command's text.
class BanniereNavigateur
{
public:
    virtual ~BanniereNavigateur() = default;

    // Centred over `fenetre` and painted at once; without a text it keeps the one it has.
    virtual void montrerSur(const QWidget *fenetre, const std::optional<QString> &texte) = 0;
    virtual void cacher() = 0;
};
