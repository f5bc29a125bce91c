#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;
class Services;

// Fetches the picture at an address a user typed, for a box of ours to show. Only a plain web
// address (see webAddress::isPlain) is fetched; anything else, and every failure, gives empty
// bytes, which a box shows as nothing. `shown` runs once, at once or when the bytes have
// arrived, unless `context` is destroyed first; `why` is empty when the bytes arrived (or the
// address is empty), and otherwise says what went wrong, for the box's note (PictureBox::showFetched).
void fetchPicture(Services &services, const QString &address, QObject *context,
                  std::function<void(const QByteArray &bytes, const QString &why)> shown);
