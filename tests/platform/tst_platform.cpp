// The real services where the desktop lets them down.
#include "platform/QtServices.h"

#include <QUrl>
#include <QtTest>

namespace {

// The real services on a desktop without a program for any address; the message box they show
// is recorded instead of shown.
class DesktopWithoutBrowser : public QtServices
{
public:
    int message(const Message &message, QWidget *) override
    {
        shown << message;
        return Ok;
    }
    QList<Message> shown;
    QList<QUrl> launched;

protected:
    bool launch(const QUrl &url) override
    {
        launched << url;
        return false;
    }
};

} // namespace

class TestPlatform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noBrowserSaysSo();
};

void TestPlatform::noBrowserSaysSo()
{
    DesktopWithoutBrowser services;
    services.openAddress(QStringLiteral("http://lihesoft.taobao.com/"));
    QCOMPARE(services.launched, QList<QUrl>{QUrl(QStringLiteral("http://lihesoft.taobao.com/"))});
    QCOMPARE(services.shown.size(), 1);
    QCOMPARE(services.shown[0].title, QStringLiteral("信息："));
    QCOMPARE(services.shown[0].text, QtServices::cannotOpenText(QStringLiteral("http://lihesoft.taobao.com/")));
    QVERIFY(services.shown[0].text.contains(QStringLiteral("http://lihesoft.taobao.com/")));
    QCOMPARE(services.shown[0].buttons, MessageButtons::Ok);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
