#pragma once

class Services;
class WindowHost;
class WindowRegistry;

// Registers the factory of every effect and tool window that is built, by window identity. A
// catalogue button whose window is not registered stays disabled.
void registerEffectWindows(WindowRegistry &registry, Services &services, const WindowHost *host);
