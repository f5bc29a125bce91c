#pragma once

#include <QString>

class IniFile;

// The outside services the program talks to. The built-in values are ours; an agent (or a test
// setup) may point them elsewhere in the optional section "服务" of the branding file.
struct ServiceAddresses
{
    // Base address of the demonstration server, without a trailing "/"; demonstrations live
    // under "/xiaoguoyanshi/" on it.
    QString demoServer;
    // The parcel-tracking service; its query ("?id=…") is appended to this address.
    QString tracking;
    // The program's access key at the tracking service.
    QString trackingKey;
    // The marketplace's messenger status-code page.
    QString statusPage;

    static ServiceAddresses builtIn();
    // The built-in values, each replaced by its key in the section "服务" when that key has a
    // non-empty value: an empty address could not be reached, so it keeps the built-in one.
    static ServiceAddresses from(const IniFile &ini);
};
