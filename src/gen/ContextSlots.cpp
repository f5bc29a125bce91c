#include "ContextSlots.h"

#include "AddressSlots.h"
#include "ReplaceAll.h"

#include <algorithm>
#include <vector>

namespace contextSlots {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
QChar lower(QChar c) { return c >= u'A' && c <= u'Z' ? QChar(char16_t(c.unicode() + 32)) : c; }

// What an attribute's value holds.
enum class ValueKind : quint8 { Plain, Address, Link, Style, Script };

ValueKind kindOfAttribute(QStringView name)
{
    static const char16_t *const links[] = {u"href", u"action", u"formaction", u"data-href", u"data-url"};
    static const char16_t *const pictures[] = {u"src",       u"data-ks-lazyload", u"data-src", u"data-original",
                                               u"lowsrc",    u"background",       u"poster",   u"srcset"};
    for (const char16_t *known : links)
        if (name == QStringView(known))
            return ValueKind::Link;
    for (const char16_t *known : pictures)
        if (name == QStringView(known))
            return ValueKind::Address;
    if (name == u"style")
        return ValueKind::Style;
    if (name == u"data-widget-config" || (name.size() > 2 && name.startsWith(u"on")))
        return ValueKind::Script;
    return ValueKind::Plain;
}

// What the CSS and script lexers share: the second character of a two-character mark ("/*", "*/",
// "//") and a character after a backslash are passed over without changing the mode.
struct PassOver
{
    bool escaped = false;
    bool skipNext = false;

    // Whether the current character is passed over; a character is passed over once.
    bool passesOver()
    {
        const bool passed = skipNext || escaped;
        skipNext = escaped = false;
        return passed;
    }
};

// CSS as far as a slot's context goes: strings, comments, url(…).
struct CssLexer : PassOver
{
    enum class Mode : quint8 { Normal, String, Comment, UrlOpen, UrlBare, UrlString, UrlClose } mode = Mode::Normal;
    char16_t quote = 0;
    bool urlStart = false;
    QString ident; // the name just read, to spot "url("

    Context context(QChar c, Context base) const
    {
        switch (mode) {
        case Mode::String:
            base.slot = Slot::CssString;
            base.quote = quote;
            return base;
        case Mode::UrlOpen:
            if (isBlank(c) || c == u'"' || c == u'\'' || c == u')')
                break;
            base.slot = Slot::Address;
            base.cssUrl = base.atStart = true;
            return base;
        case Mode::UrlBare:
        case Mode::UrlString:
            base.slot = Slot::Address;
            base.cssUrl = true;
            base.atStart = urlStart;
            base.quote = mode == Mode::UrlString ? quote : 0;
            return base;
        default:
            break;
        }
        base.slot = Slot::Css;
        return base;
    }

    void consume(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (passesOver()) {
            urlStart = false;
            return;
        }
        switch (mode) {
        case Mode::Normal:
            if (c == u'\\') {
                escaped = true;
            } else if (c == u'"' || c == u'\'') {
                mode = Mode::String;
                quote = c.unicode();
            } else if (c == u'/' && next == u'*') {
                mode = Mode::Comment;
                skipNext = true;
            } else if (c == u'(' && ident.compare(u"url", Qt::CaseInsensitive) == 0) {
                mode = Mode::UrlOpen;
            }
            if (!(c.isLetterOrNumber() || c == u'-' || c == u'_'))
                ident.clear();
            else if (ident.size() < 4)
                ident += c;
            else
                ident = QStringLiteral("----"); // longer than any name looked for
            return;
        case Mode::String:
            if (c == u'\\')
                escaped = true;
            else if (c == quote || c == u'\n' || c == u'\r' || c == u'\f')
                mode = Mode::Normal;
            return;
        case Mode::Comment:
            if (c == u'*' && next == u'/') {
                mode = Mode::Normal;
                skipNext = true;
            }
            return;
        case Mode::UrlOpen:
            if (c == u'"' || c == u'\'') {
                mode = Mode::UrlString;
                quote = c.unicode();
                urlStart = true;
            } else if (c == u')') {
                mode = Mode::Normal;
            } else if (!isBlank(c)) {
                mode = Mode::UrlBare;
                urlStart = false;
                escaped = c == u'\\';
            }
            return;
        case Mode::UrlBare:
            urlStart = false;
            if (c == u')')
                mode = Mode::Normal;
            else if (c == u'\\')
                escaped = true;
            return;
        case Mode::UrlString:
            urlStart = false;
            if (c == u'\\')
                escaped = true;
            else if (c == quote)
                mode = Mode::UrlClose;
            else if (c == u'\n' || c == u'\r' || c == u'\f')
                mode = Mode::Normal;
            return;
        case Mode::UrlClose:
            if (c == u')')
                mode = Mode::Normal;
            return;
        }
    }
};

// Script as far as a slot's context goes: strings and comments.
struct ScriptLexer : PassOver
{
    enum class Mode : quint8 { Normal, String, LineComment, BlockComment } mode = Mode::Normal;
    char16_t quote = 0;

