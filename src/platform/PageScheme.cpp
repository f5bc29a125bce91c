/*
 * Serves the program's own URL scheme to the web engine from four hosts: HTML pages held in
 * memory, compiled-in resources under two folders, shipped sample pictures, and local picture
 * files that withServedLocalPictures() has numbered. One process-wide Pages record holds the
 * in-memory pages and the number-to-file table. setPage() and withServedLocalPictures() fill that
 * record, and Handler::requestStarted() reads it for each request. registerScheme() must run
 * before the application object exists, which the static constructor arranges, and serveOn() then
 * installs one Handler per profile. typedAddress() turns a numbered local address back into its
 * file: address.
 */
#include "PageScheme.h"

#include "SamplePictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

// Used to build every address in this file, and compared without regard to case in isOurs().
const QByteArray pageScheme::kScheme = QByteArrayLiteral("qihui");

namespace {

// Host names of the served addresses; requestStarted() picks its source by comparing the URL's
// host with these exactly.
const QString kPageHost = QStringLiteral("page");
const QString kAppHost = QStringLiteral("app");
const QString kSamplesHost = QStringLiteral("samples");
const QString kLocalHost = QStringLiteral("local");
// Local pictures a page may show are at most this large.
constexpr qint64 kLocalPictureLimit = 32 * 1024 * 1024;

// Shared state of the scheme: setPage() writes addressOf and html, withServedLocalPictures()
// writes localNumber and localFiles, and the handler and typedAddress() only read them.
struct Pages
{
    QHash<QString, QString> addressOf; // slot -> the name its newest page is served under
    QHash<QString, QByteArray> html;   // name -> UTF-8 text
    // Raised before each name is made, so every page name is new; the first page gets 1.
    quint64 serial = 0;
    // Kept in step with localFiles: localNumber[localFiles[n]] == n. Entries are only added, so a
    // number keeps naming the same file for the rest of the run.
    QHash<QString, qsizetype> localNumber; // picture file -> its number
    QStringList localFiles;                // number -> picture file
};

// Used from the GUI thread only (the engine asks scheme handlers there).
Pages &pages()
{
    // Created on first use and shared by every caller.
    static Pages p;
    return p;
}

QByteArray typeOf(const QString &path)
{
    // Chosen by the lower-cased suffix, so "A.JS" is served as text/javascript; anything that is
    // not script, style or HTML is left to the picture types.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("js"))
        return "text/javascript";
    if (suffix == QLatin1String("css"))
        return "text/css";
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return "text/html";
    return samplePictures::contentTypeFor(path);
}

// A relative path of plain parts only: nothing that could climb out of its folder.
bool plainPath(const QString &path)
{
    // A path that is empty is refused. Splitting "a//b" gives an empty part and "a/../b" gives a
    // ".." part, and either refuses the whole path, as does any backslash.
    if (path.isEmpty())
        return false;
    for (const QString &part : path.split(u'/')) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") || part.contains(u'\\'))
            return false;
    }
    return true;
}

// *found reports whether the open succeeded, so an empty resource is found with empty bytes.
QByteArray resourceBytes(const QString &path, bool *found)
{
    QFile file(path);
    *found = file.open(QIODevice::ReadOnly);
    return *found ? file.readAll() : QByteArray();
}

class Handler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        // Only GET is answered; any other method is denied before the path is looked at.
        if (job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QUrl url = job->requestUrl();
        const QString host = url.host();
        // The path is decoded fully before the check, so "%2E%2E" reaches plainPath() as "..".
        QString path = url.path(QUrl::FullyDecoded);
        // The leading slash is dropped so that "/live-1.html" matches the key setPage() stored
        // without it.
        if (path.startsWith(u'/'))
            path.remove(0, 1);
        if (!plainPath(path)) {
            job->fail(QWebEngineUrlRequestJob::UrlInvalid);
            return;
        }
        QByteArray bytes;
        QByteArray type;
        bool found = false;
        if (host == kPageHost) {
            // The whole path is the key, e.g. "live-3.html"; an older name of a slot was removed
            // by setPage() and is no longer found.
            const auto it = pages().html.constFind(path);
            found = it != pages().html.constEnd();
            if (found) {
                bytes = *it;
                type = "text/html";
            }
        } else if (host == kAppHost) {
            // Only the two folders of the library and our page parts, never the rest of the resources.
            if (path.startsWith(QLatin1String("kissy/")) || path.startsWith(QLatin1String("runtime/"))) {
                bytes = resourceBytes(QStringLiteral(":/") + path, &found);
                type = typeOf(path);
            }
        } else if (host == kSamplesHost && !path.contains(u'/')) {
            // Only a single path part is accepted; an empty result means the name is not a shipped
            // picture.
            const QString file = samplePictures::shippedFile(path);
            if (!file.isEmpty()) {
                QFile f(file);
                found = f.open(QIODevice::ReadOnly);
                bytes = found ? f.readAll() : QByteArray();
                type = samplePictures::contentTypeFor(file);
            }
        } else if (host == kLocalHost) {
            // Only a file a page's code named, by its number.
            const QStringList parts = path.split(u'/');
            bool number = false;
            // The path must be "<n>/<name>". A non-number first part leaves number false, and any
            // other count of parts gives -1.
            const qsizetype n = parts.size() == 2 ? parts[0].toLongLong(&number) : -1;
            const QString file = number && n >= 0 && n < pages().localFiles.size() ? pages().localFiles[n] : QString();
            // For example "0/cat.png" is served only when localFiles[0] ends in "cat.png", is
            // still a regular file and is at most 32 MiB.
            if (!file.isEmpty() && QFileInfo(file).fileName() == parts[1] && QFileInfo(file).isFile()
                && QFileInfo(file).size() <= kLocalPictureLimit) {
                QFile f(file);
                found = f.open(QIODevice::ReadOnly);
                bytes = found ? f.readAll() : QByteArray();
                type = samplePictures::contentTypeFor(file);
            }
        }
        // An unknown host, or a source that produced nothing, ends here as not found.
        if (!found) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The buffer is parented to the job, so it is freed with the job.
        auto *buffer = new QBuffer(job);
        buffer->setData(bytes);
        job->reply(type, buffer);
    }
};

