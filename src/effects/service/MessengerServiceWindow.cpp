/*
 * Shows an external status-code page in an embedded browser under a hint frame, with no template
 * or substitutions of its own. The browser sits at (-28, -116) and is 1000 × 1000, larger than the
 * 626 × 606 window, so only the part of the page from that offset shows. The constructor styles
 * the hint, places the window, and then either opens the host's page or shows kUnreachable. The
 * hint frame's visibility tracks whether that note is showing.
 */
#include "MessengerServiceWindow.h"

#include "platform/Services.h"
#include "ui/LazyWebView.h"
#include "ui/WindowHost.h"

#include <QLabel>

namespace {

using K = ControlRow::Kind;
const QString kBrowser = QStringLiteral("超文本浏览框1");

ControlTable controls()
{
    const QString shape = QStringLiteral("外形框1");
    return {
        {K::Browser, kBrowser, {-28, -116, 1000, 1000}},
        {K::Shape, shape, {188, 6, 250, 26}},
        {K::Label, QStringLiteral("透明标签2"), {8, 4, 234, 18}, QStringLiteral("请选择“风格二”→"), 0, shape},
    };
}

} // namespace

const QString MessengerServiceWindow::kUnreachable =
    QStringLiteral("无法打开淘宝旺旺状态代码页面，请检查网络连接后重新打开本窗口。");

MessengerServiceWindow::MessengerServiceWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host, {WindowId::MessengerService, QSize(626, 606), controls(), {}, {}, {}, false})
{
    auto *hint = form().get<QLabel>(QStringLiteral("透明标签2"));
    hint->setStyleSheet(QStringLiteral("color: #C40000; font-weight: bold; background: transparent;"));
    form().widget(QStringLiteral("外形框1"))->setStyleSheet(QStringLiteral("background: #FFF8D8; border: 1px solid #E8C860;"));
    // Raises the frame so it stays above the browser, which comes earlier in the table.
    form().widget(QStringLiteral("外形框1"))->raise();
    // Places the window's left edge 626 px left of the screen centre, so the 626-px-wide window
    // ends at the centre; the y position is kept.
    move(services.screenSize().width() / 2 - 626, y());
    auto *browser = form().get<LazyWebView>(kBrowser);
    browser->setUnreachableNote(kUnreachable);
    // The hint points at a choice on the marketplace's page: it goes while the page is not there.
    auto followPage = [this, browser] { form().widget(QStringLiteral("外形框1"))->setVisible(!browser->showingNote()); };
    connect(browser, &LazyWebView::settled, this, followPage);
    const QString page = host ? host->statusCodePage() : QString();
    if (page.isEmpty())
        browser->showUnreachableNote();
    else
        browser->navigate(page);
    // Sets the frame once for the state right after the branch, without waiting for a settled
    // signal.
    followPage();
}
