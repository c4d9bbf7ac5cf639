#include "LangueInterface.h"

#include "TravailFond.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

Langue &langue()
{
    static Langue courante = Langue::Fr;
    return courante;
}

// Qt's own words (its file dialogs and their questions, the input box's buttons) in the interface
// language: French from Qt's French translations, where the system keeps Qt's translations;
// English as Qt writes them.
void traduireQt(Langue l)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    static QPointer<QTranslator> traduction;
    static Langue traduite = Langue::Autre;
    if (traduction && traduite == l)
        return;
    if (!traduction)
        traduction = new QTranslator(application);
    QCoreApplication::removeTranslator(traduction);
    traduite = l;
    if (l == Langue::Fr
        && traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

} // namespace

namespace LangueInterface {

// The language is kept without a lock: it changes on the main thread, between commands, and
// the tasks of a command only read it.
void definir(Langue l)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    if (!langueConnue(l))
        return;
    langue() = l;
    traduireQt(l);
}

Langue actuelle()
{
    return langue();
}

QString choisir(const QString &francais, const QString &anglais)
{
    return langue() == Langue::En ? anglais : francais;
}

} // namespace LangueInterface
