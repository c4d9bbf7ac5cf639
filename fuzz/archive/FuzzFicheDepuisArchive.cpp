// A sheet made from any record line, as the browser's result row gives it in either language, and
// what the sheet then goes through without a window: its calculations, archiving it again, and
// saving its data block. The record archived again is one whole record; the block reopens (no
// item the reader refuses), holds the sheet's header, options and validation, and what it reads
// back saves and reopens as itself.
#include "archive/EnregistrementArchive.h"
#include "archive/FicheDepuisArchive.h"
#include "archive/RechercheArchive.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetmodel/Calculs.h"
#include "sheetmodel/TableChampsFiche.h"

#include <cstdlib>

namespace {

// The main window's part over the sheet's plain values: a text goes into its field, a list entry
// chosen is that entry of the field's list, an option chosen clears the others of its group.
class CibleValeurs : public CibleFicheArchive
{
public:
    FicheParametres fiche = BlocDonnees::ficheVidee();

    void nouvelleFiche() override {}
    void ecrireEntete(int champ, const QString &texte) override { fiche.combo[indice(champ, fiche.combo)] = texte; }
    void ecrireChamp(int champ, const QString &texte) override
    {
        fiche.comboMAG[indice(champ, fiche.comboMAG)] = texte;
    }
    QString texteChamp(int champ) const override { return fiche.comboMAG[indice(champ, fiche.comboMAG)]; }
    void choisirEntete(int champ, int entree) override
    {
        ecrireEntete(champ, entreeListe(TableChampsFiche::combo(champ), entree));
    }
    void choisirChamp(int champ, int entree) override
    {
        ecrireChamp(champ, entreeListe(TableChampsFiche::comboMAG(champ), entree));
    }
    void choisirCordonSecurite(int option) override
    {
        BlocDonnees::choisirOption(fiche.optSR, indice(option, fiche.optSR), true);
    }
    void choisirSens(int option) override
    {
        BlocDonnees::choisirOption(fiche.optionSens, indice(option, fiche.optionSens), true);
    }
    void aucunePhase() override { fiche.optionPhase.fill(false); }
    void imagesNeuves() override { fiche.images = {}; }
    void imageAssemblage(const QString &) override {}
    // Rebuilding the list for the position empties the field, as the window's list does.
    void listeTypesJoint() override { fiche.comboMAG[ChampMAG::TypeJoint].clear(); }
    void indexTypeJoint() override {}
    void orientationJoint() override {}
    void remplissage(bool) override {}
    void titreFenetre(const QString &) override {}
    void calculs() override
    {
        const QStringList unites = TableChampsFiche::comboMAG(ChampMAG::UniteVitesseSoudage).liste.elementsConception();
        const auto e = Calculs::Entrees::depuis(fiche.comboMAG,
                                                int(unites.indexOf(fiche.comboMAG[ChampMAG::UniteVitesseSoudage])));
        const Calculs::Prix prix{12.5, 0.0089, 0.02, QStringLiteral("€"), Langue::Fr};
        Calculs::energie(e);
        for (const QString &cadre : {QStringLiteral("Section"), QStringLiteral("Z (Ht)"), QStringLiteral("a")})
            Calculs::section(e, cadre);
        Calculs::fil(e, prix);
        Calculs::gaz(e, prix);
    }
    void nonValidee() override { fiche.cordonConforme = false; }
    void titreFiche(const std::optional<QString> &) override {}

private:
    // An index the steps give must be one of the array's.
    template <typename Tableau>
    static std::size_t indice(int i, const Tableau &tableau)
    {
        if (i < 0 || std::size_t(i) >= std::size_t(tableau.size()))
            std::abort();
        return std::size_t(i);
    }

    static QString entreeListe(const ChampFiche &champ, int entree)
    {
        const QStringList liste = champ.liste.elementsConception();
        return liste.at(qsizetype(indice(entree, liste)));
    }
};

void verifierRelu(const FicheParametres &fiche, const LectureBloc &relu)
{
    if (relu.format != FormatBloc::FormatV6Long || relu.fiche.combo != fiche.combo
        || relu.fiche.optionPhase != fiche.optionPhase || relu.fiche.optionSens != fiche.optionSens
        || relu.fiche.optSR != fiche.optSR || relu.fiche.cordonConforme != fiche.cordonConforme)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    QByteArrayView ligne;
    if (!TexteArchive::Lecteur(QByteArrayView(donnees, qsizetype(taille))).suivante(&ligne))
        return 0;
    const ResultatArchive resultat{0, TexteArchive::element(ligne)};
    for (const Langue langue : {Langue::Fr, Langue::En}) {
        CibleValeurs cible;
        creerFicheDepuisArchive(resultat.champs(langue), langue, QDate(2024, 2, 29), cible);
        const FicheParametres &fiche = cible.fiche;

        const QByteArray archive = EnregistrementArchive::depuisFiche(fiche).ligne();
        if (!archive.endsWith("\r\n") || !TexteArchive::estEnregistrement(archive.chopped(2)))
            std::abort();

        const QByteArray bloc = BlocDonnees::ecrire(fiche);
        const std::optional<LectureBloc> relu = BlocDonnees::lireEntier(bloc);
        if (!relu)
            std::abort();
        verifierRelu(fiche, *relu);
        const std::optional<LectureBloc> reluDeNouveau = BlocDonnees::lireEntier(BlocDonnees::ecrire(relu->fiche));
        if (!reluDeNouveau || reluDeNouveau->fiche != relu->fiche)
            std::abort();
    }
    return 0;
}
