#include "JeuxInstructions.h"
#include "archive/BlocOctets.h"

#include <QTest>

#include <algorithm>

namespace {

// The bits the first n bytes of a block should give, a byte at a time.
std::uint64_t attendus(const char *p, char a, char b, int n = BlocOctets::Taille)
{
    std::uint64_t bits = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] == a || p[i] == b)
            bits |= std::uint64_t(1) << i;
    }
    return bits;
}

} // namespace

class TestBlocOctets : public QObject
{
    Q_OBJECT

private slots:
    // Both ways of looking at a block mark the same bytes, each at its own bit: a mark alone at
    // every place, marks side by side, bytes that differ from a mark by one bit or only in the high
    // bit (which a word's sum could carry into the next byte), and a block full of marks.
    void marques_data()
    {
        QTest::addColumn<QByteArray>("bloc");
        for (int i = 0; i < BlocOctets::Taille; ++i) {
            QByteArray bloc(BlocOctets::Taille, 'x');
            bloc[i] = i % 2 ? ';' : '"';
            QTest::addRow("one mark at byte %d", i) << bloc;
        }
        QByteArray voisins(BlocOctets::Taille, '\0');
        for (int i = 0; i < BlocOctets::Taille; ++i)
            voisins[i] = "\";:<\xbb\xa2#\x80\xff"[i % 9];
        QTest::addRow("marks among their neighbours") << voisins;
        QTest::addRow("marks only") << QByteArray(BlocOctets::Taille, ';');
        QTest::addRow("no mark") << QByteArray(BlocOctets::Taille, '\0');
    }
    void marques()
    {
        QFETCH(QByteArray, bloc);
        const std::uint64_t bits = attendus(bloc.constData(), ';', '"');
        QCOMPARE(BlocOctets::egauxParMots(bloc.constData(), ';', '"'), bits);
        // The first half of a block alone.
        const std::uint64_t moitie = attendus(bloc.constData(), ';', '"', 32);
        QCOMPARE(BlocOctets::egauxParMots<32>(bloc.constData(), ';', '"'), moitie);
        // With each set of instructions this processor runs; whether the block holds one byte at
        // all.
        pourChaqueJeu([&]<class Blocs>(Blocs) {
            QCOMPARE(Blocs::egaux(bloc.constData(), ';', '"'), bits);
            QCOMPARE(Blocs::template egaux<32>(bloc.constData(), ';', '"'), moitie);
            for (const char octet : {';', '"'})
                QCOMPARE(Blocs::contient(bloc.constData(), octet), attendus(bloc.constData(), octet, octet) != 0);
        });
    }

    // The leading bytes two texts share, counted a word at a time, are those counted a byte at a
    // time: a difference at every place of two words and of the bytes past the last whole word,
    // one only in a byte's high bit, and a text that begins the other.
    void longueurCommune_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        const QByteArray texte = "M21 Ar-18CO2;15;1.2;G3";
        for (int i = 0; i < texte.size(); ++i) {
            QByteArray autre = texte;
            autre[i] = i % 2 ? char(texte[i] ^ 1) : char(texte[i] ^ 0x80);
            QTest::addRow("a difference at byte %d", i) << texte << autre;
            QTest::addRow("the first %d bytes of the other", i) << texte.first(i) << texte;
        }
        QTest::addRow("equal") << texte << texte;
        QTest::addRow("both empty") << QByteArray() << QByteArray();
    }
    void longueurCommune()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        const qsizetype attendue = std::mismatch(a.cbegin(), a.cend(), b.cbegin(), b.cend()).first - a.cbegin();
        QCOMPARE(MotOctets::longueurCommune(a, b), attendue);
        QCOMPARE(MotOctets::longueurCommune(b, a), attendue);
    }
};

QTEST_GUILESS_MAIN(TestBlocOctets)
#include "TestBlocOctets.moc"
