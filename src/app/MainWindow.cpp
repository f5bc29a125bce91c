#include "MainWindow.h"

#include "ui/drawings/Banners.h"
#include "ui/BarRole.h"
#include "ui/FixedLayout.h"
#include "Catalogue.h"
#include "gen/Constants.h"
#include "EffectWindows.h"
#include "ProjectFile.h"
#include "Skin.h"
#include "WindowMemory.h"
#include "effects/EffectWindow.h"
#include "effects/fullscreen/FullscreenCarouselEditor.h"
#include "gen/Templates.h"
#include "platform/Services.h"
#include "preview/ImageViewer.h"
#include "preview/LivePreviewWindow.h"
#include "ui/EffectKit.h"
#include "ui/InputState.h"
#include "ui/PictureBox.h"
#include "ui/ServiceKeys.h"
#include "ui/TabControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

using K = ControlRow::Kind;
const QString kTabs = QStringLiteral("高级选择夹1");
const QString kShopAddress = QStringLiteral("编辑框_网店地址");
const QString kPages[] = {QStringLiteral("高级选择夹1.页0"), QStringLiteral("高级选择夹1.页1"), QStringLiteral("高级选择夹1.页2")};
// The design texts of the title suffix's first and last parts; the contact name stands between.
const QString kSuffixStart = QStringLiteral("-绮绘工坊V9.89（客服旺旺：");
const QString kSuffixEnd = QStringLiteral("）");

ControlTable frameControls()
{
    return {
        {K::Shape, "外形框1", {0, 0, 829, 20}},
        {K::ClickLabel, "超级按钮_项目", {683, 2, 35, 16}, "项目", 0, "外形框1", {}, -1, "新建、打开、保存项目（整个店铺的全部输入）"},
        {K::Label, "透明标签_项目分隔", {719, 3, 8, 16}, "│", 0, "外形框1"},
        {K::ClickLabel, "超级按钮_主页", {732, 2, 35, 16}, "主页", 0, "外形框1"},
        {K::Label, "透明标签6", {768, 3, 8, 16}, "│", 0, "外形框1"},
        {K::ClickLabel, "超级按钮_客服", {781, 2, 35, 16}, "客服", 0, "外形框1"},
        // The branding's hidden labels stay controls: scripts read them by name. The window keeps
        // the values in members (applyBranding()); the labels only show them.
        {K::Label, "透明标签_软件名", {48, 1, 339, 24}, kSuffixStart, ControlRow::Hidden, "外形框1"},
        {K::Label, "透明标签_联系旺旺", {475, 17, 66, 24}, "旺旺：客服", ControlRow::Hidden, "外形框1"},
        {K::Label, "透明标签_联系旺旺尾括", {445, 0, 22, 24}, kSuffixEnd, ControlRow::Hidden, "外形框1"},
        {K::Shape, "外形框2", {-3, 20, 831, 60}},
        {K::Picture, "图片框2", {21, 1, 315, 55}, {}, 0, "外形框2"},
        {K::Picture, "图片框1", {21, 1, 315, 55}, {}, 0, "外形框2"},
        {K::Label, "标签_代理软件名字", {9, 37, 86, 22}, "苍隼软件", 0, "外形框2"},
        {K::PictureButton, "超级按钮_实时预览", {565, 5, 56, 50}, "实时预览", 0, "外形框2"},
        {K::PictureButton, "超级按钮_降权查询", {630, 5, 56, 50}, "降权查询", 0, "外形框2"},
        {K::PictureButton, "超级按钮_快递查询", {695, 5, 56, 50}, "快递查询", 0, "外形框2"},
        {K::PictureButton, "超级按钮_赠品下载", {760, 5, 56, 50}, "赠品下载", 0, "外形框2"},
        {K::Tabs, kTabs, {19, 88, 791, 490}},
        {K::Page, kPages[0], {}, "→全屏轮播（带缩略图/箭头）←", 0, kTabs},
        {K::Page, kPages[1], {}, "  专业版  ", 0, kTabs},
        {K::Page, kPages[2], {}, "  基础版  ", 0, kTabs},
        {K::Label, "透明标签1", {602, 88, 200, 16}, "安装代码 任一新版浏览器均可"},
        {K::Label, "透明标签_终身用户", {22, 586, 154, 16}, "绮绘工坊·旺铺装修助手"},
        {K::Label, "透明标签2", {307, 586, 160, 16}, "一键生成，复制即用"},
        {K::Label, "透明标签4", {563, 586, 60, 16}, "淘宝地址："},
        {K::Edit, kShopAddress, {623, 586, 186, 16}, "网店地址"},
        {K::Label, "透明标签_客服链接", {381, 0, 536, 16}, {}, ControlRow::Hidden, kPages[1]}, // read by name, as above
    };
}

