#include "AllocationsRefusees.h"
#include "EnvironnementTest.h"
#include "ImageEncodee.h"
#include "ImageLibrairie.h"

#include "images/DecodeurJpeg.h"
#include "images/DecodeurPng.h"
#include "images/OctetsImage.h"

#include <QTest>

#include <memory>
#include <new>
#include <optional>

namespace {

// What one reading by a decoder gave: the picture whole, or its memory refused (thrown or noted
// by the decoder), or neither: a failure the decoder took for damage.
struct Issue
{
    bool entiere = false;
    bool memoireRefusee = false;
};

// The picture's memory, of the size and format the decoder gives, made before any refusal: the
// readings take it from their caller.
template <typename Decodeur>
QImage memoireImage(OctetsImage &octets)
{
    Decodeur d(octets);
    if (!d.lireEntete())
        return {};
    if constexpr (std::is_same_v<Decodeur, DecodeurJpeg>)
        return QImage(d.tailleDecodee(d.entete().taille), d.format());
    else
        return QImage(d.taille(), d.format());
}

template <typename Decodeur>
bool decoder(Decodeur &d, QImage &image)
{
    if (!d.lireEntete())
        return false;
    if constexpr (std::is_same_v<Decodeur, DecodeurJpeg>)
        return d.tailleDecodee(d.entete().taille) == image.size() && d.decoder(image) == DecodeurJpeg::Issue::Entiere;
    else
        return d.decoder(image);
}

// A whole reading, its decoder made, the header read and every row decoded into `image`, the
// allocations of this thread refused from the `premiere`-th on (none for 0); their count to
// *demandees.
template <typename Decodeur>
Issue lire(OctetsImage &octets, QImage &image, int premiere, int *demandees = nullptr)
{
    Issue issue;
    const AllocationsRefusees refus(premiere);
    try {
        Decodeur d(octets);
        issue.entiere = decoder(d, image);
        issue.memoireRefusee = d.memoireRefusee();
    } catch (const std::bad_alloc &) {
        issue.memoireRefusee = true;
    }
    if (demandees)
        *demandees = refus.demandees();
    return issue;
}

} // namespace

// Every call into the JPEG and PNG libraries that may allocate runs under their error handler, and
// a decoder that fails for memory says so: whichever of a reading's allocations the system
// refuses, from the decoder's making to its last row, the reading ends with the picture whole or
// with its memory refused, never aborted by the library, never taken for damage. From memory and
// from a file, whose pieces are the decoder's own allocations too.
class TestAllocationsDecodeurs : public QObject
{
    Q_OBJECT

private slots:
    void chaqueAllocationRefusee_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("jpeg");
        QTest::addColumn<bool>("fichier");
        const QImage photo = degrade(QSize(160, 120));
        const QImage trait = photo.convertToFormat(QImage::Format_Mono);
        const struct
        {
            const char *nom;
            QByteArray octets;
            bool jpeg;
        } images[] = {
            {"baseline JPEG", imageEncodee(photo, "jpeg"), true},
            {"progressive JPEG", jpegProgressif(photo), true},
            {"JPEG with restart markers", jpegLibrairie(photo, CodageJpeg::Redemarrages), true},
            {"PNG", imageEncodee(photo, "png"), false},
            {"interlaced PNG", pngEntrelace(photo), false},
            {"PNG of 16 bits a channel", pngDeSorte(6, 16, false, false).octets, false},
            {"PNG of one bit a pixel", imageEncodee(trait, "png"), false},
        };
        for (const auto &i : images) {
            QTest::addRow("%s, from memory", i.nom) << i.octets << i.jpeg << false;
            QTest::addRow("%s, from a file", i.nom) << i.octets << i.jpeg << true;
        }
    }
    void chaqueAllocationRefusee()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, jpeg);
        QFETCH(bool, fichier);
        if (!AllocationsRefusees::possible())
            QSKIP("the sanitizer's allocator stands where the test's refuses allocations");
        EnvironnementTest env;
        const QString chemin = env.chemin(QStringLiteral("photo"));
        ecrireOctets(chemin, octets);
        const auto source = [&]() -> std::unique_ptr<OctetsImage> {
            if (fichier)
                return std::make_unique<OctetsImage>(std::move(*OctetsImage::ouvrir(chemin).valeur));
            return std::make_unique<OctetsImage>(octets);
        };
        const auto lireAvecRefus = [&](QImage &image, int premiere, int *demandees) {
            const std::unique_ptr<OctetsImage> o = source();
            return jpeg ? lire<DecodeurJpeg>(*o, image, premiere, demandees)
                        : lire<DecodeurPng>(*o, image, premiere, demandees);
        };
        const std::unique_ptr<OctetsImage> entete = source();
        const QImage vide = jpeg ? memoireImage<DecodeurJpeg>(*entete) : memoireImage<DecodeurPng>(*entete);
        QVERIFY(!vide.isNull());

        QImage attendue = vide.copy();
        int allocations = 0;
        const Issue libre = lireAvecRefus(attendue, 0, &allocations);
        QVERIFY(libre.entiere && !libre.memoireRefusee);
        QVERIFY(allocations > 0);
        for (int premiere = 1; premiere <= allocations; ++premiere) {
            QImage image = vide.copy();
            const Issue issue = lireAvecRefus(image, premiere, nullptr);
            QVERIFY2(
                issue.entiere || issue.memoireRefusee,
                qPrintable(
                    QStringLiteral("allocation %1 of %2 refused: taken for damage").arg(premiere).arg(allocations)));
            if (issue.entiere && !issue.memoireRefusee)
                QCOMPARE(image, attendue);
        }
    }
};

QTEST_GUILESS_MAIN(TestAllocationsDecodeurs)
#include "TestAllocationsDecodeurs.moc"
