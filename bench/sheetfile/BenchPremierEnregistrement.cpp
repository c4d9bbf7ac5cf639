// The first save of a sheet through the main window after a photo was inserted, and after the
// sheet was opened: each picture that is new since the last save is turned into its BMP member,
// which the other save benchmarks, saving the same pictures every turn, never time. Each turn of
// the product is made the first by an insertion, or an opening, before it, untimed. The floor is
// the least such a save needs: the new pictures turned once into their members' rows by the image
// library's own drawing into blue, green and red, straight in the sheet file's bytes, which are
// kept from turn to turn as the product keeps its pictures' bytes, then written atomically and
// flushed (PlancherFichier.h).
//   build-bench/bench/sheetfile/BenchPremierEnregistrement [-platform offscreen]

#include "Alternance.h"
#include "FenetreBanc.h"
#include "PhotoBruitee.h"
#include "PlancherFichier.h"
#include "SondeForm1.h"
#include "joints/LectureBmp.h"
#include "platform/LectureFichier.h"
#include "sheetfile/ConteneurFiche.h"

#include <QAction>
#include <QApplication>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

constexpr int Tours = 15;

// The sheet file's bytes, in which the floor lays the rows of the pictures it turns.
class PlancherPremierEnregistrement
{
public:
    PlancherPremierEnregistrement(const QString &fiche, const QString &destination)
        : m_destination(destination)
    {
        Resultat<QByteArray> lu = lireFichier(fiche, ConteneurFiche::TailleMax);
        if (!lu.ok())
            qFatal("the sheet could not be read back");
        m_octets = std::move(*lu.valeur);
        const auto vues = ConteneurFiche::vues(m_octets);
        if (!vues)
            qFatal("the sheet is no sheet file");
        for (int i = 0; i < 3; ++i) {
            for (const VueMembre &v : *vues) {
                if (v.nom == MembreFiche::image(i))
                    m_rangees[std::size_t(i)] = v.donnees.data() - m_octets.constData() + LectureBmp::Entetes;
            }
        }
        m_octets.detach();
    }

    // Writes the sheet with these pictures turned into their members. The rows stand in the
    // picture's order, from the top: the bitmap's, from the bottom, costs a conversion nothing, but
    // the image library turns a picture over only through its transformed drawing, slower than the
    // conversion itself. Its rows, padded to four bytes, are the bitmap's.
    void operator()(const std::vector<std::pair<int, QImage>> &nouvelles)
    {
        for (const auto &[membre, image] : nouvelles) {
            QImage rangees(reinterpret_cast<uchar *>(m_octets.data() + m_rangees[std::size_t(membre)]), image.width(),
                           image.height(), LectureBmp::octetsParLigne(image.width()), QImage::Format_BGR888);
            QPainter peintre(&rangees);
            peintre.setCompositionMode(QPainter::CompositionMode_Source);
            peintre.drawImage(0, 0, image);
        }
        ecrireCommeEnregistrement(m_octets, m_destination);
    }

private:
    QString m_destination;
    QByteArray m_octets;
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
    if (!QImageWriter(photo, "jpeg").write(photoBruitee(1600, 1200, 3)))
        qFatal("the photo could not be written");
    enregistrerPuisRelire(fenetre.banc, fenetre.f, chemin);
    const auto enregistrer = [&fenetre] { enregistrerFiche(fenetre.f); };
    PlancherPremierEnregistrement plancher(chemin, fenetre.banc.chemin(QStringLiteral("Copie.trvx")));
    const auto images = [&s](std::initializer_list<int> membres) {
        std::vector<std::pair<int, QImage>> nouvelles;
        for (const int membre : membres)
            nouvelles.emplace_back(membre, s.Frm_Donnees.ImageSave[std::size_t(membre)]);
        return nouvelles;
    };
    std::printf("Sheet with two 727 x 545 photos and a logo, saved through the window, medians of %d turns each\n",
                Tours);

    QAction *inserer = s.mnu(QStringLiteral("mnuImageAssemblage"));
    const auto insererPhoto = [&] {
        fenetre.dialogues.choisir(photo);
        inserer->trigger();
    };
    imprimerComparaison("first save after a photo was inserted",
                        alterner(Tours, insererPhoto, enregistrer, [&] { plancher(images({0})); }), 1.8);

    const auto ouvrir = [&] {
        if (!s.lisOpen(chemin))
            qFatal("the reading failed");
    };
    imprimerComparaison("first save after the sheet was opened",
                        alterner(Tours, ouvrir, enregistrer,
                                 [&] {
                                     plancher(images({0, 1, 2}));
                                 }),
                        1.8);
    return 0;
}
