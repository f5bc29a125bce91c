/*
 * Builds the 950-px service-bar form with avatars and eleven contacts, and captures a contact's
 * status code when its ID box loses focus. Numbered families for avatars and contacts are defined
 * once. kRows passes them in order to the design, so rowSteps() produces their substitutions after
 * the background, avatar-frame and online-icon steps. Each contact kind has three families: names,
 * IDs, and hidden link fields stacked over the names. When an ID box loses focus, captureFor
 * fetches a page-style status, and keepChatAddress cuts the chat address out of it into that row's
 * link field. The 客服头像素材 button offers avatar material from the host.
 */
#include "ServiceBarPortraitsWindow.h"

#include "ui/drawings/ServiceBars.h"
#include "StatusCapture.h"
#include "gen/StatusCode.h"
#include "platform/Services.h"
#include "ui/PictureBox.h"
#include "effects/WindowHost.h"


#include <QComboBox>

namespace {

using K = ControlRow::Kind;
const QString kAvatarGroup = QStringLiteral("分组框1"), kContactGroup = QStringLiteral("分组框2");
const QString kClearAll = QStringLiteral("按钮1"), kClearIds = QStringLiteral("按钮2");
const QString kScratch = QStringLiteral("编辑框_临时旺旺代码");
const QString kStartMarker = QStringLiteral("编辑框_前");
const QString kEndMarker = QStringLiteral("编辑框_后");
const QString kOnlineIcon = QStringLiteral("编辑框_在线图标");
const QString kAvatarBackground = QStringLiteral("编辑框_头像背景");

// Builds the default address of a sample image from its file name.
QString sample(const QString &what) { return QStringLiteral("http://img.alicdn.com/imgextra/i2/2850201314/sample-%1").arg(what); }

// The avatars of one kind ("pre", "after", "complaint"), from `first` down, emptied by "清除内容".
NumberedRows avatars(const QString &pattern, int count, int digits, QRect first, const QString &kind, const QString &word)
{
    // The boxes stack at a 28-px pitch and default to sample avatar-<kind>-<n>.jpg. For example,
    // kind "after" in row 2 gives avatar-after-2.jpg. Only kClearAll empties them.
    return NumberedRows{{K::Edit, pattern, count, digits, first, {0, 28},
                         [kind](int n) { return sample(QStringLiteral("avatar-%1-%2.jpg").arg(kind).arg(n)); }, 0,
                         kAvatarGroup}}
        .fills(word, 2)
        .clearedBy(kClearAll);
}

// Six pre-sale avatars, then three after-sale and two complaint avatars. The complaint boxes are
// numbered 1 and 2 and start at y 158, below their heading at 136, while after-sale rows 1 … 3 end
// at y 44 + 2 × 28 = 100.
const NumberedRows kPreAvatars =
    avatars(QStringLiteral("编辑框_售前头像%1"), 6, 1, {40, 44, 190, 24}, QStringLiteral("pre"), QStringLiteral("售前头像图%1"));
const NumberedRows kAfterAvatars = avatars(QStringLiteral("编辑框_售后头像%1"), 3, 2, {244, 44, 214, 24},
                                           QStringLiteral("after"), QStringLiteral("售后头像图%1"));
const NumberedRows kComplaintAvatars = avatars(QStringLiteral("编辑框_投诉头像%1"), 2, 2, {244, 158, 214, 24},
                                               QStringLiteral("complaint"), QStringLiteral("投诉头像图%1"));

// Contacts `first` … `first + count - 1` of one kind, from `top` down at `x`: display names,
// messenger IDs (emptied by both clear buttons) and, hidden over the names, the chat addresses
// their status pages give.
struct Contacts
{
    // The three families of one contact kind, sharing row numbers: names and links fill words, and
    // IDs are emptied by both clear buttons.
    NumberedRows names, ids, links;
};

// Names sit at x with width 80, IDs 84 px to the right with width 136, and the hidden links share
// the names' place. The default name is indexed by row number, which starts at `first`. For the
// complaints (first 4), rows 4 and 5 take defaultNames[3] and [4], 红花 and 合欢. So defaultNames
// needs at least first + count − 1 entries.
Contacts contacts(const QStringList &patterns, const QStringList &words, int x, int top, int first, int count,
                  const QStringList &defaultNames)
{
    // The rectangle at x + dx and `top` with the given width and 24 px high; the families move it
    // down by their step themselves.
    const auto at = [&](int width, int dx) { return QRect(x + dx, top, width, 24); };
    return {
        NumberedRows{{K::Edit, patterns[0], count, 2, at(80, 0), {0, 28}, [defaultNames](int n) { return defaultNames[n - 1]; },
                      0, kContactGroup, first}}
            .fills(words[0], 2),
        NumberedRows{{K::Edit, patterns[1], count, 2, at(136, 84), {0, 28}, {}, 0, kContactGroup, first}}
            .clearedBy(kClearAll)
            .clearedBy(kClearIds),
        NumberedRows{{K::Edit, patterns[2], count, 1, at(80, 0), {0, 28}, {}, ControlRow::Hidden, kContactGroup, first}}
            .fills(words[1], 2),
    };
}

const QStringList kPrePatterns{QStringLiteral("编辑框_售前%1"), QStringLiteral("编辑框_售前旺旺号%1"),
                               QStringLiteral("编辑框_售前链接%1")};
const QStringList kAfterPatterns{QStringLiteral("编辑框_售后%1"), QStringLiteral("编辑框_售后旺旺号%1"),
                                 QStringLiteral("编辑框_售后链接%1")};
const QStringList kPreWords{QStringLiteral("售前客服名%1"), QStringLiteral("售前聊天址%1")};
const QStringList kAfterWords{QStringLiteral("售后客服名%1"), QStringLiteral("售后聊天址%1")};
const QStringList kPreNames{"玫瑰", "月季", "菊花", "牡丹", "百合", "春兰"};
const QStringList kAfterNames{"薄荷", "桂花", "海棠", "红花", "合欢"};
// Pre-sale contacts: rows 1 … 6 at x 10, top 44, with six default names for six rows.
const Contacts kPreSale = contacts(kPrePatterns, kPreWords, 10, 44, 1, 6, kPreNames);
// After-sale rows 4 and 5 (the complaint contacts) stand under a heading of their own.
const Contacts kAfterSale = contacts(kAfterPatterns, kAfterWords, 244, 44, 1, 3, kAfterNames);
// The complaint rows reuse the after-sale patterns and words, so their boxes are 编辑框_售后4,
// 编辑框_售后旺旺号5 and so on, and they fill 售后客服名4 … 5.
const Contacts kComplaints = contacts(kAfterPatterns, kAfterWords, 244, 158, 4, 2, kAfterNames);

// In the order of their steps: avatars, chat addresses, then the display names, so no later step
// can change a word of them; the IDs fill nothing and are cleared.
const QList<NumberedRows> kRows{kPreAvatars,      kAfterAvatars,      kComplaintAvatars, kPreSale.links,
                                kAfterSale.links, kComplaints.links,  kPreSale.names,    kAfterSale.names,
                                kComplaints.names, kPreSale.ids,      kAfterSale.ids,    kComplaints.ids};

ControlTable avatarControls()
{
    const QString &box = kAvatarGroup;
    ControlTable table{
        {K::Group, box, {10, 104, 470, 222}, QStringLiteral("头像图片地址设置")},
        {K::Label, {}, {10, 22, 220, 18}, QStringLiteral("售前客服头像地址（46*46）"), 0, box},
        {K::Label, {}, {244, 22, 220, 18}, QStringLiteral("售后客服头像地址（46*46）"), 0, box},
        {K::Label, {}, {244, 136, 220, 18}, QStringLiteral("投诉建议头像地址（46*46）"), 0, box},
    };
    // Number labels exist only for the six pre-sale avatars, on the same 28-px pitch 4 px lower,
    // so label 6 sits at 48 + 5 × 28 = 188.
    for (int n = 1; n <= kPreAvatars.family.count; ++n)
        table << ControlRow{K::Label, {}, {10, 48 + (n - 1) * 28, 26, 18}, padded(n, 2), 0, box};
    return table + kPreAvatars.controls() + kAfterAvatars.controls() + kComplaintAvatars.controls();
}

// Row by row: the name, the ID and the chat address of each contact.
ControlTable rowByRow(const Contacts &c)
{
    // The three families must have the same count, since ids[k] and links[k] are taken for every
    // index of names.
    const ControlTable names = c.names.controls(), ids = c.ids.controls(), links = c.links.controls();
    ControlTable table;
    for (int k = 0; k < names.size(); ++k)
        table << names[k] << ids[k] << links[k];
    return table;
}

ControlTable contactControls()
{
    const QString &box = kContactGroup;
    const QString heading = QStringLiteral("售后客服.显示名        旺旺号");
    ControlTable table{
        {K::Group, box, {490, 104, 476, 222}, QStringLiteral("网店客服设置")},
        // The after-sale heading stands over rows 1 to 3 and again over rows 4 and 5.
        {K::Label, {}, {10, 22, 224, 18}, QStringLiteral("售前客服.显示名        旺旺号"), 0, box,
         {kPreSale.names.name(1), kPreSale.ids.name(1)}},
        {K::Label, {}, {244, 22, 224, 18}, heading, 0, box, {kAfterSale.names.name(1), kAfterSale.ids.name(1)}},
        {K::Label, {}, {244, 136, 224, 18}, heading, 0, box, {kComplaints.names.name(4), kComplaints.ids.name(4)}},
    };
    // The pre-sale column goes in family by family; the after-sale and complaint ones go in row by
    // row.
    table += kPreSale.names.controls() + kPreSale.ids.controls() + kPreSale.links.controls();
    return table + rowByRow(kAfterSale) + rowByRow(kComplaints);
}

ControlTable controls()
{
    const QString picture = QStringLiteral("图片框1"), icons = QStringLiteral("分组框3");
    // The scratch box is hidden inside the picture box, and the hidden link markers sit at the
    // form's origin; all three are read back by name in keepChatAddress.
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
        // The link markers of the chat code: hidden, kept as controls that scripts set by name.
        {K::Edit, kStartMarker, {0, 0, 10, 10}, QStringLiteral("<a target=\"_blank\" href=\""), ControlRow::Hidden},
        {K::Edit, kEndMarker, {0, 0, 10, 10}, QStringLiteral("8\"><img"), ControlRow::Hidden},
    };
    // Buttons, left to right: preview, avatar material, clear all, clear IDs, generate, each 90 ×
    // 32.
    return table + avatarControls() + contactControls()
           + buttonBar({490, 384}, 96,
                       {bar::preview(), {QStringLiteral("按钮3"), QStringLiteral("客服头像素材")},
                        {kClearAll, QStringLiteral("清除内容")}, {kClearIds, QStringLiteral("清除旺旺")},
                        bar::generate()},
                       QSize(90, 32));
}

