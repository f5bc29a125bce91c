#include "Geometry.h"

#include "platform/SamplePictures.h"
#include "preview/ShopPreview.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace {

// The window of the geometry pass: a common desktop width, and the full-HD width for effects that
// span the window, which are made for it.
constexpr int kWindowWidth = 1280;
constexpr int kFullWindowWidth = 1920;
constexpr int kWindowHeight = 1200;
constexpr int kMaxPictureHeight = 3000;
// How long the pictures in view may take to arrive from the picture server on this machine.
constexpr int kPictureWaitMs = 5000;

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The code of a module as the shop's editor keeps it: a fragment of its own, whose elements left
// open are closed at its end (the parser of a <template> does that), so that it cannot swallow
// the modules after it.
QString fragment(const QString &code)
{
    static int count = 0;
    const QString id = QStringLiteral("qihui-geometry-fragment-%1").arg(++count);
    return QStringLiteral("<template id=\"%1\">%2</template><script>(function () { var t = document.getElementById('%1'); "
                          "t.parentNode.replaceChild(t.content, t); })();</script>")
        .arg(id, code);
}

QString moduleHtml(const QString &id, const QString &content)
{
    return QStringLiteral("<div class=\"J_TModule\"%1 data-componentid=\"5003\" data-title=\"自定义内容区\">"
                          "<div class=\"skin-box tb-module tshop-pbsm tshop-pbsm-shop-self-defined\">"
                          "<s class=\"skin-box-tp\"><b></b></s><div class=\"skin-box-bd clear-fix\"><span>%2</span></div>"
                          "<s class=\"skin-box-bt\"><b></b></s></div></div>\n")
        .arg(id.isEmpty() ? QString() : QStringLiteral(" id=\"%1\"").arg(id), content);
}

// A module of the shop's own, with a text that says where it is.
QString plainModule(const QString &id, const QString &text)
{
    return moduleHtml(id, QStringLiteral("<div style=\"height:60px;line-height:60px;background:#c8d0d8;color:#333;"
                                         "font-size:16px;text-align:center;\">%1</div>")
                              .arg(text));
}

QString json(const QJsonValue &v)
{
    return QString::fromUtf8(v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact)
                                         : QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
}

QStringList strings(const QJsonValue &v)
{
    QStringList out;
    for (const QJsonValue &s : v.toArray())
        out << s.toString();
    return out;
}

} // namespace

bool PictureServer::listen()
{
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return m_server.listen(QHostAddress::LocalHost);
}

QString PictureServer::address(const QString &label, QSize size) const
{
    return QStringLiteral("http://127.0.0.1:%1/p/%2-%3x%4.png").arg(m_server.serverPort()).arg(label).arg(size.width()).arg(size.height());
}

