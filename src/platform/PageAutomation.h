#pragma once

#include <QString>

// Drives a web page the way a user would: find an element by its name, id or value, type into a
// text input, select a radio input, click an image. Each operation answers whether the element was
// there. What the page copies is caught inside the page and kept for copiedText(), so the user's
// clipboard is never touched by it.
class PageAutomation
{
public:
    virtual ~PageAutomation() = default;

    // Loads `address`, unless it is the page loaded already; false when it did not load in time.
    virtual bool bind(const QString &address) = 0;
    virtual bool selectRadio(const QString &identifier) = 0;
    virtual bool setInput(const QString &identifier, const QString &text) = 0;
    virtual bool clickImage(const QString &identifier) = 0;
    // What the page copied last, empty when it copied nothing since it was bound.
    virtual QString copiedText() = 0;
    // Lets the page run for `ms` milliseconds (its own timers, a reply it waits for).
    virtual void settle(int ms) = 0;
};
