/*
 * Lists the catalogue's effect buttons, each with its page number, object name, position, caption
 * and the window it opens, and attaches after-open steps to a few of them. Those steps find
 * controls of the opened window by object name and stop the program when one is missing. A control
 * renamed in a window's form must therefore be renamed here too. The list is built once and shared
 * for the rest of the program's run.
 */
#include "Catalogue.h"

#include "effects/fullscreen/ShopLayout.h"
#include "platform/Services.h"
#include "ui/ControlForm.h"

#include <QComboBox>

namespace {

// After-open steps name controls of their window; a name the window lacks is a programming error.
QWidget *control(QWidget *window, const QString &name)
{
    // findChild searches every descendant of the window, not only its direct children, and matches
    // on object name.
    QWidget *found = window->findChild<QWidget *>(name);
    // qFatal ends the program, so callers use the result without checking it. The message gives
    // the window's title so it is clear which form lacks the control.
    if (!found)
        qFatal("catalogue: \"%s\" has no control \"%s\"", qUtf8Printable(window->windowTitle()), qUtf8Printable(name));
    return found;
}

// The second full-screen carousel button opens the twin on its second centring preset.
void secondCentringPreset(QWidget *window, Services &)
{
    // qobject_cast yields null when a control of that name exists but is of another type; that
    // case gets its own fatal message below.
    auto *preset = qobject_cast<QComboBox *>(control(window, QStringLiteral("组合框_模板居中调节")));
    if (!preset)
        qFatal("catalogue: 组合框_模板居中调节 is not a combo box");
    // Index 1 is the second entry. This step runs on every open, so the preset goes back to it
    // even if the user chose another one the last time.
    preset->setCurrentIndex(1);
}

// The basic-layout buttons of the background and poster windows centre for the basic layout:
// their centring value puts the picture's middle at the page's middle from inside the basic
// layout's main column (shopLayout, one page geometry for every full-width effect).
QString basicCentring() { return QString::number(shopLayout::basicCentringPercent()); }

void basicLayoutBackgrounds(QWidget *window, Services &)
{
    // The same value as in the poster step below, worked out again on each open from the shared
    // page geometry.
    setControlText(control(window, QStringLiteral("编辑框_居中调节")), basicCentring());
    // show() on a label that is already visible does nothing, so repeated opens do no harm.
    control(window, QStringLiteral("透明标签3"))->show();
}

void basicLayoutPoster(QWidget *window, Services &)
{
    setControlText(control(window, QStringLiteral("编辑框_居中调节")), basicCentring());
    // The group box is given the basic layout's name alongside the basic centring value.
    setControlText(control(window, QStringLiteral("分组框1")), QStringLiteral("旺铺基础版"));
}

// The messenger window is centred on the screen at its full size, its browser moved so that the
// status-code form fills it.
void centreServiceWindow(QWidget *window, Services &services)
{
    // The negative offsets push the page's top-left part outside the window. The browser spans x
    // from -9 to 991 and y from -122 to 878, so it still covers the whole 870×673 window.
    control(window, QStringLiteral("超文本浏览框1"))->setGeometry(-9, -122, 1000, 1000);
    const QSize screen = services.screenSize();
    // A fixed size stops the user or a layout from resizing the window, which keeps the browser
    // offset above lined up.
    window->setFixedSize(870, 673);
    // Half the window size, 435 and 336 (673/2 rounded down), is taken from the screen's centre.
    // On a 1920×1080 screen the window lands at (525, 204).
    window->move(screen.width() / 2 - 435, screen.height() / 2 - 336);
    // In Qt, changing the flags of a shown widget hides it, which is why show() follows. Clearing
    // stay-on-top lets other windows cover this one.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    window->show();
}

} // namespace

