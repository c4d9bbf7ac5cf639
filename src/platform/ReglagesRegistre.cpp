#include "ReglagesRegistre.h"

#include <QSettings>

#include <memory>

namespace {

QString &fichierIni()
{
    static QString chemin;
    return chemin;
}

std::unique_ptr<QSettings> ouvrir()
{
    if (!fichierIni().isEmpty())
        return std::make_unique<QSettings>(fichierIni(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QString::fromLatin1(ReglagesRegistre::Organisation),
                                       QString::fromLatin1(ReglagesRegistre::Application));
}

QString cleQt(QString cle)
{
    return cle.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

void ReglagesRegistre::utiliserFichier(const QString &cheminIni)
{
    fichierIni() = cheminIni;
}

QString ReglagesRegistre::lire(const QString &cle)
{
    return ouvrir()->value(cleQt(cle)).toString();
}

void ReglagesRegistre::ecrire(const QString &cle, const QString &valeur)
{
    auto reglages = ouvrir();
    const QString cleLue = cleQt(cle);
    // The store is written whole and flushed at each change: a value it already holds (the same
    // sheet opened again, the same recent files) is not written again.
    if (reglages->contains(cleLue) && reglages->value(cleLue).toString() == valeur)
        return;
    reglages->setValue(cleLue, valeur);
    reglages->sync();
}
