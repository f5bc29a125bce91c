#pragma once

#include <QString>

// Templates are data files compiled in as resources under ":/templates/"; they are UTF-8 and
// keep their CRLF line ends byte for byte.
namespace templates {

// The text of `path` relative to the templates folder ("fullscreen-carousel/flagship/4.html").
// Empty when there is no such template. Templates are constant: every load of one path returns
// the same shared string, so work prepared for a template's text is found again.
QString load(const QString &path);
QByteArray bytes(const QString &path);

} // namespace templates
