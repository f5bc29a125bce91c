#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

// The sample pictures the program ships (share/qihui/samples/, drawn by tools/sample-banners).
//
// The windows start with sample addresses on the marketplace's image host, which the owner
// replaces with the addresses of their own pictures. Those addresses stay as they are in the
// generated code, but the program's own previews (the live preview, the preview page, the picture
// viewer and the picture checks) show the shipped file for each of them, online or off. This is
// the one mapping from such an address to its file; every preview path asks it.
namespace samplePictures {

// The address of the sample picture `name` ("sample-banner-01.jpg") on the image host, in folder
// `folder` (1 to 4, as the host spreads its pictures).
QString address(const QString &name, int folder = 1);

// The folder the pictures are read from: the data folder's samples/, or the one set.
QString directory();
// Reads the pictures from `folder` instead (tests, which run without a data folder); empty
// restores the default.
void setDirectory(const QString &folder);

// The shipped file that stands for `url` in the previews, or empty: a sample address (any picture
// of ours on the image host whose file is shipped), the marketplace's transparent lazy-load
// picture, and the marketplace's messenger status icon of a style we ship an icon for (a shop
// page shows the contact's status there; a preview shows the icon as it looks online).
QString localFileFor(const QUrl &url);
// The shipped file named `name` ("sample-banner-01.jpg"), or empty when there is none.
QString shippedFile(const QString &name);
// The bytes of that file; empty when `address` has none (or it cannot be read).
QByteArray bytesFor(const QString &address);
// The content type of such a file, from its name ("image/png", "image/jpeg", "image/gif").
QByteArray contentTypeFor(const QString &file);

// A page's text with every address that has a shipped file replaced by that file's file: URL.
// Only the preview page the owner's browser opens goes through this; the code the owner copies
// never does.
QString withLocalPictures(const QString &page);
// The same with the program's own address of the file (qihui://samples/<file>), for the pages the
// program shows itself: they reach no file, the scheme serves the picture.
QString withServedPictures(const QString &page);

} // namespace samplePictures
