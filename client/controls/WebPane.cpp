/*
 * Shows HTML in a text view and imitates the few script calls its pages use, without running
 * script. takeModel moves inputs into elements_ and turns onclick calls into links of a private
 * scheme. A click on such a link passes through onAnchor and parseCallUrl to callFunction, which
 * looks the name up in handlers_. Handlers made from page scripts store their argument in one
 * element and click another, whose sink or own onclick call then runs. Fragments are accepted only
 * after loadPage and until closeDocument.
 */
#include "WebPane.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUrlQuery>

namespace {

const QString kCallScheme = QStringLiteral("mbnq-call");
constexpr int kDefaultFontPx = 12;
constexpr int kMaxArgs = 16;

QString decodeEntities(QString s) {
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    // The ampersand comes last so that text is decoded once: "&amp;lt;" becomes "&lt;" and not
    // "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return s;
}

const QRegularExpression& attrPattern() {
    // Groups 2, 3 and 4 hold a double-quoted, a single-quoted and a bare value; one of them takes
    // part in each match.
    static const QRegularExpression re(
        QStringLiteral(R"re(([A-Za-z][\w-]*)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    return re;
}

// Attribute name (lower case) -> decoded value, and where onclick stands.
struct Attrs {
    QHash<QString, QString> values;
    // Positions count from the start of the tag and cover the name and the value together; a start
    // of -1 means there is no onclick.
    qsizetype onclickStart = -1, onclickLength = 0;
};

Attrs parseAttrs(const QString& tag) {
    Attrs out;
    auto it = attrPattern().globalMatch(tag);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(1).toLower();
        QString v = m.captured(2);
        // capturedStart is -1 for a group that took no part, which tells an empty quoted value
        // from an absent one.
        if (m.capturedStart(3) >= 0) v = m.captured(3);
        if (m.capturedStart(4) >= 0) v = m.captured(4);
        out.values.insert(name, decodeEntities(v));
        if (name == QLatin1String("onclick")) {
            out.onclickStart = m.capturedStart(0);
            out.onclickLength = m.capturedLength(0);
        }
    }
    return out;
}

// One script string literal or bare token, escapes decoded.
bool takeArg(const QString& s, qsizetype& i, QString& out) {
    while (i < s.size() && s[i].isSpace()) ++i;
    if (i >= s.size()) return false;
    const QChar q = s[i];
    if (q != u'"' && q != u'\'') {
        // A bare token: a number or a name, nothing that could be code.
        const qsizetype start = i;
        while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'.' || s[i] == u'-')) ++i;
        // Stops at the first other character. In "g(1)" it takes "g", and the caller then refuses
        // the call because no comma follows.
        out = s.mid(start, i - start);
        return !out.isEmpty();
    }
    ++i;
    out.clear();
    while (i < s.size() && s[i] != q) {
        QChar c = s[i++];
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (i >= s.size()) return false;
        c = s[i++];
        if (c == u'u' || c == u'x') {
            const int n = c == u'u' ? 4 : 2;
            if (i + n > s.size()) return false;
            bool ok = false;
            const uint code = s.mid(i, n).toUInt(&ok, 16);
            if (!ok) return false;
            out += QChar(static_cast<char16_t>(code));
            i += n;
        } else if (c == u'n') {
            out += u'\n';
        } else if (c == u'r') {
            out += u'\r';
        } else if (c == u't') {
            out += u'\t';
        } else {
            out += c;
        }
    }
    // The text ended before the closing quote, so the argument is refused.
    if (i >= s.size()) return false;
    ++i;  // closing quote
    return true;
}

}  // namespace

