#pragma once

#include "PageAutomation.h"

#include <QVariant>

class QWebEnginePage;

// Page automation in a web engine page that is never shown. The page lives on the default
// profile, so whatever the program installs there (a filter of outside requests, say) applies to
// it; it is created at the first bind(), so a window that never drives a page never starts one.
class WebPageAutomation final : public PageAutomation
{
    Q_DISABLE_COPY_MOVE(WebPageAutomation)
public:
    // Time allowed for the page to load, and for one script to answer.
    static constexpr int kLoadTimeoutMs = 3000;
    static constexpr int kScriptTimeoutMs = 1500;

    WebPageAutomation();
    ~WebPageAutomation() override;

    bool bind(const QString &address) override;
    bool selectRadio(const QString &identifier) override;
    bool setInput(const QString &identifier, const QString &text) override;
    bool clickImage(const QString &identifier) override;
    QString copiedText() override;
    void settle(int ms) override;

private:
    // Runs `body` (a function body using the helpers of the page's automation object `a`) and
    // returns its value; invalid when the page is not bound or did not answer in time.
    QVariant run(const QString &body);

    QWebEnginePage *m_page = nullptr;
    QString m_bound; // the address loaded, empty while none loaded
};
