#include "Skin.h"

#include <QApplication>
#include <QFile>
#include <QFont>

namespace skin {

void apply()
{
    QFile sheet(QStringLiteral(":/skin/skin.qss"));
    if (!sheet.open(QIODevice::ReadOnly))
        return; // without the skin the windows keep the system's look
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Sans Serif")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

} // namespace skin
