#include "BoiteCombo.h"

#include "ListeCalculee.h"
#include "VueLignesUniformes.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyle>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {

bool avant(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

bool changeEntree(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

// One palette for all the boxes of the same colours (see paintEvent); the sheet has a handful.
const QPalette &paletteCommune(const QPalette &palette)
{
    static QList<QPalette> communes;
    auto trouvee = std::find(communes.cbegin(), communes.cend(), palette);
    if (trouvee == communes.cend())
        trouvee = communes.insert(communes.cend(), palette);
    return *trouvee;
}

// A box made editable gives its line edit a completer over its list, unless the line edit has one
// already: that completer's model follows every signal of the list's, and making it costs more
// than the rest of the box, 72 times when the sheet starts. The boxes complete nothing, so their
// line edits are lent this one until they are in their box.
QCompleter *completerPrete()
{
    static QPointer<QCompleter> prete;
    if (!prete) {
        prete = new QCompleter(QCoreApplication::instance());
        // Inline: taking it away again then makes no popup list for it.
        prete->setCompletionMode(QCompleter::InlineCompletion);
    }
    return prete;
}

} // namespace

BoiteCombo::BoiteCombo(QWidget *parent)
    : QComboBox(parent)
    , m_modele(std::make_unique<QStringListModel>())
{
    // The lists are texts only, some of thousands of numbers that several boxes share: a list
    // model keeps them as one shared list, where the default model makes an object per item.
    setModel(m_modele.get());
    // As setEditable(true), but the line edit comes with a completer already, so that the box
    // does not make one of its own only to have it taken away below.
    auto *edition = new QLineEdit(this);
    edition->setCompleter(completerPrete());
    setLineEdit(edition);
    // setEditable() sizes a box that has no size yet, measured as before its list is set up.
    if (!testAttribute(Qt::WA_Resized))
        resize(QComboBox::sizeHint());
    setInsertPolicy(QComboBox::NoInsert);
    // A typed value is the user's own: no completion rewrites it.
    setCompleter(nullptr);

    connect(this, &QComboBox::activated, this, &BoiteCombo::activation);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_choisi = false;
        m_saisie = true;
        emit change();
    });
}

// The models go before the box: QComboBox then holds an empty model of its own.
BoiteCombo::~BoiteCombo() = default;

QString BoiteCombo::texte() const
{
    return lineEdit()->text();
}

void BoiteCombo::setTexte(const QString &texte)
{
    if (texte == lineEdit()->text())
        return;
    lineEdit()->setText(texte);
    m_choisi = false;
    m_saisie = false;
    emit change();
}

void BoiteCombo::oublierSaisie()
{
    poserTexteEdition(lineEdit()->text());
    m_choisi = false;
}

// The line edit as QLineEdit::setText leaves it (the text, the cursor at its end, nothing
// selected, modified or to undo), without laying the text out again when it is so already. A
// read-only line edit says it has nothing to undo, whatever it holds: it has nothing when it was
// not edited since its text was last set.
void BoiteCombo::poserTexteEdition(const QString &texte)
{
    const QLineEdit *e = lineEdit();
    const bool sansHistorique = e->isReadOnly() ? !m_saisie : !e->isUndoAvailable() && !e->isRedoAvailable();
    const bool telQuel = e->text() == texte && e->cursorPosition() == texte.size() && !e->hasSelectedText()
        && !e->isModified() && sansHistorique;
    if (!telQuel)
        lineEdit()->setText(texte);
    m_saisie = false;
}

int BoiteCombo::indexListe() const
{
    return m_choisi ? currentIndex() : -1;
}

void BoiteCombo::setIndexListe(int index)
{
    if (index == -1) {
        {
            const QSignalBlocker bloqueur(this);
            setCurrentIndex(-1);
        }
        lineEdit()->clear();
        m_choisi = false;
        return;
    }
    if (index < 0 || index >= count())
        return;
    if (index != currentIndex()) {
        const QSignalBlocker bloqueur(this);
        setCurrentIndex(index);
    }
    // Chosen again after the text was typed over: the entry's text comes back.
    poserTexteEdition(itemText(index));
    m_choisi = true;
    emit clic();
}

QStringList BoiteCombo::elements() const
{
    if (!m_calculee)
        return m_modele->stringList();
    QStringList liste;
    liste.reserve(m_calculee->rowCount());
    for (int i = 0; i < m_calculee->rowCount(); ++i)
        liste.append(m_calculee->texte(i));
    return liste;
}

