#pragma once

#include "client/model/ModelValues.h"
#include "platform/LanguageTexts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The language dictionary: every text the client shows, looked up by key in
// the language list, and the tables derived from it (preset chat phrases and
// the record-category captions of Go, Chinese chess and international chess).
class TKXGOLangDic final : public platform::LanguageTexts {
public:
    static constexpr int kChatGroups = 8;
    static constexpr int kChatPhrases = 6;  // element 0 of a group is its caption
    static constexpr int kRecSubTypes = 8;
    static constexpr int kGoRecLevels = 7;
    static constexpr int kChessRecLevels = 5;

    // Category codes: [level 0..n-1][sub-category 1..8]; slot 0 is unused.
    template <int Levels>
    using KeyTable = std::array<std::array<qint32, kRecSubTypes + 1>, Levels>;

    // utf8List: the language list.
    explicit TKXGOLangDic(const QByteArray& utf8List);
    explicit TKXGOLangDic(const QStringList& lines);

    // The text of strid; empty when the list has no such key.
    QString get_String(const QString& strid) const;
    // strtype names a section of the list and is not used by the look-up.
    QString get_String(const QString& strtype, const QString& strid) const;
    QString text(const QString& key) const override { return get_String(key); }

    // Builds the chat phrases and the category tables. False (and no tables)
    // when a game's two category prefixes are equal, so that keys collide.
    bool ini_allIf();

    QString get_RecUNTypeCaption(const QString& tpkey) const;
    QString get_CCRecUNTypeCaption(const QString& tpkey) const;
    QString get_ICRecUNTypeCaption(const QString& tpkey) const;

    // [group 1..8][0 caption, 1..6 phrases]; group 0 is unused.
    std::array<std::array<QString, kChatPhrases + 1>, kChatGroups + 1> CHAT_PRMSG;

    KeyTable<kGoRecLevels> GORCUN_TPKEYLIST{};
    KeyTable<kChessRecLevels> CCRCUN_TPKEYLIST{};
    KeyTable<kChessRecLevels> ICRCUN_TPKEYLIST{};
    // One list per level: the level text, then the eight sub-category texts.
    QList<QStringList> GORCUN_TPTEXTLIST;
    QList<QStringList> CCRCUN_TPTEXTLIST;
    QList<QStringList> ICRCUN_TPTEXTLIST;
    QHash<QString, QString> GORCUN_TPCAP;
    QHash<QString, QString> CCRCUN_TPCAP;
    QHash<QString, QString> ICRCUN_TPCAP;

    QString HDSTR_KXGOREC, HDSTR_KXGOQPUN;
    QString HDSTR_KXCCREC, HDSTR_KXCCQPUN;
    QString HDSTR_KXICREC, HDSTR_KXICQPUN;

private:
    void ini_ChatPhrases();
    bool ini_RecCaptions();
    void clearRecTables();

    platform::model::KeyValueTextList list_;
};
