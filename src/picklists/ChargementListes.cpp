/*
 * Turns the start-up plans into the items each field receives. Each plan entry's file is read
 * through the list cache. A missing file is first written from the entry's seeds and then read
 * again, and a file that still cannot be read is reported and skipped. Both plans are built once,
 * on the first call, and kept for the run, so every call walks the same entries in the same order.
 */
#include "ChargementListes.h"

#include "CacheListes.h"
#include "FichierListe.h"

namespace {

QList<ListeDemarrage> construirePlanMag()
{
    QList<ListeDemarrage> plan = {
        {QStringLiteral("GAZ"),
         {champMAG(ChampMAG::Gaz)},
         {QStringLiteral("C1 100% CO2"), QStringLiteral("I1 100% Argon"), QStringLiteral("I2 100% He"),
          QStringLiteral("I3 15% Argon 85% Hélium"), QStringLiteral("I3 25% Argon 75% Hélium"),
          QStringLiteral("I3 50% Argon 50% Hélium"), QStringLiteral("I3 70% Argon 30% Hélium"),
          QStringLiteral("M21 82% Argon 18% CO2"), QStringLiteral("M21 92% Argon 8% CO2")}},
        {QStringLiteral("CLASSIFICATION"),
         {champMAG(ChampMAG::Classification)},
         {QStringLiteral("AlMG 4,5 Mn"), QStringLiteral("AlSi 5"), QStringLiteral("CrNi 19 9"),
          QStringLiteral("CuAl 5 Ni 2"), QStringLiteral("CuAl 8"), QStringLiteral("CuSi 3"),
          QStringLiteral("G3 Si 1")}},
        {QStringLiteral("DESIGNATION"), {champMAG(ChampMAG::Designation)}, {}},
    };
    // AUTREk and DATAk are appended in pairs, so the plan runs AUTRE1, DATA1, AUTRE2 and so on, up
    // to NombreParamSpecif.
    for (int k = 1; k <= ChampMAG::NombreParamSpecif; ++k) {
        plan.append({QStringLiteral("AUTRE%1").arg(k), {champMAG(ChampMAG::nomParamSpecif(k))}, {}});
        plan.append({QStringLiteral("DATA%1").arg(k), {champMAG(ChampMAG::valeurParamSpecif(k))}, {}});
    }
    plan.append({QStringLiteral("MATIERE"), {champMAG(ChampMAG::Matiere2), champMAG(ChampMAG::Matiere1)}, {}});
    // The thickness field's designed list is in text order; only its first ten entries seed.
    plan.append({QStringLiteral("EPAISSEUR"),
                 {champMAG(ChampMAG::Epaisseur1), champMAG(ChampMAG::Epaisseur2)},
                 {QStringLiteral("1.0"), QStringLiteral("1.5"), QStringLiteral("10.0"), QStringLiteral("10.5"),
                  QStringLiteral("11.0"), QStringLiteral("11.5"), QStringLiteral("2.0"), QStringLiteral("2.5"),
                  QStringLiteral("3.0"), QStringLiteral("3.5")}});
    plan.append({QStringLiteral("NORMES"), {champMAG(ChampMAG::Norme)}, {}});
    return plan;
}

QList<ListeChargee> charger(const QList<ListeDemarrage> &plan, CacheListes &cache, QStringList *erreurs)
{
    QList<ListeChargee> chargees;
    // A file the plan loads twice (Nom) fails twice the same way: its reason is given once.
    QStringList enEchec;
    for (const ListeDemarrage &liste : plan) {
        CacheListes::Lecture lecture = cache.lire(liste.fichier);
        // Copied out so that ecrire can report into it: the reason kept is the read's, or whatever
        // ecrire leaves there when creation is tried.
        QString erreur = lecture.erreur;
        if (lecture.etat == CacheListes::Etat::Absente
            && cache.ecrire(liste.fichier, contenuCree(liste.graines), &erreur))
            lecture = cache.lire(liste.fichier);
        // Anything but Lue here drops this entry alone, whether the file could not be read or
        // stayed absent after a failed write.
        if (lecture.etat != CacheListes::Etat::Lue) {
            if (erreurs && !enEchec.contains(liste.fichier))
                erreurs->append(CacheListes::nommer(liste.fichier, erreur));
            // Recorded even when already present, since only the contains check above matters; the
            // second Nom entry adds no second reason.
            enEchec.append(liste.fichier);
            continue;
        }
        // A file that feeds several fields, such as MATIERE or EPAISSEUR, gives one entry per
        // field, each with the same items.
        for (const Champ &champ : liste.champs)
            chargees.append({champ, lecture.items});
    }
    return chargees;
}

} // namespace

const QList<ListeDemarrage> &planChargCombo()
{
    // Nom appears twice, feeding two header fields from one file; each entry is read on its own.
    static const QList<ListeDemarrage> plan = {
        {QStringLiteral("Nom"), {champCombo(ChampEntete::Auteur)}, {}},
        {QStringLiteral("Usine"), {champCombo(ChampEntete::Usine)}, {}},
        {QStringLiteral("Machine"), {champCombo(ChampEntete::Machine)}, {}},
        {QStringLiteral("Produit"), {champCombo(ChampEntete::Produit)}, {}},
        {QStringLiteral("Nom"), {champCombo(ChampEntete::Modificateur)}, {}},
    };
    return plan;
}

const QList<ListeDemarrage> &planChargComboMag()
{
    static const QList<ListeDemarrage> plan = construirePlanMag();
    return plan;
}

QList<ListeChargee> ChargCombo(CacheListes &cache, QStringList *erreurs)
{
    return charger(planChargCombo(), cache, erreurs);
}

QList<ListeChargee> ChargComboMag(CacheListes &cache, QStringList *erreurs)
{
    return charger(planChargComboMag(), cache, erreurs);
}

QByteArray contenuCree(const QStringList &graines)
{
    // The blank item always comes first and empty seeds are skipped, so the seeds {"", "1.0"} give
    // the blank item followed by "1.0".
    QStringList items = {FichierListe::ItemBlanc};
    for (const QString &graine : graines) {
        if (!graine.isEmpty())
            items.append(graine);
    }
    return FichierListe::contenu(items);
}