    Context context(Context base) const
    {
        base.slot = mode == Mode::String ? Slot::ScriptString : Slot::Script;
        base.quote = mode == Mode::String ? quote : 0;
        return base;
    }

    void consume(QStringView text, qsizetype i)
    {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (passesOver())
            return;
        switch (mode) {
        case Mode::Normal:
            if (c == u'"' || c == u'\'' || c == u'`') {
                mode = Mode::String;
                quote = c.unicode();
            } else if (c == u'/' && next == u'/') {
                mode = Mode::LineComment;
                skipNext = true;
            } else if (c == u'/' && next == u'*') {
                mode = Mode::BlockComment;
                skipNext = true;
            }
            return;
        case Mode::String:
            if (c == u'\\')
                escaped = true;
            else if (c == quote || (quote != u'`' && (c == u'\n' || c == u'\r')))
                mode = Mode::Normal;
            return;
        case Mode::LineComment:
            if (c == u'\n' || c == u'\r')
                mode = Mode::Normal;
            return;
        case Mode::BlockComment:
            if (c == u'*' && next == u'/') {
                mode = Mode::Normal;
                skipNext = true;
            }
            return;
        }
    }
};

// Follows the markup of a template the way a browser's tokenizer does (as far as the place of a
// slot goes) and gives the context of every character: the context a value put there stands in.
class MarkupLexer
{
public:
    std::vector<quint16> contexts(QStringView text, bool styleSheet)
    {
        std::vector<quint16> out(size_t(text.size()));
        if (styleSheet) {
            m_state = State::RawText;
            m_raw = Raw::Css;
        }
        for (qsizetype i = 0; i < text.size(); ++i)
            i = step(text, i, out);
        return out;
    }

private:
    enum class State : quint8 {
        Data,
        TagName,
        BeforeAttrName,
        AttrName,
        AfterAttrName,
        BeforeAttrValue,
        AttrValue,
        AfterAttrValue,
        SelfClosing,
        Comment,
        BogusComment,
        RawText,
    };
    enum class Raw : quint8 { Css, Script, Characters };

    State m_state = State::Data;
    Raw m_raw = Raw::Css;
    QString m_tag;
    bool m_endTag = false;
    QString m_rawEnd; // the element whose end tag ends the raw text; empty for a style sheet
    QString m_attribute;
    ValueKind m_kind = ValueKind::Plain;
    char16_t m_valueQuote = 0;
    bool m_valueStart = false;
    CssLexer m_css;
    ScriptLexer m_script;

    static void mark(std::vector<quint16> &out, qsizetype from, qsizetype count, Context context)
    {
        const quint16 code = context.packed();
        for (qsizetype k = from; k < from + count && k < qsizetype(out.size()); ++k)
            out[size_t(k)] = code;
    }

