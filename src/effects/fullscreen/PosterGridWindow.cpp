/*
 * Builds the poster window with square navigation dots: numbered picture and link rows, the size
 * row, the dot colour radios with top and left offsets, and the buttons. Each colour radio stores
 * a data: picture in a hidden field. Those pictures are made once by navigationColours() from a
 * one-pixel GIF or PNG. substitutions() turns that field into the dots' background, adds the sizes
 * and offsets, and puts the picture and link families last.
 */
#include "PosterGridWindow.h"

#include "PosterHints.h"
#include "PosterSizing.h"
#include "gen/Constants.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace {

using K = ControlRow::Kind;
// Field name patterns take the row number through %1. kColour is the hidden field the colour
// radios write.
const QString kPictures = QStringLiteral("编辑框_图片地址%1");
const QString kLinks = QStringLiteral("编辑框_链接地址%1");
const QString kColour = QStringLiteral("编辑框_导航颜色");

// A one-pixel GIF of `colour` (a two-entry palette, the pixel takes entry 0), as a data: address.
QString gifAddress(QColor colour)
{
    // The constructor with an explicit size is needed because the bytes contain zero bytes, where
    // a plain C string would stop. Thirteen bytes go in before the colour.
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    // The colour's red, green and blue follow in that order as the palette's first entry; its
    // alpha is dropped.
    gif += char(colour.red());
    gif += char(colour.green());
    gif += char(colour.blue());
    // The fixed tail is also passed with its size, 19 bytes. The whole array is then
    // base64-encoded after the data: prefix.
    gif += QByteArray("\xff\xff\xff\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 19);
    return QStringLiteral("data:image/gif;base64,") + QString::fromLatin1(gif.toBase64());
}

// A one-pixel PNG of `colour`, as a data: address.
QString pngAddress(QColor colour)
{
    // Format_RGB32 keeps no alpha, so a translucent colour is filled as opaque.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Saving into the QBuffer writes the PNG into png. If saving fails, png stays empty and only
    // the prefix is returned.
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

ControlTable controls()
{
    const QString posters = QStringLiteral("分组框1");
    const QString navigation = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, posters, {10, 8, 740, 176}, "旺铺专业版"},
        {K::Label, {}, {12, 20, 56, 16}, "图片编号", 0, posters},
        {K::Label, {}, {74, 20, 320, 16}, "图片地址", 0, posters},
        {K::Label, {}, {410, 20, 300, 16}, "链接地址", 0, posters},
    };
    // Number labels, pictures and links each step 30 px per row, starting at y 44 for labels and y
    // 40 for fields.
    table += expand({K::Label, QStringLiteral("透明标签_编号%1"), PosterGridWindow::kPosters, 1, {20, 44, 40, 16}, {0, 30},
                     [](int n) { return padded(n, 3); }, 0, posters});
    // Picture n defaults to banner sample n, and every link to the market home address.
    table += expand({K::Edit, kPictures, PosterGridWindow::kPosters, 1, {74, 40, 326, 24}, {0, 30},
                     [](int n) { return constants::samplePicture(constants::Sample::Banner, n); }, 0, posters});
    table += expand({K::Edit, kLinks, PosterGridWindow::kPosters, 1, {410, 40, 318, 24}, {0, 30},
                     [](int) { return constants::kMarketHome; }, 0, posters});
    // The hidden colour field starts with the last colour's picture, red's PNG, to agree with the
    // checked 红色 radio. Moving red from the end of navigationColours() would break that agreement.
    table += ControlTable{
        {K::Label, {}, {12, 140, 56, 16}, "大图尺寸", 0, posters},
        {K::Edit, "编辑框_宽", {74, 136, 48, 24}, "1920", 0, posters},
        {K::Label, {}, {126, 140, 10, 16}, "X", 0, posters},
        {K::Edit, "编辑框_高", {140, 136, 48, 24}, "500", 0, posters},
        {K::Label, {}, {192, 140, 20, 16}, "PX", 0, posters},
        {K::Label, {}, {236, 140, 56, 16}, "模板占位", 0, posters},
        {K::Edit, "编辑框_模板占位", {296, 136, 48, 24}, "460", 0, posters},
        {K::Label, {}, {348, 140, 20, 16}, "PX", 0, posters},
        {K::Label, {}, {392, 140, 56, 16}, "居中调节", 0, posters},
        {K::Edit, "编辑框_居中调节", {452, 136, 48, 24}, "485", 0, posters},
        {K::Group, navigation, {10, 192, 740, 92}, "导航点设置"},
        {K::Label, {}, {12, 28, 70, 16}, "导航颜色：", 0, navigation},
        {K::Radio, "单选框_透明", {86, 26, 60, 20}, "透明", 0, navigation},
        {K::Radio, "单选框_蓝色", {150, 26, 60, 20}, "蓝色", 0, navigation},
        {K::Radio, "单选框_绿色", {214, 26, 60, 20}, "绿色", 0, navigation},
        {K::Radio, "单选框_黑色", {278, 26, 60, 20}, "黑色", 0, navigation},
        {K::Radio, "单选框_粉色", {342, 26, 60, 20}, "粉色", 0, navigation},
        {K::Radio, "单选框_红色", {406, 26, 60, 20}, "红色", ControlRow::Checked, navigation},
        {K::Label, {}, {12, 60, 44, 16}, "离顶距", 0, navigation},
        {K::Edit, "编辑框_据顶", {60, 56, 48, 24}, "480", 0, navigation},
        {K::Label, {}, {112, 60, 20, 16}, "PX", 0, navigation},
        {K::Label, {}, {150, 60, 44, 16}, "靠左距", 0, navigation},
        {K::Edit, "编辑框_距左", {198, 56, 48, 24}, "930", 0, navigation},
        {K::Label, {}, {250, 60, 20, 16}, "PX", 0, navigation},
        {K::Edit, kColour, {0, 0, 10, 10}, PosterGridWindow::navigationColours().last().picture, ControlRow::Hidden},
        {K::Edit, "编辑框_图", {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Label, {}, {12, 294, 420, 16}, "基础版+专业版全屏轮播/950通栏轮播"},
        {K::Label, "透明标签_提示", {12, 318, 470, 132}, posterHints::reservedAndCentring()},
    };
    return table + buttonBar({498, 418}, 86, {bar::preview(), bar::clear(), bar::generate()});
}

} // namespace

