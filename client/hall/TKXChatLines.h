#pragma once

// The HTML line a chat pane shows for one chat message: the sender's icon,
// clickable name and level, then the text with its face pictures. Every
// value from users or the server is escaped by the builders; a phrase
// number is used only when it names an entry of the phrase table.

#include <QString>

#include <functional>

class TKXGoUserInfo;
class TKXOrvanSmcDgm;

namespace platform {
class LanguageTexts;
}

class TKXChatLines {
public:
    struct Context {
        QString programFolder;  // ends with "/"
        qint32 gameType = 0;    // PT_GM_TYPE
        // The own user for the own id, else the online user; null for none.
        std::function<const TKXGoUserInfo*(const QString& userid)> findUser;
        // The text of a phrase number already checked by isPhraseNumber.
        std::function<QString(qint32 msgid)> phraseText;
    };

    explicit TKXChatLines(Context ctx) : ctx_(std::move(ctx)) {}

    // 20000 + 100 x group + index, group 1 to 8, index 1 to 6.
    static bool isPhraseNumber(qint32 msgid);

    // Face markers ("///" and four digits) become picture tags; msg is
    // already HTML-safe text.
    QString parse_RecChatMsg(const QString& msg) const;

    QString get_ShowChatMsg_Hall(const QString& userid, const QString& msg) const;
    QString get_ShowChatMsg_Hall(const QString& userid, qint32 msgid) const;
    QString get_ShowChatMsg_New(const QString& userid, const QString& msg, qint32 cstype) const;
    QString get_ShowChatMsg_New(const QString& userid, qint32 msgid, qint32 cstype) const;
    QString get_ShowChatMsg(const QString& userid, const QString& msg, qint32 cstype) const;
    QString get_ShowChatMsg(const QString& userid, const QString& msg) const;
    QString get_ShowChatMsg(const QString& userid, qint32 msgid) const;
    QString get_ShowChatMsg(const QString& userid, qint32 msgid, qint32 cstype) const;
    QString get_ShowChatMsg(const QString& msg) const;
    QString get_ShowChatMsg(qint32 msgid) const;
    QString get_ChatMsg_UsLevStr(const TKXGoUserInfo* usinfo, qint32 chstype) const;
    QString get_ChatMsg_UsLevStr(const TKXGoUserInfo* usinfo) const;

    // A user's level text for a game in brackets and his icon tag, as the
    // rooms' panes announce his diagrams; both empty for a user not found.
    void doSet_UsWebScrLvAndIcImgUrl(const QString& usid, qint32 chstype, QString& usscrlv, QString& usimgstr) const;

    // The hall line announcing a posted diagram: the poster's icon, name and
    // level for the diagram's game type when he is found, else the plain
    // form with the diagram's own nick.
    QString get_ShowScmDgm_Hall(const platform::LanguageTexts& lang, const TKXOrvanSmcDgm& dgm) const;

private:
    // What a hall line shows of a found sender: nick, icon tag (empty for
    // none), level in brackets (empty for none) and the manager flag.
    struct Poster {
        QString name, img, level;
        bool ismng = false;
    };
    Poster poster(const TKXGoUserInfo& user, qint32 cstype) const;
    const TKXGoUserInfo* findUser(const QString& userid) const;
    // The phrase text, empty for a number outside the table.
    QString phrase(qint32 msgid) const;
    QString chatText(const QString& msg) const;
    QString hallLine(const QString& userid, const QString& text, qint32 cstype, bool needTrs) const;
    QString nick(const QString& userid) const;

    Context ctx_;
};
