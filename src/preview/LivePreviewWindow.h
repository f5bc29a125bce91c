#pragma once

#include "PasteCheck.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class CodeSource;
class LivePage;
class LiveRequestFilter;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;
class QWebEngineView;

// "实时预览": the code of the effect being edited, shown live in a shop-like page with the
// program's copy of the widget library. The window follows one set of inputs (an effect window or
// the flagship page), whose name its title carries: a moment after the last change it generates
// their code in memory, exactly as "生成代码" would, and shows it, keeping the page's scroll
// position. The status line says in plain words how many effects the library made, how many
// script errors the page had (the first one's text on hover), how many of its pictures did not
// load, what the shop would take out or what would break after pasting (listed in the panel below
// the page) and how large the code is; red when anything is wrong, green when all is well. The
// sample pictures of the windows' defaults show from the program's own files.
class LivePreviewWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LivePreviewWindow)
public:
    static const QString kTitle;
    static const QString kStatusLabel;
    static const QString kWidthChoice;
    static const QString kBrowser;
    static const QString kCheckList;
    // Quiet time after the last change before the code is generated again: long enough to take in
    // a burst of keys, short enough that the page follows the typing.
    static constexpr int kSettleMs = 60;
    // The window widths the page can be laid out for; the view scales the page to fit.
    static const QList<int> kPageWidths;

    explicit LivePreviewWindow(QWidget *parent = nullptr);
    ~LivePreviewWindow() override;

    // Follows the inputs of `source` (every edit box, list, radio and check box of them) and shows
    // the code it gives for them; shows it at once when the window is visible. The title carries
    // what the owner calls the effect ("图片轮播（方向箭头）"); the check before pasting compares
    // the code with the source's template. Following other inputs empties the status line until
    // the new page is described. The preview stops asking a source whose inputs are gone.
    void follow(const CodeSource &source);
    QWidget *following() const { return m_kit; }
    QString followingName() const { return m_name; }

    // Moves the window beside `window` (right of it, or left), not over it, where the screen
    // allows.
    void placeBeside(const QWidget *window);
    // Where a window of `size` goes beside `followed` on `screen` (all frame geometry).
    static QPoint besidePlace(const QRect &followed, const QSize &size, const QRect &screen);

    // Generates and shows the code now (the settle time skipped).
    void refresh();

    // Refuses the page's requests to other machines (tests, measurements); the code's pictures on
    // the marketplace's hosts then stay empty.
    void setNetworkBlocked(bool blocked);

    struct Status
    {
        bool ready = false;  // the page shown holds the current code, its widgets are made and checked
        int widgets = 0;
        QStringList errors;  // the library's own record, then the page's script errors
        int unloadedPictures = 0; // pictures (and background pictures) that did not load
        qint64 codeBytes = 0;
        QList<pasteCheck::Finding> findings; // what the shop takes out or what breaks
        bool checked = false;
        bool probed = false;
    };
    const Status &status() const { return m_status; }
    // "特效 4 个正常 · 图片 3 张打不开 · 代码 12.4 KB": the parts with something to say.
    static QString statusText(const Status &status);
    // Nothing wrong: no script error, every picture loaded, nothing the shop would take out.
    static bool allWell(const Status &status);
    // What the status line shows on hover: the first script error, then the check's findings.
    static QString statusDetails(const Status &status);

    QWebEngineView *view() const { return m_view; }
    // The window width the page is laid out for.
    int pageWidth() const;

Q_SIGNALS:
    // The status line now describes the page shown (after every update, and on late errors).
    void updated();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void scheduleUpdate();
    void display(const QString &code, double scrollX, double scrollY);
    // Loads a whole page with `code`.
    void loadPage(const QString &code, double scrollX, double scrollY);
    // Puts `code` into the page shown, in place of its code, and makes its widgets anew.
    void showInPlace(const QString &code);
    void onLoadFinished(bool ok);
    // Checks the code shown and asks the page for its figures (once per code).
    void describe(int load);
    // Asks the page for its widgets and errors once they are made.
    void probe(int load);
    // Asks again every little while, for a page that never says it is done.
    void keepAsking(int load, int attempt);
    void showStatus();
    void finishWhenDescribed();
    void clearStatus();
    void applyZoom();

    QWebEngineView *m_view = nullptr;
    LivePage *m_page = nullptr;
    LiveRequestFilter *m_filter = nullptr;
    QLabel *m_statusLine = nullptr;
    QComboBox *m_widthChoice = nullptr;
    QListWidget *m_checkList = nullptr;
    QString m_name;
    QTimer *m_settle = nullptr;
    QPointer<QWidget> m_kit;
    QPointer<QObject> m_watch; // owns the connections to the followed inputs
    std::function<QString()> m_code;
    std::function<QString()> m_reference;
    QString m_shownReference;
    QString m_shownCode; // the code of the page shown, which the check reads
    Status m_status;
    int m_load = 0; // counts the pages handed to the view; late answers of older ones are ignored
    QUrl m_shownUrl; // the address of the page handed to the view last
    bool m_loading = false; // the view is loading a page
    bool m_loadWaiting = false; // m_shownUrl waits for that load to end
    bool m_shownLoading = false; // the load under way is that of m_shownUrl
    double m_scrollX = 0;
    double m_scrollY = 0;
    int m_generation = 0; // numbers the codes the page was given, whole or in place
    int m_described = -1; // the code (by m_load) being checked and described
    bool m_shellReady = false; // the page in the view is loaded and can take code in place
    bool m_inPlace = false; // the code shown last went in in place
    int m_inPlaceUpdates = 0; // codes the page took in place since it was loaded
};
