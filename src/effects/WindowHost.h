#pragma once

#include "preview/ShopContext.h"
#include "ui/Materials.h"

#include <QString>

class EffectWindow;

// What an effect window takes over from the main window when it is created: the branding suffix
// of its title, the shop address for its link fields, the materials, and the live preview.
class WindowHost : public ShopContext
{
public:
    // The captions of the main window's software-name, contact and closing-bracket labels, joined.
    virtual QString titleSuffix() const = 0;
    // Address of the marketplace's messenger status-code page; empty where there is none.
    virtual QString statusCodePage() const { return {}; }
    // The arrow pictures of the carousel windows' "箭头素材" and the avatars of "客服头像素材":
    // the installed materials, or an agent's addresses; none where the host has none.
    virtual MaterialLink arrowMaterial() const { return {}; }
    virtual MaterialLink avatarMaterial() const { return {}; }
    // Opens the live preview ("实时预览") following `window` (F5 in the window).
    virtual void openLivePreview(EffectWindow &window) const = 0;
};