    static Context markup()
    {
        Context c;
        c.slot = Slot::Markup;
        return c;
    }

    Carrier carrier() const
    {
        return m_valueQuote == u'"' ? Carrier::DoubleQuoted : m_valueQuote == u'\'' ? Carrier::SingleQuoted : Carrier::Unquoted;
    }

    void startValue(char16_t quote)
    {
        m_state = State::AttrValue;
        m_valueQuote = quote;
        m_kind = kindOfAttribute(m_attribute);
        m_valueStart = true;
        m_css = CssLexer();
        m_script = ScriptLexer();
    }

    void endOfTag()
    {
        m_state = State::Data;
        if (m_endTag)
            return;
        if (m_tag == u"style" || m_tag == u"script" || m_tag == u"title" || m_tag == u"textarea") {
            m_state = State::RawText;
            m_rawEnd = m_tag;
            m_raw = m_tag == u"style" ? Raw::Css : m_tag == u"script" ? Raw::Script : Raw::Characters;
            m_css = CssLexer();
            m_script = ScriptLexer();
        }
    }

    Context valueContext(QChar c) const
    {
        Context base;
        base.carrier = carrier();
        base.atStart = m_valueStart;
        switch (m_kind) {
        case ValueKind::Plain:
            base.slot = Slot::Attribute;
            return base;
        case ValueKind::Address:
        case ValueKind::Link:
            base.slot = m_kind == ValueKind::Link ? Slot::Link : Slot::Address;
            base.atStart = m_valueStart;
            return base;
        case ValueKind::Style:
            return m_css.context(c, base);
        case ValueKind::Script:
            return m_script.context(base);
        }
        return base;
    }

    Context rawContext(QChar c) const
    {
        Context base;
        base.rawText = true;
        if (m_raw == Raw::Css)
            return m_css.context(c, base);
        if (m_raw == Raw::Script)
            return m_script.context(base);
        base.slot = Slot::Attribute;
        return base;
    }

