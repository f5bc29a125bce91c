/*
 * Checks generated code by running it on a page and comparing what the widget runtime reports with
 * what its template declares, and drives a window's controls to produce that code. checkTemplate
 * loads the code once, then walks a fixed order of checks: load, bootstrap, errors, widget types
 * and counts, where the triggers came from, typed pictures, a switch to the last panel, the case's
 * own extra check, and hovers. It returns at the first failure, so later checks assume the earlier
 * ones held. RowFiller finds controls by object name, types, chooses, ticks and clicks them, and
 * keeps the names it could not use and the texts it typed. Rows are gathered into one static list
 * by RegisterRows objects. The onPage helpers run small scripts on the page to quote strings, add
 * the shop's sheets, hit-test an element, send mouse events and resize the view.
 */
#include "TemplateCheck.h"

#include <QAbstractButton>
#include "ui/CodeBox.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <QWidget>


// Builds a PNG of one flat colour at the given size in memory, through a QBuffer over the returned
// byte array.
QByteArray png(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}


// Writes `bytes` to `name` in `dir` and hands back its file URL. On a failed open or a short write
// it returns false and leaves `*url` as it was.
bool writePicture(const QDir &dir, const QString &name, const QByteArray &bytes, QString *url)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    *url = QUrl::fromLocalFile(file.fileName()).toString();
    return true;
}


// Only these four types count as switchable. For them, finding no panel is a failure in
// checkTemplate unless the case declares a still frame.
bool isSwitchable(const QString &type)
{
    return type == QLatin1String("Slide") || type == QLatin1String("Carousel") || type == QLatin1String("Tabs") ||
           type == QLatin1String("Accordion");
}

// Describes a picture for a failure message. Addresses are cut to 120 characters, so a long inline
// data address cannot swamp the message.
QString pictureText(const WidgetRuntime::Picture &p)
{
    if (!p.found)
        return QStringLiteral("no picture in the panel");
    return QStringLiteral("src \"%1\", data-ks-lazyload \"%2\", complete %3, natural width %4")
        .arg(p.src.left(120), p.lazy.left(120))
        .arg(p.complete ? QStringLiteral("yes") : QStringLiteral("no"))
        .arg(p.naturalWidth);
}

// Every picture in panel `panel` of the widget created `widget`-th, in document order.
QList<WidgetRuntime::Picture> panelPictures(WidgetRuntime &runtime, int widget, int panel)
{
    // The script reads the raw attributes with getAttribute, not the resolved img.src, so the
    // values can be compared with typed addresses once addressInCode has been applied. A missing
    // widget or panel gives an empty list, not an error.
    const QJsonArray list =
        runtime
            .evaluate(QStringLiteral("(function () { var w = window.__widgetRuntime.instances[%1]; "
                                     "var p = w && w.panels && w.panels[%2]; var out = []; "
                                     "var imgs = p ? p.getElementsByTagName('img') : []; "
                                     "for (var i = 0; i < imgs.length; i++) out.push({src: imgs[i].getAttribute('src') || '', "
                                     "lazy: imgs[i].getAttribute('data-ks-lazyload') || '', complete: !!imgs[i].complete, "
                                     "naturalWidth: imgs[i].naturalWidth}); return out; })()")
                          .arg(widget)
                          .arg(panel))
            .toArray();
    QList<WidgetRuntime::Picture> pictures;
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        WidgetRuntime::Picture p;
        // Each entry came from a real img element, so found is set, and pictureText then prints
        // its fields instead of "no picture".
        p.found = true;
        p.src = WidgetRuntime::addressInCode(o.value(QStringLiteral("src")).toString());
        p.lazy = WidgetRuntime::addressInCode(o.value(QStringLiteral("lazy")).toString());
        p.complete = o.value(QStringLiteral("complete")).toBool();
        p.naturalWidth = o.value(QStringLiteral("naturalWidth")).toInt();
        pictures << p;
    }
    return pictures;
}

