/*
 * Implements the program's services with Qt: message boxes with the program's own button captions,
 * the system clipboard, opening addresses on the desktop, HTTP through an owned HttpClient, the
 * primary screen's size, and a wait that keeps windows painted. The helpers in the anonymous
 * namespace translate MessageButtons, MessageIcon and button results to and from their QMessageBox
 * counterparts. openAddress() always passes an address through openableUrl() before launch(), and
 * reports a refusal or a failed launch with a warning box.
 */
#include "QtServices.h"

#include "platform/HttpClient.h"
#include "platform/ProgramFiles.h"
#include "platform/WebAddress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QUrl>

namespace {

QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    // Reached only for a value outside the enum, which shows just Ok.
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Maps the button exec() returned to the program's result values; any value not listed counts as
// Cancel.
int resultOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Ok;
    case QMessageBox::Cancel: return Cancel;
    case QMessageBox::Abort: return Abort;
    case QMessageBox::Retry: return Retry;
    case QMessageBox::Ignore: return Ignore;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    }
    return Cancel; // closed with the window's close button
}

} // namespace

// The client is owned by this object and deleted in the destructor; copying and moving are
// disabled.
QtServices::QtServices() : m_http(new HttpClient) {}

QtServices::~QtServices() { delete m_http; }

int QtServices::message(const Message &message, QWidget *parent)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, standardButtons(message.buttons), parent);
    // The standard buttons in the order the set names them: Yes before No before Cancel.
    const QList<QMessageBox::StandardButton> named{QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Abort,
                                                   QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Cancel};
    // Captions are handed out in the order of named to the buttons present: with YesNoCancel and
    // captions {"a","b"}, Yes gets "a", No gets "b" and Cancel keeps its standard text.
    qsizetype caption = 0;
    for (QMessageBox::StandardButton standard : named)
        if ((standardButtons(message.buttons) & standard) && caption < message.captions.size())
            box.button(standard)->setText(message.captions[caption++]);
    return resultOf(box.exec());
}

void QtServices::setClipboardText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

QString QtServices::clipboardText() { return QGuiApplication::clipboard()->text(); }

std::optional<QUrl> QtServices::openableUrl(const QString &address, const QString &materials)
{
    // An http or https address is taken in the form requestForm() returns, before any file check.
    if (const std::optional<QByteArray> web = webAddress::requestForm(address))
        return QUrl::fromEncoded(*web);
    const QFileInfo file(address);
    // Relative paths, anything containing "://" and files that do not exist are refused.
    if (!file.isAbsolute() || address.contains(QLatin1String("://")) || !file.exists())
        return std::nullopt;
    // Judged by where the file really is, so no link or ".." leads out of the folder.
    const QString real = file.canonicalFilePath();
    const QString own = programFiles::privateTemporaryDirectory();
    // Only a file directly in the private folder is accepted: its canonical parent must equal the
    // folder's canonical path, so a file in a subfolder is refused.
    if (!own.isEmpty() && file.isFile() && QFileInfo(real).dir().canonicalPath() == QFileInfo(own).canonicalFilePath())
        return QUrl::fromLocalFile(real);
    // The installed materials: the folder itself, or anything below it.
    const QString shipped = materials.isEmpty() ? QString() : QFileInfo(materials).canonicalFilePath();
    // The trailing slash keeps a sibling such as "materials2" from counting as inside "materials".
    if (!shipped.isEmpty() && (real == shipped || real.startsWith(QString(shipped + u'/'))))
        return QUrl::fromLocalFile(real);
    return std::nullopt;
}

void QtServices::openAddress(const QString &address)
{
    const std::optional<QUrl> url = openableUrl(address);
    if (!url) {
        message({refusedText(address), defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning},
                QApplication::activeWindow());
        return;
    }
    // launch() is virtual, so a subclass can replace the desktop call.
    if (!launch(*url))
        message({cannotOpenText(address), defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning},
                 QApplication::activeWindow());
}

bool QtServices::launch(const QUrl &url) { return QDesktopServices::openUrl(url); }

QString QtServices::refusedText(const QString &address)
{
    return QStringLiteral("没有打开“%1”：只能打开以 http:// 或 https:// 开头的网址，或本软件安装的素材。").arg(address);
}

QString QtServices::cannotOpenText(const QString &address)
{
    return QStringLiteral("无法打开“%1”：没有找到可以打开它的程序。请先设置默认浏览器。").arg(address);
}

void QtServices::httpGet(const QString &address, QObject *context, std::function<void(const HttpReply &)> done)
{
    m_http->get(address, context, std::move(done));
}

QSize QtServices::screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1366x768 is reported.
    return screen ? screen->size() : QSize(1366, 768);
}

void QtServices::wait(int ms)
{
    // The windows stay painted, but no user input reaches them while the caller waits.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QEventLoop loop;
        // Each pass processes events for at most 50 ms and at least 1 ms, so the deadline is
        // checked at least that often; for example wait(120) runs passes of up to 50, 50 and 20
        // ms.
        loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents,
                           int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 50))));
    }
}
