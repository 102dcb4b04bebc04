/*
 * Turns the text of a peer script into steps with their actions, and into ready frames where the
 * body is known. parsePeerScript strips comments, joins continued lines and hands a whole step to
 * parseStep, which cuts the head from the actions at the first colon and gives each action to
 * parseAction. Bodies go through ValueParser, which parsePeerValue also opens to other callers. An
 * error text passes back up the same way, and parsePeerScript puts the line number in front. A
 * body naming the user stays text until frameFor gets the id.
 */
#include "PeerScript.h"

#include "client/net/TKXGONETUtils.h"

#include <QRegularExpression>

namespace {

const QString kUserId = QStringLiteral("$USERID");

// Recursive descent over one text with a single position that moves forward. The text is held by
// reference, so it must outlive the parser, as it does within the one expression of
// parsePeerValue.
class ValueParser {
public:
    explicit ValueParser(const QString& text) : text_(text) {}

    // A value followed by more text is refused: "[n]x" fails near position 3.
    std::unique_ptr<TKXGONETSERObject> parseAll(QString* error) {
        auto v = value();
        skipBlanks();
        if (v && pos_ != text_.size()) v.reset();
        if (!v && error) *error = QStringLiteral("bad value \"%1\" near position %2").arg(text_).arg(pos_);
        return v;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    }
    // A token runs to the next comma or closing bracket, so a string cannot hold either one.
    // Blanks inside it stay, those around it go.
    QString token() {
        const qsizetype from = pos_;
        while (pos_ < text_.size() && text_[pos_] != QLatin1Char(',') && text_[pos_] != QLatin1Char(']')) ++pos_;
        return text_.mid(from, pos_ - from).trimmed();
    }
    std::unique_ptr<TKXGONETSERObject> value() {
        skipBlanks();
        if (pos_ >= text_.size()) return nullptr;
        if (text_[pos_] == QLatin1Char('[')) {
            ++pos_;
            auto seq = std::make_unique<TKXGONETSERSequenceObject>();
            skipBlanks();
            // The empty list is taken here because the loop below wants a value first; for the
            // same reason "[n,]" is refused.
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char(']')) {
                ++pos_;
                return seq;
            }
            for (;;) {
                auto element = value();
                if (!element) return nullptr;
                seq->append(std::move(element));
                skipBlanks();
                if (pos_ >= text_.size()) return nullptr;
                const QChar c = text_[pos_++];
                if (c == QLatin1Char(']')) return seq;
                if (c != QLatin1Char(',')) return nullptr;
            }
        }
        const QString t = token();
        if (t == QLatin1String("n")) return std::make_unique<TKXGONETSERNullObject>();
        if (t.startsWith(QLatin1String("s:"))) return std::make_unique<TKXGONETSERStringObject>(t.mid(2));
        if (t.startsWith(QLatin1String("i:"))) return TKXGONETUtils::crt_ParamValue(t.mid(2), SER_TAG_INTEGER);
        if (t == QLatin1String("b:0") || t == QLatin1String("b:1"))
            return std::make_unique<TKXGONETSERBooleanObject>(t.endsWith(QLatin1Char('1')));
        return nullptr;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

std::optional<PeerPort> portOf(const QString& name) {
    if (name == QLatin1String("query")) return PeerPort::Query;
    if (name == QLatin1String("normal")) return PeerPort::Normal;
    return std::nullopt;
}

// Tries the action forms in turn and returns at the first match, so send, the last, also reports
// an unknown action. The delay comes off first and thus goes with each form: "after 50 close"
// gives delayMs 50 and leaves "close".
std::optional<PeerAction> parseAction(QString text, QString* error) {
    PeerAction action;
    text = text.trimmed();
    static const QRegularExpression after(QStringLiteral("^after\\s+(\\d+)\\s+(.*)$"));
    if (const auto m = after.match(text); m.hasMatch()) {
        action.delayMs = m.captured(1).toInt();
        text = m.captured(2).trimmed();
    }
    if (text == QLatin1String("close")) {
        action.kind = PeerAction::Kind::Close;
        return action;
    }
    static const QRegularExpression datagram(QStringLiteral("^datagram\\s+(\\d+)$"));
    if (const auto m = datagram.match(text); m.hasMatch()) {
        action.kind = PeerAction::Kind::Datagram;
        action.datagramSize = m.captured(1).toInt();
        return action;
    }
    static const QRegularExpression flood(QStringLiteral("^flood\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)$"));
    if (const auto m = flood.match(text); m.hasMatch()) {
        constexpr int kMostFrames = 4096;
        constexpr int kMostBytes = 1024 * 1024;
        constexpr qint64 kMostInAll = 128 * 1024 * 1024;
        const int count = m.captured(1).toInt();
        const int bytes = m.captured(4).toInt();
        // The product has a limit of its own, as 4096 frames of 1 MiB would come to 4 GiB; 128
        // frames of that size just pass. It is taken in 64 bits because 4 GiB do not fit an int.
        if (count < 1 || count > kMostFrames || bytes > kMostBytes || qint64(count) * bytes > kMostInAll) {
            if (error) *error = QStringLiteral("flood out of range \"%1\"").arg(text);
            return std::nullopt;
        }
        action.msgType = m.captured(2).toInt();
        action.op = m.captured(3).toInt();
        action.checked = false;
        // One frame is built and its bytes repeated, so the flood is a single block; kind stays
        // Send, its default.
        action.frame =
            TKXGONETUtils::crt_Msg(action.msgType, action.op,
                                   std::make_unique<TKXGONETSERStringObject>(QString(bytes, QLatin1Char('x'))))
                .repeated(count);
        return action;
    }
    static const QRegularExpression send(QStringLiteral("^send\\s+(-?\\d+)\\s+(-?\\d+)\\s+(.+)$"));
    const auto m = send.match(text);
    if (!m.hasMatch()) {
        if (error) *error = QStringLiteral("unknown action \"%1\"").arg(text);
        return std::nullopt;
    }
    const QString bodyText = m.captured(3);
    const bool perUser = bodyText.contains(kUserId);
    // A body with "$USERID" is parsed once with "u" in place of the id, so bad notation shows when
    // the script is read and not at sending; that trial body is then dropped.
    auto body = parsePeerValue(perUser ? QString(bodyText).replace(kUserId, QStringLiteral("u")) : bodyText, error);
    if (!body) return std::nullopt;
    action.msgType = m.captured(1).toInt();
    action.op = m.captured(2).toInt();
    // frameFor tells the two cases apart by bodyText: filled means the frame is built at sending,
    // empty means it is ready.
    if (perUser)
        action.bodyText = bodyText;
    else
        action.frame = TKXGONETUtils::crt_Msg(action.msgType, action.op, std::move(body));
    return action;
}

// One step, joined from its lines; on failure why says what is wrong.
std::optional<PeerStep> parseStep(const QString& line, QString* why) {
    // The captured groups tell the forms apart: 1 to 3 for expect and on, 4 and 5 for connect,
    // none of these for udp.
    static const QRegularExpression head(
        QStringLiteral("^(expect|on)\\s+(\\w+)\\s+(-?\\d+)$|^(connect)\\s+(\\w+)$|^(udp)$"));
    const auto fail = [why](const QString& what) {
        *why = what;
        return std::nullopt;
    };
    // The first colon ends the head; those in bodies, as in "s:", come after it and are left
    // alone.
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0) return fail(QStringLiteral("no \":\""));
    const auto m = head.match(line.left(colon).trimmed());
    if (!m.hasMatch()) return fail(QStringLiteral("unknown step \"%1\"").arg(line.left(colon)));
    PeerStep step;
    if (!m.captured(1).isEmpty()) {
        step.when = m.captured(1) == QLatin1String("expect") ? PeerStep::When::Expect : PeerStep::When::On;
        const auto port = portOf(m.captured(2));
        if (!port) return fail(QStringLiteral("unknown port \"%1\"").arg(m.captured(2)));
        step.port = *port;
        step.op = m.captured(3).toInt();
    } else if (!m.captured(4).isEmpty()) {
        step.when = PeerStep::When::Connect;
        const auto port = portOf(m.captured(5));
        if (!port) return fail(QStringLiteral("unknown port \"%1\"").arg(m.captured(5)));
        step.port = *port;
    } else {
        step.when = PeerStep::When::Udp;
        step.port = PeerPort::Udp;
    }
    // A semicolon separates actions even inside a body's text, so no text can hold one. Blank
    // parts are passed over, which makes a step without actions valid.
    for (const QString& part : line.mid(colon + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty()) continue;
        QString detail;
        auto action = parseAction(part, &detail);
        if (!action) return fail(detail);
        step.actions.push_back(std::move(*action));
    }
    return step;
}

}  // namespace

