#pragma once

#include <QString>

class QWidget;
class Services;

// A material the program offers to shop owners (arrow pictures, service avatars, the gifts): where
// it is, either a file or folder the program installed or an address an agent gives in the
// branding file, and the password of its archive, if it is one.
struct MaterialLink
{
    QString address; // empty: the material exists nowhere
    QString password;

    bool exists() const { return !address.trimmed().isEmpty(); }
    // A file or folder on this machine rather than an address on the web.
    bool isLocal() const;
};

namespace materials {

// The keys of the branding file's section "服务" that give the materials' addresses (and their
// archives' passwords) in place of the installed ones.
inline const QString kArrowsKey = QStringLiteral("箭头素材：");
inline const QString kArrowsPasswordKey = QStringLiteral("箭头素材密码：");
inline const QString kAvatarsKey = QStringLiteral("头像素材：");
inline const QString kGiftPasswordKey = QStringLiteral("赠品解压密码：");
inline QString giftKey(int row) { return QStringLiteral("赠品%1：").arg(row); }         // rows 1 to 4
inline QString giftCodeKey(int row) { return QStringLiteral("赠品%1提取码：").arg(row); } // the share's code

// The tooltip of a material button that has nothing to open: which material is missing, and the
// key of the branding file's section "服务" that would give its address.
QString missingText(const QString &what, const QString &key);

// Enables `button` when `link` leads somewhere; otherwise disables it with missingText().
void enableButton(QWidget *button, const MaterialLink &link, const QString &what, const QString &key);

// Asks before opening `link` (OK and Cancel, titled `title`) and opens it on OK: an archive on the
// web with its password, or the folder of our installed material with its place. `note`, when
// given, says what to do with the material and comes first.
void offer(Services &services, QWidget *parent, const MaterialLink &link, const QString &title,
           const QString &what, const QString &note = {});

} // namespace materials
