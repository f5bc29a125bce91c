#pragma once

#include "platform/ProgramFiles.h"
#include "ui/Materials.h"

#include <QList>
#include <QString>

class IniFile;

// The outside services the program talks to and the materials it offers. An agent (or a test
// setup) points the program at them in the optional section "服务" of the branding file. The
// program knows no demonstration server, tracking service or demotion-check page of its own: until
// the branding file names one, that address is empty and the feature says so (or works without it).
struct ServiceAddresses
{
    // Base address of the demonstration server, without a trailing "/"; demonstrations live
    // under "/xiaoguoyanshi/" on it. Empty: "预览效果" shows a demonstration made on this machine.
    QString demoServer;
    // The parcel-tracking service; its query ("?id=…") is appended to this address. Empty: a
    // query says that no service is set and asks nothing.
    QString tracking;
    // The program's access key at the tracking service.
    QString trackingKey;
    // The page that checks whether a shop has been demoted in search. Empty: "降权查询" is off.
    QString demotionCheck;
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
    // non-empty value: an empty value keeps the built-in one. A material's password comes with
    // its address: a built-in material has none.
    static ServiceAddresses from(const IniFile &ini, const QString &materials = programFiles::materialsDirectory());
};
