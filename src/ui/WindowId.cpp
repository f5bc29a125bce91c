/*
 * Maps each WindowId to the fixed text key that files store, through one static table built on
 * first use. allWindowIds takes its list from the table, windowKey indexes the table by the enum's
 * integer value, and windowFromKey searches it row by row. The table's rows must follow the enum's
 * declaration order; windowKey checks this only with an assertion.
 */
#include "WindowId.h"

namespace {

struct Key
{
    WindowId id;
    QString key;
};

// Every identity with the name files keep for it, in declaration order.
const QList<Key> &keys()
{
    using W = WindowId;
    // This static is built on the first call. A new identity needs its row at the same position it
    // has in the enum.
    static const QList<Key> table{
        {W::TwinCarousel, QStringLiteral("TwinCarousel")},
        {W::PosterCarousel, QStringLiteral("PosterCarousel")},
        {W::PosterGrid, QStringLiteral("PosterGrid")},
        {W::HoverPoster, QStringLiteral("HoverPoster")},
        {W::SinglePoster, QStringLiteral("SinglePoster")},
        {W::FloatingBackground, QStringLiteral("FloatingBackground")},
        {W::VerticalBackgrounds, QStringLiteral("VerticalBackgrounds")},
        {W::SeamlessContent, QStringLiteral("SeamlessContent")},
        {W::SquareDots, QStringLiteral("SquareDots")},
        {W::RoundDots, QStringLiteral("RoundDots")},
        {W::ArrowCarousel, QStringLiteral("ArrowCarousel")},
        {W::BottomThumbnails, QStringLiteral("BottomThumbnails")},
        {W::SideThumbnails, QStringLiteral("SideThumbnails")},
        {W::CaptionCarousel, QStringLiteral("CaptionCarousel")},
        {W::TwentyThumbnails, QStringLiteral("TwentyThumbnails")},
        {W::TwelveThumbnails, QStringLiteral("TwelveThumbnails")},
        {W::Accordion950, QStringLiteral("Accordion950")},
        {W::Accordion190, QStringLiteral("Accordion190")},
        {W::HotSellers, QStringLiteral("HotSellers")},
        {W::GridPages, QStringLiteral("GridPages")},
        {W::LeftRightWindow, QStringLiteral("LeftRightWindow")},
        {W::FiveGroups, QStringLiteral("FiveGroups")},
        {W::RightNineGrid, QStringLiteral("RightNineGrid")},
        {W::ThreeFaces, QStringLiteral("ThreeFaces")},
        {W::Promotion, QStringLiteral("Promotion")},
        {W::FourPictureSwitch, QStringLiteral("FourPictureSwitch")},
        {W::Ranking, QStringLiteral("Ranking")},
        {W::StaticGrids, QStringLiteral("StaticGrids")},
        {W::CustomNavigation, QStringLiteral("CustomNavigation")},
        {W::DropDownNavigation, QStringLiteral("DropDownNavigation")},
        {W::ServiceBar, QStringLiteral("ServiceBar")},
        {W::ServiceBarPortraits, QStringLiteral("ServiceBarPortraits")},
        {W::MessengerService, QStringLiteral("MessengerService")},
        {W::PictureSwaps, QStringLiteral("PictureSwaps")},
        {W::ThreeCellSwap, QStringLiteral("ThreeCellSwap")},
        {W::IrregularSix, QStringLiteral("IrregularSix")},
        {W::Blinds, QStringLiteral("Blinds")},
        {W::Enlarge, QStringLiteral("Enlarge")},
        {W::EightPicture3D, QStringLiteral("EightPicture3D")},
        {W::HoverColourSix, QStringLiteral("HoverColourSix")},
        {W::Magnifier, QStringLiteral("Magnifier")},
        {W::ScrollingText, QStringLiteral("ScrollingText")},
        {W::LedNotice, QStringLiteral("LedNotice")},
        {W::AgentJoin, QStringLiteral("AgentJoin")},
        {W::ParcelTracking, QStringLiteral("ParcelTracking")},
        {W::GiftDownloads, QStringLiteral("GiftDownloads")},
    };
    return table;
}

} // namespace

const QList<WindowId> &allWindowIds()
{
    // Built once from the table, so the list has the table's order.
    static const QList<WindowId> ids = [] {
        QList<WindowId> list;
        for (const Key &k : keys())
            list.append(k.id);
        return list;
    }();
    return ids;
}

// Example: ArrowCarousel has the integer value 10, which picks the eleventh row, whose key is
// "ArrowCarousel".
QString windowKey(WindowId id)
{
    // The table lists the identities in declaration order.
    const Key &k = keys().at(int(id));
    // Q_ASSERT does nothing in release builds, so there only the table's order keeps the key
    // right.
    Q_ASSERT(k.id == id);
    return k.key;
}

bool windowFromKey(const QString &key, WindowId *id)
{
    // Keys are compared exactly, case included, so "arrowcarousel" matches no row.
    for (const Key &k : keys()) {
        if (k.key == key) {
            *id = k.id;
            // `id` is written only on a match; when the result is false it is left as it was.
            return true;
        }
    }
    return false;
}
