/*
 * Keeps, for each sheet added, its first floor and the texts its fields show, in matching order.
 * Each call replays every sheet in turn. It reads the file and writes the working files with the
 * pictures decoded into the one shared list of images. It then puts back each field's text and,
 * when a settings path was given, replaces that file.
 */
#include "PlancherFenetre.h"

#include "SondeForm1.h"
#include "platform/EcritureAtomique.h"
#include "widgets/BoiteCombo.h"

#include <QFile>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// The window's field boxes, in the order they are filled.
QList<QLineEdit *> boitesChamps(const SondeForm1 &s)
{
    QList<QLineEdit *> boites;
    for (BoiteCombo *b : s.Combo)
        boites.append(b->lineEdit());
    for (BoiteCombo *b : s.ComboMAG)
        boites.append(b->lineEdit());
    return boites << s.TB_Resistivite << s.TB_Inductance;
}

} // namespace

PlancherFenetre::PlancherFenetre(const SondeForm1 &s, const QString &reglages)
    : m_boites(boitesChamps(s))
    , m_reglages(reglages)
{}

void PlancherFenetre::ajouter(const QString &fiche, const QString &dossierTemp)
{
    m_planchers.emplace_back(fiche, dossierTemp, PlancherOuverture::Photos::Decodees);
    QStringList textes;
    for (const QLineEdit *b : m_boites)
        textes.append(b->text());
    m_textes.push_back(textes);
}

void PlancherFenetre::operator()() const
{
    // Read once, before the loop, so each sheet rewrites the same bytes and the settings end as
    // they began.
    QByteArray octetsReglages;
    if (!m_reglages.isEmpty()) {
        QFile lu(m_reglages);
        if (lu.open(QIODevice::ReadOnly))
            octetsReglages = lu.readAll();
    }
    for (std::size_t i = 0; i < m_planchers.size(); ++i) {
        m_planchers[i](m_images);
        for (qsizetype c = 0; c < m_boites.size(); ++c) {
            // With signals blocked the fields' change handlers do not run, so only the text set is
            // timed.
            const QSignalBlocker muet(m_boites[c]);
            m_boites[c]->setText(m_textes[i][c]);
        }
        if (!m_reglages.isEmpty() && !ecrireFichierAtomique(m_reglages, octetsReglages))
            qFatal("cannot replace %s", qPrintable(m_reglages));
    }
}
