// Writes the seeds of the fuzz targets whose inputs are binary, so that none is kept in the
// sources, each into the scratch corpus of its target: JPEG files for the header walk, pictures of
// every kind a sheet's members, an inserted file or the clipboard may hold (ImagesGraines), JPEG
// files whose Exif segments are of every layout for the orientation (ExifGraines), archive
// containers made from the text seeds of the record parser (plus an empty database), the same
// texts with the framing choices of the packed-text target, containers as the database reading
// takes them, sheet files (empty, a data block, a full sheet with its three pictures, one of every
// layout of the data block with pictures of every kind, sheets of a phone's, a scanner's and a
// screenshot's pictures, old lap-joint sheets of every case of their conversion, and for the sheet
// page one that fills every picture box), choices of the batch rewrite with their blocks and of
// the batch replacement with whole sheet files, pairs of database texts for the merge, texts
// pasted into each field and criteria with the texts the search's two scans look at. Then the
// dictionary of the list words (DictionnaireListes).
//   fuzz_graines <corpus folder> <archive text seed folder> <data block seed folder> <dictionary>
#include "DictionnaireListes.h"
#include "ExifGraines.h"
#include "FicheArchivee.h"
#include "ImagesGraines.h"

#include "archive/FichierCompresse.h"
#include "platform/Cp1252.h"
#include "platform/GrandesPages.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetfile/ImageMembre.h"
#include "sheetmodel/NomsChamps.h"
#include "sheetmodel/TableChampsFiche.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>

