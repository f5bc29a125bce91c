/*
 * Builds the settings window for the four-panel accordion. controls() lays out the numbered
 * picture, link and title rows, a group for title colours and picture size, two hidden controls
 * and a button bar. The constructor passes that table to EffectWindow, ties the picture edits to
 * the hidden controls, pairs each colour picker with its edit and attaches the viewer check.
 * substitutions() then fills the fixed template from the controls in a set order.
 */
#include "Accordion950Window.h"

#include "gen/Constants.h"
#include "preview/ImageViewer.h"

namespace {

using K = ControlRow::Kind;
const QString kPictures = QStringLiteral("编辑框_图片地址%1");
const QString kLinks = QStringLiteral("编辑框_链接地址%1");
const QString kTitles = QStringLiteral("编辑框_标题%1");
// Sets the panel count for every family built here: the edit rows, the clear list, the link names,
// the tracked pictures, the viewer's field list and the fromFamily steps. Changing it changes all
// of them together.
constexpr int kPanels = 4;

ControlTable controls()
{
    const QString rows = QStringLiteral("分组框1"), looks = QStringLiteral("分组框2");
    ControlTable table{
        {K::Group, rows, {10, 8, 740, 158}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {140, 10, 150, 16}, "图片地址(825*350px)", 0, rows},
        {K::Label, {}, {454, 10, 60, 16}, "链接地址", 0, rows},
        {K::Label, {}, {648, 10, 40, 16}, "标题", 0, rows},
    };
    // The number labels are named with two digits while the three edit families use one. The
    // constructor's numbered(..., n, 1) and familyNames(..., 1) find the edits only because they
    // pass the same 1.
    table += expand({K::Label, "编号%1", kPanels, 2, {14, 36, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }, 0, rows});
    table += expand({K::Edit, kPictures, kPanels, 1, {46, 32, 320, 24}, {0, 30}, [](int n) { return constants::samplePicture(constants::Sample::Wide, n); }, 0, rows});
    table += expand({K::Edit, kLinks, kPanels, 1, {374, 32, 220, 24}, {0, 30}, [](int) { return constants::kMarketHome; }, 0, rows});
    table += expand({K::Edit, kTitles, kPanels, 1, {602, 32, 126, 24}, {0, 30},
                     [](int n) { return QStringLiteral("%1绮绘坊").arg(n); }, 0, rows});
    // The constructor finds the two hidden controls at the end of this group by name, in
    // trackImages and in the viewer check, so renaming one here means renaming it there too.
    table += ControlTable{
        {K::Group, looks, {10, 172, 740, 56}},
        {K::Label, {}, {12, 22, 84, 16}, "标题背景颜色", 0, looks},
        {K::Edit, "编辑框_标题背景颜色", {98, 18, 70, 24}, "#FF80C0", 0, looks},
        {K::ColourPicker, "颜色选择器_标题背景颜色", {172, 18, 24, 24}, {}, 0, looks},
        {K::Label, {}, {222, 22, 56, 16}, "标题颜色", 0, looks},
        {K::Edit, "编辑框_标题颜色", {280, 18, 70, 24}, "#FFFFFF", 0, looks},
        {K::ColourPicker, "颜色选择器_标题颜色", {354, 18, 24, 24}, {}, 0, looks},
        {K::Label, {}, {404, 22, 56, 16}, "图片尺寸", 0, looks},
        {K::Edit, "编辑框大图尺寸宽", {462, 18, 44, 24}, "825", 0, looks},
        {K::Label, {}, {510, 22, 10, 16}, "X", 0, looks},
        {K::Edit, "编辑框大图尺寸高", {522, 18, 44, 24}, "350", 0, looks},
        {K::Label, {}, {570, 22, 18, 16}, "px", 0, looks},
        {K::Label, "透明标签_同步地址", {0, 0, 10, 10}, {}, ControlRow::Hidden},
        {K::Edit, "编辑框_当前图片提示", {0, 0, 10, 10}, {}, ControlRow::Hidden},
    };
    return table + buttonBar({412, 240}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
}

} // namespace

// Only pictures, titles and links are listed for clearing; the colour and size edits keep their
// values.
Accordion950Window::Accordion950Window(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::Accordion950, QSize(760, 284), controls(), familyNames(kLinks, kPanels, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖标题〗〖链接地址〗中所有内容。"), {},
                      familyNames(kPictures, kPanels, 1) + familyNames(kTitles, kPanels, 1) +
                          familyNames(kLinks, kPanels, 1)}}})
{
    EffectKit &p = kit();
    QList<EffectKit::ImageField> pictures;
    // Pairs each picture edit with a hint made of a fixed text and the panel's two-digit padded
    // number; for example n = 3 takes the third edit and padded(3, 2).
    for (int n = 1; n <= kPanels; ++n)
        pictures.append({numbered(kPictures, n, 1), QStringLiteral("当前图片：图片地址 编号") + padded(n, 2)});
    p.trackImages("透明标签_同步地址", "编辑框_当前图片提示", pictures);
    p.pairColour("颜色选择器_标题背景颜色", "编辑框_标题背景颜色");
    p.pairColour("颜色选择器_标题颜色", "编辑框_标题颜色");
    // The viewer is lower than the picture carousels' (400 px), so its caption sits higher.
    ViewerCheck check = ViewerCheck::centred({850, 400}, "透明标签_同步地址", familyNames(kPictures, kPanels, 1),
                                             "编辑框_当前图片提示");
    check.labelTop = 290;
    ImageViewer::attach(p, check);
}

QString Accordion950Window::templatePath() const { return QStringLiteral("accordion/950.html"); }

SubstitutionList Accordion950Window::substitutions() const
{
    const EffectKit &p = kit();
    // Sizes and colours first, the free texts last: a title is the likeliest to hold Chinese, and
    // no later step then looks into it.
    SubstitutionList steps{
        p.fromControl("手风琴图宽", "编辑框大图尺寸宽"),
        p.fromControl("手风琴图高", "编辑框大图尺寸高"),
        p.fromControl("手风琴条色", "编辑框_标题背景颜色"),
        p.fromControl("手风琴字色", "编辑框_标题颜色"),
    };
    return steps + p.fromFamily("手风琴图址%1", kPictures, kPanels) + p.fromFamily("手风琴链址%1", kLinks, kPanels) +
           p.fromFamily("手风琴题%1", kTitles, kPanels);
}
