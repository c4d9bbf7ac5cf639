#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTest>

#include <optional>

#include "ProgrammeExterne.h"

// A workbook as a real reader sees it (openpyxl, through lire_classeur.py): the first sheet's
// cells by row and column from 0, its widths, filter and selection.
class Classeur
{
public:
    explicit Classeur(const QString &chemin)
    {
        QByteArray erreurs;
        const std::optional<QByteArray> sortie = lire(chemin, &erreurs);
        if (!sortie)
            qFatal("lire_classeur.py: %s", erreurs.constData());
        m_json = QJsonDocument::fromJson(*sortie).object();
    }

    // Whether the reader reads the workbook at all.
    static bool lisible(const QString &chemin) { return lire(chemin).has_value(); }

    QStringList feuilles() const { return variantes(m_json[QLatin1String("feuilles")].toArray()); }
    int lignes() const { return int(lignesJson().size()); }
    int colonnes() const { return lignes() ? int(lignesJson()[0].toArray().size()) : 0; }

    QJsonObject cellule(int ligne, int colonne) const { return lignesJson()[ligne].toArray()[colonne].toObject(); }
    QJsonValue valeur(int ligne, int colonne) const { return cellule(ligne, colonne)[QLatin1String("v")]; }
    QString texte(int ligne, int colonne) const { return valeur(ligne, colonne).toString(); }
    QString format(int ligne, int colonne) const { return cellule(ligne, colonne)[QLatin1String("f")].toString(); }
    // "FFC0C0C0", or empty without a fill.
    QString fond(int ligne, int colonne) const { return cellule(ligne, colonne)[QLatin1String("fond")].toString(); }
    bool bords(int ligne, int colonne) const { return cellule(ligne, colonne)[QLatin1String("bords")].toBool(); }

    // The first line of each header cell.
    QStringList titres() const
    {
        QStringList t;
        for (int c = 0; c < colonnes(); ++c)
            t << texte(0, c).section(u'\n', 0, 0);
        return t;
    }
    // The texts of a column below its header, found by the first line of its title.
    QStringList colonne(const QString &titre) const
    {
        const int c = int(titres().indexOf(titre));
        if (c < 0)
            return {QStringLiteral("no column %1").arg(titre)};
        QStringList valeurs;
        for (int l = 1; l < lignes(); ++l)
            valeurs << texte(l, c);
        return valeurs;
    }

    QJsonObject largeurs() const { return m_json[QLatin1String("largeurs")].toObject(); }
    double hauteurEntete() const { return m_json[QLatin1String("hauteurEntete")].toDouble(); }
    QString filtre() const { return m_json[QLatin1String("filtre")].toString(); }
    QString selection() const { return m_json[QLatin1String("selection")].toString(); }

private:
    static std::optional<QByteArray> lire(const QString &chemin, QByteArray *erreurs = nullptr)
    {
        int code = -1;
        QByteArray sortie = executer(QStringLiteral(TREVOLUX_PYTHON), {QFINDTESTDATA("lire_classeur.py"), chemin},
                                     &code, erreurs, 60000);
        return code == 0 ? std::optional(std::move(sortie)) : std::nullopt;
    }

    QJsonArray lignesJson() const { return m_json[QLatin1String("lignes")].toArray(); }
    static QStringList variantes(const QJsonArray &a)
    {
        QStringList l;
        for (const QJsonValue &v : a)
            l << v.toString();
        return l;
    }

    QJsonObject m_json;
};
