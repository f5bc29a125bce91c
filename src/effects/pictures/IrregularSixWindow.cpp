/*
 * Builds the form of the six-cell swap effect: six rows, each with a first picture, a second
 * picture and a link, inside one group box, plus an image check panel laid over the sample
 * drawing. controls() adds the panel's controls and the constructor creates the panel itself, both
 * from panelOptions(), so they work from one set of options. substitutions() are only the rows'
 * steps.
 */
#include "IrregularSixWindow.h"

#include "ui/drawings/PictureSwaps.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kRowsGroup = QStringLiteral("分组框1");
constexpr int kCells = 6;
// Six rows from y = 32 at a 30 px step, so the last edit ends at 32 + 150 + 24 = 206, inside the
// 216 px rows box.
const NumberedRows kFirst = NumberedRows{{K::Edit, "编辑框_图片A%1", kCells, 2, {46, 32, 230, 24}, {0, 30},
                                          [](int n) { return constants::samplePicture(constants::Sample::Card, n); },
                                          0, kRowsGroup}}
                                .fills("六格原图%1", 2)
                                .clearedBy()
                                .picture("当前图片：鼠标未至图片 序号", 3);
const NumberedRows kSecond = NumberedRows{{K::Edit, "编辑框_图片B%1", kCells, 2, {282, 32, 230, 24}, {0, 30},
                                           [](int n) { return constants::samplePicture(constants::Sample::Card, n + 6); },
                                           0, kRowsGroup}}
                                 .fills("六格换图%1", 2)
                                 .clearedBy()
                                 .picture("当前图片：鼠标至图片 序号", 3);
const NumberedRows kLinks = NumberedRows{{K::Edit, "编辑框_链接%1", kCells, 2, {518, 32, 214, 24}, {0, 30},
                                          [](int) { return constants::kMarketHome; }, 0, kRowsGroup}}
                                .fills("六格链接%1", 2)
                                .shopLink()
                                .clearedBy();

// The address in the hidden label, the caption straight into the label over the
// picture.
ImageCheckPanel::Options panelOptions()
{
    // Starts from variantB and only clears the caption holder, so each of its two calls returns
    // the same options.
    ImageCheckPanel::Options options = ImageCheckPanel::variantB();
    options.captionHolder.clear();
    return options;
}

ControlTable controls()
{
    const QString &rows = kRowsGroup;
    ControlTable table{
        {K::Picture, "图片框1", {10, 8, 744, 224}},
        {K::Group, rows, {10, 284, 744, 216}},
        {K::Label, {}, {10, 10, 30, 16}, "序号", 0, rows},
        {K::Label, {}, {120, 10, 90, 16}, "鼠标未至图片", 0, rows},
        {K::Label, {}, {362, 10, 80, 16}, "鼠标至图片", 0, rows},
        {K::Label, {}, {596, 10, 60, 16}, "链接地址", 0, rows},
    };
    // Numbering labels 4 px below the edits' tops, at the same 30 px step.
    table +=
        expand({K::Label, "序号%1", kCells, 3, {12, 36, 30, 16}, {0, 30}, [](int n) { return padded(n, 3); }, 0, rows});
    table += kFirst.controls() + kSecond.controls() + kLinks.controls();
    table += buttonBar({412, 508}, 86, {bar::preview(), bar::check(), bar::clear(), bar::generate()});
    // The frame lies over the sketch, above the rows.
    ImageCheckPanel::Layout layout{{10, 4, 744, 276}, {500, 220}, QStringLiteral("如果不显示图片，请检查图片地址。")};
    // This panel has no close button.
    layout.closeButton.clear();
    table += ImageCheckPanel::controls(panelOptions(), layout);
    return table;
}

} // namespace

IrregularSixWindow::IrregularSixWindow(Services &services, const WindowHost *host)
    : EffectWindow(
          services, host,
          {.id = WindowId::IrregularSix,
           .title = QStringLiteral("6图不规则鼠标移至换图"),
           .demonstration = Demonstration(26),
           .size = QSize(764, 550),
           .controls = controls(),
           .clears = {{QStringLiteral("清除数据：清除〖鼠标未至图片〗〖鼠标至图片〗〖链接地址〗中所有内容。")}},
           .rows = {kFirst, kSecond, kLinks}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::irregularSix(QSize(744, 224)));
    // Built with the same options as its controls in controls(), checking the fields that
    // checkFields() returns.
    m_panel = new ImageCheckPanel(kit(), panelOptions(), checkFields());
}

QString IrregularSixWindow::templatePath() const { return QStringLiteral("picture-swap/six.html"); }

SubstitutionList IrregularSixWindow::substitutions() const { return rowSteps(); }
