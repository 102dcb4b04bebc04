/*
 * Builds the HTML for chat panes from free text or from a phrase number. Free text is first
 * converted to HTML text and then has its face markers replaced; a phrase number is range checked,
 * its text fetched through the context, and an empty text gives an empty result. The sender's
 * name, level and icon come from the user that the context's findUser callback returns. An unknown
 * sender still gets a line, just without those parts. The methods are const and share only the
 * context, so they need no order of calls.
 */
#include "TKXChatLines.h"

#include "client/model/CKXGoUtils.h"
#include "client/model/CKXOrvanLogicDef.h"
#include "client/model/TKXGoUserInfo.h"
#include "client/model/TKXOrvanSmcDgm.h"

#include <QFileInfo>

namespace {

constexpr qint32 kPhraseBase = 20000;
constexpr qint32 kPhraseGroups = 8;
constexpr qint32 kPhrasesPerGroup = 6;
constexpr qint32 kGroupIconBase = 400;
const QString kFaceMarker = QStringLiteral("///");
constexpr qsizetype kFaceDigits = 4;

}  // namespace

// Splits the part above the base into hundreds and remainder: 20305 gives group 3 and index 5 and
// passes, 20307 fails on its index, and 20005 fails because its group is 0.
bool TKXChatLines::isPhraseNumber(qint32 msgid) {
    // Leaving here also keeps the subtraction below from overflowing for very negative numbers.
    if (msgid <= kPhraseBase) return false;
    const qint32 group = (msgid - kPhraseBase) / 100;
    const qint32 index = (msgid - kPhraseBase) % 100;
    return group >= 1 && group <= kPhraseGroups && index >= 1 && index <= kPhrasesPerGroup;
}

QString TKXChatLines::phrase(qint32 msgid) const {
    // The callback is tested too, because calling an empty std::function throws.
    return isPhraseNumber(msgid) && ctx_.phraseText ? ctx_.phraseText(msgid) : QString();
}

// Walks the text with start at the first character not yet copied and p at the next marker. For
// "Hi///0012!" p is 2, the code "0012" becomes 12, the picture is 12.gif, and the walk goes on at
// index 9 with "!".
QString TKXChatLines::parse_RecChatMsg(const QString& msg) const {
    const QString faces = ctx_.programFolder + QStringLiteral("other/faces/");
    const qsizetype len = msg.size();
    QString out;
    qsizetype start = 0;
    qsizetype p = msg.indexOf(kFaceMarker);
    while (p >= 0) {
        // With fewer than four characters left after this marker no later one can be complete
        // either, so the rest is copied unchanged.
        if (p + kFaceMarker.size() + kFaceDigits > len) {
            out += msg.mid(start);
            return out;
        }
        const QString code = msg.mid(p + kFaceMarker.size(), kFaceDigits);
        bool isNumber = false;
        const int n = code.toInt(&isNumber);
        const qsizetype next = p + kFaceMarker.size() + kFaceDigits;
        if (isNumber) {
            out += msg.mid(start, p - start);
            const QString file = faces + QString::number(n) + QStringLiteral(".gif");
            // A number without a picture file adds nothing, so its marker disappears from the
            // line.
            if (QFileInfo::exists(file)) out += TKXGoUtils::get_HtmlOnlyIMGString(file, true);
        } else {
            // A code that is no number stays visible: the marker and its four characters are
            // copied as they stand.
            out += msg.mid(start, next - start);
        }
        start = next;
        p = msg.indexOf(kFaceMarker, next);
    }
    out += msg.mid(start);
    return out;
}

QString TKXChatLines::chatText(const QString& msg) const {
    // The order matters: the conversion must see the message before any picture tags are in it, or
    // it would work on those tags as well.
    return parse_RecChatMsg(TKXGoUtils::get_HtmlTextFromMsgString(msg));
}

QString TKXChatLines::nick(const QString& userid) const {
    const TKXGoUserInfo* user = findUser(userid);
    return user ? user->user_nickname : QString();
}

const TKXGoUserInfo* TKXChatLines::findUser(const QString& userid) const {
    return ctx_.findUser ? ctx_.findUser(userid) : nullptr;
}

// A manager's icon follows his type, with the normal manager tested first. Others get one by
// index: 403 gives 3.bmp, while an index below 400 leaves the icon empty.
TKXChatLines::Poster TKXChatLines::poster(const TKXGoUserInfo& user, qint32 cstype) const {
    Poster p;
    const QString iconFolder = ctx_.programFolder + QStringLiteral("other/usicon/");
    QString icon;
    p.name = user.user_nickname;
    p.ismng = user.ustype_CanMnyZKCntRm();
    if (!p.ismng) {
        const qint32 i = user.usicon_GetListVWIconIdx();
        if (i >= kGroupIconBase) icon = iconFolder + QString::number(i - kGroupIconBase) + QStringLiteral(".bmp");
    } else if (user.ustype_IsNormMng()) {
        icon = iconFolder + QStringLiteral("-1.bmp");
    } else if (user.ustype_IsZKCntMng()) {
        icon = iconFolder + QStringLiteral("-2.bmp");
    }
    if (!icon.isEmpty()) p.img = TKXGoUtils::get_HtmlOnlyIMGString(icon, true);
    p.level = get_ChatMsg_UsLevStr(&user, cstype);
    if (!p.level.isEmpty()) p.level = QStringLiteral("【 ") + p.level + QStringLiteral(" 】");
    return p;
}

