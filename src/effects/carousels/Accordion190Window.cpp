/*
 * Defines an effect window of five numbered rows (picture address, title, link, price), two colour
 * edits each paired with a picker, a button bar and an image-check panel that shows the pictures.
 * The constructor hands the link family to the base as link fields and declares one clear-data
 * button over all four families. substitutions() fills the template accordion/190.html, putting
 * the two colours first and the numbered families after them.
 */
#include "Accordion190Window.h"

#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"

namespace {

using K = ControlRow::Kind;
// Each pattern takes a row number in %1, giving one control name per row.
const QString kPictures = QStringLiteral("编辑框_图片地址%1");
const QString kTitles = QStringLiteral("编辑框_标题%1");
const QString kLinks = QStringLiteral("编辑框_链接%1");
const QString kPrices = QStringLiteral("编辑框_价格%1");
// Each of the four families, and the row labels, get this many controls.
constexpr int kPanels = 5;

ImageCheckPanel::Options panelOptions() { return ImageCheckPanel::variantB(); }

ControlTable controls()
{
    const QString rows = QStringLiteral("分组框1"), looks = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, rows, {10, 8, 740, 188}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {152, 10, 60, 16}, "图片地址", 0, rows},
        {K::Label, {}, {368, 10, 40, 16}, "标题", 0, rows},
        {K::Label, {}, {528, 10, 60, 16}, "链接地址", 0, rows},
        {K::Label, {}, {678, 10, 40, 16}, "价格", 0, rows},
    };
    table += expand({K::Label, "编号%1", kPanels, 3, {12, 36, 30, 16}, {0, 30}, [](int n) { return padded(n, 3); }, 0, rows});
    table += expand({K::Edit, kPictures, kPanels, 1, {46, 32, 270, 24}, {0, 30}, [](int n) { return constants::samplePicture(constants::Sample::Item, n); }, 0, rows});
    table += expand({K::Edit, kTitles, kPanels, 1, {322, 32, 130, 24}, {0, 30},
                     [](int n) { return QStringLiteral("输入标题%1").arg(n); }, 0, rows});
    table += expand({K::Edit, kLinks, kPanels, 1, {458, 32, 200, 24}, {0, 30}, [](int) { return constants::kMarketHome; }, 0, rows});
    table += expand({K::Edit, kPrices, kPanels, 1, {664, 32, 64, 24}, {0, 30}, [](int) { return QStringLiteral("88"); }, 0, rows});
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
    // The panel gets no close button of its own.
    layout.closeButton.clear();
    table += ImageCheckPanel::controls(panelOptions(), layout);
    return table;
}

} // namespace

// The clear entry leaves its title empty, so the question shows under the default message title,
// and it keeps the default clear button.
Accordion190Window::Accordion190Window(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::Accordion190, QSize(760, 348), controls(), familyNames(kLinks, kPanels, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖标题〗〖链接〗〖价格〗中所有内容。"), {},
                      familyNames(kPictures, kPanels, 1) + familyNames(kTitles, kPanels, 1) +
                          familyNames(kLinks, kPanels, 1) + familyNames(kPrices, kPanels, 1)}}})
{
    EffectKit &p = kit();
    QList<ImageCheckPanel::Field> pictures;
    // One check field per picture edit, captioned with the row's padded number, as the row labels
    // show it.
    for (int n = 1; n <= kPanels; ++n)
        pictures.append({numbered(kPictures, n, 1), QStringLiteral("当前图片：图片地址 编号") + padded(n, 3)});
    // The panel is made after the base constructor has built the controls and the kit it works
    // through.
    m_panel = new ImageCheckPanel(p, panelOptions(), pictures);
    // Each picker is tied to the edit that holds its colour text.
    p.pairColour("颜色选择器_标题背景颜色", "编辑框_标题背景颜色");
    p.pairColour("颜色选择器_标题颜色", "编辑框_标题颜色");
}

QString Accordion190Window::templatePath() const { return QStringLiteral("accordion/190.html"); }

SubstitutionList Accordion190Window::substitutions() const
{
    // The colour steps come first and the four families follow, with the titles last.
    const EffectKit &p = kit();
    // The pair named 标题颜色 is labelled "价格背景颜色" in the window, and it is what the code
    // uses it for: the background of the price tag, whose figures take the title bars' colour.
    SubstitutionList steps{
        p.fromControl("侧栏琴价底色", "编辑框_标题颜色"),
        p.fromControl("侧栏琴条色", "编辑框_标题背景颜色"),
    };
    // The free texts last, so that no later step looks into what a user typed.
    return steps + p.fromFamily("侧栏琴图址%1", kPictures, kPanels) + p.fromFamily("侧栏琴链址%1", kLinks, kPanels) +
           p.fromFamily("侧栏琴价%1", kPrices, kPanels) + p.fromFamily("侧栏琴题%1", kTitles, kPanels);
}
