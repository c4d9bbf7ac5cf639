#pragma once

#include "ArchivesTest.h"
#include "BaseExport.h"

#include "archive/TexteArchive.h"
#include "export/ConversionsBase.h"
#include "export/MenuConvertir.h"
#include "platform/ReglagesRegistre.h"

#include <QDialog>

#include <functional>

// Three records of the PA position, the third a repeat of the first.
inline QByteArray baseDeTest()
{
    using namespace BaseExport;
    return ligne(champs()) + ligne(avec({{ChampArchive::Intensite, "230"}})) + ligne(champs());
}

// The browser opened on one position's database, shown without its modal loop, for the tests of
// its Convertir menu.
class Navigateur : public Archives
{
public:
    explicit Navigateur(Langue langue = Langue::Fr, int position = 0, const QByteArray &texte = baseDeTest())
        : Archives(texte)
        , b(&ouvrir(langue, BaseArchive::Positions[std::size_t(position)]))
        , baseOuverte(base(BaseArchive::Positions[std::size_t(position)].code))
    {
        // Past the splash, whose hourglass goes with it: an export's busy pointer is its own.
        QTRY_VERIFY(!s.Timer2->isActive());
    }

    void declencher(const char *menu) { b->mnu(QString::fromLatin1(menu))->trigger(); }

    // The browser's Convertir menu, and the column switches of the run.
    MenuConvertir &convertir() { return *b->findChild<MenuConvertir *>(); }
    Frm_OptionExcel &options()
    {
        return static_cast<ConversionsBase &>(s.commandeArchive().conversions()).Frm_OptionExcel();
    }

    // The menu item's modal window, handled by `pendant`.
    template <class Fenetre>
    void dansLaFenetre(const char *menu, const std::function<void(Fenetre &)> &pendant)
    {
        bool vu = false;
        pendantModale(b, [&](QDialog *d) {
            auto *fenetre = qobject_cast<Fenetre *>(d);
            QVERIFY(fenetre);
            vu = true;
            pendant(*fenetre);
        });
        declencher(menu);
        QVERIFY(vu);
    }

    Frm_Base *b;
    QString baseOuverte;
};
