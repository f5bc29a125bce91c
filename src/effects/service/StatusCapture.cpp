#include "StatusCapture.h"

#include "gen/StatusCode.h"
#include "platform/PageAutomation.h"
#include "platform/Services.h"

#include <QElapsedTimer>

StatusCapture::StatusCapture(Services &services, const QString &pageAddress)
    : m_services(services), m_pageAddress(pageAddress)
{
}

StatusCapture::~StatusCapture() = default;

QString StatusCapture::codeFor(const QString &id, int style)
{
    m_lastFromPage = false;
    m_lastRefused = false;
    if (id.isEmpty())
        return {};
    const QString page = fromPage(id, style);
    m_lastFromPage = !page.isEmpty();
    return m_lastFromPage ? page : statuscode::code(id, style);
}

QString StatusCapture::fromPage(const QString &id, int style)
{
    if (m_pageAddress.isEmpty())
        return {};
    if (!m_automation)
        m_automation = m_services.pageAutomation();
    PageAutomation &page = *m_automation;
    if (!page.bind(m_pageAddress))
        return {};
    if (style != kPageStyle && !page.selectRadio(QStringLiteral("style%1").arg(style)))
        return {};
    if (!page.setInput(QStringLiteral("J_wangId"), id) || !page.clickImage(QStringLiteral("J_generateCode")))
        return {};
    // The page may build the code a moment after the click: copy until it is this ID's code.
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        if (!page.clickImage(QStringLiteral("J_copyCode2")))
            return {};
        const QString copied = page.copiedText();
        if (statuscode::isCodeFor(copied, id)) {
            // This ID's code, but it goes into the shop's page only in the expected shape.
            if (statuscode::hasCodeShape(copied, id))
                return copied;
            m_lastRefused = true;
            return {};
        }
        if (elapsed.elapsed() >= kGenerateTimeoutMs)
            return {};
        page.settle(100);
    }
}
