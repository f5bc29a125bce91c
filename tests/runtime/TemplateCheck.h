#pragma once

// The template check's harness: pictures a page can load offline, what a template declares, and
// the check of generated code against it in the bundled widget runtime. Rows for the windows
// live in rows/*.cpp, one file per window family, each registering its rows with CheckRow.

#include "preview/WidgetRuntime.h"

#include <QColor>
#include <QDir>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

constexpr int kBannerWidth = 48; // the banners' own width tells a loaded banner from a placeholder
constexpr int kPictureCount = 40; // one per picture field of the largest window (five grid pages of eight)

QByteArray png(int width, int height, QColor colour);

// Pictures a page can load without a network: banners and arrows are files, thumbnails are
// data: addresses, so both kinds of address a shop owner may type are exercised.
struct Pictures
{
    QStringList banners; // picture 1 … kPictureCount, each of its own colour
    QStringList thumbs;
    QString arrowLeft;
    QString arrowRight;
};

bool writePicture(const QDir &dir, const QString &name, const QByteArray &bytes, QString *url);

// What a window's template declares, and how its variant is named in a failure.
struct TemplateCase
{
    QString window;       // the window as a person finds it
    QString templatePath; // the variant's template
    int n = 0;
    QStringList types;    // widgets in document order
    int navigated = -1;   // the switchable whose navigation has one trigger per picture
    QString lastPicture;  // the address typed for the last picture
    // Every picture of the last panel, in document order, when the panel holds more than one.
    QStringList lastPanelPictures;
    // The template writes no navigation list: the library then makes its own, one numbered
    // trigger per panel, appended to the widget. Otherwise the triggers must be the template's.
    bool libraryNavigation = false;
    // Pictures outside the panels (selector, typed address), which load with the page.
    QList<QPair<QString, QString>> fixedPictures;
    // The widgets only frame a still effect: a switchable may find no panels, as the static
    // grids' Slide over no slides does.
    bool stillFrame = false;
    // What the variant declares beyond one navigated switchable (several widgets of their own, say),
    // checked on the page once the rest passed: empty when it holds, else what went wrong.
    std::function<QString(WidgetRuntime &runtime, const RuntimeResult &result)> alsoCheck = {};
    // Code of another variant that shares the page, loaded before this one; its widgets come
    // first in `types`. Picture swaps load a second group beside the first this way.
    QString neighbour;
    // Cells to hover, each its trigger's class and the picture typed for its popup: hovering the
    // trigger shows that popup alone, centred over the trigger, with the typed picture loaded.
    QList<QPair<QString, QString>> hovers;
    // The code is a style sheet (pasted into a module's display settings, not into its content):
    // the page takes it as its own <style>.
    bool styleSheet = false;

    // The geometry pass (Geometry.h) reads the rest.
    // The column the module sits in, 950, 750 or 190; 0: the one the code's layout wrapper names
    // (data-width="b…"), 950 without one.
    int column = 0;
    // The effect spans the window and is measured against it, not against its column. Unset: the
    // full-screen effects (templates under fullscreen-…).
    std::optional<bool> fullWidth;
    // Natural sizes of the served test pictures, the sizes a shop owner uploads for these fields:
    // of the banners (unset: as wide as the column, two fifths as high; 190 square; 1920 × 500
    // for a full-width effect), of the thumbnails (unset: 120 × 80), and of single typed
    // addresses.
    QSize pictureSize;
    QSize thumbSize;
    QList<QPair<QString, QSize>> pictureSizes;
    // Why the current trigger of a switchable may look like the others (empty: it must not).
    QString markerless;
    // Each switchable shows one panel at a time, the current one, at rest and after a switch
    // (unset: required only of a switchable that shows one panel at rest).
    bool onePanel = false;
    // Pictures the effect may show at another aspect than their own (selector, why), beyond
    // those whose box has two sizes the row typed.
    QList<QPair<QString, QString>> stretchAllowed;
};

