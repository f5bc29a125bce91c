#include "Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

namespace skin {

namespace {

// The program speaks Chinese whatever the system's language, so the dialogs Qt draws itself
// (question boxes, the colour dialog) do too.
void installChineseDialogs()
{
    auto *translator = new QTranslator(qApp);
    if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // without the translation package the dialogs stay in English
}

} // namespace

QString fontFamily()
{
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *preferred : {"Microsoft YaHei", "WenQuanYi Micro Hei", "Noto Sans CJK SC", "Noto Sans SC"})
            if (installed.contains(QString::fromUtf8(preferred)))
                return QString::fromUtf8(preferred);
        return QApplication::font().family();
    }();
    return family;
}

void apply()
{
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    installChineseDialogs();
    QFont font(fontFamily());
    font.setPixelSize(12);
    QApplication::setFont(font);
    QFile sheet(QStringLiteral(":/skin/skin.qss"));
    if (sheet.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

} // namespace skin