void registerAtStart() { pageScheme::registerScheme(); }

} // namespace

// Every program that shows a page of ours knows the scheme before its application object exists.
Q_CONSTRUCTOR_FUNCTION(registerAtStart)

void pageScheme::registerScheme()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QWebEngineUrlScheme scheme(kScheme);
    // Host syntax: addresses carry a host and path, and no port.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // Not a local scheme (no file access) and not a secure one: the owner's pictures on plain
    // http must show, as they do on the shop's page.
    scheme.setFlags(QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void pageScheme::serveOn(QWebEngineProfile *profile)
{
    // A profile that already has a handler for the scheme gets no second one; the profile becomes
    // the new handler's parent.
    if (!profile || profile->urlSchemeHandler(kScheme))
        return;
    profile->installUrlSchemeHandler(kScheme, new Handler(profile));
}

QUrl pageScheme::setPage(const QString &slot, const QString &html)
{
    Pages &p = pages();
    // For example slot "live" with serial 4 gets "live-5.html", and the slot's previous name is
    // removed from html so only the newest page is served.
    const QString name = QStringLiteral("%1-%2.html").arg(slot).arg(++p.serial);
    const QString old = p.addressOf.value(slot);
    if (!old.isEmpty())
        p.html.remove(old);
    p.addressOf.insert(slot, name);
    p.html.insert(name, html.toUtf8());
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(kPageHost);
    url.setPath(u'/' + name);
    return url;
}

QUrl pageScheme::appBase() { return QUrl(QString::fromLatin1(kScheme) + QStringLiteral("://app/")); }

QString pageScheme::sampleAddress(const QString &file)
{
    return QString::fromLatin1(kScheme) + QStringLiteral("://samples/") + file;
}

QString pageScheme::withServedLocalPictures(const QString &page)
{
    static const QRegularExpression address(
        QStringLiteral("file://[^\"'()\\s<>]+?\\.(?:png|jpe?g|gif|webp|bmp)(?=[\"'()\\s<>]|$)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype copied = 0;
    for (QRegularExpressionMatchIterator it = address.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // In strict mode a malformed match is invalid, and a URL that is not a local file gives an
        // empty QFileInfo that is no file; either way the text stays as written.
        const QUrl url(match.captured(), QUrl::StrictMode);
        const QFileInfo info(url.isLocalFile() ? url.toLocalFile() : QString());
        if (!url.isValid() || !info.isFile() || url.hasQuery() || url.hasFragment() || info.fileName().contains(u'/'))
            continue;
        Pages &p = pages();
        const QString file = info.absoluteFilePath();
        // The same absolute file always gets the same number, so naming one picture twice, in one
        // page or in two, adds one entry.
        qsizetype n = p.localNumber.value(file, qsizetype(-1));
        if (n < 0) {
            n = p.localFiles.size();
            p.localFiles.append(file);
            p.localNumber.insert(file, n);
        }
        QUrl served;
        served.setScheme(QString::fromLatin1(kScheme));
        served.setHost(kLocalHost);
        served.setPath(QStringLiteral("/%1/").arg(n) + info.fileName());
        // Copies the text between the previous match and this one, then the served address in
        // place of the match.
        result += QStringView(page).mid(copied, match.capturedStart() - copied);
        result += QString::fromLatin1(served.toEncoded());
        copied = match.capturedEnd();
    }
    // With nothing replaced, the page is returned unchanged.
    if (copied == 0)
        return page;
    result += QStringView(page).mid(copied);
    return result;
}

QString pageScheme::typedAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !isOurs(url) || url.host() != kLocalHost)
        return address;
    // mid(1) drops the leading slash, so "/2/b.png" splits into "2" and "b.png".
    const QStringList parts = url.path(QUrl::FullyDecoded).mid(1).split(u'/');
    bool number = false;
    const qsizetype n = parts.size() == 2 ? parts[0].toLongLong(&number) : -1;
    const Pages &p = pages();
    // Unless the number names a known file whose name matches the second part, the address is
    // returned unchanged.
    if (!number || n < 0 || n >= p.localFiles.size() || QFileInfo(p.localFiles[n]).fileName() != parts[1])
        return address;
    return QUrl::fromLocalFile(p.localFiles[n]).toString();
}

bool pageScheme::isOurs(const QUrl &url) { return url.scheme().compare(QLatin1String(kScheme), Qt::CaseInsensitive) == 0; }
