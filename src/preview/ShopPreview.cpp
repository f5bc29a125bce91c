#include "ShopPreview.h"

#include "WidgetRuntime.h"

#include "gen/ReplaceAll.h"
#include "gen/Templates.h"
#include "platform/Services.h"
#include "ui/CodeBox.h"
#include "ui/EffectInputs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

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

// A directory only this user can enter, made on first need and removed when the program ends.
QString privateDirectory()
{
    static QTemporaryDir directory(QDir::tempPath() + QStringLiteral("/qihui-preview-XXXXXX"));
    return directory.isValid() ? directory.path() : QString();
}

// Replaces the file's content; false when the file cannot be written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool complete = file.write(bytes) == bytes.size();
    file.close();
    return complete && file.error() == QFile::NoError;
}

// The file's bytes up to the first zero byte; nothing when it cannot be read.
QByteArray readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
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
    // Never beside the page file, which is deleted three seconds after the browser got it.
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
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

void shopPreview::setRunDirectory(const QString &directory) { runDirectorySetting() = directory; }

void shopPreview::previewGeneratedCode(EffectInputs &page)
{
    if (page.codeBox()->text().isEmpty()) {
        page.services().message({QStringLiteral("请先【生成代码】再预览效果。"), QStringLiteral("预览错误"),
                                 MessageButtons::Ok, MessageIcon::None},
                                page.window());
        return;
    }
    show(page);
}

QString shopPreview::show(EffectInputs &page)
{
    const QByteArray constantPage = pageBytes();
    QString path = QDir(runDirectory()).filePath(kFileName);
    if (!writeFile(path, constantPage)) {
        // An installed program may not write beside itself; the preview still has to work.
        const QString fallback = privateDirectory();
        if (!fallback.isEmpty() && writeFile(QDir(fallback).filePath(kFileName), constantPage))
            path = QDir(fallback).filePath(kFileName);
    }

    // The page goes through its file and back, as text up to its first zero byte, so what the
    // browser gets is exactly what the file held with the code in place of the word.
    const QString pageText = QStringDecoder(kEncoding).decode(readText(path));
    const QString withCode = replaceAll(pageText, kWord, page.codeBox()->text());
    writeFile(path, QStringEncoder(kEncoding).encode(withCode));

    Services &services = page.services();
    services.openAddress(QDir::toNativeSeparators(path));
    services.wait(kBrowserReadMs);
    QFile::remove(path);
    page.codeBox()->clear();
    return path;
}
