/*
 * Supplies the maker's own branding, which a branding file's missing values fall back to.
 */
#include "Branding.h"

#include "gen/Constants.h"

#include <QUrl>

QString Branding::chatAddress(const QString &contact)
{
    // Percent-encoding keeps an ampersand or space in the contact from breaking the query.
    return QStringLiteral("http://www.taobao.com/webww/ww.php?ver=3&touid=")
           + QString::fromLatin1(QUrl::toPercentEncoding(contact)) + QStringLiteral("&siteid=cntaobao&status=1&charset=utf-8");
}

Branding Branding::makers()
{
    return {constants::kMakerContact, constants::kMakerContact, constants::kMakerShop, chatAddress(constants::kMakerContact)};
}
