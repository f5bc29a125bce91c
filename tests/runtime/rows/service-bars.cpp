// Template-check rows of the two customer-service bars. The captured status codes are what the
// window keeps for the typed IDs when the marketplace's page cannot be reached (the tests of the
// capture itself live in tests/service-bars): the rows check the bar around them.
#include "../TemplateCheck.h"

#include "gen/StatusCode.h"
#include "platform/SamplePictures.h"
#include "ui/ControlRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>

namespace {

// The IDs that the bar's chat links name, decoded, in document order.
QStringList linkedIds(WidgetRuntime &runtime)
{
    // Each matching anchor's raw href attribute comes back as one string in a JSON array, in
    // document order; the array is empty when the bar has no chat links.
    const QJsonArray hrefs = runtime
                                 .evaluate(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('a[href*=\"webww/ww.php\"]'),"
                                                          " function (a) { return a.getAttribute('href'); })"))
                                 .toArray();
    QStringList ids;
    for (const QJsonValue &href : hrefs) {
        // Everything after the first '?' is kept; a link with no '?' yields an empty query, whose
        // single empty pair matches nothing, so that link adds no ID.
        const QString query = href.toString().section(u'?', 1);
        // Every touid pair counts, so a link naming two IDs adds both; the value after the
        // six-character prefix is percent-decoded as UTF-8.
        for (const QString &pair : query.split(u'&'))
            if (pair.startsWith(QLatin1String("touid=")))
                ids << QUrl::fromPercentEncoding(pair.mid(6).toUtf8());
    }
    return ids;
}

// Reports each wanted ID that no chat link names; matching is by contains, so one link covers any
// repeats of the same ID.
QString missingIds(WidgetRuntime &runtime, const QStringList &ids)
{
    const QStringList linked = linkedIds(runtime);
    QStringList missing;
    for (const QString &id : ids)
        if (!linked.contains(id))
            missing << id;
    // An empty string is the pass value that the alsoCheck callers look for; otherwise the missing
    // IDs and all linked ones are listed, comma-joined.
    return missing.isEmpty() ? QString() : QStringLiteral("no chat link for %1 (links name %2)").arg(missing.join(u','), linked.join(u','));
}

// The contacts as the page shows them: per column its box and each contact's name, place and
// whether a status icon stands beside the name.
QString checkContacts(WidgetRuntime &runtime, const QStringList &preSale, const QStringList &afterSale)
{
    // The script skips the first ul of the bar and takes every later one as a contact column; for
    // each li it records the first span's text, the number of img elements and whether the li's
    // box lies fully within the ul's parent box.
    const QJsonArray columns =
        runtime
            .evaluate(QStringLiteral(
                "(function () { var out = [], uls = document.querySelectorAll('.qihui_kf950 ul'); "
                "for (var u = 1; u < uls.length; u++) { var box = uls[u].parentNode.getBoundingClientRect(), names = []; "
                "for (var i = 0; i < uls[u].children.length; i++) { var li = uls[u].children[i], r = li.getBoundingClientRect(); "
                "names.push({name: li.getElementsByTagName('span')[0].textContent, icon: li.getElementsByTagName('img').length, "
                "inside: r.top >= box.top && r.bottom <= box.bottom && r.left >= box.left && r.right <= box.right}); } "
                "out.push(names); } return out; })()"))
            .toArray();
    const QList<QStringList> expected{preSale, afterSale};
    // Exactly two columns must follow the skipped list; one or three fail before any name is
    // compared.
    if (columns.size() != 2)
        return QStringLiteral("the bar has %1 contact columns, expected 2").arg(columns.size());
    for (int c = 0; c < 2; ++c) {
        const QJsonArray contacts = columns[c].toArray();
        QStringList names;
        for (const QJsonValue &v : contacts) {
            const QJsonObject o = v.toObject();
            names << o.value(QStringLiteral("name")).toString();
            // The icon count must be exactly one, so a missing or doubled image fails, as does a
            // contact sticking out of its column box; the message carries the whole column dump.
            if (o.value(QStringLiteral("icon")).toInt() != 1 || !o.value(QStringLiteral("inside")).toBool())
                return QStringLiteral("contact %1 has no status icon or lies outside its column: %2")
                    .arg(names.last(), QString::fromUtf8(QJsonDocument(columns).toJson(QJsonDocument::Compact)));
        }
        // Order and count both matter: for the three-contact row, column 1 must read 售前1,售前4 and
        // column 2 must read 售后2.
        if (names != expected[c])
            return QStringLiteral("column %1 shows the contacts %2, expected %3").arg(c + 1).arg(names.join(u','), expected[c].join(u','));
    }
    return {};
}

