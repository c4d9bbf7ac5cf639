#pragma once

#include "FenetreTest.h"

#include "archive/BaseArchive.h"
#include "archive/CommandeArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/Frm_Base.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "widgets/BoiteCombo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTimer>

#include <functional>

// The main window with an archive folder holding the databases a test writes, each the given
// text unless the test says otherwise, and the archive browser over them.
class Archives : public FenetreTest
{
public:
    explicit Archives(QByteArray texte)
        : m_texte(std::move(texte))
    {
        dossier = env.chemin(QStringLiteral("Archives"));
        QDir().mkpath(dossier);
        s.str_AdresseArchive = dossier;
    }

    QString base(const QString &code) const
    {
        return dossier + QStringLiteral("/Archive") + code + QStringLiteral(".trvd");
    }

    void ecrire(const QString &code) { ecrire(code, m_texte); }
    void ecrire(const QString &code, const QByteArray &texte)
    {
        QVERIFY(FichierCompresse::ecrire(base(code), texte));
        s.commandeArchive().CtrlMenuAssemblage();
    }

    // The browser on a position's database, shown without its modal loop.
    Frm_Base &ouvrir(Langue langue = Langue::Fr, const BaseArchive::Position &position = BaseArchive::Positions[0])
    {
        s.str_Language = langue;
        ecrire(position.code);
        Frm_Base &b = s.commandeArchive().Frm_Base();
        b.ouvrirSur(position);
        b.show();
        return b;
    }

    Frm_Base &chercher(const QString &diametre = QStringLiteral("1.2"), Langue langue = Langue::Fr,
                       const BaseArchive::Position &position = BaseArchive::Positions[0])
    {
        Frm_Base &b = ouvrir(langue, position);
        b.ComboBase[BoitesRecherche::Diametre]->setTexte(diametre);
        b.Cmd_Valider->click();
        return b;
    }

    // The sheet in the window counts as unchanged, as after reading it from a file.
    void poserCommeLue()
    {
        s.MemoriserFiche();
        s.Mem_ChangeDonnee = false;
    }

    // The browser as the window the user works in, once the search's banner has gone.
    void activer(Frm_Base &b)
    {
        QTRY_VERIFY(!s.Frm_SaveEnCours().isVisible());
        b.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &b);
    }

    // The menu item, with the browser's modal showing scripted: `pendant` runs inside it, then
    // the browser is closed by its close command.
    void ouvrirParLeMenu(const QString &menu, const std::function<void(Frm_Base &)> &pendant)
    {
        QTimer::singleShot(0, &f, [this, pendant] {
            Frm_Base &b = s.commandeArchive().Frm_Base();
            QVERIFY(b.isVisible());
            pendant(b);
            if (b.isVisible())
                b.mnu(QStringLiteral("mnuFermer"))->trigger();
        });
        s.mnu(menu)->trigger();
    }

    QString dossier;

private:
    QByteArray m_texte;
};
