#pragma once

class MainWindow;
class Services;
class WindowHost;
class WindowRegistry;

// Registers the factory of every effect and tool window that is built, by window identity. A
// catalogue button whose window is not registered stays disabled.
void registerEffectWindows(WindowRegistry &registry, Services &services, const WindowHost *host);

// Registers the shop-tool windows: the parcel-tracking query (at the main window's tracking
// service), the gift downloads and the agent join (with the main window's branding contact and
// customer-service link, read when the window is created).
void registerToolWindows(WindowRegistry &registry, Services &services, const MainWindow &main);
