#include "FakeServices.h"

#include "PageAutomation.h"

#include "platform/HttpClient.h"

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

QString FakeServices::httpGetText(const QString &address)
{
    // Canned bodies are decoded as the real client decodes a body without a named charset.
    return HttpClient::decodeBody(httpGetBytes(address), {});
}

QByteArray FakeServices::httpGetBytes(const QString &address)
{
    requested.append(address);
    if (http)
        return http(address);
    return httpBodies.value(address);
}

QSize FakeServices::screenSize() { return screen; }

void FakeServices::wait(int ms) { waitedMs += ms; }

std::unique_ptr<PageAutomation> FakeServices::pageAutomation()
{
    return automation ? automation() : Services::pageAutomation();
}
