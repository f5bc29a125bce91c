/*
 * Decides whether a material can be opened, and asks before opening it through the services'
 * message box and openAddress. A material button with nothing behind it is disabled, and its
 * tooltip names the missing setting.
 */
#include "Materials.h"

#include "platform/Services.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

bool MaterialLink::isLocal() const
{
    // Anything with a scheme counts as a web address. Only an absolute path with no scheme is
    // local.
    return exists() && !address.contains(QLatin1String("://")) && QFileInfo(address.trimmed()).isAbsolute();
}

QString materials::missingText(const QString &what, const QString &key)
{
    return QStringLiteral("没有%1：软件安装目录里没有这份素材，vardomel.ini 的 [服务] 中也没有设置“%2”。").arg(what, key);
}

void materials::enableButton(QWidget *button, const MaterialLink &link, const QString &what, const QString &key)
{
    button->setEnabled(link.exists());
    button->setToolTip(link.exists() ? QString() : missingText(what, key));
}

void materials::offer(Services &services, QWidget *parent, const MaterialLink &link, const QString &title,
                      const QString &what, const QString &note)
{
    if (!link.exists())
        return;
    QString text = note;
    // There are three kinds of text. A local material puts the note first, then the path. An
    // archive puts its password line before the note. A web address without a password gets the
    // default prompt only when no note was given; otherwise the note stands alone.
    if (link.isLocal()) {
        if (!text.isEmpty())
            text += u'\n';
        text += QStringLiteral("%1随软件安装在本机：\n%2\n点“确定”打开。").arg(what, QDir::toNativeSeparators(link.address.trimmed()));
    } else if (!link.password.isEmpty()) {
        const QString archive = QStringLiteral("%1压缩包 解压密码：%2").arg(what, link.password);
        text = text.isEmpty() ? archive : QString(archive + u'\n' + text);
    } else if (text.isEmpty()) {
        text = QStringLiteral("点“确定”在浏览器中打开%1的下载地址：\n%2").arg(what, link.address);
    }
    if (services.message({text, title, MessageButtons::OkCancel}, parent) == Ok)
        services.openAddress(link.isLocal() ? link.address.trimmed() : link.address);
}
