#include "Dlg_ArchiveBase.h"

#include "LibellesArchiveBase.h"

#include "platform/LargeurTitre.h"

#include "widgets/LegendeAjustee.h"
#include "widgets/PoliceConception.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int LongueurNomAffiche = 40;
const QSize TailleConception = enPixels(0, 0, 5535, 1575).size();

QLabel *etiquette(QWidget *parent, const char *nom, const QRect &place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(nom));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(policeConception(Police::SansSerif, 9.75, false));
    label->setGeometry(place);
    return label;
}

QPushButton *bouton(QWidget *parent, const char *nom, const QRect &place)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(nom));
    b->setFont(policeConception(Police::SansSerif, 8.25, true));
    b->setGeometry(place);
    return b;
}

} // namespace

Dlg_ArchiveBase::Dlg_ArchiveBase(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_question(etiquette(this, "Label1", enPixels(120, 120, 4095, 255)))
    , m_nomFichier(etiquette(this, "Lbl_NomFichier", enPixels(120, 480, 4095, 255)))
    , m_base(etiquette(this, "Label2", enPixels(120, 840, 4095, 255)))
    , m_oui(bouton(this, "OKButton", enPixels(4200, 120, 1215, 375)))
    , m_non(bouton(this, "CancelButton", enPixels(4200, 600, 1215, 375)))
    , m_nePlusAfficher(new QCheckBox(this))
{
    setObjectName(QStringLiteral("Dlg_ArchiveBase"));
    // The design's font, in pixels, so that the captions fit the boxes drawn for them.
    setFont(policeConception(Police::SansSerif, 8.25, false));
    setFixedSize(TailleConception);
    const QIcon icone = style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    setWindowIcon(icone);

    m_nePlusAfficher->setObjectName(QStringLiteral("Chk_AfficheArchivage"));
    m_nePlusAfficher->setGeometry(enPixels(120, 1200, 4695, 375));

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image2"));
    image->setGeometry(enPixels(4890, 1080, 525, 480));
    image->setPixmap(icone.pixmap(image->size()));

    setTabOrder(m_oui, m_non);
    setTabOrder(m_non, m_nePlusAfficher);
    m_oui->setFocus();

    connect(m_oui, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_non, &QPushButton::clicked, this, &QDialog::reject);
    appliquer(LibellesArchiveBase::Conception);
}

void Dlg_ArchiveBase::Caption_ArchiveBase_Fr()
{
    appliquer(LibellesArchiveBase::Francais);
}

void Dlg_ArchiveBase::Caption_ArchiveBase_En()
{
    appliquer(LibellesArchiveBase::Anglais);
}

void Dlg_ArchiveBase::definirNomFichier(const QString &nom)
{
    m_nomFichier->setText(nom.left(LongueurNomAffiche));
}

bool Dlg_ArchiveBase::nePlusAfficher() const
{
    return m_nePlusAfficher->isChecked();
}

void Dlg_ArchiveBase::definirNePlusAfficher(bool coche)
{
    m_nePlusAfficher->setChecked(coche);
}

// Every way out but "Oui" (the close box, the system closing the window) answers "Non".
void Dlg_ArchiveBase::done(int resultat)
{
    m_reponse = resultat == QDialog::Accepted;
    QDialog::done(resultat);
}

void Dlg_ArchiveBase::keyPressEvent(QKeyEvent *evenement)
{
    if (evenement->key() == Qt::Key_Escape) {
        evenement->accept();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

// The title names the database ("Archiving in the database ArchivePA.trvd"): the window grows to
// the right to show it whole, its controls where the design puts them.
void Dlg_ArchiveBase::changeEvent(QEvent *evenement)
{
    QDialog::changeEvent(evenement);
    if (evenement->type() == QEvent::WindowTitleChange)
        elargirAuTitre(*this, TailleConception.width());
}

void Dlg_ArchiveBase::appliquer(const LibellesArchiveBase &libelles)
{
    setWindowTitle(libelles.titre);
    m_question->setText(libelles.question);
    m_base->setText(libelles.base);
    m_nePlusAfficher->setText(libelles.nePlusAfficher);
    // The installed font is wider than the design's: the box's caption takes the largest size of
    // it that keeps the caption whole.
    m_nePlusAfficher->setFont(policeQuiTient(font(), libelles.nePlusAfficher, largeurLegendeCase(m_nePlusAfficher)));
    m_oui->setText(libelles.oui);
    m_non->setText(libelles.non);
}
