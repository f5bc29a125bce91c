#pragma once

#include "platform/ProgramFiles.h"
#include "ui/Materials.h"

#include <QList>
#include <QString>

class IniFile;

// The outside services the program talks to and the materials it offers. The built-in values are
// ours; an agent (or a test setup) may point them elsewhere in the optional section "服务" of the
// branding file.
struct ServiceAddresses
{
    // Base address of the demonstration server, without a trailing "/"; demonstrations live
    // under "/xiaoguoyanshi/" on it.
    QString demoServer;
    // The parcel-tracking service; its query ("?id=…") is appended to this address.
    QString tracking;
    // The program's access key at the tracking service.
    QString trackingKey;
    // The marketplace's messenger status-code page.
    QString statusPage;

    // The materials: built in, the folders and files the program installs under
    // share/qihui/materials; a material that is not installed has no address.
    MaterialLink arrows;  // "箭头素材": arrows/
    MaterialLink avatars; // "客服头像素材": avatars/
    // The four rows of "赠品下载", in order; each link's password is the share's extraction code.
    // Built in: the backgrounds/ folder (row 2) and the decoration guide guide.html (row 4); the
    // marketing collection (row 1) and the group-buy templates (row 3) are not ours to ship.
    QList<MaterialLink> gifts;
    QString giftPassword; // unpacks every gift archive; empty: the gifts are not archives

    // `materials` is the installed materials folder (empty: none).
    static ServiceAddresses builtIn(const QString &materials = programFiles::materialsDirectory());
    // The built-in values, each replaced by its key in the section "服务" when that key has a
    // non-empty value: an empty address could not be reached, so it keeps the built-in one. A
    // material's password comes with its address: a built-in material has none.
    static ServiceAddresses from(const IniFile &ini, const QString &materials = programFiles::materialsDirectory());
};
