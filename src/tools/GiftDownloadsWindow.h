#pragma once

#include "ui/NamedControls.h"

#include <QList>
#include <QWidget>

class Services;

// The free downloads offered to shop owners: shared archives on a public cloud drive.
struct GiftDownloads
{
    struct Share
    {
        QString address;
        QString code; // the share's extraction code
    };
    QString archivePassword; // unpacks every archive
    QList<Share> shares;     // in the order of the window's rows

    static GiftDownloads builtIn();
};

// "赠品下载": four download rows, each opening its (editable) address in the browser, and the archive password in
// a field that always shows it, however it is typed over.
class GiftDownloadsWindow : public QWidget
{
    Q_OBJECT
public:
    GiftDownloadsWindow(Services &services, const GiftDownloads &downloads = GiftDownloads::builtIn());

private:
    NamedControls m_named{this};
};
