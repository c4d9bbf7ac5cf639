#include "archive/BlocOctets.h"

#include <QTest>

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
        QCOMPARE(BlocOctets::egaux(bloc.constData(), ';', '"'), bits);
        QCOMPARE(BlocOctets::egauxParMots(bloc.constData(), ';', '"'), bits);
        // The first half of a block alone.
        const std::uint64_t moitie = attendus(bloc.constData(), ';', '"', 32);
        QCOMPARE(BlocOctets::egaux<32>(bloc.constData(), ';', '"'), moitie);
        QCOMPARE(BlocOctets::egauxParMots<32>(bloc.constData(), ';', '"'), moitie);
        // Whether the block holds one byte at all.
        for (const char octet : {';', '"'})
            QCOMPARE(BlocOctets::contient(bloc.constData(), octet), attendus(bloc.constData(), octet, octet) != 0);
    }
};

QTEST_GUILESS_MAIN(TestBlocOctets)
#include "TestBlocOctets.moc"
