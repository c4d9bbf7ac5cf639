#pragma once

#include "sheetmodel/FormatBloc.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <array>

class QGroupBox;
class QLabel;
struct TableComparaison;

// The comparison window: two sheet files side by side, the first on the left, the second on the
// right, each field on the same row in both columns, on coloured bands. It has no behaviour of its
// own: the comparison fills it, marks the right column's differences and shows it modally; the
// user reads it and closes it. Its texts are French in both languages. It is built from the design
// table ConceptionCompare; each comparison makes a new one, so none keeps a trace of the last.
class Frm_Compare : public QDialog
{
    Q_OBJECT

public:
    explicit Frm_Compare(QWidget *parent = nullptr);

    // Both columns from the comparison; the titles name the two files, their tooltips give the
    // full paths.
    void remplir(const TableComparaison &table, const QString &chemin1, const QString &chemin2);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void construireBandes(int colonne);
    void construireChamps(int colonne);
    void construireGroupes(int colonne);
    static void poserChoix(QGroupBox *cadre, const QList<bool> &valeurs);
    static void marquer(QWidget *controle, bool marque);
    void placer();
    QMargins margesCadre() const;

    QHash<QString, QLabel *> m_valeurs;          // the value labels of both columns, by name
    std::array<QList<QGroupBox *>, 2> m_groupes; // the option frames of each column
};