ControlTable catalogueControls()
{
    ControlTable table;
    for (const CatalogueEntry &entry : catalogue())
        table.append({K::Button, entry.button, {entry.place, QSize(185, 32)}, entry.caption, 0, kPages[entry.page]});
    return table;
}

} // namespace

const QString MainWindow::kFlagshipName = QStringLiteral("全屏轮播");
const QString MainWindow::kDesignTitle = QStringLiteral("绮绘工坊-【全屏轮播】（客服旺旺：");

QString MainWindow::demotionCheckMissingText()
{
    return QStringLiteral("没有设置降权查询页面。") + serviceKeys::howToSet(serviceKeys::kDemotionCheck, QStringLiteral("查询页面的地址"));
}

MainWindow::MainWindow(Services &services, const Branding &branding, const ServiceAddresses &serviceAddresses)
    : QWidget(nullptr), m_services(services), m_serviceAddresses(serviceAddresses)
{
    // The skin (font and dialogs) comes before the controls, so every control starts in it.
    skin::apply();
    setWindowTitle(kDesignTitle);
    move(50, 50);
    FixedLayout::apply(this, QSize(833, 638));
    buildControls();

    // Created: skin, branding, the default image count, the copy tooltip, the shop address into
    // the flagship's link fields.
    applyBranding(branding);
    m_form.get<QComboBox>(QStringLiteral("组合框1"))->setCurrentIndex(2);
    m_form.widget(QStringLiteral("透明标签31"))->setToolTip(QStringLiteral("把大图地址复制到小图地址"));
    for (const QString &link : familyNames(QStringLiteral("编辑框_链接%1"), 6, 2))
        m_flagship->setText(link, shopAddress());

    wireLinks();
    wireLivePreview();
    wireCatalogue();
    registerEffectWindows(m_registry, m_services, this);
    registerToolWindows(m_registry, m_services, m_serviceAddresses, [this] { return contactName(); },
                        [this] { return serviceLink(); });
    for (const CatalogueEntry &entry : catalogue())
        m_form.widget(entry.button)->setEnabled(m_registry.has(entry.window));

    // The window memory takes the flagship as it stands now, its design inputs.
    m_memory = new WindowMemory(m_services, this);
    m_memory->setFlagship(m_form.widget(kPages[0]), m_form.get<QLineEdit>(kShopAddress));
    wireInputs();
    wireProjects();
}

MainWindow::~MainWindow() { delete m_livePreview; }

void MainWindow::buildControls()
{
    m_form.build(frameControls());
    m_form.build(FullscreenCarouselEditor::flagshipControls(kPages[0]));
    m_form.build(catalogueControls());
    m_form.widget(QStringLiteral("透明标签1"))->raise();
    m_form.get<PictureBox>(QStringLiteral("图片框1"))->setPixmap(drawings::banner(QSize(315, 55), false));
    m_form.get<PictureBox>(QStringLiteral("图片框2"))->setPixmap(drawings::banner(QSize(315, 55), true));
    m_form.get<PictureBox>(QStringLiteral("图片框2图"))->setPixmap(drawings::carouselIllustration(QSize(791, 180)));

    markBarRole(m_form.widget(QStringLiteral("按钮_生成代码")), "generate", BarPlace::KeepPlace);
    markBarRole(m_form.widget(QStringLiteral("按钮_清除数据")), "clear");
    markBarRole(m_form.widget(QStringLiteral("按钮_检查图片")), "check");
    markBarRole(m_form.widget(QStringLiteral("按钮_预览效果")), "preview");
    m_flagship = new EffectKit(m_form, m_services, this);
    m_flagship->addCodeBox(m_form.widget(kPages[0]));
    m_editor = new FullscreenCarouselEditor(*m_flagship, FullscreenCarouselEditor::Variant::Flagship, arrowMaterial());

    auto *tabs = m_form.get<TabControl>(kTabs);
    connect(tabs, &TabControl::currentChanged, this, [this](int page) {
        m_form.widget(kShopAddress)->setFocus();
        applyPageLayout(page);
    });
}

