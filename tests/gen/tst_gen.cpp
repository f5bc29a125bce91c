#include "gen/ColourText.h"
#include "gen/Numbers.h"
#include "gen/ReplaceAll.h"
#include "gen/Substitution.h"
#include "gen/Templates.h"

#include <QFile>
#include <QtTest>

class TestGen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leadingNumber_data();
    void leadingNumber();
    void numberText_data();
    void numberText();
    void rounding_data();
    void rounding();
    void colourText_data();
    void colourText();
    void replaceAll_data();
    void replaceAll();
    void laterStepSeesInsertedText();
    void templateLoadsByteForByte();
};

void TestGen::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("unit after digits") << "80px" << 80.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("blanks and sign") << "  -2.5" << -2.5;
    QTest::newRow("exponent") << "1e2" << 100.0;
    QTest::newRow("fraction kept") << "80.7" << 80.7;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    QTest::newRow("dot only") << "." << 0.0;
    QTest::newRow("leading dot") << ".5x" << 0.5;
    QTest::newRow("trailing dot") << "7.px" << 7.0;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("plus sign") << "+12" << 12.0;
    QTest::newRow("number later in text") << "px80" << 0.0;
    QTest::newRow("full-width digits are not digits") << "８０" << 0.0;
    QTest::newRow("overflow counts as none") << "1e999" << 0.0;
}

void TestGen::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, number);
    QCOMPARE(numbers::leading(text), number);
}

void TestGen::numberText_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 920.0 << "920";
    QTest::newRow("half") << 922.5 << "922.5";
    QTest::newRow("negative") << -475.0 << "-475";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("small fraction") << 0.25 << "0.25";
    QTest::newRow("large") << 1e12 << "1000000000000";
}

void TestGen::numberText()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(numbers::text(number), text);
}

void TestGen::rounding_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<double>("truncated");
    QTest::addColumn<double>("whole");
    QTest::newRow("80.7") << 80.7 << 80.0 << 81.0;
    QTest::newRow("84.5") << 84.5 << 84.0 << 85.0;
    QTest::newRow("-0.5") << -0.5 << 0.0 << -1.0;
    QTest::newRow("84.6") << 84.6 << 84.0 << 85.0;
    QTest::newRow("-2.5") << -2.5 << -2.0 << -3.0;
    QTest::newRow("84.4") << 84.4 << 84.0 << 84.0;
}

void TestGen::rounding()
{
    QFETCH(double, number);
    QFETCH(double, truncated);
    QFETCH(double, whole);
    QCOMPARE(numbers::truncated(number), truncated);
    QCOMPARE(numbers::whole(number), whole);
    QCOMPARE(numbers::text(numbers::whole(-0.4)), QStringLiteral("0"));
}

void TestGen::colourText_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QString>("withHash");
    QTest::newRow("red") << 255 << 0 << 0 << "#FF0000";
    QTest::newRow("small digits get a zero") << 1 << 2 << 3 << "#010203";
    QTest::newRow("sky") << 51 << 204 << 255 << "#33CCFF";
    QTest::newRow("pure blue") << 0 << 0 << 255 << "#0000FF";
    QTest::newRow("violet") << 10 << 0 << 160 << "#0A00A0";
    QTest::newRow("black") << 0 << 0 << 0 << "#000000";
}

void TestGen::colourText()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QString, withHash);
    const quint32 value = colour::value(red, green, blue);
    QCOMPARE(colour::text(value), withHash);
    QCOMPARE(colour::text(value, colour::Hash::Without), withHash.mid(1));
    // The top byte of a colour value is not a colour.
    QCOMPARE(colour::text(value | 0xFF000000u), withHash);
}

void TestGen::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("absent word") << "<div class=\"a\">" << "大图地址1" << "x" << "<div class=\"a\">";
    QTest::newRow("inside a class name") << "<div class=\"ux大图尺寸1\">" << "大图尺寸1" << "1920"
                                         << "<div class=\"ux1920\">";
    QTest::newRow("inside script configuration") << "{'viewSize':[大图尺寸1],'w':'大图尺寸1px'}" << "大图尺寸1"
                                                 << "1920" << "{'viewSize':[1920],'w':'1920px'}";
    QTest::newRow("every occurrence") << "边框边框 边框" << "边框" << "2" << "22 2";
    QTest::newRow("inserted text not rescanned") << "ab" << "a" << "aa" << "aab";
    QTest::newRow("replacement holds the word") << "x词y词" << "词" << "词词" << "x词词y词词";
    QTest::newRow("case-sensitive") << "Biankuangse biankuangse" << "biankuangse" << "#FFF"
                                    << "Biankuangse #FFF";
    QTest::newRow("empty word") << "abc" << "" << "x" << "abc";
    QTest::newRow("empty text") << "" << "a" << "x" << "";
    QTest::newRow("empty replacement removes") << "<img src=\"大图地址1\">" << "大图地址1" << ""
                                               << "<img src=\"\">";
    QTest::newRow("overlapping candidates") << "aaa" << "aa" << "b" << "ba";
    // A word beginning with the second half of a surrogate pair never matches inside the pair.
    QTest::newRow("no match inside a character") << QString::fromUtf8("𠀀x") << QString(QChar(0xDC00)) + "x" << "y"
                                                 << QString::fromUtf8("𠀀x");
    QTest::newRow("characters outside the basic plane") << QString::fromUtf8("a𠀀b𠀀") << QString::fromUtf8("𠀀")
                                                        << "-" << "a-b-";
}

void TestGen::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(::replaceAll(text, word, replacement), result);
}

void TestGen::laterStepSeesInsertedText()
{
    // A link holding a later step's word is changed by that later step; earlier steps are done.
    const SubstitutionList steps{
        {"链接地址1", [] { return QStringLiteral("http://shop/biankuangse/边框"); }},
        {"边框", [] { return QStringLiteral("2"); }},
        {"biankuangse", [] { return QStringLiteral("#33CCFF"); }},
        {"链接地址1", [] { return QStringLiteral("never"); }},
    };
    QCOMPARE(applySubstitutions("<a href=\"链接地址1\" style=\"border: biankuangse 边框px\">", steps),
             QStringLiteral("<a href=\"http://shop/#33CCFF/2\" style=\"border: #33CCFF 2px\">"));
    // Values are read when their step runs.
    QString value = "early";
    const SubstitutionList late{{"w", [&value] { return value; }}};
    value = "late";
    QCOMPARE(applySubstitutions("w", late), QStringLiteral("late"));
}

void TestGen::templateLoadsByteForByte()
{
    const QString path = QStringLiteral("fullscreen-carousel/flagship/4.html");
    QFile source(QStringLiteral(QIHUI_SOURCE_DIR "/templates/") + path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray onDisk = source.readAll();
    QCOMPARE(templates::bytes(path), onDisk);
    const QString text = templates::load(path);
    QVERIFY(text.contains(QStringLiteral("软件开发：栎禾软件")));
    QVERIFY(text.contains(QStringLiteral("\r\n")));
    QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(u'\n'));
    QVERIFY(templates::load(QStringLiteral("no/such/template.html")).isEmpty());
}

QTEST_GUILESS_MAIN(TestGen)
#include "tst_gen.moc"
