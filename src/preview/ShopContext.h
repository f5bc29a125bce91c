#pragma once

#include <QString>

// What the main window tells an effect's pages about the shop, read when they need it: the shop
// address the owner typed, the branding's contact and the demonstration server.
class ShopContext
{
public:
    virtual ~ShopContext() = default;
    // The current text of the main window's shop address.
    virtual QString shopAddress() const = 0;
    // The branding's contact name on the messenger.
    virtual QString contactName() const = 0;
    // Base address of the demonstration server.
    virtual QString demonstrationServer() const = 0;
};