WebPane::WebPane(QWidget* parent) : QTextBrowser(parent) {
    // With opening off, a clicked link only emits anchorClicked, and onAnchor decides what
    // happens.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    document()->setUndoRedoEnabled(false);
    connect(this, &QTextBrowser::anchorClicked, this, &WebPane::onAnchor);
    registerHandler(QStringLiteral("to_scroll"), [this](const QStringList&) { scrollToEnd(); });
    registerHandler(QStringLiteral("incFontSz"), [this](const QStringList&) {
        // The test is made before the step, so growing stops at 21 pixels, and shrinking below
        // stops at 9.
        if (fontPx_ <= 20) setBodyFontPixelSize(fontPx_ + 1);
    });
    registerHandler(QStringLiteral("decFontSz"), [this](const QStringList&) {
        if (fontPx_ >= 10) setBodyFontPixelSize(fontPx_ - 1);
    });
    registerHandler(QStringLiteral("dftFontSz"), [this](const QStringList&) { setBodyFontPixelSize(kDefaultFontPx); });
    applyFont();
}

void WebPane::navigateBlank() { loadPage(QStringLiteral("<html><body></body></html>")); }

void WebPane::closeDocument() {
    // From here on fragments are refused until the next loadPage.
    hasDocument_ = false;
    elements_.clear();
    clear();
}

void WebPane::loadPage(const QString& html) {
    // The sinks set by owners go with the elements, so they must be set again for each page;
    // handlers_ is kept.
    elements_.clear();
    static const QRegularExpression bodyFont(QStringLiteral(R"(<body[^>]*font-size\s*:\s*(\d+)px)"),
                                             QRegularExpression::CaseInsensitiveOption);
    const auto m = bodyFont.match(html);
    // A size of 200 becomes 72. A number too large for an int reads as 0 and becomes 6.
    fontPx_ = m.hasMatch() ? qBound(6, m.captured(1).toInt(), 72) : kDefaultFontPx;
    const QString shown = takeModel(html, true);
    setHtml(shown);
    applyFont();
    hasDocument_ = true;
    // Sent from the event loop, after loadPage has returned, when the new elements can already be
    // found. If the pane is destroyed first, the call is dropped.
    QTimer::singleShot(0, this, [this] { emit documentComplete(); });
}

// Takes scripts and hidden inputs into the model and turns script calls of
// links into call links; returns what the text view shows.
QString WebPane::takeModel(const QString& html, bool wholePage) {
    static const QRegularExpression scripts(
        QStringLiteral(R"(<script[^>]*>(.*?)</script>)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral(R"(<(input|a|img)\b[^>]*>)"),
                                         QRegularExpression::CaseInsensitiveOption);
    QString src = html;
    // Scripts go before the tags are scanned, so markup inside a script string is not taken for an
    // element. A fragment's scripts are removed without registering their functions.
    if (src.contains(QLatin1String("<script"), Qt::CaseInsensitive)) {
        auto it = scripts.globalMatch(src);
        while (wholePage && it.hasNext()) registerScriptFunctions(it.next().captured(1));
        src.remove(scripts);
    }
    QString out;
    out.reserve(src.size());
    qsizetype last = 0;
    auto it = tags.globalMatch(src);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(src).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString tag = m.captured(0);
        Attrs attrs = parseAttrs(tag);
        // An input without an id is dropped, as nothing could look it up. On a whole page a later
        // input replaces an earlier one of the same id.
        if (m.captured(1).compare(QLatin1String("input"), Qt::CaseInsensitive) == 0) {
            const QString id = attrs.values.value(QStringLiteral("id"));
            // A fragment adds elements but never replaces one of the page.
            if (!id.isEmpty() && (wholePage || !elements_.contains(id)))
                elements_.insert(id, Element{attrs.values.value(QStringLiteral("value")),
                                             attrs.values.value(QStringLiteral("onclick")),
                                             {}});
            continue;  // inputs are not shown
        }
        if (attrs.onclickStart < 0) {
            out += tag;
            continue;
        }
        // Empty when the onclick is anything but one call with plain arguments; the attribute is
        // then cut out and no call link is made.
        const auto call = parseScriptCall(attrs.values.value(QStringLiteral("onclick")));
        if (m.captured(1).compare(QLatin1String("img"), Qt::CaseInsensitive) == 0) {
            // A clickable picture becomes a picture inside a call link.
            QString img = tag;
            img.remove(attrs.onclickStart, attrs.onclickLength);
            out += call ? QStringLiteral("<a href=\"") + callHref(call->first, call->second) + QStringLiteral("\">") +
                              img + QStringLiteral("</a>")
                        : img;
            continue;
        }
        QString rewritten = tag;
        // For example, onclick="f('7')" becomes href="mbnq-call:f?a=7" in the same place in the
        // tag.
        rewritten.replace(attrs.onclickStart, attrs.onclickLength,
                          call ? QStringLiteral("href=\"") + callHref(call->first, call->second) + u'"' : QString());
        out += rewritten;
    }
    out += QStringView(src).mid(last);
    return out;
}

