/*
 * Builds the five-pair comparison showcase: five numbered columns of fields (left picture, left
 * link, title, right picture, right link) laid out as a table under the sample drawing, two theme
 * pictures, two colours, a button bar and an image-check panel. The column families declared at
 * namespace scope serve both for the layout in controls() and, through .rows, for the template's
 * numbered words. substitutions() puts four fixed colour and theme-picture steps before the words
 * that rowSteps() builds from those families. The constructor draws the sample, makes the check
 * panel and pairs each colour picker with its edit field.
 */
#include "FiveGroupsWindow.h"

#include "ui/drawings/ShowcaseVariants.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
constexpr int kPairs = 5;
// The check frame covers the half of the window that does not hold the field being checked.
constexpr int kFrameOverRight = 282;
constexpr int kFrameOverLeft = 0;

// A column of the table: one field per pair, all cleared.
NumberedRows column(const QString &pattern, int x, int width, std::function<QString(int)> text)
{
    // Each field lies 30 px below the one before, from y 240: the fifth sits at y 360 and ends at
    // 384, just above the first theme-picture field at 394.
    return NumberedRows{{K::Edit, pattern, kPairs, 1, {x, 240, width, 24}, {0, 30}, std::move(text)}}.clearedBy();
}
// Every link defaults to the marketplace home address, whatever its number.
QString shop(int) { return constants::kMarketHome; }

const NumberedRows kLeftPictures =
    column("编辑框_左图片%1", 38, 110, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n); })
        .fills("对比左图址%1")
        .picture("当前图片：图片地址（左）序号", 2, kFrameOverRight);
const NumberedRows kLeftLinks = column("编辑框_左链接%1", 152, 120, shop).fills("对比左链址%1").shopLink();
const NumberedRows kTitles = column("编辑框_标题%1", 294, 72, [](int) { return QStringLiteral("输入标题"); }).fills("对比题%1");
// Adding 5 gives the right pictures samples 6 to 10, against 1 to 5 on the left, so no pair shows
// the same sample on both sides.
const NumberedRows kRightPictures =
    column("编辑框_右图片%1", 370, 110, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n + 5); })
        .fills("对比右图址%1")
        .picture("当前图片：图片地址（右）序号", 2, kFrameOverLeft);
const NumberedRows kRightLinks = column("编辑框_右链接%1", 484, 96, shop).fills("对比右链址%1").shopLink();

ControlTable controls()
{
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 564, 200}},
        // The sample picture's captions lie on it, over the parts they name.
        {K::Label, "标签_左图大小", {40, 100, 150, 16}, "图片大小 402*556px"},
        {K::Label, "标签_右图大小", {382, 100, 150, 16}, "图片大小 402*556px"},
        {K::Label, "标签_主题图片1", {354, 32, 80, 16}, "←主题图片1"},
        {K::Label, "标签_主题图片2", {150, 170, 80, 16}, "主题图片2→"},
        {K::Label, {}, {10, 218, 28, 16}, "编号", 0, {}, {QStringLiteral("编号01")}},
        {K::Label, {}, {38, 218, 110, 16}, "图片地址（左）", 0, {}, {kLeftPictures.name(1)}},
        {K::Label, {}, {152, 218, 120, 16}, "链接地址（左）", 0, {}, {kLeftLinks.name(1)}},
        {K::Label, {}, {294, 218, 70, 16}, "标题", 0, {}, {kTitles.name(1)}},
        {K::Label, {}, {370, 218, 110, 16}, "图片地址（右）", 0, {}, {kRightPictures.name(1)}},
        {K::Label, {}, {484, 218, 96, 16}, "链接地址（右）", 0, {}, {kRightLinks.name(1)}},
    };
    // The numbers sit 4 px lower than their fields (244 against 240) and share the fields' 30 px
    // step, so each stays level with its row.
    table += expand({K::Label, "编号%1", kPairs, 2, {12, 244, 22, 16}, {0, 30}, [](int n) { return padded(n, 2); }});
    table += kLeftPictures.controls() + kLeftLinks.controls() + kTitles.controls() + kRightPictures.controls() +
             kRightLinks.controls();
    table += ControlTable{
        {K::Label, {}, {10, 398, 150, 16}, "主题图片1（129*83px）"},
        {K::Edit, "编辑框_主题图1", {162, 394, 418, 24}, samplePictures::address(QStringLiteral("sample-theme-1.jpg"), 3)},
        {K::Label, {}, {10, 428, 150, 16}, "主题图片2（133*267px）"},
        {K::Edit, "编辑框_主题图2", {162, 424, 418, 24}, samplePictures::address(QStringLiteral("sample-theme-2.jpg"), 4)},
        {K::Label, {}, {10, 464, 56, 16}, "字体颜色"},
        {K::Edit, "编辑框_文字颜色", {68, 460, 70, 24}, "#FF00FF"},
        {K::ColourPicker, "颜色选择器_文字颜色", {142, 460, 24, 24}},
        {K::Label, {}, {186, 464, 56, 16}, "背景颜色"},
        {K::Edit, "编辑框_背景颜色", {244, 460, 70, 24}, "#FFFFFF"},
        {K::ColourPicker, "颜色选择器_背景颜色", {318, 460, 24, 24}},
    };
    table += buttonBar({236, 496}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
    table += ImageCheckPanel::controls(ImageCheckPanel::variantB(),
                                       {{kFrameOverRight, 8, 298, 420}, {250, 346}, "如果不显示图片，请确认图片地址是否正确。"});
    return table;
}

} // namespace

// The families in .rows put the titles last, after the pictures and links, unlike their
// left-to-right order in the table.
FiveGroupsWindow::FiveGroupsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::FiveGroups,
                    .title = QStringLiteral("商品展示轮播（五组对比）"),
                    .demonstration = Demonstration(34),
                    .size = QSize(590, 538),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址左〗〖链接地址左〗〖标题〗〖图片地址右〗〖链接地址右〗中所有内容。")}},
                    .rows = {kLeftPictures, kLeftLinks, kRightPictures, kRightLinks, kTitles}})
{
    // The drawing is made at 564 × 200, the size given to 图片框1 in controls().
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::fiveGroups(QSize(564, 200)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, ImageCheckPanel::variantB(), checkFields());
    p.pairColour("颜色选择器_文字颜色", "编辑框_文字颜色");
    p.pairColour("颜色选择器_背景颜色", "编辑框_背景颜色");
}

QString FiveGroupsWindow::templatePath() const { return QStringLiteral("showcase/five-groups.html"); }

SubstitutionList FiveGroupsWindow::substitutions() const
{
    const EffectKit &p = kit();
    SubstitutionList steps{
        p.fromControl("对比字色", "编辑框_文字颜色"),
        p.fromControl("对比底色", "编辑框_背景颜色"),
        p.fromControl("对比主题图一", "编辑框_主题图1"),
        p.fromControl("对比主题图二", "编辑框_主题图2"),
    };
    // The four fixed steps come first, then the numbered words of the column families.
    return steps + rowSteps();
}
