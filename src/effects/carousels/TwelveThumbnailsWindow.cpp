/*
 * Editor window for twelve big pictures with their thumbnails and links, all built from one static
 * ThumbnailRows of 12 rows. The controls, link names and cleared fields come from that
 * description; the constructor then builds an ImageCheckPanel over the picture fields and wires
 * the copy label. Substitutions map the three families to two-digit template words.
 */
#include "TwelveThumbnailsWindow.h"

#include "ThumbnailRows.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"

namespace {

const ThumbnailRows &rows()
{
    static const ThumbnailRows r{QStringLiteral("编辑框_大图地址%1"), QStringLiteral("编辑框_小图地址%1"),
                                 QStringLiteral("编辑框_链接地址%1"), 12, 1, 2, QStringLiteral("透明标签41"),
                                 QStringLiteral("大图地址（420*376）"), QStringLiteral("小图地址（120*120）"),
                                 QStringLiteral("链接地址"), constants::Sample::Card};
    return r;
}

// One function so that controls() and the constructor's panel use the same options.
ImageCheckPanel::Options panelOptions() { return ImageCheckPanel::variantB(); }

ControlTable controls()
{
    ControlTable table = rows().controls(QStringLiteral("分组框1"), {10, 8, 720, 0}, constants::kMarketHome);
    // For 12 rows the group is 32 + 330 + 24 + 10 = 396 px tall, so the buttons stand at y 414 and
    // windowHeight() gives 458.
    const int bottom = 8 + rows().height();
    table += buttonBar({386, bottom + 10}, 86,
                       {bar::preview(), bar::check(), {"按钮_清除数据", "清除内容"}, {"按钮_生成代码1", "生成代码"}});
    // While it shows, the panel covers the thumbnail and link columns; the buttons stay below it.
    table += ImageCheckPanel::controls(panelOptions(), {{300, 8, 440, rows().height()}, {420, 310},
                                                        QStringLiteral("如果不显示图片，请确认图片地址是否正确。")});
    return table;
}

int windowHeight() { return 8 + rows().height() + 10 + 32 + 12; }

} // namespace

TwelveThumbnailsWindow::TwelveThumbnailsWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host,
                   {WindowId::TwelveThumbnails, QSize(750, windowHeight()), controls(), rows().linkNames(),
                    {{QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。"), QStringLiteral("提示"),
                      rows().bigNames() + rows().smallNames() + rows().linkNames()}},
                    QStringLiteral("按钮_生成代码1")})
{
    EffectKit &p = kit();
    QList<ImageCheckPanel::Field> pictures;
    // The panel takes each picture field's name and hint from the rows' image fields, in their
    // order.
    for (const EffectKit::ImageField &field : rows().imageFields())
        pictures.append({field.name, field.hint});
    m_panel = new ImageCheckPanel(p, panelOptions(), pictures);
    p.copyOnClick(rows().copyLabel, rows().copies(), EffectKit::CopyMode::EmptyFirst);
}

QString TwelveThumbnailsWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/twelve.html"); }

SubstitutionList TwelveThumbnailsWindow::substitutions() const
{
    // Two-digit words, so that no word is the beginning of another (十二大图01 … 十二大图12).
    const EffectKit &p = kit();
    return p.fromFamily("十二大图%1", rows().big, 12, 1, 2) + p.fromFamily("十二小图%1", rows().small, 12, 1, 2) +
           p.fromFamily("十二链%1", rows().links, 12, 1, 2);
}
