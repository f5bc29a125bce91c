#include "EffectWindows.h"

#include "Catalogue.h"
#include "WindowRegistry.h"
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
}