void MainWindow::applyBranding(const Branding &branding)
{
    // The branding stays as read for the whole run; only the shop address is the user's to edit.
    m_contact = branding.contact;
    m_serviceLink = branding.serviceLink;
    auto set = [this](const char *name, const QString &text) { setControlText(m_form.widget(QString::fromUtf8(name)), text); };
    set("标签_代理软件名字", branding.softwareName);
    set("透明标签_联系旺旺", branding.contact);
    set(kShopAddress.toUtf8().constData(), branding.shopAddress);
    set("透明标签_客服链接", branding.serviceLink);

    m_baseTitle = QStringLiteral("〖") + branding.softwareName + QStringLiteral("〗") + kDesignTitle + branding.contact
                  + QStringLiteral("）");
    setWindowTitle(m_baseTitle);
    // The start of the effect windows' title suffix: the software name before its design text,
    // or the maker's or the partner's own words.
    QString suffixStart = QStringLiteral("〖") + branding.softwareName + QStringLiteral("〗") + kSuffixStart;
    if (branding.contact == constants::kMakerContact) {
        m_form.widget(QStringLiteral("标签_代理软件名字"))->hide();
        suffixStart = QStringLiteral("-栎禾绮绘工坊（官方客服→旺旺：");
        m_form.widget(QStringLiteral("按钮52"))->show();
    }
    if (branding.contact == constants::kPartnerContact) {
        suffixStart = QStringLiteral("-岚栖绮绘工坊（客服→旺旺：");
        m_form.widget(QStringLiteral("图片框1"))->hide();
        m_form.widget(QStringLiteral("按钮52"))->hide();
        m_form.widget(QStringLiteral("标签_代理软件名字"))->hide();
    }
    set("透明标签_软件名", suffixStart);
    m_titleSuffix = suffixStart + branding.contact + kSuffixEnd;
}

QString MainWindow::shopAddress() const { return controlText(m_form.widget(kShopAddress)); }

QString MainWindow::demonstrationServer() const { return serviceAddresses().demoServer; }

void MainWindow::applyPageLayout(int page)
{
    const bool narrow = page == 2;
    auto moveX = [this](const char *name, int x) {
        QWidget *w = m_form.widget(QString::fromUtf8(name));
        w->move(x, w->y());
    };
    moveX("外形框1", narrow ? -188 : 0);
    moveX("超级按钮_实时预览", narrow ? 378 : 565);
    moveX("超级按钮_降权查询", narrow ? 443 : 630);
    moveX("超级按钮_快递查询", narrow ? 508 : 695);
    moveX("超级按钮_赠品下载", narrow ? 573 : 760);
    moveX("透明标签1", narrow ? 405 : 600);
    QWidget *tabs = m_form.widget(kTabs);
    tabs->resize(narrow ? 599 : 791, tabs->height());
    FixedLayout::apply(this, QSize(narrow ? 636 : 829, height()));
    // The caption "淘宝地址：" needs 60 pixels: on the narrow page it starts two pixels further left
    // so that it ends where the address field begins.
    moveX("透明标签4", narrow ? 400 : 563);
    // On the narrow page the address field keeps a right margin inside the window.
    moveX("编辑框_网店地址", narrow ? 460 : 632);
    QWidget *address = m_form.widget(kShopAddress);
    address->resize(narrow ? width() - 10 - 460 : 186, address->height());
    // The slogan stays: on the narrow page it moves into the gap between the caption and the
    // shop address, where it fits whole.
    moveX("透明标签2", narrow ? 196 : 307);
}

void MainWindow::wireLinks()
{
    m_flagship->onClick(QStringLiteral("超级按钮_主页"), [this] { m_services.openAddress(shopAddress()); });
    m_flagship->onClick(QStringLiteral("超级按钮_客服"), [this] { m_services.openAddress(serviceLink()); });
    // The demotion check is a page of the marketplace's that the branding file names; without it
    // the button has nothing to open.
    const QString demotionCheck = m_serviceAddresses.demotionCheck.trimmed();
    QWidget *demotion = m_form.widget(QStringLiteral("超级按钮_降权查询"));
    demotion->setEnabled(!demotionCheck.isEmpty());
    demotion->setToolTip(demotionCheck.isEmpty() ? demotionCheckMissingText() : QString());
    m_flagship->onClick(QStringLiteral("超级按钮_降权查询"), [this, demotionCheck] { m_services.openAddress(demotionCheck); });
    m_flagship->onClick(QStringLiteral("超级按钮_快递查询"), [this] { m_registry.open(WindowId::ParcelTracking); });
    m_flagship->onClick(QStringLiteral("超级按钮_赠品下载"), [this] { m_registry.open(WindowId::GiftDownloads); });
}

