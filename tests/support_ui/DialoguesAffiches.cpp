#include "DialoguesAffiches.h"

#include "GuetOuverture.h"
#include "Utilisateur.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

namespace {

// A colour none of the program's windows paints, nor makes by blending two of its own.
constexpr QRgb kCouleur = qRgb(0x21, 0x9e, 0x5b);

// How long a dialog may take to show whole on the screen.
constexpr int kDelaiAffichage = 10000; // ms

// The pixels of the dialog's colour that the screen shows in that area.
qsizetype pixelsDuDialogue(const QRect &zone)
{
    const QImage ecran = QGuiApplication::primaryScreen()
                             ->grabWindow(0, zone.x(), zone.y(), zone.width(), zone.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    qsizetype n = 0;
    for (int y = 0; y < ecran.height(); ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(ecran.constScanLine(y));
        for (int x = 0; x < ecran.width(); ++x)
            n += qRgb(qRed(ligne[x]), qGreen(ligne[x]), qBlue(ligne[x])) == kCouleur;
    }
    return n;
}

// A dialog the size of a file dialog, in the colour, that Enter closes as it comes up.
class Remplacant final : public QDialog
{
public:
    explicit Remplacant(QWidget *parent)
        : QDialog(parent)
    {
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(kCouleur));
        setPalette(p);
        setAutoFillBackground(true);
        resize(480, 320);
    }

protected:
    void keyReleaseEvent(QKeyEvent *evenement) override
    {
        if (evenement->key() == Qt::Key_Return)
            accept();
    }
};

} // namespace

DialoguesAffiches::DialoguesAffiches(DialoguesScriptes &script)
    : m_script(script)
    , m_precedents(&dialogues())
{
    installerDialogues(this);
}

DialoguesAffiches::~DialoguesAffiches()
{
    GuetOuverture::arreter();
    installerDialogues(m_precedents);
}

int DialoguesAffiches::message(const Message &message)
{
    montrer();
    return m_script.message(message);
}

QStringList DialoguesAffiches::fichiers(const DialogueFichier &dialogue)
{
    montrer();
    return m_script.fichiers(dialogue);
}

QString DialoguesAffiches::saisie(const BoiteSaisie &saisie)
{
    montrer();
    return m_script.saisie(saisie);
}

// The dialog shown over the active window until the screen shows it whole, then closed by the
// user's Enter, which the display hands to it as to a real one; the watch of the work's file set
// once it has gone.
void DialoguesAffiches::montrer()
{
    GuetOuverture::arreter();
    // Without a window manager, the window a dialog was over is not made active again at once.
    if (QWidget *active = QApplication::activeWindow())
        m_fenetre = active;
    // Over no window, a dialog would leave nothing the program has to repaint.
    if (!m_fenetre) {
        ++m_nonVus;
        return;
    }
    Remplacant remplacant(m_fenetre);
    QTimer regard;
    regard.setInterval(10);
    QTimer::singleShot(kDelaiAffichage, &remplacant, [&remplacant] { remplacant.reject(); });
    QObject::connect(&regard, &QTimer::timeout, &remplacant, [&regard, &remplacant] {
        const QRect zone = remplacant.geometry();
        if (pixelsDuDialogue(zone) < qsizetype(zone.width()) * zone.height())
            return;
        regard.stop();
        Utilisateur::frapper(Qt::Key_Return, {}, remplacant.windowHandle());
    });
    regard.start();
    if (remplacant.exec() != QDialog::Accepted)
        ++m_nonVus;
    const QRect zone = remplacant.geometry();
    const int rang = m_montres++;
    GuetOuverture::guetter(m_guet, [this, rang, zone](const QString &ouvert) {
        m_releves.append({rang, ouvert, pixelsDuDialogue(zone)});
    });
}
