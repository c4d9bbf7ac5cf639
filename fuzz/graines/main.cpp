// Writes the seeds of the fuzz targets whose inputs are binary, so that none is kept in the
// sources, each into the scratch corpus of its target: JPEG files for the header walk, archive
// containers made from the text seeds of the record parser (plus an empty database), pictures in
// the formats a sheet's members may hold, sheet files (empty, a data block, a full sheet with its
// three pictures, and for the sheet page one that fills every picture box), choices of the batch
// rewrite with their blocks, and pairs of database texts for the merge.
//   fuzz_graines <corpus folder> <archive text seed folder>
#include "archive/FichierCompresse.h"
#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"
#include "sheetmodel/NomsChamps.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QImage photo(QSize taille, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(taille, format);
    image.fill(Qt::darkCyan);
    return image;
}

QByteArray encoder(const QImage &image, const char *format)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format, 90);
    return octets;
}

bool conteneur(const QString &chemin, const QByteArray &texte)
{
    const auto octets = FichierCompresse::compresser(texte);
    return octets && ecrire(chemin, *octets);
}

bool fiche(const QString &chemin, const QList<MembreConteneur> &membres)
{
    const auto octets = ConteneurFiche::assembler(membres);
    return octets && ecrire(chemin, *octets);
}

bool jpegs(const QDir &dossier)
{
    // clang-format off
    return ecrire(dossier.filePath(QStringLiteral("gris.jpg")), encoder(photo({8, 8}, QImage::Format_Grayscale8), "JPG"))
           && ecrire(dossier.filePath(QStringLiteral("rvb.jpg")), encoder(photo({8, 8}), "JPG"));
    // clang-format on
}

bool images(const QDir &dossier)
{
    // The smallest GIF there is (Qt reads GIF but does not write it).
    const QByteArray gif =
        QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");
    return ecrire(dossier.filePath(QStringLiteral("photo.bmp")), ImageMembre::versBmp(photo({5, 3})))
        && ecrire(dossier.filePath(QStringLiteral("logo.png")), encoder(photo({4, 4}, QImage::Format_ARGB32), "PNG"))
        && ecrire(dossier.filePath(QStringLiteral("photo.jpg")), encoder(photo({8, 8}), "JPG"))
        && ecrire(dossier.filePath(QStringLiteral("point.gif")), gif);
}

bool fiches(const QDir &dossier)
{
    FicheParametres complete = BlocDonnees::ficheVidee();
    complete.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("1-12-5");
    complete.comboMAG[ChampMAG::Position] = QStringLiteral("PA Position à Plat");
    complete.verificateur = QStringLiteral("Jean");
    const MembreConteneur vide{MembreFiche::Donnees, BlocDonnees::ecrire(BlocDonnees::ficheVidee())};
    const MembreConteneur bloc{MembreFiche::Donnees, BlocDonnees::ecrire(complete)};
    QList<MembreConteneur> trois = {bloc};
    for (int i = 0; i < 3; ++i)
        trois.append({MembreFiche::image(i), ImageMembre::versBmp(photo({3 + i, 2}))});
    return fiche(dossier.filePath(QStringLiteral("vide.trvx")), {})
        && fiche(dossier.filePath(QStringLiteral("bloc.trvx")), {vide})
        && fiche(dossier.filePath(QStringLiteral("fiche.trvx")), {vide, trois[1]})
        && fiche(dossier.filePath(QStringLiteral("complete.trvx")), trois);
}

// The sheet files of the sheet page: those above, and a full sheet whose every picture box is
// filled (safety bead, angles, joint).
bool pages(const QDir &dossier)
{
    FicheParametres f = BlocDonnees::ficheVidee();
    f.comboMAG[ChampMAG::NumeroParam] = QStringLiteral("12");
    f.comboMAG[ChampMAG::Position] = QStringLiteral("PB Position à Plat Angle Interieur ");
    f.comboMAG[ChampMAG::AngleAvance] = QStringLiteral("75");
    f.comboMAG[ChampMAG::AngleSoudage] = QStringLiteral("45");
    f.comboMAG[ChampMAG::TypeJoint] = QStringLiteral("Tôles Angle intérieur en bord horizontal");
    f.comboMAG[ChampMAG::OrientationJoint] = QStringLiteral("0°");
    f.optSR = {true, false};
    QList<MembreConteneur> membres = {{MembreFiche::Donnees, BlocDonnees::ecrire(f)}};
    for (int i = 0; i < 3; ++i)
        membres.append({MembreFiche::image(i), ImageMembre::versBmp(photo({40 + i, 30}))});
    return fiches(dossier) && fiche(dossier.filePath(QStringLiteral("page.trvx")), membres);
}

