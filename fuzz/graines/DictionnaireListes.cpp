#include "DictionnaireListes.h"

#include "joints/Orientation.h"
#include "joints/TypesJoint.h"
#include "platform/Cp1252.h"
#include "sheetfile/BlocDonnees.h"
#include "sheetfile/ConteneurFiche.h"
#include "sheetmodel/CouleurFiche.h"
#include "sheetmodel/TableChampsFiche.h"

#include <QStringList>

namespace {

// Words no table of the program lists: the lap joints that sheets of earlier versions hold and
// reading converts, the marks of every layout of the data block and of a database's first line,
// and the items of Boolean and reserved fields.
// clang-format off
const char16_t *const kMotsSansTable[] = {
    u"Tôles à clin", u"Tôles corniche à clin",
    u"Version 3.2", u"Version 3.4", u"Version 4.0", u"Version 5.0", u"Version 6.0", u"Version 6.1",
    u"Version 6.2", u"Version 7",
    u"#TRUE#", u"#FALSE#", u"#",
};
// clang-format on

QStringList mots()
{
    QStringList l;
    for (const ChampFiche &champ : TableChampsFiche::champs())
        l += champ.liste.elements;
    for (const QString &cle : Joint::Cles) {
        l += cle;
        if (const QStringList *types = Joint::typesJoint(cle))
            l += *types;
    }
    l += Joint::orientations(-90, 90);
    for (const QString &couleur : CouleurFiche::mots())
        l += couleur;
    for (const char16_t *mot : kMotsSansTable)
        l += QString::fromUtf16(mot);
    l += BlocDonnees::MarqueEcrite;
    l += MembreFiche::Donnees;
    for (int i = 0; i < 3; ++i)
        l += MembreFiche::image(i);
    l.removeAll(QString());
    l.removeDuplicates();
    return l;
}

QByteArray entree(const QString &mot)
{
    QByteArray e = "\"";
    for (const char c : Cp1252::encode(mot)) {
        const auto octet = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            e += '\\';
        if (octet < 0x20 || octet >= 0x7F)
            e += "\\x" + QByteArray::number(octet, 16).rightJustified(2, '0');
        else
            e += c;
    }
    return e + "\"\n";
}

} // namespace

namespace DictionnaireListes {

QByteArray texte()
{
    QByteArray t;
    for (const QString &mot : mots())
        t += entree(mot);
    return t;
}

} // namespace DictionnaireListes
