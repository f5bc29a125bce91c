/*
 * Tests the text generator's building blocks: number parsing and printing, colour text, whole-text
 * replacement, ordered substitution lists, the prepared template that does all substitutions in
 * one pass, template loading, and filling that escapes each value for the place it lands.
 * stepByStep is the reference rule every faster path is compared with: each word is replaced
 * everywhere in turn, and each step sees what earlier steps wrote. CompiledTemplate may decline a
 * case, and applySubstitutions must match the reference either way, so the tests exercise both the
 * declining and the assembling paths. contextSlots classifies where a word stands in HTML, CSS or
 * script, writes values so they cannot leave that place, and reports refused script addresses.
 */
#include "gen/ContextSlots.h"
#include "gen/ColourText.h"
#include "gen/CompiledTemplate.h"
#include "gen/Numbers.h"
#include "gen/ReplaceAll.h"
#include "gen/Substitution.h"
#include "gen/Templates.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The rule itself, for comparison: each word replaced everywhere, one step after the other.
QString stepByStep(QString text, const QStringList &words, const QStringList &values)
{
    // values must have at least as many entries as words. A value may contain later words, which
    // later steps then replace.
    for (qsizetype k = 0; k < words.size(); ++k)
        text = replaceAll(text, words.at(k), values.at(k));
    return text;
}

// Each value is captured by copy, so the step functions stay valid after the lists are gone.
SubstitutionList constantSteps(const QStringList &words, const QStringList &values)
{
    SubstitutionList steps;
    for (qsizetype k = 0; k < words.size(); ++k)
        steps.append({words.at(k), [value = values.at(k)] { return value; }});
    return steps;
}

QString shown(const QString &text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() < 0x80 && c.isPrint() ? QString(c)
                                                 : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return u'"' + out + u'"';
}

} // namespace

class TestGen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void slotContexts_data();
    void slotContexts();
    void valuesCannotLeaveTheirSlot_data();
    void valuesCannotLeaveTheirSlot();
    void typedValuesOfTheTemplatesComeOutAsTyped_data();
    void typedValuesOfTheTemplatesComeOutAsTyped();
    void laterWordInsideAValueTakesItsContext();
    void refusedAddressesAreReportedOnce();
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
    void valuesAreReadOnceInOrder();
    void preparedTemplateMatchesStepByStep();
    void valuesThatMeetLaterWords_data();
    void valuesThatMeetLaterWords();
    void textNotOwnedIsComparedByContent();
    void templateLoadsByteForByte();
};

// numbers::leading reads the number at the start of the text after blanks, with an optional sign,
// fraction and exponent, and gives 0 when there is none.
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
    // A dot with no digits after it ends the number.
    QTest::newRow("trailing dot") << "7.px" << 7.0;
    // An e with no digits after it is no exponent, so 3e reads as 3.
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("plus sign") << "+12" << 12.0;
    QTest::newRow("number later in text") << "px80" << 0.0;
    QTest::newRow("full-width digits are not digits") << "８０" << 0.0;
    // A number too large for a double counts as no number and gives 0.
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
    // Negative zero is printed without its minus sign, and large whole numbers are printed in
    // full, without an exponent.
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

// truncated drops the fraction toward zero. whole rounds halves away from zero, so 84.5 gives 85
// and -2.5 gives -3.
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
    // Rounding a small negative number to zero must still print 0, with no minus sign.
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
    // Red, green and blue are packed into one value; text writes two upper-case hex digits for
    // each, so 10, 0, 160 gives #0A00A0.
    const quint32 value = colour::value(red, green, blue);
    QCOMPARE(colour::text(value), withHash);
    // Hash::Without gives the same digits without the leading #.
    QCOMPARE(colour::text(value, colour::Hash::Without), withHash.mid(1));
    // The top byte of a colour value is not a colour.
    QCOMPARE(colour::text(value | 0xFF000000u), withHash);
}

