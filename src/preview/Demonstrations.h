#pragma once

#include <QString>

// An effect's finished demonstration on the demonstration server ("/xiaoguoyanshi/38.asp"), as the
// effect window's design names it.
struct Demonstration
{
    // What happens to the maker's shop address in the fetched code under an agent's branding.
    enum class Address { Swapped, Kept };

    Demonstration() = default; // the effect has none
    // Demonstration number `number`: 2 is "02.asp", 38 "38.asp", 310 "310.asp".
    explicit Demonstration(int number, Address address = Address::Swapped);

    QString file;             // "02.asp", "310.asp", …; empty: none
    bool swapsAddress = true; // the maker's shop address becomes the agent's

    explicit operator bool() const { return !file.isEmpty(); }
};

// The path of a demonstration on the server.
QString demonstrationPath(const Demonstration &demonstration);

// The fetched code as it is previewed: under an agent's branding (any contact other than the
// maker's) every occurrence of the maker's shop address becomes the current shop address, where
// it stands whole: an address that only starts with it (another page on the same host) stays.
QString swapShopAddress(const QString &code, const Demonstration &demonstration, const QString &contact,
                        const QString &shopAddress);
