#include "CommandesImages.h"

#include "LectureImage.h"

#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/DossierProgramme.h"
#include "platform/EcritureAtomique.h"
#include "platform/LectureFichier.h"
#include "platform/ReglagesRegistre.h"
#include "sheet/UtilitairesFichier.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPainter>

#include <array>

namespace CommandesImages {

namespace {

bool enAnglais(const QString &langue)
{
    return langue == QLatin1String("En");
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
    static DialogueImages d;
    return d;
}

QString choisirImage(const QString &titreFr, const QString &titreEn, const QString &langue)
{
    DialogueImages &d = dialogue();
    if (langue == QLatin1String("Fr")) {
        d.titre = titreFr;
        d.filtre = QStringLiteral("Fichier Images (*.jpg *.bmp *.gif *.ico)");
    }
    else if (enAnglais(langue)) {
        d.titre = titreEn;
        d.filtre = QStringLiteral("File Images (*.jpg *.bmp *.gif *.ico)");
    }
    DialogueFichier demande;
    demande.titre = d.titre;
    demande.filtre = d.filtre;
    demande.dossierDepart = d.dossier;
    const QString chemin = dialogues().fichier(demande);
    if (chemin.isEmpty())
        return {};
    const Resultat<QImage> image = LectureImage::depuisFichier(chemin, true);
    if (image.erreur.cause() == Erreur::Cause::FichierEndommage) {
        dialogues().message(image.erreur.message(langue), Boutons::OK, Icone::Exclamation);
        return {};
    }
    if (!image.ok()) {
        dialogues().message(enAnglais(langue) ? QStringLiteral("This picture cannot be read:\n%1").arg(chemin)
                                              : QStringLiteral("Impossible de lire cette image :\n%1").arg(chemin),
                            Boutons::OK, Icone::Exclamation);
        return {};
    }
    return chemin;
}

void signalerEchecLogo(const QString &raison, const QString &langue)
{
    dialogues().message(
        (enAnglais(langue) ? QStringLiteral("The default logo could not be replaced; the previous logo is kept.\n%1")
                           : QStringLiteral("Le logo par défaut n'a pas pu être remplacé, l'ancien logo est conservé.\n%1"))
            .arg(raison),
        Boutons::OK, Icone::Exclamation);
}

bool ecrireLogoDefaut(const QByteArray &contenu, const QString &langue)
{
    QString erreur;
    if (ecrireFichierAtomique(cheminLogoDefaut(), contenu, &erreur))
        return true;
    signalerEchecLogo(Erreur::ecriture(cheminLogoDefaut(), erreur).detail(), langue);
    return false;
}

int demander(const QString &texte, const QString &titre, BoutonDefaut defaut)
{
    return dialogues().message(texte, Boutons::OuiNon, Icone::Question, titre, defaut);
}

} // namespace

std::optional<QImage> lireImage(const QString &chemin)
{
    return LectureImage::depuisFichier(chemin, true).valeur;
}

QString choisirPhoto(EtatImages::Place place, const QString &langue)
{
    const bool assemblage = place == EtatImages::Assemblage;
    const QString &cle = assemblage ? CleRegistre::PhotoAss : CleRegistre::PhotoMac;
    dialogue().dossier = RepertoireFichier(ReglagesRegistre::lire(cle));
    const QString chemin = assemblage
        ? choisirImage(QStringLiteral("Sélectionner une image 'ASSEMBLAGE' à insérer"),
                       QStringLiteral("Select a picture 'ASSEMBLY' to insert"), langue)
        : choisirImage(QStringLiteral("Sélectionner une image 'COUDE MACRO' à insérer"),
                       QStringLiteral("Select a picture 'MACRO CUTTING' to insert"), langue);
    if (!chemin.isEmpty())
        ReglagesRegistre::ecrire(cle, chemin);
    return chemin;
}

QString choisirLogo(const QString &langue)
{
    const QString chemin = choisirImage(QStringLiteral("Sélectionner un 'LOGO' à insérer"),
                                        QStringLiteral("Select a picture 'LOGO' to insert"), langue);
    if (!chemin.isEmpty())
        dialogue().dossier = RepertoireFichier(chemin);
    return chemin;
}

QString cheminLogoDefaut()
{
    return cheminProgramme(QStringLiteral("Images\\LogoDef.jpg"));
}

bool remplacerLogoDefaut(const QString &source, const QString &langue)
{
    const QFileInfo choisi(cheminNatif(source));
    const QFileInfo actuel(cheminLogoDefaut());
    if (actuel.exists() && choisi.canonicalFilePath() == actuel.canonicalFilePath())
        return true;
    const Resultat<QByteArray> contenu = lireFichier(choisi.filePath(), LectureImage::OctetsMax);
    if (!contenu.ok()) {
        signalerEchecLogo(contenu.erreur.message(langue), langue);
        return false;
    }
    return ecrireLogoDefaut(*contenu.valeur, langue);
}

QImage logoFabricant()
{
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

bool installerLogoFabricant(const QString &langue)
{
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, "jpeg");
    ecrivain.setQuality(100);
    if (!ecrivain.write(logoFabricant())) {
        // Only a missing JPEG encoder fails here; Qt's words for it are not the interface's.
        signalerEchecLogo(enAnglais(langue) ? QStringLiteral("the JPEG picture cannot be made")
                                            : QStringLiteral("l'image JPEG ne peut pas être faite"),
                          langue);
        return false;
    }
    return ecrireLogoDefaut(jpeg, langue);
}

int confirmerSuppression(EtatImages::Place place, const QString &langue)
{
    struct Question
    {
        QString fr;
        QString en;
        BoutonDefaut defaut;
    };
    static const std::array<Question, 3> questions = {{
        {QStringLiteral("Suppression de l'image Assemblage ?"), QStringLiteral("Deleting image assembly ?"),
         BoutonDefaut::Deuxieme},
        {QStringLiteral("Suppression de l'image Macro/Examen visuel ?"),
         QStringLiteral("Deleting image Macro / Visual examination ?"), BoutonDefaut::Premier},
        {QStringLiteral("Suppression du LOGO ?"), QStringLiteral("Deleting LOGO ?"), BoutonDefaut::Premier},
    }};
    if (langue != QLatin1String("Fr") && !enAnglais(langue))
        return Reponse::Aucune;
    const Question &q = questions[size_t(place)];
    return demander(enAnglais(langue) ? q.en : q.fr, QStringLiteral("Confirmation"), q.defaut);
}

bool confirmerLogoParDefaut(const QString &langue)
{
    return demander(enAnglais(langue) ? QStringLiteral("Do you use the default logo ?")
                                      : QStringLiteral("Voulez-vous utiliser ce logo par defaut ?"),
                    QStringLiteral("Logo ?"), BoutonDefaut::Premier)
        == Reponse::Oui;
}

bool confirmerLogoFabricant(const QString &langue)
{
    const bool en = enAnglais(langue);
    return demander(en ? QStringLiteral("Upload logo VORN ?") : QStringLiteral("Charger le logo VORN ?"),
                    en ? QStringLiteral("Loading Image Logo") : QStringLiteral("Chargement Image Logo"),
                    BoutonDefaut::Premier)
        == Reponse::Oui;
}

bool pressePapiersAImage()
{
    const QMimeData *donnees = QGuiApplication::clipboard()->mimeData();
    return donnees && donnees->hasImage() && !QGuiApplication::clipboard()->image().isNull();
}

EtatsInsertion etatsPopup(Popup popup, bool imageAColler)
{
    EtatsInsertion e;
    e.mnuInsertLogo = e.mnuLogoDefaut = popup == Popup::Logo;
    e.mnuImageAssemblage = popup == Popup::Assemblage;
    e.mnuCollerImageAssemblage = popup == Popup::Assemblage && imageAColler;
    e.mnuImageMacro = popup == Popup::Macro;
    e.mnuCollerImageCoupeMacro = popup == Popup::Macro && imageAColler;
    return e;
}

} // namespace CommandesImages
