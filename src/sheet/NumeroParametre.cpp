/*
 * Gives the choices of the parameter-number field and its tooltip, both chosen by the generator
 * brand. The two candidate lists are built once and shared by reference.
 */
#include "NumeroParametre.h"

namespace NumeroParametre {

bool marqueSks(const QString &marqueGenerateur)
{
    // The comparison ignores case but not spaces, so " SKS" does not count as an SKS brand.
    return marqueGenerateur.toUpper() == u"SKS";
}

const QStringList &liste(bool sks)
{
    // Both static lists sit before the return, so the first call builds both, whichever brand it
    // asks for.
    static const QStringList groupeTacheProgramme = [] {
        QStringList l;
        l.reserve(4 * 31 * 6);
        for (int g = 0; g <= 3; ++g) {
            for (int t = 1; t <= 31; ++t) {
                for (int p = 2; p <= 7; ++p)
                    l << QStringLiteral("%1-%2-%3").arg(g).arg(t).arg(p);
            }
        }
        return l;
    }();
    static const QStringList numeros = [] {
        QStringList l;
        l.reserve(1000);
        for (int n = 0; n <= 999; ++n)
            l << QString::number(n);
        return l;
    }();
    return sks ? groupeTacheProgramme : numeros;
}

QString infoBulle(bool sks)
{
    return sks ? QStringLiteral("N° du paramètres Groupe-Tache-Programme")
               : QStringLiteral("N° du paramètres de 0 à 999");
}

} // namespace NumeroParametre
