#pragma once

#include <QPixmap>

// The mock-ups at the top of the customer-service bar windows: what the finished bar looks like.
namespace drawings {

// The 950 bar: notice line, service-centre picture, two columns of contacts with status icons,
// the follow-us button and the group number.
QPixmap serviceBar(QSize size);
// The avatar bar: the online icon, then eleven contacts with round avatars in three groups.
QPixmap servicePortraits(QSize size);

} // namespace drawings