// Where a switchable's triggers come from: "library" when the library made them because the
// markup had none (a list appended as the widget's last child, holding just "1", "2", …),
// "markup" otherwise, "none" without triggers.
QString navigationOrigin(WidgetRuntime &runtime, int widget)
{
    // The result is 'library' only when the list is the container's last element child and each
    // trigger is a bare child of it whose text is its own 1-based number. For example, triggers
    // "1", "2", "3" in an appended list give 'library'; a trigger holding a span, or one whose
    // text is "A", gives 'markup'.
    return runtime
        .evaluate(QStringLiteral("(function () { var w = window.__widgetRuntime.instances[%1]; "
                                 "var nav = w && w.nav; if (!nav || !w.triggers || !w.triggers.length) return 'none'; "
                                 "var made = nav.parentNode === w.container && nav === w.container.lastElementChild; "
                                 "for (var i = 0; i < w.triggers.length; i++) { var t = w.triggers[i]; "
                                 "if (t.parentNode !== nav || t.children.length || t.textContent !== String(i + 1)) made = false; } "
                                 "return made ? 'library' : 'markup'; })()")
                      .arg(widget))
        .toString();
}

// Hovers the one element of class `trigger` and waits for its popup: shown alone, its picture the
// typed `picture` loaded, centred over the trigger at the trigger's size. Then moves the mouse
// away again. Empty when it holds; otherwise what went wrong.
static QString hoverCell(WidgetRuntime &runtime, const QString &trigger, const QString &picture)
{
    // Finds the trigger by class and fires a bubbling, cancelable synthetic event with
    // document.body as the related element. When the class does not match exactly one element, the
    // script returns the count instead of 1, and the message below reports it.
    const QString mouse = QStringLiteral(
        "(function (cls, type) { var t = document.getElementsByClassName(cls); if (t.length !== 1) return t.length; "
        "var ev = document.createEvent('MouseEvents'); "
        "ev.initMouseEvent(type, true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, document.body); "
        "t[0].dispatchEvent(ev); return 1; })('%1', '%2')");
    const int found = runtime.evaluate(mouse.arg(trigger, QStringLiteral("mouseover"))).toInt();
    if (found != 1)
        return QStringLiteral("the trigger class \"%1\" is on %2 elements, expected one").arg(trigger).arg(found);
    // Every shown popup: whether its trigger is the hovered one, its picture, and how far the
    // picture's centre and size are from the trigger's.
    const QString shown = QStringLiteral(
        "(function (cls) { var rt = window.__widgetRuntime, out = [], all = document.querySelectorAll('.J_TWidget'); "
        "var t = document.getElementsByClassName(cls)[0], tr = t.getBoundingClientRect(); "
        "for (var i = 0; i < rt.widgets.length; i++) { if (rt.widgets[i].type !== 'Popup') continue; "
        "var el = all[rt.widgets[i].index], st = getComputedStyle(el); "
        "if (st.display === 'none' || st.visibility === 'hidden') continue; "
        "var img = el.getElementsByTagName('img')[0], ir = img ? img.getBoundingClientRect() : tr; "
        "out.push({mine: rt.instances[i].get('trigger')[0] === t, src: img ? img.getAttribute('src') : '', "
        "complete: !!(img && img.complete), naturalWidth: img ? img.naturalWidth : 0, "
        "dx: Math.abs((ir.left + ir.right - tr.left - tr.right) / 2), dy: Math.abs((ir.top + ir.bottom - tr.top - tr.bottom) / 2), "
        "dw: Math.abs(ir.width - tr.width), dh: Math.abs(ir.height - tr.height)}); } return out; })('%1')")
                              .arg(trigger);
    QJsonArray popups;
    // Polls for up to 5000 ms until exactly one popup is visible and its picture is the typed
    // address, complete and at the banner width. A popup showing an earlier or placeholder picture
    // keeps the loop waiting.
    const bool showing = QTest::qWaitFor(
        [&] {
            popups = runtime.evaluate(shown).toArray();
            if (popups.size() != 1)
                return false;
            const QJsonObject p = popups.first().toObject();
            return WidgetRuntime::addressInCode(p.value(QStringLiteral("src")).toString()) == picture &&
                   p.value(QStringLiteral("complete")).toBool() &&
                   p.value(QStringLiteral("naturalWidth")).toInt() == kBannerWidth;
        },
        5000);
    if (!showing)
        return QStringLiteral("hovering \"%1\" did not show its one popup with the typed picture \"%2\" loaded: %3")
            .arg(trigger, picture.left(120), QString::fromUtf8(QJsonDocument(popups).toJson(QJsonDocument::Compact)));
    const QJsonObject p = popups.first().toObject();
    // The popup list pairs the i-th runtime widget record with the i-th instance. `mine` is true
    // only when that instance's first trigger is the hovered element.
    if (!p.value(QStringLiteral("mine")).toBool())
        return QStringLiteral("hovering \"%1\" showed the popup of another trigger").arg(trigger);
    // An inline picture leaves the gap under its text line inside the popup box, which the box
    // centres: up to 2 px off, as in the stored templates.
    for (const char *key : {"dx", "dy", "dw", "dh"})
        if (p.value(QLatin1String(key)).toDouble() > 2.0)
            return QStringLiteral("the popup of \"%1\" is not over its trigger: %2")
                .arg(trigger, QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact)));
    // Moves the mouse away and waits up to 3000 ms for every popup to hide. This ensures that one
    // hover in c.hovers does not leave a popup that makes the next count two.
    runtime.evaluate(mouse.arg(trigger, QStringLiteral("mouseout")));
    if (!QTest::qWaitFor([&] { return runtime.evaluate(shown).toArray().isEmpty(); }, 3000))
        return QStringLiteral("the popup of \"%1\" stays after the mouse left").arg(trigger);
    return {};
}