void MainWindow::wireLivePreview()
{
    // The top bar previews what was edited last: pressing it brings this window forward, which
    // does not count as editing the flagship.
    m_flagship->onClick(QStringLiteral("超级按钮_实时预览"), [this] { showLivePreview(m_edited.currentSource()); });
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        m_edited.touched(*this);
        openFlagshipPreview();
    });
    // An effect window that comes forward is being edited. On this window only the keyboard
    // moving into the flagship's inputs from elsewhere on it counts: coming forward gives the
    // keyboard back to the input that had it, which says nothing.
    QWidget *flagshipPage = m_form.widget(kPages[0]);
    connect(qApp, &QApplication::focusChanged, this, [this, flagshipPage](QWidget *old, QWidget *now) {
        QWidget *window = now ? now->window() : nullptr;
        if (EffectWindow *effect = m_registry.effectWindow(window))
            edited(*effect);
        else if (window == this && old && old->window() == this && flagshipPage->isAncestorOf(now))
            edited(*this);
    });
}

void MainWindow::wireInputs()
{
    // One watch per window serves the window memory and the live preview. The flagship's:
    m_edited.touched(*this);
    inputState::watch(codeInputs(), this, [this] {
        edited(*this);
        m_memory->changed(WindowMemory::kFlagship);
    });
    // An effect window's, from when it is made: it takes its kept inputs first. Effect windows
    // may outlive this window (they are top-level windows of their own), so the connection ends
    // with whichever goes first.
    m_registry.setOnOpened([this](const WindowRegistry::Opening &opening) {
        if (!opening.effect)
            return;
        if (opening.created) {
            m_memory->attach(opening.id, *opening.effect);
            const QString key = windowKey(opening.id);
            inputState::watch(opening.effect, this, [this, key, effect = QPointer<EffectWindow>(opening.effect)] {
                m_memory->changed(key);
                if (effect)
                    edited(*effect);
            });
        }
        edited(*opening.effect);
    });
}

void MainWindow::edited(const CodeSource &source)
{
    m_edited.touched(source);
    if (m_livePreview && m_livePreview->isVisible())
        m_livePreview->follow(source);
}

void MainWindow::openLivePreview(EffectWindow &window) const { showLivePreview(window); }

void MainWindow::openFlagshipPreview() const { showLivePreview(*this); }

