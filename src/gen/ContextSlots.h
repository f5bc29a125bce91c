#pragma once

#include "Substitution.h"

#include <QList>
#include <QString>
#include <QStringList>

// Every value is written for the place it stands in. A template is markup (or a style sheet that
// the shop puts in a <style> block), and a placeholder word may stand in element text, in an
// attribute value, in an address, in CSS or in the script configuration of a widget. The same
// word often stands in several (the flagship's picture width is a class name, a CSS length, an
// attribute and a number in the carousel's configuration). Each occurrence gets the value written
// so that it cannot leave its place:
//   - element text keeps what was typed: owners paste markup there on purpose;
//   - an attribute value gets ", ', <, > and a bare & encoded as character references;
//   - an address is written as addressSlots::encoded() does, and a link that would run a script
//     or open a data document (javascript:, vbscript:, data:) is written as "#";
//   - CSS loses what would end its declaration, rule or block (; { } < > \, a lone quote or
//     bracket, a comment start);
//   - script code keeps only what a number or a name is made of; a script string gets its quote,
//     backslash and line ends escaped;
//   - the inside of a tag (attributes the program composes from the owner's choices) loses < and >.
// What was typed that needs none of this (numbers, colours, Chinese text, addresses with ?&=)
// comes out exactly as typed.
namespace contextSlots {

enum class Slot : quint8 {
    Text,         // element text
    Comment,      // inside <!-- … -->
    Markup,       // inside a tag, outside any attribute value
    Attribute,    // a plain attribute value, or the text of <title> or <textarea>
    Address,      // a picture address (src, data-ks-lazyload, …) or a CSS url(…)
    Link,         // a link address (href, action, data-href, data-url)
    Css,          // CSS outside strings and url(…)
    CssString,    // a quoted CSS string
    Script,       // script code outside strings (widget configuration, <script>, on… attributes)
    ScriptString, // a quoted script string
};

// What holds the slot: the document itself (text, <style> or <script> blocks, a style sheet) or
// an attribute value and how it is quoted.
enum class Carrier : quint8 { Document, DoubleQuoted, SingleQuoted, Unquoted };

struct Context
{
    Slot slot = Slot::Text;
    Carrier carrier = Carrier::Document;
    char16_t quote = 0;   // CssString, ScriptString and a quoted url(…): its quote
    bool rawText = false; // in a <style> or <script> block (or a style sheet): "</" would end it
    bool atStart = false; // at the very start of an attribute value or of a CSS url(…)
    bool cssUrl = false;  // Address: inside url(…)

    quint16 packed() const;
    static Context unpacked(quint16 code);
    bool operator==(const Context &) const = default;
};

// The context of each occurrence of `word` in `text` (the occurrences replaceAll() finds).
QList<Context> contextsOf(const QString &text, const QString &word);

// `value` written for `context`. `refused` is set when an address was refused and written as "#".
QString written(const Context &context, const QString &value, bool *refused = nullptr);

struct Filled
{
    QString code;
    // The addresses written as "#", once each, in the order met.
    QStringList refusedAddresses;
};

// The code of `text` after `steps`, every value written for its context: what every effect
// generates. The steps run as applySubstitutions() runs them (a value that holds a later step's
// word is changed by that later step); a value takes the context of the place it is put in,
// which is where the template's own markup puts it.
Filled fillReporting(const QString &text, const SubstitutionList &steps);
QString fill(const QString &text, const SubstitutionList &steps);

// The message that tells the owner which addresses were written as "#", or empty for none.
QString refusedMessage(const QStringList &refusedAddresses);

} // namespace contextSlots
