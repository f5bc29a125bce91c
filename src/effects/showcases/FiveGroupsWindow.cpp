#include "FiveGroupsWindow.h"

#include "ShowcaseFields.h"
#include "VariantSketches.h"
#include "gen/Constants.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kLeftPictures = QStringLiteral("编辑框_左图片%1");
const QString kLeftLinks = QStringLiteral("编辑框_左链接%1");
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kRightPictures = QStringLiteral("编辑框_右图片%1");
const QString kRightLinks = QStringLiteral("编辑框_右链接%1");
constexpr int kPairs = 5;
// The check frame covers the half of the window that does not hold the field being checked.
constexpr int kFrameOverRight = 282;
constexpr int kFrameOverLeft = 0;

ControlTable controls()
{
    const auto column = [](const QString &pattern, int x, int width, std::function<QString(int)> text) {
        return expand({K::Edit, pattern, kPairs, 1, {x, 240, width, 24}, {0, 30}, std::move(text)});
    };
    const auto shop = [](int) { return constants::kMarketHome; };
    ControlTable table{
        {K::Picture, "图片框1", {10, 10, 564, 200}},
        // The sample picture's captions lie on it, over the parts they name.
        {K::Label, "标签_左图大小", {40, 100, 150, 16}, "图片大小 402*556px"},
        {K::Label, "标签_右图大小", {382, 100, 150, 16}, "图片大小 402*556px"},
        {K::Label, "标签_主题图片1", {354, 32, 80, 16}, "←主题图片1"},
        {K::Label, "标签_主题图片2", {150, 170, 80, 16}, "主题图片2→"},
        {K::Label, {}, {10, 218, 28, 16}, "编号", 0, {}, {QStringLiteral("编号01")}},
        {K::Label, {}, {38, 218, 110, 16}, "图片地址（左）", 0, {}, {numbered(kLeftPictures, 1, 1)}},
        {K::Label, {}, {152, 218, 120, 16}, "链接地址（左）", 0, {}, {numbered(kLeftLinks, 1, 1)}},
        {K::Label, {}, {294, 218, 70, 16}, "标题", 0, {}, {numbered(kTitles, 1, 1)}},
        {K::Label, {}, {370, 218, 110, 16}, "图片地址（右）", 0, {}, {numbered(kRightPictures, 1, 1)}},
        {K::Label, {}, {484, 218, 96, 16}, "链接地址（右）", 0, {}, {numbered(kRightLinks, 1, 1)}},
    };
    table += expand({K::Label, "编号%1", kPairs, 2, {12, 244, 22, 16}, {0, 30}, [](int n) { return padded(n, 2); }});
    table += column(kLeftPictures, 38, 110, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n); });
    table += column(kLeftLinks, 152, 120, shop);
    table += column(kTitles, 294, 72, [](int) { return QStringLiteral("输入标题"); });
    table += column(kRightPictures, 370, 110, [](int n) { return constants::samplePicture(constants::Sample::Portrait, n + 5); });
    table += column(kRightLinks, 484, 96, shop);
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

FiveGroupsWindow::FiveGroupsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::FiveGroups, QSize(590, 538), controls(),
                    familyNames(kLeftLinks, kPairs, 1) + familyNames(kRightLinks, kPairs, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址左〗〖链接地址左〗〖标题〗〖图片地址右〗〖链接地址右〗中所有内容。"), {},
                      familyNames(kLeftPictures, kPairs, 1) + familyNames(kLeftLinks, kPairs, 1) +
                          familyNames(kTitles, kPairs, 1) + familyNames(kRightPictures, kPairs, 1) +
                          familyNames(kRightLinks, kPairs, 1)}}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(sketches::fiveGroups(QSize(564, 200)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(
        p, ImageCheckPanel::variantB(),
        captionedFields(kLeftPictures, kPairs, QStringLiteral("当前图片：图片地址（左）序号"), kFrameOverRight) +
            captionedFields(kRightPictures, kPairs, QStringLiteral("当前图片：图片地址（右）序号"), kFrameOverLeft));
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
    return steps + p.fromFamily("对比左图址%1", kLeftPictures, kPairs) + p.fromFamily("对比左链址%1", kLeftLinks, kPairs) +
           p.fromFamily("对比右图址%1", kRightPictures, kPairs) + p.fromFamily("对比右链址%1", kRightLinks, kPairs) +
           p.fromFamily("对比题%1", kTitles, kPairs);
}