// The status icons of the bar as the previews show them: each one's address is the marketplace's
// status icon, which only the marketplace answers, so the previews show the shipped icon of its
// style in its place (the same mapping the live preview and the preview page use). Each must then
// load and show at a size. Empty when they do.
QString statusIconsShow(WidgetRuntime &runtime, int expected)
{
    // One selector serves the source read, the src rewrite and the size poll, so all three address
    // the same icons in the same order.
    const QString icons = QStringLiteral("document.querySelectorAll('.qihui_kf950 a[href*=\"webww/ww.php\"] img')");
    const QJsonArray sources =
        runtime.evaluate(QStringLiteral("Array.prototype.map.call(%1, function (i) { return i.getAttribute('src'); })").arg(icons)).toArray();
    // There is one icon per given ID: 10 for the full bar, 3 for the three-contact row.
    if (sources.size() != expected)
        return QStringLiteral("the bar shows %1 status icons, expected %2").arg(sources.size()).arg(expected);
    QJsonArray shown;
    for (const QJsonValue &v : sources) {
        // An address that comes back unchanged has no served picture, and the check stops there
        // instead of waiting for an icon that cannot load.
        const QString mapped = samplePictures::withServedPictures(v.toString());
        if (mapped == v.toString())
            return QStringLiteral("the previews have no picture for the status icon %1").arg(v.toString());
        shown.append(mapped);
    }
    // The mapped addresses go in as a JSON array literal and are assigned by index, which relies
    // on querySelectorAll returning the icons in the same order as the earlier read.
    runtime.evaluate(QStringLiteral("(function (to) { var all = %1; for (var i = 0; i < all.length; i++) all[i].src = to[i]; return 1; })(%2)")
                         .arg(icons, QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact))));
    // Yields an empty string only when every icon has finished loading with a nonzero natural
    // width and shows a nonzero box; otherwise it gives one description per failing icon.
    const QString sizes = QStringLiteral(
        "Array.prototype.map.call(%1, function (i) { var r = i.getBoundingClientRect(); "
        "return i.complete && i.naturalWidth > 0 && r.width > 0 && r.height > 0 ? '' : i.getAttribute('src') + ' ' + i.naturalWidth + "
        "'x' + i.naturalHeight + ' shown ' + r.width + 'x' + r.height; }).join(' ').trim()")
                              .arg(icons);
    QString unloaded;
    // Polls for up to 5000 ms; unloaded keeps the last description, so the failure names the icons
    // still not shown.
    if (!QTest::qWaitFor(
            [&] {
                unloaded = runtime.evaluate(sizes).toString();
                return unloaded.isEmpty();
            },
            5000))
        return QStringLiteral("status icons that did not load or show no size: ") + unloaded;
    return {};
}

