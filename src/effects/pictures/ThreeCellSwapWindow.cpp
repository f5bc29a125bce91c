/*
 * Builds the form for the one-row, three-cell picture-swap effect and turns its fields into
 * template substitutions. Three numbered families of rows (first picture, second picture, link)
 * are defined once. They lay out the edit boxes inside the rows group box, and, passed as the
 * design's rows, they also produce the per-row steps that rowSteps() adds after the picture-height
 * step. The checked button among the ten group radios picks which template file is read. The
 * constructor draws the sample picture, attaches the image-check panel, and wires the copy label
 * to the first and second boxes of each row.
 */
#include "ThreeCellSwapWindow.h"

#include "ui/drawings/PictureSwaps.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kCopy = QStringLiteral("透明标签31");
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kCells = 3;
// First pictures: edit boxes 编辑框_未图片地址1 … 3, starting at (44, 32) and stepping 30 px down, each
// tied to the word 未图片地址N and defaulting to sample strip pictures 1 … 3.
const NumberedRows kFirst = NumberedRows{{K::Edit, "编辑框_未图片地址%1", kCells, 1, {44, 32, 290, 24}, {0, 30},
                                          [](int n) { return constants::samplePicture(constants::Sample::Strip, n); },
                                          0, kRowsGroup}}
                                .fills("未图片地址%1")
                                .clearedBy()
                                .picture("当前图片：图片地址（未移至） 编号");
// The default is shifted by three, so rows 1 … 3 start with strip pictures 4 … 6 and never show
// the same sample as their first box.
const NumberedRows kSecond = NumberedRows{{K::Edit, "编辑框_至图片地址%1", kCells, 1, {382, 32, 290, 24}, {0, 30},
                                           [](int n) { return constants::samplePicture(constants::Sample::Strip, n + 3); },
                                           0, kRowsGroup}}
                                 .fills("至图片地址%1")
                                 .clearedBy()
                                 .picture("当前图片：图片地址（移至） 编号");
// Every row's link defaults to the same constants::kMarketHome address; unlike the picture rows,
// it has no picture preview.
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接地址%1", kCells, 1, {678, 32, 270, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("链接地址%1")
                                .shopLink()
                                .clearedBy();
// Ten radios, 单选框1 … 单选框10, laid out across from x 78 at a 66-px pitch, so the tenth starts at 78
// + 9 × 66 = 720. They have no parent group and sit on the form itself.
const NumberedRows kGroup = NumberedRows{{K::Radio, "单选框%1", ThreeCellSwapWindow::kGroups, 2, {78, 150, 62, 20}, {66, 0},
                                          [](int n) { return QStringLiteral("第%1组").arg(n); }}};

// Both the control table and the constructor call this, so the panel's frame controls and the
// ImageCheckPanel object are built from the same options.
ImageCheckPanel::Options panelOptions() { return ImageCheckPanel::variantB(); }

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    ControlTable table{
        {K::Picture, "图片框1", {10, 8, 960, 132}},
        {K::Label, {}, {10, 152, 66, 16}, "模块编组："},
    };
    // The first radio starts checked, so a fresh form reads group 1.
    ControlTable groups = kGroup.controls();
    groups.first().flags = ControlRow::Checked;
    table += groups;
    table += ControlTable{
        {K::Group, rows, {10, 176, 960, 132}},
        {K::Label, {}, {10, 10, 30, 16}, "编号", 0, rows},
        {K::Label, {}, {96, 10, 190, 16}, "图片地址（鼠标未移至显示）", 0, rows},
        {K::ClickLabel,
         kCopy,
         {334, 8, 48, 20},
         "＞＞＞",
         0,
         rows,
         {},
         -1,
         "把图片地址（鼠标未移至）复制到图片地址（鼠标移至）"},
        {K::Label, {}, {434, 10, 180, 16}, "图片地址（鼠标移至显示）", 0, rows},
        {K::Label, {}, {708, 10, 210, 16}, "商品链接（点击图片打开的链接）", 0, rows},
    };
    // Row-number labels, numbered with padded(n, 2), use the same 30-px pitch as the edit boxes, 4
    // px lower, so each label lines up with its row.
    table +=
        expand({K::Label, "编号%1", kCells, 2, {14, 36, 26, 16}, {0, 30}, [](int n) { return padded(n, 2); }, 0, rows});
    table += kFirst.controls() + kSecond.controls() + kLinks.controls();
    // The width box is read-only at the 310-px cell width; only the height box feeds a
    // substitution.
    table += ControlTable{
        {K::Label, {}, {10, 322, 120, 16}, "鼠标移至显示图尺寸"},
        {K::Edit, "编辑框大图尺寸4", {132, 318, 44, 24}, "310", ControlRow::ReadOnly},
        {K::Label, {}, {180, 322, 12, 16}, "X"},
        {K::Edit, "编辑框大图尺寸高", {194, 318, 44, 24}, "150"},
        {K::Label, {}, {242, 322, 20, 16}, "PX"},
        {K::Label,
         {},
         {10, 352, 560, 16},
         "图片地址（鼠标未移至显示）尺寸310*130 px  图片地址（鼠标移至显示）尺寸宽310*高不限px "},
        {K::Label, "透明标签_编组提示", {10, 376, 360, 16}, "注意：同一页面不能有相同的编组，否则会失去换图效果。"},
    };
    table += buttonBar({632, 392}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
    // The frame covers the right part of the rows; the buttons stay below it.
    table += ImageCheckPanel::controls(
        panelOptions(),
        {{620, 6, 350, 380}, {330, 310}, "如果不显示图片，请确认图片地址是否正确。", QStringLiteral("透明标签4")});
    return table;
}

} // namespace

ThreeCellSwapWindow::ThreeCellSwapWindow(Services &services, const WindowHost *host)
    : EffectWindow(
          services, host,
          {.id = WindowId::ThreeCellSwap,
           .title = QStringLiteral("三格单排换图效果"),
           .demonstration = Demonstration(25),
           .size = QSize(980, 434),
           .controls = controls(),
           .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。")}},
           .rows = {kFirst, kSecond, kLinks}})
{
    // The sample picture is drawn at the picture box's own size, 960 × 132.
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::threeCells(QSize(960, 132)));
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());
    // "＞＞＞" copies each first picture into its row's second.
    QList<QPair<QString, QString>> copies;
    // Pairs 编辑框_未图片地址n with 编辑框_至图片地址n for n = 1 … 3.
    for (int n = 1; n <= kCells; ++n)
        copies.append({kFirst.name(n), kSecond.name(n)});
    p.copyOnClick(kCopy, copies, EffectKit::CopyMode::SetDirectly);
}

// Returns the number of the checked radio among 单选框1 … 10.
int ThreeCellSwapWindow::group() const { return checkedNumber(form(), kGroup.names()); }

QString ThreeCellSwapWindow::templatePath() const
{
    // For example, group 3 reads picture-swap/three-cell/group-3.html.
    return QStringLiteral("picture-swap/three-cell/group-%1.html").arg(group());
}

SubstitutionList ThreeCellSwapWindow::substitutions() const
{
    const EffectKit &p = kit();
    // The height step goes first, then the row steps in the design's order: kFirst, kSecond,
    // kLinks.
    SubstitutionList steps{p.fromControl(QStringLiteral("图片高"), QStringLiteral("编辑框大图尺寸高"))};
    return steps + rowSteps();
}
