#include "GiftDownloadsWindow.h"

#include "platform/Services.h"
#include "ui/WindowId.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using K = ControlRow::Kind;

const QString kTabs = QStringLiteral("高级选择夹1");
const QString kPage = QStringLiteral("高级选择夹1.页0");
const QString kPassword = QStringLiteral("编辑框21");

// One download row of the page: caption, address, "下载", the code's caption and the code.
struct Row
{
    int y;
    QString label;
    QString caption;
    QString address;
    QString button;
    QString code;
};

const QList<Row> &rows()
{
    static const QList<Row> table{
        {34, "透明标签26", "淘宝营销全集（绝密）：", "编辑框24", "按钮12", "编辑框4"},
        {61, "透明标签8", "1329款背景（花边背景+精选背景+综合）：", "编辑框7", "按钮4", "编辑框8"},
        {89, "透明标签6", "团购秒杀518套：", "编辑框6", "按钮3", "编辑框25"},
        {117, "透明标签1", "淘宝开店超级详细基础教程：", "编辑框1", "按钮1", "编辑框2"},
    };
    return table;
}

ControlTable controls(const GiftDownloads &downloads)
{
    ControlTable table{
        {K::Shape, "外形框2", {-1, 0, 848, 24}},
        {K::Label, "透明标签23", {280, 4, 262, 16}, "注意：下载所有赠品的压缩包(解压密码)统一为：", 0, "外形框2"},
        {K::Edit, kPassword, {544, 3, 40, 16}, downloads.archivePassword, 0, "外形框2"},
        {K::Label, "透明标签22", {656, 195, 175, 16}, "注意：所有赠品均不提供售后。"},
        {K::Tabs, kTabs, {10, 40, 814, 150}},
        {K::Page, kPage, {}, "好评赠品", 0, kTabs},
    };
    for (qsizetype i = 0; i < rows().size(); ++i) {
        const Row &row = rows()[i];
        const MaterialLink share = downloads.shares.value(i);
        table.append({K::Label, row.label, {4, row.y, 250, 20}, row.caption, 0, kPage});
        table.append({K::Edit, row.address, {262, row.y, 395, 20}, share.address, 0, kPage});
        table.append({K::Button, row.button, {659, row.y, 37, 18}, "下载", 0, kPage});
        table.append({K::Label, {}, {703, row.y, 58, 20}, "提取密码：", 0, kPage});
        table.append({K::Edit, row.code, {762, row.y, 34, 20}, share.password, 0, kPage});
    }
    return table;
}

} // namespace

GiftDownloadsWindow::GiftDownloadsWindow(Services &services, const GiftDownloads &downloads) : QWidget(nullptr)
{
    setWindowTitle(designTitle(WindowId::GiftDownloads));
    setFixedSize(841, 255);
    m_form.build(controls(downloads));

    int number = 0;
    for (const Row &row : rows()) {
        ++number;
        auto *caption = m_form.get<QLabel>(row.label);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QString field = row.address;
        auto *button = m_form.get<QPushButton>(row.button);
        connect(button, &QPushButton::clicked, this,
                [this, &services, field] { services.openAddress(controlText(m_form.widget(field))); });
        // Whatever the field holds is opened; an empty field has nothing to open.
        QString gift = row.caption;
        gift.chop(1); // the caption's closing colon
        auto follow = [button, gift, number](const QString &address) {
            materials::enableButton(button, {address, {}}, QStringLiteral("“%1”").arg(gift), materials::giftKey(number));
        };
        auto *address = m_form.get<QLineEdit>(field);
        connect(address, &QLineEdit::textChanged, this, follow);
        follow(address->text());
    }

    // Whatever is typed over the password, the field shows the password again at once; it can still be
    // selected and copied.
    auto *password = m_form.get<QLineEdit>(kPassword);
    const QString archivePassword = downloads.archivePassword;
    connect(password, &QLineEdit::textChanged, this, [password, archivePassword](const QString &text) {
        if (text != archivePassword)
            password->setText(archivePassword);
    });
    // Gifts that are no archives need no password: then neither the note nor the field is shown.
    const bool archives = !archivePassword.isEmpty();
    password->setVisible(archives);
    m_form.widget(QStringLiteral("透明标签23"))->setVisible(archives);
    if (archives)
        password->setFocus();
}