// The index keeps the list it was made from: while it holds it, any change of the model's list
// copies the list first, so another list's data tells the index is out of date, whatever changed
// the list and without a signal to follow in each of the window's boxes.
int BoiteCombo::dernierIndexDe(const QString &texte) const
{
    const QStringList liste = elements();
    if (liste.constData() != m_listeIndexee.constData() || liste.size() != m_listeIndexee.size()) {
        m_derniers.clear();
        m_derniers.reserve(liste.size());
        for (int i = 0; i < int(liste.size()); ++i)
            m_derniers.insert(liste[i], i);
        m_listeIndexee = liste;
    }
    return m_derniers.value(texte, -1);
}

template <typename F>
void BoiteCombo::sansEffet(F &&modification)
{
    QLineEdit *edition = lineEdit();
    const QString texteAvant = edition->text();
    const int curseur = edition->cursorPosition();
    const QSignalBlocker bloqueur(this);
    const QSignalBlocker bloqueurEdition(edition);
    modification();
    // Qt chooses the first item of a list that was empty; the text and the choice stay ours.
    if (!m_choisi && currentIndex() != -1)
        setCurrentIndex(-1);
    if (edition->text() != texteAvant) {
        edition->setText(texteAvant);
        edition->setCursorPosition(curseur);
    }
}

int BoiteCombo::placeTriee(const QString &element) const
{
    int bas = 0;
    int haut = count();
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        if (avant(element, itemText(milieu)))
            haut = milieu;
        else
            bas = milieu + 1;
    }
    return bas;
}

void BoiteCombo::ajouterElement(const QString &element)
{
    materialiser();
    sansEffet([&] { insertItem(m_triee ? placeTriee(element) : count(), element); });
}

void BoiteCombo::ajouterElements(const QStringList &elements)
{
    materialiser();
    sansEffet([&] {
        if (count() == 0) {
            // An empty list takes the whole list at once, its texts shared with the caller's.
            QStringList liste = elements;
            if (m_triee)
                std::stable_sort(liste.begin(), liste.end(), avant);
            m_modele->setStringList(liste);
        } else if (!m_triee) {
            insertItems(count(), elements);
        } else {
            for (const QString &e : elements)
                insertItem(placeTriee(e), e);
        }
    });
}

void BoiteCombo::poserListeCalculee(int nombre, std::function<QString(int)> texte, int plusLong)
{
    m_choisi = false;
    // Its drop-down places the rows by arithmetic, the box's delegate drawing them; the box keeps
    // it for its later lists.
    if (!dynamic_cast<VueLignesUniformes *>(view())) {
        QAbstractItemDelegate *delegue = itemDelegate();
        delegue->setParent(this); // the view it belonged to goes
        setView(new VueLignesUniformes);
        setItemDelegate(delegue);
    }
    sansEffet([&] {
        m_modele->setStringList({});
        auto calculee = std::make_unique<ListeCalculee>(nombre, std::move(texte), plusLong);
        setModel(calculee.get());
        m_calculee = std::move(calculee);
    });
}

void BoiteCombo::materialiser()
{
    if (!m_calculee)
        return;
    m_modele->setStringList(elements());
    retirerListeCalculee();
}

// Back to the list model, which holds the computed items or none; the entry chosen stays chosen.
void BoiteCombo::retirerListeCalculee()
{
    const int choisi = currentIndex();
    sansEffet([&] {
        setModel(m_modele.get());
        if (m_choisi)
            setCurrentIndex(choisi);
        m_calculee.reset();
    });
}

void BoiteCombo::remplacerElement(int index, const QString &element)
{
    materialiser();
    if (index >= 0 && index < count())
        sansEffet([&] { setItemText(index, element); });
}

void BoiteCombo::retirerElement(int index)
{
    materialiser();
    if (index < 0 || index >= count())
        return;
    if (m_choisi && index == currentIndex())
        m_choisi = false;
    sansEffet([&] { removeItem(index); });
}

void BoiteCombo::vider()
{
    const bool avaitTexte = !lineEdit()->text().isEmpty();
    if (m_calculee)
        retirerListeCalculee();
    {
        const QSignalBlocker bloqueur(this);
        const QSignalBlocker bloqueurEdition(lineEdit());
        clear();
        lineEdit()->clear();
    }
    m_choisi = false;
    if (avaitTexte)
        emit change();
}

void BoiteCombo::setVerrouille(bool verrouille)
{
    m_verrouille = verrouille;
    lineEdit()->setReadOnly(verrouille);
}

