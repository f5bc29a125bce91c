#pragma once

#include <QList>
#include <QString>

// Every window the main window opens, as one typed value. The catalogue, the window registry, the
// after-open steps, the window memory and the window itself name a window by this value, so a
// misspelt identity does not compile. What a window is called and shows is its own design's.
enum class WindowId {
    // Full-screen carousels, posters and backgrounds
    TwinCarousel,
    PosterCarousel,
    PosterGrid,
    HoverPoster,
    SinglePoster,
    FloatingBackground,
    VerticalBackgrounds,
    SeamlessContent,
    // Picture carousels
    SquareDots,
    RoundDots,
    ArrowCarousel,
    BottomThumbnails,
    SideThumbnails,
    CaptionCarousel,
    TwentyThumbnails,
    TwelveThumbnails,
    Accordion950,
    Accordion190,
    // Product showcases, ranking and grids
    HotSellers,
    GridPages,
    LeftRightWindow,
    FiveGroups,
    RightNineGrid,
    ThreeFaces,
    Promotion,
    FourPictureSwitch,
    Ranking,
    StaticGrids,
    // Navigation and customer service
    CustomNavigation,
    DropDownNavigation,
    ServiceBar,
    ServiceBarPortraits,
    MessengerService,
    // Picture and text effects
    PictureSwaps,
    ThreeCellSwap,
    IrregularSix,
    Blinds,
    Enlarge,
    EightPicture3D,
    HoverColourSix,
    Magnifier,
    ScrollingText,
    LedNotice,
    // Shop tools
    AgentJoin,
    ParcelTracking,
    GiftDownloads,
};

// Every identity, in declaration order.
const QList<WindowId> &allWindowIds();
// A name for the identity that files keep ("ArrowCarousel"): it never changes once given.
QString windowKey(WindowId id);
// The identity a kept name stands for; false when the name is none of ours.
bool windowFromKey(const QString &key, WindowId *id);