// Runs `code` and checks it against what its template declares. Empty when it passes; otherwise
// one message that names the window and the variant and says what went wrong.
QString checkTemplate(WidgetRuntime &runtime, const TemplateCase &c, const QString &code)
{
    const QString name = QStringLiteral("%1, variant N=%2 (%3)").arg(c.window).arg(c.n).arg(c.templatePath);
    const auto failure = [&](const QString &what, const RuntimeResult &result) {
        return QStringLiteral("%1: %2 [%3]").arg(name, what, result.summary());
    };

    // A style-sheet case wraps the code in a style element. Either way the case's neighbouring
    // markup is put in front, so the code is measured beside that markup.
    const RuntimeResult result =
        runtime.run(c.neighbour + (c.styleSheet ? QStringLiteral("<style>%1</style>").arg(code) : code));
    if (!result.loaded)
        return failure(QStringLiteral("the page did not load"), result);
    if (!result.done)
        return failure(QStringLiteral("the widget bootstrap did not finish"), result);
    if (!result.errors.isEmpty())
        return failure(QStringLiteral("the bootstrap recorded errors: ") + result.errors.join(QStringLiteral(" | ")),
                       result);
    if (!result.consoleErrors.isEmpty())
        return failure(QStringLiteral("script errors on the console: ") +
                           result.consoleErrors.join(QStringLiteral(" | ")),
                       result);
    // The comparison is against the declared types joined by commas, so order and count of widgets
    // both matter.
    if (result.typeList() != c.types.join(QLatin1Char(',')))
        return failure(QStringLiteral("expected the widgets %1, got %2")
                           .arg(c.types.join(QLatin1Char(',')), result.typeList()),
                       result);
    for (int i = 0; i < result.widgets.size(); ++i) {
        const RuntimeWidget &w = result.widgets[i];
        // Only the widget at index c.navigated must have exactly N panels and N triggers. The
        // other widgets pass these count checks as long as any switchable among them has a panel
        // (or a still frame is declared) and each Popup has exactly one trigger.
        if (i == c.navigated && (w.panels != c.n || w.triggers != c.n))
            return failure(QStringLiteral("the %1 has %2 panels and %3 triggers, expected %4 of each")
                               .arg(w.type)
                               .arg(w.panels)
                               .arg(w.triggers)
                               .arg(c.n),
                           result);
        if (isSwitchable(w.type) && w.panels < 1 && !c.stillFrame)
            return failure(QStringLiteral("the %1 found no panels").arg(w.type), result);
        if (w.type == QLatin1String("Popup") && w.triggers != 1)
            return failure(QStringLiteral("Popup %1 has %2 triggers, expected its one trigger").arg(w.element).arg(w.triggers),
                           result);
    }

    if (c.navigated >= 0) {
        // Only runs when a widget is navigated. The case says whether the library should have
        // built its own numbered list or the markup's triggers must be used, and any other origin,
        // including 'none', fails.
        const QString origin = navigationOrigin(runtime, c.navigated);
        const QString expected = c.libraryNavigation ? QStringLiteral("library") : QStringLiteral("markup");
        if (origin != expected)
            return failure(c.libraryNavigation
                               ? QStringLiteral("the template has no navigation list, so the library should have made "
                                                "its own numbered triggers; the triggers came from: %1")
                                     .arg(origin)
                               : QStringLiteral("the triggers were not found in the template's navigation list; they "
                                                "came from: %1")
                                     .arg(origin),
                           result);
    }
    for (const auto &[selector, address] : c.fixedPictures) {
        WidgetRuntime::Picture fixed;
        // A fixed picture passes only once its src equals the typed address and it is complete
        // with a nonzero natural width. The wait is up to 5000 ms per selector, in declaration
        // order.
        const bool loaded = QTest::qWaitFor(
            [&] {
                fixed = runtime.picture(selector);
                return fixed.src == address && fixed.complete && fixed.naturalWidth > 0;
            },
            5000);
        if (!loaded)
            return failure(QStringLiteral("the picture \"%1\" is not the typed address \"%2\" loaded: %3")
                               .arg(selector, address, pictureText(fixed)),
                           result);
    }

    if (c.navigated >= 0) {
        // Switches to the last panel, index N-1. Messages below name it by its 1-based number N:
        // for N=5 the switch goes to index 4 and a failure speaks of panel 5.
        if (!runtime.switchTo(c.navigated, c.n - 1))
            return failure(QStringLiteral("the %1 cannot be switched").arg(c.types.at(c.navigated)), result);
        WidgetRuntime::Picture last;
        const bool loaded = QTest::qWaitFor(
            [&] {
                last = runtime.panelPicture(c.navigated, c.n - 1);
                // The last panel's first picture must be the case's last typed picture, loaded at
                // exactly kBannerWidth. A lazy placeholder or a picture of another width keeps
                // waiting.
                return last.src == c.lastPicture && last.complete && last.naturalWidth == kBannerWidth;
            },
            5000);
        if (!loaded)
            return failure(QStringLiteral("after switching to panel %1 its picture is not the typed address "
                                          "\"%2\" loaded: %3")
                               .arg(c.n)
                               .arg(c.lastPicture, pictureText(last)),
                           result);
        // When the case lists every picture of the last panel, the panel must hold exactly that
        // many, in document order, each loaded at the banner width. A missing or extra img fails
        // the count.
        if (!c.lastPanelPictures.isEmpty()) {
            QList<WidgetRuntime::Picture> all;
            const auto allLoaded = [&] {
                all = panelPictures(runtime, c.navigated, c.n - 1);
                if (all.size() != c.lastPanelPictures.size())
                    return false;
                for (int i = 0; i < all.size(); ++i)
                    if (all[i].src != c.lastPanelPictures[i] || !all[i].complete || all[i].naturalWidth != kBannerWidth)
                        return false;
                return true;
            };
            if (!QTest::qWaitFor(allLoaded, 5000)) {
                QStringList texts;
                for (const WidgetRuntime::Picture &p : all)
                    texts << pictureText(p);
                return failure(QStringLiteral("after switching to panel %1 its %2 pictures are not the typed addresses "
                                              "loaded: %3")
                                   .arg(c.n)
                                   .arg(c.lastPanelPictures.size())
                                   .arg(texts.join(QStringLiteral("; "))),
                               result);
            }
        }
        // Console errors are read again after the switch, since switching and lazy loading run
        // scripts that the first reading came before.
        if (!runtime.consoleErrors().isEmpty())
            return failure(QStringLiteral("script errors on the console after switching: ") +
                               runtime.consoleErrors().join(QStringLiteral(" | ")),
                           result);
    }
    if (c.alsoCheck) {
        // The case's own check runs after the switch, so it sees the last panel current. Its
        // message is reported as it stands, with the run summary appended by failure.
        if (const QString what = c.alsoCheck(runtime, result); !what.isEmpty())
            return failure(what, result);
        if (!runtime.consoleErrors().isEmpty())
            return failure(QStringLiteral("script errors on the console: ") + runtime.consoleErrors().join(QStringLiteral(" | ")),
                           result);
    }
    for (const auto &[trigger, picture] : c.hovers) {
        // Hovers are checked one at a time in the order given, and the first wrong one ends the
        // check.
        const QString wrong = hoverCell(runtime, trigger, picture);
        if (!wrong.isEmpty())
            return failure(wrong, result);
    }
    if (!c.hovers.isEmpty() && !runtime.consoleErrors().isEmpty())
        return failure(QStringLiteral("script errors on the console after hovering: ") +
                           runtime.consoleErrors().join(QStringLiteral(" | ")),
                       result);
    return {};
}