// A function-local static is initialised once, on the first call, and C++ makes that
// initialisation thread-safe. The returned reference stays valid until the program exits.
const QList<CatalogueEntry> &catalogue()
{
    using W = WindowId;
    // Page 1 is a grid of four columns (x 13, 207, 401, 594) by eleven rows that start at y 37 and
    // step by 41. Page 2 uses three columns whose rows step by 41 or 42. Entries without a sixth
    // value keep the empty afterOpen default, so nothing runs after they open.
    static const QList<CatalogueEntry> entries{
        {1, QStringLiteral("超级按钮1"), {13, 37}, QStringLiteral("→全屏轮播（带缩略图/箭头）←"), W::TwinCarousel},
        {1, QStringLiteral("按钮2"), {13, 78}, QStringLiteral("全屏海报轮播（带箭头）"), W::PosterCarousel},
        {1, QStringLiteral("按钮29"), {13, 119}, QStringLiteral("全屏海报轮播（方格导航）"), W::PosterGrid},
        {1, QStringLiteral("按钮28"), {13, 160}, QStringLiteral("全屏海报（单张换图）"), W::HoverPoster},
        {1, QStringLiteral("按钮27"), {13, 201}, QStringLiteral("全屏背景（悬浮固屏）"), W::FloatingBackground},
        {1, QStringLiteral("按钮26"), {13, 242}, QStringLiteral("导航+下拉菜单变色特效"), W::DropDownNavigation},
        {1, QStringLiteral("按钮25"), {13, 283}, QStringLiteral("自定义导航+店招制作"), W::CustomNavigation},
        {1, QStringLiteral("按钮24"), {13, 324}, QStringLiteral("图片轮播（底部缩略图）"), W::BottomThumbnails},
        {1, QStringLiteral("按钮23"), {13, 365}, QStringLiteral("图片轮播（带缩略图）"), W::SideThumbnails},
        {1, QStringLiteral("按钮22"), {13, 406}, QStringLiteral("旺旺在线客服代码生成"), W::MessengerService, centreServiceWindow},
        {1, QStringLiteral("按钮58"), {13, 447}, QStringLiteral("全屏海报（单张海报）"), W::SinglePoster},
        {1, QStringLiteral("按钮21"), {207, 37}, QStringLiteral("3图/9图/正反/变色/换图"), W::PictureSwaps},
        {1, QStringLiteral("按钮20"), {207, 78}, QStringLiteral("百页渐变显现效果"), W::Blinds},
        {1, QStringLiteral("按钮19"), {207, 119}, QStringLiteral("自定义无限扩大特效"), W::Enlarge},
        {1, QStringLiteral("按钮18"), {207, 160}, QStringLiteral("八图立体感轮播"), W::EightPicture3D},
        {1, QStringLiteral("按钮17"), {207, 201}, QStringLiteral("三格单排换图效果"), W::ThreeCellSwap},
        {1, QStringLiteral("按钮12"), {207, 242}, QStringLiteral("6图不规则鼠标移至换图"), W::IrregularSix},
        {1, QStringLiteral("按钮15"), {207, 283}, QStringLiteral("图片轮播（圆点导航）"), W::RoundDots},
        {1, QStringLiteral("按钮14"), {207, 324}, QStringLiteral("图片轮播（方点导航）"), W::SquareDots},
        {1, QStringLiteral("按钮13"), {207, 365}, QStringLiteral("滚动条制作"), W::ScrollingText},
        {1, QStringLiteral("按钮16"), {207, 406}, QStringLiteral("950客服条制作"), W::ServiceBar},
        {1, QStringLiteral("按钮60"), {207, 447}, QStringLiteral("自定义内容区无缝对接"), W::SeamlessContent},
        {1, QStringLiteral("按钮11"), {401, 37}, QStringLiteral("商品展示轮播（8款热销）"), W::HotSellers},
        {1, QStringLiteral("按钮10"), {401, 78}, QStringLiteral("商品展示轮播（分页格子）"), W::GridPages},
        {1, QStringLiteral("按钮9"), {401, 119}, QStringLiteral("商品展示轮播（左右窗口）"), W::LeftRightWindow},
        {1, QStringLiteral("按钮8"), {401, 160}, QStringLiteral("商品展示轮播（五组对比）"), W::FiveGroups},
        {1, QStringLiteral("按钮7"), {401, 201}, QStringLiteral("商品展示轮播（右9格子）"), W::RightNineGrid},
        {1, QStringLiteral("按钮6"), {401, 242}, QStringLiteral("商品展示轮播（三面样式）"), W::ThreeFaces},
        {1, QStringLiteral("按钮5"), {401, 283}, QStringLiteral("950手风琴轮播特效"), W::Accordion950},
        {1, QStringLiteral("按钮4"), {401, 324}, QStringLiteral("图片轮播（方向箭头）"), W::ArrowCarousel},
        {1, QStringLiteral("按钮3"), {401, 365}, QStringLiteral("190手风琴轮播代码生成"), W::Accordion190},
        {1, QStringLiteral("按钮44"), {401, 406}, QStringLiteral("950客服条（美女头像）"), W::ServiceBarPortraits},
        {1, QStringLiteral("按钮62"), {401, 447}, QStringLiteral("宝贝排行榜（可修改）"), W::Ranking},
        {1, QStringLiteral("按钮30"), {594, 37}, QStringLiteral("12小图带轮播大图显示"), W::TwelveThumbnails},
        {1, QStringLiteral("按钮43"), {594, 78}, QStringLiteral("商品展示轮播（活动促销）"), W::Promotion},
        {1, QStringLiteral("按钮45"), {594, 119}, QStringLiteral("仿LED显示屏滚动公告特效"), W::LedNotice},
        {1, QStringLiteral("按钮46"), {594, 160}, QStringLiteral("鼠标滑动变色6图"), W::HoverColourSix},
        {1, QStringLiteral("按钮47"), {594, 201}, QStringLiteral("两行8图放大镜特效"), W::Magnifier},
        {1, QStringLiteral("按钮48"), {594, 242}, QStringLiteral("4图商品自动切换轮播"), W::FourPictureSwitch},
        {1, QStringLiteral("按钮49"), {594, 283}, QStringLiteral("图片轮播_底部彩色文字"), W::CaptionCarousel},
        {1, QStringLiteral("按钮50"), {594, 324}, QStringLiteral("20小图轮播大图左侧展示"), W::TwentyThumbnails},
        {1, QStringLiteral("按钮51"), {594, 365}, QStringLiteral("三/四格格子模板（静态）"), W::StaticGrids},
        {1, QStringLiteral("按钮61"), {594, 406}, QStringLiteral("多图背景纵向切换"), W::VerticalBackgrounds},
        {1, QStringLiteral("按钮52"), {594, 447}, QStringLiteral("代理加盟"), W::AgentJoin},
        {2, QStringLiteral("超级按钮2"), {13, 37}, QStringLiteral("→全屏轮播（带缩略图/箭头）←"), W::TwinCarousel, secondCentringPreset},
        {2, QStringLiteral("按钮31"), {13, 78}, QStringLiteral("全屏海报轮播A"), W::PosterCarousel},
        {2, QStringLiteral("按钮32"), {13, 119}, QStringLiteral("全屏海报轮播B"), W::PosterGrid},
        {2, QStringLiteral("按钮33"), {13, 160}, QStringLiteral("全屏海报（单张换图）"), W::HoverPoster},
        {2, QStringLiteral("按钮36"), {13, 201}, QStringLiteral("全屏背景（悬浮固屏）"), W::FloatingBackground},
        {2, QStringLiteral("按钮53"), {13, 243}, QStringLiteral("三/四格模块（静态）"), W::StaticGrids},
        {2, QStringLiteral("按钮56"), {13, 285}, QStringLiteral("图片轮播_底部彩色文字"), W::CaptionCarousel},
        {2, QStringLiteral("按钮40"), {207, 37}, QStringLiteral("自定义导航+店招制作"), W::CustomNavigation},
        {2, QStringLiteral("按钮37"), {207, 78}, QStringLiteral("导航+下拉菜单变色特效"), W::DropDownNavigation},
        {2, QStringLiteral("按钮35"), {207, 119}, QStringLiteral("950手风琴轮播特效"), W::Accordion950},
        {2, QStringLiteral("按钮54"), {207, 161}, QStringLiteral("鼠标滑动变色6图"), W::HoverColourSix},
        {2, QStringLiteral("按钮57"), {207, 203}, QStringLiteral("旺旺在线客服代码生成"), W::MessengerService, centreServiceWindow},
        {2, QStringLiteral("按钮64"), {207, 244}, QStringLiteral("多图背景纵向切换"), W::VerticalBackgrounds, basicLayoutBackgrounds},
        {2, QStringLiteral("按钮63"), {207, 285}, QStringLiteral("宝贝排行榜（可修改）"), W::Ranking},
        {2, QStringLiteral("按钮39"), {401, 37}, QStringLiteral("商品展示轮播（五组对比）"), W::FiveGroups},
        {2, QStringLiteral("按钮38"), {401, 78}, QStringLiteral("商品展示轮播（右9格子）"), W::RightNineGrid},
        {2, QStringLiteral("按钮41"), {401, 119}, QStringLiteral("190手风琴轮播代码生成"), W::Accordion190},
        {2, QStringLiteral("按钮42"), {401, 160}, QStringLiteral("滚动条制作"), W::ScrollingText},
        {2, QStringLiteral("按钮55"), {401, 202}, QStringLiteral("4图商品自动切换模式"), W::FourPictureSwitch},
        {2, QStringLiteral("按钮59"), {401, 244}, QStringLiteral("全屏海报（单张海报）"), W::SinglePoster, basicLayoutPoster},
    };
    return entries;
}

