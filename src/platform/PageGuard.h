#pragma once

#include <QString>
#include <QWebEngineUrlRequestInfo>

class QuietPage;
class QUrl;
class QWebEngineProfile;
class QWebEngineScript;

// What the program's web pages may reach.
//
// A page of ours (served from the program's own scheme, PageScheme.h: the live preview) holds
// the owner's code, and the owner may have typed anything into a text field. Such a page reaches
// nothing it does not need: its own scheme (the page, the widget library, the sample pictures)
// and pictures over http(s). A request for anything else (a local file, a script or an XHR to
// another host, a frame, a navigation away from the page, a WebSocket) is refused and counted as
// an error of the page that made it (QuietPage::refusedCount()). The pages' script refuses
// WebSocket and RTCPeerConnection before any request is made, and XHR and fetch of anything but
// the page's own host; the engine offers WebRTC only the public interfaces.
//
// Other pages the program shows (a picture address in the picture viewer, the messenger status
// page and its hidden capture page) open no WebSocket either; what they load besides is theirs.
//
// The guard is the profile's request interceptor; every QuietPage puts it on its profile.
namespace pageGuard {

// Installs the guard and the scheme's handler on `profile` (once per profile).
void protect(QWebEngineProfile *profile);

// Besides the rules above, refuses every request that leaves this machine (script runs: their
// browsers must not reach the network). Such requests are not the page's fault and are not
// counted: the pictures simply stay unloaded.
void setOutsideBlocked(QWebEngineProfile *profile, bool blocked);

// Counts the refusals of requests that `page` made (its profile's guard finds the page by the
// address it shows).
void watch(QuietPage *page);

// How the pages' script reports what it refused on the console (the page counts it, QuietPage).
extern const QString kRefusedMark;

// The script that every page runs before its own (see above).
QWebEngineScript pageScript();

enum class Verdict {
    Allow,
    Refuse,  // not for this page: refused and counted
    Offline, // outside this machine while such requests are blocked: refused, not counted
};

// What becomes of a request for `request` of the kind `type` made by the page showing `page`.
Verdict judge(const QUrl &page, const QUrl &request, QWebEngineUrlRequestInfo::ResourceType type,
              bool outsideBlocked);

// The text a refused request is counted with.
QString refusalText(const QUrl &request, QWebEngineUrlRequestInfo::ResourceType type);

} // namespace pageGuard