// replaceAll scans left to right, replaces each match and resumes after it, so inserted text is
// never searched again.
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
    // Matches that follow each other directly are all replaced: 边框边框 gives 22.
    QTest::newRow("every occurrence") << "边框边框 边框" << "边框" << "2" << "22 2";
    QTest::newRow("inserted text not rescanned") << "ab" << "a" << "aa" << "aab";
    QTest::newRow("replacement holds the word") << "x词y词" << "词" << "词词" << "x词词y词词";
    QTest::newRow("case-sensitive") << "Biankuangse biankuangse" << "biankuangse" << "#FFF"
                                    << "Biankuangse #FFF";
    QTest::newRow("empty word") << "abc" << "" << "x" << "abc";
    QTest::newRow("empty text") << "" << "a" << "x" << "";
    QTest::newRow("empty replacement removes") << "<img src=\"大图地址1\">" << "大图地址1" << ""
                                               << "<img src=\"\">";
    // The leftmost match takes its characters: in aaa only the first aa is replaced, leaving ba.
    QTest::newRow("overlapping candidates") << "aaa" << "aa" << "b" << "ba";
    // A word beginning with the second half of a surrogate pair never matches inside the pair.
    QTest::newRow("no match inside a character") << QString::fromUtf8("𠀀x") << QString(QChar(0xDC00)) + "x" << "y"
                                                 << QString::fromUtf8("𠀀x");
    // Nor does a word ending with the first half of a pair match the text's first half.
    QTest::newRow("no match ending inside a character") << QString::fromUtf8("a𠀀") << QString(QChar(0xD840)) << "y"
                                                        << QString::fromUtf8("a𠀀");
    // A first half that no second half follows is a character of its own and matches.
    QTest::newRow("lone first half still matches") << "a" + QString(QChar(0xD840)) + "b" << QString(QChar(0xD840))
                                                   << "y" << "ayb";
    // A whole pair matches as one character.
    QTest::newRow("characters outside the basic plane") << QString::fromUtf8("a𠀀b𠀀") << QString::fromUtf8("𠀀")
                                                        << "-" << "a-b-";
}

// Called through the global scope, since the test slot of the same name would otherwise be found.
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
    // The value is captured by reference and read only when the step runs, so the assignment made
    // after the list is built is what comes out.
    const SubstitutionList late{{"w", [&value] { return value; }}};
    value = "late";
    QCOMPARE(applySubstitutions("w", late), QStringLiteral("late"));
}

void TestGen::valuesAreReadOnceInOrder()
{
    QStringList read;
    // Makes a value function that records its name every time it is called.
    auto logged = [&read](QString name, QString value) {
        return [&read, name, value] {
            read.append(name);
            return value;
        };
    };
    // The first list assembles from the prepared template; in the second, the first value holds
    // the second word, so the steps run one by one.
    const SubstitutionList assembled{{"a", logged("a", "1")}, {"b", logged("b", "2")}};
    const SubstitutionList stepwise{{"a", logged("a", "b")}, {"b", logged("b", "2")}};
    // The second round applies the same texts again, where earlier work may be reused, and must
    // still read each value exactly once, in list order.
    for (int round = 0; round < 2; ++round) {
        read.clear();
        QCOMPARE(applySubstitutions("a-b", assembled), QStringLiteral("1-2"));
        QCOMPARE(read, QStringList({"a", "b"}));
        read.clear();
        // a becomes b, and then both b become 2.
        QCOMPARE(applySubstitutions("a-b", stepwise), QStringLiteral("2-2"));
        QCOMPARE(read, QStringList({"a", "b"}));
    }
}

