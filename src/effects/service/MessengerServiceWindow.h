#pragma once

#include "effects/EffectWindow.h"

// "旺旺在线客服代码生成": the marketplace's own messenger status-code page in an embedded browser,
// placed so that its form fills the window; the shop owner makes the code there. Offline, a note of
// ours says that the page could not be reached.
class MessengerServiceWindow final : public EffectWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MessengerServiceWindow)
public:
    MessengerServiceWindow(Services &services, const WindowHost *host);

    static const QString kUnreachable;
};
