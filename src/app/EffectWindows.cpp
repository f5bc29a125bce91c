/*
 * Fills the window registry with one factory per window identity, so a window is built only when
 * its factory runs, not when it is registered. Effect windows take the shared services and the
 * host. The two dot carousels share one class and differ only in their dot style. Tool windows
 * take addresses and branding values from the main window. Every factory holds a reference to the
 * services, which must therefore outlive the registry.
 */
#include "EffectWindows.h"

#include "MainWindow.h"
#include "WindowRegistry.h"
#include "effects/carousels/Accordion190Window.h"
#include "effects/carousels/Accordion950Window.h"
#include "effects/carousels/ArrowCarouselWindow.h"
#include "effects/carousels/BottomThumbnailsWindow.h"
#include "effects/carousels/CaptionCarouselWindow.h"
#include "effects/carousels/DotCarouselWindow.h"
#include "effects/carousels/SideThumbnailsWindow.h"
#include "effects/carousels/TwelveThumbnailsWindow.h"
#include "effects/carousels/TwentyThumbnailsWindow.h"
#include "effects/fullscreen/FloatingBackgroundWindow.h"
#include "effects/fullscreen/HoverPosterWindow.h"
#include "effects/fullscreen/PosterCarouselWindow.h"
#include "effects/fullscreen/PosterGridWindow.h"
#include "effects/fullscreen/SeamlessContentWindow.h"
#include "effects/fullscreen/SinglePosterWindow.h"
#include "effects/fullscreen/TwinCarouselWindow.h"
#include "effects/fullscreen/VerticalBackgroundsWindow.h"
#include "effects/navigation/CustomNavigationWindow.h"
#include "effects/navigation/DropDownNavigationWindow.h"
#include "effects/pictures/BlindsWindow.h"
#include "effects/pictures/EightPicture3DWindow.h"
#include "effects/pictures/EnlargeWindow.h"
#include "effects/pictures/HoverColourSixWindow.h"
#include "effects/pictures/IrregularSixWindow.h"
#include "effects/pictures/MagnifierWindow.h"
#include "effects/pictures/PictureSwapsWindow.h"
#include "effects/pictures/ThreeCellSwapWindow.h"
#include "effects/service/MessengerServiceWindow.h"
#include "effects/service/ServiceBarPortraitsWindow.h"
#include "effects/service/ServiceBarWindow.h"
#include "effects/showcases/FiveGroupsWindow.h"
#include "effects/showcases/FourPictureSwitchWindow.h"
#include "effects/showcases/GridPagesWindow.h"
#include "effects/showcases/HotSellersWindow.h"
#include "effects/showcases/LeftRightWindow.h"
#include "effects/showcases/PromotionWindow.h"
#include "effects/showcases/RankingWindow.h"
#include "effects/showcases/RightNineGridWindow.h"
#include "effects/showcases/StaticGridsWindow.h"
#include "effects/showcases/ThreeFacesWindow.h"
#include "effects/text/LedNoticeWindow.h"
#include "effects/text/ScrollingTextWindow.h"
#include "tools/AgentJoinWindow.h"
#include "tools/GiftDownloadsWindow.h"
#include "tools/ParcelTrackingWindow.h"

namespace {

// A window whose constructor takes the services and the host.
template<class Window>
void add(WindowRegistry &registry, WindowId id, Services &services, const WindowHost *host)
{
    // services is captured by reference and host as a pointer value, and neither object is copied,
    // so both must still exist whenever the registry calls the factory. Each call builds a new
    // window with new; the lambda does not keep it.
    registry.add(id, [&services, host] { return new Window(services, host); });
}

} // namespace

