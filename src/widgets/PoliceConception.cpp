#include "PoliceConception.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The families of the list that are installed, in the list's order; the whole list when none is.
// Qt would take the first installed family of the list anyway, but it looks up each missing one
// before: a costly search, for every size and weight of the design. "Family [foundry]" is how the
// database names a family that several foundries make.
QStringList installees(const QStringList &familles)
{
    QStringList installees;
    const QStringList base = QFontDatabase::families();
    for (const QString &famille : familles) {
        const bool presente = std::any_of(base.begin(), base.end(), [&famille](const QString &b) {
            const qsizetype fonderie = b.indexOf(QLatin1String(" ["));
            return QStringView(b).first(fonderie < 0 ? b.size() : fonderie).compare(famille, Qt::CaseInsensitive) == 0;
        });
        if (presente)
            installees << famille;
    }
    return installees.isEmpty() ? familles : installees;
}

} // namespace

QFont policeConception(Police police, double points, bool gras)
{
    static const QStringList sansSerif =
        installees({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    static const QStringList ronde =
        installees({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    QFont f(police == Police::Ronde ? ronde : sansSerif);
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(gras);
    return f;
}
