#include "QuietPage.h"

#include "PageGuard.h"
#include "PageScheme.h"

#include <QCoreApplication>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// How a refused call reads among the page's errors: the call with the start of its text.
QString call(const char *name, const QString &message)
{
    const QString shown = message.size() > 80 ? message.left(80) + QStringLiteral("…") : message;
    return QStringLiteral("%1(\"%2\") was refused: pages of this program open no dialogs").arg(QLatin1String(name), shown);
}

} // namespace

QuietPage::QuietPage(QObject *parent) : QWebEnginePage(parent) { guard(); }

QuietPage::QuietPage(QWebEngineProfile *profile, QObject *parent) : QWebEnginePage(profile, parent) { guard(); }

void QuietPage::guard()
{
    // window.print() only asks; nothing prints unless someone answers the request.
    connect(this, &QWebEnginePage::printRequested, this,
            [this] { refuse(QStringLiteral("print() was refused: pages of this program do not print")); });
    pageGuard::watch(this);
    scripts().insert(pageGuard::pageScript());
    // Even a connection the page's script could not stop reveals no address of this machine.
    settings()->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
}

void QuietPage::refuse(const QString &what)
{
    m_refused.append(what);
    consoleMessage(ErrorMessageLevel, what, 0, url().toString());
    Q_EMIT refusedSomething(what);
}

void QuietPage::refuseRequest(const QString &what) { refuse(what); }

void QuietPage::consoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                               const QString &source)
{
    QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

void QuietPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                         const QString &source)
{
    // What the page's guard script refused (see PageGuard.cpp).
    if (level == ErrorMessageLevel && message.startsWith(pageGuard::kRefusedMark)) {
        refuse(message.mid(pageGuard::kRefusedMark.size()));
        return;
    }
    consoleMessage(level, message, line, source);
}

bool QuietPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // A page of ours stays what the program loaded: no frame, no link or script takes it elsewhere.
    // The program's own loads (typed) and a reload are its own; a jump within the page is none.
    if (pageScheme::isOurs(this->url()) || pageScheme::isOurs(requestedUrl())) {
        const bool samePage = url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment);
        const bool program = isMainFrame && (type == NavigationTypeTyped || type == NavigationTypeReload) &&
                             pageScheme::isOurs(url);
        if (!program && !(isMainFrame && samePage)) {
            refuse(pageGuard::refusalText(url, isMainFrame ? QWebEngineUrlRequestInfo::ResourceTypeMainFrame
                                                           : QWebEngineUrlRequestInfo::ResourceTypeSubFrame));
            return false;
        }
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void QuietPage::javaScriptAlert(const QUrl &, const QString &message) { refuse(call("alert", message)); }

bool QuietPage::javaScriptConfirm(const QUrl &, const QString &message)
{
    // The engine asks the leave-page question (a page's beforeunload) through here too, with its
    // own text; the program's own navigation must go on, so that one is answered yes.
    static const QString leaving = QCoreApplication::translate(
        "QWebEnginePage", "Are you sure you want to leave this page? Changes that you made may not be saved.");
    if (message == leaving) {
        refuse(QStringLiteral("the leave-page question was refused: pages of this program open no dialogs"));
        return true;
    }
    refuse(call("confirm", message));
    return false;
}

bool QuietPage::javaScriptPrompt(const QUrl &, const QString &message, const QString &, QString *)
{
    refuse(call("prompt", message));
    return false;
}

QWebEnginePage *QuietPage::createWindow(WebWindowType)
{
    refuse(QStringLiteral("window.open() (or a link to a new window) was refused: pages of this program open no windows"));
    return nullptr;
}

QStringList QuietPage::chooseFiles(FileSelectionMode, const QStringList &, const QStringList &)
{
    refuse(QStringLiteral("a file choice was refused: pages of this program open no dialogs"));
    return {};
}
