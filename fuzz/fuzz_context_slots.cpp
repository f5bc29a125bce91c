// Values written for their context: real templates filled with arbitrary values.
//
// Input: a byte that chooses the template, then the values of its words in order, separated by
// 0xFF bytes (see FuzzSupport.h; the mode byte comes first there too). A word without a value
// gets "1".
//
// Properties:
// - no value changes the skeleton of the template's markup: the tags, their attribute names and
//   the comments, in order, are those of the template filled with harmless values. Element text
//   is the exception the owners need (they paste markup there on purpose), so where a word
//   stands in element text (as an independent reading of the markup finds it) its value is given
//   without "<";
// - no link or picture address begins with a scheme that runs a script, and no link with data:.
//
// The skeleton is read by a tokenizer of its own, written apart from the one the engine uses.

#include "FuzzSupport.h"
#include "gen/AddressSlots.h"
#include "gen/ContextSlots.h"
#include "gen/ReplaceAll.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using fuzz::units;

struct Template
{
    QString text;
    QStringList words;
    bool styleSheet = false;
};

QString numbered(const char *pattern, int n) { return QString::fromUtf8(pattern).arg(n); }

QString load(const char *path)
{
    // The templates of the source tree: fuzz/run works from its top, and a build folder lies
    // inside it.
    static const QString root = []() -> QString {
        QStringList candidates{QDir::currentPath()};
        for (QDir dir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2); !dir.isRoot();
             dir.cdUp())
            candidates << dir.path();
        for (const QString &candidate : candidates)
            if (QFileInfo::exists(candidate + QStringLiteral("/templates/fullscreen-carousel")))
                return candidate + QStringLiteral("/templates/");
        fuzz::fail("no templates/ folder in the current folder or above the program");
    }();
    QFile file(root + QLatin1String(path));
    if (!file.open(QIODevice::ReadOnly))
        fuzz::fail("template missing", QLatin1String(path));
    return QString::fromUtf8(file.readAll());
}