    // Handles text[i] (and any characters it looks ahead at); returns the last index handled.
    qsizetype step(QStringView text, qsizetype i, std::vector<quint16> &out)
    {
        const QChar c = text[i];
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        switch (m_state) {
        case State::Data:
            mark(out, i, 1, Context());
            if (c != u'<')
                return i;
            if (text.mid(i, 4) == u"<!--") {
                mark(out, i, 4, Context());
                m_state = State::Comment;
                return i + 3;
            }
            if (isAsciiLetter(next)) {
                m_state = State::TagName;
                m_tag.clear();
                m_endTag = false;
            } else if (next == u'/' && i + 2 < text.size() && isAsciiLetter(text[i + 2])) {
                mark(out, i + 1, 1, markup());
                m_state = State::TagName;
                m_tag.clear();
                m_endTag = true;
                return i + 1;
            } else if (next == u'!' || next == u'?' || next == u'/') {
                m_state = State::BogusComment;
            }
            return i;
        case State::TagName:
            mark(out, i, 1, markup());
            if (isBlank(c))
                m_state = State::BeforeAttrName;
            else if (c == u'/')
                m_state = State::SelfClosing;
            else if (c == u'>')
                endOfTag();
            else
                m_tag += lower(c);
            return i;
        case State::BeforeAttrName:
        case State::AfterAttrName:
            mark(out, i, 1, markup());
            if (isBlank(c))
                return i;
            if (c == u'/') {
                m_state = State::SelfClosing;
            } else if (c == u'>') {
                endOfTag();
            } else if (c == u'=' && m_state == State::AfterAttrName) {
                m_state = State::BeforeAttrValue;
            } else {
                m_state = State::AttrName;
                m_attribute = QString(lower(c));
            }
            return i;
        case State::AttrName:
            mark(out, i, 1, markup());
            if (isBlank(c))
                m_state = State::AfterAttrName;
            else if (c == u'/')
                m_state = State::SelfClosing;
            else if (c == u'>')
                endOfTag();
            else if (c == u'=')
                m_state = State::BeforeAttrValue;
            else
                m_attribute += lower(c);
            return i;
        case State::BeforeAttrValue:
            if (isBlank(c)) {
                mark(out, i, 1, markup());
            } else if (c == u'"' || c == u'\'') {
                mark(out, i, 1, markup());
                startValue(c.unicode());
            } else if (c == u'>') {
                mark(out, i, 1, markup());
                endOfTag();
            } else {
                startValue(0);
                return step(text, i, out);
            }
            return i;
        case State::AttrValue:
            if (m_valueQuote ? c == m_valueQuote : (isBlank(c) || c == u'>')) {
                mark(out, i, 1, valueContext(c));
                if (m_valueQuote)
                    m_state = State::AfterAttrValue;
                else if (c == u'>')
                    endOfTag();
                else
                    m_state = State::BeforeAttrName;
                return i;
            }
            mark(out, i, 1, valueContext(c));
            if (m_kind == ValueKind::Style)
                m_css.consume(text, i);
            else if (m_kind == ValueKind::Script)
                m_script.consume(text, i);
            if (!isBlank(c))
                m_valueStart = false;
            return i;
        case State::AfterAttrValue:
        case State::SelfClosing:
            if (c == u'>') {
                mark(out, i, 1, markup());
                endOfTag();
                return i;
            }
            m_state = State::BeforeAttrName;
            return step(text, i, out);
        case State::Comment: {
            Context comment;
            comment.slot = Slot::Comment;
            mark(out, i, 1, comment);
            if (text.mid(i, 3) == u"-->") {
                mark(out, i, 3, comment);
                m_state = State::Data;
                return i + 2;
            }
            return i;
        }
        case State::BogusComment: {
            Context comment;
            comment.slot = Slot::Comment;
            mark(out, i, 1, comment);
            if (c == u'>')
                m_state = State::Data;
            return i;
        }
        case State::RawText:
            if (c == u'<' && next == u'/' && !m_rawEnd.isEmpty()
                && text.mid(i + 2, m_rawEnd.size()).compare(m_rawEnd, Qt::CaseInsensitive) == 0) {
                const qsizetype after = i + 2 + m_rawEnd.size();
                if (after >= text.size() || isBlank(text[after]) || text[after] == u'/' || text[after] == u'>') {
                    mark(out, i, after - i, markup());
                    m_state = State::TagName;
                    m_tag = m_rawEnd;
                    m_endTag = true;
                    return after - 1;
                }
            }
            mark(out, i, 1, rawContext(c));
            if (m_raw == Raw::Css)
                m_css.consume(text, i);
            else if (m_raw == Raw::Script)
                m_script.consume(text, i);
            return i;
        }
        return i;
    }
};

// A template that does not begin with markup and opens a rule before any tag is a style sheet:
// the shop puts it into a <style> block.
bool isStyleSheet(QStringView text)
{
    for (const QChar c : text) {
        if (c == u'<')
            return false;
        if (c == u'{')
            return true;
    }
    return false;
}

// Prepared contexts of the most recent templates, as Substitution.cpp keeps its plans.
struct KeptContexts
{
    QString text;
    bool sharesData;
    std::shared_ptr<const std::vector<quint16>> contexts;
};

std::shared_ptr<const std::vector<quint16>> contextsFor(const QString &text)
{
    thread_local std::vector<KeptContexts> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        const bool same = it->text.size() == text.size()
                          && ((it->sharesData && it->text.constData() == text.constData())
                              || (!text.data_ptr().isMutable() && it->text == text));
        if (same) {
            std::rotate(kept.begin(), it, it + 1);
            return kept.front().contexts;
        }
    }
    const bool owned = text.data_ptr().isMutable();
    auto contexts = std::make_shared<const std::vector<quint16>>(MarkupLexer().contexts(text, isStyleSheet(text)));
    if (kept.size() == 16)
        kept.pop_back();
    kept.insert(kept.begin(), {owned ? text : QString(text.constData(), text.size()), owned, contexts});
    return contexts;
}

