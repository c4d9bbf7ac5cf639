/*
 * Opens a document through a replaceable function held in a function-local static. When that
 * function is empty, the desktop service opens the native path as a local file URL.
 */
#include "OuvertureDocument.h"

#include "Chemins.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const QString &)> &ouvreur()
{
    static std::function<bool(const QString &)> f;
    return f;
}

} // namespace

bool ouvrirDocument(const QString &chemin)
{
    if (ouvreur())
        return ouvreur()(chemin);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cheminNatif(chemin)));
}

void definirOuvreurDocuments(std::function<bool(const QString &)> f)
{
    ouvreur() = std::move(f);
}