// "清除内容" also empties the avatar-background and online-icon boxes, beyond the rows marked
// clearedBy(kClearAll). "清除旺旺" asks its own question and clears only the rows marked with
// kClearIds.
EffectWindow::Design design()
{
    return {.id = WindowId::ServiceBarPortraits,
            .title = QStringLiteral("950客服条制作（美女头像）"),
            .demonstration = Demonstration(310),
            .size = QSize(976, 428),
            .controls = controls(),
            .clears = {{.question = QStringLiteral("是否要清除所有内容？"),
                        .fields = {kAvatarBackground, kOnlineIcon},
                        .button = kClearAll},
                       {.question = QStringLiteral("是否要清旺旺号？"), .button = kClearIds}},
            .rows = kRows};
}

} // namespace

ServiceBarPortraitsWindow::ServiceBarPortraitsWindow(Services &services, const WindowHost *host)
    : StatusCaptureWindow(services, host, design())
{
    form().get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::servicePortraits({955, 88}));
    EffectKit &p = kit();
    // Registers a focus-lost handler on one ID box that captures the page-style status and passes
    // it, with that row's link field, to keepChatAddress. id and link are copied into the
    // handlers, which outlive this loop; p is used only while watch runs.
    const auto watch = [this, &p](const QString &id, const QString &link) {
        p.onFocusLost(id, [this, id, link] {
            captureFor(id, StatusCapture::kPageStyle, [this, link](const QString &status) { keepChatAddress(link, status); });
        });
    };
    // Rows run from each family's firstNumber, so the complaints watch rows 4 and 5: 6 + 3 + 2 =
    // 11 ID boxes in all.
    for (const Contacts &c : {kPreSale, kAfterSale, kComplaints})
        for (int k = 0; k < c.ids.family.count; ++k) {
            const int n = c.ids.family.firstNumber + k;
            watch(c.ids.name(n), c.links.name(n));
        }
    // "客服头像素材": the avatars the program installs, or an agent's download page.
    const MaterialLink avatars = host ? host->avatarMaterial() : MaterialLink{};
    // Whether the button is enabled is decided from the host's avatar material; a null host gives
    // an empty MaterialLink.
    materials::enableButton(form().widget(QStringLiteral("按钮3")), avatars, QStringLiteral("客服头像素材"),
                            materials::kAvatarsKey);
    p.onClick(QStringLiteral("按钮3"), [this, avatars] { offerAvatars(avatars); });
}

