/*
 * Checks the address locally before any request, then fetches it through the services' HTTP get.
 * Either the body or a failure text is handed to the callback.
 */
#include "PictureFetch.h"

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/WebAddress.h"

void fetchPicture(Services &services, const QString &address, QObject *context,
                  std::function<void(const QByteArray &bytes, const QString &why)> shown)
{
    if (address.trimmed().isEmpty())
        return shown({}, {});
    if (!webAddress::isPlain(address))
        return shown({}, QStringLiteral("图片地址不是以 http:// 或 https:// 开头的网址。"));
    // The trimmed address is requested, and the callback is moved into the reply handler.
    services.httpGet(address.trimmed(), context, [shown = std::move(shown)](const HttpReply &reply) {
        if (!reply.usable())
            return shown({}, HttpClient::failureText(reply, QStringLiteral("图片服务器")));
        shown(reply.body, {});
    });
}
