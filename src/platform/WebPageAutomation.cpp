/*
 * Drives a hidden web page for scripts. bind() loads an address and waits for it; each action then
 * runs one script through run(), which wraps the action's body in a function placed after the
 * prelude that sets up the helper object `a`. Both waits spin a local event loop that ignores user
 * input and ends at the load, at the answer or at its timeout. Until a bind() succeeds, actions
 * answer false or empty text.
 */
#include "WebPageAutomation.h"

#include "QuietPage.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include <memory>

namespace {

// Installed once per document: finds elements, and keeps what the page copies instead of letting
// it reach the system clipboard (execCommand("copy"), the asynchronous clipboard, and the
// clipboardData object that older pages write to).
const char *const kPrelude = R"JS(
var a = window.__qihuiAutomation;
if (!a) {
    a = window.__qihuiAutomation = { copied: '' };
    var selected = function () {
        var e = document.activeElement;
        if (e && (e.tagName === 'TEXTAREA' || e.tagName === 'INPUT') && typeof e.selectionStart === 'number')
            return e.value.substring(e.selectionStart, e.selectionEnd);
        return String(window.getSelection());
    };
    var exec = document.execCommand;
    document.execCommand = function (command) {
        if (String(command).toLowerCase() === 'copy') { a.copied = selected(); return true; }
        return exec.apply(document, arguments);
    };
    try {
        if (navigator.clipboard)
            navigator.clipboard.writeText = function (t) { a.copied = String(t); return Promise.resolve(); };
    } catch (e) {}
    window.clipboardData = {
        setData: function (format, t) { a.copied = String(t); return true; },
        getData: function () { return a.copied; },
        clearData: function () { a.copied = ''; }
    };
    a.find = function (tags, types, id) {
        for (var t = 0; t < tags.length; ++t) {
            var all = document.getElementsByTagName(tags[t]);
            for (var i = 0; i < all.length; ++i) {
                var e = all[i], type = (e.getAttribute('type') || 'text').toLowerCase();
                if (types && types.indexOf(type) < 0 && e.tagName !== 'IMG' && e.tagName !== 'TEXTAREA')
                    continue;
                if (e.getAttribute('name') === id || e.id === id || (e.value !== undefined && e.value === id))
                    return e;
            }
        }
        return null;
    };
    a.fire = function (e, name) { e.dispatchEvent(new Event(name, { bubbles: true })); };
}
)JS";

QString quoted(const QString &text)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // Strips the array brackets from ["text"], leaving a quoted, escaped string; for example, a"b
    // becomes "a\"b".
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

} // namespace

WebPageAutomation::WebPageAutomation() = default;

// The page is held by a raw pointer and deleted together with the driver.
WebPageAutomation::~WebPageAutomation() { delete m_page; }

bool WebPageAutomation::bind(const QString &address)
{
    // Binding the address already loaded does not reload it, so a run of actions keeps the page's
    // state.
    if (!m_bound.isEmpty() && m_bound == address)
        return true;
    // Cleared before loading, so a failed load leaves the driver unbound.
    m_bound.clear();
    if (!m_page)
        m_page = new QuietPage(QWebEngineProfile::defaultProfile());
    QEventLoop loop;
    bool loaded = false;
    const auto finished = QObject::connect(m_page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    // The load or the 3000 ms timeout, whichever comes first, ends the loop; a timeout leaves
    // `loaded` false.
    QTimer::singleShot(kLoadTimeoutMs, &loop, &QEventLoop::quit);
    m_page->load(QUrl::fromUserInput(address));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Disconnected so that a load finishing later cannot write to this call's locals after it has
    // returned.
    QObject::disconnect(finished);
    if (!loaded) {
        // A failed or timed-out load is stopped so that it does not keep going in the background.
        m_page->triggerAction(QWebEnginePage::Stop);
        return false;
    }
    m_bound = address;
    return true;
}

QVariant WebPageAutomation::run(const QString &body)
{
    if (m_bound.isEmpty())
        return {};
    QEventLoop loop;
    QVariant answer;
    bool answered = false;
    // The loop may be gone when a late answer arrives: the callback only touches it through a guard.
    auto alive = std::make_shared<bool>(true);
    // The prelude runs before every body but installs its hooks once per document, because it
    // reuses window.__qihuiAutomation when that is already present.
    m_page->runJavaScript(QStringLiteral("(function () {%1\n%2\n})()").arg(QLatin1String(kPrelude), body),
                          [&, alive](const QVariant &value) {
                              if (!*alive)
                                  return;
                              answer = value;
                              answered = true;
                              loop.quit();
                          });
    QTimer::singleShot(kScriptTimeoutMs, &loop, &QEventLoop::quit);
    // The loop is skipped when the answer has already arrived; otherwise it would wait out the
    // full timeout.
    if (!answered)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    *alive = false;
    // After a timeout this is an invalid QVariant, which the actions read as false or empty text.
    return answer;
}

bool WebPageAutomation::selectRadio(const QString &identifier)
{
    // Clicks only an unchecked radio, so the page's handlers see a single change, then sets it
    // checked either way.
    return run(QStringLiteral("var e = a.find(['input'], ['radio'], %1); if (!e) return false;"
                              "if (!e.checked) e.click(); e.checked = true; return true;")
                   .arg(quoted(identifier)))
        .toBool();
}

bool WebPageAutomation::setInput(const QString &identifier, const QString &text)
{
    // a.find treats a missing type as 'text', and textareas skip the type test. Firing input and
    // change lets page scripts see the value as if it had been typed.
    return run(QStringLiteral("var e = a.find(['input', 'textarea'], ['text', 'search', ''], %1); if (!e) return false;"
                              "e.focus(); e.value = %2; a.fire(e, 'input'); a.fire(e, 'change'); return true;")
                   .arg(quoted(identifier), quoted(text)))
        .toBool();
}

bool WebPageAutomation::clickImage(const QString &identifier)
{
    // Matches an img or an input of type image by its name, id or value.
    return run(QStringLiteral("var e = a.find(['img', 'input'], ['image'], %1); if (!e) return false;"
                              "e.click(); return true;")
                   .arg(quoted(identifier)))
        .toBool();
}

// Whatever the page last copied through any hooked route, or empty text if it copied nothing.
QString WebPageAutomation::copiedText() { return run(QStringLiteral("return a.copied;")).toString(); }

// Waits `ms` while the page's own timers and loads run; user input stays queued.
void WebPageAutomation::settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