void ServiceBarPortraitsWindow::keepChatAddress(const QString &linkField, const QString &status)
{
    // The page's code goes to the scratch box, where the markers that cut the chat address out of
    // it live too.
    EffectKit &p = kit();
    // The status has to be in the scratch box first, because the extraction reads it back from
    // there.
    p.setText(kScratch, status);
    // The start and end markers come from the hidden marker boxes, so the cut follows whatever
    // those boxes hold.
    p.setText(linkField, statuscode::extractLink(p.text(kScratch), p.text(kStartMarker), p.text(kEndMarker)));
}

void ServiceBarPortraitsWindow::offerAvatars(const MaterialLink &avatars)
{
    // For local material the note asks only to upload it; otherwise it asks to download it first.
    const QString note = avatars.isLocal() ? QStringLiteral("把头像素材上传到图片空间,替换软件中的图片地址.")
                                           : QStringLiteral("下载头像素材后上传到图片空间,替换软件中的图片地址.");
    materials::offer(kit().services(), this, avatars, QStringLiteral("下载头像素材"), QStringLiteral("客服头像素材"), note);
}

QString ServiceBarPortraitsWindow::templatePath() const { return QStringLiteral("service-bar/portraits.html"); }

SubstitutionList ServiceBarPortraitsWindow::substitutions() const
{
    const EffectKit &p = kit();
    // Index 1 is 白色背景, the second entry; any other index gives a transparent bar.
    const bool white = form().get<QComboBox>(QStringLiteral("组合框_颜色"))->currentIndex() == 1;
    SubstitutionList steps{
        {QStringLiteral("头像条底色"), [white] { return white ? QStringLiteral("#FFFFFF") : QStringLiteral("transparent"); }},
        p.fromControl(QStringLiteral("头像底图址"), kAvatarBackground),
        p.fromControl(QStringLiteral("在线图标图址"), kOnlineIcon),
    };
    // The three fixed steps come first, then the row steps in kRows order.
    return steps + rowSteps();
}