void TestGen::preparedTemplateMatchesStepByStep()
{
    // A small alphabet makes words meet each other and the values often.
    const QStringList units{"a", "b", "c", "图", "片", "\r\n", QString::fromUtf8("𠀀"), QString(QChar(0xD840)),
                            QString(QChar(0xDC00))};
    // Fixed seed, so every run checks the same cases and a failure can be reproduced.
    QRandomGenerator random(20240607);
    auto unit = [&] {
        // Lone halves of a surrogate pair are rare.
        const int pick = int(random.bounded(100));
        // A pick below 96 takes one of the first seven units. Picks 96 to 99 take a lone half: 96
        // and 98 give the first half, 97 and 99 the second.
        return units.at(pick < 96 ? pick % 7 : 7 + pick % 2);
    };
    auto randomText = [&](int maxUnits) {
        QString text;
        // Between none and maxUnits units, both ends included.
        for (int n = int(random.bounded(maxUnits + 1)); n > 0; --n)
            text += unit();
        return text;
    };

    int assembled = 0, declined = 0;
    const int cases = 3000;
    for (int c = 0; c < cases; ++c) {
        // Between one and seven steps.
        const int stepCount = 1 + int(random.bounded(7));
        QStringList words;
        for (int k = 0; k < stepCount; ++k) {
            // One word in ten repeats an earlier word (never the first word), one in ten is empty,
            // and the rest are one to three units, the second added half the time and the third a
            // quarter of the time.
            const int kind = int(random.bounded(10));
            if (kind == 0 && k > 0)
                words << words.at(int(random.bounded(k))); // the same word again
            else if (kind == 1)
                words << QString();
            else
                words << unit() + (random.bounded(2) ? unit() : QString()) + (random.bounded(4) ? QString() : unit());
        }
        QStringList values;
        for (int k = 0; k < stepCount; ++k) {
            const QString other = words.at(int(random.bounded(stepCount)));
            // Values are made to meet the words: empty, holding a whole word, ending with a word's
            // start, or beginning with a word's end, each one time in six, and random text
            // otherwise. The chosen word may be the step's own, or empty.
            switch (random.bounded(6)) {
            case 0: values << QString(); break;
            case 1: values << randomText(2) + other + randomText(2); break;          // holds a word
            case 2: values << randomText(2) + other.left(1 + int(random.bounded(2))); break; // a word's start
            case 3: values << other.mid(1) + randomText(2); break;                     // a word's end
            default: values << randomText(4); break;
            }
        }
        QString text;
        // Up to 23 pieces, each a unit two times in three and otherwise one of the words.
        for (int n = int(random.bounded(24)); n > 0; --n)
            text += random.bounded(3) ? unit() : words.at(int(random.bounded(stepCount)));

        const QString expected = stepByStep(text, words, values);
        // compile may give no plan, and a plan may decline in apply; both count as declined.
        const auto plan = CompiledTemplate::compile(text, words);
        const std::optional<QString> fast = plan ? plan->apply(values) : std::nullopt;
        const QString context = QStringLiteral("text %1, words %2, values %3")
                                    .arg(shown(text), shown(words.join(u'|')), shown(values.join(u'|')));
        if (fast) {
            ++assembled;
            QVERIFY2(*fast == expected, qPrintable(context + QStringLiteral(": assembled ") + shown(*fast)
                                                   + QStringLiteral(", expected ") + shown(expected)));
        } else {
            ++declined;
        }
        // applySubstitutions must match the reference whether or not the prepared template is
        // used.
        QVERIFY2(applySubstitutions(text, constantSteps(words, values)) == expected, qPrintable(context));
    }
    // Both ways of producing the result were exercised.
    QVERIFY2(assembled > cases / 4, qPrintable(QString::number(assembled)));
    // With 3000 cases, more than 750 must be assembled and more than 300 declined.
    QVERIFY2(declined > cases / 10, qPrintable(QString::number(declined)));
}

// assembled tells whether the prepared template gives the result in one pass. It must decline
// whenever a value, alone or with its neighbours, forms or completes a later step's word.
void TestGen::valuesThatMeetLaterWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("assembled"); // the prepared template gives the result in one pass
    const QString pair = QString::fromUtf8("𠀀");
    const QChar high(0xD840), low(0xDC00);
    // Step by step, A becomes xB, and then both B become y: xy-y.
    QTest::newRow("value holds a later word") << "A-B" << QStringList{"A", "B"} << QStringList{"xB", "y"} << "xy-y"
                                              << false;
    // Ac becomes abc, and the second word matches its bc, giving aZ.
    QTest::newRow("value ends as a later word begins") << "Ac" << QStringList{"A", "bc"} << QStringList{"ab", "Z"}
                                                       << "aZ" << false;
    QTest::newRow("value begins as a later word ends") << "cA" << QStringList{"A", "cd"} << QStringList{"de", "Z"}
                                                       << "Ze" << false;
    // aAc becomes abc, which is the whole second word.
    QTest::newRow("value inside a later word") << "aAc" << QStringList{"A", "abc"} << QStringList{"b", "Z"} << "Z"
                                               << false;
    // A becomes AA, and the second step replaces both.
    QTest::newRow("same word again later") << "A" << QStringList{"A", "A"} << QStringList{"AA", "z"} << "zz" << false;
    QTest::newRow("empty value joins a later word") << "aAb" << QStringList{"A", "ab"} << QStringList{"", "Z"} << "Z"
                                                    << false;
    // Both empty values bring a and b together.
    QTest::newRow("empty values of neighbouring words") << "aABb" << QStringList{"A", "B", "ab"}
                                                        << QStringList{"", "", "Z"} << "Z" << false;
    // Removing A leaves xy, which holds no later word, so one pass gives the same result.
    QTest::newRow("empty value joins nothing") << "xAy" << QStringList{"A", "ab"} << QStringList{"", "Z"} << "xy"
                                               << true;
    // The value A is written after the step for A has run, so it stays.
    QTest::newRow("value holds an earlier word") << "AB" << QStringList{"A", "B"} << QStringList{"x", "A"} << "xA"
                                                 << true;
    QTest::newRow("value shares characters with a later word")
        << "<img src=\"大图地址1\">边框" << QStringList{"大图地址1", "边框"} << QStringList{"http://x/边/框.jpg", "2"}
        << "<img src=\"http://x/边/框.jpg\">2" << true;
    // The value ends with 边, and the text goes on with 框; together they form the later word 边框.
    QTest::newRow("value completes a later word") << "大图地址1框" << QStringList{"大图地址1", "边框"}
                                                  << QStringList{"http://x/边", "2"} << "http://x/2" << false;
    // The inserted second half joins the text's lone first half into the pair that the second word
    // is.
    QTest::newRow("value completes a surrogate pair") << QString(high) + "A" << QStringList{"A", pair}
                                                      << QStringList{QString(low), "y"} << "y" << false;
    // The template's own marker character in the text makes it decline, though the result is still
    // the plain rule's.
    QTest::newRow("marker character in the text") << QString(QChar(CompiledTemplate::kFirstMarker)) + "A"
                                                  << QStringList{"A"} << QStringList{"b"}
                                                  << QString(QChar(CompiledTemplate::kFirstMarker)) + "b" << false;
    // The first word could only match starting inside the first pair, which is not allowed. Once
    // the pairs become z, the result is zxz.
    QTest::newRow("word beginning inside a pair") << pair + "x" + pair << QStringList{QString(low) + "x", pair}
                                                  << QStringList{"y", "z"} << "zxz" << false;
    // The value's first character completes the pair whose first half ends the later word there.
    QTest::newRow("word ending inside a pair") << "x" + QString(high) + "A" << QStringList{"A", "x" + QString(high)}
                                               << QStringList{QString(low) + "q", "Z"} << "x" + pair + "q" << false;
}