// The script is only matched against patterns, and functions of another shape are ignored. Back
// references make sure that the value stored is the function's own parameter.
void WebPane::registerScriptFunctions(const QString& script) {
    // The two shapes of "store the argument in a field, then click an element".
    static const QRegularExpression byForm(QStringLiteral(
        R"(function\s+(\w+)\s*\(\s*(\w+)\s*\)\s*\{\s*window\.myform\.(?<field>\w+)\.value\s*=\s*\2\s*;\s*window\.myform\.(?<event>\w+)\.click\(\)\s*;?\s*\})"));
    static const QRegularExpression byId(QStringLiteral(
        R"re(function\s+(\w+)\s*\(\s*(\w+)\s*\)\s*\{\s*var\s+(\w+)\s*=\s*document\.getElementById\("(?<field>\w+)"\)\s*;\s*\3\.value\s*=\s*\2\s*;\s*var\s+(\w+)\s*=\s*document\.getElementById\("(?<event>\w+)"\)\s*;\s*\5\.click\(\)\s*;?\s*\})re"));
    for (const QRegularExpression* re : {&byForm, &byId}) {
        auto it = re->globalMatch(script);
        while (it.hasNext()) {
            const auto m = it.next();
            const QString field = m.captured(QStringLiteral("field")), event = m.captured(QStringLiteral("event"));
            // The names are copied into the handler, which outlives the match. It looks the
            // elements up when called, so it also works on elements added later.
            registerHandler(m.captured(1), [this, field, event](const QStringList& args) {
                // The value is stored before the click because the clicked element's sink may read
                // it. A call without arguments stores an empty string.
                setValue(field, args.value(0));
                click(event);
            });
        }
    }
}

bool WebPane::insertAdjacentHTML_BeforeEnd(const QString& html) {
    if (!hasDocument_) return false;
    const QString shown = takeModel(html, false);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    // A new block starts only after text, so the first fragment on a blank page leaves no empty
    // line above it. The plain formats keep earlier formatting from carrying over.
    if (!c.block().text().isEmpty()) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    c.insertHtml(shown);
    return true;
}

bool WebPane::appendLine(const QString& html) {
    if (!insertAdjacentHTML_BeforeEnd(html)) return false;
    // The page's own scroll element takes precedence when it exists; the direct scroll is for
    // pages without one.
    if (!click(QStringLiteral("auto_scroll"))) scrollToEnd();
    return true;
}

std::optional<QString> WebPane::value(const QString& id) const {
    const auto it = elements_.constFind(id);
    // An unknown id gives no value, which differs from a known element whose value is empty.
    if (it == elements_.constEnd()) return std::nullopt;
    return it->value;
}

bool WebPane::setValue(const QString& id, const QString& value) {
    const auto it = elements_.find(id);
    if (it == elements_.end()) return false;
    it->value = value;
    return true;
}

bool WebPane::click(const QString& id) {
    const auto it = elements_.constFind(id);
    if (it == elements_.constEnd()) return false;
    if (it->sink) {
        const ElementSink sink = it->sink;  // the handler may reload the page
        sink();
        return true;
    }
    // Reached only without a sink, so a sink replaces the page's own onclick. True means that the
    // element exists, not that a handler ran.
    if (const auto call = parseScriptCall(it->onclick)) callFunction(call->first, call->second);
    return true;
}

