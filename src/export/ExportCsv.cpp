#include "ExportCsv.h"

#include "MotsExport.h"

#include "archive/TexteArchive.h"
#include "platform/Cp1252.h"
#include "platform/EcritureAtomique.h"

namespace {

// The column titles. The English set differs only where a second text is given.
struct Titre
{
    const char16_t *francais;
    const char16_t *anglais = nullptr;
};
constexpr Titre kTitres[ExportCsv::NombreColonnes] = {
    {u"Type de GAZ"},      {u"Débit GAZ (l/min)"}, {u"Diamètre Fil"},     {u"Matière Fil"},
    {u"Stick-Out"},        {u"Assemblage"},        {u"Transfert"},        {u"Angle d'avance"},
    {u"Angle de soudage"}, {u"Epaisseur 1"},       {u"Epaisseur 2"},      {u"Matière Pièce 1"},
    {u"Vitesse de Fil m/min"}, {u"Intensité (A)"}, {u"Correction d'arc"}, {u"Unité"},
    {u"Tension (V)"},      {u"Vitesse CDO"},       {u"Unité"},            {u"Self"},
    {u"Burnback (s)"},     {u"Pré-gaz (s)"},       {u"Post-gaz (s)"},     {u"Intensité ARCON"},
    {u"Unité"},            {u"Temps ARCON (s)"},   {u"Rampe ARCON (s)", u"Slope ARCON (s)"},
    {u"Intensité ARCOF"},  {u"Unité"},             {u"Temps ARCOF (s)"},  {u"Rampe ARCOF (s)", u"Slope ARCOF (s)"},
    {u"Spécifique 1"},     {u"Data 1"},            {u"Spécifique 2"},     {u"Data 2"},
    {u"Spécifique 3"},     {u"Data 3"},            {u"Spécifique 4"},     {u"Data 4"},
    {u"Spécifique 5"},     {u"Data 5"},            {u"Spécifique 6"},     {u"Data 6"},
    {u"Position de soudage"}, {u"Matière Pièce 2"}, {u"Type de joint"},   {u"Impact Fil 1"},
    {u"Impact Fil 2"},     {u"Norme utilisée"},    {u"Orientation du Joint"}, {u"Cordon S/R"},
    {u"Sens de soudage"},
};

// Fields f0 to f49 are written as stored; f50 to f53 are spare.
constexpr int ChampsRecopies = ChampArchive::OrientationJoint + 1;

// Appends one field in double quotes, an inner double quote doubled.
void champ(QByteArray &sortie, QByteArrayView texte)
{
    sortie += '"';
    for (qsizetype guillemet; (guillemet = texte.indexOf('"')) >= 0; texte = texte.sliced(guillemet + 1)) {
        sortie += texte.first(guillemet + 1);
        sortie += '"';
    }
    sortie += texte;
    sortie += '"';
}

QByteArray entete(const QByteArray &separateur, const QString &langue)
{
    const bool francais = langue == QLatin1String("Fr");
    const bool anglais = langue == QLatin1String("En");
    QByteArray ligne;
    for (const Titre &t : kTitres) {
        if (!ligne.isEmpty())
            ligne += separateur;
        const char16_t *titre = francais ? t.francais : anglais ? (t.anglais ? t.anglais : t.francais) : u"";
        champ(ligne, Cp1252::encode(QStringView(titre)));
    }
    return ligne;
}

void ligne(QByteArray &sortie, QByteArrayView enregistrement, const QByteArray &separateur)
{
    TexteArchive::Decoupage champs(enregistrement);
    for (int i = 0; i < ChampsRecopies; ++i) {
        champ(sortie, champs.champ(i));
        sortie += separateur;
    }
    champ(sortie, MotsExport::cordonCsv(champs.champ(ChampArchive::CordonSecurite)));
    sortie += separateur;
    champ(sortie, MotsExport::sens(champs.champ(ChampArchive::Sens)));
}

} // namespace

QString ExportCsv::separateur(const QString &stocke)
{
    return stocke.isEmpty() ? QStringLiteral(",") : stocke;
}

QByteArray ExportCsv::texteCsv(const BaseExportee &base, const QString &separateur, const QString &langue)
{
    const QByteArray sep = Cp1252::encode(separateur);
    QByteArray sortie = entete(sep, langue);
    sortie += "\r\n";
    for (QByteArrayView e : base.enregistrements()) {
        ligne(sortie, e, sep);
        sortie += "\r\n";
    }
    return sortie;
}

Erreur ExportCsv::exporterCsv(const QString &cheminBase, const QString &cible, const QString &separateur,
                              const QString &langue)
{
    const Resultat<BaseExportee> base = lireBaseExportee(cheminBase);
    if (!base.ok())
        return base.erreur;
    QString raison;
    if (!ecrireFichierAtomique(cible, texteCsv(*base.valeur, separateur, langue), &raison))
        return Erreur::ecriture(cible, raison);
    return {};
}
