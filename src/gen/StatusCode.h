#pragma once

#include <QString>

// The marketplace's messenger online-status code for a contact, built here when its status-code
// page cannot be reached, and the checks and cuts that the customer-service bars apply to it.
namespace statuscode {

// The chat address of messenger ID `id` (UTF-8, percent-encoded) in status style `style`.
QString chatLink(const QString &id, int style);
// The status code the marketplace's page makes for `id`: the chat link around the status icon.
QString code(const QString &id, int style);
// Whether `code` is status code for `id`: one of its "touid="/"uid=" values decodes to `id`.
bool isCodeFor(const QString &code, const QString &id);
// Whether `code` has the shape of the status code for `id` and nothing else: one link
// (`<a href="…" target="_blank">`, no other attribute) around one status picture (`<img src="…">`
// with at most border, alt and title, plain words), blanks between them; the link is the
// marketplace's chat address for `id` (http or https, its messenger host, "touid=" naming `id`),
// the picture its online-status icon for `id` ("uid=" naming `id`). No script, no other tag, no
// other host, no event attribute: a code of this shape is safe to put into generated markup.
bool hasCodeShape(const QString &code, const QString &id);
// The text from the start of `text` up to and including the first character of the first `end`
// marker, with every `start` marker removed; empty when `end` is absent (or empty). A character
// outside the BMP is never split.
QString extractLink(const QString &text, const QString &start, const QString &end);

} // namespace statuscode
