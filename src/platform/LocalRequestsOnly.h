#pragma once

class QUrl;
class QWebEngineProfile;

// Lets the pages of `profile` load only what lies on this machine: files, the program's own
// resources, data and blob addresses, and http(s) on a loopback address. Every other request
// (the marketplace's scripts, pictures on the internet, anything on the local network) is
// blocked. Scripts run the program headless, often as root with the engine's sandbox off: their
// browsers must not reach the network.
void blockOutsideRequests(QWebEngineProfile *profile);

// Whether a page may request `url` under that rule.
bool isLocalRequest(const QUrl &url);