void MainWindow::showLivePreview(const CodeSource &source) const
{
    if (!m_livePreview) {
        m_livePreview = new LivePreviewWindow;
        m_livePreview->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    const bool opening = !m_livePreview->isVisible();
    m_livePreview->follow(source);
    m_livePreview->show();
    if (opening)
        m_livePreview->placeBeside(source.codeInputs()->window());
    m_livePreview->raise();
    m_livePreview->activateWindow();
}

LivePreviewWindow *MainWindow::livePreview() const { return m_livePreview; }

QWidget *MainWindow::codeInputs() const { return m_form.widget(kPages[0]); }

QString MainWindow::codeTemplate() const { return templates::load(m_editor->templatePath()); }

QString MainWindow::flagshipCode() const { return m_flagship->code(); }

void MainWindow::wireCatalogue()
{
    // Each button carries its whole entry (the catalogue is a static list).
    for (const CatalogueEntry &entry : catalogue())
        connect(m_form.get<QPushButton>(entry.button), &QPushButton::clicked, this,
                [this, &entry] { openCatalogueEntry(entry); });
}

QWidget *MainWindow::openCatalogueEntry(const CatalogueEntry &entry)
{
    QWidget *window = m_registry.open(entry.window);
    if (window && entry.afterOpen)
        entry.afterOpen(window, m_services);
    m_catalogueOpened = window;
    return window;
}

QWidget *MainWindow::openFromCatalogue(const QString &button)
{
    m_catalogueOpened = nullptr;
    if (auto *pushButton = qobject_cast<QPushButton *>(m_form.find(button)))
        pushButton->click();
    return m_catalogueOpened;
}

void MainWindow::wireProjects()
{
    m_chooseFile = [this](bool save, const QString &suggestion) {
        const QString filter = QStringLiteral("绮绘工坊项目 (*.%1)").arg(projectFile::kSuffix);
        QString file = save ? QFileDialog::getSaveFileName(this, QStringLiteral("保存项目"), suggestion, filter)
                            : QFileDialog::getOpenFileName(this, QStringLiteral("打开项目"), suggestion, filter);
        if (save && !file.isEmpty() && QFileInfo(file).suffix().isEmpty())
            file += u'.' + projectFile::kSuffix;
        return file;
    };
    m_projectMenu = new QMenu(this);
    m_projectMenu->setObjectName(QStringLiteral("菜单_项目"));
    m_projectMenu->addAction(QStringLiteral("新建项目"), this, [this] { newProject(); });
    m_projectMenu->addAction(QStringLiteral("打开项目…"), this, [this] { openProject(); });
    m_projectMenu->addAction(QStringLiteral("保存项目"), this, [this] { saveProject(); });
    m_projectMenu->addAction(QStringLiteral("项目另存为…"), this, [this] { saveProjectAs(); });
    m_recentMenu = m_projectMenu->addMenu(QStringLiteral("最近的项目"));
    connect(m_projectMenu, &QMenu::aboutToShow, this, &MainWindow::fillRecentMenu);
    m_flagship->onClick(QStringLiteral("超级按钮_项目"), [this] {
        QWidget *label = m_form.widget(QStringLiteral("超级按钮_项目"));
        m_projectMenu->popup(label->mapToGlobal(QPoint(0, label->height())));
    });
    connect(m_memory, &WindowMemory::projectChanged, this, &MainWindow::updateTitle);
}

void MainWindow::fillRecentMenu()
{
    m_recentMenu->clear();
    for (const QString &path : m_memory->recentProjects())
        m_recentMenu->addAction(QDir::toNativeSeparators(path), this, [this, path] { openProject(path); });
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

void MainWindow::updateTitle()
{
    // The project's name, marked "*" while it has unsaved changes, goes before the usual title.
    const QString path = m_memory->projectPath();
    if (path.isEmpty()) {
        setWindowTitle(m_baseTitle);
        return;
    }
    setWindowTitle((m_memory->isModified() ? QStringLiteral("*") : QString()) + projectFile::projectName(path)
                   + QStringLiteral(" - ") + m_baseTitle);
}

bool MainWindow::settleUnsavedProject()
{
    if (m_memory->projectPath().isEmpty() || !m_memory->isModified())
        return true;
    const int answer = m_services.message(
        {QStringLiteral("项目“%1”有未保存的修改，是否保存？").arg(projectFile::projectName(m_memory->projectPath())),
         defaultMessageTitle(), MessageButtons::YesNoCancel, MessageIcon::Question,
         {QStringLiteral("保存"), QStringLiteral("不保存"), QStringLiteral("取消")}},
        this);
    if (answer == Yes)
        return saveProject();
    return answer == No;
}

bool MainWindow::newProject()
{
    if (!settleUnsavedProject())
        return false;
    m_memory->newProject();
    return true;
}

bool MainWindow::openProject(const QString &path)
{
    if (!settleUnsavedProject())
        return false;
    const QString file = path.isEmpty() ? m_chooseFile(false, QFileInfo(m_memory->projectPath()).absolutePath()) : path;
    if (file.isEmpty())
        return false;
    return projectDone(m_memory->openProject(file));
}

bool MainWindow::projectDone(const QString &failure)
{
    if (failure.isEmpty())
        return true;
    m_services.message({failure, defaultMessageTitle(), MessageButtons::Ok, MessageIcon::Warning}, this);
    return false;
}

bool MainWindow::saveProject()
{
    if (m_memory->projectPath().isEmpty())
        return saveProjectAs();
    return projectDone(m_memory->saveProject(m_memory->projectPath()));
}

bool MainWindow::saveProjectAs()
{
    const QString current = m_memory->projectPath();
    const QString file = m_chooseFile(true, current.isEmpty() ? QStringLiteral("我的店铺.") + projectFile::kSuffix : current);
    if (file.isEmpty())
        return false;
    return projectDone(m_memory->saveProject(file));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!settleUnsavedProject()) {
        event->ignore();
        return;
    }
    // The main window is the last one alive: every other window closes with it, leaving its
    // inputs in the memory, which is written now.
    m_registry.closeAll();
    m_memory->flush();
    ImageViewer::closeCurrent();
    delete m_livePreview;
    event->accept();
    QApplication::quit();
}