// Whether an "&" at `at` begins a character reference ("&amp;", "&#39;", "&#x27;").
bool beginsReference(QStringView value, qsizetype at)
{
    qsizetype i = at + 1;
    if (i < value.size() && value[i] == u'#') {
        ++i;
        const bool hex = i < value.size() && (value[i] == u'x' || value[i] == u'X');
        if (hex)
            ++i;
        const qsizetype from = i;
        while (i < value.size() && value[i].unicode() < 0x80
               && (value[i].isDigit() || (hex && QStringView(u"abcdefABCDEF").contains(value[i]))))
            ++i;
        return i > from && i < value.size() && value[i] == u';';
    }
    const qsizetype from = i;
    while (i < value.size() && value[i].unicode() < 0x80 && value[i].isLetterOrNumber())
        ++i;
    return i > from && i < value.size() && value[i] == u';';
}

// Character references for what would end or change an attribute value held by `carrier`.
// `all` encodes both quotes, < and > and every bare &; otherwise only what the carrier needs.
QString forAttribute(const QString &value, Carrier carrier, bool all)
{
    if (carrier == Carrier::Document && !all)
        return value;
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const bool unquoted = carrier == Carrier::Unquoted;
        if (c == u'&' && (!all || !beginsReference(value, i)))
            out += QStringLiteral("&amp;");
        else if (c == u'"' && (all || unquoted || carrier == Carrier::DoubleQuoted))
            out += QStringLiteral("&quot;");
        else if (c == u'\'' && (all || unquoted || carrier == Carrier::SingleQuoted))
            out += QStringLiteral("&#39;");
        else if (c == u'<' && (all || unquoted))
            out += QStringLiteral("&lt;");
        else if (c == u'>' && (all || unquoted))
            out += QStringLiteral("&gt;");
        else if (unquoted && (isBlank(c) || c == u'=' || c == u'`'))
            out += QStringLiteral("&#%1;").arg(c.unicode());
        else
            out += c;
    }
    return out;
}

// The end of an unquoted url(…) that starts at `from` and closes within `value` with nothing in
// it that could end it early (quotes, brackets, blanks, a backslash); -1 otherwise. Inside such a
// url a ";" is part of the address (data:image/gif;base64,…) and ends no declaration.
qsizetype plainUrlEnd(const QString &value, qsizetype from)
{
    if (value.mid(from, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) != 0)
        return -1;
    for (qsizetype k = from + 4; k < value.size(); ++k) {
        const QChar c = value[k];
        if (c == u')')
            return k;
        if (c == u'"' || c == u'\'' || c == u'(' || c == u'\\' || c.isSpace() || c == u'{' || c == u'}' || c == u'<' ||
            c == u'>' || c == u'`')
            return -1;
    }
    return -1;
}

// A CSS value that cannot end its declaration, rule or block: ; { } < > \ and ` dropped (a ";"
// inside a well-formed url(…) kept), a comment start or end taken apart, and only quotes and
// brackets that close within the value kept (a quoted part without line ends).
QString cssValue(const QString &value)
{
    QString kept;
    kept.reserve(value.size());
    qsizetype urlEnd = -1;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (i > urlEnd)
            urlEnd = plainUrlEnd(value, i);
        if (c == u';' && i < urlEnd) {
            kept += c;
            continue;
        }
        if (c == u';' || c == u'{' || c == u'}' || c == u'<' || c == u'>' || c == u'\\' || c == u'`')
            continue;
        if (c == u'*' && ((i > 0 && value[i - 1] == u'/') || (i + 1 < value.size() && value[i + 1] == u'/')))
            continue;
        kept += c;
    }
    QString out;
    out.reserve(kept.size());
    std::vector<qsizetype> open; // places in `out` of brackets not closed yet
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = kept.indexOf(c, i + 1);
            if (close > i) {
                // A line end would end the string early and let its closing quote open another.
                for (qsizetype k = i; k <= close; ++k)
                    if (kept[k] != u'\n' && kept[k] != u'\r' && kept[k] != u'\f')
                        out += kept[k];
                i = close;
            }
            continue;
        }
        if (c == u'(' || c == u'[') {
            open.push_back(out.size());
            out += c;
        } else if (c == u')' || c == u']') {
            if (!open.empty() && out[open.back()] == (c == u')' ? u'(' : u'[')) {
                open.pop_back();
                out += c;
            }
        } else {
            out += c;
        }
    }
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        out.remove(*it, 1);
    return out;
}