void BoiteCombo::activation(int index)
{
    // Qt takes a typed text that equals an item as that item when Enter is pressed or the box is
    // left; the entry was typed, not chosen.
    if (m_finEdition || index < 0)
        return;
    m_choisi = true;
    emit clic();
}

// Qt makes a box's popup list (a view in a frame of its own) as soon as the box's size policy or
// font is set, which costs more than the rest of the box; most boxes of the sheet are never
// opened in a session. The list is set up when the box is first measured or opened instead.
void BoiteCombo::preparerListe()
{
    if (m_listePrete)
        return;
    m_listePrete = true;
    // Long lists (9999 items) must not be measured item by item to size the box.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *liste = qobject_cast<QListView *>(view()))
        liste->setUniformItemSizes(true);
}

QSize BoiteCombo::sizeHint() const
{
    const_cast<BoiteCombo *>(this)->preparerListe();
    return QComboBox::sizeHint();
}

QSize BoiteCombo::minimumSizeHint() const
{
    const_cast<BoiteCombo *>(this)->preparerListe();
    return QComboBox::minimumSizeHint();
}

void BoiteCombo::showPopup()
{
    if (m_verrouille)
        return;
    preparerListe();
    elargirListe();
    QComboBox::showPopup();
}

// Qt opens the list as wide as the box, which cuts the items longer than the box (gas names,
// brands): the list is made at least as wide as its longest item, as the list itself measures
// that item, with the room of its frame and its scroll bar. Only the longest text is measured
// by the list: lists of thousands of numbers open at once. A computed list names its widest
// item, which it keeps: opening it makes no text but those shown.
void BoiteCombo::elargirListe()
{
    QAbstractItemView *liste = view();
    const int plusLong = m_calculee ? m_calculee->plusLong() : plusLongElement(QFontMetrics(liste->font()));
    if (plusLong < 0)
        return;
    // A computed list's rows are measured afresh, in the list's font of the moment.
    if (m_calculee)
        m_calculee->poserTailleLignes({});
    const QSize taille = liste->sizeHintForIndex(model()->index(plusLong, 0));
    if (m_calculee)
        m_calculee->poserTailleLignes(taille);
    const int defilement =
        count() > maxVisibleItems() ? liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste) : 0;
    liste->setMinimumWidth(taille.width() + 2 * liste->frameWidth() + defilement);
}

int BoiteCombo::plusLongElement(const QFontMetrics &mesure) const
{
    const QStringList elements = m_modele->stringList();
    // A list may repeat its texts: each is measured once.
    QSet<QString> mesures;
    int plusLong = -1;
    int largeurTexte = 0;
    for (int i = 0; i < elements.size(); ++i) {
        if (mesures.contains(elements[i]))
            continue;
        mesures.insert(elements[i]);
        if (const int l = mesure.horizontalAdvance(elements[i]); l > largeurTexte) {
            largeurTexte = l;
            plusLong = i;
        }
    }
    return plusLong;
}

void BoiteCombo::changeEvent(QEvent *event)
{
    // Qt would make the popup list only to give it the new font: a list made later takes the
    // box's font from the box. The line edit keeps its place, and the size hint waits for the
    // list (preparerListe() sets the size policy, which measures the box afresh).
    if (event->type() == QEvent::FontChange && !findChild<QAbstractItemView *>()) {
        QResizeEvent place(size(), size());
        QComboBox::resizeEvent(&place);
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void BoiteCombo::keyPressEvent(QKeyEvent *event)
{
    if (m_verrouille && changeEntree(event)) {
        event->accept();
        return;
    }
    const bool fin = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QScopedValueRollback garde(m_finEdition, fin);
    QComboBox::keyPressEvent(event);
}

void BoiteCombo::wheelEvent(QWheelEvent *event)
{
    // The wheel scrolls the window, never the value of a closed box under the pointer.
    event->ignore();
}

void BoiteCombo::focusOutEvent(QFocusEvent *event)
{
    const QScopedValueRollback garde(m_finEdition, true);
    QComboBox::focusOutEvent(event);
}

// As QComboBox paints, but with a palette shared by the boxes of the same colours. The style
// draws a box's frame once for each size, state and palette and keeps the picture; a box given
// its own colours has a palette of its own even when they equal another's, so each of the sheet's
// boxes would be drawn afresh on the first paint.
void BoiteCombo::paintEvent(QPaintEvent *)
{
    QStylePainter peintre(this);
    peintre.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.palette = paletteCommune(option.palette);
    peintre.drawComplexControl(QStyle::CC_ComboBox, option);
    peintre.drawControl(QStyle::CE_ComboBoxLabel, option);
}
