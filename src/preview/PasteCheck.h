#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWebEnginePage;
class QWidget;

// The check before pasting: what the shop takes out of the code (scripts, event-handler
// attributes, javascript:, vbscript: and data: addresses, embedded pages, forms and plug-ins) or
// what breaks once it sits in a shop page (tags left open that swallow what follows, end tags
// that close the module early, style values that are no length or colour where one is expected),
// and the size fields that hold no number. The code is read by the web engine's own HTML parser
// in a page and is never changed.
namespace pasteCheck {

struct Finding
{
    QString kind;   // "script", "handler", "address", "frame", "unclosed", "stray-close", "css", "size-field"
    QString what;   // the owner's words
    QString needle; // a piece of the code it came from (empty: none), to find the field by
    QString field;  // the input it came from, by name; empty where no field holds it
};

// Reads `code` in `page` (in a world of its own, apart from the page's scripts) and calls
// `done` with what it found, in the order of the code; the fields are not named yet. `reference`
// is the template the code was made from (null: none): what the template holds by itself (tags it
// leaves open, a script it was given with) is as it was given, and only what the inputs add is a
// finding.
void run(QWebEnginePage *page, const QString &code, const QString &reference,
         std::function<void(QList<Finding>)> done);

// Names the field of each finding that has a needle: the edit box under `inputs` whose text the
// needle came from (a field holding a javascript: address or the typed markup), the longest one
// when several fit.
void nameFields(QList<Finding> &findings, const QWidget *inputs);

// One finding for each size field under `inputs` that holds no number it can use.
QList<Finding> sizeFieldFindings(const QWidget *inputs);

// "脚本 <script>：店铺会把它去掉（来自 编辑框_标题）"
QString line(const Finding &finding);

} // namespace pasteCheck