const QList<PosterGridWindow::NavigationColour> &PosterGridWindow::navigationColours()
{
    // Blue, green, black and pink as GIF pictures, red as a PNG picture.
    static const QList<NavigationColour> colours = [] {
        // The first entry, 透明, has neither colour nor picture, so its radio clears the hidden
        // field.
        QList<NavigationColour> list{{QStringLiteral("单选框_透明"), {}, {}}};
        const QList<QPair<QString, QString>> gifs{{QStringLiteral("单选框_蓝色"), QStringLiteral("#2D7BF4")},
                                                  {QStringLiteral("单选框_绿色"), QStringLiteral("#2BB24C")},
                                                  {QStringLiteral("单选框_黑色"), QStringLiteral("#222222")},
                                                  {QStringLiteral("单选框_粉色"), QStringLiteral("#FF6EA8")}};
        // Blue, green, black and pink are each made as a GIF from their hex colour.
        for (const auto &[radio, colour] : gifs)
            list.append({radio, colour, gifAddress(QColor(colour))});
        const QString red = QStringLiteral("#E4393C");
        // Red is appended last, which the hidden field's default in controls() relies on.
        list.append({QStringLiteral("单选框_红色"), red, pngAddress(QColor(red))});
        return list;
    }();
    // The list is built once, on the first call, and the returned reference stays valid for the
    // program's life.
    return colours;
}

PosterGridWindow::PosterGridWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::PosterGrid,
                    QSize(760, 462),
                    controls(),
                    familyNames(kLinks, kPosters, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"), QStringLiteral("提示"),
                      familyNames(kPictures, kPosters, 1) + familyNames(kLinks, kPosters, 1)}}})
{
    EffectKit &p = kit();
    // The height drives two fields. Height 500 gives a reserve of 460 (40 less) and a top offset
    // of 480 (20 less), the defaults shown in the form.
    posterSizing::coupleCentring(p, QStringLiteral("编辑框_宽"), QStringLiteral("编辑框_居中调节"));
    posterSizing::coupleHeight(p, QStringLiteral("编辑框_高"), QStringLiteral("编辑框_模板占位"), 40);
    posterSizing::coupleHeight(p, QStringLiteral("编辑框_高"), QStringLiteral("编辑框_据顶"), 20);
    // Each lambda gets its own copy of the picture, so a click writes that radio's address. 透明
    // writes an empty text.
    for (const NavigationColour &c : navigationColours())
        p.onClick(c.radio, [&p, picture = c.picture] { p.setText(kColour, picture); });
}

// The module keeps "模板占位" free for the poster, which the height rule makes 40 px less than the
// poster's own; the poster then reached 40 px into the module below. The module reserves at least
// the poster's height, so the field only adds space below it.
QString PosterGridWindow::templatePath() const { return QStringLiteral("fullscreen-poster/square-navigation.html"); }

SubstitutionList PosterGridWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Sizes and places first, the addresses last, so no later word is looked for inside an address.
    SubstitutionList steps{
        p.fromControl(QStringLiteral("海报宽度"), QStringLiteral("编辑框_宽")),
        p.fromControl(QStringLiteral("海报高度"), QStringLiteral("编辑框_高")),
        p.fromControl(QStringLiteral("模板占位"), QStringLiteral("编辑框_模板占位")),
        p.fromControl(QStringLiteral("居中调节"), QStringLiteral("编辑框_居中调节")),
        p.fromControl(QStringLiteral("导航离顶"), QStringLiteral("编辑框_据顶")),
        p.fromControl(QStringLiteral("导航靠左"), QStringLiteral("编辑框_距左")),
        // The lit squares take the chosen picture over its own colour, so that they show the colour
        // even where a page refuses the picture. "透明" leaves them without either: "none", since an
        // empty url() would load the shop page itself as a picture.
        {QStringLiteral("导航底图"),
         [this]() -> QString {
             // The lambda reads the hidden field when the step is evaluated, not when the list is
             // built.
             const QString picture = kit().text(kColour);
             if (picture.isEmpty())
                 return QStringLiteral("none");
             QString colour;
             // Matching by picture adds its colour in front. Blue gives "#2D7BF4
             // url(data:image/gif;base64,…)", while a picture not in the list yields only the
             // url() part.
             for (const NavigationColour &c : navigationColours())
                 if (c.picture == picture)
                     colour = c.colour + QLatin1Char(' ');
             return colour + QStringLiteral("url(%1)").arg(picture);
         }},
    };
    // Word 海报图片n takes picture row n and 海报链接n takes link row n, for each of the kPosters rows.
    return steps + p.fromFamily(QStringLiteral("海报图片%1"), kPictures, kPosters) +
           p.fromFamily(QStringLiteral("海报链接%1"), kLinks, kPosters);
}
