#pragma once

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>

class LivePage;
class LiveRequestFilter;
class QComboBox;
class QLabel;
class QTimer;
class QWebEngineView;

// "实时预览": the code of the effect being edited, shown live in a shop-like page with the
// program's copy of the widget library. The window follows one set of inputs (an effect window or
// the flagship page): a quarter of a second after the last change it generates their code in
// memory, exactly as "生成代码" would, and shows it, keeping the page's scroll position. The
// status line says how many widgets the library created, how many script errors the page had
// (the first one's text on hover), how many of its pictures did not load and how large the code
// is. The sample pictures of the windows' defaults show from the program's own files.
class LivePreviewWindow : public QWidget
{
    Q_OBJECT
public:
    static const QString kTitle;
    static const QString kStatusLabel;
    static const QString kWidthChoice;
    static const QString kBrowser;
    // Quiet time after the last change before the code is generated again.
    static constexpr int kSettleMs = 250;
    // The window widths the page can be laid out for; the view scales the page to fit.
    static const QList<int> kPageWidths;

    explicit LivePreviewWindow(QWidget *parent = nullptr);
    ~LivePreviewWindow() override;

    // Follows the inputs under `inputs` (every edit box, list, radio and check box in it) and
    // shows what `code` gives for them; shows it at once when the window is visible.
    void follow(QWidget *inputs, std::function<QString()> code);
    QWidget *following() const { return m_inputs; }

    // Generates and shows the code now (the settle time skipped).
    void refresh();

    // Refuses the page's requests to other machines (tests, measurements); the code's pictures on
    // the marketplace's hosts then stay empty.
    void setNetworkBlocked(bool blocked);

    struct Status
    {
        bool ready = false;  // the page shown holds the current code and its widgets are made
        int widgets = 0;
        QStringList errors;  // the library's own record, then the page's script errors
        int unloadedPictures = 0; // pictures (and background pictures) that did not load
        qint64 codeBytes = 0;
    };
    const Status &status() const { return m_status; }
    // "控件 3 · 错误 0 · 图片未载入 0 · 代码 12.4 KB"
    static QString statusText(int widgets, int errors, int unloadedPictures, qint64 codeBytes);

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
    void onLoadFinished(bool ok);
    // Asks the page for its widgets and errors once they are made.
    void probe(int load);
    // Asks again every little while, for a page that never says it is done.
    void keepAsking(int load, int attempt);
    void showStatus();
    void applyZoom();

    QWebEngineView *m_view = nullptr;
    LivePage *m_page = nullptr;
    LiveRequestFilter *m_filter = nullptr;
    QLabel *m_statusLine = nullptr;
    QComboBox *m_widthChoice = nullptr;
    QTimer *m_settle = nullptr;
    QPointer<QWidget> m_inputs;
    QPointer<QObject> m_watch; // owns the connections to the followed inputs
    std::function<QString()> m_code;
    Status m_status;
    int m_load = 0; // counts the pages handed to the view; late answers of older ones are ignored
    QUrl m_shownUrl; // the address of the page handed to the view last
    double m_scrollX = 0;
    double m_scrollY = 0;
};
