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
// The text from the start of `text` up to and including the first character of the first `end`
// marker, with every `start` marker removed; empty when `end` is absent (or empty). A character
// outside the BMP is never split.
QString extractLink(const QString &text, const QString &start, const QString &end);

} // namespace statuscode
