#include "SamplePictures.h"

#include "PageScheme.h"
#include "ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <functional>

namespace {

// Where the sample addresses live on the marketplace's image host.
const QString kHost = QStringLiteral("img.alicdn.com");
const QString kOwner = QStringLiteral("2850201314");
// The marketplace's transparent picture, the src of lazy pictures before they are shown: offline
// it would count as a picture that did not load, so the previews show a copy of it.
const QString kStaticHost = QStringLiteral("a.tbcdn.cn");
const QString kSpaceballPath = QStringLiteral("/kissy/1.0.0/build/imglazyload/spaceball.gif");
const QString kSpaceballFile = QStringLiteral("spaceball.gif");
// The marketplace's messenger status icons, which the customer-service bars' status code shows:
// on a shop page they tell whether the contact is online. The previews show a shipped icon of
// the same size for each style (offline nothing answers for the status).
const QString kStatusHost = QStringLiteral("amos.alicdn.com");

// Addresses as they appear in a page: with or without the scheme (a protocol-relative address).
const QRegularExpression &addressPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("(?:https?:)?//(?:img\\.alicdn\\.com/imgextra/i[0-9]/2850201314/[A-Za-z0-9._-]+"
                       "|a\\.tbcdn\\.cn/kissy/1\\.0\\.0/build/imglazyload/spaceball\\.gif"
                       "|amos\\.alicdn\\.com/(?:real)?online\\.aw\\?[^\\s\"'<>()]*)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

struct Folder
{
    QMutex mutex;
    QString set;       // the folder set by setDirectory(), or empty
    QString listed;    // the folder `names` lists
    bool hasList = false;
    QSet<QString> names;
};

Folder &folder()
{
    static Folder f;
    return f;
}

QString defaultDirectory()
{
    const QString data = programFiles::dataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/samples");
}

// Whether `name` is a picture of the folder, listed once per folder (a page asks for dozens).
bool shipped(const QString &dir, const QString &name)
{
    Folder &f = folder();
    const QMutexLocker lock(&f.mutex);
    if (!f.hasList || f.listed != dir) {
        f.names.clear();
        if (!dir.isEmpty()) {
            const QStringList files = QDir(dir).entryList(QDir::Files);
            f.names = QSet<QString>(files.begin(), files.end());
        }
        f.listed = dir;
        f.hasList = true;
    }
    return f.names.contains(name);
}

} // namespace

QString samplePictures::address(const QString &name, int hostFolder)
{
    // Literals only: the program's constants are made from this before any other static is.
    return QStringLiteral("http://img.alicdn.com/imgextra/i%1/2850201314/").arg(hostFolder) + name;
}

QString samplePictures::directory()
{
    Folder &f = folder();
    {
        const QMutexLocker lock(&f.mutex);
        if (!f.set.isEmpty())
            return f.set;
    }
    static const QString installed = defaultDirectory();
    return installed;
}

void samplePictures::setDirectory(const QString &dir)
{
    Folder &f = folder();
    const QMutexLocker lock(&f.mutex);
    f.set = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
    f.hasList = false;
}

namespace {

// The shipped icon of a status icon's address ("…/online.aw?v=2&uid=…&s=2…"): the icon of its
// style (s), "sample-status-<s>.gif"; empty for any other address. A page may write "&amp;" for "&".
QString statusIconName(const QUrl &url)
{
    if (url.host().toLower() != kStatusHost || url.hasFragment())
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    if (path != QLatin1String("/online.aw") && path != QLatin1String("/realonline.aw"))
        return {};
    static const QRegularExpression style(QStringLiteral("(?:^|[&;])s=([0-9]{1,2})(?:&|$)"));
    const QRegularExpressionMatch m = style.match(url.query(QUrl::FullyEncoded));
    return m.hasMatch() ? QStringLiteral("sample-status-%1.gif").arg(m.captured(1).toInt()) : QString();
}

} // namespace

QString samplePictures::localFileFor(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || !url.userInfo().isEmpty() || url.port() != -1)
        return {};
    if (url.hasQuery() || url.hasFragment()) {
        const QString name = statusIconName(url);
        const QString dir = directory();
        if (name.isEmpty() || dir.isEmpty() || !shipped(dir, name))
            return {};
        return QDir(dir).filePath(name);
    }
    const QString host = url.host().toLower();
    const QString path = url.path(QUrl::FullyDecoded);
    QString name;
    if (host == kHost) {
        // /imgextra/i<digit>/<owner>/<file>, and nothing that could climb out of the folder.
        const QStringList parts = path.split(u'/');
        if (parts.size() != 5 || !parts[0].isEmpty() || parts[1] != QLatin1String("imgextra") || parts[2].size() != 2
            || parts[2][0] != u'i' || !parts[2][1].isDigit() || parts[3] != kOwner)
            return {};
        name = parts[4];
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
        if (!plain.match(name).hasMatch())
            return {};
    } else if (host == kStaticHost && path == kSpaceballPath) {
        name = kSpaceballFile;
    } else {
        return {};
    }
    const QString dir = directory();
    if (dir.isEmpty() || !shipped(dir, name))
        return {};
    return QDir(dir).filePath(name);
}

QString samplePictures::shippedFile(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    const QString dir = directory();
    if (dir.isEmpty() || !plain.match(name).hasMatch() || !shipped(dir, name))
        return {};
    return QDir(dir).filePath(name);
}

QByteArray samplePictures::bytesFor(const QString &address)
{
    const QString file = localFileFor(QUrl(address, QUrl::StrictMode));
    if (file.isEmpty())
        return {};
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray samplePictures::contentTypeFor(const QString &file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("gif"))
        return "image/gif";
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return "image/jpeg";
    return "application/octet-stream";
}

namespace {

// `page` with every address that has a shipped file replaced by what `addressOf` makes of the file.
QString withPictures(const QString &page, const std::function<QString(const QString &)> &addressOf)
{
    if (samplePictures::directory().isEmpty())
        return page;
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = addressPattern().globalMatch(page);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString found = match.captured();
        if (found.startsWith(QLatin1String("//")))
            found.prepend(QLatin1String("http:"));
        const QString file = samplePictures::localFileFor(QUrl(found, QUrl::StrictMode));
        if (file.isEmpty())
            continue;
        result += QStringView(page).mid(copied, match.capturedStart() - copied);
        result += addressOf(file);
        copied = match.capturedEnd();
    }
    if (copied == 0)
        return page;
    result += QStringView(page).mid(copied);
    return result;
}

} // namespace

QString samplePictures::withLocalPictures(const QString &page)
{
    return withPictures(page, [](const QString &file) { return QString::fromLatin1(QUrl::fromLocalFile(file).toEncoded()); });
}

QString samplePictures::withServedPictures(const QString &page)
{
    return withPictures(page, [](const QString &file) { return pageScheme::sampleAddress(QFileInfo(file).fileName()); });
}
