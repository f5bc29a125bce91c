#pragma once

#include "ui/Materials.h"
#include "ui/ControlForm.h"

#include <QList>
#include <QWidget>

class Services;

// The free materials offered to shop owners: the ones the program installs (a folder or a page
// on this machine) or an agent's shared archives on the web.
struct GiftDownloads
{
    QString archivePassword;   // unpacks every archive; empty when the gifts are no archives
    QList<MaterialLink> shares; // in the order of the window's rows; a share's password is its extraction code
};

// "赠品下载": four download rows, each opening its (editable) address, and the archive password in a field that
// always shows it, however it is typed over. A row whose field is empty has nothing to open: its "下载" is
// disabled and says why. Without an archive password the password note and field are not shown.
class GiftDownloadsWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GiftDownloadsWindow)
public:
    GiftDownloadsWindow(Services &services, const GiftDownloads &downloads);

private:
    ControlForm m_form{this};
};
