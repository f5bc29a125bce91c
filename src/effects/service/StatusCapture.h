#pragma once

#include <QString>

#include <memory>

class PageAutomation;
class Services;

// Turns a contact's messenger ID into the marketplace's online-status code by driving its
// status-code page in a hidden browser: choose the style (or keep the page's own), type the ID,
// click "generate", click "copy". The page's code is taken only when it is the code for this ID;
// when the page cannot be driven (no network, an element missing, too slow) the same code is built
// here from the ID, so the bars work offline and never keep unrelated text. A code the page makes
// for this ID in any other shape than the chat link around the status picture (see
// statuscode::hasCodeShape) is refused, and the code built here is used. The page is started at
// the first capture, not before.
class StatusCapture
{
    Q_DISABLE_COPY_MOVE(StatusCapture)
public:
    // Status styles as the page numbers them: the bar chooses the second, the avatar bar keeps the
    // page's first.
    static constexpr int kPageStyle = 1;
    static constexpr int kBarStyle = 2;
    // How long the page may take to produce the code after "generate".
    static constexpr int kGenerateTimeoutMs = 1500;

    StatusCapture(Services &services, const QString &pageAddress);
    ~StatusCapture();

    // The status code for `id`; empty for an empty ID (a contact without ID has no status).
    QString codeFor(const QString &id, int style);
    // Whether the page produced the last code (false: built here).
    bool lastFromPage() const { return m_lastFromPage; }
    // Whether the page's code for the last ID was refused for its shape (the code was built here).
    bool lastRefused() const { return m_lastRefused; }

private:
    QString fromPage(const QString &id, int style);

    Services &m_services;
    QString m_pageAddress;
    std::unique_ptr<PageAutomation> m_automation;
    bool m_lastFromPage = false;
    bool m_lastRefused = false;
};