void TestGen::valuesThatMeetLaterWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QStringList, values);
    QFETCH(QString, result);
    QFETCH(bool, assembled);
    // Confirms first that the row's result is the reference rule's.
    QCOMPARE(stepByStep(text, words, values), result);
    const auto plan = CompiledTemplate::compile(text, words);
    const std::optional<QString> fast = plan ? plan->apply(values) : std::nullopt;
    QCOMPARE(fast.has_value(), assembled);
    if (fast)
        QCOMPARE(*fast, result);
    // Twice: the second call finds the prepared template.
    QCOMPARE(applySubstitutions(text, constantSteps(words, values)), result);
    QCOMPARE(applySubstitutions(text, constantSteps(words, values)), result);
}

void TestGen::textNotOwnedIsComparedByContent()
{
    // A string over someone else's buffer may see that buffer change between calls.
    QChar buffer[] = {u'a', u'X', u'b'};
    // fromRawData shares the buffer, so the writes below change text without making a new string.
    const QString text = QString::fromRawData(buffer, 3);
    const SubstitutionList steps{{"X", [] { return QStringLiteral("1"); }}};
    QCOMPARE(applySubstitutions(text, steps), QStringLiteral("a1b"));
    // Same string object, other content: any reuse of earlier work must compare characters, not
    // the data pointer.
    buffer[0] = u'c';
    QCOMPARE(applySubstitutions(text, steps), QStringLiteral("c1b"));
    // With X gone, no substitution happens.
    buffer[1] = u'y';
    QCOMPARE(applySubstitutions(text, steps), QStringLiteral("cyb"));
}

void TestGen::templateLoadsByteForByte()
{
    const QString path = QStringLiteral("fullscreen-carousel/flagship/4.html");
    // QIHUI_SOURCE_DIR is the source tree, so the file is read straight from disk for comparison.
    QFile source(QStringLiteral(QIHUI_SOURCE_DIR "/templates/") + path);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray onDisk = source.readAll();
    // bytes gives the template exactly as it is stored.
    QCOMPARE(templates::bytes(path), onDisk);
    const QString text = templates::load(path);
    QVERIFY(text.contains(QStringLiteral("软件开发：栎禾软件")));
    QVERIFY(text.contains(QStringLiteral("\r\n")));
    // Every line feed belongs to a CRLF, so loading neither drops carriage returns nor adds lone
    // line feeds.
    QCOMPARE(text.count(QStringLiteral("\r\n")), text.count(u'\n'));
    // A missing template loads as an empty string.
    QVERIFY(templates::load(QStringLiteral("no/such/template.html")).isEmpty());
    // Every load of a template shares one string.
    QCOMPARE(templates::load(path).constData(), text.constData());
}