QWidget *RowFiller::control(const QString &name)
{
    // A control that cannot be found is remembered by name in m_missing, and callers get null.
    QWidget *found = m_window->findChild<QWidget *>(name);
    if (!found)
        m_missing << name;
    return found;
}

void RowFiller::set(const QString &name, const QString &text, bool inCode)
{
    QWidget *c = control(name);
    // Selecting all before inserting replaces the whole text, not appending to it. Only line edits
    // and plain text edits take text; any other widget is recorded as missing and nothing is
    // typed.
    if (auto *edit = qobject_cast<QLineEdit *>(c)) {
        edit->selectAll();
        edit->insert(text);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(c)) {
        box->selectAll();
        box->insertPlainText(text);
    } else {
        m_missing << name;
        return;
    }
    // Only texts marked as going into the code are kept in m_typed.
    if (inCode)
        m_typed << text;
}

void RowFiller::choose(const QString &name, int index)
{
    QWidget *c = control(name);
    // Combo boxes and tab widgets take an index; any other control is recorded as missing.
    if (auto *combo = qobject_cast<QComboBox *>(c))
        combo->setCurrentIndex(index);
    else if (auto *tabs = qobject_cast<QTabWidget *>(c))
        tabs->setCurrentIndex(index);
    else
        m_missing << name;
}

