#pragma once

// A main window on fake services, with the windows of its catalogue opened as a user opens them,
// and small pictures for the fake HTTP answers.

#include "app/Branding.h"
#include "app/Catalogue.h"
#include "app/MainWindow.h"
#include "platform/FakeServices.h"
#include "support/Driving.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace driving {

// A PNG of one colour.
inline QByteArray pngBytes(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Services of the tests' own: the program names no demonstration server, tracking service or
// demotion-check page of its own, so a test that reaches one names it here. Nothing answers at
// these addresses unless the test's services do.
inline ServiceAddresses testServiceAddresses()
{
    ServiceAddresses addresses = ServiceAddresses::builtIn();
    addresses.demoServer = QStringLiteral("http://demo.example.invalid");
    addresses.tracking = QStringLiteral("http://tracking.example.invalid/");
    addresses.trackingKey = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    addresses.demotionCheck = QStringLiteral("http://demotion.example.invalid/check");
    return addresses;
}

// The catalogue buttons that open the window, in the catalogue's order; none for a window that
// only the main window's own buttons open.
inline QStringList catalogueButtons(WindowId id)
{
    QStringList buttons;
    for (const CatalogueEntry &entry : catalogue())
        if (entry.window == id)
            buttons << entry.button;
    return buttons;
}

// Opens the window as a user first meets it: through its first catalogue button, or, for a window
// no catalogue button opens, as the main window opens it. Null when the window is not built.
inline QWidget *openWindow(MainWindow &main, WindowId id)
{
    const QStringList buttons = catalogueButtons(id);
    return buttons.isEmpty() ? main.registry().open(id) : main.openFromCatalogue(buttons.first());
}

struct CatalogueFixture
{
    FakeServices services;
    MainWindow main{services, Branding::makers(), testServiceAddresses()};

    // The window behind a catalogue button, made the active window: focus events, which the
    // picture checks and previews live on, reach only the active window.
    QWidget *open(const QString &button)
    {
        QWidget *window = main.openFromCatalogue(button);
        if (!window)
            qFatal("%s opens nothing", qUtf8Printable(button));
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qFatal("%s: window not active", qUtf8Printable(button));
        return window;
    }

    // Clicks the generate button and returns what it put on the clipboard (empty: nothing).
    QString generate(QWidget *window, const QString &button = QStringLiteral("按钮_生成代码"))
    {
        services.clipboard.clear();
        click(window, button);
        return services.clipboard;
    }
};

} // namespace driving