void TestGen::slotContexts_data()
{
    using contextSlots::Slot;
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slot"); // where the word 词 stands
    QTest::addColumn<bool>("atStart"); // at the very start of an attribute value or url(…)
    QTest::newRow("element text") << "<p>词</p>" << int(Slot::Text) << false;
    QTest::newRow("quoted words in text") << "<p>he said \"词\"</p>" << int(Slot::Text) << false;
    // A < followed by a character that cannot start a tag name is plain text.
    QTest::newRow("< before a Chinese character is text") << "a <词" << int(Slot::Text) << false;
    QTest::newRow("link") << "<a href=\"词\">x</a>" << int(Slot::Link) << true;
    QTest::newRow("link, unquoted") << "<a href=词>x</a>" << int(Slot::Link) << true;
    // Not at the start, since the word follows other address text.
    QTest::newRow("inside a longer address") << "<a href=\"http://s.example/search?q=1&k=词\">" << int(Slot::Link) << false;
    // A > inside a quoted value does not end the tag, and a value that begins with blanks still
    // counts as starting with the word.
    QTest::newRow("> inside an earlier value") << "<a title=\"a>b\" href=\" 词\">" << int(Slot::Link) << true;
    QTest::newRow("picture") << "<img src='词' />" << int(Slot::Address) << true;
    QTest::newRow("lazy picture, blanks around =") << "<img data-ks-lazyload = \"词\">" << int(Slot::Address) << true;
    QTest::newRow("upper-case tag and attribute") << "<IMG SRC=\"词\">" << int(Slot::Address) << true;
    QTest::newRow("CSS url") << "<div style=\"background:#fff url(词) no-repeat\">" << int(Slot::Address) << true;
    QTest::newRow("CSS url, quoted") << "<div style=\"background-image: url('词')\">" << int(Slot::Address) << true;
    QTest::newRow("title") << "<a title=\"词\">" << int(Slot::Attribute) << true;
    // The word follows ux, so it is not at the start.
    QTest::newRow("class name") << "<div class=\"ux词\">" << int(Slot::Attribute) << false;
    QTest::newRow("size attribute") << "<img width=\"词\">" << int(Slot::Attribute) << true;
    QTest::newRow("CSS length") << "<div style=\"width: 词px\">" << int(Slot::Css) << false;
    QTest::newRow("CSS string") << "<div style=\"font-family: '词'\">" << int(Slot::CssString) << false;
    QTest::newRow("widget configuration string") << "<div data-widget-config=\"{'trigger':'.ux词'}\">"
                                                 << int(Slot::ScriptString) << false;
    QTest::newRow("widget configuration number") << "<div data-widget-config=\"{'viewSize':[词]}\">" << int(Slot::Script)
                                                 << false;
    QTest::newRow("script block string") << "<script>f(\"词\")</script>" << int(Slot::ScriptString) << false;
    QTest::newRow("style block") << "<style>.a{color:词}</style>" << int(Slot::Css) << false;
    // The closing style tag is found whatever its case, and what follows it is text again.
    QTest::newRow("text after a style block") << "<style>a{}</STYLE>词" << int(Slot::Text) << false;
    // Text with no tags that reads as a style sheet is taken as CSS.
    QTest::newRow("style sheet") << "body {\r\n\tbackground-color: 词;\r\n}" << int(Slot::Css) << false;
    QTest::newRow("style sheet url") << "body {\r\n\tbackground-image: url(词);\r\n}" << int(Slot::Address) << true;
    QTest::newRow("comment") << "<!-- 词 --><p>" << int(Slot::Comment) << false;
    // A word between the tag's name and its end, outside any value.
    QTest::newRow("inside a tag") << "<img 词>" << int(Slot::Markup) << false;
}

void TestGen::slotContexts()
{
    QFETCH(QString, text);
    QFETCH(int, slot);
    QFETCH(bool, atStart);
    const QList<contextSlots::Context> found = contextSlots::contextsOf(text, QStringLiteral("词"));
    // Each row's text holds the word once.
    QCOMPARE(found.size(), 1);
    QCOMPARE(int(found.front().slot), slot);
    QCOMPARE(found.front().atStart, atStart);
}

