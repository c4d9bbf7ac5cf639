#include "Form1.h"

#include "archive/BaseArchive.h"
#include "archive/CommandeArchive.h"
#include "export/ConversionsBase.h"
#include "sheet/HoteArchiveForm1.h"

#include <QAction>
#include <QMenu>

// The archive command, made with the window: its menu items are routed to it.

void Form1::connecterArchive()
{
    std::array<QAction *, BaseArchive::Positions.size()> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = mnu(BaseArchive::Positions[i].menu);
    m_hoteArchive = std::make_unique<HoteArchiveForm1>(*this);
    m_commandeArchive = m_fin.partie(
        std::make_unique<CommandeArchive>(*this, *m_hoteArchive, positions, std::make_unique<ConversionsBase>(this)));
    CommandeArchive *archive = m_commandeArchive.get();

    connect(mnu(QStringLiteral("mnuArchiverFiche")), &QAction::triggered, archive,
            &CommandeArchive::mnuArchiverFiche_Click);
    // Opening the database menu looks again, since other copies of the program may archive too.
    connect(sousMenu(QStringLiteral("mnuBaseDonnee")), &QMenu::aboutToShow, archive,
            &CommandeArchive::CtrlMenuAssemblage);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const BaseArchive::Position &position = BaseArchive::Positions[i];
        connect(positions[i], &QAction::triggered, archive,
                [archive, &position] { archive->OuvrirBaseAssemblage(position); });
    }
    connect(mnu(QStringLiteral("mnuExporterBase")), &QAction::triggered, archive,
            &CommandeArchive::mnuExporterBase_Click);
}
