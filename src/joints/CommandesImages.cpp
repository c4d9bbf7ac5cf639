/*
 * Does the window-free work of the sheet's picture commands: it builds the open-file dialog
 * descriptions, reads and accepts photos and logos, writes the default logo file, checks and
 * decodes the clipboard, and sets the popup items. All dialog descriptions share one run-wide
 * DialogueImages. dialoguePhoto must store the place's folder before dialogueImage copies it into
 * the request, and accepterLogo stores the logo's folder for the next dialog. Reads run inside
 * gererMemoireRefusee, so refused memory comes back as an error instead of escaping. Each failure
 * is an Erreur carrying both a French and an English text.
 */
#include "CommandesImages.h"

#include "Cadrage.h"
#include "images/ImagesGardees.h"
#include "images/TableCouleurs.h"

#include "platform/Chemins.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/MemoireRefusee.h"
#include "platform/ReglagesRegistre.h"
#include "sheetmodel/UtilitairesFichier.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>

#include <array>

namespace CommandesImages {

namespace {

bool enAnglais(Langue langue)
{
    return langue == Langue::En;
}

// The open-file dialog keeps its title, filter and start folder from one use to the next within
// a run, as one dialog serves the three insert commands.
struct DialogueImages
{
    QString titre;
    QString filtre;
    QString dossier;
};

DialogueImages &dialogue()
{
    // A function-local static, so every dialog of the run reads and writes the same instance, made
    // on the first call.
    static DialogueImages d;
    return d;
}

DialogueFichier dialogueImage(const QString &titreFr, const QString &titreEn, Langue langue)
{
    DialogueImages &d = dialogue();
    // Only Fr and En set the title and filter; any other language keeps what the previous call
    // left, which is empty on the very first call.
    if (langue == Langue::Fr) {
        d.titre = titreFr;
        d.filtre = QStringLiteral("Fichier Images (*.jpg *.bmp *.gif *.ico)");
    } else if (enAnglais(langue)) {
        d.titre = titreEn;
        d.filtre = QStringLiteral("File Images (*.jpg *.bmp *.gif *.ico)");
    }
    DialogueFichier demande;
    demande.titre = d.titre;
    demande.filtre = d.filtre;
    // The start folder is whatever dialoguePhoto or accepterLogo stored last; dialogueLogo itself
    // never sets it.
    demande.dossierDepart = d.dossier;
    return demande;
}

// The old logo stays; the reason follows the sentence, in its language.
Erreur echecLogo(Erreur::Cause cause, const QString &raisonFr, const QString &raisonEn)
{
    return Erreur::telleQuelle(
        cause, QStringLiteral("Le logo par défaut n'a pas pu être remplacé, l'ancien logo est conservé.\n") + raisonFr,
        QStringLiteral("The default logo could not be replaced; the previous logo is kept.\n") + raisonEn,
        cheminLogoDefaut());
}

Erreur ecrireLogoDefaut(const QByteArray &contenu)
{
    QString erreur;
    // On failure the system's reason lands in `erreur`; Erreur::ecriture turns it into a detail
    // naming the file, and that one detail serves both languages.
    if (ecrireFichierAtomique(cheminLogoDefaut(), contenu, &erreur))
        return {};
    const QString nomme = Erreur::ecriture(cheminLogoDefaut(), erreur).detail();
    return echecLogo(Erreur::Cause::EcritureImpossible, nomme, nomme);
}

Message question(const QString &texte, const QString &titre, BoutonDefaut defaut)
{
    // Field order of Message: text, title, buttons (Yes/No), icon, default button.
    return {texte, titre, Boutons::OuiNon, Icone::Question, defaut};
}

// The bytes of the picture another program put on the clipboard, in the first format of its that
// the image library reads; empty when it offers none (a picture this program put there).
QByteArray octetsImage(const QMimeData &donnees)
{
    // The formats are walked in the clipboard's own order, so when it offers a PNG and then a BMP
    // format, the PNG bytes are taken. Each format is compared as Latin-1 against the reader's
    // list.
    const QList<QByteArray> lisibles = QImageReader::supportedMimeTypes();
    for (const QString &format : donnees.formats()) {
        if (lisibles.contains(format.toLatin1()))
            return donnees.data(format);
    }
    return {};
}

Erreur collageTropGrand(QSize taille)
{
    // The too-large size is written into %1 as pixel text.
    return {Erreur::Cause::TropGrand,
            QStringLiteral("L'image du presse-papiers est trop grande pour être collée (%1)."),
            QStringLiteral("The picture of the clipboard is too large to be pasted (%1)."),
            LectureImage::textePixels(taille)};
}

Erreur collageIllisible()
{
    return {Erreur::Cause::FichierIllisible, QStringLiteral("L'image du presse-papiers ne peut pas être lue."),
            QStringLiteral("The picture of the clipboard cannot be read.")};
}

} // namespace

Erreur collageSansMemoire()
{
    return {Erreur::Cause::TropGrand, // as Erreur::memoireRefusee
            QStringLiteral("La mémoire de ce poste ne suffit pas pour coller l'image du presse-papiers : rien n'a été "
                           "modifié."),
            QStringLiteral("This computer's memory is not enough to paste the picture of the clipboard: nothing was "
                           "changed.")};
}

std::optional<QImage> lireImage(const QString &chemin)
{
    return ImagesGardees::lire(chemin);
}

DialogueFichier dialoguePhoto(EtatImages::Place place, Langue langue)
{
    const bool assemblage = place == EtatImages::Assemblage;
    // The folder of the last photo chosen for this place is read back from the registry, and
    // possibly from an earlier run, before dialogueImage copies it.
    dialogue().dossier =
        RepertoireFichier(ReglagesRegistre::lire(assemblage ? CleRegistre::PhotoAss : CleRegistre::PhotoMac));
    return assemblage ? dialogueImage(QStringLiteral("Sélectionner une image 'ASSEMBLAGE' à insérer"),
                                      QStringLiteral("Select a picture 'ASSEMBLY' to insert"), langue)
                      : dialogueImage(QStringLiteral("Sélectionner une image 'COUDE MACRO' à insérer"),
                                      QStringLiteral("Select a picture 'MACRO CUTTING' to insert"), langue);
}

Resultat<LectureImage::ImageLue> lirePhoto(const QString &chemin)
{
    // The photo is reduced at decoding to the size Cadrage::tailleSurToile gives for it.
    return LectureImage::depuisFichierReduite(chemin, &Cadrage::tailleSurToile);
}

Resultat<LectureImage::ImageLue> accepterPhoto(EtatImages::Place place, const QString &chemin,
                                               const std::function<void(const LectureImage::ImageLue &)> &prendre)
{
    // The read, the `prendre` call and the registry write all run inside gererMemoireRefusee, so
    // refused memory at any of them becomes an error naming the file.
    return gererMemoireRefusee(chemin, [&]() -> Resultat<LectureImage::ImageLue> {
        Resultat<LectureImage::ImageLue> photo = lirePhoto(chemin);
        // A failed read returns before `prendre` and before the registry write, so neither the
        // place nor the remembered folder changes.
        if (!photo.ok())
            return photo;
        if (prendre)
            prendre(*photo.valeur);
        // The registry is written only after `prendre` has returned, so a `prendre` that throws
        // leaves the remembered folder as it was.
        ReglagesRegistre::ecrire(place == EtatImages::Assemblage ? CleRegistre::PhotoAss : CleRegistre::PhotoMac,
                                 chemin);
        return photo;
    });
}

DialogueFichier dialogueLogo(Langue langue)
{
    return dialogueImage(QStringLiteral("Sélectionner un 'LOGO' à insérer"),
                         QStringLiteral("Select a picture 'LOGO' to insert"), langue);
}

Erreur accepterLogo(const QString &chemin, const std::function<void(const QImage &)> &prendre)
{
    return gererMemoireRefusee(chemin, [&]() -> Erreur {
        // The logo is decoded whole by depuisFichier, not reduced the way photos are.
        const Resultat<QImage> logo = LectureImage::depuisFichier(chemin);
        if (!logo.ok())
            return logo.erreur;
        if (prendre)
            prendre(*logo.valeur);
        // The folder is kept only in the run's dialog state, not in the registry, and a later
        // dialoguePhoto overwrites it with its own place's folder.
        dialogue().dossier = RepertoireFichier(chemin);
        return {};
    });
}

QString cheminLogoDefaut()
{
    return cheminProgramme(QStringLiteral("Images\\LogoDef.jpg"));
}

Erreur remplacerLogoDefaut(const QString &source)
{
    const QFileInfo choisi(cheminNatif(source));
    const QFileInfo actuel(cheminLogoDefaut());
    // The exists() check matters because canonicalFilePath() is empty for a missing file.
    // Canonical paths match the same file even when it is reached by another spelling or a link.
    if (actuel.exists() && choisi.canonicalFilePath() == actuel.canonicalFilePath())
        return {};
    // Copied whole through memory, within the most one reading of a picture may take.
    return gererMemoireRefusee(source, [&]() -> Erreur {
        // The copy is read whole into memory, capped at LectureImage::OctetsEntiersMax bytes.
        const Resultat<QByteArray> contenu = lireFichier(choisi.filePath(), LectureImage::OctetsEntiersMax);
        if (!contenu.ok()) {
            const Erreur &lecture = contenu.erreur;
            // The read failure's cause is kept, and its French and English texts follow the fixed
            // sentence.
            return echecLogo(lecture.cause(), lecture.message(Langue::Fr), lecture.message(Langue::En));
        }
        return ecrireLogoDefaut(*contenu.valeur);
    });
}

QImage logoFabricant()
{
    // White RGB32 canvas; the text is centred in a band from y 4 to y 40, and a bar 80 by 5 pixels
    // sits below it at x 14, y 42.
    QImage logo(108, 55, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(28);
    police.setBold(true);
    p.setFont(police);
    p.setPen(QColor(0x20, 0x30, 0x80));
    p.drawText(QRect(0, 4, 108, 36), Qt::AlignCenter, QStringLiteral("VORN"));
    p.fillRect(QRect(14, 42, 80, 5), QColor(0xc0, 0x20, 0x20));
    return logo;
}

Erreur installerLogoFabricant()
{
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    // The buffer writes straight into `jpeg`, which then holds the whole encoded file.
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(100);
    // Only a missing JPEG encoder fails here; Qt's words for it are not the interface's.
    if (!ecrivain.write(logoFabricant()))
        return echecLogo(Erreur::Cause::EcritureImpossible, QStringLiteral("l'image JPEG ne peut pas être faite"),
                         QStringLiteral("the JPEG picture cannot be made"));
    // The encoded bytes go through the same atomic write as a copied logo.
    return ecrireLogoDefaut(jpeg);
}

std::optional<Message> questionSuppression(EtatImages::Place place, Langue langue)
{
    struct Question
    {
        QString fr;
        QString en;
        BoutonDefaut defaut;
    };
    // Rows are indexed by the place's number, so they follow the order of EtatImages::Place's
    // values. The assembly question defaults to the second button (No), the others to the first.
    static const std::array<Question, 3> questions = {{
        {QStringLiteral("Suppression de l'image Assemblage ?"), QStringLiteral("Deleting image assembly ?"),
         BoutonDefaut::Deuxieme},
        {QStringLiteral("Suppression de l'image Macro/Examen visuel ?"),
         QStringLiteral("Deleting image Macro / Visual examination ?"), BoutonDefaut::Premier},
        {QStringLiteral("Suppression du LOGO ?"), QStringLiteral("Deleting LOGO ?"), BoutonDefaut::Premier},
    }};
    // An unknown language gives no question, and the caller then deletes nothing.
    if (!langueConnue(langue))
        return std::nullopt;
    const Question &q = questions[size_t(place)];
    return question(enAnglais(langue) ? q.en : q.fr, QStringLiteral("Confirmation"), q.defaut);
}

Message questionLogoParDefaut(Langue langue)
{
    return question(enAnglais(langue) ? QStringLiteral("Do you use the default logo ?")
                                      : QStringLiteral("Voulez-vous utiliser ce logo par defaut ?"),
                    QStringLiteral("Logo ?"), BoutonDefaut::Premier);
}

Message questionLogoFabricant(Langue langue)
{
    const bool en = enAnglais(langue);
    return question(en ? QStringLiteral("Upload logo VORN ?") : QStringLiteral("Charger le logo VORN ?"),
                    en ? QStringLiteral("Loading Image Logo") : QStringLiteral("Chargement Image Logo"),
                    BoutonDefaut::Premier);
}

bool pressePapiersAImage()
{
    // A picture memory is refused to look at is offered all the same: the paste says why it
    // cannot be made.
    return gererMemoireRefusee(
        [] {
            exigerMemoireQt();
            const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
            // No clipboard data means no picture.
            if (!donnees)
                return false;
            const QByteArray octets = octetsImage(*donnees);
            // Another program's bytes are judged only by the size their header announces, without
            // decoding them, so the check stays cheap.
            if (!octets.isEmpty())
                return LectureImage::tailleAnnoncee(octets).isValid();
            // Otherwise only the platform's own decoded picture counts, and it must not be null.
            return donnees->hasImage() && !qvariant_cast<QImage>(donnees->imageData()).isNull();
        },
        [] { return true; });
}

std::optional<Resultat<QImage>> imagePressePapiers()
{
    // Returns nothing in the same cases in which pressePapiersAImage returns false: no data, an
    // invalid announced size, or no non-null platform picture.
    exigerMemoireQt();
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees)
        return std::nullopt;
    const QByteArray octets = octetsImage(*donnees);
    if (!octets.isEmpty()) {
        const QSize annoncee = LectureImage::tailleAnnoncee(octets);
        if (!annoncee.isValid())
            return std::nullopt;
        Resultat<QImage> lue = LectureImage::depuisOctets(octets, QString());
        if (lue.ok())
            return lue;
        // A too-large failure reports the announced size; any other decoding failure is reported
        // as unreadable.
        if (lue.erreur.cause() == Erreur::Cause::TropGrand)
            return collageTropGrand(annoncee);
        return collageIllisible();
    }
    // Decoded by the system, as it stands: completed as the program's own readings are.
    QImage image = donnees->hasImage() ? qvariant_cast<QImage>(donnees->imageData()) : QImage();
    if (image.isNull())
        return std::nullopt;
    TableCouleurs::completer(image);
    // tailleDecodee gives the size a reading would keep, or nothing when the picture is too large;
    // when that size equals the picture's own, it is returned unscaled.
    const std::optional<QSize> taille = LectureImage::tailleDecodee(image.size());
    if (!taille)
        return collageTropGrand(image.size());
    if (*taille == image.size())
        return image;
    // The aspect ratio is ignored because tailleDecodee's size is taken as the exact target.
    return image.scaled(*taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

EtatsInsertion etatsPopup(Popup popup, bool imageAColler)
{
    EtatsInsertion e;
    // For example, the Macro popup with a picture on the clipboard enables only the macro insert
    // and paste items. The logo popup enables both logo items, and paste items never show without
    // a picture.
    e.mnuInsertLogo = e.mnuLogoDefaut = popup == Popup::Logo;
    e.mnuImageAssemblage = popup == Popup::Assemblage;
    e.mnuCollerImageAssemblage = popup == Popup::Assemblage && imageAColler;
    e.mnuImageMacro = popup == Popup::Macro;
    e.mnuCollerImageCoupeMacro = popup == Popup::Macro && imageAColler;
    return e;
}

} // namespace CommandesImages