void TestGen::valuesCannotLeaveTheirSlot_data()
{
    QTest::addColumn<QString>("text"); // a template with the word 词
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    const QString link = QStringLiteral("<a href=\"词\">x</a>");
    QTest::newRow("address with query") << link << "https://shop.example/item.htm?id=1&a=b"
                                        << "<a href=\"https://shop.example/item.htm?id=1&a=b\">x</a>";
    // Addresses lose the blanks and line breaks around them.
    QTest::newRow("address, blanks around") << link << "  http://img.example/a.jpg\r\n"
                                            << "<a href=\"http://img.example/a.jpg\">x</a>";
    // In a link, quotes, blanks and angle brackets are percent-encoded, while = and round brackets
    // stay, so the value cannot close the attribute.
    QTest::newRow("address, quote and markup") << link << "x\" onmouseover=\"alert(1)\"><script>"
                                               << "<a href=\"x%22%20onmouseover=%22alert(1)%22%3E%3Cscript%3E\">x</a>";
    QTest::newRow("address, single quote, backquote") << link << "a'b`c" << "<a href=\"a%27b%60c\">x</a>";
    // Non-ASCII blanks are percent-encoded as UTF-8 bytes, while Chinese letters stay as typed.
    QTest::newRow("address, ideographic space") << link << "a\u3000b" << "<a href=\"a%E3%80%80b\">x</a>";
    QTest::newRow("address, Chinese stays") << link << "http://店.example/宝贝" << "<a href=\"http://店.example/宝贝\">x</a>";
    // Script and data links are replaced by #.
    QTest::newRow("link to a script") << link << "javascript:alert(1)" << "<a href=\"#\">x</a>";
    // The check sees through mixed case, leading blanks, character references and a line break
    // inside the scheme.
    QTest::newRow("link to a script, disguised") << link << " \tJaVa&#115;cr\nipt&colon;alert(1)" << "<a href=\"#\">x</a>";
    QTest::newRow("link to a VBScript") << link << "vbscript:msgbox(1)" << "<a href=\"#\">x</a>";
    QTest::newRow("link to a data document") << link << "data:text/html,<script>alert(1)</script>" << "<a href=\"#\">x</a>";
    // A picture may be data, but not a script.
    QTest::newRow("picture as data") << "<img src=\"词\">" << "data:image/gif;base64,R0lGODlhAQABAAAAACw="
                                     << "<img src=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">";
    QTest::newRow("picture running a script") << "<img src=\"词\">" << "javascript:alert(1)" << "<img src=\"#\">";
    // A scheme is checked only when it starts the address.
    QTest::newRow("scheme word inside an address") << "<a href=\"http://s.example/?q=词\">" << "javascript:1"
                                                   << "<a href=\"http://s.example/?q=javascript:1\">";
    // Inside url(), round brackets and blanks are percent-encoded too, so the value cannot close
    // the url.
    QTest::newRow("url ended early") << "<div style=\"background: url(词) no-repeat\">" << "a.jpg) red; x:url(y"
                                     << "<div style=\"background: url(a.jpg%29%20red;%20x:url%28y) no-repeat\">";
    const QString title = QStringLiteral("<a title=\"词\">词</a>");
    // In an attribute, markup and quotes become references; in element text the same value is
    // written as typed.
    QTest::newRow("attribute and text") << title << "<b>\"新品\"</b>"
                                        << "<a title=\"&lt;b&gt;&quot;新品&quot;&lt;/b&gt;\"><b>\"新品\"</b></a>";
    // A lone & is escaped, and an existing &amp; is kept as it is.
    QTest::newRow("attribute, ampersands") << title << "A&B &amp; C" << "<a title=\"A&amp;B &amp; C\">A&B &amp; C</a>";
    QTest::newRow("attribute, Chinese and numbers") << title << "新品 ５折 1920" << "<a title=\"新品 ５折 1920\">新品 ５折 1920</a>";
    // In a style attribute, quotes become &quot;, so the value stays inside the attribute.
    QTest::newRow("size that leaves its style") << "<div style=\"width: 词px; height: 9px\">"
                                                << "100px\" onmouseover=\"alert(1)"
                                                << "<div style=\"width: 100px&quot; onmouseover=&quot;alert(1)px; height: 9px\">";
    // Semicolons are dropped, so a value cannot start a declaration of its own.
    QTest::newRow("size that adds declarations") << "<div style=\"width: 词px\">" << "1px;position:fixed;top:0"
                                                 << "<div style=\"width: 1pxposition:fixedtop:0px\">";
    // A size that is no number is written as typed.
    QTest::newRow("size that is no number stays visible") << "<div style=\"width: 词px\">" << "abc"
                                                          << "<div style=\"width: abcpx\">";
    // A line break outside quotes is kept.
    QTest::newRow("size with a pasted line break") << "<div style=\"width: 词px\">" << "100\r\n"
                                                   << "<div style=\"width: 100\r\npx\">";
    // Inside a quoted part, the line break is dropped.
    QTest::newRow("line break inside a quoted part") << "<p style=\"font: 词\">" << "'a\nb' x"
                                                     << "<p style=\"font: 'ab' x\">";
    QTest::newRow("colour") << "<div style=\"color: 词\">" << "#FF0000" << "<div style=\"color: #FF0000\">";
    // The semicolon inside this data url survives, unlike the semicolon of the ordinary url in the
    // next row.
    QTest::newRow("colour over a data picture") << "<li style=\"background: 词\">" << "#FF0000 url(data:image/gif;base64,R0lGOD=)"
                                                << "<li style=\"background: #FF0000 url(data:image/gif;base64,R0lGOD=)\">";
    QTest::newRow("declaration after an open url") << "<li style=\"background: 词\">" << "url(a;b c);top:0"
                                                   << "<li style=\"background: url(ab c)top:0\">";
    // Round brackets in pairs are kept.
    QTest::newRow("colour function") << "<div style=\"color: 词\">" << "rgb(1, 2, 3)" << "<div style=\"color: rgb(1, 2, 3)\">";
    // A lone bracket and the comment's star are dropped.
    QTest::newRow("colour with a lone bracket and comment") << "<div style=\"color: 词\">" << "red(/* x"
                                                            << "<div style=\"color: red/ x\">";
    // In a style block, semicolons, braces and angle brackets are dropped, so neither the rule nor
    // the block can be closed.
    QTest::newRow("colour closing a style block") << "<style>.a{color:词}</style>"
                                                  << "red;}</style><script>alert(1)</script>"
                                                  << "<style>.a{color:red/stylescriptalert(1)/script}</style>";
    // In a style sheet, too, semicolons and braces are dropped.
    QTest::newRow("colour in a style sheet") << "body {\r\n\tbackground-color: 词;\r\n}" << "#e4bf80;}body{x:y"
                                             << "body {\r\n\tbackground-color: #e4bf80bodyx:y;\r\n}";
    // In a CSS string the quotes are dropped, so the value stays one string.
    QTest::newRow("font name") << "<p style=\"font-family: '词'\">" << "微软雅黑', x: 'y"
                               << "<p style=\"font-family: '微软雅黑, x: y'\">";
    // In a script string, every quote and backslash is escaped with a backslash.
    QTest::newRow("configuration string") << "<div data-widget-config=\"{'trigger':'.ux词'}\">" << "1'},'x':'\\"
                                          << "<div data-widget-config=\"{'trigger':'.ux1\\'},\\'x\\':\\'\\\\'}\">";
    // In a script number, brackets, quotes, colons, commas and parentheses are dropped, leaving
    // 1autoplayalert11.
    QTest::newRow("configuration number") << "<div data-widget-config=\"{'viewSize':[词]}\">"
                                          << "1],'autoplay':alert(1),[1" << "<div data-widget-config=\"{'viewSize':[1autoplayalert11]}\">";
    QTest::newRow("configuration number as typed") << "<div data-widget-config=\"{'viewSize':[词]}\">" << "1920"
                                                   << "<div data-widget-config=\"{'viewSize':[1920]}\">";
    // In a script block, every < becomes \x3C, so the block cannot be closed, and the double quote
    // is escaped.
    QTest::newRow("script block string") << "<script>f(\"词\")</script>" << "\");</script><script>alert(1)//"
                                         << "<script>f(\"\\\");\\x3C/script>\\x3Cscript>alert(1)//\")</script>";
    // An empty unquoted value is written as an empty quoted one.
    QTest::newRow("empty unquoted value") << "<img alt=词 src=\"a.png\">" << "" << "<img alt=\"\" src=\"a.png\">";
    QTest::newRow("empty unquoted value") << "<img alt=词 src=\"a.png\">" << "" << "<img alt=\"\" src=\"a.png\">";
    // Inside a tag, attribute text with quotes is kept as typed.
    QTest::newRow("attributes inside a tag") << "<marquee 词\" loop=\"1\">" << "direction=\"left"
                                             << "<marquee direction=\"left\" loop=\"1\">";
    // Angle brackets are dropped, so the tag cannot be ended early.
    QTest::newRow("inside a tag, ending it") << "<img 词>" << "x><script>" << "<img xscript>";
    // In a comment, > becomes &gt;, so the comment cannot be closed.
    QTest::newRow("comment") << "<!-- 词 --><p>" << "--><script>" << "<!-- --&gt;<script&gt; --><p>";
}

