#include "sheet/Form1.h"

#include "archive/Archivage.h"
#include "archive/BaseArchive.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/QuestionDlgArchiveBase.h"

#include <QAction>
#include <QMenu>

// The archive as the main window uses it: archiving the sheet, from Save and from the menu, and
// the position menus, each usable while its database exists in the archive folder.

void Form1::connecterArchive()
{
    connect(mnu(QStringLiteral("mnuArchiverFiche")), &QAction::triggered, this, &Form1::mnuArchiverFiche_Click);
    // Opening the database menu looks again, since other copies of the program may archive too.
    connect(sousMenu(QStringLiteral("mnuBaseDonnee")), &QMenu::aboutToShow, this, &Form1::CtrlMenuAssemblage);
}

void Form1::CtrlMenuAssemblage()
{
    const std::array<bool, 9> presentes = ::CtrlMenuAssemblage(str_AdresseArchive);
    for (std::size_t i = 0; i < presentes.size(); ++i)
        mnu(BaseArchive::Positions[i].menu)->setEnabled(presentes[i]);
}

// The browser's own menus come with the browser; until it exists there is nothing to enable.
void Form1::ActiverMenusFrm_Base()
{
}

void Form1::Archive(bool depuisMenu)
{
    const ContexteArchivage contexte{str_AdresseArchive, str_NomFichierEnCours, str_Language, depuisMenu};
    QuestionDlgArchiveBase question{Dlg_ArchiveBase()};
    ::Archive(ficheActuelle(), contexte, question, b_MemoAfficheArchivage);
}

// The sheet is archived as it stands, without being saved; the question is always asked.
void Form1::mnuArchiverFiche_Click()
{
    b_RetourToucheDlgArchiveBase = true;
    Archive(true);
    b_RetourToucheDlgArchiveBase = false;
}

::Dlg_ArchiveBase &Form1::Dlg_ArchiveBase()
{
    if (!m_dlgArchiveBase) {
        m_dlgArchiveBase = new ::Dlg_ArchiveBase(this);
        if (str_Language == QLatin1String("Fr"))
            m_dlgArchiveBase->Caption_ArchiveBase_Fr();
        else if (str_Language == QLatin1String("En"))
            m_dlgArchiveBase->Caption_ArchiveBase_En();
    }
    return *m_dlgArchiveBase;
}
