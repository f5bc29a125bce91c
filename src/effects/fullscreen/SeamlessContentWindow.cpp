/*
 * Builds the seamless-content window from a fixed control table: size fields and a multi-line box
 * for pasted code. A clear button empties that box and records an undo step. On generation, four
 * placeholders are filled straight from the controls.
 */
#include "SeamlessContentWindow.h"

#include "gen/Constants.h"

namespace {

using K = ControlRow::Kind;
// The code box's name, used by the table, the clear handler and the substitutions alike.
const QString kCode = QStringLiteral("编辑框_插入代码");

ControlTable controls()
{
    return {
        {K::Label, {}, {12, 14, 44, 16}, "模板宽"},
        {K::Edit, "编辑框_宽", {60, 10, 56, 24}, "950"},
        {K::Label, {}, {120, 14, 20, 16}, "px"},
        {K::Label, {}, {160, 14, 44, 16}, "模板高"},
        {K::Edit, "编辑框_高", {208, 10, 56, 24}, "480"},
        {K::Label, {}, {268, 14, 20, 16}, "px"},
        {K::Label, {}, {308, 14, 58, 16}, "向上移动"},
        {K::Edit, "编辑框_移动", {370, 10, 56, 24}, "20"},
        {K::Label, {}, {430, 14, 20, 16}, "px"},
        {K::Label, {}, {12, 46, 80, 16}, "插入代码："},
        {K::MultiEdit, kCode, {12, 66, 716, 250},
         QStringLiteral("<p><img src=\"%1\" /></p>").arg(constants::samplePicture(constants::Sample::Slide, 1))},
        {K::Label, "透明标签1", {12, 326, 460, 16}, "备注：模板高 + 向上移动 = 实际模板的高度"},
        {K::Label, "透明标签2", {12, 348, 460, 40}, "备注：此功能针对静态模板所开发。如加入特效代码可能效果会失效。"},
        {K::Button, "按钮_清除内容", {556, 328, 80, 32}, "清除内容"},
        {K::Button, "按钮生成代码1", {642, 328, 86, 32}, "生成代码"},
    };
}

} // namespace

SeamlessContentWindow::SeamlessContentWindow(Services &services, const WindowHost *host)
    : EffectWindow(services, host, {WindowId::SeamlessContent, QSize(740, 396), controls(), {}, {}, QStringLiteral("按钮生成代码1")})
{
    // Clearing asks nothing here: the pasted code goes at once, and Ctrl+Z brings it back.
    kit().onClick(QStringLiteral("按钮_清除内容"), [this] {
        // The old text is read before clearing so it can go into the undo step; an already empty
        // box pushes no step.
        const QString was = kit().text(kCode);
        kit().setText(kCode, QString());
        if (!was.isEmpty())
            kit().pushUndo({{kCode, was}}, true);
    });
}

QString SeamlessContentWindow::templatePath() const { return QStringLiteral("seamless/wrapper.html"); }

// Each value passes as typed; with the defaults the module is 480 + 20 = 500 pixels high, as the
// note under the box says.
SubstitutionList SeamlessContentWindow::substitutions() const
{
    const EffectKit &p = kit();
    return {
        p.fromControl(QStringLiteral("模板宽度"), QStringLiteral("编辑框_宽")),
        p.fromControl(QStringLiteral("模板高度"), QStringLiteral("编辑框_高")),
        p.fromControl(QStringLiteral("向上移动"), QStringLiteral("编辑框_移动")),
        p.fromControl(QStringLiteral("插入的代码"), kCode),
    };
}