void RowFiller::tick(const QString &name, bool checked)
{
    auto *button = qobject_cast<QAbstractButton *>(control(name));
    if (!button) {
        m_missing << name;
        return;
    }
    // Clicks only when the state differs, so ticking twice with the same value leaves the button
    // as it is. The click lands 4 px into the top-left corner, inside even a small check box.
    if (button->isChecked() != checked)
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
}

void RowFiller::click(const QString &name)
{
    if (QWidget *c = control(name))
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, 4));
}

// Clicks the generate button, then reads the first CodeBox under the window. Without one, "code
// box" is recorded and the result is empty.
QString RowFiller::generate(const QString &button)
{
    click(button);
    auto *code = m_window->findChild<CodeBox *>();
    if (!code) {
        m_missing << QStringLiteral("code box");
        return {};
    }
    return code->text();
}

QList<CheckRow> &checkRows()
{
    // A function-local static is built on first use, so RegisterRows objects defined at namespace
    // scope in any file can append to it whatever the order in which files are initialised.
    static QList<CheckRow> rows;
    return rows;
}

RegisterRows::RegisterRows(std::initializer_list<CheckRow> rows)
{
    for (const CheckRow &row : rows)
        checkRows().append(row);
}

RegisterRows::RegisterRows(const QList<CheckRow> &rows) { checkRows().append(rows); }