QString cssString(const QString &value, char16_t quote)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == quote || c == u'\\' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'<' || c == u'>')
            continue;
        out += c;
    }
    return out;
}

// Script code keeps what numbers, names and signs are made of.
QString scriptCode(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c.isLetterOrNumber() || c == u'.' || c == u'+' || c == u'-' || c == u'%' || c == u'#' || c == u' '
            || c == u'_' || c.isHighSurrogate() || c.isLowSurrogate())
            out += c;
    }
    return out;
}

QString scriptString(const QString &value, char16_t quote, bool rawText)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == quote || c == u'\\')
            out += QString(u'\\') + c;
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == QChar(0x2028) || c == QChar(0x2029))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16);
        else if (c == u'$' && quote == u'`')
            out += QStringLiteral("\\$");
        else if (c == u'<' && rawText)
            out += QStringLiteral("\\x3C");
        else
            out += c;
    }
    return out;
}

QString commentText(const QString &value)
{
    QString out = value;
    return out.replace(u'>', QStringLiteral("&gt;"));
}

// The inside of a tag takes attributes the program composes from the owner's choices (the
// scrolling text's direction and behaviour, whose template closes the last quote): it keeps them
// but loses what would end the tag or open another.
QString tagInside(const QString &value)
{
    QString out = value;
    out.remove(u'<');
    out.remove(u'>');
    return out;
}

QString writtenAs(const Context &context, const QString &value, bool *refused)
{
    switch (context.slot) {
    case Slot::Text:
        return value;
    case Slot::Comment:
        return commentText(value);
    case Slot::Markup:
        return tagInside(value);
    case Slot::Attribute:
        return forAttribute(value, context.carrier, true);
    case Slot::Address:
    case Slot::Link: {
        if (context.atStart) {
            const QString scheme = addressSlots::schemeOf(value);
            if (scheme == u"javascript" || scheme == u"vbscript" || (context.slot == Slot::Link && scheme == u"data")) {
                if (refused)
                    *refused = true;
                return QStringLiteral("#");
            }
        }
        return context.cssUrl ? addressSlots::encodedForCss(value) : addressSlots::encoded(value);
    }
    case Slot::Css:
        return forAttribute(cssValue(value), context.carrier, false);
    case Slot::CssString:
        return forAttribute(cssString(value, context.quote), context.carrier, false);
    case Slot::Script:
        return scriptCode(value);
    case Slot::ScriptString:
        return forAttribute(scriptString(value, context.quote, context.rawText), context.carrier, false);
    }
    return value;
}

} // namespace

quint16 Context::packed() const
{
    const quint16 quoteCode = quote == u'"' ? 1 : quote == u'\'' ? 2 : quote == u'`' ? 3 : 0;
    return quint16(quint16(slot) | quint16(carrier) << 4 | quoteCode << 6 | quint16(rawText) << 8
                   | quint16(atStart) << 9 | quint16(cssUrl) << 10);
}

