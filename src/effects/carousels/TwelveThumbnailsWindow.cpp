#include "TwelveThumbnailsWindow.h"

#include "ThumbnailRows.h"
#include "gen/Constants.h"
#include "ui/ImageCheckPanel.h"

namespace {

const ThumbnailRows &rows()
{
    // Two-digit words, so that no word is the beginning of another (十二大图01 … 十二大图12).
    static const ThumbnailRows r{.big = QStringLiteral("编辑框_大图地址%1"),
                                 .small = QStringLiteral("编辑框_小图地址%1"),
                                 .links = QStringLiteral("编辑框_链接地址%1"),
                                 .count = 12,
                                 .nameDigits = 1,
                                 .numberDigits = 2,
                                 .copyLabel = QStringLiteral("透明标签41"),
                                 .bigCaption = QStringLiteral("大图地址（420*376）"),
                                 .smallCaption = QStringLiteral("小图地址（120*120）"),
                                 .linkCaption = QStringLiteral("链接地址"),
                                 .bigWord = QStringLiteral("十二大图%1"),
                                 .smallWord = QStringLiteral("十二小图%1"),
                                 .linkWord = QStringLiteral("十二链%1"),
                                 .wordDigits = 2,
                                 .group = QStringLiteral("分组框1"),
                                 .place = {10, 8, 720, 0},
                                 .linkText = constants::kMarketHome,
                                 .bigSample = constants::Sample::Card};
    return r;
}

ImageCheckPanel::Options panelOptions() { return ImageCheckPanel::variantB(); }

ControlTable controls()
{
    ControlTable table = rows().controls();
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
                   {.id = WindowId::TwelveThumbnails,
                    .size = QSize(750, windowHeight()),
                    .controls = controls(),
                    .clears = {{QStringLiteral("清除数据：清除〖大图地址〗〖小图地址〗〖链接地址〗中所有内容。"), QStringLiteral("提示")}},
                    .generateButton = QStringLiteral("按钮_生成代码1"),
                    .rows = rows().families()})
{
    EffectKit &p = kit();
    m_panel = new ImageCheckPanel(p, panelOptions(), checkFields());
    p.copyOnClick(rows().copyLabel, rows().copies(), EffectKit::CopyMode::EmptyFirst);
}

QString TwelveThumbnailsWindow::templatePath() const { return QStringLiteral("thumbnail-carousel/twelve.html"); }

SubstitutionList TwelveThumbnailsWindow::substitutions() const { return rowSteps(); }
