#include "EightPicture3DWindow.h"

#include "AnimationSketches.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"
#include "ui/PictureBox.h"

namespace {

using K = ControlRow::Kind;
const QString kPictureFields = QStringLiteral("编辑框_图片地址%1");
const QString kLinks = QStringLiteral("编辑框_链接地址%1");
const QRect kSample(10, 10, 420, 296);
constexpr int kCount = EightPicture3DWindow::kPictures;

ControlTable controls()
{
    ControlTable table{{K::Picture, "图片框1", kSample}};
    for (int k = 1; k <= kCount; ++k) {
        const int y = 14 + (k - 1) * 30;
        table.append({K::Label, {}, {442, y + 4, 40, 16}, QStringLiteral("图片%1").arg(k)});
        table.append({K::Edit, numbered(kPictureFields, k, 1), {484, y, 250, 24}, constants::samplePicture(constants::Sample::Frame, k)});
        table.append({K::Label, {}, {744, y + 4, 60, 16}, QStringLiteral("商品链接%1").arg(k)});
        table.append({K::Edit, numbered(kLinks, k, 1), {806, y, 170, 24}, constants::kMarketHome});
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
                   {WindowId::EightPicture3D, QSize(986, 360), controls(), familyNames(kLinks, kCount, 1),
                    {{QStringLiteral("清除数据：清除〖图片地址〗〖链接地址〗中所有内容。"), {},
                      familyNames(kPictureFields, kCount, 1) + familyNames(kLinks, kCount, 1)}}})
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(animationSketches::eightRing(kSample.size()));
    QList<ImageCheckPanel::Field> pictures;
    for (int k = 1; k <= kCount; ++k)
        pictures.append({numbered(kPictureFields, k, 1), QStringLiteral("当前图片：图片%1").arg(k)});
    m_panel = new ImageCheckPanel(kit(), ImageCheckPanel::variantB(), pictures);
}

QString EightPicture3DWindow::templatePath() const { return QStringLiteral("picture-animation/eight-3d.html"); }

SubstitutionList EightPicture3DWindow::substitutions() const
{
    const EffectKit &p = kit();
    return p.fromFamily(QStringLiteral("立体图%1"), kPictureFields, kCount) +
           p.fromFamily(QStringLiteral("立体链%1"), kLinks, kCount);
}
