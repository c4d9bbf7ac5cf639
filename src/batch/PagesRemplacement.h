#pragma once

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// The six pages of the replacement window as data: their tabs, frames and colours, the replace
// ticks whose state marks each tab, and where Enter sends the focus on each page. Controls are
// named as the window names them ("ComboMAG(24)", "Chk_RemplacerNom(1)").
namespace PagesRemplacement {

struct Page
{
    const char16_t *onglet; // the tab's caption, the same in both languages
    const char16_t *cadre;  // the page frame's name
    QRgb couleur;
};

std::span<const Page> pages();

// The tab's caption while one of its ticks is ticked: the caption followed by " *".
QString ongletMarque(int page);

// The ticks that mark the tab of a page: the ones on it, and on "Paramétres" the never-shown
// ticks of its index range too.
const QStringList &coches(int page);

// The ticks no page shows, nothing ticks and nothing reads: they complete the arrays.
bool cocheCachee(const QString &nom);

// The control Enter moves to from `controle`, the next one of its page's cycle (the last one
// going back to the first); nothing for a control that is in no cycle.
std::optional<QString> suivant(const QString &controle);

} // namespace PagesRemplacement