// Inputs of the batch rewrite: a choice (ticks, options, colour, value) followed by a block. Every
// tick or none, each over a sheet as saved, one with LF line ends, one of an older layout, and
// the smallest damaged block (a lone CR at the end of line 1).
bool reecritures(const QDir &dossier)
{
    FicheParametres f = BlocDonnees::ficheVidee();
    f.comboMAG[ChampMAG::Gaz] = QStringLiteral("M21");
    f.cordonConforme = true;
    const QByteArray bloc = BlocDonnees::ecrire(f);
    QByteArray v5 = bloc;
    v5.replace("Version 6.8", "Version 5.0");
    const QList<std::pair<const char *, QByteArray>> blocs = {
        {"v6", bloc},
        {"lf", QByteArray(bloc).replace("\r\n", "\n")},
        {"v5", v5},
        {"cr", QByteArray("\"Version 6.8\"\r\n\r\r\n") + QByteArray("\r\n").repeated(90)},
    };
    bool ok = true;
    for (const bool toutes : {true, false}) {
        const QByteArray entete = QByteArray(10, toutes ? '\xff' : '\0') + QByteArray("\x05\x03\x03Gaz", 6);
        const QString suffixe = toutes ? QStringLiteral("-toutes") : QStringLiteral("-aucune");
        for (const auto &[nom, octets] : blocs)
            ok = ok && ecrire(dossier.filePath(QString::fromLatin1(nom) + suffixe), entete + octets);
    }
    return ok;
}

// A record line of a database, Windows-1252 as the databases are, for the merge's texts.
QByteArray enregistrement(const QString &position, int intensite)
{
    return "\"M21 Ar-18CO2;15;1.2;G3Si1;15;" + Cp1252::encode(position) + ";PULSE;10;45;3;4,5;S235;8.5;"
        + QByteArray::number(intensite)
        + ";0;%;24.5;7.5;mm/sec;#;0.05;0.1;0.5;80;%;0.2;0.1;60;%;0.3;0.2;Dynamique;-2;#;#;#;#;#;#;#;#;#;#;"
          "Horizontale;S355;"
        + Cp1252::encode(QStringLiteral("Bout à bout;0;1;ISO 4063;0°")) + ";#;#;#;#;1;1\r\"\r\n";
}

// Inputs of the merge: the database shown, a NUL byte, then the chosen text (without a NUL both
// are one text): records of another position, of the rising position, a record repeated in either
// text, and a text merged with itself.
bool concatenations(const QDir &dossier)
{
    const QString plat = QStringLiteral("PA Position à Plat");
    const QString montante = QStringLiteral("H-L045 Position Montante");
    const auto texte = [](const QString &position, std::initializer_list<int> intensites) {
        QByteArray t;
        for (const int i : intensites)
            t += enregistrement(position, i);
        return t;
    };
    const QByteArray entete = "Version 7\r\n";
    const QByteArray nul(1, '\0');
    const QList<std::pair<const char *, QByteArray>> seeds = {
        {"autre-position",
         entete + texte(plat, {220}) + nul + texte(QStringLiteral("PB Position à Plat Angle Interieur "), {230})},
        {"montante", texte(montante, {220}) + nul + texte(montante, {230, 220})},
        {"repetee-dans-la-base", texte(plat, {220, 220, 230}) + nul + texte(plat, {220, 230, 240})},
        {"repetee-dans-la-choisie", texte(plat, {220, 230, 240}) + nul + texte(plat, {220, 220})},
        {"sans-separation", entete + texte(plat, {220, 230, 220})},
    };
    bool ok = true;
    for (const auto &[nom, octets] : seeds)
        ok = ok && ecrire(dossier.filePath(QString::fromLatin1(nom)), octets);
    return ok;
}

bool conteneurs(const QDir &dossier, const QDir &textes)
{
    bool ok = conteneur(dossier.filePath(QStringLiteral("texte-vide.trvd")), {});
    for (const QString &nom : textes.entryList(QDir::Files)) {
        QFile texte(textes.filePath(nom));
        ok = ok && texte.open(QIODevice::ReadOnly)
            && conteneur(dossier.filePath(nom + QStringLiteral(".trvd")), texte.readAll());
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const QDir corpus(arguments[1]);
    const auto dossier = [&corpus](const char *cible) {
        const QDir d(corpus.filePath(QString::fromLatin1(cible)));
        QDir().mkpath(d.path());
        return d;
    };
    const bool ok = jpegs(dossier("FuzzEnteteJpeg")) && images(dossier("FuzzImageMembre"))
        && fiches(dossier("FuzzConteneurFiche")) && fiches(dossier("FuzzOuvertureFiche"))
        && pages(dossier("FuzzPageFiche")) && conteneurs(dossier("FuzzFichierCompresse"), QDir(arguments[2]))
        && reecritures(dossier("FuzzReecritureBloc")) && concatenations(dossier("FuzzConcatenationArchive"));
    return ok ? 0 : 1;
}
