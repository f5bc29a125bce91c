#pragma once

#include "Branding.h"
#include "ServiceAddresses.h"
#include "WindowRegistry.h"
#include "ui/EditedWindows.h"
#include "ui/ControlForm.h"
#include "ui/WindowHost.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class EffectKit;
class FullscreenCarouselEditor;
class LivePreviewWindow;
class QMenu;
class Services;
class WindowMemory;

// The one main window: the flagship editor on its first page, the effect catalogue on the other
// two, the branding texts around them and the shop address that every effect window takes over.
// Closing it ends the program.
class MainWindow final : public QWidget, public WindowHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    static const QString kDesignTitle;
    // The tooltip of "降权查询" while the branding file names no demotion-check page.
    static QString demotionCheckMissingText();
    // What the live preview's title calls the flagship page's effect.
    static const QString kFlagshipName;

    MainWindow(Services &services, const Branding &branding,
               const ServiceAddresses &serviceAddresses = ServiceAddresses::builtIn());
    ~MainWindow() override;

    ControlForm &form() { return m_form; }
    EffectKit &flagship() { return *m_flagship; }
    WindowRegistry &registry() { return m_registry; }
    // Where the demonstration server, the tracking service and the status-code page are.
    const ServiceAddresses &serviceAddresses() const { return m_serviceAddresses; }

    QString titleSuffix() const override;
    QString statusCodePage() const override { return m_serviceAddresses.statusPage; }
    MaterialLink arrowMaterial() const override { return m_serviceAddresses.arrows; }
    MaterialLink avatarMaterial() const override { return m_serviceAddresses.avatars; }
    QString shopAddress() const override;
    QString contactName() const override;
    QString demonstrationServer() const override;
    // Opens "实时预览" (or brings it back) following `window`: an effect window, or this window
    // for the flagship page. A preview opened anew stands beside the window.
    void openLivePreview(QWidget *window) const override;
    // What the live preview follows, or would follow when opened from the top bar.
    QWidget *editedWindow() const { return m_edited.current(); }
    // The live preview window, nullptr until it was first opened.
    LivePreviewWindow *livePreview() const;
    // The flagship's code for its inputs now, as "生成代码" gives it, without the clipboard.
    QString flagshipCode() const;
    // The branding's customer-service link, as the main window holds it.
    QString serviceLink() const;

    // Clicks a catalogue button's action: opens its window and runs the button's after-open steps.
    QWidget *openFromCatalogue(const QString &button);

    // Every window's inputs, kept across closing and in projects.
    WindowMemory &memory() { return *m_memory; }
    // The "项目" menu of the top bar: 新建 / 打开… / 保存 / 另存为… / 最近的项目.
    QMenu *projectMenu() const { return m_projectMenu; }
    // Where the project menu asks for a file: `save` for a file to write. Empty: cancelled. The
    // default is the desktop's file dialog.
    using FileChooser = std::function<QString(bool save, const QString &suggestion)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // The menu's steps, each with its messages: a project that cannot be opened or saved is said
    // so, and unsaved changes are asked about (保存/不保存/取消) before they would be dropped.
    bool newProject();
    bool openProject(const QString &path = {});
    bool saveProject();
    bool saveProjectAs();
    // Asks about unsaved project changes; false: the user chose 取消 (or saving failed).
    bool settleUnsavedProject();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // True when `failure` is empty; otherwise says it to the user and gives false.
    bool projectDone(const QString &failure);
    void buildControls();
    void applyBranding(const Branding &branding);
    void applyPageLayout(int page);
    void wireCatalogue();
    void wireProjects();
    void fillRecentMenu();
    void updateTitle();
    void wireLinks();
    void wireLivePreview();
    // Points the live preview at `window` when it is one the preview can follow.
    void followInLivePreview(QWidget *window) const;
    // `window` (an effect window, or this one for the flagship) was edited or came forward.
    void edited(QWidget *window);

    Services &m_services;
    const ServiceAddresses m_serviceAddresses;
    ControlForm m_form{this};
    EffectKit *m_flagship = nullptr;
    FullscreenCarouselEditor *m_editor = nullptr;
    WindowRegistry m_registry;
    // The effect window (or this window's flagship page) edited last, and the live preview
    // following it.
    EditedWindows m_edited{this};
    mutable QPointer<LivePreviewWindow> m_livePreview;
    WindowMemory *m_memory = nullptr;
    QMenu *m_projectMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    FileChooser m_chooseFile;
    QString m_baseTitle;
};
