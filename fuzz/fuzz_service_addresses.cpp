// The service addresses of a branding file, over the bytes of a whole file.
//
// Input: the file's bytes.
//
// Properties:
// - a missing or empty key keeps the built-in value (empty for the demonstration server, the
//   tracking service and the demotion check, which only the file names), so the status-code page
//   is never empty;
// - every value is the built-in one or the file's own (the demonstration server's trailing
//   slashes dropped), never anything else;
// - the demonstration server never ends with "/", so its paths never double the slash;
// - a material's address is the file's own when it gives one, and only then has a password.

#include "FuzzSupport.h"
#include "app/IniFile.h"
#include "app/ServiceAddresses.h"

namespace {

void checkTaken(const QString &taken, const QString &builtIn, const std::optional<QString> &fileValue,
                bool dropsSlashes)
{
    QString expected = fileValue && !fileValue->isEmpty() ? *fileValue : builtIn;
    while (dropsSlashes && expected.endsWith(u'/'))
        expected.chop(1);
    FUZZ_CHECK(taken == expected, fuzz::units(taken) + u"\n" + fuzz::units(expected));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const IniFile ini = IniFile::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    // No materials folder here: the materials come from the file or not at all.
    const ServiceAddresses taken = ServiceAddresses::from(ini, QString());
    const ServiceAddresses builtIn = ServiceAddresses::builtIn(QString());
    const QString section = QStringLiteral("服务");
    checkTaken(taken.demoServer, builtIn.demoServer, ini.value(section, QStringLiteral("演示服务器：")), true);
    checkTaken(taken.tracking, builtIn.tracking, ini.value(section, QStringLiteral("快递查询：")), false);
    checkTaken(taken.trackingKey, builtIn.trackingKey, ini.value(section, QStringLiteral("快递查询密钥：")), false);
    checkTaken(taken.demotionCheck, builtIn.demotionCheck, ini.value(section, QStringLiteral("降权查询：")), false);
    checkTaken(taken.statusPage, builtIn.statusPage, ini.value(section, QStringLiteral("旺旺状态页：")), false);
    FUZZ_CHECK(builtIn.demoServer.isEmpty() && builtIn.tracking.isEmpty() && builtIn.trackingKey.isEmpty()
               && builtIn.demotionCheck.isEmpty());
    FUZZ_CHECK(!taken.statusPage.isEmpty());
    // The materials: the file's address wins, and its password comes only with it.
    checkTaken(taken.arrows.address, builtIn.arrows.address, ini.value(section, materials::kArrowsKey), false);
    checkTaken(taken.avatars.address, builtIn.avatars.address, ini.value(section, materials::kAvatarsKey), false);
    FUZZ_CHECK(taken.gifts.size() == 4);
    for (int row = 1; row <= 4; ++row) {
        const MaterialLink &gift = taken.gifts[row - 1];
        checkTaken(gift.address, builtIn.gifts[row - 1].address, ini.value(section, materials::giftKey(row)), false);
        FUZZ_CHECK(gift.password.isEmpty() || gift.address == ini.value(section, materials::giftKey(row)).value_or(QString()));
    }
    FUZZ_CHECK(!taken.demoServer.endsWith(u'/'), fuzz::units(taken.demoServer));
    return 0;
}
