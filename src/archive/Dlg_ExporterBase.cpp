/*
 * Dialog in which the user picks one position's archive database and copies it to a file of their
 * choosing. The constructor lays out one option per position in a column, beside the emblem and
 * the OK and Close buttons; OK starts disabled and is enabled by any option's click. ouvrir
 * enables only the options marked active, puts the focus on one and runs the dialog modally.
 * OKButton_Click resolves the chosen position's database path, checks that it exists, asks for a
 * target starting from the last folder used, and copies through ExportBaseArchive::copierBase.
 * reject clears the choice, while closeEvent forgets the folder.
 */
#include "Dlg_ExporterBase.h"

#include "ExportBaseArchive.h"
#include "HoteFrmBase.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "settings/Legendes.h"
#include "settings/TablesLegendes.h"
#include "widgets/BoutonOption.h"
#include "widgets/DessinsConception.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <tuple>

namespace {

// The design, in twips: the options in one column, the picture and the two buttons beside them.
constexpr int HautOptions = 120;
// Option i's top is HautOptions + i × PasOptions twips: the third option, i = 2, starts at 120 +
// 660 = 780.
constexpr int PasOptions = 330;
const QRect kImage = enPixels(4560, 120, 1095, 1095);
const QRect kOK = enPixels(4500, 2280, 1215, 375);
const QRect kFermer = enPixels(4500, 2760, 1215, 375);
const QSize kTaille = enPixels(0, 0, 5895, 3300).size();

} // namespace

Dlg_ExporterBase::Dlg_ExporterBase(const HoteFrmBase &hote, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , OKButton(new QPushButton(this))
    , CancelButton(new QPushButton(this))
    , Image1(new QLabel(this))
    , m_hote(hote)
{
    setObjectName(QStringLiteral("Dlg_ExporterBase"));
    setFont(policeConception(Police::SansSerif, 8.25, false));
    setFixedSize(kTaille);
    for (std::size_t i = 0; i < Opt_Base.size(); ++i) {
        auto *option = new BoutonOption(this);
        option->setObjectName(QStringLiteral("Opt_Base(%1)").arg(i));
        option->setGeometry(enPixels(240, HautOptions + int(i) * PasOptions, 4095, 300));
        // OK becomes usable on the first option clicked and is never disabled again by another
        // click.
        connect(option, &BoutonOption::clic, OKButton, [this] { OKButton->setEnabled(true); });
        Opt_Base[i] = option;
    }
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kImage);
    Image1->setPixmap(QPixmap::fromImage(dessinConception(DessinConception::Embleme, Image1->size())));
    // The keyboard goes down the options, then to the buttons.
    for (std::size_t i = 1; i < Opt_Base.size(); ++i)
        setTabOrder(Opt_Base[i - 1], Opt_Base[i]);
    setTabOrder(Opt_Base.back(), OKButton);
    setTabOrder(OKButton, CancelButton);
    // With autoDefault off, neither button becomes the default when it takes focus.
    for (const auto &[bouton, nom, place] :
         {std::tuple{OKButton, "OKButton", kOK}, std::tuple{CancelButton, "CancelButton", kFermer}}) {
        bouton->setObjectName(QLatin1String(nom));
        bouton->setGeometry(place);
        bouton->setAutoDefault(false);
    }
    // OK stays disabled until an option is clicked, so it is never offered without a choice.
    OKButton->setEnabled(false);

    connect(OKButton, &QPushButton::clicked, this, &Dlg_ExporterBase::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Dlg_ExporterBase::reject);
    // The design's captions are the French ones.
    appliquerLegendes(TablesLegendes::exporterBase(), Langue::Fr, fenetresNommees({this}));
}

void Dlg_ExporterBase::ouvrir(const std::array<bool, BaseArchive::Positions.size()> &actives)
{
    for (std::size_t i = 0; i < Opt_Base.size(); ++i)
        Opt_Base[i]->setEnabled(actives[i]);
    // The keyboard starts on the chosen option, or on the first usable one.
    const int choix = optionChoisie();
    for (std::size_t i = 0; i < Opt_Base.size(); ++i) {
        // With no choice made, the first enabled option takes the focus. Otherwise only the chosen
        // option does, and if that option is disabled, no option takes it.
        if (Opt_Base[i]->isEnabled() && (choix < 0 || int(i) == choix)) {
            Opt_Base[i]->setFocus();
            break;
        }
    }
    exec();
}

// Returns the index of the first option whose valeur is true, or -1 when none is set.
int Dlg_ExporterBase::optionChoisie() const
{
    for (std::size_t i = 0; i < Opt_Base.size(); ++i) {
        if (Opt_Base[i]->valeur())
            return int(i);
    }
    return -1;
}

// The dialog stays open with its choice after a copy, a cancelled save dialog or a failure; a
// missing database closes it.
void Dlg_ExporterBase::OKButton_Click()
{
    const int choix = optionChoisie();
    if (choix < 0) {
        hide();
        return;
    }
    const QString code = BaseArchive::Positions[std::size_t(choix)].code;
    const QString source = cheminNatif(cheminBaseArchive(m_hote.dossierArchive(), code));
    const QString nomBase = QFileInfo(source).fileName();
    if (!ExportBaseArchive::baseExiste(source)) {
        hide();
        if (const auto message = ExportBaseArchive::messageInexistante(m_hote.langue(), nomBase))
            dialogues().message(*message, Boutons::OK, Icone::Information);
        return;
    }
    // An empty path means the save dialog was cancelled; the dialog stays open with its choice.
    const QString cible = dialogues().fichier(ExportBaseArchive::dialogue(nomBase, m_dossierDepart));
    if (cible.isEmpty())
        return;
    // The next save dialog starts in the folder of this target.
    m_dossierDepart = QFileInfo(cheminNatif(cible)).absolutePath();
    if (const Erreur erreur =
            ExportBaseArchive::copierBase(source, cible, {m_hote.dossierArchive(), QString(), m_hote.ficheOuverte()}))
        signaler(erreur, m_hote.langue());
}

void Dlg_ExporterBase::reject()
{
    // Clears every option and disables OK, so the next opening starts with no choice. The
    // remembered folder is kept.
    for (BoutonOption *option : Opt_Base)
        option->setValeur(false);
    OKButton->setEnabled(false);
    QDialog::reject();
}

// The close box ends the dialog as the program always has: nothing of this use is kept.
void Dlg_ExporterBase::closeEvent(QCloseEvent *evenement)
{
    // Only the close box forgets the folder; Close, which goes through reject, keeps it.
    m_dossierDepart.clear();
    QDialog::closeEvent(evenement);
}