bool isSwitchable(const QString &type);
QString pictureText(const WidgetRuntime::Picture &p);
// Every picture in panel `panel` of the widget created `widget`-th, in document order.
QList<WidgetRuntime::Picture> panelPictures(WidgetRuntime &runtime, int widget, int panel);
// Where a switchable's triggers come from: "library", "markup" or "none".
QString navigationOrigin(WidgetRuntime &runtime, int widget);
// Runs `code` and checks it against what its template declares. Empty when it passes; otherwise
// one message that names the window and the variant and says what went wrong.
QString checkTemplate(WidgetRuntime &runtime, const TemplateCase &c, const QString &code);

// Types a row's inputs into its window as a user pastes them, and remembers every typed text
// that the code must contain.
class RowFiller
{
public:
    RowFiller(QWidget *window, const Pictures &pictures) : m_window(window), m_pictures(pictures) {}

    const Pictures &pictures() const { return m_pictures; }
    QWidget *window() const { return m_window; }
    // Types `text` into the edit box `name` (one line or several); `inCode`: the generated code
    // must contain it.
    void set(const QString &name, const QString &text, bool inCode = true);
    void choose(const QString &name, int index);   // combo box item or tab page
    void tick(const QString &name, bool checked);  // check box or radio button
    void click(const QString &name);
    // Clicks the window's generate button `button` and returns the code it made, so that a row can
    // put code of another variant of the window on the same page.
    QString generate(const QString &button = QStringLiteral("按钮_生成代码"));

    const QStringList &typed() const { return m_typed; }
    const QStringList &missing() const { return m_missing; }

private:
    QWidget *control(const QString &name);

    QWidget *m_window;
    const Pictures &m_pictures;
    QStringList m_typed;
    QStringList m_missing;
};

// One row of the template check for a window opened from the catalogue: `fill` types the
// inputs of one variant and returns what that variant's template declares.
struct CheckRow
{
    QString name;   // the row's name in the test output, e.g. "accordion-950"
    QString opener; // the catalogue button that opens the window; empty: the main window's own page
    std::function<TemplateCase(RowFiller &)> fill;
    QString generateButton = QStringLiteral("按钮_生成代码");
};

QList<CheckRow> &checkRows();
// A file of rows registers them with a static instance: `const RegisterRows rows{{...}, {...}};`,
// or, for rows made in a loop (one per count), `const RegisterRows rows(someRows());`.
struct RegisterRows
{
    RegisterRows(std::initializer_list<CheckRow> rows);
    explicit RegisterRows(const QList<CheckRow> &rows);
};

// What rows' own checks do on the page a row's code was run on.
namespace onPage {

// A JavaScript string literal holding `text`.
QString jsString(const QString &text);
// Makes sure the page of `code` (the code the row ran, with any neighbour before it) has the
// widget library's overlay sheet and the marketplace's layout rules, as a shop page has: when the
// page lacks a rule for ".ks-popup" or for ".footer-more-trigger", the code is run again on a page
// that has both from the start (the widgets place themselves by the sheets they find when they
// are made). Empty when that holds.
QString dress(WidgetRuntime &runtime, const QString &code);
// Whether the first element matched by `selector` is drawn on top at its middle: empty when the
// element there is it or inside it, else what lies over it. The element is hit-tested as if it
// took the mouse (a layer that lets the mouse through is still painted where it is).
QString onTopAtItsMiddle(WidgetRuntime &runtime, const QString &selector);
// Sends a mouse event of `type` ("mouseover", "mouseout") to the one element matched by `selector`.
bool mouse(WidgetRuntime &runtime, const QString &selector, const QString &type);
// Runs `measure` with the page in a window `width` px wide, then gives the page its width back.
QSize resizeView(WidgetRuntime &runtime, QSize size);
template <typename Measure>
auto atWindowWidth(WidgetRuntime &runtime, int width, Measure measure)
{
    const QSize before = resizeView(runtime, QSize(width, -1));
    auto result = measure();
    resizeView(runtime, before);
    return result;
}

} // namespace onPage
