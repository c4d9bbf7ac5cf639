// Text pasted into a field of the sheet, as the window's header and welding fields take a paste:
// refused whole where the field's key filter refuses Ctrl+V or the field is chosen from its list,
// otherwise filtered as if typed and put in place of the selection. The clipboard brings any text,
// line breaks, separators, quotes and characters of every script included: what a paste puts into
// a field holds no control character, no ";" or '"' and nothing without a Windows-1252 byte, and
// keeps within the length the field's Tag allows. The sheet is saved with it: its data block is
// read whole, the field as pasted (but for the blanks around a welding text, which blocks never
// keep, and a lone "#", which marks a field without value); and the value joins its list as one
// item of the list file, itself.
// Input: the field (a byte: Combo(0..10), then ComboMAG(0..60)), the selection's start and
// length, a byte whose bit 0 says the arc-correction unit is chosen, then UTF-8: the text pasted
// into the empty field, a form feed, and the text pasted over the selection.
#include "picklists/FichierListe.h"
#include "platform/Cp1252.h"
#include "sheet/ToucheComboMAG.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetmodel/TableChampsFiche.h"
#include "sheetmodel/VerifCaractere.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr char16_t CodeColler = 22; // what Ctrl+V types
constexpr qsizetype TailleChoix = 4;

void exiger(bool vrai)
{
    if (!vrai)
        std::abort();
}

struct Champ
{
    const ChampFiche &definition;
    bool soudage;  // a welding field, ComboMAG
    QString unite; // the arc-correction unit's text
};

// The field's text once the paste is over, as Form1::Combo_Coller and Form1::ComboMAG_Coller
// leave it.
QString coller(const Champ &c, const QString &texte, qsizetype debut, qsizetype longueur, const QString &colle)
{
    const QString &tag = c.definition.tag;
    const int index = c.definition.index;
    debut = std::clamp<qsizetype>(debut, 0, texte.size());
    longueur = std::clamp<qsizetype>(longueur, 0, texte.size() - debut);
    VerifCaractere::Collage collage;
    if (!c.soudage) {
        if (VerifCaractere::filtrer(tag, texte, CodeColler, 0) == VerifCaractere::Refus)
            return texte;
        collage = VerifCaractere::filtrerCollage(tag, texte, debut, longueur, colle, 0);
    } else {
        if (ToucheComboMAG::choixSeul(index)
            || ToucheComboMAG::filtrer(index, tag, texte, c.unite, CodeColler).caractere == VerifCaractere::Refus)
            return texte;
        collage = ToucheComboMAG::coller(index, tag, texte, debut, longueur, c.unite, colle);
    }
    if (collage.texte.isEmpty())
        return texte;
    const bool admis = std::all_of(collage.texte.cbegin(), collage.texte.cend(), [](QChar ch) {
        return ch.category() != QChar::Other_Control && ch != u';' && ch != u'"' && Cp1252::peutCoder(ch);
    });
    exiger(admis);
    const QString colleTexte = texte.left(debut) + collage.texte + texte.mid(debut + longueur);
    exiger(colleTexte.size() <= VerifCaractere::longueurMaxi(tag));
    return colleTexte;
}

QString sansBlancsAutour(const QString &texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && texte[debut] == u' ')
        ++debut;
    while (fin > debut && texte[fin - 1] == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}

void verifierFiche(const Champ &c, const QString &texte)
{
    FicheParametres fiche = BlocDonnees::ficheVidee();
    const auto i = std::size_t(c.definition.index);
    (c.soudage ? fiche.comboMAG[i] : fiche.combo[i]) = texte;
    const std::optional<LectureBloc> lue = BlocDonnees::lireEntier(BlocDonnees::ecrire(fiche));
    exiger(lue.has_value());
    const QString relu = c.soudage ? lue->fiche.comboMAG[i] : lue->fiche.combo[i];
    const QString attendu = c.soudage ? sansBlancsAutour(texte) : texte;
    exiger(relu == attendu || (attendu == u"#" && relu.isEmpty()));
}

void verifierListe(const Champ &c, const QString &texte)
{
    const ListeChamp::Sorte sorte = c.definition.liste.sorte;
    if (texte.isEmpty() || (sorte != ListeChamp::Sorte::Fichier && sorte != ListeChamp::Sorte::FichierMarque))
        return;
    const QByteArray avant = FichierListe::contenu({FichierListe::ItemBlanc});
    const QStringList items = FichierListe::lire(FichierListe::avecLigne(avant, FichierListe::ligne(texte)));
    exiger(items == QStringList({FichierListe::ItemBlanc, texte}));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille < std::size_t(TailleChoix))
        return 0;
    const int numero = donnees[0] % (TableChampsFiche::NombreCombo + TableChampsFiche::NombreComboMAG);
    const bool soudage = numero >= TableChampsFiche::NombreCombo;
    const Champ champ{soudage ? TableChampsFiche::comboMAG(numero - TableChampsFiche::NombreCombo)
                              : TableChampsFiche::combo(numero),
                      soudage, (donnees[3] & 1) ? QStringLiteral("%") : QString()};
    const QString textes =
        QString::fromUtf8(reinterpret_cast<const char *>(donnees) + TailleChoix, qsizetype(taille) - TailleChoix);
    const qsizetype saut = textes.indexOf(u'\f');
    const QString premier = saut < 0 ? textes : textes.left(saut);
    const QString second = saut < 0 ? QString() : textes.mid(saut + 1);
    QString texte = coller(champ, {}, 0, 0, premier);
    texte = coller(champ, texte, donnees[1], donnees[2], second);
    verifierFiche(champ, texte);
    verifierListe(champ, texte);
    return 0;
}