void TestGen::valuesCannotLeaveTheirSlot()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    // One step for the word, whose value is the typed text.
    QCOMPARE(contextSlots::fill(text, {{QStringLiteral("词"), [typed] { return typed; }}}), code);
}

void TestGen::typedValuesOfTheTemplatesComeOutAsTyped_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("flagship, 6 pictures") << "fullscreen-carousel/flagship/6.html";
    QTest::newRow("background style sheet") << "fullscreen-background/fixed.css";
}

void TestGen::typedValuesOfTheTemplatesComeOutAsTyped()
{
    // What owners type every day (addresses with queries, sizes, colours, Chinese text) is written
    // exactly as the plain rule writes it, wherever the template puts it.
    QFETCH(QString, path);
    const QString text = templates::load(path);
    QVERIFY(!text.isEmpty());
    // Fourteen fixed words, then three per picture for six pictures; the values follow in the same
    // order.
    QStringList words{QStringLiteral("模板居中调节"), QStringLiteral("大图尺寸1"), QStringLiteral("大图尺寸2"),
                      QStringLiteral("模板占位"),     QStringLiteral("小图宽"),    QStringLiteral("小图高"),
                      QStringLiteral("距顶"),         QStringLiteral("箭头间隔"),  QStringLiteral("边框"),
                      QStringLiteral("biankuangse"),  QStringLiteral("背景颜色"),  QStringLiteral("背景图片"),
                      QStringLiteral("箭头1"),        QStringLiteral("箭头2")};
    QStringList values{"-50", "1920", "500", "490", "186", "48", "444", "960", "2", "#33CCFF", "#e4bf80",
                       "https://img.alicdn.com/imgextra/i1/2850201314/bg.jpg?x=1&y=2",
                       "https://img.alicdn.com/l.png", "https://img.alicdn.com/r.png"};
    for (int n = 1; n <= 6; ++n) {
        words << QStringLiteral("大图地址%1").arg(n) << QStringLiteral("小图地址%1").arg(n) << QStringLiteral("链接地址%1").arg(n);
        values << QStringLiteral("https://img.alicdn.com/imgextra/i1/%1/宝贝.jpg").arg(n)
               << QStringLiteral("data:image/png;base64,iVBORw0KGgo%1=").arg(n)
               << QStringLiteral("https://item.taobao.com/item.htm?id=%1&spm=a1z10.1").arg(n);
    }
    // Everyday values need no escaping in any slot, so the filled code equals plain replacement.
    QCOMPARE(contextSlots::fill(text, constantSteps(words, values)), stepByStep(text, words, values));
}

