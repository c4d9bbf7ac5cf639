// A search of the archive browser as users wait for it, from the click on Valider to the 46 result
// lists filled and the count shown, then each list opened once as a user looks at it, against its
// floor: the same search of the core alone, which the window cannot do without (it cannot list
// matches it has not found). The database holds 840,000 records that all match. Then the peak
// memory of each, in a process of its own.
//   build-rel/bench/archive/BenchRechercheNavigateur [-platform offscreen|xcb]
#include "Alternance.h"
#include "FicheArchivee.h"
#include "Mesures.h"
#include "ProcessusBanc.h"
#include "archive/BanniereNavigateur.h"
#include "archive/BaseArchive.h"
#include "archive/FichierCompresse.h"
#include "archive/Frm_Base.h"
#include "archive/HoteFrmBase.h"
#include "archive/RechercheArchive.h"
#include "platform/Chemins.h"
#include "platform/Horloge.h"
#include "platform/ReglagesRegistre.h"
#include "platform/TravailFond.h"
#include "widgets/BoiteCombo.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Records = 840000;
constexpr int Tours = 5;
constexpr int ToursMemoire = 3;

// Sheets that differ as real ones do, all of wire diameter 1.2.
FicheParametres fiche(int n)
{
    FicheParametres f = ficheArchivee();
    f.comboMAG[ChampMAG::Epaisseur1] = QString::number(1 + n % 7) + QStringLiteral(".0");
    f.comboMAG[ChampMAG::Intensite] = QString::number(100 + n % 300);
    f.comboMAG[ChampMAG::Tension] = QString::number(15 + n % 17) + QStringLiteral(".5");
    f.comboMAG[ChampMAG::VitesseFil] = QString::number(2 + n % 13) + QStringLiteral(".5");
    return f;
}

// The main window as the browser sees it: French, the archive folder, an unchanged sheet, and a
// banner that shows nothing.
class Hote final : public HoteFrmBase, public BanniereNavigateur
{
public:
    explicit Hote(const QString &dossier)
        : m_dossier(dossier)
    {}

    Langue langue() const override { return Langue::Fr; }
    QString dossierArchive() const override { return m_dossier; }
    QString ficheOuverte() const override { return {}; }
    bool ficheValidee() const override { return false; }
    bool ficheModifiee() override { return false; }
    void creerFiche(const TexteArchive::Champs &) override {}
    BanniereNavigateur &banniere() override { return *this; }
    void montrerSur(const QWidget *, const std::optional<QString> &) override {}
    void cacher() override {}

private:
    QString m_dossier;
};

struct Navigateur
{
    explicit Navigateur(const QString &dossier)
        : hote(dossier)
        , fenetre(hote)
    {
        fenetre.ouvrirSur(*BaseArchive::position(QStringLiteral("PA")));
        fenetre.ComboBase[BoitesRecherche::Diametre]->setTexte(QStringLiteral("1.2"));
        fenetre.show();
    }

    // One search, as the click on Valider runs it, then every result list opened and closed; the
    // count it shows.
    QString rechercher()
    {
        fenetre.Cmd_Valider_Click();
        for (const BoitesRecherche::Resultat &r : BoitesRecherche::resultats()) {
            BoiteCombo *liste = fenetre.ComboBase[std::size_t(r.boite)];
            // As the focus that comes before a click does (the sheet is not validated).
            liste->setVerrouille(false);
            static_cast<QComboBox *>(liste)->showPopup();
            liste->hidePopup();
        }
        return fenetre.Txt_Trouve->text();
    }

    Hote hote;
    Frm_Base fenetre;
};

QString cheminBase(const QString &dossier)
{
    return cheminNatif(cheminBaseArchive(dossier, QStringLiteral("PA")));
}

const CriteresRecherche kCriteres{QStringLiteral("1.2"), {}, {}, {}};

// In a child process: one search of the window ("produit") or of the core ("plancher") over the
// database of the folder, then the peak memory.
int enfantMemoire(const QString &sorte, const QString &dossier)
{
    if (sorte == QLatin1String("produit")) {
        Navigateur navigateur(dossier);
        if (navigateur.rechercher() != QString::number(Records))
            qFatal("the window did not list every match");
    } else if (!RechercheArchive::rechercherBase(cheminBase(dossier), kCriteres).ok()) {
        qFatal("the database cannot be searched");
    }
    std::printf("%.0f\n", memoireCreteKo());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The pool's threads started as the program starts them, its first one and then the others
    // once the window is made: the lists' widths are read in parts on them.
    if (TravailFond::preparerPremierFil())
        qFatal("the system refuses the pool its first thread");
    TravailFond::preparerFils();
    QTemporaryDir dossier;
    // The program folder's lists and pictures are read from the build's; the settings are the
    // benchmark's own.
    qputenv("TREVOLUX_HOME", TREVOLUX_PROGRAM_DIR);
    ReglagesRegistre::utiliserFichier(dossier.filePath(QStringLiteral("reglages.ini")));
    // The banner stays its half second after the lists are filled so that it can be read: a wait
    // the search asks for, not work it does.
    Horloge::definirEchelle(0);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 4 && arguments[1] == QLatin1String("--memoire"))
        return enfantMemoire(arguments[2], arguments[3]);

    if (!FichierCompresse::ecrire(cheminBase(dossier.path()), texteBase(Records, fiche)))
        qFatal("cannot write the database");
    std::printf("Searching %d matching records in the browser against the core search alone\n", Records);
    {
        Navigateur navigateur(dossier.path());
        QByteArray memoire;
        const Comparaison c = alterner(
            Tours,
            [&] {
                if (navigateur.rechercher() != QString::number(Records))
                    qFatal("the window did not list every match");
            },
            [&] {
                auto r = RechercheArchive::rechercherBase(cheminBase(dossier.path()), kCriteres, std::move(memoire));
                if (!r.ok())
                    qFatal("the database cannot be searched");
                memoire = std::move(r.valeur->texte);
            });
        imprimerComparaison(("search and listing (median of " + QByteArray::number(Tours) + ")").constData(), c, 1.5);
    }

    std::vector<double> produit;
    std::vector<double> plancher;
    for (int i = 0; i < ToursMemoire; ++i) {
        produit.push_back(executerEnfant({QStringLiteral("--memoire"), QStringLiteral("produit"), dossier.path()})[0]);
        plancher.push_back(
            executerEnfant({QStringLiteral("--memoire"), QStringLiteral("plancher"), dossier.path()})[0]);
    }
    imprimerComparaison("peak memory", {mediane(produit), mediane(plancher)}, 1.3, "kB");
    return 0;
}
