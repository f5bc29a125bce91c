#include "ShopPreview.h"

#include "WidgetRuntime.h"

#include "gen/ReplaceAll.h"
#include "gen/Templates.h"
#include "platform/ProgramFiles.h"
#include "platform/SamplePictures.h"
#include "platform/Services.h"
#include "ui/CodeBox.h"
#include "ui/EffectKit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

const QString shopPreview::kFileName = QStringLiteral("cyl.htm");
const QString shopPreview::kWord = QStringLiteral("特效代码");
const QString shopPreview::kLibraryWord = QStringLiteral("本地组件库");
const QString shopPreview::kStyleWord = QStringLiteral("<!--SHOP-STYLE-->");

namespace {

// GB18030 reads every GBK byte of the page as GBK does, and on the way out it can encode any
// character the user typed, where GBK would lose some.
constexpr const char *kEncoding = "GB18030";

QString &runDirectorySetting()
{
    static QString directory;
    return directory;
}

// Creates a new file in `directory` with `bytes`: "cyl.htm", or "cyl-2.htm", "cyl-3.htm", … when
// earlier pages of this run are still there for their browsers. Never opens an existing path, so
// nothing placed at the name (a link to another file) is written through. The path, or empty.
QString writeNewPage(const QString &directory, const QByteArray &bytes)
{
    const QString base = QFileInfo(shopPreview::kFileName).completeBaseName();
    const QString suffix = QFileInfo(shopPreview::kFileName).suffix();
    for (int n = 1; n <= 1000; ++n) {
        const QString name = n == 1 ? shopPreview::kFileName : QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
        QFile file(QDir(directory).filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.exists() || QFileInfo(file.fileName()).isSymLink())
                continue;
            return {};
        }
        const bool complete = file.write(bytes) == bytes.size();
        file.close();
        if (complete && file.error() == QFile::NoError)
            return file.fileName();
        file.remove();
        return {};
    }
    return {};
}

// `text` as the inside of a single-quoted JavaScript string that a page may document.write().
QString scriptLiteral(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u'\'', QStringLiteral("\\'"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\r"));
    text.replace(QStringLiteral("</"), QStringLiteral("<\\/"));
    return text;
}

} // namespace

QByteArray shopPreview::pageBytes()
{
    // The stored page carries one more word, in a script that runs only when the marketplace's
    // seed did not define the widget library (offline): it becomes the tags that load the copy of
    // the library that came with the program, or else the one it keeps in the user's data folder.
    // Never beside the page file.
    const QString stored = QStringDecoder(kEncoding).decode(templates::bytes(QStringLiteral("preview/page.htm")));
    QString page = replaceAll(stored, kLibraryWord, scriptLiteral(WidgetRuntime::libraryScriptTags()));
    page = replaceAll(page, kStyleWord, styleSheet());
    return QStringEncoder(kEncoding).encode(page);
}

QString shopPreview::styleSheet()
{
    QFile file(QStringLiteral(":/runtime/shop.css"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString shopPreview::runDirectory()
{
    const QString &set = runDirectorySetting();
    return set.isEmpty() ? programFiles::privateTemporaryDirectory() : set;
}

void shopPreview::setRunDirectory(const QString &directory) { runDirectorySetting() = directory; }

void shopPreview::previewGeneratedCode(EffectKit &page)
{
    if (page.codeBox()->text().isEmpty()) {
        page.services().message({QStringLiteral("请先【生成代码】再预览效果。"), QStringLiteral("预览错误"),
                                 MessageButtons::Ok, MessageIcon::None},
                                page.window());
        return;
    }
    show(page);
}

QString shopPreview::show(EffectKit &page)
{
    // The page as text up to its first zero byte, with the code in place of the word, written once.
    QByteArray constantPage = pageBytes();
    const qsizetype zero = constantPage.indexOf('\0');
    if (zero >= 0)
        constantPage.truncate(zero);
    const QString withCode = replaceAll(QStringDecoder(kEncoding).decode(constantPage), kWord, page.codeBox()->text());
    // The sample pictures of the windows' defaults show from the program's own files; the code
    // box, and what the owner copies, keep their addresses.
    const QString shown = samplePictures::withLocalPictures(withCode);
    const QString path = writeNewPage(runDirectory(), QStringEncoder(kEncoding).encode(shown));
    if (path.isEmpty()) {
        page.services().message({QStringLiteral("无法写入预览页面文件：%1").arg(QDir::toNativeSeparators(runDirectory())),
                                 QStringLiteral("预览错误"), MessageButtons::Ok, MessageIcon::Warning},
                                page.window());
        return {};
    }
    // The file stays until the program ends: a slow browser still finds it.
    page.services().openAddress(QDir::toNativeSeparators(path));
    page.codeBox()->clear();
    return path;
}
