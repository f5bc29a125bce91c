#pragma once

#include <QString>

#include <functional>

class Services;
struct ServiceAddresses;
class WindowHost;
class WindowRegistry;

// Registers the factory of every effect and tool window that is built, by window identity. A
// catalogue button whose window is not registered stays disabled.
void registerEffectWindows(WindowRegistry &registry, Services &services, const WindowHost *host);

// Registers the shop-tool windows: the parcel-tracking query (at the tracking service of
// `addresses`), the gift downloads and the agent join (with the branding's contact and
// customer-service link, read when the window is created). `addresses` outlives the registry.
void registerToolWindows(WindowRegistry &registry, Services &services, const ServiceAddresses &addresses,
                         std::function<QString()> contactName, std::function<QString()> serviceLink);