// Puts the id in for each "$USERID" and parses the body anew; the result is empty when the text
// with this id in it is no value.
QByteArray PeerAction::frameFor(const QString& userId) const {
    if (bodyText.isEmpty()) return frame;
    auto body = parsePeerValue(QString(bodyText).replace(kUserId, userId), nullptr);
    return body ? TKXGONETUtils::crt_Msg(msgType, op, std::move(body)) : QByteArray();
}

std::unique_ptr<TKXGONETSERObject> parsePeerValue(const QString& text, QString* error) {
    return ValueParser(text).parseAll(error);
}

std::optional<PeerScript> parsePeerScript(const QString& text, quint16 normalPort, QString* error) {
    PeerScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString line;
    qsizetype first = -1;  // the line where the step being joined began
    // Reports the line where the step began, counted from 1, even when the mistake sits in a
    // continued line.
    const auto fail = [&](const QString& what) {
        if (error) *error = QStringLiteral("line %1: %2").arg(first + 1).arg(what);
        return std::nullopt;
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString part = lines[n];
        // The comment goes before the backslash is looked for, so a line may carry a comment after
        // its backslash and still go on.
        if (const qsizetype hash = part.indexOf(QLatin1Char('#')); hash >= 0) part.truncate(hash);
        part = part.trimmed().replace(QLatin1String("$NORMALPORT"), QString::number(normalPort));
        // Blank lines are skipped between steps; inside a continued step a blank line is its last
        // one and ends it.
        if (first < 0) {
            if (part.isEmpty()) continue;
            first = n;
        }
        const bool goesOn = part.endsWith(QLatin1Char('\\'));
        if (goesOn) {
            part.chop(1);
            if (n + 1 == lines.size()) return fail(QStringLiteral("the step goes on past the end"));
        }
        line += part + QLatin1Char(' ');
        if (goesOn) continue;
        if (line.trimmed() == QLatin1String("demo")) {
            script.demo = true;
            line.clear();
            first = -1;
            continue;
        }
        if (line.trimmed() == QLatin1String("relay")) {
            script.relay = true;
            line.clear();
            first = -1;
            continue;
        }
        QString why;
        // std::exchange hands over the joined text and leaves line empty for the next step.
        auto step = parseStep(std::exchange(line, QString()), &why);
        if (!step) return fail(why);
        script.steps.push_back(std::move(*step));
        first = -1;
    }
    return script;
}
