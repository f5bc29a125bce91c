#include "Demonstrations.h"

#include "gen/Constants.h"
#include "gen/ReplaceAll.h"

#include <QList>

namespace {

const QList<Demonstration> &table()
{
    static const QList<Demonstration> rows{
        {WindowId::PosterCarousel, QStringLiteral("02.asp"), true},
        {WindowId::PosterGrid, QStringLiteral("03.asp"), true},
        {WindowId::HoverPoster, QStringLiteral("04.asp"), true},
        {WindowId::BottomThumbnails, QStringLiteral("08.asp"), true},
        {WindowId::SideThumbnails, QStringLiteral("09.asp"), true},
        {WindowId::SinglePoster, QStringLiteral("11.asp"), true},
        {WindowId::PictureSwaps, QStringLiteral("21.asp"), true},
        {WindowId::Blinds, QStringLiteral("22.asp"), true},
        {WindowId::Enlarge, QStringLiteral("23.asp"), true},
        {WindowId::EightPicture3D, QStringLiteral("24.asp"), true},
        {WindowId::ThreeCellSwap, QStringLiteral("25.asp"), true},
        {WindowId::IrregularSix, QStringLiteral("26.asp"), true},
        {WindowId::RoundDots, QStringLiteral("27.asp"), true},
        {WindowId::SquareDots, QStringLiteral("28.asp"), true},
        {WindowId::ScrollingText, QStringLiteral("29.asp"), false},
        {WindowId::ServiceBar, QStringLiteral("30.asp"), true},
        {WindowId::HotSellers, QStringLiteral("31.asp"), true},
        {WindowId::GridPages, QStringLiteral("32.asp"), true},
        {WindowId::LeftRightWindow, QStringLiteral("33.asp"), true},
        {WindowId::FiveGroups, QStringLiteral("34.asp"), true},
        {WindowId::RightNineGrid, QStringLiteral("35.asp"), true},
        {WindowId::ThreeFaces, QStringLiteral("36.asp"), true},
        {WindowId::Accordion950, QStringLiteral("37.asp"), true},
        {WindowId::ArrowCarousel, QStringLiteral("38.asp"), true},
        {WindowId::Accordion190, QStringLiteral("39.asp"), true},
        {WindowId::TwelveThumbnails, QStringLiteral("41.asp"), true},
        {WindowId::Promotion, QStringLiteral("42.asp"), true},
        {WindowId::LedNotice, QStringLiteral("43.asp"), true},
        {WindowId::HoverColourSix, QStringLiteral("44.asp"), true},
        {WindowId::Magnifier, QStringLiteral("45.asp"), true},
        {WindowId::FourPictureSwitch, QStringLiteral("46.asp"), true},
        {WindowId::CaptionCarousel, QStringLiteral("47.asp"), true},
        {WindowId::TwentyThumbnails, QStringLiteral("48.asp"), true},
        {WindowId::StaticGrids, QStringLiteral("49.asp"), true},
        {WindowId::VerticalBackgrounds, QStringLiteral("50.asp"), false},
        {WindowId::ServiceBarPortraits, QStringLiteral("310.asp"), true},
        {WindowId::Ranking, QStringLiteral("311.asp"), true},
    };
    return rows;
}

} // namespace

const Demonstration *demonstrationFor(WindowId window)
{
    for (const Demonstration &row : table())
        if (row.window == window)
            return &row;
    return nullptr;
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
