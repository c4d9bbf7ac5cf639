/*
 * Keeps the one Dialogues object the program shows through: a static pointer that starts at a
 * windowless implementation and that installerDialogues replaces. The windowless one logs each
 * message and answers it with its default button; it cancels file dialogs and input boxes. Free
 * helpers give the answers of each button set in button order and pick the default answer from
 * BoutonDefaut. They also caption buttons in the interface language and word the messages for a
 * missing folder and a reported error.
 */
#include "Dialogues.h"

#include "Erreur.h"
#include "LangueInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <array>

namespace {

// Windowless messages are written under this category, so a log filter can show or hide them.
Q_LOGGING_CATEGORY(lcMessages, "trevolux.messages")

class DialoguesSansFenetre final : public Dialogues
{
public:
    int message(const Message &m) override
    {
        qCInfo(lcMessages).noquote() << m.titre << ':' << m.texte;
        // Answers as a real box would if its default button were pressed.
        return reponseParDefaut(m.boutons, m.defaut);
    }
    QStringList fichiers(const DialogueFichier &) override { return {}; }
    QString saisie(const BoiteSaisie &) override { return {}; }
};

// Returns a reference to the pointer so installerDialogues can assign it.
Dialogues *&installes()
{
    static DialoguesSansFenetre sansFenetre;
    static Dialogues *courant = &sansFenetre;
    return courant;
}

} // namespace

// The spans point into static arrays, so they stay valid after the call.
std::span<const int> reponsesDes(Boutons boutons)
{
    static constexpr std::array<int, 1> ok = {Reponse::OK};
    static constexpr std::array<int, 2> okAnnuler = {Reponse::OK, Reponse::Annuler};
    static constexpr std::array<int, 3> ari = {Reponse::Abandon, Reponse::Reessayer, Reponse::Ignorer};
    static constexpr std::array<int, 3> ouiNonAnnuler = {Reponse::Oui, Reponse::Non, Reponse::Annuler};
    static constexpr std::array<int, 2> ouiNon = {Reponse::Oui, Reponse::Non};
    static constexpr std::array<int, 2> reessayerAnnuler = {Reponse::Reessayer, Reponse::Annuler};
    switch (boutons) {
    // clang-format off
    case Boutons::OK: return ok;
    case Boutons::OKAnnuler: return okAnnuler;
    case Boutons::AbandonReessayerIgnorer: return ari;
    case Boutons::OuiNonAnnuler: return ouiNonAnnuler;
    case Boutons::OuiNon: return ouiNon;
    case Boutons::ReessayerAnnuler: return reessayerAnnuler;
        // clang-format on
    }
    // Reached only for a value outside the six listed, which gets the answers of a plain OK box.
    return ok;
}

int Dialogues::message(const QString &texte, Boutons boutons, Icone icone, const QString &titre, BoutonDefaut defaut)
{
    return message(Message{texte, titre, boutons, icone, defaut});
}

// An empty choice, meaning the dialog was cancelled, gives an empty path.
QString Dialogues::fichier(const DialogueFichier &dialogue)
{
    const QStringList choix = fichiers(dialogue);
    return choix.isEmpty() ? QString() : choix.first();
}

Dialogues &dialogues()
{
    return *installes();
}

void installerDialogues(Dialogues *d)
{
    // Only this function assigns the pointer, so its first call captures the windowless object;
    // installing null puts that object back.
    static Dialogues *const parDefaut = installes();
    installes() = d ? d : parDefaut;
}

QString texteBouton(int reponse)
{
    struct Texte
    {
        int reponse;
        const char16_t *fr;
        const char16_t *en;
    };
    static constexpr std::array<Texte, 7> kTextes = {{
        {Reponse::OK, u"OK", u"OK"},
        {Reponse::Annuler, u"Annuler", u"Cancel"},
        {Reponse::Abandon, u"Abandonner", u"Abort"},
        {Reponse::Reessayer, u"Réessayer", u"Retry"},
        {Reponse::Ignorer, u"Ignorer", u"Ignore"},
        {Reponse::Oui, u"Oui", u"Yes"},
        {Reponse::Non, u"Non", u"No"},
    }};
    // An answer missing from the table gets an empty caption.
    for (const Texte &t : kTextes) {
        if (t.reponse == reponse)
            return LangueInterface::choisir(QString::fromUtf16(t.fr), QString::fromUtf16(t.en));
    }
    return {};
}

int reponseParDefaut(Boutons boutons, BoutonDefaut defaut)
{
    const auto reponses = reponsesDes(boutons);
    // BoutonDefaut values 0, 256 and 512 give ranks 0, 1 and 2. A rank past the last button falls
    // back to the first: OuiNon with Troisieme gives rank 2, which is not below 2, so the answer
    // is Oui.
    const std::size_t rang = std::size_t(defaut) / 256;
    return reponses[rang < reponses.size() ? rang : 0];
}

QString nomProgramme()
{
    // completeBaseName drops only the last suffix of the file name.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

bool dossierDuCheminExiste(const QString &chemin)
{
    return QFileInfo(chemin).absoluteDir().exists();
}

QString messageDossierIntrouvable(const QString &chemin)
{
    // Uses Qt's own context and source string, so Qt's loaded translation of the file dialog
    // supplies the words.
    return QCoreApplication::translate("QFileDialog",
                                       "%1\nDirectory not found.\nPlease verify the correct directory name was given.")
        .arg(QDir::toNativeSeparators(QFileInfo(chemin).absolutePath()));
}

void signaler(const Erreur &erreur, Langue langue)
{
    // Only the Refus cause gets the information icon; every other cause gets the warning icon.
    dialogues().message(erreur.message(langue), Boutons::OK,
                        erreur.cause() == Erreur::Cause::Refus ? Icone::Information : Icone::Exclamation);
}
