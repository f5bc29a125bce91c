#pragma once

#include <QString>

// The four values an agent's branding file sets; without a file they are the maker's own.
struct Branding
{
    QString softwareName;
    QString contact;
    QString shopAddress;
    QString serviceLink;

    static Branding makers();
    // The marketplace's messenger chat address for `contact`.
    static QString chatAddress(const QString &contact);
};
