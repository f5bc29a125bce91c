#include "PictureFetch.h"

#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "platform/WebAddress.h"

void fetchPicture(Services &services, const QString &address, QObject *context,
                  std::function<void(const QByteArray &)> shown)
{
    if (!webAddress::isPlain(address))
        return shown({});
    services.httpGet(address.trimmed(), context, [shown = std::move(shown)](const HttpReply &reply) {
        shown(reply.ok ? reply.body : QByteArray());
    });
}
