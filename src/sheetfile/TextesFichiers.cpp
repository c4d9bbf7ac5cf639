/*
 * Builds the messages, error values and file dialog descriptions of the main window's file
 * commands. A shared helper, echec, lays out a failure as the text, a colon, the path, a blank
 * line and the reason, with the critical icon. The picture and member messages reuse that layout
 * with an exclamation icon instead. The language is English for En and French for anything else,
 * except refusNumeroParametre, which answers only Fr and En.
 */
#include "TextesFichiers.h"

#include "ErreurFiche.h"
#include "images/LectureImage.h"

#include "platform/Chemins.h"

#include <QDir>

namespace {

bool anglais(Langue langue)
{
    return langue == Langue::En;
}

QString filtre(Langue langue, const QString &francais, const QString &english)
{
    // Example: for En with "General file MAG Welding" the filter reads "General file MAG Welding
    // *.trvx (*.trvx)", so the dialog lists only that extension.
    return (anglais(langue) ? english : francais) + QLatin1String(" *.trvx (*.trvx)");
}

Message echec(const QString &texte, const QString &chemin, const QString &raison)
{
    Message m;
    m.texte = texte + QLatin1String(" :\r\n") + chemin + QLatin1String("\r\n\r\n") + raison;
    m.icone = Icone::Critique;
    return m;
}

// A member's name as a message shows it: a member's name may be longer than any file name, and a
// word that long does not wrap in the message box, so a long one keeps its start and its end.
QString nomMontre(const QString &nom)
{
    constexpr qsizetype Bout = 30;
    // Example: a 70-character name becomes its first 30 characters, an ellipsis and its last 30,
    // 61 in all. A name of 61 characters or fewer stays whole, since cutting it would not make it
    // shorter.
    return nom.size() <= 2 * Bout + 1 ? nom : nom.first(Bout) + QChar(0x2026) + nom.last(Bout);
}

} // namespace

std::optional<Message> TextesFichiers::refusNumeroParametre(Langue langue)
{
    Message m;
    m.icone = Icone::Information;
    // French is checked by name rather than by elimination, so a third language falls to the
    // nullopt branch.
    if (langue == Langue::Fr) {
        m.texte = QStringLiteral("Indiquer le numero du paramètre SVP ?");
        m.titre = QStringLiteral("Absence N° de Paramètre");
    } else if (anglais(langue)) {
        m.texte = QStringLiteral("Indicate the number of parameter please ?");
        m.titre = QStringLiteral("Absence No. Parameter");
    } else {
        return std::nullopt;
    }
    return m;
}

Message TextesFichiers::echecEnregistrement(Langue langue, const QString &chemin, const ErreurFiche &erreur)
{
    return echec(anglais(langue) ? QStringLiteral("The sheet could not be saved to the file")
                                 : QStringLiteral("La fiche n'a pas pu être enregistrée dans le fichier"),
                 chemin, erreur.message(langue));
}

Message TextesFichiers::echecOuverture(Langue langue, const QString &chemin, const ErreurFiche &erreur)
{
    return echec(anglais(langue) ? QStringLiteral("The file cannot be opened")
                                 : QStringLiteral("Le fichier ne peut pas être ouvert"),
                 chemin, erreur.message(langue));
}

Erreur TextesFichiers::refusOuverture(const QString &chemin, const ErreurFiche &erreur)
{
    // Memory refused is told as Erreur::memoireRefusee tells it: too large for this machine.
    // clang-format off
    const Erreur::Cause cause = erreur.cause() == ErreurFiche::Cause::FichierIllisible ? Erreur::Cause::FichierIllisible
                              : erreur.cause() == ErreurFiche::Cause::MemoireRefusee   ? Erreur::Cause::TropGrand
                                                                                       : Erreur::Cause::FichierEndommage;
    // clang-format on
    const QString nom = QDir::toNativeSeparators(chemin);
    // Both language texts are built now, each with the reason in its own language, so the later
    // report can use either one.
    return Erreur::telleQuelle(
        cause, QStringLiteral("Le fichier ne peut pas être ouvert : %1 (%2)").arg(nom, erreur.message(Langue::Fr)),
        QStringLiteral("The file cannot be opened: %1 (%2)").arg(nom, erreur.message(Langue::En)), nom);
}