// The bar with the contacts of `preSale` and `afterSale` (rows 1 … 5) given an ID; the other rows
// have a display name and no ID, and are left out.
TemplateCase bar(RowFiller &f, const QList<int> &preSale, const QList<int> &afterSale)
{
    // ids gathers every given ID, row by row with pre-sale before after-sale; shown[0] and
    // shown[1] hold the display names expected in each column.
    QStringList ids, shown[2];
    for (int n = 1; n <= 5; ++n) {
        f.set(numbered(QStringLiteral("编辑框_公告%1"), n, 1), QStringLiteral("第%1条：全场满199元包邮").arg(n));
        f.set(numbered(QStringLiteral("编辑框_公告链接%1"), n, 2), QStringLiteral("http://shop.example/notice-%1").arg(n));
        // column is 0 for 售前 and 1 for 售后, advancing once per side.
        int column = 0;
        for (const QString &side : {QStringLiteral("售前"), QStringLiteral("售后")}) {
            // With bar(f, {1, 4}, {2}): row 1 gives only the pre-sale ID, row 2 only the
            // after-sale one, row 4 the pre-sale one, and rows 3 and 5 none.
            const bool given = (column == 0 ? preSale : afterSale).contains(n);
            // Rows without an ID get an empty ID here and an empty link field below.
            const QString id = given ? QStringLiteral("%1小蜜%2号").arg(side).arg(n) : QString();
            const QString name = QStringLiteral("%1%2").arg(side).arg(n);
            if (given) {
                ids << id;
                shown[column] << name;
            }
            // Every row types a display name, given or not, yet only given rows join shown, since
            // checkContacts expects the others left out.
            f.set(numbered(QStringLiteral("编辑框_%1%2").arg(side, QStringLiteral("%1")), n, 2), name, given);
            f.set(numbered(QStringLiteral("编辑框_%1旺旺号%2").arg(side, QStringLiteral("%1")), n, 2), id, false);
            // The link field receives the status code captured for the ID, the form the window
            // keeps when the marketplace's page cannot be reached.
            f.set(numbered(QStringLiteral("编辑框_%1链接%2").arg(side, QStringLiteral("%1")), n, 1),
                  given ? statuscode::code(id, 2) : QString(), given);
            ++column;
        }
    }
    // banners[0] is also the fixed picture looked up by alt 客服中心 and the one held to 190 x 120
    // below.
    f.set(QStringLiteral("编辑框_图片中心链接"), f.pictures().banners[0]);
    f.set(QStringLiteral("编辑框_关注链接"), QStringLiteral("http://shop.example/follow"));
    f.set(QStringLiteral("编辑框_旺旺群"), QStringLiteral("12345678"));
    f.set(QStringLiteral("编辑框_公告条颜色"), QStringLiteral("#336699"));
    f.set(QStringLiteral("编辑框_客服区背景颜色"), QStringLiteral("#FFFAF0"));
    TemplateCase c;
    c.window = QStringLiteral("window 950客服条制作");
    c.templatePath = QStringLiteral("service-bar/950.html");
    c.pictureSize = QSize(190, 120); // the service-centre picture
    // Five panels match the five notices typed above; alsoCheck reads the same count back from the
    // first widget.
    c.n = 5;
    c.types = QStringList{QStringLiteral("Slide")};
    c.fixedPictures = {{QStringLiteral("img[alt=\"客服中心\"]"), f.pictures().banners[0]}};
    // ids and shown are captured by value because the check runs after bar has returned.
    c.alsoCheck = [ids, shown](WidgetRuntime &runtime, const RuntimeResult &result) -> QString {
        // Checks run in order and the first failure is returned: notice count, scrolling within
        // 6000 ms, contact columns, status icons, then chat links.
        if (result.widgets.at(0).panels != 5)
            return QStringLiteral("the notice line has %1 notices, expected 5").arg(result.widgets.at(0).panels);
        // The notice line moves on by itself.
        if (!QTest::qWaitFor([&] { return runtime.activeIndex(0) > 0; }, 6000))
            return QStringLiteral("the notice line does not scroll");
        if (const QString wrong = checkContacts(runtime, shown[0], shown[1]); !wrong.isEmpty())
            return wrong;
        if (const QString wrong = statusIconsShow(runtime, int(ids.size())); !wrong.isEmpty())
            return wrong;
        // Empty when every given ID has a chat link, which makes the whole check pass.
        return missingIds(runtime, ids);
    };
    return c;
}

