#pragma once

#include "BaseExport.h"
#include "FenetreTest.h"

#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/Frm_Base.h"
#include "archive/TexteArchive.h"
#include "platform/ReglagesRegistre.h"

#include <QAction>
#include <QDialog>
#include <QDir>

#include <functional>

// Three records of the PA position, the third a repeat of the first.
inline QByteArray baseDeTest()
{
    using namespace BaseExport;
    return ligne(champs()) + ligne(avec({{ChampArchive::Intensite, "230"}})) + ligne(champs());
}

// The main window with an archive folder and the browser opened on one position's database,
// shown without its modal loop, for the tests of the browser's Convertir menu.
class Navigateur : public FenetreTest
{
public:
    explicit Navigateur(const QString &langue = QStringLiteral("Fr"), int position = 0,
                        const QByteArray &texte = baseDeTest())
    {
        dossier = env.chemin(QStringLiteral("Archives"));
        QDir().mkpath(dossier);
        f.str_AdresseArchive = dossier;
        f.str_Language = langue;
        const BaseArchive::Position &p = BaseArchive::Positions[std::size_t(position)];
        base = cheminBaseArchive(dossier, p.code).replace(u'\\', u'/');
        if (!FichierCompresse::ecrire(base, texte))
            qFatal("database not written");
        b = &f.Frm_Base();
        b->ouvrirSur(p);
        b->show();
    }

    void declencher(const char *menu) { b->mnu(QString::fromLatin1(menu))->trigger(); }

    // The menu item's modal window, handled by `pendant`.
    template<class Fenetre>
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

    QString dossier;
    QString base;
    Frm_Base *b = nullptr;
};
