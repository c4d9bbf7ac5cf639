#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ListeCalculee;
class QStringListModel;

// The combo box of every window of the program: a text the user may type, with a drop-down list.
// The sheet's rules rely on these semantics, so they live here and nowhere else:
// - setIndexListe() runs clic() even when the entry was already chosen; picking an entry from the
//   list or with the arrow keys runs clic() too;
// - setTexte() and typing run change() when the text differs, never clic(); a typed text is no
//   list entry (indexListe() is -1) even when it equals one;
// - vider() empties the list and the text;
// - a locked box takes the focus but refuses typing and every change of entry;
// - a sorted list inserts each item at its place in text order (case ignored; "10.0" before
//   "2.0"); items are otherwise kept in the order they were added, duplicates included;
// - ajouterElements() fills a list in one pass without a signal (thousands of items);
// - poserListeCalculee() gives a list whose items are made when shown (a million rows).
// Use these members rather than QComboBox's own addItem(), clear() or setCurrentIndex().
class BoiteCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit BoiteCombo(QWidget *parent = nullptr);
    ~BoiteCombo() override;

    QString texte() const;
    void setTexte(const QString &texte);
    // The box as setTexte() leaves it, its text kept: no entry chosen, nothing to undo, the cursor
    // at the end. Cheaper than emptying a box that is about to be set again.
    void oublierSaisie();

    // The chosen entry, -1 for none. An index outside the list changes nothing; -1 empties the
    // choice and the text without clic().
    int indexListe() const;
    void setIndexListe(int index);

    int nombreElements() const { return count(); }
    QString element(int index) const { return itemText(index); }
    QStringList elements() const;
    // The last entry of the list equal to the text, -1 for none; a sheet read looks each field's
    // text up in lists of thousands of numbers.
    int dernierIndexDe(const QString &texte) const;

    void ajouterElement(const QString &element);
    void ajouterElements(const QStringList &elements);
    // The list becomes `nombre` items whose texts `texte` makes when they are shown or read, never
    // kept; the box keeps its text, with no entry chosen. The open list is as wide as the item of
    // row `plusLong` (-1: as the box), which the caller finds from what its rows hold: an opening
    // makes only the texts it shows. Any other change of the list (vider(), ajouterElement() ...)
    // makes it an ordinary list again.
    void poserListeCalculee(int nombre, std::function<QString(int)> texte, int plusLong = -1);
    // The item at that place takes another text; the box's text and choice stay as they were.
    void remplacerElement(int index, const QString &element);
    void retirerElement(int index);
    void vider();

    bool verrouille() const { return m_verrouille; }
    void setVerrouille(bool verrouille);

    bool triee() const { return m_triee; }
    void setTriee(bool triee) { m_triee = triee; }

    // The field's Tag code ("A15", "V4"); the keystroke filter reads it.
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clic();
    void change();

protected:
    void showPopup() override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void activation(int index);
    void preparerListe();
    void elargirListe();
    // The row of the widest item of the ordinary list in that font, -1 for an empty list.
    int plusLongElement(const QFontMetrics &mesure) const;
    int placeTriee(const QString &element) const;
    void poserTexteEdition(const QString &texte);
    // The computed list as an ordinary one, before a change it cannot take.
    void materialiser();
    void retirerListeCalculee();
    // Runs a change of the list that must leave the text and the choice as they were.
    template <typename F>
    void sansEffet(F &&modification);

    // Neither model is the box's child, which QComboBox::setModel() would delete on a change.
    std::unique_ptr<QStringListModel> m_modele;
    std::unique_ptr<ListeCalculee> m_calculee; // while the list is computed
    QString m_tag;
    bool m_verrouille = false;
    bool m_triee = false;
    bool m_choisi = false;                  // the current entry was chosen (list index), not typed over
    bool m_saisie = false;                  // the line edit was edited since its text was last set
    bool m_finEdition = false;              // Enter or leaving the box: Qt's own matching is no choice
    bool m_listePrete = false;              // the popup list is made and set up (preparerListe)
    mutable QHash<QString, int> m_derniers; // dernierIndexDe(), made from m_listeIndexee
    mutable QStringList m_listeIndexee;
};