QString onPage::jsString(const QString &text)
{
    // Encoding a one-element JSON array and dropping its brackets leaves a quoted, escaped literal
    // a script can take. For example, a"b becomes ["a\"b"], and the result is "a\"b" with its
    // quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString onPage::dress(WidgetRuntime &runtime, const QString &code)
{
    // Looks for both selectors in every sheet's rules. Reading cssRules throws for a sheet the
    // page may not read, and that sheet is skipped rather than ending the search.
    const QString has = QStringLiteral(
        "(function () { function has(selector) { for (var i = 0; i < document.styleSheets.length; i++) { "
        "var rules; try { rules = document.styleSheets[i].cssRules; } catch (e) { continue; } "
        "for (var j = 0; j < rules.length; j++) if (rules[j].selectorText === selector) return true; } return false; } "
        "return has('.ks-popup') && has('.footer-more-trigger'); })()");
    // A page that already has both rules is not run again, so calling this twice loads the code
    // only once.
    if (runtime.evaluate(has).toBool())
        return {};
    const auto source = [](const QString &path) {
        QFile file(QStringLiteral(QIHUI_SOURCE_DIR "/") + path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString overlay = source(QStringLiteral("third_party/kissy/node_modules/kissy/build/overlay/assets/dpl-min.css"));
    const QString layout = source(QStringLiteral("src/preview/runtime/shop.css"));
    if (overlay.isEmpty() || layout.isEmpty())
        return QStringLiteral("the overlay sheet or the shop's layout rules cannot be read");
    // The overlay sheet comes first and the shop's layout rules second, then the code, so on equal
    // selectors the layout rules override the overlay's and the code's own styles come last.
    const RuntimeResult again = runtime.run(QStringLiteral("<style>%1</style><style>%2</style>").arg(overlay, layout) + code);
    if (!again.ok())
        return QStringLiteral("the code does not run on a page with the shop's sheets: ") + again.summary();
    // The selectors are checked again after the reload; a page that ran but still lacks either
    // rule is reported.
    return runtime.evaluate(has).toBool() ? QString() : QStringLiteral("the page did not take the shop's sheets");
}

QString onPage::onTopAtItsMiddle(WidgetRuntime &runtime, const QString &selector)
{
    // Turns pointer events on for the element while hit-testing, because elementFromPoint skips an
    // element that has them turned off. The old inline value is put back afterwards.
    const QJsonObject hit =
        runtime
            .evaluate(QStringLiteral(
                          "(function (sel) { var el = document.querySelector(sel); if (!el) return {error: 'no ' + sel}; "
                          "var r = el.getBoundingClientRect(), x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2; "
                          "var was = el.style.pointerEvents; el.style.pointerEvents = 'auto'; "
                          "var top = document.elementFromPoint(x, y); el.style.pointerEvents = was; "
                          "if (!top) return {error: 'the middle of ' + sel + ' (' + x + ', ' + y + ') is off the window'}; "
                          "return {mine: el === top || el.contains(top), top: top.tagName + '.' + top.className}; })(%1)")
                          .arg(jsString(selector)))
            .toObject();
    if (hit.contains(QStringLiteral("error")))
        return hit.value(QStringLiteral("error")).toString();
    // A hit on the element or any of its descendants counts as its own. Anything else is reported
    // with its tag and class names.
    if (!hit.value(QStringLiteral("mine")).toBool())
        return QStringLiteral("%1 is drawn under %2 at its middle").arg(selector, hit.value(QStringLiteral("top")).toString());
    return {};
}

bool onPage::mouse(WidgetRuntime &runtime, const QString &selector, const QString &type)
{
    // Needs exactly one match for the selector, otherwise it returns false without sending
    // anything. Both arguments go through jsString, so quotes in a selector cannot break the
    // script.
    return runtime
        .evaluate(QStringLiteral("(function (sel, type) { var t = document.querySelectorAll(sel); if (t.length !== 1) return false; "
                                 "var ev = document.createEvent('MouseEvents'); "
                                 "ev.initMouseEvent(type, true, true, window, 0, 0, 0, 0, 0, false, false, false, false, 0, null); "
                                 "t[0].dispatchEvent(ev); return true; })(%1, %2)")
                      .arg(jsString(selector), jsString(type)))
        .toBool();
}

// Gives the view `size` (a height below 0 keeps its height) and waits until the page has the new
// width; returns the size it had.
QSize onPage::resizeView(WidgetRuntime &runtime, QSize size)
{
    QWebEngineView *view = runtime.view();
    const QSize before = view->size();
    // A negative height keeps the current height, so callers can change the width alone.
    view->resize(size.width(), size.height() < 0 ? before.height() : size.height());
    // The width is what the page's layout follows, so only window.innerWidth is awaited, for up to
    // 5000 ms. The returned earlier size lets a caller put the view back.
    runtime.waitFor(QStringLiteral("window.innerWidth === %1").arg(size.width()), 5000);
    return before;
}
