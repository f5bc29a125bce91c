#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QWebEngineProfile;

// The program's own address scheme, "qihui:", from which its pages come: the live preview's page
// and the pages the widget runtime runs, the widget library and its bootstrap, the shop style sheet
// and the sample pictures. A page of this scheme is no local file: it reaches no file of the
// machine, and what it may request besides is decided by the page guard (PageGuard.h).
//
//   qihui://page/<name>      a page handed to setPage() (only the newest of each name is kept)
//   qihui://app/kissy/…      the compiled-in widget library (":/kissy/…")
//   qihui://app/runtime/…    the compiled-in bootstrap and shop style sheet (":/runtime/…")
//   qihui://samples/<file>   a sample picture the program ships (SamplePictures.h)
//   qihui://local/<n>/<file> a picture file that the owner's code names by its file: address
namespace pageScheme {

extern const QByteArray kScheme;

// Makes the scheme known to the web engine. Must run before the application object exists; it
// runs by itself when the program starts (and again does nothing).
void registerScheme();

// Answers the scheme's addresses for the pages of `profile` (once per profile).
void serveOn(QWebEngineProfile *profile);

// Keeps `html` as the page `slot` and returns a new address for it (the slot's earlier page is no
// longer served). `slot` is a short word ("live", "runtime-3").
QUrl setPage(const QString &slot, const QString &html);

// "qihui://app/": the base under which kissy/… and runtime/… are served.
QUrl appBase();
// The address of the shipped sample picture `file` ("sample-banner-01.jpg").
QString sampleAddress(const QString &file);

// `page` with the file: address of every picture file it names (a .png, .jpg, .jpeg, .gif, .webp
// or .bmp that is there) replaced by an address of the scheme that serves that file, and nothing
// else of the disk: the owner's local pictures show while the page reaches no file itself.
QString withServedLocalPictures(const QString &page);

// The file: address that `address` stands for when it is the address withServedLocalPictures()
// gave a local picture file; any other address as it is.
QString typedAddress(const QString &address);

// Whether `url` is an address of the scheme.
bool isOurs(const QUrl &url);

} // namespace pageScheme
