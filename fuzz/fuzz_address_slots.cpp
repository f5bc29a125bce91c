// The address slots of generated code: values put into quoted address attributes and quoted
// url(…) slots of a template.
//
// Input: the first byte chooses the text mode (see FuzzSupport.h); the parts are the values of
// three placeholder words (an href, a lazy-load src and a quoted CSS url).
//
// Properties:
// - an encoded value holds nothing that could end its slot: no quote, angle bracket, backtick
//   or blank;
// - no value changes the markup's skeleton: the quotes, angle brackets and backticks of the
//   generated code are those of the template, in the same order, whatever the values are;
// - a value without those characters (and without blanks around it) goes in unchanged.
//
// Unquoted url(…) slots are not covered: a ")" in a value still ends such a slot early.

#include "FuzzSupport.h"
#include "gen/AddressSlots.h"

namespace {

QString skeleton(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c == u'"' || c == u'\'' || c == u'<' || c == u'>' || c == u'`')
            out += c;
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Parts parts = fuzz::partsOf(data, size);
    const QString link = parts.texts.value(0);
    const QString picture = parts.texts.value(1);
    const QString backdrop = parts.texts.value(2);

    static const QString kTemplate = QStringLiteral(
        "<div class=\"box\" style=\"background:url('背景地址') no-repeat;\">\r\n"
        "\t<a href=\"链接地址\" target=\"_blank\"><img src=\"data:,\" data-ks-lazyload=\"图片地址\" alt=\"\" /></a>\r\n"
        "\t<span title='说明'>文字</span>\r\n"
        "</div>");
    const SubstitutionList steps{
        {QStringLiteral("链接地址"), [&] { return link; }},
        {QStringLiteral("图片地址"), [&] { return picture; }},
        {QStringLiteral("背景地址"), [&] { return backdrop; }},
    };
    const QString code = addressSlots::fill(kTemplate, steps);
    FUZZ_CHECK(skeleton(code) == skeleton(kTemplate), fuzz::units(code, 400));

    for (const QString &value : {link, picture, backdrop}) {
        const QString encoded = addressSlots::encoded(value);
        for (const QChar c : encoded)
            FUZZ_CHECK(c != u'"' && c != u'\'' && c != u'<' && c != u'>' && c != u'`' && !c.isSpace(), fuzz::units(encoded));
        bool harmless = value == value.trimmed();
        for (const QChar c : value)
            harmless = harmless && c != u'"' && c != u'\'' && c != u'<' && c != u'>' && c != u'`' && !c.isSpace();
        if (harmless)
            FUZZ_CHECK(encoded == value, fuzz::units(value));
    }
    return 0;
}
