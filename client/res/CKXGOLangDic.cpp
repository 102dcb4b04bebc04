/*
 * Answers text look-ups from the parsed language list and derives tables from it. The constructors
 * only parse the list; the chat phrases and category tables stay empty until ini_allIf runs. For
 * each of the three games, one template builds the numeric codes, the texts per level and a hash
 * from prefixed code to caption. The caption getters then just read those hashes, giving an empty
 * string for an unknown key.
 */
#include "CKXGOLangDic.h"

#include "TextListLines.h"

namespace {

// One game's category tables and the language keys they are built from.
template <int Levels>
struct RecCategorySource {
    QString levelKey;    // followed by the level 1..Levels
    QString subTypeKey;  // followed by the sub-category 1..8
    qint32 base;
    const QString& recPrefix;
    const QString& qpunPrefix;
    TKXGOLangDic::KeyTable<Levels>& keys;
    QList<QStringList>& texts;
    QHash<QString, QString>& captions;
};

// Fills one game's tables and stops at the first key already present, leaving them partly filled
// for the caller to clear. All codes have five digits, so the two prefixes give the same key only
// when they are equal.
template <int Levels>
bool buildRecCategories(const TKXGOLangDic& dic, const RecCategorySource<Levels>& src) {
    for (int i = 0; i < Levels; ++i) {
        const QString level = dic.get_String(src.levelKey + QString::number(i + 1));
        QStringList texts{level};
        for (int j = 1; j <= TKXGOLangDic::kRecSubTypes; ++j) {
            // The level counts from 0 in the code but from 1 in the language key: in Go, i = 2 and
            // j = 3 give 10203, with texts from KXGO_RECLV_3 and KXGO_RECSD_3. Eight
            // sub-categories fit well inside the step of 100.
            const qint32 code = src.base + 100 * i + j;
            src.keys[i][j] = code;
            const QString sub = dic.get_String(src.subTypeKey + QString::number(j));
            texts.append(sub);
            const QString caption = level + u'-' + sub;
            // Both prefixes lead to the same caption, so either kind of key can be looked up.
            for (const QString& prefix : {src.recPrefix, src.qpunPrefix}) {
                const QString key = prefix + QString::number(code);
                if (src.captions.contains(key)) return false;
                src.captions.insert(key, caption);
            }
        }
        src.texts.append(texts);
    }
    return true;
}

}  // namespace

TKXGOLangDic::TKXGOLangDic(const QByteArray& utf8List) : list_(textListLines(utf8List)) {}

TKXGOLangDic::TKXGOLangDic(const QStringList& lines) : list_(lines) {}

QString TKXGOLangDic::get_String(const QString& strid) const { return list_.value(strid).value_or(QString()); }

QString TKXGOLangDic::get_String(const QString& /*strtype*/, const QString& strid) const { return get_String(strid); }

// The result speaks for the category tables alone; the chat phrases stay filled when it is false.
bool TKXGOLangDic::ini_allIf() {
    ini_ChatPhrases();
    return ini_RecCaptions();
}

void TKXGOLangDic::ini_ChatPhrases() {
    for (int g = 1; g <= kChatGroups; ++g)
        for (int p = 0; p <= kChatPhrases; ++p)
            CHAT_PRMSG[g][p] = get_String(QStringLiteral("CHAT"), QStringLiteral("CHAT_%1_%2").arg(g).arg(p));
}

void TKXGOLangDic::clearRecTables() {
    GORCUN_TPKEYLIST = {};
    CCRCUN_TPKEYLIST = {};
    ICRCUN_TPKEYLIST = {};
    GORCUN_TPTEXTLIST.clear();
    CCRCUN_TPTEXTLIST.clear();
    ICRCUN_TPTEXTLIST.clear();
    GORCUN_TPCAP.clear();
    CCRCUN_TPCAP.clear();
    ICRCUN_TPCAP.clear();
}

bool TKXGOLangDic::ini_RecCaptions() {
    // Makes a repeated call possible: old captions would count as collisions and the text lists
    // would grow by a second set.
    clearRecTables();
    // The prefixes must be loaded before the build below, which reads these members by reference.
    // They keep their values even when the build fails.
    HDSTR_KXGOREC = get_String(QStringLiteral("KXGO_RECSL_KEY"));
    HDSTR_KXGOQPUN = get_String(QStringLiteral("KXGO_QPUNSL_KEY"));
    HDSTR_KXCCREC = get_String(QStringLiteral("KXCC_RECSL_KEY"));
    HDSTR_KXCCQPUN = get_String(QStringLiteral("KXCC_QPUNSL_KEY"));
    HDSTR_KXICREC = get_String(QStringLiteral("KXIC_RECSL_KEY"));
    HDSTR_KXICQPUN = get_String(QStringLiteral("KXIC_QPUNSL_KEY"));

    // The && chain stops at the first game that fails, and one failure empties the tables of all
    // three games.
    const bool ok = buildRecCategories<kGoRecLevels>(
                        *this, {QStringLiteral("KXGO_RECLV_"), QStringLiteral("KXGO_RECSD_"), 10000, HDSTR_KXGOREC,
                                HDSTR_KXGOQPUN, GORCUN_TPKEYLIST, GORCUN_TPTEXTLIST, GORCUN_TPCAP}) &&
                    buildRecCategories<kChessRecLevels>(
                        *this, {QStringLiteral("KXCC_RECLV_"), QStringLiteral("KXCC_RECSD_"), 20000, HDSTR_KXCCREC,
                                HDSTR_KXCCQPUN, CCRCUN_TPKEYLIST, CCRCUN_TPTEXTLIST, CCRCUN_TPCAP}) &&
                    buildRecCategories<kChessRecLevels>(
                        *this, {QStringLiteral("KXIC_RECLV_"), QStringLiteral("KXIC_RECSD_"), 30000, HDSTR_KXICREC,
                                HDSTR_KXICQPUN, ICRCUN_TPKEYLIST, ICRCUN_TPTEXTLIST, ICRCUN_TPCAP});
    // Never leave half-built tables behind.
    if (!ok) clearRecTables();
    return ok;
}

QString TKXGOLangDic::get_RecUNTypeCaption(const QString& tpkey) const { return GORCUN_TPCAP.value(tpkey); }

QString TKXGOLangDic::get_CCRecUNTypeCaption(const QString& tpkey) const { return CCRCUN_TPCAP.value(tpkey); }

QString TKXGOLangDic::get_ICRecUNTypeCaption(const QString& tpkey) const { return ICRCUN_TPCAP.value(tpkey); }