QByteArray PictureServer::draw(const QString &label, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    const int hue = int(qHash(label) % 360u);
    image.fill(QColor::fromHsv(hue, 170, 225));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(size.width(), size.height());
    // The circle stays round only while the picture keeps its aspect.
    p.setPen(QPen(Qt::white, qMax(1, side / 40)));
    p.drawEllipse(QRectF((size.width() - side * 0.9) / 2, (size.height() - side * 0.9) / 2, side * 0.9, side * 0.9));
    // The frame shows where a picture is cut.
    p.setPen(QPen(QColor::fromHsv(hue, 255, 90), qMax(2, side / 30)));
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(1, 1, -2, -2));
    QFont font;
    font.setBold(true);
    font.setPixelSize(qMax(6, side * 3 / 5));
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, label);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void PictureServer::answer(QTcpSocket *socket)
{
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n"))
        return;
    const QByteArray path = request.split(' ').value(1);
    static const QRegularExpression name(QStringLiteral("^/p/([A-Za-z0-9]+)-(\\d+)x(\\d+)\\.png$"));
    const QRegularExpressionMatch m = name.match(QString::fromLatin1(path));
    QByteArray head;
    QByteArray body;
    if (m.hasMatch() && m.captured(2).toInt() > 0 && m.captured(3).toInt() > 0 && m.captured(2).toInt() <= 4000 &&
        m.captured(3).toInt() <= 4000) {
        QByteArray &drawn = m_drawn[QString::fromLatin1(path)];
        if (drawn.isEmpty())
            drawn = draw(m.captured(1), QSize(m.captured(2).toInt(), m.captured(3).toInt()));
        body = drawn;
        head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
    } else {
        body = "no such picture";
        head = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\n";
    }
    socket->write(head + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
}

GeometryPass::GeometryPass(WidgetRuntime &runtime, const Pictures &pictures) : m_runtime(runtime), m_pictures(pictures)
{
    m_script = readAll(QStringLiteral(":/geometry/geometry.js"));
    m_ready = !m_script.isEmpty() && m_server.listen();
}

QString GeometryPass::pictureFolder()
{
    const QString set = qEnvironmentVariable("QIHUI_EFFECT_PICTURES");
    return set.isEmpty() ? QStringLiteral(QIHUI_BUILD_DIR "/effect-pictures") : set;
}

// The row's pictures as numbered pictures of the server, at the sizes a shop owner would upload
// for them: the row's own, else a banner as wide as the column (or 1920 for a full-width effect).
QString GeometryPass::withServedPictures(const TemplateCase &c, const QString &code, int column, bool fullWidth) const
{
    const QSize banner = c.pictureSize.isValid() ? c.pictureSize
                         : fullWidth            ? QSize(1920, 500)
                                                : QSize(column, column == 190 ? 190 : column * 2 / 5);
    const QSize thumb = c.thumbSize.isValid() ? c.thumbSize : QSize(120, 80);
    const auto sizeOf = [&](const QString &address, QSize otherwise) {
        for (const auto &[typed, size] : c.pictureSizes)
            if (typed == address)
                return size;
        return otherwise;
    };
    QString out = code;
    for (int i = 0; i < m_pictures.banners.size(); ++i) {
        const QString label = QString::number(i + 1);
        out.replace(m_pictures.banners[i], m_server.address(label, sizeOf(m_pictures.banners[i], banner)));
        out.replace(m_pictures.thumbs[i], m_server.address(label, sizeOf(m_pictures.thumbs[i], thumb)));
    }
    out.replace(m_pictures.arrowLeft, m_server.address(QStringLiteral("L"), sizeOf(m_pictures.arrowLeft, QSize(40, 60))));
    out.replace(m_pictures.arrowRight, m_server.address(QStringLiteral("R"), sizeOf(m_pictures.arrowRight, QSize(40, 60))));
    return out;
}

// The shop-like page: the shop sign, then the effect's module between a module above and one
// below in its column; the other columns hold a module each, as a shop page's do.
QString GeometryPass::page(const TemplateCase &c, const QString &code, int column) const
{
    QString html = readAll(QStringLiteral(":/geometry/geometry-page.html"));
    QString modules;
    if (!c.neighbour.isEmpty()) {
        // The neighbouring group sits in a module of its own, right above the effect.
        modules = plainModule(QStringLiteral("qihui-geometry-top"), QStringLiteral("上方模块")) +
                  moduleHtml(QStringLiteral("qihui-geometry-above"), fragment(withServedPictures(c, c.neighbour, column, false)));
    } else {
        modules = plainModule(QStringLiteral("qihui-geometry-above"), QStringLiteral("上方模块"));
    }
    modules += moduleHtml(QStringLiteral("qihui-geometry-effect"), c.styleSheet ? QString() : fragment(QStringLiteral("<!--CODE-->")));
    modules += plainModule(QStringLiteral("qihui-geometry-below"), QStringLiteral("下方模块"));
    const QString id = QStringLiteral(" id=\"qihui-geometry-column\"");
    for (int width : {950, 750, 190}) {
        const QString slot = QStringLiteral("<!--MODULES-%1-->").arg(width);
        html.replace(QStringLiteral("<!--ID-%1-->").arg(width), width == column ? id : QString());
        html.replace(slot, width == column ? modules
                                           : plainModule(QString(), QStringLiteral("%1 栏模块").arg(width)));
    }
    html.replace(shopPreview::kStyleWord, shopPreview::styleSheet());
    html.replace(QStringLiteral("<!--RUNTIME-->"), WidgetRuntime::resourceScriptTags());
    html.replace(QStringLiteral("<!--EFFECT-STYLE-->"), c.styleSheet ? QStringLiteral("<style>%1</style>").arg(code) : QString());
    // The code goes in last, so that words of the page inside it stay as written.
    const qsizetype at = html.indexOf(QStringLiteral("<!--CODE-->"));
    if (at >= 0)
        html.replace(at, qsizetype(sizeof("<!--CODE-->") - 1), code);
    return html;
}

// Waits, for kPictureWaitMs at most, until no picture in view is still loading. Empty when none
// is; else which ones still load.
QString GeometryPass::picturesInView()
{
    if (m_runtime.waitFor(QStringLiteral("__geometry.loading() === 0"), kPictureWaitMs, 10))
        return {};
    return QStringLiteral("after %1 ms pictures in view have not loaded: %2")
        .arg(kPictureWaitMs)
        .arg(strings(m_runtime.evaluate(QStringLiteral("__geometry.unloaded()"))).join(QStringLiteral("; ")));
}

QString GeometryPass::grab(const QString &file, const QJsonObject &layout)
{
    m_runtime.evaluate(QStringLiteral("window.scrollTo(0, 0)"));
    const QJsonObject area = m_runtime.evaluate(QStringLiteral("__geometry.pictureArea(%1)").arg(json(layout))).toObject();
    const QRect wanted(area.value(QStringLiteral("x")).toInt(), area.value(QStringLiteral("y")).toInt(),
                       area.value(QStringLiteral("width")).toInt(), area.value(QStringLiteral("height")).toInt());
    QWebEngineView *view = m_runtime.view();
    if (wanted.bottom() + 10 > view->height() && view->height() < kMaxPictureHeight)
        view->resize(view->width(), qMin(kMaxPictureHeight, wanted.bottom() + 10));
    // The window may still show the page before this one for a while after a load or a resize:
    // the picture is taken once the module below shows in its own colour where it lies.
    // (A popup may cover one end of it.)
    const int belowY = area.value(QStringLiteral("belowY")).toInt();
    const QList<QPoint> below{{area.value(QStringLiteral("belowLeft")).toInt(), belowY}, {area.value(QStringLiteral("belowRight")).toInt(), belowY}};
    QImage image;
    // The pictures in view have arrived (a switch or a hover may have asked for more).
    if (const QString late = picturesInView(); !late.isEmpty())
        return late;
    const auto drawn = [&] {
        m_runtime.evaluate(QStringLiteral("__geometry.frames()"));
        m_runtime.waitFor(QStringLiteral("__geometry.drawn"), 2000, 10);
        image = view->grab(wanted.intersected(view->rect())).toImage();
        bool outside = true;
        for (const QPoint &at : below) {
            if (!image.valid(at))
                continue;
            outside = false;
            const QColor seen = image.pixelColor(at);
            if (qAbs(seen.red() - 0xc8) <= 4 && qAbs(seen.green() - 0xd0) <= 4 && qAbs(seen.blue() - 0xd8) <= 4)
                return true;
        }
        return outside; // the module below lies outside the window: nothing to tell by
    };
    if (!QTest::qWaitFor(drawn, 3000))
        return QStringLiteral("the window did not show the page within 3 s");
    if (image.isNull() || !QDir().mkpath(pictureFolder()) || !image.save(QDir(pictureFolder()).filePath(file)))
        return QStringLiteral("the picture could not be written");
    return {};
}

// "(d) …" when what shows at the middle of trigger `current` of switchable `index` is what shows
// at another trigger's: a customer cannot tell the current one. Empty otherwise.
QStringList GeometryPass::samePaint(int index, int current, const QString &state, const QString &name)
{
    // Only where the trigger itself is marked (a marker drawn by the panel beside it, as an open
    // accordion's, leaves the trigger as it is): its mark must then show at its middle.
    QStringList own = strings(m_runtime.evaluate(QStringLiteral("__geometry.triggerLooks(%1)").arg(index)));
    for (QString &look : own)
        look = look.section(QStringLiteral(" | panel: "), 0, 0);
    if (current >= own.size() || own[current].isEmpty())
        return {};
    for (int t = 0; t < own.size(); ++t)
        if (t != current && own[t] == own[current])
            return {};
    const QStringList paint = strings(m_runtime.evaluate(QStringLiteral("__geometry.triggerPaint(%1)").arg(index)));
    if (current >= paint.size() || paint[current].isEmpty())
        return {};
    QStringList alike;
    for (int t = 0; t < paint.size(); ++t)
        if (t != current && paint[t] == paint[current])
            alike << QString::number(t + 1);
    if (alike.isEmpty())
        return {};
    return {QStringLiteral("(d) %1 the current trigger %2 of %3 shows the same as trigger %4: %5")
                .arg(state).arg(current + 1).arg(name, alike.join(QLatin1Char(',')), paint[current].left(200))};
}

GeometryRun GeometryPass::check(const QString &row, const TemplateCase &c, const QString &code, const QStringList &typed)
{
    GeometryRun run;
    int column = c.column;
    if (column == 0) {
        static const QRegularExpression wrapper(QStringLiteral("data-width=\"b(950|750|190)\""));
        const QRegularExpressionMatch m = wrapper.match(code);
        column = m.hasMatch() ? m.captured(1).toInt() : 950;
    }
    const bool fullWidth = c.fullWidth.value_or(c.templatePath.startsWith(QLatin1String("fullscreen-")));
    QJsonArray typedNumbers;
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    for (const QString &t : typed)
        if (number.match(t).hasMatch())
            typedNumbers.append(t);
    QJsonArray allowed;
    for (const auto &[selector, reason] : c.stretchAllowed)
        allowed.append(selector);
    const QJsonObject layout{{QStringLiteral("fullWidth"), fullWidth},
                           {QStringLiteral("styleSheet"), c.styleSheet},
                           {QStringLiteral("typed"), typedNumbers},
                           {QStringLiteral("stretchAllowed"), allowed}};

    QWebEngineView *view = m_runtime.view();
    view->resize(fullWidth ? kFullWindowWidth : kWindowWidth, kWindowHeight);
    // Scroll bars would take from the window's width what the shop's customers' windows give.
    view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    // The served pictures come from this machine, which the runtime otherwise keeps its pages from.
    m_runtime.setLoopbackAllowed(true);
    const auto restore = qScopeGuard([&] {
        view->resize(1280, 800);
        view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, true);
        m_runtime.setLoopbackAllowed(false);
    });

    // The code as the live preview shows it: the sample addresses a window starts with (and the
    // marketplace's status icons) show the program's shipped pictures.
    const QString shown = samplePictures::withServedPictures(withServedPictures(c, code, column, fullWidth));
    const RuntimeResult result = m_runtime.runPage(page(c, shown, column));
    if (!result.ok()) {
        run.error = QStringLiteral("the shop-like page did not run: ") + result.summary();
        return run;
    }
    m_runtime.evaluate(QStringLiteral("(eval(%1), true)").arg(json(QJsonArray{m_script}).mid(1).chopped(1)));
    if (!m_runtime.waitFor(QStringLiteral("window.__geometry"), 2000)) {
        run.error = QStringLiteral("the measuring script did not start");
        return run;
    }
    // The pictures in view have arrived (from this machine: at once), or the look at rest would
    // judge, and picture, a module still being drawn.
    if (const QString late = picturesInView(); !late.isEmpty()) {
        run.error = QStringLiteral("at rest ") + late;
        return run;
    }
    if (const QStringList failed = strings(m_runtime.evaluate(QStringLiteral("__geometry.unloaded()"))); !failed.isEmpty())
        run.faults << QStringLiteral("(a) at rest pictures in view did not load: ") + failed.join(QStringLiteral("; "));

    const QString layoutText = json(layout);
    run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.rest(%1)").arg(layoutText)));
    run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.illegible('at rest')")));
    run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.addressTexts('at rest')")));
    QStringList stretched = strings(m_runtime.evaluate(QStringLiteral("__geometry.stretched(%1)").arg(layoutText)));
    const QString fileBase = QString(row).replace(
        QRegularExpression(QStringLiteral("[^\\w\\-]+"), QRegularExpression::UseUnicodePropertiesOption), QStringLiteral("-"));
    if (const QString why = grab(fileBase + QStringLiteral("-rest.png"), layout); !why.isEmpty())
        run.error = QStringLiteral("no picture of the module at rest in %1: %2").arg(pictureFolder(), why);

    // (c), (d): every switchable of the effect.
    for (const QJsonValue &v : m_runtime.evaluate(QStringLiteral("__geometry.switchables()")).toArray()) {
        const QJsonObject sw = v.toObject();
        const int index = sw.value(QStringLiteral("index")).toInt();
        const QString name = QStringLiteral("the %1 (widget %2)").arg(sw.value(QStringLiteral("type")).toString()).arg(index);
        if (navigationOrigin(m_runtime, index) == QLatin1String("library") && !c.libraryNavigation)
            run.faults << QStringLiteral("(c) the library made up a navigation list of its own for %1").arg(name);
        const int pages = sw.value(QStringLiteral("pages")).toInt();
        if (pages < 2)
            continue;
        // The visitor alone switches it from here on: its timer stops, and a switch the timer began
        // runs to its end before the panels are looked at.
        m_runtime.evaluate(QStringLiteral("(function (sw) { if (sw.stop) sw.stop(); return true; })(window.__widgetRuntime.instances[%1])")
                               .arg(index));
        const auto settled = [&] {
            return QTest::qWaitFor(
                [&] { return m_runtime.evaluate(QStringLiteral("!window.__widgetRuntime.instances[%1].anim").arg(index)).toBool(); },
                3000);
        };
        (void)settled();
        const int from = qMax(0, m_runtime.activeIndex(index));
        const int to = (from + 1) % pages;
        // One panel on show at a time: declared by the row, or seen at rest (a switchable that
        // shows several panels side by side is left to the other checks).
        const QJsonArray shownBefore = m_runtime.evaluate(QStringLiteral("__geometry.shownPanels(%1)").arg(index)).toArray();
        const bool onePanel = c.onePanel || shownBefore.size() == 1;
        if (onePanel && (shownBefore.size() != 1 || shownBefore.first().toInt() != from))
            run.faults << QStringLiteral("(d) at rest panel %1 of %2 is current, but the panels on show are %3")
                              .arg(from + 1).arg(name, json(shownBefore));
        // Triggers drawn by the page (no pictures): the current one paints unlike the others.
        const bool painted = c.markerless.isEmpty() && m_runtime.evaluate(QStringLiteral("__geometry.paintedTriggers(%1)").arg(index)).toBool();
        if (painted)
            run.faults << samePaint(index, from, QStringLiteral("at rest"), name);
        // The mouse reaches every trigger that shows; without triggers, the next button.
        for (const QString &under : strings(m_runtime.evaluate(QStringLiteral("__geometry.unreachableTriggers(%1)").arg(index))))
            run.faults << QStringLiteral("(g) the mouse cannot reach %1 of %2").arg(under, name);
        if (sw.value(QStringLiteral("triggers")).toInt() == 0) {
            const QString next = m_runtime.evaluate(QStringLiteral("__geometry.nextButton(%1)").arg(index)).toString();
            if (!next.isEmpty() && next != QLatin1String("ok"))
                run.faults << QStringLiteral("(g) the mouse cannot reach the next button of %1: it lies under %2").arg(name, next);
        }
        const QString before = m_runtime.evaluate(QStringLiteral("__geometry.panelState(%1)").arg(index)).toString();
        const QStringList looksBefore = strings(m_runtime.evaluate(QStringLiteral("__geometry.triggerLooks(%1)").arg(index)));
        const QString how = m_runtime.evaluate(QStringLiteral("__geometry.switchTo(%1, %2)").arg(index).arg(to)).toString();
        if (!QTest::qWaitFor([&] { return m_runtime.activeIndex(index) == to; }, 3000)) {
            run.faults << QStringLiteral("(d) %1 does not switch from panel %2 to %3 by %4").arg(name).arg(from + 1).arg(to + 1).arg(how);
            continue;
        }
        // The switch's animation has run (an eased slide barely moves in its first frames, so two
        // looks right after the switch can agree while it has yet to move a pixel) ...
        (void)settled();
        // ... and the panels stand still between two looks.
        QString after = m_runtime.evaluate(QStringLiteral("__geometry.panelState(%1)").arg(index)).toString();
        // An animation that never stands still is measured where it is after the wait.
        (void)QTest::qWaitFor(
            [&] {
                QTest::qWait(40);
                const QString now = m_runtime.evaluate(QStringLiteral("__geometry.panelState(%1)").arg(index)).toString();
                const bool still = now == after;
                after = now;
                return still;
            },
            3000);
        if (after == before)
            run.faults << QStringLiteral("(d) switching %1 from panel %2 to %3 (by %4) changes nothing that shows: %5")
                              .arg(name).arg(from + 1).arg(to + 1).arg(how, before.left(200));
        const QString state = QStringLiteral("after switching %1 to panel %2").arg(name).arg(to + 1);
        if (onePanel) {
            const QJsonArray shown = m_runtime.evaluate(QStringLiteral("__geometry.shownPanels(%1)").arg(index)).toArray();
            if (shown.size() != 1 || shown.first().toInt() != to)
                run.faults << QStringLiteral("(d) %1 the panels on show are %2").arg(state, json(shown));
        }
        if (painted)
            run.faults << samePaint(index, to, state, name);
        const QString stateText = json(QJsonArray{state}).mid(1).chopped(1);
        run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.placed(%1, %2)").arg(layoutText, stateText)));
        run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.illegible(%1)").arg(stateText)));
        const QStringList looks = strings(m_runtime.evaluate(QStringLiteral("__geometry.triggerLooks(%1)").arg(index)));
        // Triggers that cannot be seen mark nothing; a switchable without them has no marker.
        const qsizetype shown = looks.size() - looks.count(QString());
        // A head under a cover is marked by lifting its cover (the trigger is hidden by the
        // marketplace's own class): the switched-to cover, seen before, is gone, and the one
        // switched from is back.
        if (shown >= 1 && to < looks.size() && from < looks.size() && looks.size() == looksBefore.size() && looks[to].isEmpty() &&
            !looksBefore[to].isEmpty() && c.markerless.isEmpty() && (!looksBefore[from].isEmpty() || looks[from].isEmpty()))
            run.faults << QStringLiteral("(d) after switching %1 to panel %2 its trigger is gone, but the trigger of panel %3 "
                                         "%4: the current marker does not move")
                              .arg(name).arg(to + 1).arg(from + 1)
                              .arg(looks[from].isEmpty() ? QStringLiteral("did not come back") : QStringLiteral("was there all along"));
        if (shown >= 2 && to < looks.size() && !looks[to].isEmpty() && c.markerless.isEmpty()) {
            QStringList alike;
            for (int t = 0; t < looks.size(); ++t)
                if (t != to && !looks[t].isEmpty() && looks[t] == looks[to])
                    alike << QString::number(t + 1);
            if (!alike.isEmpty())
                run.faults << QStringLiteral("(d) after switching %1 to panel %2 its trigger looks like trigger %3: the current "
                                             "marker does not move")
                                  .arg(name).arg(to + 1).arg(alike.join(QLatin1Char(',')));
            // Triggers that differ by themselves mark nothing: the one switched to must change.
            else if (to < looksBefore.size() && looksBefore[to] == looks[to])
                run.faults << QStringLiteral("(d) after switching %1 to panel %2 its trigger looks as it did before: the current "
                                             "marker does not move")
                                  .arg(name).arg(to + 1);
        }
    }
    stretched << strings(m_runtime.evaluate(QStringLiteral("__geometry.stretched(%1)").arg(layoutText)));
    stretched.removeDuplicates();
    if (!stretched.isEmpty())
        run.faults << QStringLiteral("(f) %1 pictures are stretched: %2").arg(stretched.size()).arg(stretched.mid(0, 4).join(QStringLiteral("; ")));

    // (e): every popup of the effect; the first one stays shown for the picture.
    const QJsonArray popups = m_runtime.evaluate(QStringLiteral("__geometry.popups()")).toArray();
    if (!popups.isEmpty()) {
        m_runtime.evaluate(QStringLiteral("__geometry.hoverAll(%1, true, %2)").arg(json(popups), layoutText));
        if (!m_runtime.waitFor(QStringLiteral("__geometry.hovering.done"), 5000 * int(popups.size()) + 2000, 20))
            run.faults << QStringLiteral("(e) hovering the %1 popups did not finish").arg(popups.size());
        run.faults << strings(m_runtime.evaluate(QStringLiteral("__geometry.hovering.faults")));
    }
    if (const QString why = grab(fileBase + QStringLiteral("-switched.png"), layout); !why.isEmpty() && run.error.isEmpty())
        run.error = QStringLiteral("no picture of the module after the switch in %1: %2").arg(pictureFolder(), why);
    if (!m_runtime.consoleErrors().isEmpty())
        run.faults << QStringLiteral("script errors on the console of the shop-like page: ") +
                          m_runtime.consoleErrors().join(QStringLiteral(" | "));
    return run;
}

double geometry::contrast(const QString &a, const QString &b)
{
    const auto luminance = [](const QString &css) {
        const QStringList parts = QString(css).remove(QStringLiteral("rgba(")).remove(QStringLiteral("rgb(")).remove(u')').split(u',');
        if (parts.size() < 3)
            return -1.0;
        double l = 0;
        const double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double c = parts[i].trimmed().toDouble() / 255.0;
            l += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    const double la = luminance(a), lb = luminance(b);
    if (la < 0 || lb < 0)
        return 0;
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
