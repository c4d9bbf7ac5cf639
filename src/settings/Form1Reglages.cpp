#include "sheet/Form1.h"

#include "settings/ChoixLangue.h"
#include "settings/Frm_Options.h"
#include "settings/HoteOptionsForm1.h"

#include <QAction>
#include <QApplication>

namespace {

// The translated windows by their names: the main window itself, then the windows it made (the
// settings window and the dialogs of the other commands, hidden between uses), then a window made
// without a parent. A window that does not exist yet has nothing to set.
TrouveurFenetre fenetresTraduites(Form1 *form1)
{
    return [form1](QStringView nom) -> QObject * {
        if (form1->objectName() == nom)
            return form1;
        const QString n = nom.toString();
        for (QWidget *w : form1->findChildren<QWidget *>(n)) {
            if (w->isWindow())
                return w;
        }
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget() && w->objectName() == nom)
                return w;
        }
        return nullptr;
    };
}

} // namespace

::Frm_Options &Form1::fenetreOptions()
{
    if (!m_frmOptions) {
        m_hoteOptions = std::make_unique<HoteOptionsForm1>(*this);
        m_frmOptions = std::make_unique<::Frm_Options>(*m_hoteOptions, this);
        m_frmOptions->hide();
        connect(mnu(QStringLiteral("mnuCouleurFiche")), &QAction::triggered, m_frmOptions.get(), &::Frm_Options::ouvrir);
    }
    return *m_frmOptions;
}

void Form1::ChoixLangue()
{
    fenetreOptions();
    ::ChoixLangue(str_Language, fenetresTraduites(this));
    if (langueInterface(str_Language)) {
        m_derniereLangue = str_Language;
        m_passeFrancaise = m_passeFrancaise || str_Language == QLatin1String("Fr");
    }
}

// A row with no English text keeps what the last French switch wrote; every other row, what the
// last switch wrote. Replaying a French switch, when one was made, then the last one gives a new
// window what it would have had from the start.
void Form1::traduireNouvelleFenetre(QObject *fenetre)
{
    const TrouveurFenetre seule = fenetresNommees({fenetre});
    if (m_passeFrancaise && m_derniereLangue != QLatin1String("Fr"))
        ::ChoixLangue(QStringLiteral("Fr"), seule);
    ::ChoixLangue(m_derniereLangue, seule);
}

void Form1::LireConfigurationPrix()
{
    fenetreOptions().LireConfigurationPrix();
}

void Form1::OptionsAdresseArchive()
{
    fenetreOptions().afficherAdresseArchive(str_AdresseArchive);
}

void Form1::OptionsCouleur()
{
    fenetreOptions().cocherCouleur(str_Couleur);
}

QString Form1::adresseArchiveOptions() const
{
    return m_frmOptions ? m_frmOptions->adresseArchiveSaisie() : str_AdresseArchive;
}

void Form1::Caption_Frm_SaveEnCours()
{
    if (const std::optional<Langue> langue = langueInterface(str_Language))
        ::Caption_Frm_SaveEnCours(*langue, fenetresTraduites(this));
}
