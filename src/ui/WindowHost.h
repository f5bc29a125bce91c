#pragma once

#include "Materials.h"

#include <QString>

class QWidget;

// What an effect window takes over from the main window when it is created: the branding suffix
// of its title and the shop address for its link fields.
class WindowHost
{
public:
    virtual ~WindowHost() = default;
    // The captions of the main window's software-name, contact and closing-bracket labels, joined.
    virtual QString titleSuffix() const = 0;
    // Address of the marketplace's messenger status-code page; empty where there is none.
    virtual QString statusCodePage() const { return {}; }
    // The current text of the main window's shop address.
    virtual QString shopAddress() const = 0;
    // The branding's contact name on the messenger.
    virtual QString contactName() const = 0;
    // Base address of the demonstration server.
    virtual QString demonstrationServer() const = 0;
    // The arrow pictures of the carousel windows' "箭头素材" and the avatars of "客服头像素材":
    // the installed materials, or an agent's addresses; none where the host has none.
    virtual MaterialLink arrowMaterial() const { return {}; }
    virtual MaterialLink avatarMaterial() const { return {}; }
    // Opens the live preview ("实时预览") following `window` (an effect window or the main window).
    virtual void openLivePreview(QWidget *window) const = 0;
};
