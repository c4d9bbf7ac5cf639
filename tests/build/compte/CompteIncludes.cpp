#include "CompteIncludes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <optional>
#include <utility>

namespace {

// A line mark of the compiler's output: # <line> "<name>" <flags>, a flag 1 where it enters the file,
// 2 where it returns to it, 3 where the file is a system header.
struct Marque
{
    long numero = 0;
    QByteArray nom;
    bool entre = false;
    bool revient = false;
    bool systeme = false;
};

std::optional<Marque> lireMarque(const QByteArray &ligne)
{
    if (!ligne.startsWith("# "))
        return std::nullopt;
    const qsizetype guillemet = ligne.indexOf(" \"", 2);
    bool nombre = false;
    Marque marque;
    marque.numero = guillemet < 0 ? 0 : ligne.mid(2, guillemet - 2).toLong(&nombre);
    if (!nombre)
        return std::nullopt;
    qsizetype i = guillemet + 2;
    for (; i < ligne.size() && ligne[i] != '"'; ++i) {
        if (ligne[i] == '\\' && i + 1 < ligne.size())
            ++i;
        marque.nom += ligne[i];
    }
    if (i >= ligne.size())
        return std::nullopt;
    const QByteArrayList drapeaux = ligne.mid(i + 1).split(' ');
    marque.entre = drapeaux.contains("1");
    marque.revient = drapeaux.contains("2");
    marque.systeme = drapeaux.contains("3");
    return marque;
}

bool estDirective(const QByteArray &ligne)
{
    return ligne.startsWith("#include ") || ligne.startsWith("#include_next ") || ligne.startsWith("#import ");
}

// The name an include line gives, as the compiler read it, whether between quotes, and whether the
// search goes on after the includer's own folder (#include_next).
struct NomInclus
{
    QByteArray nom;
    bool guillemets = false;
    bool suivant = false;
};

std::optional<NomInclus> nomInclus(const QByteArray &directive)
{
    const qsizetype espace = directive.indexOf(' ');
    const QByteArray nom = directive.mid(espace + 1);
    if (espace < 0 || nom.size() < 2
        || !((nom.startsWith('"') && nom.endsWith('"')) || (nom.startsWith('<') && nom.endsWith('>'))))
        return std::nullopt;
    return NomInclus{nom.mid(1, nom.size() - 2), nom.startsWith('"'), directive.startsWith("#include_next ")};
}

// The folders the compiler searches (-v): those of "..." first, then those of <...>, where both look.
struct Recherche
{
    QStringList guillemets;
    QStringList chevrons;
};

Recherche lireRecherche(const QByteArray &messages)
{
    Recherche recherche;
    QStringList *liste = nullptr;
    for (const QByteArray &ligne : messages.split('\n')) {
        if (ligne.startsWith("#include \"...\" search starts here:"))
            liste = &recherche.guillemets;
        else if (ligne.startsWith("#include <...> search starts here:"))
            liste = &recherche.chevrons;
        else if (ligne.startsWith(' ') && liste)
            liste->append(QString::fromUtf8(ligne.mid(1)));
        else
            liste = nullptr;
    }
    return recherche;
}

// Whether two files hold the same bytes and bear the same time to the second: gcc takes such a
// file for one it has read under #pragma once, and does not read it again.
bool jumeaux(const QString &un, const QString &autre)
{
    const QFileInfo a(un);
    const QFileInfo b(autre);
    if (a.size() != b.size() || a.lastModified().toSecsSinceEpoch() != b.lastModified().toSecsSinceEpoch())
        return false;
    QFile fa(un);
    QFile fb(autre);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

// Reads the marks of the unit against the compiler's list of the files it entered, which its output
// cannot change: a raw string of a file may hold a line like a mark, which the output keeps as text.
class Lecture
{
public:
    Lecture(const QString &unite, const QString &racine, const QString &dossier, const Preprocesseur &preprocesseur)
        : unite_(unite.toUtf8())
        , racine_(QFileInfo(racine).canonicalFilePath() + '/')
        , dossier_(dossier)
        , liste_(preprocesseur.liste)
        , recherche_(lireRecherche(preprocesseur.messages))
    {}

    // Takes one line of the output; false once the marks disagree with the list (finir() says how).
    bool lire(const QByteArray &ligne)
    {
        if (estDirective(ligne)) {
            sauter();
            directive_ = ligne;
            return true;
        }
        const std::optional<Marque> marque = lireMarque(ligne);
        if (!marque)
            return true;
        if (ouverts_.isEmpty())
            return avantUnite(*marque);
        if (marque->entre)
            return entrer(*marque);
        // A mark that only sets the line, or gives the name of a #line, enters and leaves nothing.
        if (marque->revient) {
            sauter();
            ouverts_.removeLast();
            systemes_.removeLast();
            if (ouverts_.isEmpty())
                erreur_ = "its line marks leave the unit before its end";
        }
        return erreur_.isEmpty();
    }

    // What the reading found wrong once the output is read whole, empty when nothing. The include
    // that ended the unit is what the compiler did not find, when it failed, else one it skipped.
    QByteArray finir(bool reussi)
    {
        if (reussi)
            sauter();
        if (erreur_.isEmpty() && ouverts_.isEmpty())
            erreur_ = "its output never begins the unit";
        else if (erreur_.isEmpty() && suivante_ < liste_.size())
            erreur_ = "the compiler lists \"" + liste_[suivante_] + "\", which its line marks never enter";
        return erreur_;
    }

    const QByteArray &compte() const { return compte_; }
    const QByteArray &directiveEnCours() const { return directive_; }
    qsizetype profondeur() const { return ouverts_.size(); }
    bool dansUnite() const { return !ouverts_.isEmpty(); }

private:
    // The built-in definitions and the files the command line includes (the precompiled header's
    // text) come before the unit, which begins at its first line.
    bool avantUnite(const Marque &marque)
    {
        if (marque.entre)
            ++profondeurAvant_;
        else if (marque.revient)
            --profondeurAvant_;
        else if (profondeurAvant_ == 0 && marque.numero != 0 && marque.nom == unite_) {
            ouverts_.append(unite_);
            systemes_.append(false);
            lus_.insert(reel(unite_), false);
        }
        directive_.clear();
        return true;
    }

    bool entrer(const Marque &marque)
    {
        const qsizetype profondeur = ouverts_.size();
        const QByteArray attendue = QByteArray(profondeur, '.') + ' ' + marque.nom;
        if (suivante_ >= liste_.size() || liste_[suivante_] != attendue) {
            erreur_ = "its line marks enter " + marque.nom + " at depth " + QByteArray::number(profondeur)
                + " where the compiler lists \"" + (suivante_ < liste_.size() ? liste_[suivante_] : QByteArray()) + '"';
            return false;
        }
        ++suivante_;
        // The compiler names a file it enters by the folder it found it in and the include's name. A
        // line mark written in a file ("# 1 "name" 1") enters a file by no include: what follows it
        // would be taken for that file's.
        const std::optional<NomInclus> inclus = nomInclus(directive_);
        if (!inclus || !(marque.nom == inclus->nom || marque.nom.endsWith('/' + inclus->nom))) {
            erreur_ = "its line marks enter " + marque.nom + " by no include naming it";
            return false;
        }
        const QString chemin = reel(marque.nom);
        // A file of the project is never the system's, though the compiler marks it so when a
        // "#pragma GCC system_header" of a file including it, or a system include folder, says so.
        const bool systeme = marque.systeme && !chemin.startsWith(racine_);
        if (!systemes_.last())
            noter('E', chemin, systeme);
        lus_.insert(chemin, systeme);
        ouverts_.append(marque.nom);
        systemes_.append(systeme);
        directive_.clear();
        return true;
    }

    // An include the compiler ran and entered no file for: the file it names was read already in
    // the unit (#pragma once, an include guard), or is the twin of one read under #pragma once. The
    // compiler finds it as it finds any, in the includer's folder for "...", then in its search
    // folders. A line like an include that is text (in a raw string) names no such file. An
    // #include_next is left out: its search begins past the folder the includer was found in, which
    // the output does not say.
    void sauter()
    {
        if (!directive_.isEmpty() && !ouverts_.isEmpty() && !systemes_.last()) {
            const QString chemin = trouver(directive_, ouverts_.last());
            const std::optional<bool> systeme = chemin.isEmpty() ? std::nullopt : dejaLu(chemin);
            if (systeme)
                noter('S', chemin, *systeme);
        }
        directive_.clear();
    }

    void noter(char sorte, const QString &chemin, bool systeme)
    {
        compte_ += sorte + ('\t' + QByteArray::number(ouverts_.size())) + '\t' + (systeme ? '1' : '0') + '\t'
            + chemin.toUtf8() + '\t' + directive_ + '\n';
    }

    QString trouver(const QByteArray &directive, const QByteArray &includer) const
    {
        const std::optional<NomInclus> inclus = nomInclus(directive);
        if (!inclus || inclus->suivant)
            return {};
        const QString nom = QString::fromUtf8(inclus->nom);
        QStringList dossiers;
        if (QDir::isAbsolutePath(nom))
            dossiers << QString();
        else {
            if (inclus->guillemets)
                dossiers << QFileInfo(QString::fromUtf8(includer)).path() << recherche_.guillemets;
            dossiers << recherche_.chevrons;
        }
        for (const QString &dossier : std::as_const(dossiers)) {
            const QFileInfo fichier(QDir(dossier_).absoluteFilePath(dossier.isEmpty() ? nom : dossier + '/' + nom));
            if (fichier.isFile())
                return fichier.canonicalFilePath();
        }
        return {};
    }

    // Whether the file was read in the unit, or its twin was: then whether it is a system header.
    std::optional<bool> dejaLu(const QString &chemin) const
    {
        if (lus_.contains(chemin))
            return lus_.value(chemin);
        for (auto lu = lus_.cbegin(); lu != lus_.cend(); ++lu)
            if (jumeaux(chemin, lu.key()))
                return lu.value();
        return std::nullopt;
    }

    // Where a file the compiler entered really stands: the system resolves each link on the way and
    // each ".." after it as it opened the file.
    QString reel(const QByteArray &nom) const
    {
        return QFileInfo(QDir(dossier_).absoluteFilePath(QString::fromUtf8(nom))).canonicalFilePath();
    }

    QByteArray unite_;
    QString racine_;
    QString dossier_;
    QByteArrayList liste_;
    Recherche recherche_;
    qsizetype suivante_ = 0;
    int profondeurAvant_ = 0;
    QByteArrayList ouverts_;
    QList<bool> systemes_;
    QHash<QString, bool> lus_;
    QByteArray directive_;
    QByteArray compte_;
    QByteArray erreur_;
};

QByteArray erreursCompilateur(const QByteArray &messages)
{
    QByteArrayList erreurs;
    for (const QByteArray &ligne : messages.split('\n'))
        if (ligne.contains("error: "))
            erreurs.append(ligne);
    return erreurs.join(" / ");
}

} // namespace

QByteArray compteIncludes(const QString &unite, const QString &racine, const QString &dossier,
                          const Preprocesseur &preprocesseur)
{
    Lecture lecture(unite, racine, dossier, preprocesseur);
    for (const QByteArray &ligne : preprocesseur.lignes)
        if (!lecture.lire(ligne))
            break;
    const QByteArray erreur = lecture.finir(preprocesseur.reussi);
    QByteArray compte = "U\t" + QFileInfo(unite).canonicalFilePath().toUtf8() + '\n' + lecture.compte();
    if (!preprocesseur.reussi) {
        if (lecture.dansUnite() && !lecture.directiveEnCours().isEmpty())
            compte += "M\t" + QByteArray::number(lecture.profondeur()) + '\t' + lecture.directiveEnCours() + '\n';
        compte += "X\t" + erreursCompilateur(preprocesseur.messages) + '\n';
    } else if (!erreur.isEmpty()) {
        compte += "X\tthe compiler's output could not be read: " + erreur + '\n';
    }
    return compte;
}
