#include "Demonstrations.h"

#include "gen/Constants.h"
#include "gen/ReplaceAll.h"

Demonstration::Demonstration(int number, Address address)
    : file(QStringLiteral("%1.asp").arg(number, 2, 10, QLatin1Char('0'))), swapsAddress(address == Address::Swapped)
{
}

QString demonstrationPath(const Demonstration &demonstration)
{
    return QStringLiteral("/xiaoguoyanshi/") + demonstration.file;
}

namespace {

// A character that can carry an address on past its end: after such a character the maker's shop
// address is only the start of another address on the same host (a chat page, a search).
bool continuesAddress(QChar c)
{
    return c.isLetterOrNumber() || QStringView(u"-._~/?#%&=+@:;$!*").contains(c);
}

} // namespace

QString swapShopAddress(const QString &code, const Demonstration &demonstration, const QString &contact,
                        const QString &shopAddress)
{
    if (!demonstration.swapsAddress || contact == constants::kMakerContact)
        return code;
    const QString &maker = constants::kMakerShop;
    QString swapped;
    qsizetype from = 0;
    for (qsizetype at = findWord(code, maker, 0); at >= 0; at = findWord(code, maker, at + maker.size())) {
        const qsizetype end = at + maker.size();
        if (end < code.size() && continuesAddress(code[end]))
            continue;
        swapped += QStringView(code).mid(from, at - from);
        swapped += shopAddress;
        from = end;
    }
    swapped += QStringView(code).mid(from);
    return swapped;
}
