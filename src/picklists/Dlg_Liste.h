#pragma once

#include "EditionListe.h"
#include "platform/Langue.h"

#include <QDialog>

#include <functional>

class ChampsFiche;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
struct CommandeListe;

// The list editor: the user ticks the entries to take out of one pick list, "Supprimer" shows the
// list without them, "Sauver" writes it and refills the fields the list feeds (each keeping its
// text), "Tout supprimer" deletes the file. One dialog serves the whole run, hidden between uses.
class Dlg_Liste : public QDialog
{
    Q_OBJECT

public:
    // champs: the fields that a save refills (the main window's); null when none shows the lists.
    // langue: the interface language now (Fr, En).
    Dlg_Liste(ChampsFiche *champs, std::function<Langue()> langue, QWidget *parent = nullptr);

    // Loads the list fichierListe (a bare name under Menu, any letter case) and shows the dialog
    // modally; an empty or missing list gives the message "Liste vide" instead. comboNom is the
    // code of the fields the list feeds.
    void ModifList(const QString &fichierListe, const QString &comboNom);

    // A command of the menu "Modifier Liste": the title from the item's caption as it stands now,
    // then ModifList once per field code (twice for the materials).
    void executerCommande(const CommandeListe &commande, const QString &captionItem);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void afficher();
    void cocheChangee(int position, bool coche);
    void toutSupprimerClique(bool coche);
    void supprimerClique();
    void sauverClique();
    // A list that cannot be read or written is always said, in French unless the interface is English.
    void signalerEchec(const QString &texteFr, const QString &texteEn, const QString &raison);

    ChampsFiche *m_champs;
    std::function<Langue()> m_langue;
    EditionListe m_edition;
    QString m_fichier;
    QString m_code;

    QListWidget *m_actuelle;
    QPushButton *m_supprimer;
    QCheckBox *m_toutSupprimer;
    QListWidget *m_nouvelle;
    QLabel *m_listeVide;
    QPushButton *m_sauver;
    QPushButton *m_annuler;
};
