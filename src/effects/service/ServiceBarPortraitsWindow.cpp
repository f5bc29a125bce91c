#include "ServiceBarPortraitsWindow.h"

#include "ServiceSketches.h"
#include "StatusCapture.h"
#include "gen/StatusCode.h"
#include "platform/Services.h"
#include "ui/PictureBox.h"
#include "ui/WindowHost.h"


#include <QComboBox>

namespace {

using K = ControlRow::Kind;
constexpr int kPreSale = 6;
constexpr int kAfterSale = 5;
const QString kPreAvatars = QStringLiteral("编辑框_售前头像%1");
const QString kAfterAvatars = QStringLiteral("编辑框_售后头像%1");
const QString kComplaintAvatars = QStringLiteral("编辑框_投诉头像%1");
const QString kPreNames = QStringLiteral("编辑框_售前%1");
const QString kPreIds = QStringLiteral("编辑框_售前旺旺号%1");
const QString kPreLinks = QStringLiteral("编辑框_售前链接%1");
const QString kAfterNames = QStringLiteral("编辑框_售后%1");
const QString kAfterIds = QStringLiteral("编辑框_售后旺旺号%1");
const QString kAfterLinks = QStringLiteral("编辑框_售后链接%1");
const QString kScratch = QStringLiteral("编辑框_临时旺旺代码");
const QString kStartMarker = QStringLiteral("编辑框_前");
const QString kEndMarker = QStringLiteral("编辑框_后");
const QString kOnlineIcon = QStringLiteral("编辑框_在线图标");
const QString kAvatarBackground = QStringLiteral("编辑框_头像背景");

QString sample(const QString &what) { return QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/sample-%1").arg(what); }

QStringList ids() { return familyNames(kPreIds, kPreSale, 2) + familyNames(kAfterIds, kAfterSale, 2); }

ControlTable avatars()
{
    const QString box = QStringLiteral("分组框1");
    auto avatar = [](QString kind, int n) { return sample(QStringLiteral("avatar-%1-%2.jpg").arg(kind).arg(n)); };
    ControlTable table{
        {K::Group, box, {10, 104, 470, 222}, QStringLiteral("头像图片地址设置")},
        {K::Label, {}, {10, 22, 220, 18}, QStringLiteral("售前客服头像地址（46*46）"), 0, box},
        {K::Label, {}, {244, 22, 220, 18}, QStringLiteral("售后客服头像地址（46*46）"), 0, box},
        {K::Label, {}, {244, 136, 220, 18}, QStringLiteral("投诉建议头像地址（46*46）"), 0, box},
    };
    for (int n = 1; n <= kPreSale; ++n)
        table << ControlRow{K::Label, {}, {10, 48 + (n - 1) * 28, 26, 18}, padded(n, 2), 0, box};
    table += expand({K::Edit, kPreAvatars, kPreSale, 1, {40, 44, 190, 24}, {0, 28},
                     [avatar](int n) { return avatar(QStringLiteral("pre"), n); }, 0, box});
    table += expand({K::Edit, kAfterAvatars, 3, 2, {244, 44, 214, 24}, {0, 28},
                     [avatar](int n) { return avatar(QStringLiteral("after"), n); }, 0, box});
    table += expand({K::Edit, kComplaintAvatars, 2, 2, {244, 158, 214, 24}, {0, 28},
                     [avatar](int n) { return avatar(QStringLiteral("complaint"), n); }, 0, box});
    return table;
}

ControlTable contacts()
{
    const QString box = QStringLiteral("分组框2");
    const QString heading = QStringLiteral("售后客服.显示名        旺旺号");
    const QStringList preNames{"玫瑰", "月季", "菊花", "牡丹", "百合", "春兰"};
    const QStringList afterNames{"薄荷", "桂花", "海棠", "红花", "合欢"};
    ControlTable table{
        {K::Group, box, {490, 104, 476, 222}, QStringLiteral("网店客服设置")},
        // The after-sale heading stands over rows 1 to 3 and again over rows 4 and 5.
        {K::Label, {}, {10, 22, 224, 18}, QStringLiteral("售前客服.显示名        旺旺号"), 0, box,
         {numbered(kPreNames, 1, 2), numbered(kPreIds, 1, 2)}},
        {K::Label, {}, {244, 22, 224, 18}, heading, 0, box, {numbered(kAfterNames, 1, 2), numbered(kAfterIds, 1, 2)}},
        {K::Label, {}, {244, 136, 224, 18}, heading, 0, box, {numbered(kAfterNames, 4, 2), numbered(kAfterIds, 4, 2)}},
    };
    table += expand({K::Edit, kPreNames, kPreSale, 2, {10, 44, 80, 24}, {0, 28}, [preNames](int n) { return preNames[n - 1]; }, 0, box});
    table += expand({K::Edit, kPreIds, kPreSale, 2, {94, 44, 136, 24}, {0, 28}, {}, 0, box});
    table += expand({K::Edit, kPreLinks, kPreSale, 1, {10, 44, 80, 24}, {0, 28}, {}, ControlRow::Hidden, box});
    // After-sale rows 4 and 5 (the complaint contacts) stand under a heading of their own.
    for (int n = 1; n <= kAfterSale; ++n) {
        const int y = n <= 3 ? 44 + (n - 1) * 28 : 158 + (n - 4) * 28;
        table << ControlRow{K::Edit, numbered(kAfterNames, n, 2), {244, y, 80, 24}, afterNames[n - 1], 0, box}
              << ControlRow{K::Edit, numbered(kAfterIds, n, 2), {328, y, 136, 24}, {}, 0, box}
              << ControlRow{K::Edit, numbered(kAfterLinks, n, 1), {244, y, 80, 24}, {}, ControlRow::Hidden, box};
    }
    return table;
}

ControlTable controls()
{
    const QString picture = QStringLiteral("图片框1"), icons = QStringLiteral("分组框3");
    ControlTable table{
        {K::Picture, picture, {10, 8, 955, 88}},
        {K::Edit, kScratch, {0, 0, 200, 20}, {}, ControlRow::Hidden, picture},
        {K::Group, icons, {10, 334, 470, 84}},
        {K::Label, {}, {10, 20, 150, 18}, QStringLiteral("客服在线图标(143*44)"), 0, icons},
        {K::Edit, kOnlineIcon, {164, 17, 294, 24}, sample(QStringLiteral("online-icon.gif")), 0, icons},
        {K::Label, {}, {10, 50, 150, 18}, QStringLiteral("头像背景图标(60*60)"), 0, icons},
        {K::Edit, kAvatarBackground, {164, 47, 294, 24}, sample(QStringLiteral("avatar-frame.png")), 0, icons},
        {K::Label, {}, {500, 344, 70, 18}, QStringLiteral("背景设置")},
        {K::Combo, QStringLiteral("组合框_颜色"), {574, 340, 120, 24}, {}, 0, {},
         {QStringLiteral("透明背景"), QStringLiteral("白色背景")}, 0},
        {K::Edit, kStartMarker, {0, 0, 10, 10}, QStringLiteral("<a target=\"_blank\" href=\""), ControlRow::Hidden},
        {K::Edit, kEndMarker, {0, 0, 10, 10}, QStringLiteral("8\"><img"), ControlRow::Hidden},
    };
    return table + avatars() + contacts()
           + buttonBar({490, 384}, 96,
                       {bar::preview(), {QStringLiteral("按钮3"), QStringLiteral("客服头像素材")},
                        {QStringLiteral("按钮1"), QStringLiteral("清除内容")}, {QStringLiteral("按钮2"), QStringLiteral("清除旺旺")},
                        bar::generate()},
                       QSize(90, 32));
}

EffectWindow::Design design()
{
    const QStringList everything = familyNames(kPreAvatars, kPreSale, 1) + familyNames(kAfterAvatars, 3, 2)
                                   + familyNames(kComplaintAvatars, 2, 2) + QStringList{kAvatarBackground, kOnlineIcon} + ids();
    return {WindowId::ServiceBarPortraits, QSize(976, 428), controls(), {},
            {{QStringLiteral("是否要清除所有内容？"), {}, everything, QStringLiteral("按钮1")},
             {QStringLiteral("是否要清旺旺号？"), {}, ids(), QStringLiteral("按钮2")}}};
}

} // namespace

ServiceBarPortraitsWindow::ServiceBarPortraitsWindow(Services &services, const WindowHost *host)
    : StatusCaptureWindow(services, host, design())
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(servicesketch::portraits({955, 88}));
    EffectKit &p = kit();
    const auto watch = [this, &p](const QString &id, const QString &link) {
        p.onFocusLost(id, [this, id, link] {
            captureFor(id, StatusCapture::kPageStyle, [this, link](const QString &status) { keepChatAddress(link, status); });
        });
    };
    for (int n = 1; n <= kPreSale; ++n)
        watch(numbered(kPreIds, n, 2), numbered(kPreLinks, n, 1));
    for (int n = 1; n <= kAfterSale; ++n)
        watch(numbered(kAfterIds, n, 2), numbered(kAfterLinks, n, 1));
    // "客服头像素材": the avatars the program installs, or an agent's download page.
    const MaterialLink avatars = host ? host->avatarMaterial() : MaterialLink{};
    materials::enableButton(form().widget(QStringLiteral("按钮3")), avatars, QStringLiteral("客服头像素材"),
                            materials::kAvatarsKey);
    p.onClick(QStringLiteral("按钮3"), [this, avatars] { offerAvatars(avatars); });
}

