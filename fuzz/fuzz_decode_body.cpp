// The decoding of HTTP bodies: GBK unless a byte-order mark or the Content-Type says otherwise, cut
// at the first zero.
//
// Input: the Content-Type value up to the first line feed, then the body.
//
// Properties:
// - the text never holds a zero character;
// - whatever follows eight zero bytes is never read, whatever the charset (eight zero bytes hold a
//   whole zero code unit in every encoding up to four bytes wide);
// - in a byte-oriented charset, whatever follows the first zero byte is never read;
// - without a charset, GBK, GB2312 and GB18030, named in any case and quoted or not, decode the
//   same, as GB18030 does.

#include "FuzzSupport.h"
#include "platform/HttpClient.h"

#include <QStringConverter>

namespace {

using fuzz::units;

// Charsets in which every character ends at a byte and a zero byte is the zero character. The
// label is not examined: charset names match loosely (punctuation and case aside), so the decoder
// it names is asked to read two ASCII letters.
bool byteOriented(const QByteArray &body, const QByteArray &contentType)
{
    if (body.startsWith("\xFE\xFF") || body.startsWith("\xFF\xFE") || body.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return false;
    return HttpClient::decodeBody("AB", contentType) == QLatin1String("AB");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QByteArray contentType = lineEnd < 0 ? QByteArray() : input.first(lineEnd);
    const QByteArray body = lineEnd < 0 ? input : input.sliced(lineEnd + 1);
    const QString detail = QString::fromLatin1(contentType.toHex(' ')) + u" | " + QString::fromLatin1(body.left(200).toHex(' '));

    const QString text = HttpClient::decodeBody(body, contentType);
    FUZZ_CHECK(!text.contains(QChar(u'\0')), detail);

    const QByteArray zeros(8, '\0');
    const QString cut = HttpClient::decodeBody(body + zeros, contentType);
    FUZZ_CHECK(HttpClient::decodeBody(body + zeros + "tail\xC4\xE3", contentType) == cut, detail);
    if (byteOriented(body, contentType)) {
        FUZZ_CHECK(cut == text, detail + u"\n" + units(cut) + u"\n" + units(text));
        FUZZ_CHECK(HttpClient::decodeBody(body + QByteArray(1, '\0') + body, contentType) == text, detail);
    }

    if (!QStringConverter::encodingForData(body)) {
        const QString gbk = HttpClient::decodeBody(body, "text/html");
        for (const char *label : {"text/html; charset=GBK", "text/html;charset=gb2312", "text/html; Charset=\"gb18030\""})
            FUZZ_CHECK(HttpClient::decodeBody(body, label) == gbk, detail + u" " + QString::fromLatin1(label));
    }
    return 0;
}
