/*
 * Tests the Windows-1252 codec: each of the 256 bytes decoded and encoded back unchanged, the
 * one-character lookup octet against decode over the whole basic plane, and chosen characters both
 * ways. Text the set cannot hold is encoded with '?' in its place and ok cleared. estControle is
 * checked on code points, with the five undefined bytes, which map to characters of the same
 * value, counted as text.
 */
#include "platform/Cp1252.h"

#include <QTest>

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void toutOctetFaitLAllerRetour()
    {
        // The loop that follows fills every byte, so the array holds each value 0 to 255 once.
        QByteArray tous(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            tous[i] = char(i);
        bool ok = false;
        // The round trip needs a distinct character for every byte, the undefined ones included,
        // or encode would give '?' for them.
        QCOMPARE(Cp1252::encode(Cp1252::decode(tous), &ok), tous);
        QVERIFY(ok);
    }

    // The byte of each character, looked up one at a time, agrees with the bytes' own characters
    // over the whole basic plane: each of the 256 has its byte, every other character is '?'.
    void octetParCaractere()
    {
        // Indexed by UTF-16 code unit; -1 marks a character that no byte decodes to.
        QList<int> octets(0x10000, -1);
        for (int i = 0; i < 256; ++i)
            octets[Cp1252::decode(QByteArray(1, char(i))).at(0).unicode()] = i;
        for (int u = 0; u < 0x10000; ++u) {
            // U+20AC comes from 0x80, so it expects 0x80; U+0100 comes from no byte, so it expects
            // '?' (0x3F).
            const int attendu = octets[u] >= 0 ? octets[u] : '?';
            // The cast makes bytes above 0x7F compare as 128 to 255 instead of as negative chars.
            if (static_cast<unsigned char>(Cp1252::octet(QChar(char16_t(u)))) != attendu)
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
        }
    }

    void caracteres_data()
    {
        QTest::addColumn<QString>("caractere");
        QTest::addColumn<int>("octet");
        QTest::addRow("euro") << QStringLiteral("€") << 0x80;
        QTest::addRow("e acute") << QStringLiteral("é") << 0xE9;
        QTest::addRow("degree") << QStringLiteral("°") << 0xB0;
        QTest::addRow("square") << QStringLiteral("²") << 0xB2;
        QTest::addRow("OE ligature") << QStringLiteral("Œ") << 0x8C;
        QTest::addRow("right quote") << QStringLiteral("’") << 0x92;
        QTest::addRow("Y diaeresis") << QStringLiteral("Ÿ") << 0x9F;
        // An undefined byte maps to the C1 code point of the same value, and back.
        QTest::addRow("undefined 0x81 kept") << QString(QChar(0x81)) << 0x81;
        QTest::addRow("undefined 0x9D kept") << QString(QChar(0x9D)) << 0x9D;
        QTest::addRow("ascii") << QStringLiteral("A") << 0x41;
    }
    void caracteres()
    {
        QFETCH(QString, caractere);
        QFETCH(int, octet);
        QCOMPARE(Cp1252::encode(caractere), QByteArray(1, char(octet)));
        QCOMPARE(Cp1252::decode(QByteArray(1, char(octet))), caractere);
        QVERIFY(Cp1252::peutCoder(caractere));
    }

    void horsDuJeuDeCaracteres_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addRow("latin extended") << QStringLiteral("aĀb");
        // U+0080 has no byte, since 0x80 decodes to the euro sign.
        QTest::addRow("C1 control without byte") << QStringLiteral("a\u0080b");
        QTest::addRow("cyrillic") << QStringLiteral("aЖb");
        // Outside the basic plane the character is a surrogate pair, so only a '?' somewhere
        // between 'a' and 'b' is checked, not how many.
        QTest::addRow("outside the BMP") << QStringLiteral("a\U0001F600b");
    }
    void horsDuJeuDeCaracteres()
    {
        QFETCH(QString, texte);
        // ok starts true so that the test sees encode clear it.
        bool ok = true;
        const QByteArray octets = Cp1252::encode(texte, &ok);
        QVERIFY(!ok);
        QVERIFY(octets.startsWith('a') && octets.endsWith('b') && octets.contains('?'));
        QVERIFY(!Cp1252::peutCoder(texte));
    }

    // The controls no text holds; the five undefined bytes are text.
    void controles_data()
    {
        QTest::addColumn<int>("caractere");
        QTest::addColumn<bool>("controle");
        QTest::addRow("NUL") << 0x00 << true;
        QTest::addRow("tab") << 0x09 << true;
        QTest::addRow("line feed") << 0x0A << true;
        QTest::addRow("DEL") << 0x7F << true;
        // These are code points: U+0080 and U+009F are controls, though bytes 0x80 and 0x9F decode
        // to the euro sign and Y diaeresis.
        QTest::addRow("C1 0x80") << 0x80 << true;
        QTest::addRow("C1 0x9F") << 0x9F << true;
        for (const int octet : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QTest::addRow("undefined 0x%X", octet) << octet << false;
        QTest::addRow("letter") << int('A') << false;
        QTest::addRow("euro") << 0x20AC << false;
        // U+00A0 lies just past the C1 range and is text.
        QTest::addRow("no-break space") << 0xA0 << false;
    }
    void controles()
    {
        QFETCH(int, caractere);
        QFETCH(bool, controle);
        QCOMPARE(Cp1252::estControle(QChar(caractere)), controle);
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "TestCp1252.moc"
