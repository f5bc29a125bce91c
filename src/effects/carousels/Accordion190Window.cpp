#include "Accordion190Window.h"

#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"

namespace {

using K = ControlRow::Kind;
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kPanels = 5;
// In the order of their steps, the titles last: the free texts go last, so that no later step
// looks into what a user typed.
const NumberedRows kPictures = NumberedRows{{K::Edit, "编辑框_图片地址%1", kPanels, 1, {46, 32, 270, 24}, {0, 30},
                                             [](int n) { return constants::samplePicture(constants::Sample::Item, n); },
                                             0, kRowsGroup}}
                                   .fills("侧栏琴图址%1")
                                   .clearedBy()
                                   .picture("当前图片：图片地址 编号", 3);
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接%1", kPanels, 1, {458, 32, 200, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("侧栏琴链址%1")
                                .shopLink()
                                .clearedBy();
const NumberedRows kPrices = NumberedRows{{K::Edit, "编辑框_价格%1", kPanels, 1, {664, 32, 64, 24}, {0, 30},
                                           [](int) { return QStringLiteral("88"); }, 0, kRowsGroup}}
                                 .fills("侧栏琴价%1")
                                 .clearedBy();
const NumberedRows kTitles = NumberedRows{{K::Edit, "编辑框_标题%1", kPanels, 1, {322, 32, 130, 24}, {0, 30},
                                           [](int n) { return QStringLiteral("输入标题%1").arg(n); }, 0, kRowsGroup}}
                                 .fills("侧栏琴题%1")
                                 .clearedBy();

ImageCheckPanel::Options panelOptions() { return ImageCheckPanel::variantB(); }

ControlTable controls()
{
    const QString &rows = kRowsGroup, looks = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, rows, {10, 8, 740, 188}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {152, 10, 60, 16}, "图片地址", 0, rows},
        {K::Label, {}, {368, 10, 40, 16}, "标题", 0, rows},
        {K::Label, {}, {528, 10, 60, 16}, "链接地址", 0, rows},
        {K::Label, {}, {678, 10, 40, 16}, "价格", 0, rows},
    };
    table += expand({K::Label, "编号%1", kPanels, 3, {12, 36, 30, 16}, {0, 30}, [](int n) { return padded(n, 3); }, 0, rows});
    table += kPictures.controls() + kTitles.controls() + kLinks.controls() + kPrices.controls();
    table += ControlTable{
        {K::Group, looks, {10, 202, 740, 56}},
        {K::Label, {}, {12, 22, 84, 16}, "标题背景颜色", 0, looks},
        {K::Edit, "编辑框_标题背景颜色", {98, 18, 70, 24}, "#FF8000", 0, looks},
        {K::ColourPicker, "颜色选择器_标题背景颜色", {172, 18, 24, 24}, {}, 0, looks},
        {K::Label, {}, {222, 22, 84, 16}, "价格背景颜色", 0, looks},
        {K::Edit, "编辑框_标题颜色", {308, 18, 70, 24}, "#FFFFFF", 0, looks},
        {K::ColourPicker, "颜色选择器_标题颜色", {382, 18, 24, 24}, {}, 0, looks},
        {K::Label, {}, {432, 22, 130, 16}, "图片大小220*220px", 0, looks},
    };
    // The check button and its neighbours stay below the panel's frame, which covers the right
    // half of the rows while it shows.
    table += buttonBar({412, 304}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
    ImageCheckPanel::Layout layout{{488, 4, 262, 292}, {220, 220}, QStringLiteral("如果不显示图片\n请确认图片地址是否正确")};
    layout.closeButton.clear();
    table += ImageCheckPanel::controls(panelOptions(), layout);
    return table;
}

} // namespace

Accordion190Window::Accordion190Window(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::Accordion190,
                    .title = QStringLiteral("190手风琴轮播代码生成"),
                    .demonstration = Demonstration(39),
                    .size = QSize(760, 348),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖标题〗〖链接〗〖价格〗中所有内容。")}},
                    .rows = {kPictures, kLinks, kPrices, kTitles}})
{
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());
    p.pairColour("颜色选择器_标题背景颜色", "编辑框_标题背景颜色");
    p.pairColour("颜色选择器_标题颜色", "编辑框_标题颜色");
}

QString Accordion190Window::templatePath() const { return QStringLiteral("accordion/190.html"); }

SubstitutionList Accordion190Window::substitutions() const
{
    const EffectKit &p = kit();
    // The pair named 标题颜色 is labelled "价格背景颜色" in the window, and it is what the code
    // uses it for: the background of the price tag, whose figures take the title bars' colour.
    SubstitutionList steps{
        p.fromControl("侧栏琴价底色", "编辑框_标题颜色"),
        p.fromControl("侧栏琴条色", "编辑框_标题背景颜色"),
    };
    return steps + rowSteps();
}