namespace {

// An empty seed is a picture that could not be encoded.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    return !octets.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

// Every picture kind, or only the JPEG files for the header walk.
bool images(const QDir &dossier, const QMap<QString, QByteArray> &images, bool jpegSeuls = false)
{
    bool ok = !images.isEmpty();
    for (auto i = images.cbegin(); i != images.cend(); ++i) {
        if (!jpegSeuls || i.key().endsWith(QLatin1String(".jpg")))
            ok = ok && ecrire(dossier.filePath(i.key()), i.value());
    }
    return ok;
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
        trois.append({MembreFiche::image(i), ImageMembre::versBmp(ImagesGraines::photo({3 + i, 2}))});
    return fiche(dossier.filePath(QStringLiteral("vide.trvx")), {})
        && fiche(dossier.filePath(QStringLiteral("bloc.trvx")), {vide})
        && fiche(dossier.filePath(QStringLiteral("fiche.trvx")), {vide, trois[1]})
        && fiche(dossier.filePath(QStringLiteral("complete.trvx")), trois);
}

// A sheet file of each layout of the data block (the block target's samples), with the pictures
// of each kind as the assembly photo (Pic0), the macro-cut photo (Pic1) and the logo (Pic2): those
// of the sheets of every layout, then those a phone, a scanner and a screenshot make.
bool dispositions(const QDir &dossier, const QDir &blocs, const QMap<QString, QByteArray> &images)
{
    struct Disposition
    {
        const char *fichier;
        const char *disposition;
        std::array<const char *, 3> images;
    };
    // clang-format off
    const Disposition dispositions[] = {
        {"SansVersion", "SansVersion", {"photo.jpg",      nullptr,           nullptr}},
        {"V3",          "V3",          {"tournee.jpg",    nullptr,           "logo.png"}},
        {"V3_4",        "V3_4",        {nullptr,          "point.gif",       "tournee.jpg"}},
        {"V4",          "V4",          {nullptr,          "bandes.bmp",      nullptr}},
        {"V5",          "V5",          {"logo.png",       "photo.jpg",       "icone.ico"}},
        {"V6Court",     "V6Court",     {"photo.bmp",      nullptr,           "photo.jpg"}},
        {"V6Long",      "V6Long",      {"tournee.jpg",    "photo.bmp",       "logo.png"}},
        {"telephone",   "V6Long",      {"telephone.jpg",  "progressive.jpg", "palette.png"}},
        {"scanner",     "V6Court",     {"gris.jpg",       "cmjn.jpg",        "gris16.png"}},
        {"capture",     "V5",          {"entrelacee.png", "alpha32.bmp",     "rle.bmp"}},
        {"palettes",    "V4",          {"palette.bmp",    "trait.bmp",       "profonde.png"}},
    };
    // clang-format on
    bool ok = true;
    for (const auto &[fichier, disposition, noms] : dispositions) {
        const QString bloc = QString::fromLatin1(disposition) + QStringLiteral(".Tmp");
        QList<MembreConteneur> membres = {{MembreFiche::Donnees, lire(blocs.filePath(bloc))}};
        for (int i = 0; i < int(noms.size()); ++i) {
            if (const char *image = noms[std::size_t(i)])
                membres.append({MembreFiche::image(i), images.value(QString::fromLatin1(image))});
        }
        ok = ok && fiche(dossier.filePath(QString::fromLatin1(fichier) + QStringLiteral(".trvx")), membres);
    }
    return ok;
}

// Sheets of earlier versions holding a lap joint that no list holds any more, one for each case of
// its conversion on reading: "Tôles à clin" in PA; "Tôles corniche à clin" in PC at an orientation
// of each of its two groups, at -30°, at +75° with a work angle and with one that is no number,
// and at an orientation that converts nothing; and the old texts where nothing converts (a
// position that lists "Tôles à clin", a lower-case letter).
bool clins(const QDir &dossier)
{
    struct Clin
    {
        const char *fichier;
        const char16_t *position;
        const char16_t *typeJoint;
        const char16_t *orientation;
        const char16_t *angleSoudage;
    };
    // clang-format off
    const Clin clins[] = {
        {"clin-pa",              u"PA Position à Plat",              u"Tôles à clin",          u"0°",   u"45"},
        {"corniche-bord",        u"PC Position Corniche",            u"Tôles corniche à clin", u"-10°", u"45"},
        {"corniche-gouttiere",   u"PC Position Corniche",            u"Tôles corniche à clin", u"+45°", u"45"},
        {"corniche-moins-30",    u"PC Position Corniche",            u"Tôles corniche à clin", u"-30°", u"45"},
        {"corniche-plus-75",     u"PC Position Corniche",            u"Tôles corniche à clin", u"+75°", u"120"},
        {"corniche-plus-75-mot", u"PC Position Corniche",            u"Tôles corniche à clin", u"+75°", u"droit"},
        {"corniche-plus-80",     u"PC Position Corniche",            u"Tôles corniche à clin", u"+80°", u"45"},
        {"clin-pe",              u"PE Position Plafond bout à bout", u"Tôles à clin",          u"0°",   u"45"},
        {"clin-minuscule",       u"PA Position à Plat",              u"tôles à clin",          u"0°",   u"45"},
    };
    // clang-format on
    bool ok = true;
    for (const Clin &c : clins) {
        FicheParametres f = BlocDonnees::ficheVidee();
        auto &mag = f.comboMAG;
        mag[ChampMAG::NumeroParam] = QStringLiteral("7");
        mag[ChampMAG::Position] = QString::fromUtf16(c.position);
        mag[ChampMAG::TypeJoint] = QString::fromUtf16(c.typeJoint);
        mag[ChampMAG::OrientationJoint] = QString::fromUtf16(c.orientation);
        mag[ChampMAG::AngleSoudage] = QString::fromUtf16(c.angleSoudage);
        const QString nom = QString::fromLatin1(c.fichier) + QStringLiteral(".trvx");
        ok = ok && fiche(dossier.filePath(nom), {{MembreFiche::Donnees, BlocDonnees::ecrire(f)}});
    }
    return ok;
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
        membres.append({MembreFiche::image(i), ImageMembre::versBmp(ImagesGraines::photo({40 + i, 30}))});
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

// The cases of the batch replacement of whole files: a sheet with every member beside its block,
// one another tool added among them (kept as it is); the same with that member named as no file
// can be (refused); a sheet without a block, one whose block is empty (refused) and one holding
// its assembly photo twice (the later one is the sheet's).
bool fichesDeLot(const QDir &dossier)
{
    const MembreConteneur bloc{MembreFiche::Donnees, BlocDonnees::ecrire(BlocDonnees::ficheVidee())};
    QList<MembreConteneur> membres = {bloc};
    for (int i = 0; i < 3; ++i)
        membres.append({MembreFiche::image(i), ImageMembre::versBmp(ImagesGraines::photo({3 + i, 2}))});
    membres.append({QStringLiteral("Notes.Tmp"), QByteArray("kept as it is")});
    const auto notes = ConteneurFiche::assembler(membres);
    // One member, Donnees.Tmp, of no byte: the writer makes none.
    const QByteArray blocVide("\x01\0\0\0\x0b\0\0\0Donnees.Tmp\0\0\0\0", 23);
    return notes && ecrire(dossier.filePath(QStringLiteral("notes.trvx")), *notes)
        && ecrire(dossier.filePath(QStringLiteral("nom-ecarte.trvx")),
                  QByteArray(*notes).replace("Notes.Tmp", "Note/.Tmp"))
        && fiche(dossier.filePath(QStringLiteral("sans-donnees.trvx")), membres.mid(1, 2))
        && ecrire(dossier.filePath(QStringLiteral("bloc-vide.trvx")), blocVide)
        && fiche(dossier.filePath(QStringLiteral("photo-deux-fois.trvx")),
                 {bloc, membres[1], membres[2], {MembreFiche::image(0), membres[3].donnees}});
}

// Inputs of the batch replacement of whole files: a byte of choices, then a sheet file. The sheets
// of the sheet targets (empty, a block, every layout of the block with pictures of every kind) and
// the cases above, each with no tick and with those of both photos and of a field.
bool remplacements(const QDir &dossier, const QDir &blocs, const QMap<QString, QByteArray> &images)
{
    const QTemporaryDir brouillon;
    const QDir faites(brouillon.path());
    bool ok = brouillon.isValid() && fiches(faites) && dispositions(faites, blocs, images) && fichesDeLot(faites);
    for (const QString &nom : faites.entryList(QDir::Files)) {
        const QByteArray octets = lire(faites.filePath(nom));
        ok = ok && ecrire(dossier.filePath(nom + QStringLiteral("-aucune")), '\0' + octets)
            && ecrire(dossier.filePath(nom + QStringLiteral("-toutes")), '\x07' + octets);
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

// A database text of records of PA, their intensities differing.
QByteArray enregistrements(int nombre)
{
    QByteArray t = "Version 7\r\n";
    for (int i = 0; i < nombre; ++i)
        t += enregistrement(QStringLiteral("PA Position à Plat"), 100 + i % 300);
    return t;
}

// Inputs of the database reading: the room kept after the text (a byte, in kilobytes: archiving
// asks for one record's), then a container. Those of the record parser's texts, of an empty text
// and of one of a megabyte; and two whose length fields say more than the 32 MiB FuzzTexteBase
// grants, their streams long enough for the reader to ask for that much at once: one of 1.5 GB
// over three letters, one of 40 MB over a text of 4 MB, whose length the field does not have to
// give exactly. Two at the edge of the grant, counting the room after the text and the two large
// pages that place it: one 64 bytes within it, the array's header included, which is read, and one
// 64 bytes beyond it, which is refused.
bool basesLues(const QDir &dossier, const QDir &textes)
{
    constexpr qint32 Bord = (qint32(32) << 20) - 2 * qint32(TailleGrandePage) - 1024;
    const QByteArray place(1, '\1');
    const auto base = [&dossier, &place](const QString &nom, const QByteArray &texte, qint32 longueur = -1,
                                         qsizetype remplissage = 0) {
        auto octets = FichierCompresse::compresser(texte);
        if (octets && longueur >= 0)
            qToLittleEndian(longueur, octets->data());
        return octets && ecrire(dossier.filePath(nom), place + *octets + QByteArray(remplissage, '\0'));
    };
    bool ok = base(QStringLiteral("vide"), {}) && base(QStringLiteral("un-mega"), enregistrements(4000))
        && base(QStringLiteral("longueur-annoncee"), "abc", 1'500'000'000, 40'000)
        && base(QStringLiteral("longueur-au-dela-du-texte"), enregistrements(18000), 40'000'000)
        && base(QStringLiteral("au-bord-de-la-memoire"), "abc", Bord - 64, 40'000)
        && base(QStringLiteral("au-dela-de-la-memoire"), "abc", Bord + 64, 40'000);
    for (const QString &nom : textes.entryList(QDir::Files))
        ok = ok && base(nom, lire(textes.filePath(nom)));
    return ok;
}

// Inputs of the database file readers: a byte of choices, then a file as it stands (lowest bit
// set) or a text the target packs. Those of the database reading, whose byte 1 asks for the file as
// it stands in the browser of PA, except its text of a megabyte, which each command here would
// read at length, and its two at the edge of its grant, whose text of 29 MB each command copies (a
// second an input): twenty records, more than the merge looks ahead in its table (sixteen), take the
// same paths, the fifteenth deleted; each text of the record parser packed by the target in the
// browser of each position in turn; a database that holds the sheet the target archives, and one
// of records of another position than the browser's.
bool fichiersBase(const QDir &dossier, const QDir &lues, const QDir &textes)
{
    bool ok = true;
    const QStringList lentes{QStringLiteral("un-mega"), QStringLiteral("au-bord-de-la-memoire"),
                             QStringLiteral("au-dela-de-la-memoire")};
    for (const QString &nom : lues.entryList(QDir::Files)) {
        if (!lentes.contains(nom))
            ok = ok && ecrire(dossier.filePath(nom), lire(lues.filePath(nom)));
    }
    // The choice's number above its lowest bit: 9 × 14 + 0, the fifteenth match in PA's browser.
    ok = ok && ecrire(dossier.filePath(QStringLiteral("texte-vingt")), char((9 * 14) << 1) + enregistrements(20));
    const QStringList noms = textes.entryList(QDir::Files);
    for (qsizetype i = 0; i < noms.size(); ++i) {
        const char choix = char(2 * (i % 9));
        ok = ok && ecrire(dossier.filePath(QStringLiteral("texte-") + noms[i]), choix + lire(textes.filePath(noms[i])));
    }
    const QByteArray archivee = EnregistrementArchive::depuisFiche(ficheArchivee()).ligne();
    const QByteArray autre = enregistrement(QStringLiteral("PB Position à Plat Angle Interieur "), 230);
    return ok && ecrire(dossier.filePath(QStringLiteral("texte-fiche-archivee")), '\0' + autre + archivee)
        && ecrire(dossier.filePath(QStringLiteral("texte-autre-position")), '\0' + autre + autre);
}

// Inputs of the search's two scans: the lengths of the four criteria (diameter, thickness, transfer
// mode, gas), the criteria, then a text. Criteria of each of the eight ways of comparing a record,
// over the record parser's texts and over records whose fields differ where the comparisons tell
// them apart: a diameter written otherwise (a comma, a zero more, longer than a word, empty, a
// blank after it), another transfer mode, thicknesses, a shorter gas, a last line without its end.
bool recherches(const QDir &dossier, const QDir &textes)
{
    // clang-format off
    const std::array<const char *, 4> criteres[] = {
        {"1.2",  "",    "",      ""},
        {"1.2",  "3",   "",      ""},
        {"1.2",  "3",   "PULSE", ""},
        {"1.2",  "4,5", "PULSE", "M21 Ar-18CO2"},
        {"1.2",  "",    "PULSE", "M21 Ar-18CO2"},
        {"1.2",  "3",   "",      "M21 Ar-18CO2"},
        {"1.2",  "",    "",      "M21"},
        {"1.20", "",    "PULSE", ""},
    };
    // clang-format on
    const QByteArray plat = enregistrement(QStringLiteral("PA Position à Plat"), 220);
    QByteArray variantes = "Version 7\r\n" + plat;
    for (const char *diametre : {";1,2;", ";1.20;", ";1.2000000001;", ";;", ";1.2 ;"})
        variantes += QByteArray(plat).replace(";1.2;", diametre);
    variantes += QByteArray(plat).replace(";PULSE;", ";SHORT ARC;") + QByteArray(plat).replace(";3;4,5;", ";5;3;")
        + QByteArray(plat).replace("M21 Ar-18CO2", "M21") + plat.first(plat.size() - 2);
    QMap<QString, QByteArray> bases = {{QStringLiteral("variantes"), variantes}};
    for (const QString &nom : textes.entryList(QDir::Files))
        bases.insert(nom, lire(textes.filePath(nom)));
    bool ok = true;
    for (auto base = bases.cbegin(); base != bases.cend(); ++base) {
        for (std::size_t i = 0; i < std::size(criteres); ++i) {
            QByteArray longueurs;
            QByteArray suite;
            for (const char *critere : criteres[i]) {
                longueurs += char(qstrlen(critere));
                suite += critere;
            }
            const QString nom = base.key() + QLatin1Char('-') + QString::number(i + 1);
            ok = ok && ecrire(dossier.filePath(nom), longueurs + suite + base.value());
        }
    }
    return ok;
}

// Inputs of the paste into a field: for each field of the sheet, a first text that holds what a
// clipboard may bring (a number with its unit, a line break, a separator, quotes, a tab, blanks
// around, letters of Windows-1252 and characters without a byte there), then a second pasted over
// two characters.
bool collages(const QDir &dossier)
{
    const QByteArray textes = QStringLiteral(" 12.5 mm;A-b\"c\r\n\tÀé€ 中\U0001F600 \f#7,5 ").toUtf8();
    bool ok = true;
    for (int champ = 0; champ < TableChampsFiche::NombreCombo + TableChampsFiche::NombreComboMAG; ++champ) {
        const char choix[] = {char(champ), 2, 2, 1};
        ok = ok && ecrire(dossier.filePath(QStringLiteral("champ-%1").arg(champ)), QByteArray(choix, 4) + textes);
    }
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

// The choices that come before the text in the packed-text target's input: the zlib level, a
// number that is the length field or is added to the text's length, bytes cut off the stream,
// bytes of the text added after it, and the room kept after the text read, in tens of bytes.
QByteArray choix(int niveau, qint32 nombre, bool absolue, int coupure, int suite, int place = 0)
{
    QByteArray c(9, '\0');
    c[0] = char(niveau);
    qToLittleEndian(nombre, c.data() + 1);
    c[5] = char(absolue);
    c[6] = char(coupure);
    c[7] = char(suite);
    c[8] = char(place);
    return c;
}

// The record parser's text seeds, each with the choices of a container as written, of a length
// field longer or shorter than the text or negative, of a stream cut short or followed by bytes,
// of the two extreme levels, and of room asked for after the text.
bool textesCompresses(const QDir &dossier, const QDir &textes)
{
    const std::pair<const char *, QByteArray> cadrages[] = {
        {"juste", choix(1, 0, false, 0, 0)},
        {"longueur-plus-grande", choix(1, 1000, false, 0, 0)},
        {"longueur-trop-courte", choix(1, -1, false, 0, 0)},
        {"longueur-negative", choix(1, -1, true, 0, 0)},
        {"flux-coupe", choix(1, 0, false, 4, 0)},
        {"octets-apres", choix(1, 0, false, 0, 16)},
        {"niveau-0", choix(0, 0, false, 0, 0)},
        {"niveau-9", choix(9, 0, false, 0, 0)},
        {"place-apres", choix(1, 0, false, 0, 0, 100)},
    };
    bool ok = ecrire(dossier.filePath(QStringLiteral("texte-vide")), choix(1, 0, false, 0, 0));
    for (const QString &nom : textes.entryList(QDir::Files)) {
        const QByteArray texte = lire(textes.filePath(nom));
        for (const auto &[sorte, octets] : cadrages)
            ok = ok && ecrire(dossier.filePath(nom + QLatin1Char('-') + QLatin1String(sorte)), octets + texte);
    }
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    const QDir corpus(arguments[1]);
    const auto dossier = [&corpus](const char *cible) {
        const QDir d(corpus.filePath(QString::fromLatin1(cible)));
        QDir().mkpath(d.path());
        return d;
    };
    const QDir textes(arguments[2]);
    const QDir blocs(arguments[3]);
    const QMap<QString, QByteArray> imagesDesGraines = ImagesGraines::toutes();
    bool ok = images(dossier("FuzzEnteteJpeg"), imagesDesGraines, true)
        && conteneurs(dossier("FuzzFichierCompresse"), textes)
        && textesCompresses(dossier("FuzzTexteCompresse"), textes) && pages(dossier("FuzzPageFiche"))
        && dispositions(dossier("FuzzPageFiche"), blocs, imagesDesGraines) && reecritures(dossier("FuzzReecritureBloc"))
        && concatenations(dossier("FuzzConcatenationArchive"))
        && remplacements(dossier("FuzzRemplacementFichiers"), blocs, imagesDesGraines);
    ok = ok && basesLues(dossier("FuzzTexteBase"), textes) && collages(dossier("FuzzCollageChamp"))
        && fichiersBase(dossier("FuzzFichierBase"), dossier("FuzzTexteBase"), textes)
        && recherches(dossier("FuzzRechercheArchive"), textes);
    using ImagesGraines::Lecteur;
    const QMap<Lecteur, QMap<QString, QByteArray>> grandes = ImagesGraines::grandes();
    ok = ok && images(dossier("FuzzEnteteJpeg"), grandes.value(Lecteur::Insertion), true);
    const std::pair<const char *, Lecteur> lecteurs[] = {{"FuzzImageMembre", Lecteur::Membre},
                                                         {"FuzzImageInseree", Lecteur::Insertion},
                                                         {"FuzzImagePressePapiers", Lecteur::PressePapiers}};
    for (const auto &[cible, lecteur] : lecteurs)
        ok = ok && images(dossier(cible), imagesDesGraines) && images(dossier(cible), grandes.value(lecteur));
    ok = ok && images(dossier("FuzzSensExif"), ExifGraines::toutes());
    for (const char *cible : {"FuzzConteneurFiche", "FuzzOuvertureFiche", "FuzzLectureFiche"})
        ok = ok && fiches(dossier(cible)) && dispositions(dossier(cible), blocs, imagesDesGraines)
            && clins(dossier(cible));
    QFile dictionnaire(arguments[4]);
    ok = ok && dictionnaire.open(QIODevice::WriteOnly) && dictionnaire.write(DictionnaireListes::texte()) > 0;
    return ok ? 0 : 1;
}
