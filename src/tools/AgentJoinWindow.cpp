/*
 * Builds the agent-programme window from a control table, then adjusts it. The long programme text
 * is bottom-aligned so that its final line sits level with a drawn contact button. The contact
 * name is filled in beside the button. The button swaps between two pre-drawn frames on a
 * repeating timer, and a click opens the service link through Services. The table must be built
 * before any control is looked up by name.
 */
#include "AgentJoinWindow.h"

#include "platform/Services.h"
#include "ui/ClickLabel.h"
#include "ui/WindowId.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

using K = ControlRow::Kind;

// Shared by the control table and the lookup in the constructor, so the two names cannot drift
// apart.
const QString kPicture = QStringLiteral("图片框1");

ControlTable controls()
{
    return {
        {K::Group, "分组框1", {13, 8, 496, 480}},
        {K::Label, "透明标签2", {17, 20, 472, 452}, AgentJoinWindow::kProgrammeText, 0, "分组框1"},
        {K::ClickLabel, kPicture, {128, 424, 77, 19}, {}, 0, "分组框1"},
        {K::Label, "透明标签_销售旺旺", {212, 425, 191, 20}, "客服旺旺", 0, "分组框1"},
    };
}

// The contact button: a rounded pill with a speech bubble and "和我联系"; `lit` is the brighter of its two
// frames.
QPixmap contactButton(QSize size, bool lit)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel so the one-pixel outline falls on pixel centres and is not clipped at
    // the pixmap's edge.
    const QRectF body = QRectF(pixmap.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, lit ? QColor(0xff, 0xb3, 0x47) : QColor(0xfb, 0x9a, 0x2a));
    fill.setColorAt(1, lit ? QColor(0xf2, 0x7a, 0x12) : QColor(0xdc, 0x64, 0x0a));
    painter.setPen(QColor(0xc0, 0x55, 0x08));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, 4, 4);

    // A speech bubble on the left.
    const QRectF bubble(4, 4, 13, 9);
    QPainterPath path;
    path.addRoundedRect(bubble, 3, 3);
    // The tail starts one pixel inside the bubble's bottom edge and overlaps it. simplified()
    // merges the two into one outline, because the path's default odd-even fill would leave the
    // overlap unpainted.
    path.moveTo(bubble.left() + 3, bubble.bottom() - 1);
    path.lineTo(bubble.left() + 2, bubble.bottom() + 3);
    path.lineTo(bubble.left() + 7, bubble.bottom() - 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(path.simplified());

    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts at x 19, just right of the bubble (4 + 13 = 17), and leaves 2 pixels at the
    // right: 56 pixels wide on the 77-pixel button.
    painter.drawText(QRectF(19, 0, size.width() - 21, size.height()), Qt::AlignCenter, QStringLiteral("和我联系"));
    return pixmap;
}

} // namespace

const QString AgentJoinWindow::kProgrammeText
    = QStringLiteral("·加盟代理：\n"
                     "    绮绘工坊诚邀各地网店服务商、设计工作室和热心店主成为我们的代理，以您自己的软件名、"
                     "旺旺名和店铺地址销售本软件，收入全部归您所有。\n"
                     "    代理无需囤货，也无需懂得编程：软件一经授权即可销售，店主购买后直接使用。\n"
                     "\n"
                     "·我们的理念：\n"
                     "    让每一位店主都能用最简单的方法装修出专业的店铺：填写几项内容，一键生成代码，复制即用。"
                     "我们坚持持续更新特效模板，与代理共同成长。\n"
                     "\n"
                     "·代理条件：\n"
                     "    1. 拥有自己的网店或销售渠道，认同本软件的理念；\n"
                     "    2. 能为购买软件的店主提供基本的使用指导；\n"
                     "    3. 遵守统一的零售指导价，不恶意低价竞争。\n"
                     "\n"
                     "·服务支持：\n"
                     "    1. 提供带有您自己名称和联系方式的专属版本；\n"
                     "    2. 软件免费升级，新特效第一时间同步给代理；\n"
                     "    3. 提供宣传图片、详情页素材和销售话术；\n"
                     "    4. 专人在线答疑，协助处理店主的售后问题。\n"
                     "\n"
                     "·联系方式：\n"
                     "    有意加盟者请通过旺旺与我们联系，我们将在一个工作日内回复。\n"
                     "    联系时请说明您的店铺地址和销售渠道，以便我们为您准备专属版本。\n"
                     "\n"
                     "加盟代理 联系旺旺：");

AgentJoinWindow::AgentJoinWindow(Services &services, const QString &contactName, const QString &serviceLink)
    : QWidget(nullptr)
{
    setWindowTitle(designTitle(WindowId::AgentJoin));
    setFixedSize(528, 532);
    m_form.build(controls());

    // The text ends in the contact line, which sits beside the contact picture and name.
    auto *text = m_form.get<QLabel>(QStringLiteral("透明标签2"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // The bottom margin is the label's height less the button's bottom measured inside the label:
    // 452 - 404 - 19 = 29. The last line therefore ends level with the button's bottom edge.
    text->setContentsMargins(0, 0, 0, 452 - (424 - 20) - 19);
    setControlText(m_form.widget(QStringLiteral("透明标签_销售旺旺")), contactName);

    auto *picture = m_form.get<ClickLabel>(kPicture);
    const QPixmap frames[] = {contactButton(picture->size(), false), contactButton(picture->size(), true)};
    picture->setPixmap(frames[0]);
    picture->setToolTip(QStringLiteral("联系客服"));
    // The button glows now and then to draw the eye, as the shop's messenger buttons do.
    auto *blink = new QTimer(this);
    // frames is a local array, so the lambda captures its own copy of both pixmaps. lit is the
    // lambda's own state and starts false, so the first tick shows the bright frame.
    connect(blink, &QTimer::timeout, picture, [picture, frames, lit = false]() mutable {
        lit = !lit;
        picture->setPixmap(frames[lit ? 1 : 0]);
    });
    // Each frame shows for 700 ms, a full cycle for 1.4 s. The timer is a child of the window and
    // is deleted with it.
    blink->start(700);
    // services is captured by reference, so it has to outlive the window.
    connect(picture, &ClickLabel::clicked, this, [&services, serviceLink] { services.openAddress(serviceLink); });
}
