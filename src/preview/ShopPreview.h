#pragma once

#include <QByteArray>
#include <QString>

class EffectKit;

// Shows an effect's code the way a shop shows it: inside a local page that imitates a shop page of
// the marketplace in its preview mode, opened in the default browser. The page loads the
// marketplace's own stylesheets and scripts, so the widget markup of the code comes alive there.
// Each page file is new, in a directory only this user can enter, and stays until the program ends.
namespace shopPreview {

// The page file's name, and the word of the page that the code replaces (once).
extern const QString kFileName;
extern const QString kWord;
// The word of the stored page that becomes the tags loading the program's copy of the widget
// library when the marketplace's own does not arrive.
extern const QString kLibraryWord;

// The constant page as GBK bytes, with the program's shop style sheet and the tags of the
// program's copy of the widget library.
QByteArray pageBytes();

// The program's own sheet of the shop layout rules that decoration code relies on (the 950 column,
// its rows and module boxes, the positioned parts of the templates, the widgets' hidden panels).
// Pages put it before the marketplace's sheets, which override it where they arrive.
QString styleSheet();
// The word of a page that the style sheet replaces.
extern const QString kStyleWord;

// Where the page files are written: a private directory of this user under the system's
// temporary folder (mode 0700, removed when the program ends), unless one was set.
QString runDirectory();
// Writes the page files into `directory` instead (tests); empty restores the default.
void setRunDirectory(const QString &directory);

// "预览效果" of the windows that preview the code they generated last: without code, the user
// is asked to generate first and nothing is written; otherwise show().
void previewGeneratedCode(EffectKit &page);

// Writes a new page file with the page's code box in place of the word, hands it to the shell and
// empties the code box. Returns the file's path; when no file can be made, the user is told and
// the path is empty.
QString show(EffectKit &page);

} // namespace shopPreview