void TestGen::laterWordInsideAValueTakesItsContext()
{
    // The link's value holds the title's word: the later step writes the title's value there as
    // an address, and in the title as an attribute value.
    const QString text = QStringLiteral("<a href=\"链址\" title=\"题字\">");
    // Step one puts 题字 into the href. Step two then writes a"b percent-encoded there, and as a
    // reference in the title.
    const QString code = contextSlots::fill(text, constantSteps({QStringLiteral("链址"), QStringLiteral("题字")},
                                                                {QStringLiteral("题字"), QStringLiteral("a\"b")}));
    QCOMPARE(code, QStringLiteral("<a href=\"a%22b\" title=\"a&quot;b\">"));
    // A script address put together by two steps is refused all the same.
    const contextSlots::Filled joined = contextSlots::fillReporting(
        QStringLiteral("<a href=\"链址\">"),
        constantSteps({QStringLiteral("链址"), QStringLiteral("题字")}, {QStringLiteral("题字"), QStringLiteral("javascript:x")}));
    QCOMPARE(joined.code, QStringLiteral("<a href=\"#\">"));
}

void TestGen::refusedAddressesAreReportedOnce()
{
    // 链址1 stands both in a link and in element text.
    const QString text = QStringLiteral("<a href=\"链址1\"><img src=\"图址\"></a><a href=\"链址2\">链址1</a>");
    const contextSlots::Filled filled = contextSlots::fillReporting(
        text, constantSteps({QStringLiteral("链址1"), QStringLiteral("链址2"), QStringLiteral("图址")},
                            {QStringLiteral("javascript:alert(1)"), QStringLiteral("javascript:alert(1)"),
                             QStringLiteral("data:image/gif;base64,R0lGOD")}));
    // Both links become # and the data picture is kept. In the element text the script address is
    // written as text.
    QCOMPARE(filled.code, QStringLiteral("<a href=\"#\"><img src=\"data:image/gif;base64,R0lGOD\"></a><a href=\"#\">"
                                         "javascript:alert(1)</a>"));
    // The same refused address from two links is listed once, and the data picture is not refused.
    QCOMPARE(filled.refusedAddresses, QStringList{QStringLiteral("javascript:alert(1)")});
    QVERIFY(contextSlots::refusedMessage(filled.refusedAddresses).contains(QStringLiteral("javascript:alert(1)")));
    // No refused addresses give no message.
    QVERIFY(contextSlots::refusedMessage({}).isEmpty());
}

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestGen)
#include "tst_gen.moc"