void ServiceBarPortraitsWindow::keepChatAddress(const QString &linkField, const QString &status)
{
    // The page's code goes to the scratch box, where the markers that cut the chat address out of
    // it live too.
    EffectKit &p = kit();
    p.setText(kScratch, status);
    p.setText(linkField, statuscode::extractLink(p.text(kScratch), p.text(kStartMarker), p.text(kEndMarker)));
}

void ServiceBarPortraitsWindow::offerAvatars(const MaterialLink &avatars)
{
    const QString note = avatars.isLocal() ? QStringLiteral("把头像素材上传到图片空间,替换软件中的图片地址.")
                                           : QStringLiteral("下载头像素材后上传到图片空间,替换软件中的图片地址.");
    materials::offer(kit().services(), this, avatars, QStringLiteral("下载头像素材"), QStringLiteral("客服头像素材"), note);
}

QString ServiceBarPortraitsWindow::templatePath() const { return QStringLiteral("service-bar/portraits.html"); }

SubstitutionList ServiceBarPortraitsWindow::substitutions() const
{
    const EffectKit &p = kit();
    const bool white = form().get<QComboBox>(QStringLiteral("组合框_颜色"))->currentIndex() == 1;
    SubstitutionList steps{
        {QStringLiteral("头像条底色"), [white] { return white ? QStringLiteral("#FFFFFF") : QStringLiteral("transparent"); }},
        p.fromControl(QStringLiteral("头像底图址"), kAvatarBackground),
        p.fromControl(QStringLiteral("在线图标图址"), kOnlineIcon),
    };
    steps += p.fromFamily(QStringLiteral("售前头像图%1"), kPreAvatars, kPreSale, 1, 2);
    steps += p.fromFamily(QStringLiteral("售后头像图%1"), kAfterAvatars, 3, 2, 2);
    steps += p.fromFamily(QStringLiteral("投诉头像图%1"), kComplaintAvatars, 2, 2, 2);
    steps += p.fromFamily(QStringLiteral("售前聊天址%1"), kPreLinks, kPreSale, 1, 2);
    steps += p.fromFamily(QStringLiteral("售后聊天址%1"), kAfterLinks, kAfterSale, 1, 2);
    // Display names go in last, so no later step can change a word of them.
    steps += p.fromFamily(QStringLiteral("售前客服名%1"), kPreNames, kPreSale, 2, 2);
    steps += p.fromFamily(QStringLiteral("售后客服名%1"), kAfterNames, kAfterSale, 2, 2);
    return steps;
}