void TKXChatLines::doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& usscrlv,
                                               QString& usimgstr) const {
    // Both results are cleared before the lookup, so a caller's old strings do not survive when
    // the user is not found.
    usscrlv.clear();
    usimgstr.clear();
    const TKXGoUserInfo* user = findUser(usid);
    if (!user) return;
    usimgstr = poster(*user, chstype).img;
    // The level is fetched again because the one in Poster already has brackets with blanks inside
    // them, and this form has none.
    const QString level = get_ChatMsg_UsLevStr(user, chstype);
    if (!level.isEmpty()) usscrlv = QStringLiteral("【") + level + QStringLiteral("】");
}

QString TKXChatLines::hallLine(const QString& userid, const QString& text, qint32 cstype, bool needTrs) const {
    const TKXGoUserInfo* user = findUser(userid);
    // An empty Poster stands in for an unknown sender, so the line is still built around the user
    // id.
    const Poster p = user ? poster(*user, cstype) : Poster{};
    return TKXGoUtils::get_HtmlUsTextMsgString_New(userid, p.name, p.level, text, p.ismng, p.img, needTrs);
}

QString TKXChatLines::get_ShowScmDgm_Hall(const platform::LanguageTexts& lang, const TKXOrvanSmcDgm& dgm) const {
    const QString game = get_ChessTypeCaption(dgm.sdgm_chstype, false);
    const TKXGoUserInfo* user = findUser(dgm.sdgm_usid);
    if (!user)
        return TKXGoUtils::get_HtmlUsScmDgmMsgString_InHaGp(lang, dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                            dgm.sdgm_note, game);
    const Poster p = poster(*user, dgm.sdgm_chstype);
    return TKXGoUtils::get_HtmlUsScmDgmMsgString_InHall(lang, dgm.sdgm_id, dgm.sdgm_usid, dgm.sdgm_usnick,
                                                        dgm.sdgm_note, game, p.level, p.img);
}

QString TKXChatLines::get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const {
    return get_ShowChatMsg_New(userid, msg, ctx_.gameType);
}

QString TKXChatLines::get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const {
    return get_ShowChatMsg_New(userid, msgid, ctx_.gameType);
}

QString TKXChatLines::get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const {
    // Free text goes out with needTrs false, phrase texts with true; the other chat methods keep
    // the same split.
    return hallLine(userid, chatText(msg), cstype, false);
}

QString TKXChatLines::get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const {
    const QString text = phrase(msgid);
    return text.isEmpty() ? QString() : hallLine(userid, text, cstype, true);
}

QString TKXChatLines::get_ShowChatMsg(const QString& userid, const QString& msg, qint32 cstype) const {
    // May be null; nick and the level lookup both turn that into an empty string.
    const TKXGoUserInfo* user = findUser(userid);
    return TKXGoUtils::get_HtmlUsTextMsgString(userid, nick(userid), get_ChatMsg_UsLevStr(user, cstype), chatText(msg),
                                               false);
}

QString TKXChatLines::get_ShowChatMsg(const QString& userid, const QString& msg) const {
    return get_ShowChatMsg(userid, msg, ctx_.gameType);
}

QString TKXChatLines::get_ShowChatMsg(const QString& userid, qint32 msgid) const {
    const QString text = phrase(msgid);
    // Unlike the overload with a game type, this one uses the group builder and passes no level.
    return text.isEmpty() ? QString() : TKXGoUtils::get_HtmlUsTextMsgString_InGroup(userid, nick(userid), text, true);
}

QString TKXChatLines::get_ShowChatMsg(const QString& userid, qint32 msgid, qint32 cstype) const {
    const QString text = phrase(msgid);
    if (text.isEmpty()) return {};
    const TKXGoUserInfo* user = findUser(userid);
    return TKXGoUtils::get_HtmlUsTextMsgString(userid, nick(userid), get_ChatMsg_UsLevStr(user, cstype), text, true);
}

QString TKXChatLines::get_ShowChatMsg(const QString& msg) const {
    return TKXGoUtils::get_HtmlTextMsgString(chatText(msg), false);
}

QString TKXChatLines::get_ShowChatMsg(qint32 msgid) const {
    const QString text = phrase(msgid);
    return text.isEmpty() ? QString() : TKXGoUtils::get_HtmlTextMsgString(text, true);
}

QString TKXChatLines::get_ChatMsg_UsLevStr(const TKXGoUserInfo* usinfo, qint32 chstype) const {
    // Accepting null lets callers hand over the result of findUser unchecked.
    return usinfo ? usinfo->get_UsLevelStr_InLstVw(chstype) : QString();
}

QString TKXChatLines::get_ChatMsg_UsLevStr(const TKXGoUserInfo* usinfo) const {
    return get_ChatMsg_UsLevStr(usinfo, ctx_.gameType);
}
