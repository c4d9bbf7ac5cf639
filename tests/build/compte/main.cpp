// Writes the compiler's account of the includes of one C++ file (CompteIncludes.h):
//   trevolux_compte_includes <command> <root> <unit> <account> <dependencies>
// The command file holds the folder the compiler runs in, then its arguments, one a line, without
// the unit (compte_includes.cmake writes it); the unit is a file of the project under <root>. The
// compiler preprocesses the unit with them and writes the files it read to <dependencies>, for the
// build to make the account again when one of them changes.
#include "CompteIncludes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>

namespace {

QStringList lignesFichier(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    QStringList lignes;
    for (const QByteArray &ligne : fichier.readAll().split('\n'))
        if (!ligne.isEmpty())
            lignes.append(QString::fromUtf8(ligne));
    return lignes;
}

// The lines of the compiler's output that begin with '#': its marks and the directives it ran.
QByteArrayList lignesMarquees(const QString &chemin)
{
    QFile fichier(chemin);
    QByteArrayList lignes;
    if (!fichier.open(QIODevice::ReadOnly))
        return lignes;
    while (!fichier.atEnd()) {
        QByteArray ligne = fichier.readLine();
        if (ligne.startsWith('#')) {
            ligne.chop(ligne.endsWith('\n') ? 1 : 0);
            lignes.append(ligne);
        }
    }
    return lignes;
}

// The files the compiler lists as it enters them (-H), among its other messages.
QByteArrayList listeEntrees(const QByteArray &messages)
{
    QByteArrayList liste;
    for (const QByteArray &ligne : messages.split('\n'))
        if (ligne.startsWith('.') && ligne.contains(' ')
            && ligne.left(ligne.indexOf(' ')).count('.') == ligne.indexOf(' '))
            liste.append(ligne);
    return liste;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream erreurs(stderr);
    if (arguments.size() != 6) {
        erreurs << "usage: trevolux_compte_includes <command> <root> <unit> <account> <dependencies>\n";
        return 2;
    }
    QStringList commande = lignesFichier(arguments[1]);
    if (commande.size() < 2) {
        erreurs << arguments[1] << ": no command\n";
        return 1;
    }
    const QString racine = arguments[2];
    const QString unite = arguments[3];
    const QString compte = arguments[4];
    const QString dependances = arguments[5];
    const QString sortie = compte + QStringLiteral(".i");
    const QString dossier = commande.takeFirst();
    const QString compilateur = commande.takeFirst();
    QFile::remove(dependances);
    QDir().mkpath(QFileInfo(compte).absolutePath());
    commande << QStringLiteral("-E") << QStringLiteral("-dI") << QStringLiteral("-H") << QStringLiteral("-v")
             << QStringLiteral("-MD") << QStringLiteral("-MF") << dependances << QStringLiteral("-MT") << compte
             << QStringLiteral("-o") << sortie << QStringLiteral("-x") << QStringLiteral("c++") << unite;

    QProcess compilation;
    compilation.setWorkingDirectory(dossier);
    compilation.setStandardOutputFile(QProcess::nullDevice());
    compilation.start(compilateur, commande);
    if (!compilation.waitForFinished(-1) && compilation.error() == QProcess::FailedToStart) {
        erreurs << compilateur << ": " << compilation.errorString() << '\n';
        return 1;
    }
    Preprocesseur preprocesseur;
    preprocesseur.messages = compilation.readAllStandardError();
    preprocesseur.reussi = compilation.exitStatus() == QProcess::NormalExit && compilation.exitCode() == 0;
    preprocesseur.liste = listeEntrees(preprocesseur.messages);
    preprocesseur.lignes = lignesMarquees(sortie);
    QFile::remove(sortie);

    QFile fichier(compte);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || fichier.write(compteIncludes(unite, racine, dossier, preprocesseur)) < 0 || !fichier.flush()) {
        erreurs << compte << ": " << fichier.errorString() << '\n';
        return 1;
    }
    if (!QFileInfo::exists(dependances)) {
        QFile fichierDependances(dependances);
        if (!fichierDependances.open(QIODevice::WriteOnly)
            || fichierDependances.write((compte + ": " + unite + '\n').toUtf8()) < 0) {
            erreurs << dependances << ": " << fichierDependances.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}
