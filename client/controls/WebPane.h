#pragma once

#include <QHash>
#include <QStringList>
#include <QTextBrowser>
#include <functional>
#include <optional>

// A small HTML document model shown through QTextBrowser, standing in for an
// embedded browser: a page is loaded whole, fragments are appended at the end
// of its body, hidden inputs hold values, elements are clicked, and the
// page's script functions are native handlers registered by name. Links whose
// onclick calls such a function are dispatched to its handler.
class WebPane : public QTextBrowser {
    Q_OBJECT
public:
    using Handler = std::function<void(const QStringList& args)>;
    using ElementSink = std::function<void()>;

    explicit WebPane(QWidget* parent = nullptr);

    // "about:blank": an empty document with a body.
    void navigateBlank();
    // Replaces the whole document; documentComplete follows from the event loop.
    void loadPage(const QString& html);
    // Drops the document (as before the first navigation).
    void closeDocument();
    bool hasDocument() const { return hasDocument_; }

    // Appends an HTML fragment at the end of the body; false without a document.
    bool insertAdjacentHTML_BeforeEnd(const QString& html);
    // Appends a line as the rooms do: at the end of the body, then the
    // page's "auto_scroll" element is clicked (a page without one scrolls
    // to its end). False without a document.
    bool appendLine(const QString& html);

    bool hasElement(const QString& id) const { return elements_.contains(id); }
    std::optional<QString> value(const QString& id) const;
    bool setValue(const QString& id, const QString& value);
    // Fires the element's onclick: the program's sink when one is set, else
    // the script call of its onclick attribute. False when there is no such element.
    bool click(const QString& id);
    bool setOnclick(const QString& id, ElementSink sink);

    void registerHandler(const QString& name, Handler handler);
    bool callFunction(const QString& name, const QStringList& args);

    void setBodyFontFamily(const QString& family);
    QString bodyFontFamily() const { return fontFamily_; }
    int bodyFontPixelSize() const { return fontPx_; }
    void setBodyFontPixelSize(int px);

    void scrollToEnd();
    void scrollTo(int x, int y);

    // A link's target for a script call, and the call it encodes.
    static QString callHref(const QString& name, const QStringList& args);
    static std::optional<std::pair<QString, QStringList>> parseCallUrl(const QUrl& url);
    // The arguments of a script call text such as set_cmrm("12").
    static std::optional<std::pair<QString, QStringList>> parseScriptCall(const QString& call);

signals:
    void documentComplete();

private:
    struct Element {
        QString value;
        QString onclick;  // script call text from the page
        ElementSink sink;
    };

    QString takeModel(const QString& html, bool wholePage);
    void registerScriptFunctions(const QString& script);
    void applyFont();
    void onAnchor(const QUrl& url);

    bool hasDocument_ = false;
    QHash<QString, Element> elements_;
    QHash<QString, Handler> handlers_;
    QString fontFamily_;
    int fontPx_ = 12;
};
