#include "FenetreTest.h"

#include "archive/CommandeArchive.h"
#include "archive/ConcatenationArchive.h"
#include "archive/Dlg_ArchiveBase.h"
#include "archive/Dlg_ExporterBase.h"
#include "archive/Frm_Base.h"
#include "archive/RechercheArchive.h"
#include "batch/CommandeRemplacement.h"
#include "batch/Frm_ChangerDonnees.h"
#include "compare/Frm_Compare.h"
#include "compare/TextesCompareCopie.h"
#include "export/ConversionsBase.h"
#include "export/Dlg_Separateur.h"
#include "export/Frm_OptionExcel.h"
#include "export/MenuConvertir.h"
#include "joints/CommandeImages.h"
#include "joints/Frm_Zoom.h"
#include "picklists/Dlg_Liste.h"
#include "picklists/Frm_NomValidation.h"
#include "platform/LargeurTitre.h"
#include "settings/Frm_Options.h"
#include "sheet/Frm_Cout.h"
#include "sheet/Frm_Start.h"
#include "sheetfile/Frm_SaveEnCours.h"
#include "sheetpdf/CommandeFichePDF.h"
#include "sheetpdf/Dlg_PDF.h"
#include "sheetpdf/TextesFichePdf.h"
#include "widgets/BoutonOption.h"
#include "widgets/Etiquette.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// A caption as the user reads it: its text, the font it is drawn in, the box the control draws it
// in and where the text lies there, in the control's own coordinates.
struct Legende
{
    QString texte;
    QFont police;
    QRect zone;
    QRect trace;
};

// A button's caption loses its single "&", which only underlines the next letter.
QString sansMnemonique(QString texte)
{
    texte.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texte.remove(u'&');
    texte.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texte;
}

// The text laid out in the zone as the control lays it out, one line or several.
Legende placer(const QString &texte, const QFont &police, const QRect &zone, Qt::Alignment alignement)
{
    return {texte, police, zone, QFontMetrics(police).boundingRect(zone, int(alignement), texte)};
}

std::optional<Legende> legendeEtiquette(const QLabel *l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull() || l->wordWrap())
        return std::nullopt;
    const auto *e = qobject_cast<const Etiquette *>(l);
    const QFont police = e ? e->policeAffichee() : l->font();
    const int marge = l->margin();
    return placer(l->text(), police, l->contentsRect().adjusted(marge, marge, -marge, -marge), l->alignment());
}

std::optional<Legende> legendeBouton(const QAbstractButton *b, QStyle::SubElement contenu, Qt::Alignment alignement)
{
    if (b->text().isEmpty())
        return std::nullopt;
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    return placer(sansMnemonique(b->text()), b->font(), b->style()->subElementRect(contenu, &o, b), alignement);
}