bool WebPane::setOnclick(const QString& id, ElementSink sink) {
    const auto it = elements_.find(id);
    if (it == elements_.end()) return false;
    // Setting an empty sink brings the page's own onclick back into use.
    it->sink = std::move(sink);
    return true;
}

void WebPane::registerHandler(const QString& name, Handler handler) { handlers_.insert(name, std::move(handler)); }

bool WebPane::callFunction(const QString& name, const QStringList& args) {
    const auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd()) return false;
    // Runs a copy, because a handler may load a page or register functions and so change handlers_
    // during the call.
    const Handler handler = *it;
    handler(args);
    return true;
}

void WebPane::setBodyFontFamily(const QString& family) {
    fontFamily_ = family;
    applyFont();
}

void WebPane::setBodyFontPixelSize(int px) {
    fontPx_ = px;
    applyFont();
}

void WebPane::applyFont() {
    QFont f = document()->defaultFont();
    // An empty family falls back to the widget's own font; the chosen family stays in force for
    // later pages.
    f.setFamily(fontFamily_.isEmpty() ? font().family() : fontFamily_);
    f.setPixelSize(fontPx_);
    document()->setDefaultFont(f);
}

void WebPane::scrollToEnd() {
    document()->documentLayout()->documentSize();  // lays out what was appended
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void WebPane::scrollTo(int x, int y) {
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

// Arguments share the key "a" and are told apart by order. Each is percent-encoded first so that
// an ampersand or quote cannot split the query or end the href: "A&B" and "2" give a=A%26B&a=2.
QString WebPane::callHref(const QString& name, const QStringList& args) {
    QUrlQuery query;
    for (const QString& a : args)
        query.addQueryItem(QStringLiteral("a"), QString::fromLatin1(QUrl::toPercentEncoding(a)));
    return kCallScheme + u':' + name + u'?' + query.toString(QUrl::FullyEncoded);
}

std::optional<std::pair<QString, QStringList>> WebPane::parseCallUrl(const QUrl& url) {
    if (url.scheme() != kCallScheme) return std::nullopt;
    const QString name = url.path();
    static const QRegularExpression ident(QStringLiteral(R"(^[A-Za-z_]\w*$)"));
    // The name must be a plain identifier, as in parseScriptCall; anything else is no call.
    if (!ident.match(name).hasMatch()) return std::nullopt;
    QStringList args;
    const QUrlQuery query(url);
    for (const auto& item : query.queryItems(QUrl::FullyDecoded)) args << item.second;
    if (args.size() > kMaxArgs) return std::nullopt;
    return std::make_pair(name, args);
}

// Accepts a single call with literal arguments. "f('a', 2)" gives f with a and 2, while
// "f(1);g(2)" fails because a bracket follows the 1 where a comma is due.
std::optional<std::pair<QString, QStringList>> WebPane::parseScriptCall(const QString& call) {
    static const QRegularExpression shape(QStringLiteral(R"(^\s*([A-Za-z_]\w*)\s*\((.*)\)\s*;?\s*$)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const auto m = shape.match(call);
    if (!m.hasMatch()) return std::nullopt;
    const QString inner = m.captured(2);
    QStringList args;
    qsizetype i = 0;
    while (true) {
        while (i < inner.size() && inner[i].isSpace()) ++i;
        // Ends an empty list as well as a finished one, and also lets a trailing comma pass.
        if (i >= inner.size()) break;
        QString arg;
        // The count is tested before the argument is added, so 16 are accepted and a 17th refuses
        // the call.
        if (!takeArg(inner, i, arg) || args.size() >= kMaxArgs) return std::nullopt;
        args << arg;
        while (i < inner.size() && inner[i].isSpace()) ++i;
        if (i < inner.size()) {
            if (inner[i] != u',') return std::nullopt;
            ++i;
        }
    }
    return std::make_pair(m.captured(1), args);
}

void WebPane::onAnchor(const QUrl& url) {
    // A link of another scheme yields no call and has no effect.
    if (const auto call = parseCallUrl(url)) callFunction(call->first, call->second);
}
