// The leading-number reader and the number writer, over the texts typed into size fields.
//
// Input: a mode byte, then texts separated by 0xFF bytes (see FuzzSupport.h). The first eight
// bytes, read as a double, also go through the writer.
//
// Properties:
// - the reader never reads past the end of its text (each text sits in a heap block of exactly
//   its size, so AddressSanitizer sees any read beyond it) and gives a finite number;
// - the end of the text reads as a character that is not part of a number: adding one changes
//   nothing, and neither does where the text is stored;
// - a text that does not start with a number (after blanks) reads as 0;
// - the writer gives plain decimal text (optional minus, no leading or trailing zeros, no
//   exponent, never "-0") that reads back as the same number to 10 decimals.

#include "FuzzSupport.h"
#include "gen/Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using fuzz::units;

bool startsLikeNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\u3000'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

void checkWriter(double value)
{
    static const QRegularExpression plain(QStringLiteral("\\A-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?\\z"));
    const QString written = numbers::text(value);
    FUZZ_CHECK(plain.match(written).hasMatch(), QString::number(value, 'g', 17) + u" -> " + written);
    FUZZ_CHECK(written != QLatin1String("-0"));
    if (!std::isfinite(value)) {
        FUZZ_CHECK(written == QLatin1String("0"));
        return;
    }
    const double back = numbers::leading(written);
    FUZZ_CHECK(std::fabs(back - value) <= 1e-10 + std::fabs(value) * 1e-15,
               QString::number(value, 'g', 17) + u" -> " + written + u" -> " + QString::number(back, 'g', 17));
}

void checkReader(const QString &source)
{
    // A block of exactly the text's size, without the terminator QString keeps after its data.
    const qsizetype n = source.size();
    std::unique_ptr<char16_t[]> exact(new char16_t[size_t(n)]);
    if (n > 0)
        std::memcpy(exact.get(), source.utf16(), size_t(n) * sizeof(char16_t));
    const QStringView text(exact.get(), n);

    const double value = numbers::leading(text);
    FUZZ_CHECK(std::isfinite(value), units(source));
    FUZZ_CHECK(numbers::leading(source) == value, units(source));
    const QString longer = source + u'x';
    FUZZ_CHECK(numbers::leading(longer) == value, units(source));
    if (!startsLikeNumber(text))
        FUZZ_CHECK(value == 0, units(source));
    checkWriter(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &text : fuzz::partsOf(data, size).texts)
        checkReader(text);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        checkWriter(raw);
    }
    return 0;
}