// The style measures a frame's title, in the frame's font or in its bold cut, and places it; what
// runs past the frame's edge is cut.
std::optional<Legende> legendeCadre(const QGroupBox *g)
{
    if (g->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect titre = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QString texte = sansMnemonique(g->title());
    QFont gras = g->font();
    gras.setBold(true);
    const auto ecart = [&](const QFont &f) {
        return std::abs(QFontMetrics(f).horizontalAdvance(texte) - titre.width());
    };
    return Legende{texte, ecart(gras) < ecart(g->font()) ? gras : g->font(), g->rect(), titre};
}

std::optional<Legende> legende(const QWidget *w)
{
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return legendeEtiquette(l);
    if (const auto *c = qobject_cast<const QCheckBox *>(w))
        return legendeBouton(c, QStyle::SE_CheckBoxContents, Qt::AlignLeft | Qt::AlignVCenter);
    if (const auto *r = qobject_cast<const QRadioButton *>(w))
        return legendeBouton(r, QStyle::SE_RadioButtonContents, Qt::AlignLeft | Qt::AlignVCenter);
    if (const auto *p = qobject_cast<const QPushButton *>(w))
        return legendeBouton(p, QStyle::SE_PushButtonContents, Qt::AlignCenter);
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return legendeCadre(g);
    return std::nullopt;
}

// The ink of the part of a one-line caption that says something: the blanks before it, and the
// dots and blanks that fill the line up to its field, are padding that may run under the field.
// A caption of several lines counts whole.
QRect partieLue(const Legende &l)
{
    if (l.texte.contains(u'\n'))
        return l.trace;
    qsizetype debut = 0;
    while (debut < l.texte.size() && l.texte[debut] == u' ')
        ++debut;
    qsizetype fin = l.texte.size();
    while (fin > debut && (l.texte[fin - 1] == u' ' || l.texte[fin - 1] == u'.'))
        --fin;
    const QFontMetricsF m(l.police);
    const QPointF origine(l.trace.left() + m.horizontalAdvance(l.texte.left(debut)), l.trace.top() + m.ascent());
    const QRect encre = m.tightBoundingRect(l.texte.mid(debut, fin - debut)).translated(origine).toRect();
    // The outermost pixels of the ink are the antialiased edges of glyphs that overhang their
    // advance by a fraction of a pixel (a "T" at the start of a line): losing them loses no letter.
    const int x = encre.width() > 2 ? 1 : 0;
    const int y = encre.height() > 2 ? 1 : 0;
    return encre.adjusted(x, y, -x, -y);
}

QString nomDe(const QWidget *w)
{
    return w ? (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
             : QStringLiteral("nothing");
}

// What hides part of the text from the user: the control above it at a point of the text, or the
// edge of a frame that holds it.
std::optional<QString> cache(const QWidget *controle, const QRect &lue)
{
    const QWidget *fenetre = controle->window();
    for (int x = lue.left(); x <= lue.right(); ++x) {
        for (const double hauteur : {0.35, 0.7}) {
            const QPoint p(x, lue.top() + int(lue.height() * hauteur));
            const QWidget *dessus = fenetre->childAt(controle->mapTo(fenetre, p));
            if (dessus == controle)
                continue;
            if (dessus && dessus->isAncestorOf(controle))
                return QStringLiteral("cut by the edge of ") + nomDe(dessus);
            return QStringLiteral("covered by ") + nomDe(dessus);
        }
    }
    return std::nullopt;
}

// Every caption under `racine` that the user cannot read whole, with why.
QStringList legendesIllisibles(const QWidget *racine)
{
    QStringList fautes;
    for (const QWidget *w : racine->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(racine))
            continue;
        const std::optional<Legende> l = legende(w);
        if (!l)
            continue;
        const QString qui = nomDe(w) + QStringLiteral(" \"") + l->texte + QStringLiteral("\": ");
        const QRect lue = partieLue(*l);
        if ((lue & w->rect()).width() < lue.width())
            fautes << qui + QStringLiteral("%1 px wide in %2").arg(lue.width()).arg(l->zone.width());
        else if ((lue & w->rect()).height() < lue.height())
            fautes << qui + QStringLiteral("%1 px high in %2").arg(lue.height()).arg(l->zone.height());
        else if (const std::optional<QString> raison = cache(w, lue))
            fautes << qui + *raison;
    }
    return fautes;
}

// A window whose title bar cannot show its title whole, with why.
QStringList titreCoupe(const QWidget *fenetre)
{
    const bool barreDeTitre = fenetre->isWindow() && fenetre->windowType() != Qt::SplashScreen
        && !fenetre->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (!barreDeTitre || fenetre->width() >= largeurTitre(fenetre->windowTitle()))
        return {};
    return {QStringLiteral("title \"%1\": %2 px wide, %3 needed")
                .arg(fenetre->windowTitle())
                .arg(fenetre->width())
                .arg(largeurTitre(fenetre->windowTitle()))};
}

using Ouverture = std::function<QWidget *(FenetreTest &)>;

QWidget *montrer(QWidget *w)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

// The replacement window on one of its tabs.
Ouverture remplacement(int onglet)
{
    return [onglet](FenetreTest &t) -> QWidget * {
        auto &f = controle<CommandeRemplacement>(t.f, QStringLiteral("CommandeRemplacement"))->Frm_ChangerDonnees();
        controle<QTabBar>(f, QStringLiteral("TabStrip1"))->setCurrentIndex(onglet);
        return montrer(&f);
    };
}

// The sheet with one phase chosen, whose caption the choice sets in bold.
Ouverture phase(int choisie)
{
    return [choisie](FenetreTest &t) -> QWidget * {
        QTest::mouseClick(t.s.Option_Phase[std::size_t(choisie)], Qt::LeftButton);
        return &t.f;
    };
}

// The banner of long commands with one of its texts.
Ouverture banniere(std::function<QString(Langue)> texte)
{
    return [texte](FenetreTest &t) -> QWidget * {
        Frm_SaveEnCours &b = t.s.Frm_SaveEnCours();
        const QString t2 = texte(t.s.str_Language);
        if (!t2.isEmpty())
            b.Label1->setText(t2);
        return montrer(&b);
    };
}

} // namespace

Q_DECLARE_METATYPE(Ouverture)

// Every caption of every window is whole and uncovered, in both languages: the text fits the box
// the control draws it in, and no other control lies over what it says; a title bar has room for
// the window's title.
class TestLegendesLisibles : public QObject
{
    Q_OBJECT

