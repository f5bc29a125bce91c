/*
 * Looks up one parcel by number and courier and appends the route records that a tracking service
 * returns. A query passes a per-window busy guard, checks that a service is set and a number
 * typed, then sends a GET through Services. The reply comes back to showReply, which rejects
 * failures and non-answers before showRecords parses and lists it. The list is never cleared, so
 * each query's rows go below those of earlier queries.
 */
#include "ParcelTrackingWindow.h"

#include "Couriers.h"
#include "TrackingReply.h"
#include "platform/HttpClient.h"
#include "platform/Services.h"
#include "ui/BusyGuard.h"
#include "ui/ServiceKeys.h"
#include "ui/WindowId.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

using K = ControlRow::Kind;

ControlTable controls()
{
    // The combo lists the names from couriers() in order. A query maps the shown name back to its
    // code with courierCode, which gives an empty code for an unmatched name.
    QStringList names;
    for (const Courier &courier : couriers())
        names << courier.name;
    ControlRow combo{K::Combo, "快递", {253, 18, 121, 20}, {}, 0, "分组框1", names, 0};
    return {
        {K::Group, "分组框1", {1, 1, 458, 50}, "快递信息"},
        {K::Label, "标签1", {8, 18, 48, 20}, "快递单号", 0, "分组框1"},
        {K::Edit, "快递单号", {59, 18, 159, 20}, {}, 0, "分组框1"},
        {K::Label, "标签2", {226, 16, 25, 24}, "快递", 0, "分组框1"},
        combo,
        {K::Button, "按钮1", {381, 14, 66, 27}, "查询", 0, "分组框1"},
        {K::Group, "分组框2", {1, 51, 458, 231}, "记录"},
        {K::ListView, "记录", {5, 14, 448, 212}, {}, 0, "分组框2", {"时间", "地点和跟踪进度"}},
    };
}

// Every character outside the unreserved ASCII set becomes %XX of its UTF-8 bytes, so the result
// is plain ASCII and fromLatin1 reads it back unchanged.
QByteArray encoded(const QString &text) { return QUrl::toPercentEncoding(text); }

} // namespace

ParcelTrackingWindow::ParcelTrackingWindow(Services &services, const QString &service, const QString &key)
    : QWidget(nullptr), m_services(services), m_service(service), m_key(key)
{
    setWindowTitle(designTitle(WindowId::ParcelTracking));
    setFixedSize(466, 313);
    m_form.build(controls());

    auto *records = m_form.get<QTreeWidget>(QStringLiteral("记录"));
    // With stretching off, the two fixed widths hold: 135 + 309 = 444, within the 448-pixel view.
    records->header()->setStretchLastSection(false);
    records->setColumnWidth(0, 135);
    records->setColumnWidth(1, 309);

    auto *button = m_form.get<QPushButton>(QStringLiteral("按钮1"));
    button->setDefault(true);
    if (m_service.trimmed().isEmpty())
        button->setToolTip(noServiceTip());
    connect(button, &QPushButton::clicked, this, &ParcelTrackingWindow::query);
    connect(m_form.get<QLineEdit>(QStringLiteral("快递单号")), &QLineEdit::returnPressed, this,
            &ParcelTrackingWindow::query);
}

namespace {

QString howToSetTracking()
{
    return serviceKeys::howToSet(serviceKeys::kTracking, QStringLiteral("查询服务的地址"), serviceKeys::kTrackingAccess,
                                 QStringLiteral("访问密钥"));
}

} // namespace

QString ParcelTrackingWindow::noServiceText()
{
    return QStringLiteral("没有设置快递查询服务，无法查询。\n") + howToSetTracking();
}

QString ParcelTrackingWindow::noServiceTip() { return QStringLiteral("没有设置快递查询服务。") + howToSetTracking(); }

// The service address is used as given, with "?id=" appended; the key, code and number are
// encoded. A number "A&1 2" goes out as nu=A%261%202.
QString ParcelTrackingWindow::queryAddress(const QString &service, const QString &key, const QString &code,
                                           const QString &number)
{
    // The number is the user's text: encoded, so that "&", "#" or blanks in it stay inside "nu".
    return service + QStringLiteral("?id=") + QString::fromLatin1(encoded(key)) + QStringLiteral("&com=")
           + QString::fromLatin1(encoded(code)) + QStringLiteral("&nu=") + QString::fromLatin1(encoded(number))
           + QStringLiteral("&type=html|text|json");
}

void ParcelTrackingWindow::query()
{
    // Held in a shared pointer so the reply callback can keep it. The window stays marked busy
    // until that callback is gone, or until this function returns early. A second call meanwhile
    // fails to acquire and returns without a word.
    auto guard = std::make_shared<BusyGuard>(this);
    if (!guard->acquired())
        return;
    // Without a service there is nobody to ask, whatever the number.
    if (m_service.trimmed().isEmpty()) {
        m_services.message({noServiceText(), QStringLiteral("提示"), MessageButtons::Ok, MessageIcon::Information}, this);
        return;
    }
    const QString code = courierCode(controlText(m_form.widget(QStringLiteral("快递"))));
    const QString number = controlText(m_form.widget(QStringLiteral("快递单号")));
    // Without a number there is nothing to ask: the answer is the same "not found" at once.
    if (number.trimmed().isEmpty())
        return showRecords(QString());
    // The request goes with the window; the guard ignores a second click until the answer.
    m_services.httpGet(queryAddress(m_service, m_key, code, number), this,
                       [this, guard](const HttpReply &reply) { showReply(reply); });
}

// Two kinds of failure end in a warning: the client's own failure text, and a reply that arrived
// but that isTrackingAnswer rejects, such as an overlong reply or a page in neither JSON nor the
// plain record form. An empty reply counts as an answer and ends in the not-found message.
void ParcelTrackingWindow::showReply(const HttpReply &reply)
{
    // A query that failed says why; only an answer of the service can say the parcel is unknown.
    const QString who = QStringLiteral("查询服务");
    QString failure = HttpClient::failureText(reply, who);
    const QString text = HttpClient::textOf(reply);
    if (failure.isEmpty() && !isTrackingAnswer(text))
        failure = QStringLiteral("%1的回复不是快递查询结果，无法读取，请稍后再试。").arg(who);
    if (!failure.isEmpty()) {
        m_services.message({failure, QStringLiteral("提示"), MessageButtons::Ok, MessageIcon::Warning}, this);
        return;
    }
    showRecords(text);
}

void ParcelTrackingWindow::showRecords(const QString &reply)
{
    const QList<TrackingRecord> found = parseTrackingReply(reply);
    auto *records = m_form.get<QTreeWidget>(QStringLiteral("记录"));
    for (const TrackingRecord &record : found) {
        // Giving the tree as parent adds the item as a top-level row owned by the tree.
        auto *row = new QTreeWidgetItem(records, {record.time, record.context});
        row->setToolTip(1, record.context); // a long progress text is cut short in its column
    }
    if (!found.isEmpty()) {
        // Scrolls to the last row, the newest record of this query.
        records->scrollToItem(records->topLevelItem(records->topLevelItemCount() - 1));
        return;
    }
    // Reached alike for an empty number, an empty reply and a reply without records. Rows from
    // earlier queries stay.
    m_services.message({QStringLiteral("未找到您查询的订单号，可能是网络延迟或您输入的单号有误！"),
                        QStringLiteral("提示"), MessageButtons::Ok, MessageIcon::Information},
                       this);
}
