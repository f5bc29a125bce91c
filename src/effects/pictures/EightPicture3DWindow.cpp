/*
 * Sets up a window of numbered picture and shop-link fields beside a drawn sample of pictures in a
 * ring. Each row shows the k-th picture field and the k-th link field, each after its caption. A
 * picture-check panel covers the sample picture while the fields stay in view. The field rows go
 * to the base window, which fills the template's numbered words through rowSteps.
 */
#include "EightPicture3DWindow.h"

#include "ui/drawings/PictureEffects.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QRect kSample(10, 10, 420, 296);
constexpr int kCount = EightPicture3DWindow::kPictures;
// Each field fills 立体图N in the template, is emptied by the clear button, and names its picture to
// the check as 当前图片：图片N.
const NumberedRows kPictureFields =
    NumberedRows{{K::Edit, "编辑框_图片地址%1", kCount, 1, {484, 14, 250, 24}, {0, 30},
                  [](int n) { return constants::samplePicture(constants::Sample::Frame, n); }}}
        .fills("立体图%1")
        .clearedBy()
        .picture("当前图片：图片", 1);
const NumberedRows kLinks =
    NumberedRows{{K::Edit, "编辑框_链接地址%1", kCount, 1, {806, 14, 170, 24}, {0, 30}, [](int) { return constants::kMarketHome; }}}
        .fills("立体链%1")
        .shopLink()
        .clearedBy();

ControlTable controls()
{
    ControlTable table{{K::Picture, "图片框1", kSample}};
    // Row by row, each field after its caption.
    const ControlTable pictures = kPictureFields.controls(), links = kLinks.controls();
    // Rows are 30 px apart from y 14; pictures[k - 1] and links[k - 1] are taken as the k-th row
    // of each field family.
    for (int k = 1; k <= kCount; ++k) {
        const int y = 14 + (k - 1) * 30;
        table.append({K::Label, {}, {442, y + 4, 40, 16}, QStringLiteral("图片%1").arg(k)});
        table.append(pictures[k - 1]);
        table.append({K::Label, {}, {744, y + 4, 60, 16}, QStringLiteral("商品链接%1").arg(k)});
        table.append(links[k - 1]);
    }
    table.append({K::Label, {}, {442, 262, 300, 16}, QStringLiteral("图片大小请控制在 610*432px")});
    table += buttonBar({632, 316}, 86,
                       {bar::preview(), bar::check(), {QStringLiteral("按钮_清除数据"), QStringLiteral("清除内容")},
                        bar::generate()});
    // The check covers the sample picture; the fields stay in view.
    table += ImageCheckPanel::controls(ImageCheckPanel::variantB(),
                                       {kSample, {400, 232}, QStringLiteral("如果不显示图片，请确认图片地址是否正确。")});
    return table;
}

} // namespace

EightPicture3DWindow::EightPicture3DWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {.id = WindowId::EightPicture3D,
                    .title = QStringLiteral("八图立体感轮播"),
                    .demonstration = Demonstration(24),
                    .size = QSize(986, 360),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。")}},
                    .rows = {kPictureFields, kLinks}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::eightRing(kSample.size()));
    // The panel is made after the form exists, since it works on the controls added in controls().
    m_panel = new ImageCheckPanel(kit(), ImageCheckPanel::variantB(), checkFields());
}

QString EightPicture3DWindow::templatePath() const { return QStringLiteral("picture-animation/eight-3d.html"); }

// Only the field rows fill the template; the window adds no words of its own.
SubstitutionList EightPicture3DWindow::substitutions() const { return rowSteps(); }
