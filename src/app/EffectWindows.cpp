#include "EffectWindows.h"

#include "Catalogue.h"
#include "WindowRegistry.h"
#include "effects/carousels/ArrowCarouselWindow.h"
#include "effects/carousels/DotCarouselWindow.h"
#include "effects/showcases/GridPagesWindow.h"
#include "effects/showcases/HotSellersWindow.h"
#include "gen/PosterCarouselWindow.h"
#include "gen/TwinCarouselWindow.h"

namespace {

template<class Window>
void add(WindowRegistry &registry, const QString &window, Services &services, const WindowHost *host)
{
    registry.add(window, [&services, host] { return new Window(services, host); });
}

} // namespace

void registerEffectWindows(WindowRegistry &registry, Services &services, const WindowHost *host)
{
    add<TwinCarouselWindow>(registry, windows::kTwin, services, host);
    add<PosterCarouselWindow>(registry, windows::kPoster, services, host);
    registry.add(DotCarouselWindow::title(DotCarouselWindow::Dots::Square), [&services, host] {
        return new DotCarouselWindow(services, host, DotCarouselWindow::Dots::Square);
    });
    registry.add(DotCarouselWindow::title(DotCarouselWindow::Dots::Round), [&services, host] {
        return new DotCarouselWindow(services, host, DotCarouselWindow::Dots::Round);
    });
    add<ArrowCarouselWindow>(registry, QStringLiteral("图片轮播（方向箭头）"), services, host);
    add<HotSellersWindow>(registry, QStringLiteral("商品展示轮播（8款热销）"), services, host);
    add<GridPagesWindow>(registry, QStringLiteral("商品展示轮播（分页格子）"), services, host);
}
