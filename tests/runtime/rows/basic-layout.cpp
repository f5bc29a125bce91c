// Template-check rows of the basic layout's catalogue buttons for the full-width effects: the
// single poster and the vertical backgrounds, opened on the basic layout's centring. Their code
// is measured in a page of the basic layout (a 190-pixel side column, a 10-pixel gap and the
// 750-pixel main column that holds the module): the picture's middle is the page's middle.
#include "../TemplateCheck.h"
#include <QJsonDocument>

#include <QJsonObject>

namespace {

// Lays the page out as the basic layout does, with the code in the main column, and returns how
// far the middle of the first element matching `selector` lies from the page's middle, with its
// width.
QJsonObject basicLayoutCentre(WidgetRuntime &runtime, const QString &selector)
{
    return runtime
        .evaluate(QStringLiteral(
                      "(function (sel) { var page = document.querySelector('.harness-page'); "
                      "page.style.width = '750px'; page.style.paddingLeft = '200px'; "
                      "var p = page.getBoundingClientRect(), el = document.querySelector(sel); if (!el) return {}; "
                      "var r = el.getBoundingClientRect(); "
                      "return {offset: (r.left + r.right) / 2 - (p.left + 475), width: r.width, pageWidth: p.width}; })('%1')")
                      .arg(selector))
        .toObject();
}

QString centredOnBasicPage(WidgetRuntime &runtime, const QString &selector, int width, const QString &what)
{
    const QJsonObject o = basicLayoutCentre(runtime, selector);
    // The catalogue's whole-percent centring lands within 3 pixels of the page's middle.
    if (o.isEmpty() || o.value(QStringLiteral("pageWidth")).toDouble() != 950 ||
        o.value(QStringLiteral("width")).toDouble() != width || std::abs(o.value(QStringLiteral("offset")).toDouble()) > 3)
        return QStringLiteral("%1 is not centred on a basic-layout page: %2").arg(what, QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
    return {};
}

TemplateCase singlePoster(RowFiller &f)
{
    f.set(QStringLiteral("编辑框_图片地址"), f.pictures().banners[15]);
    f.set(QStringLiteral("编辑框_链接地址"), QStringLiteral("http://shop.example/basic-single"));
    f.set(QStringLiteral("编辑框大图尺寸宽"), QStringLiteral("1600"));
    f.set(QStringLiteral("编辑框大图尺寸高"), QStringLiteral("300"));
    TemplateCase c;
    c.window = QStringLiteral("single-picture poster 全屏海报（单张换图）, basic layout");
    c.templatePath = QStringLiteral("fullscreen-poster/single.html");
    c.column = 750; // the basic layout's custom-content module
    c.pictureSize = QSize(1600, 300); // the typed size
    c.n = 1;
    c.fixedPictures = {{QStringLiteral(".qihui_fsp_a0 img"), f.pictures().banners[15]}};
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) {
        return centredOnBasicPage(runtime, QStringLiteral(".qihui_fsp_a0"), 1600, QStringLiteral("the poster"));
    };
    return c;
}

TemplateCase verticalBackgrounds(RowFiller &f)
{
    f.set(QStringLiteral("编辑框_前图"), f.pictures().banners[16]);
    f.set(QStringLiteral("编辑框_底图"), f.pictures().banners[17]);
    TemplateCase c;
    c.window = QStringLiteral("window 多图背景纵向切换, basic layout");
    c.templatePath = QStringLiteral("fullscreen-background/vertical.html");
    c.column = 750; // installed in a 750 custom-content module, as the window's note says
    c.n = 2;
    c.types = QStringList{QStringLiteral("Slide")};
    c.fixedPictures = {{QStringLiteral(".qihui_bgv_front"), f.pictures().banners[16]}};
    c.alsoCheck = [](WidgetRuntime &runtime, const RuntimeResult &) {
        return centredOnBasicPage(runtime, QStringLiteral(".J_TWidget"), 1920, QStringLiteral("the background"));
    };
    return c;
}

const RegisterRows rows{
    {QStringLiteral("single-poster basic layout"), QStringLiteral("按钮59"), singlePoster},
    {QStringLiteral("vertical-backgrounds basic layout"), QStringLiteral("按钮64"), verticalBackgrounds,
     QStringLiteral("按钮_生成代码1")},
};

} // namespace