// Six pre-sale and five after-sale contacts, each with an ID and a chat link, so all eleven IDs
// must appear among the links.
TemplateCase portraits(RowFiller &f, bool white)
{
    QStringList ids;
    // Appends the ID to ids and types the name, the ID and statuscode::chatLink(id, 1) into the
    // contact's fields.
    const auto contact = [&](const QString &side, int n, int digits) {
        const QString id = QStringLiteral("%1客服%2").arg(side).arg(n);
        ids << id;
        f.set(numbered(QStringLiteral("编辑框_%1%2").arg(side, QStringLiteral("%1")), n, 2), QStringLiteral("%1名%2").arg(side).arg(n));
        f.set(numbered(QStringLiteral("编辑框_%1旺旺号%2").arg(side, QStringLiteral("%1")), n, 2), id, false);
        f.set(numbered(QStringLiteral("编辑框_%1链接%2").arg(side, QStringLiteral("%1")), n, digits), statuscode::chatLink(id, 1));
    };
    for (int n = 1; n <= 6; ++n) {
        contact(QStringLiteral("售前"), n, 1);
        // Pre-sale portraits take banners[1] … banners[6]; banners[6] is the one the 售前名6 lookup
        // expects.
        f.set(numbered(QStringLiteral("编辑框_售前头像%1"), n, 1), f.pictures().banners[n]);
    }
    for (int n = 1; n <= 5; ++n)
        contact(QStringLiteral("售后"), n, 1);
    // Only three after-sale portraits and two complaint portraits are typed; the 售后名5 lookup
    // expects banners[22], the second complaint portrait.
    for (int n = 1; n <= 3; ++n)
        f.set(numbered(QStringLiteral("编辑框_售后头像%1"), n, 2), f.pictures().banners[10 + n]);
    for (int n = 1; n <= 2; ++n)
        f.set(numbered(QStringLiteral("编辑框_投诉头像%1"), n, 2), f.pictures().banners[20 + n]);
    // banners[30] is the online sign, held to 143 x 44 instead of the 46 x 46 of the portraits.
    f.set(QStringLiteral("编辑框_在线图标"), f.pictures().banners[30]);
    f.set(QStringLiteral("编辑框_头像背景"), f.pictures().thumbs[0]);
    // Index 1 picks the white background and 0 the transparent one; alsoCheck reads back the
    // computed colour.
    f.choose(QStringLiteral("组合框_颜色"), white ? 1 : 0);
    TemplateCase c;
    c.window = QStringLiteral("window 950客服条制作（美女头像）, ") + (white ? QStringLiteral("白色背景") : QStringLiteral("透明背景"));
    c.templatePath = QStringLiteral("service-bar/portraits.html");
    c.pictureSize = QSize(46, 46); // square portraits; the online sign has a size of its own
    c.pictureSizes = {{f.pictures().banners[30], QSize(143, 44)}};
    // Eleven panels, one per contact typed above.
    c.n = 11;
    c.fixedPictures = {{QStringLiteral("img[alt=\"客服在线\"]"), f.pictures().banners[30]},
                       {QStringLiteral("img[alt=\"售前名6\"]"), f.pictures().banners[6]},
                       {QStringLiteral("img[alt=\"售后名5\"]"), f.pictures().banners[22]}};
    c.alsoCheck = [ids, white](WidgetRuntime &runtime, const RuntimeResult &) -> QString {
        const QString background =
            runtime.evaluate(QStringLiteral("getComputedStyle(document.querySelector('.qihui_kfavatar')).backgroundColor")).toString();
        // Computed colours: white reads as rgb(255, 255, 255), transparent as rgba(0, 0, 0, 0).
        const QString expected = white ? QStringLiteral("rgb(255, 255, 255)") : QStringLiteral("rgba(0, 0, 0, 0)");
        if (background != expected)
            return QStringLiteral("the bar's background is %1, expected %2").arg(background, expected);
        return missingIds(runtime, ids);
    };
    return c;
}

// Each pair of rows shares one opening button (按钮16, 按钮44) and differs only in what is typed.
const RegisterRows rows{
    {QStringLiteral("service-bar 950"), QStringLiteral("按钮16"),
     [](RowFiller &f) { return bar(f, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}); }},
    {QStringLiteral("service-bar 950, three contacts"), QStringLiteral("按钮16"),
     [](RowFiller &f) { return bar(f, {1, 4}, {2}); }},
    {QStringLiteral("service-bar portraits transparent"), QStringLiteral("按钮44"),
     [](RowFiller &f) { return portraits(f, false); }},
    {QStringLiteral("service-bar portraits white"), QStringLiteral("按钮44"), [](RowFiller &f) { return portraits(f, true); }},
};

} // namespace
