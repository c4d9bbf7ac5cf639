#include "LangueInterface.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

QString &langue()
{
    static QString courante = QStringLiteral("Fr");
    return courante;
}

// Qt's own words (its file dialogs and their questions, the input box's buttons) in the interface
// language: French from Qt's French translations, where the system keeps Qt's translations;
// English as Qt writes them.
void traduireQt(const QString &l)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    static QPointer<QTranslator> traduction;
    static QString traduite;
    if (traduction && traduite == l)
        return;
    if (!traduction)
        traduction = new QTranslator(application);
    QCoreApplication::removeTranslator(traduction);
    traduite = l;
    if (l == QLatin1String("Fr")
        && traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

} // namespace

namespace LangueInterface {

void definir(const QString &l)
{
    if (l != QLatin1String("Fr") && l != QLatin1String("En"))
        return;
    langue() = l;
    traduireQt(l);
}

QString actuelle()
{
    return langue();
}

QString choisir(const QString &francais, const QString &anglais)
{
    return langue() == QLatin1String("En") ? anglais : francais;
}

} // namespace LangueInterface