QString TextesFichiers::nomsImages(Langue langue, const QList<int> &images, const std::array<QSize, 3> &tropGrandes)
{
    static const QStringList kFr = {QStringLiteral("la photo assemblage"), QStringLiteral("la photo coupe macro"),
                                    QStringLiteral("le logo")};
    static const QStringList kEn = {QStringLiteral("the assembly photo"), QStringLiteral("the macro-cut photo"),
                                    QStringLiteral("the logo")};
    // The reason the picture reader gives for a picture too large, in the same words.
    const QString tropGrande = anglais(langue) ? QStringLiteral("%1: the picture is too large (%2)")
                                               : QStringLiteral("%1 : l'image est trop grande (%2)");
    const QStringList &noms = anglais(langue) ? kEn : kFr;
    QStringList nommees;
    for (int image : images) {
        // A picture index outside 0 to 2 gets no size, and an invalid default QSize means the
        // picture was not too large, so only its name is shown.
        const QSize taille = image >= 0 && image < int(tropGrandes.size()) ? tropGrandes[std::size_t(image)] : QSize();
        // noms.value gives an empty string for an index out of range instead of failing.
        nommees.append(taille.isValid() ? tropGrande.arg(noms.value(image), LectureImage::textePixels(taille))
                                        : noms.value(image));
    }
    // Example: pictures 0 and 2 in French, with only the logo too large, give "la photo
    // assemblage, le logo : l'image est trop grande (…)".
    return nommees.join(QLatin1String(", "));
}

Message TextesFichiers::imagesIllisibles(Langue langue, const QString &chemin, const QList<int> &images,
                                         const std::array<QSize, 3> &tropGrandes)
{
    // clang-format off
    Message m = echec(anglais(langue) ? QStringLiteral("The sheet is open without these pictures, which cannot be read")
                                      : QStringLiteral("La fiche est ouverte sans ces images, qui ne peuvent pas être lues"),
                      chemin, nomsImages(langue, images, tropGrandes));
    // clang-format on
    m.icone = Icone::Exclamation;
    return m;
}

Message TextesFichiers::membresNonGardes(Langue langue, const QString &chemin, const QStringList &noms)
{
    QStringList montres;
    // Each name is shortened on its own, so one long member name cannot stretch the whole message.
    for (const QString &nom : noms)
        montres.append(nomMontre(nom));
    // clang-format off
    Message m = echec(anglais(langue) ? QStringLiteral("The next save of this sheet will not keep these members of its file, whose names cannot be file names")
                                      : QStringLiteral("La prochaine sauvegarde de cette fiche ne gardera pas ces membres de son fichier, dont le nom ne peut pas être celui d'un fichier"),
                      chemin, montres.join(QLatin1String(", ")));
    // clang-format on
    m.icone = Icone::Exclamation;
    return m;
}

DialogueFichier TextesFichiers::dialogueEnregistrer(Langue langue, const QString &dossier,
                                                    const QString &numeroParametre)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Enregistrer;
    d.titre = anglais(langue) ? QStringLiteral("Save a Record Setting MIG/MAG")
                              : QStringLiteral("Sauver une Fiche Paramètre MIG/MAG");
    d.filtre = filtre(langue, QStringLiteral("Fiche Soudure MAG Général"), QStringLiteral("General file MAG Welding"));
    d.dossierDepart = dossier;
    // nomPropose upper-cases the parameter number, so "a12" proposes "Trevolux_A12.trvx".
    d.nomPropose = nomPropose(numeroParametre);
    // Extension without its leading dot, "trvx", the form a default suffix takes.
    d.suffixeDefaut = Extension.mid(1);
    d.dossierExistant = true;
    return d;
}

DialogueFichier TextesFichiers::dialogueOuvrir(Langue langue, const QString &dossier)
{
    DialogueFichier d;
    d.sorte = DialogueFichier::Sorte::Ouvrir;
    d.titre = anglais(langue) ? QStringLiteral("Open a Record Setting MIG/MAG")
                              : QStringLiteral("Ouvrir une Fiche Paramètre MIG/MAG");
    d.filtre =
        filtre(langue, QStringLiteral("Fichier Soudure MAG Général"), QStringLiteral("General file MAG Welding"));
    d.dossierDepart = dossier;
    return d;
}

QString TextesFichiers::nomPropose(const QString &numeroParametre)
{
    // The number goes in as given apart from case; an empty number gives "Trevolux_.trvx".
    return QLatin1String("Trevolux_") + numeroParametre.toUpper() + Extension;
}

QString TextesFichiers::avecExtension(const QString &chemin)
{
    // Only the name after the last separator is checked, so a dot in a folder name does not count
    // as an extension.
    const QString nom = chemin.mid(dernierSeparateur(chemin) + 1);
    // Any dot counts: "fiche.v2" keeps its name as it is and gets no ".trvx".
    return nom.contains(QLatin1Char('.')) ? chemin : chemin + Extension;
}