void registerEffectWindows(WindowRegistry &registry, Services &services, const WindowHost *host)
{
    using W = WindowId;
    // TwinCarousel is reached from both catalogue pages; the page-two button then switches it to
    // the second centring preset.
    add<TwinCarouselWindow>(registry, W::TwinCarousel, services, host);
    add<PosterCarouselWindow>(registry, W::PosterCarousel, services, host);
    add<PosterGridWindow>(registry, W::PosterGrid, services, host);
    add<HoverPosterWindow>(registry, W::HoverPoster, services, host);
    // SinglePoster, like VerticalBackgrounds two lines down, is registered once, even though its
    // page-two button adjusts the centring for the basic layout after opening.
    add<SinglePosterWindow>(registry, W::SinglePoster, services, host);
    add<FloatingBackgroundWindow>(registry, W::FloatingBackground, services, host);
    add<VerticalBackgroundsWindow>(registry, W::VerticalBackgrounds, services, host);
    add<SeamlessContentWindow>(registry, W::SeamlessContent, services, host);
    // One class serves both dot catalogue entries. The identity decides its Dots style, square
    // here and round below, and the style is fixed when the window is built.
    registry.add(W::SquareDots, [&services, host] {
        return new DotCarouselWindow(services, host, DotCarouselWindow::Dots::Square);
    });
    registry.add(W::RoundDots, [&services, host] {
        return new DotCarouselWindow(services, host, DotCarouselWindow::Dots::Round);
    });
    add<ArrowCarouselWindow>(registry, W::ArrowCarousel, services, host);
    add<BottomThumbnailsWindow>(registry, W::BottomThumbnails, services, host);
    add<SideThumbnailsWindow>(registry, W::SideThumbnails, services, host);
    add<CaptionCarouselWindow>(registry, W::CaptionCarousel, services, host);
    add<TwentyThumbnailsWindow>(registry, W::TwentyThumbnails, services, host);
    add<TwelveThumbnailsWindow>(registry, W::TwelveThumbnails, services, host);
    add<Accordion950Window>(registry, W::Accordion950, services, host);
    add<Accordion190Window>(registry, W::Accordion190, services, host);
    add<HotSellersWindow>(registry, W::HotSellers, services, host);
    add<GridPagesWindow>(registry, W::GridPages, services, host);
    add<LeftRightWindow>(registry, W::LeftRightWindow, services, host);
    add<FiveGroupsWindow>(registry, W::FiveGroups, services, host);
    add<RightNineGridWindow>(registry, W::RightNineGrid, services, host);
    add<ThreeFacesWindow>(registry, W::ThreeFaces, services, host);
    add<ScrollingTextWindow>(registry, W::ScrollingText, services, host);
    add<LedNoticeWindow>(registry, W::LedNotice, services, host);
    add<RankingWindow>(registry, W::Ranking, services, host);
    add<StaticGridsWindow>(registry, W::StaticGrids, services, host);
    add<PromotionWindow>(registry, W::Promotion, services, host);
    add<FourPictureSwitchWindow>(registry, W::FourPictureSwitch, services, host);
    add<PictureSwapsWindow>(registry, W::PictureSwaps, services, host);
    add<ThreeCellSwapWindow>(registry, W::ThreeCellSwap, services, host);
    add<IrregularSixWindow>(registry, W::IrregularSix, services, host);
    add<BlindsWindow>(registry, W::Blinds, services, host);
    add<EnlargeWindow>(registry, W::Enlarge, services, host);
    add<EightPicture3DWindow>(registry, W::EightPicture3D, services, host);
    add<HoverColourSixWindow>(registry, W::HoverColourSix, services, host);
    add<MagnifierWindow>(registry, W::Magnifier, services, host);
    add<CustomNavigationWindow>(registry, W::CustomNavigation, services, host);
    add<DropDownNavigationWindow>(registry, W::DropDownNavigation, services, host);
    add<ServiceBarWindow>(registry, W::ServiceBar, services, host);
    add<ServiceBarPortraitsWindow>(registry, W::ServiceBarPortraits, services, host);
    // The catalogue's messenger buttons also run centreServiceWindow each time this window opens.
    add<MessengerServiceWindow>(registry, W::MessengerService, services, host);
}

// Tool windows read their settings through main when they are created, not when they are
// registered. The lambdas hold a reference to main and call serviceAddresses(), contactName() and
// serviceLink() each time a factory runs, so values loaded after registration still reach new
// windows.
void registerToolWindows(WindowRegistry &registry, Services &services, const MainWindow &main)
{
    registry.add(WindowId::ParcelTracking, [&services, &main] {
        return new ParcelTrackingWindow(services, main.serviceAddresses().tracking, main.serviceAddresses().trackingKey);
    });
    registry.add(WindowId::GiftDownloads, [&services, &main] {
        // The braces give password first, then address, so this order must match the members of
        // the window's second parameter type.
        return new GiftDownloadsWindow(services, {main.serviceAddresses().giftPassword, main.serviceAddresses().gifts});
    });
    // AgentJoin has a page-one catalogue button, yet it is registered here with the tools because
    // its constructor takes the branding's contact and service link from main rather than a host.
    registry.add(WindowId::AgentJoin,
                 [&services, &main] { return new AgentJoinWindow(services, main.contactName(), main.serviceLink()); });
}