const QList<Template> &templatesUnderTest()
{
    static const QList<Template> all = [] {
        QList<Template> list;
        Template flagship{load("fullscreen-carousel/flagship/6.html"), {}};
        flagship.words << QStringLiteral("模板居中调节");
        for (const char *family : {"大图地址%1", "小图地址%1", "链接地址%1"})
            for (int n = 1; n <= 6; ++n)
                flagship.words << numbered(family, n);
        for (const char *word : {"箭头1", "箭头2", "箭头间隔", "大图尺寸1", "大图尺寸2", "模板占位", "小图宽", "小图高",
                                 "距顶", "边框", "biankuangse"})
            flagship.words << QString::fromUtf8(word);
        list << flagship;

        Template hot{load("showcase/hot8.html"), {QStringLiteral("商品链接")}};
        for (const char *family : {"图片%1", "链接%1", "价格%1", "销量%1", "收藏%1", "标题%1"})
            for (int n = 1; n <= 8; ++n)
                hot.words << numbered(family, n);
        list << hot;

        list << Template{load("navigation/sign-label.html"),
                         {QStringLiteral("标签左距"), QStringLiteral("标签宽度"), QStringLiteral("导航条高"),
                          QStringLiteral("标签字色"), QStringLiteral("标签底色"), QStringLiteral("标签链址"),
                          QStringLiteral("标签名称")}};
        list << Template{load("fullscreen-background/fixed.css"), {QStringLiteral("背景颜色"), QStringLiteral("背景图片")}, true};

        // Every kind of place a word can stand in, in one piece of markup.
        list << Template{QStringLiteral("<div title=\"甲\" class=\"x甲\" data-a='乙' data-b=丙 style=\"width: 甲px; "
                                        "font-family: '乙'; background: url(丁) no-repeat\">甲"
                                        "<a href=\"丁\" data-widget-config=\"{'n':[甲],'s':'乙'}\">乙</a>"
                                        "<img src=丁 alt=乙><!-- 丙 --><style>.x{color:甲;background:url('丁')}"
                                        "p{font:'乙'}</style><script>var s=\"乙\", n=甲;</script><textarea>丙</textarea>"
                                        "<p onclick=\"f('乙')\">丙</p></div>"),
                         {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"), QStringLiteral("丁")}};
        return list;
    }();
    return all;
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// The markup's skeleton: "<tag", "@attribute", ">", "</tag>", "#comment" in order, and for each
// character of element text whether it is element text (`textAt`, when asked for).
QStringList skeleton(const QString &html, std::vector<bool> *textAt = nullptr)
{
    QStringList items;
    const qsizetype n = html.size();
    if (textAt)
        textAt->assign(size_t(n), false);
    qsizetype i = 0;
    auto name = [&](qsizetype from) {
        qsizetype j = from;
        while (j < n && !isBlank(html[j]) && html[j] != u'/' && html[j] != u'>')
            ++j;
        return j;
    };
    while (i < n) {
        if (html[i] != u'<') {
            if (textAt)
                (*textAt)[size_t(i)] = true;
            ++i;
            continue;
        }
        if (QStringView(html).mid(i, 4) == u"<!--") {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
            items << QStringLiteral("#comment");
            if (end < 0) {
                items << QStringLiteral("#unclosed");
                break;
            }
            i = end + 3;
            continue;
        }
        const QChar next = i + 1 < n ? html[i + 1] : QChar();
        if (next == u'/' && i + 2 < n && isAsciiLetter(html[i + 2])) {
            const qsizetype end = name(i + 2);
            items << u"</" + html.mid(i + 2, end - i - 2).toLower() + u'>';
            const qsizetype close = html.indexOf(u'>', end);
            i = close < 0 ? n : close + 1;
            continue;
        }
        if (next == u'!' || next == u'?' || next == u'/') {
            items << QStringLiteral("#comment");
            const qsizetype close = html.indexOf(u'>', i + 1);
            i = close < 0 ? n : close + 1;
            continue;
        }
        if (!isAsciiLetter(next)) {
            if (textAt)
                (*textAt)[size_t(i)] = true;
            ++i;
            continue;
        }
        // A start tag and its attributes.
        qsizetype j = name(i + 1);
        const QString tag = html.mid(i + 1, j - i - 1).toLower();
        items << u'<' + tag;
        bool closed = false;
        while (j < n) {
            while (j < n && (isBlank(html[j]) || html[j] == u'/'))
                ++j;
            if (j >= n)
                break;
            if (html[j] == u'>') {
                closed = true;
                ++j;
                break;
            }
            qsizetype end = j + 1; // a name may begin with "="
            while (end < n && !isBlank(html[end]) && html[end] != u'/' && html[end] != u'>' && html[end] != u'=')
                ++end;
            items << u'@' + html.mid(j, end - j).toLower();
            j = end;
            while (j < n && isBlank(html[j]))
                ++j;
            if (j < n && html[j] == u'=') {
                ++j;
                while (j < n && isBlank(html[j]))
                    ++j;
                if (j < n && (html[j] == u'"' || html[j] == u'\'')) {
                    const qsizetype close = html.indexOf(html[j], j + 1);
                    if (close < 0) {
                        items << QStringLiteral("#unclosed");
                        return items;
                    }
                    j = close + 1;
                } else {
                    while (j < n && !isBlank(html[j]) && html[j] != u'>')
                        ++j;
                }
            }
        }
        items << (closed ? QStringLiteral(">") : QStringLiteral("#unclosed"));
        i = j;
        if (closed && (tag == u"style" || tag == u"script" || tag == u"title" || tag == u"textarea")) {
            qsizetype end = i;
            for (;;) {
                end = html.indexOf(u"</" + tag, end, Qt::CaseInsensitive);
                const qsizetype after = end + tag.size() + 2;
                if (end < 0 || after >= n || isBlank(html[after]) || html[after] == u'/' || html[after] == u'>')
                    break;
                end = after;
            }
            if (end < 0) {
                items << QStringLiteral("#unclosed");
                break;
            }
            i = end;
        }
    }
    return items;
}

// The template with each word's occurrences in element text (as the skeleton's reading finds
// them) renamed to a word of their own, which follows the word in the list: element text may
// take markup, the other places may not.
struct Prepared
{
    QString text;
    QStringList words;
    QList<bool> inText; // per word: it stands for element text
};

Prepared prepared(const Template &chosen)
{
    Prepared out{chosen.text, {}, {}};
    for (const QString &word : chosen.words) {
        out.words << word;
        out.inText << false;
        if (chosen.styleSheet)
            continue;
        std::vector<bool> textAt;
        skeleton(out.text, &textAt);
        const QString textWord(QChar(char16_t(0xF700 + out.words.size())));
        QString renamed;
        qsizetype copied = 0;
        for (qsizetype at = findWord(out.text, word, 0); at >= 0; at = findWord(out.text, word, at + word.size())) {
            if (!textAt[size_t(at)])
                continue;
            renamed += QStringView(out.text).mid(copied, at - copied);
            renamed += textWord;
            copied = at + word.size();
        }
        if (copied == 0)
            continue;
        renamed += QStringView(out.text).mid(copied);
        out.text = renamed;
        out.words << textWord;
        out.inText << true;
    }
    return out;
}

// Each value may hold later words, and each such word multiplies the text: such inputs only
// measure the machine's memory, so they are skipped past this length.
constexpr qsizetype kMaxLength = 1 << 18;

bool growsTooLong(const QString &text, const QStringList &words, const QStringList &values)
{
    // Without a value holding another word, the text grows by each word's values once per
    // occurrence; otherwise the plain rule tells (an escape is at most 6 characters long).
    bool nested = false;
    qsizetype length = text.size();
    for (qsizetype k = 0; k < words.size(); ++k) {
        length += text.count(words.at(k)) * values.at(k).size() * 6;
        for (qsizetype j = k + 1; j < words.size() && !nested; ++j)
            nested = values.at(k).contains(words.at(j));
    }
    if (!nested)
        return length > kMaxLength;
    QString grown = text;
    for (qsizetype k = 0; k < words.size(); ++k) {
        const qsizetype growth = values.at(k).size() * 6 - words.at(k).size();
        if (growth > 0 && grown.size() + grown.count(words.at(k)) * growth > kMaxLength)
            return true;
        grown = replaceAll(grown, words.at(k), values.at(k));
    }
    return false;
}

SubstitutionList stepsOf(const QStringList &words, const QStringList &values)
{
    SubstitutionList steps;
    for (qsizetype k = 0; k < words.size(); ++k)
        steps.append({words.at(k), [value = values.at(k)] { return value; }});
    return steps;
}

// The addresses of `html` as a browser reads them: each link and picture attribute value.
template<class Detail>
void checkAddresses(const QString &html, const Detail &detail)
{
    static const QStringList attributes{QStringLiteral("href="), QStringLiteral("src="), QStringLiteral("data-ks-lazyload=")};
    for (const QString &attribute : attributes) {
        for (qsizetype at = html.indexOf(attribute); at >= 0; at = html.indexOf(attribute, at + 1)) {
            if (at > 0 && !isBlank(html[at - 1]))
                continue;
            qsizetype from = at + attribute.size();
            QChar quote;
            if (from < html.size() && (html[from] == u'"' || html[from] == u'\''))
                quote = html[from++];
            qsizetype end = from;
            while (end < html.size() && (quote.isNull() ? !isBlank(html[end]) && html[end] != u'>' : html[end] != quote))
                ++end;
            const QString scheme = addressSlots::schemeOf(html.mid(from, end - from));
            FUZZ_CHECK(scheme != u"javascript" && scheme != u"vbscript", detail());
            FUZZ_CHECK(!(attribute == u"href=" && scheme == u"data"), detail());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const QList<Prepared> all = [] {
        QList<Prepared> list;
        for (const Template &t : templatesUnderTest())
            list << prepared(t);
        return list;
    }();
    const int index = data[0] % all.size();
    const Prepared &chosen = all.at(index);
    const bool styleSheet = templatesUnderTest().at(index).styleSheet;
    const fuzz::Parts parts = fuzz::partsOf(data + 1, size - 1);

    // A word and its element-text twin take the same value, the twin without "<".
    QStringList harmless, values;
    qsizetype part = 0;
    for (qsizetype k = 0; k < chosen.words.size(); ++k) {
        harmless << QStringLiteral("1");
        if (chosen.inText.at(k)) {
            values << QString(values.last()).remove(u'<');
            continue;
        }
        values << (part < parts.texts.size() ? parts.texts.at(part).left(512) : QStringLiteral("1"));
        ++part;
    }
    // A value that flows into element text (a twin's, or one a twin's value holds the word of)
    // may take markup there: it goes without "<" too.
    QList<bool> intoText = chosen.inText;
    for (qsizetype k = 0; k < values.size(); ++k) {
        if (!intoText.at(k))
            continue;
        for (qsizetype j = k + 1; j < values.size(); ++j) {
            if (values.at(k).contains(chosen.words.at(j))) {
                intoText[j] = true;
                values[j].remove(u'<');
            }
        }
    }
    if (growsTooLong(chosen.text, chosen.words, values))
        return 0;

    auto filled = [&](const QStringList &with) -> QString {
        const QString code = contextSlots::fill(chosen.text, stepsOf(chosen.words, with));
        return styleSheet ? QStringLiteral("<style>") + code + QStringLiteral("</style>") : code;
    };
    // The skeleton of harmless values, once per template.
    static QList<QStringList> expectedOf(all.size());
    if (expectedOf.at(index).isEmpty())
        expectedOf[index] = skeleton(filled(harmless));
    const QStringList &expected = expectedOf.at(index);
    const QString code = filled(values);
    auto detail = [&] {
        QString out = u"template " + QString::number(index);
        for (qsizetype k = 0; k < values.size(); ++k)
            out += u"\n" + units(chosen.words.at(k)) + u": " + units(values.at(k));
        return out;
    };
    const QStringList got = skeleton(code);
    FUZZ_CHECK(got == expected, detail() + u"\nskeleton: " + got.join(u' ').left(2000) + u"\nexpected: " +
                                    expected.join(u' ').left(2000));
    checkAddresses(code, detail);
    return 0;
}
