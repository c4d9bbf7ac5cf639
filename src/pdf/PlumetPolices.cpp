#include "Plumet.h"

#include "EcriturePdf.h"

#include "platform/Chemins.h"
#include "platform/Cp1252.h"
#include "platform/LectureFichier.h"
#include "platform/TravailFond.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {

// The PostScript names by family code and style: none, italic, bold, italic and bold.
constexpr const char *kPolices[5][4] = {
    {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold", "Helvetica-BoldOblique"},
    {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"},
    {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"},
    {"Symbol", "Symbol-Oblique", "Symbol-Bold", "Symbol-BoldOblique"},
    {"ZapfDingbats", "ZapfDingbats-Oblique", "ZapfDingbats-Bold", "ZapfDingbats-BoldOblique"},
};
constexpr int kTimes = 2;

// A metrics file as it was parsed, with what tells whether it changed since.
struct MetriquesLues
{
    qint64 taille = -1;
    QDateTime modification;
    std::shared_ptr<const LargeursPolice> largeurs;
};

// The widths of an AFM file. Every document measures with the same few files: each is parsed once
// for the process, and again only when its size or time of change is no longer the one parsed
// (or it is no longer a regular file). The files parsed are kept without a lock: the writer runs
// on the main thread only.
std::shared_ptr<const LargeursPolice> metriquesFichier(const QString &chemin, CodagePolice codage)
{
    Q_ASSERT(TravailFond::surFilPrincipal());
    // A map, which throws where the system refuses the memory of an entry, where Qt's hash tables
    // end the program.
    static QMap<QPair<QString, int>, MetriquesLues> dejaLues;
    const QFileInfo info(chemin);
    const auto cle = qMakePair(chemin, int(codage));
    if (const auto lue = dejaLues.constFind(cle); lue != dejaLues.cend() && info.isFile() && info.size() == lue->taille
        && info.lastModified() == lue->modification)
        return lue->largeurs;
    const Resultat<QByteArray> afm = lireFichier(chemin, kTailleMaxiAfm);
    if (afm.erreur.cause() == Erreur::Cause::FichierAbsent)
        throw ErreurPlumet(QStringLiteral("Le fichier de métriques « %1 » est introuvable.").arg(chemin));
    if (!afm.ok())
        throw ErreurPlumet(
            QStringLiteral("Le fichier de métriques « %1 » est illisible : %2.").arg(chemin, afm.erreur.raison()));
    QString raison;
    const std::optional<LargeursPolice> lues = lireMetriquesAfm(*afm.valeur, codage, &raison);
    if (!lues)
        throw ErreurPlumet(QStringLiteral("Le fichier de métriques « %1 » est illisible : %2.").arg(chemin, raison));
    const MetriquesLues lue{info.size(), info.lastModified(), std::make_shared<const LargeursPolice>(*lues)};
    dejaLues.insert(cle, lue);
    return lue.largeurs;
}

double mesurer(const LargeursPolice &table, QByteArrayView octets, int taille)
{
    qint64 somme = 0;
    for (char c : octets)
        somme += table[static_cast<unsigned char>(c)];
    return enPoints(somme, taille);
}

} // namespace

void Plumet::listerPolices(const QString &dossier)
{
    QStringList polices;
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &fichier : fichiers) {
        if (fichier.suffix().compare(QLatin1String("afm"), Qt::CaseInsensitive) == 0)
            polices << fichier.fileName().chopped(4);
    }
    if (polices.isEmpty())
        return;
    a_Fonts = polices;
    str_PathAFM = dossier;
    oublierMetriques();
    oublierPoliceCourante();
}

// The widths read for this document go, and what was worked out from them.
void Plumet::oublierMetriques()
{
    m_metriques.clear();
    m_largeursCellule.police = nullptr;
}

void Plumet::oublierPoliceCourante()
{
    m_numeroPolice = 0;
    m_largeursCourantes = nullptr;
}

void Plumet::PDFPathConfiguration(const QString &sPathConfig)
{
    str_PathAFM = cheminNatif(sPathConfig);
    oublierMetriques();
    oublierPoliceCourante();
}

void Plumet::PDFLoadAfm(const QString &sPathAFM)
{
    const QString dossier = cheminNatif(sPathAFM);
    if (!QFileInfo(dossier).isDir())
        throw ErreurPlumet(QStringLiteral("Le dossier des polices « %1 » est introuvable.").arg(sPathAFM));
    listerPolices(dossier);
}

void Plumet::PDFSetFont(int str_Fontname, int in_FontSize, int str_Style)
{
    const qint16 taille = Entier16(in_FontSize);
    boItalic = false;
    boBold = false;
    if (str_Fontname < 0 || str_Fontname >= int(std::size(kPolices))) {
        signaler(QStringLiteral("Nom de Font - "),
                 QStringLiteral("Nom de font incorrecte : %1.\r\nLa font utilisée sera Times New Roman non gras , "
                                "non italique.")
                     .arg(str_Fontname));
        str_FontName = QLatin1String(kPolices[kTimes][0]);
    } else {
        // The style is read as decimal digits, in any order: 12, 21 and 1002 are all italic and bold.
        const QString chiffres = QString::number(str_Style);
        boItalic = chiffres.contains(QLatin1Char('1'));
        boBold = chiffres.contains(QLatin1Char('2'));
        if (chiffres.contains(QLatin1Char('3')))
            boUnderline = true;
        str_FontName = QLatin1String(kPolices[str_Fontname][(boItalic ? 1 : 0) + (boBold ? 2 : 0)]);
    }
    i_FontSize = taille;
    // A font the document cannot declare or measure is reported now, before any text uses it.
    oublierPoliceCourante();
    largeursCourantes();
}

int Plumet::numeroPolice()
{
    if (m_numeroPolice > 0)
        return m_numeroPolice;
    if (a_Fonts.isEmpty())
        // clang-format off
        throw ErreurPlumet(QStringLiteral("Aucune police : le dossier « %1 » ne contient aucun fichier de métriques .afm.")
                               .arg(str_PathAFM));
    // clang-format on
    if (str_FontName.isEmpty())
        return m_numeroPolice = 1;
    const qsizetype position = a_Fonts.indexOf(str_FontName);
    if (position < 0)
        throw ErreurPlumet(QStringLiteral("La police %1 n'est pas disponible : le dossier des polices « %2 » n'a pas "
                                          "de fichier %1.afm.")
                               .arg(str_FontName, str_PathAFM));
    return m_numeroPolice = int(position) + 1;
}

const LargeursPolice &Plumet::largeurs(const QString &nom)
{
    if (const auto trouve = m_metriques.constFind(nom); trouve != m_metriques.cend())
        return **trouve;
    const QString chemin = resoudreSansCasse(str_PathAFM + QLatin1Char('/') + nom + QLatin1String(".afm"));
    const auto table = metriquesFichier(chemin, codagePolice(nom));
    m_metriques.insert(nom, table);
    return *table;
}

// No font chosen yet means the first of the list, as the font resource /F1 does.
const LargeursPolice &Plumet::largeursCourantes()
{
    if (!m_largeursCourantes) {
        numeroPolice();
        m_largeursCourantes = &largeurs(str_FontName.isEmpty() ? a_Fonts.first() : str_FontName);
    }
    return *m_largeursCourantes;
}

double Plumet::largeurTexte(QByteArrayView octets, int taille)
{
    return mesurer(largeursCourantes(), octets, taille);
}

double Plumet::PDFGetStringWidth(const QString &str_txt, const QString &str_FName, int in_FSize)
{
    const LargeursPolice &table = str_FName.isEmpty() ? largeursCourantes() : largeurs(str_FName);
    return mesurer(table, Cp1252::encode(str_txt), in_FSize);
}