    std::unique_ptr<FenetreTest> m_t;

private slots:
    void cleanup() { m_t.reset(); }

    void fenetres_data()
    {
        QTest::addColumn<Langue>("langue");
        QTest::addColumn<Ouverture>("ouverture");
        const std::pair<const char *, Ouverture> fenetres[] = {
            {"sheet", [](FenetreTest &t) -> QWidget * { return &t.f; }},
            {"sheet, specific parameters",
             [](FenetreTest &t) -> QWidget * {
                 t.s.Frm_ParamStand->hide();
                 t.s.Frm_ParamSpecif->show();
                 return &t.f;
             }},
            {"sheet, phase Proto", phase(0)},
            {"sheet, phase Démarrage", phase(1)},
            {"sheet, PDF banner",
             [](FenetreTest &t) -> QWidget * {
                 t.s.Lbl_FichePDF->setText(TextesFichePdf::BanniereEnCours);
                 t.s.Frm_FichePDFok->show();
                 t.s.Frm_FichePDFok->raise();
                 return t.s.Frm_FichePDFok;
             }},
            {"settings", [](FenetreTest &t) { return montrer(t.s.frmOptions()); }},
            {"cost", [](FenetreTest &t) { return montrer(&t.s.Frm_Cout()); }},
            {"names", [](FenetreTest &t) { return montrer(&t.s.Frm_NomValidation()); }},
            {"list editor", [](FenetreTest &t) { return montrer(&t.s.Dlg_Liste()); }},
            {"archive browser", [](FenetreTest &t) { return montrer(&t.s.commandeArchive().Frm_Base()); }},
            {"archive question",
             [](FenetreTest &t) {
                 Dlg_ArchiveBase &d = t.s.commandeArchive().Dlg_ArchiveBase();
                 d.definirNomFichier(QStringLiteral("Trevolux_125.trvx"));
                 return montrer(&d);
             }},
            {"export banner", [](FenetreTest &t) { return montrer(&t.s.commandeArchive().Dlg_ExporterBase()); }},
            {"column options",
             [](FenetreTest &t) {
                 return montrer(&static_cast<ConversionsBase &>(t.s.commandeArchive().conversions()).Frm_OptionExcel());
             }},
            {"separator",
             [](FenetreTest &t) {
                 return montrer(&t.s.commandeArchive().Frm_Base().findChild<MenuConvertir *>()->Dlg_Separateur());
             }},
            {"comparison", [](FenetreTest &t) { return montrer(new Frm_Compare(&t.f)); }},
            {"replacement, names", remplacement(0)},
            {"replacement, machine", remplacement(1)},
            {"replacement, equipment", remplacement(2)},
            {"replacement, material", remplacement(3)},
            {"replacement, parameters", remplacement(4)},
            {"replacement, validation", remplacement(5)},
            {"batch PDF",
             [](FenetreTest &t) {
                 return montrer(&controle<CommandeFichePDF>(t.f, QStringLiteral("CommandeFichePDF"))->Dlg_PDF());
             }},
            {"zoom", [](FenetreTest &t) { return montrer(&t.s.commandeImages().Frm_Zoom()); }},
            {"save banner", banniere([](Langue) { return QString(); })},
            {"comparison banner", banniere([](Langue) { return TextesCompareCopie::BanniereComparaison; })},
            {"copy banner", banniere([](Langue) { return TextesCompareCopie::BanniereCopie; })},
            {"search banner",
             banniere([](Langue l) { return RechercheArchive::texteBanniere(l).value_or(QString()); })},
            {"merge banner", banniere([](Langue) { return ConcatenationArchive::TexteBanniere; })},
            {"splash",
             [](FenetreTest &t) {
                 t.s.textesFrm_Start();
                 return montrer(t.s.Frm_Start);
             }},
        };
        for (const auto &[nom, ouverture] : fenetres) {
            QTest::addRow("%s, French", nom) << Langue::Fr << ouverture;
            QTest::addRow("%s, English", nom) << Langue::En << ouverture;
        }
    }

    void fenetres()
    {
        QFETCH(Langue, langue);
        QFETCH(Ouverture, ouverture);
        m_t = std::make_unique<FenetreTest>();
        m_t->afficher();
        m_t->s.str_Language = langue;
        m_t->s.ChoixLangue();
        QWidget *fenetre = ouverture(*m_t);
        QVERIFY(fenetre);
        const QStringList fautes = titreCoupe(fenetre) + legendesIllisibles(fenetre);
        QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(u'\n')));
    }
};

QTEST_MAIN(TestLegendesLisibles)
#include "TestLegendesLisibles.moc"
