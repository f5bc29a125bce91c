#include "FakeServices.h"

#include "PageAutomation.h"

#include "platform/HttpClient.h"
#include "platform/SamplePictures.h"

int FakeServices::message(const Message &message, QWidget *)
{
    ShownMessage shown{message, Ok, false};
    if (isQuestion(message.buttons)) {
        if (answers.isEmpty()) {
            shown.unanswered = true;
            shown.answer = message.buttons == MessageButtons::YesNo ? No : Cancel;
        } else {
            shown.answer = answers.dequeue();
        }
    }
    messages.append(shown);
    return shown.answer;
}

void FakeServices::setClipboardText(const QString &text) { clipboard = text; }

QString FakeServices::clipboardText() { return clipboard; }

void FakeServices::openAddress(const QString &address)
{
    opened.append(address);
    if (onOpen)
        onOpen(address);
}

void FakeServices::httpGet(const QString &address, QObject *, std::function<void(const HttpReply &)> done)
{
    requested.append(address);
    if (const auto reply = httpReplies.constFind(address); reply != httpReplies.constEnd())
        return done(*reply);
    // A canned body has no Content-Type: its text is read as the real client reads such a body.
    QByteArray body = http ? http(address) : httpBodies.value(address);
    // The shipped sample pictures answer their addresses here as in the real client.
    if (body.isEmpty())
        body = samplePictures::bytesFor(address);
    done(body.isEmpty() ? HttpReply::failed(HttpFailure::Unreachable) : HttpReply::answered(body));
}

QSize FakeServices::screenSize() { return screen; }

void FakeServices::wait(int ms) { waitedMs += ms; }

std::unique_ptr<PageAutomation> FakeServices::pageAutomation()
{
    return automation ? automation() : Services::pageAutomation();
}
