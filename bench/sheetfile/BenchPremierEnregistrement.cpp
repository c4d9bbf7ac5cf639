// The first save of a sheet through the main window after a photo was inserted, and after the
// sheet was opened: each picture that is new since the last save is turned into its BMP member,
// which the other save benchmarks, saving the same pictures every turn, never time. Each turn of
// the product is made the first by an insertion, or an opening, before it, untimed. The floor is
// the least such a save needs: the sheet file's bytes, kept from turn to turn as the product keeps
// its pictures' bytes, written as the working files and then atomically and flushed
// (PlancherFichier.h), after the photo inserted is turned into its member's rows by the fastest
// loop of the machine. The pictures of a sheet just opened are those its members hold: neither
// side turns any of them. Each floor's file is checked to hold the bytes the product saved.
//   build-bench/bench/sheetfile/BenchPremierEnregistrement [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PhotoBruitBleu.h"
#include "PlancherFichier.h"
#include "SondeForm1.h"
#include "images/LectureBmp.h"
#include "platform/LectureFichier.h"
#include "sheetfile/ConteneurFiche.h"

#include <QAction>
#include <QApplication>
#include <QImageWriter>

#include <cstdio>
#include <cstring>
#include <vector>

#include <immintrin.h>

namespace {

constexpr int Tours = 15;

// One row of 32-bit pixels as a bitmap's: blue, green, red. Thirty-two bytes are read and stored
// at a time, the last store passing the row's pixels by eight bytes: rows of `largeur` pixels of
// eleven or more.
[[gnu::target("avx2")]] int avx2(const uchar *source, uchar *cible, int largeur)
{
    const __m256i octets = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, 0, 1, 2, 4, 5, 6, 8,
                                            9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i mots = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    int x = 0;
    for (; x + 11 <= largeur; x += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(source + 4 * x));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(cible + 3 * x),
                            _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, octets), mots));
    }
    return x;
}

// The rows of a picture of 32 bits a pixel as the bitmap holds them, from the bottom up; the zeros
// that pad each row to four bytes are in the bytes already. The fastest loop for it on this
// machine: AVX2's, where the processor has it.
void rangeesBmp(const QImage &image, uchar *rangees)
{
    if (image.format() != QImage::Format_RGB32)
        qFatal("the floor turns pictures of 32 bits a pixel only");
    static const bool vecteurs = __builtin_cpu_supports("avx2");
    const int largeur = image.width();
    const qsizetype pas = LectureBmp::octetsParLigne(largeur);
    for (int y = image.height() - 1; y >= 0; --y, rangees += pas) {
        const uchar *source = image.constScanLine(y);
        int x = vecteurs ? avx2(source, rangees, largeur) : 0;
        for (; x < largeur; ++x)
            std::memcpy(rangees + 3 * x, source + 4 * x, 3);
    }
}

// The sheet file's bytes, in which the floor lays the rows of the pictures it turns.
class PlancherPremierEnregistrement
{
public:
    PlancherPremierEnregistrement(const QString &fiche, const QString &dossier, const QString &destination)
        : m_destination(destination)
        , m_octets(lu(fiche))
        , m_travail(m_octets, dossier)
    {
        for (int i = 0; i < 3; ++i) {
            for (const FichiersTravail::Membre &m : m_travail.membres()) {
                if (m.nom == MembreFiche::image(i))
                    m_rangees[std::size_t(i)] = m.debut + LectureBmp::Entetes;
            }
        }
        m_octets.detach();
    }

    // Writes the sheet with these pictures turned into their members' rows; the others are the
    // bytes read, as a picture unchanged since its sheet was read is.
    void operator()(const std::vector<std::pair<int, QImage>> &nouvelles)
    {
        for (const auto &[membre, image] : nouvelles)
            rangeesBmp(image, reinterpret_cast<uchar *>(m_octets.data() + m_rangees[std::size_t(membre)]));
        ecrireCommeEnregistrement(m_octets, m_travail, m_destination);
    }

    // The bytes the floor wrote last are those of the product's last save, `enregistree`.
    void comparer(const QString &enregistree) const
    {
        const Resultat<QByteArray> lu = lireFichier(enregistree, ConteneurFiche::TailleMax);
        if (!lu.ok() || *lu.valeur != m_octets)
            qFatal("the floor's sheet is not the one the window saved");
    }

private:
    static QByteArray lu(const QString &fiche)
    {
        Resultat<QByteArray> lu = lireFichier(fiche, ConteneurFiche::TailleMax);
        if (!lu.ok())
            qFatal("the sheet could not be read back");
        return std::move(*lu.valeur);
    }

    QString m_destination;
    QByteArray m_octets;
    FichiersTravail m_travail;
    std::array<qsizetype, 3> m_rangees{};
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FenetreBanc fenetre;
    const SondeForm1 &s = fenetre.s;
    const QString chemin = fenetre.banc.chemin(QStringLiteral("Trevolux_42.trvx"));
    const QString photo = fenetre.banc.chemin(QStringLiteral("photo.jpg"));
    const auto ecrirePhoto = [&photo](quint32 graine) {
        if (!QImageWriter(photo, "jpeg").write(photoBruitBleu(1600, 1200, graine)))
            qFatal("the photo could not be written");
    };
    enregistrerPuisRelire(fenetre.banc, fenetre.f, chemin);
    const auto enregistrer = [&fenetre] { enregistrerFiche(fenetre.f); };
    QAction *inserer = s.mnu(QStringLiteral("mnuImageAssemblage"));
    const auto insererPhoto = [&] {
        fenetre.dialogues.choisir(photo);
        inserer->trigger();
    };
    // The floor starts from the sheet as the turns save it, with another photo inserted, whose
    // rows the photo of the turns must replace.
    ecrirePhoto(4);
    insererPhoto();
    enregistrer();
    PlancherPremierEnregistrement plancher(chemin, fenetre.banc.dossierTemp(),
                                           fenetre.banc.chemin(QStringLiteral("Copie.trvx")));
    ecrirePhoto(3);
    const auto images = [&s](std::initializer_list<int> membres) {
        std::vector<std::pair<int, QImage>> nouvelles;
        for (const int membre : membres)
            nouvelles.emplace_back(membre, s.Frm_Donnees.ImageSave[std::size_t(membre)].image);
        return nouvelles;
    };
    std::printf("Sheet with two 727 x 545 photos and a logo, saved through the window, medians of %d turns each\n",
                Tours);

    imprimerComparaison("first save after a photo was inserted",
                        alterner(Tours, insererPhoto, enregistrer, [&] { plancher(images({0})); }), 1.8);
    plancher.comparer(chemin);

    const auto ouvrir = [&] {
        if (!s.lisOpen(chemin))
            qFatal("the reading failed");
    };
    imprimerComparaison("first save after the sheet was opened",
                        alterner(Tours, ouvrir, enregistrer, [&] { plancher({}); }), 1.8);
    plancher.comparer(chemin);
    return 0;
}
