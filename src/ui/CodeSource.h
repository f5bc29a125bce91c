#pragma once

#include <QString>

class QWidget;

// A set of inputs and the code they give: an effect window, or the main window's flagship page.
// The live preview follows one and asks it for its code; the main window keeps them in the order
// they were edited.
class CodeSource
{
public:
    virtual ~CodeSource() = default;
    // The inputs: every edit box, list, radio button, check box and colour picker under this
    // widget. The source lives as long as it.
    virtual QWidget *codeInputs() const = 0;
    // The code "生成代码" gives for the inputs now, without the clipboard, notice or message.
    virtual QString currentCode() const = 0;
    // The template the code is made from, before the inputs fill it.
    virtual QString codeTemplate() const = 0;
    // What the owner calls the effect ("图片轮播（方向箭头）").
    virtual QString effectName() const = 0;
};
