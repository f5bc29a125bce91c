#pragma once

#include <QString>

// Templates are data files compiled in as resources under ":/templates/"; they are UTF-8 and
// keep their CRLF line ends byte for byte.
namespace templates {

// The text of `path` relative to the templates folder ("fullscreen-carousel/flagship/4.html").
// Empty when there is no such template.
QString load(const QString &path);
QByteArray bytes(const QString &path);

} // namespace templates