Context Context::unpacked(quint16 code)
{
    static const char16_t quotes[] = {0, u'"', u'\'', u'`'};
    Context c;
    c.slot = Slot(code & 15);
    c.carrier = Carrier((code >> 4) & 3);
    c.quote = quotes[(code >> 6) & 3];
    c.rawText = code >> 8 & 1;
    c.atStart = code >> 9 & 1;
    c.cssUrl = code >> 10 & 1;
    return c;
}

QList<Context> contextsOf(const QString &text, const QString &word)
{
    QList<Context> found;
    if (word.isEmpty())
        return found;
    const auto contexts = contextsFor(text);
    for (qsizetype at = findWord(text, word, 0); at >= 0; at = findWord(text, word, at + word.size()))
        found.append(Context::unpacked((*contexts)[size_t(at)]));
    return found;
}

QString written(const Context &context, const QString &value, bool *refused)
{
    // An unquoted attribute value cannot be empty: the next attribute would become its value.
    const QString out = writtenAs(context, value, refused);
    if (out.isEmpty() && context.carrier == Carrier::Unquoted && context.atStart)
        return QStringLiteral("\"\"");
    return out;
}

Filled fillReporting(const QString &text, const SubstitutionList &steps)
{
    // Values are read first, in step order, as applySubstitutions() reads them.
    QStringList words;
    QList<QString> values;
    for (const SubstitutionStep &step : steps) {
        words.append(step.word);
        values.append(step.value ? step.value() : QString());
    }
    Filled filled{text, {}};
    if (text.isEmpty() || steps.isEmpty())
        return filled;

    // The text and the context of each of its characters: the template's own, or for a character
    // a step put in, the context of the place it was put.
    QString current = text;
    const auto prepared = contextsFor(text);
    std::vector<quint16> contexts = *prepared;
    struct Written
    {
        quint16 code;
        QString text;
    };
    for (qsizetype k = 0; k < words.size(); ++k) {
        const QString &word = words.at(k);
        if (word.isEmpty())
            continue;
        qsizetype at = findWord(current, word, 0);
        if (at < 0)
            continue;
        std::vector<Written> writtenFor; // this step's value per context met, usually one or two
        QString next;
        std::vector<quint16> nextContexts;
        next.reserve(current.size());
        nextContexts.reserve(contexts.size());
        qsizetype copied = 0;
        while (at >= 0) {
            next.append(QStringView(current).mid(copied, at - copied));
            nextContexts.insert(nextContexts.end(), contexts.begin() + copied, contexts.begin() + at);
            const quint16 code = contexts[size_t(at)];
            auto known = std::find_if(writtenFor.begin(), writtenFor.end(), [code](const Written &w) { return w.code == code; });
            if (known == writtenFor.end()) {
                bool refused = false;
                writtenFor.push_back({code, written(Context::unpacked(code), values.at(k), &refused)});
                known = writtenFor.end() - 1;
                if (refused && !filled.refusedAddresses.contains(values.at(k)))
                    filled.refusedAddresses.append(values.at(k));
            }
            next.append(known->text);
            if (!known->text.isEmpty()) {
                // Only the first character of a value stands at the start of an address.
                Context inside = Context::unpacked(code);
                inside.atStart = false;
                nextContexts.push_back(code);
                nextContexts.insert(nextContexts.end(), size_t(known->text.size() - 1), inside.packed());
            }
            copied = at + word.size();
            at = findWord(current, word, copied);
        }
        next.append(QStringView(current).mid(copied));
        nextContexts.insert(nextContexts.end(), contexts.begin() + copied, contexts.end());
        current = std::move(next);
        contexts = std::move(nextContexts);
    }
    filled.code = std::move(current);
    return filled;
}

QString fill(const QString &text, const SubstitutionList &steps) { return fillReporting(text, steps).code; }

QString refusedMessage(const QStringList &refusedAddresses)
{
    if (refusedAddresses.isEmpty())
        return {};
    return QStringLiteral("以下地址会在店铺页面上运行脚本或打开数据，已写为“#”：\n") + refusedAddresses.join(u'\n');
}

} // namespace contextSlots
