#pragma once

#include "gen/Substitution.h"
#include "ui/EffectKit.h"
#include "ui/ControlForm.h"
#include "ui/WindowId.h"

#include <QJsonObject>
#include <QWidget>

class Services;
class WindowHost;

// Base of every effect window: a fixed-size modeless window without parent whose controls come
// from one table. On creation it composes its title from its identity's design title and the
// host's branding, builds its controls with the hidden code box, fills its link fields with the
// host's shop address, and wires the steps every effect shares: "生成代码" (the template of
// templatePath() filled by substitutions()), the declared clear-data buttons and "预览效果" (the
// identity's demonstration). A subclass declares its table and wires only its own rules.
class EffectWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EffectWindow)
public:
    // A button that empties fields after a Yes/No question.
    struct ClearData
    {
        QString question;
        QString title; // empty: the default message title
        QStringList fields;
        QString button = QStringLiteral("按钮_清除数据");
    };

    struct Design
    {
        WindowId id;
        QSize size;
        ControlTable controls;
        QStringList linkFields = {}; // receive the shop address on creation
        QList<ClearData> clears = {};
        // The button that generates; the base wires it unless `wiresGenerate` is false (the
        // window generates in its own way).
        QString generateButton = QStringLiteral("按钮_生成代码");
        bool wiresGenerate = true;
    };

    EffectWindow(Services &services, const WindowHost *host, const Design &design);

    WindowId id() const { return m_id; }
    // The button that generates the code, wherever it is wired.
    QString generateButton() const { return m_generateButton; }
    QString designTitle() const { return ::designTitle(m_id); }
    ControlForm &form() { return m_form; }
    const ControlForm &form() const { return m_form; }
    EffectKit &kit() { return *m_kit; }
    const EffectKit &kit() const { return *m_kit; }

    // The template of the variant the inputs choose now ("picture-carousel/arrows/5.html"), and
    // the steps that fill it, in order. Empty for windows that generate in their own way.
    virtual QString templatePath() const { return {}; }
    virtual SubstitutionList substitutions() const { return {}; }
    // "生成代码": the chosen template through the steps, onto the clipboard.
    virtual void generate();
    // The code "生成代码" gives for the inputs now, without the clipboard, notice or message.
    QString code() const;
    // The code for the inputs the window was designed with (its table's texts, choices and checks,
    // the host's shop address in its link fields), whatever the inputs hold now; the inputs are
    // left as they are.
    QString designCode();

    // The inputs the window showed when it was made, before anything was typed or restored:
    // taken once, by keepDesignInputs() (which whoever opens windows calls right after making
    // one) or at the first call.
    void keepDesignInputs();
    QJsonObject designInputs();
    // "恢复默认值": after a Yes to its question, every input takes its design value again; the
    // window's undo ("撤销清除", Ctrl+Z) brings back what it held. Returns whether it was done.
    bool resetToDesign();

    // Composes the window title from the design title and the host's branding suffix.
    static QString composeTitle(const QString &designTitle, const WindowHost *host);

private:
    void wireDemonstration(const WindowHost *host);
    void wireLivePreview(const WindowHost *host);

    WindowId m_id;
    QString m_generateButton;
    ControlForm m_form{this};
    EffectKit *m_kit;
    ControlTable m_design;
    QStringList m_linkFields;
    const WindowHost *m_host;
    QJsonObject m_designInputs;
    bool m_designKept = false;
};

// The question "恢复默认值" asks.
QString resetQuestion();
