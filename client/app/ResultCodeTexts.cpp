/*
 * Turns numeric result codes into dictionary texts and decides how the main window reacts to a
 * code. Three constant tables map codes to text keys, and one lookup template serves them all.
 * opt_Error picks a reaction together with its text, while the other two methods return a text
 * alone: a refusal code missing from its table still gives a text holding the number, a lottery
 * code missing from its table gives an empty one. No state is kept besides the reference to the
 * dictionary, so calls may come in any order.
 */
#include "ResultCodeTexts.h"

#include "platform/LanguageTexts.h"

#include <algorithm>
#include <iterator>

namespace {

// A code's text: the text of key, or "key separator detail" where a detail key is given.
struct CodeText {
    qint32 code;
    const char16_t* key;
    // Stays null in rows without a second text; textOf then adds neither separator nor detail.
    const char16_t* detail = nullptr;
};

// One row of opt_Error's table: the reaction to a code and the key of the text shown with it.
struct CodeDisplay {
    qint32 code;
    ErrorDisplayKind kind;
    const char16_t* key;
};

// The codes are unique, so the order of rows does not matter. Codes 1000, 1001 and 8001 to 8012
// are absent because opt_Error handles them itself.
constexpr CodeDisplay kDisplays[] = {
    {3001, ErrorDisplayKind::MessageBox, u"ERR_LOGINED"},
    {3002, ErrorDisplayKind::MessageBox, u"ERR_UNPWD"},
    {3005, ErrorDisplayKind::MessageBox, u"MNGS_NOLOGIN_NOMNG"},
    {9001, ErrorDisplayKind::MessageBoxStopAutoApply, u"ERR_RMFLOW"},
    {9002, ErrorDisplayKind::MessageBox, u"ERR_RMUserFLOW"},
    {9003, ErrorDisplayKind::MessageBox, u"ERR_RMUNPWD"},
    {9004, ErrorDisplayKind::MessageBox, u"ERR_RMNOTEXIST"},
    {9005, ErrorDisplayKind::MessageBox, u"ERR_VDRIGHT"},
    {4001, ErrorDisplayKind::MessageBox, u"ERR_DSTREJECTSHTMSG"},
    {2001, ErrorDisplayKind::EnableSearchMessageBox, u"ERR_USERNOTEXISTMSG"},
    {9010, ErrorDisplayKind::MessageBox, u"ERR_NOVDUSBYBOC"},
    {9012, ErrorDisplayKind::MessageBox, u"ERR_BOCBEENCREATE"},
    {9013, ErrorDisplayKind::MessageBox, u"ERR_GMOVERBOCNO"},
    {10001, ErrorDisplayKind::MessageBox, u"ERR_USBEINCNTN"},
};

constexpr qint32 kGroupMemberInContest = 13014;  // its text's "%1%" is left empty

// Several codes may share a key, as 3010 and 14003 do, but a code stands here once, since find
// stops at the first match.
constexpr CodeText kResultTexts[] = {
    {3002, u"ERR_UNPWD"},
    {3005, u"MNGS_NOLOGIN_NOMNG"},
    {3013, u"ERR_LOGIN_GMKEYNVD"},
    {3008, u"ERR_USNKBEEN"},
    {3009, u"ERR_USIFBESP"},
    {3010, u"ERR_ZKCT_INISCRSYS"},
    {15016, u"MSG_VRMNY_COPLACK"},
    {15018, u"MSG_VRMNY_NDTRS"},
    {14001, u"ERR_ZKCT_INISCRBED"},
    {15004, u"ZKCNT_MSG_SCRNTSTART"},
    {14002, u"ERR_ZKCT_INISCRLEV"},
    {14003, u"ERR_ZKCT_INISCRSYS"},
    {15002, u"ERR_ZKCT_CTPSJSNOPW"},
    {15003, u"ERR_ZKCT_CTPSJSEXT"},
    {15010, u"ERR_ZKCT_CTPSSTGCMF"},
    {15011, u"ERR_ZKCT_CTPSNOVTBSTG"},
    {15013, u"ERR_ZKCT_CTPSUSNTEXT"},
    {15006, u"ERR_ZKCT_CTPSBEAPPED"},
    {15007, u"ERR_ZKCT_CTPSNTAPPTM"},
    {15005, u"ERR_ZKCT_CTPSJSIDERR"},
    {15008, u"ERR_ZKCT_CTPSBEARNED"},
    {15012, u"ERR_ZKCT_CTGPJSNTSTT"},
    {15015, u"ERR_ZKCT_CTGPJSUSNEQ"},
    {15014, u"ERR_ZKCT_CTGPJSGPNIN"},
    {15009, u"ERR_ZKCT_CTGPJSNTGPM"},
    {15017, u"ERR_ZKCT_CTSCPSBEGED"},
    {13003, u"ERR_ZKCT_GRPBCHINCT"},
    // The group fund's own refusal has its text rather than the bare code.
    {13013, u"USGP_ERR_MNYOFGRFD"},
    {15001, u"ERR_ZKCT_GRPBCHDEL"},
    {13015, u"ERR_ZKCT_GPUSSFINCT"},
    {kGroupMemberInContest, u"ERR_ZKCT_GPUSINCT"},
    {17022, u"MSG_OPE_FAIL", u"KXR_SGSXP"},
    {17023, u"MSG_OPE_FAIL", u"KXR_SGAPER"},
};

// Kept apart from kResultTexts because an unlisted code must give an empty text here, not the
// general error text.
constexpr CodeText kLotteryTexts[] = {
    {16001, u"ERR_LOTRM_STOPED"},
    {16002, u"ERR_LOTRM_CPLACK"},
    {16003, u"ERR_LOTRM_CTOVFW"},
    {16004, u"ERR_RWDRM_STOPED"},
    {16005, u"ERR_RWDRM_CPLACK"},
    {16006, u"ERR_RWDRM_CTOVFW"},
    {16007, u"MSG_OPE_FAIL", u"ERR_CSCT_16007"},
    {16008, u"MSG_OPE_FAIL", u"ERR_CSCT_12003"},
    {19004, u"MSG_OPE_FAIL", u"ERR_CSCT_19004"},
};

// The array size is deduced from the table, so rows can be added without touching a count. The
// result points into the constant table and stays valid; it is null for an unlisted code.
template <typename Entry, std::size_t N>
const Entry* find(const Entry (&table)[N], qint32 code) {
    const auto it = std::find_if(std::begin(table), std::end(table), [code](const Entry& e) { return e.code == code; });
    return it == std::end(table) ? nullptr : it;
}

// The keys are null-terminated UTF-16 literals, so fromUtf16 finds their length by itself.
QString text(const platform::LanguageTexts& lang, const char16_t* key) { return lang.text(QString::fromUtf16(key)); }

// Code 17022 with the separator " : " gives the text of MSG_OPE_FAIL, then " : ", then the text of
// KXR_SGSXP.
QString textOf(const platform::LanguageTexts& lang, const CodeText& entry, const QString& separator) {
    QString result = text(lang, entry.key);
    if (entry.detail) result += separator + text(lang, entry.detail);
    return result;
}

}  // namespace

ErrorDisplay ResultCodeTexts::opt_Error(qint32 msghead, qint32 errorcode) const {
    // A negative code gives the default ErrorDisplay, whose kind is Nothing.
    if (errorcode < 0) return {};
    // Made ahead of the branches because two of them use it. Operation 7 with code 1234 puts "【 7
    // , 1234 】" into the placeholder of ERR_NETMSG.
    const QString network = platform::fillPlaceholders(lang_.text(QStringLiteral("ERR_NETMSG")),
                                                       {QStringLiteral("【 %1 , %2 】").arg(msghead).arg(errorcode)});
    if (errorcode == 1000) return {ErrorDisplayKind::AbnormalDisconnect, {}, {}, {}};
    if (const CodeDisplay* entry = find(kDisplays, errorcode)) return {entry->kind, text(lang_, entry->key), {}, {}};
    // These twelve codes are the ones TFmZKArea::zkmny_RspOpeError has texts for, so no text is
    // made here.
    if (errorcode >= 8001 && errorcode <= 8012) return {ErrorDisplayKind::ContestMoneyError, {}, {}, {}};
    if (errorcode == 1001) {
        // For operation 105 the code 1001 stays silent instead of asking for a new login.
        if (msghead == 105) return {};
        return {ErrorDisplayKind::ReloginQuery, network, lang_.text(QStringLiteral("CAP_CLOSE")),
                lang_.text(QStringLiteral("CAP_RELOGIN"))};
    }
    // Whatever no earlier branch took ends here, so a new code shows its operation and number
    // until it gets a row.
    return {ErrorDisplayKind::MessageBoxEndIfHidden, network, {}, {}};
}

QString ResultCodeTexts::get_ErrorResultString(qint32 errorcode) const {
    const CodeText* entry = find(kResultTexts, errorcode);
    // An unlisted code gives a text with its number, so the result is not empty and callers have
    // something to show.
    if (!entry) return QStringLiteral("发生错误，错误码：") + QString::number(errorcode);
    const QString result = textOf(lang_, *entry, QStringLiteral(" : "));
    // Filling with an empty string removes the "%1%", which would otherwise appear in the message
    // as typed.
    return errorcode == kGroupMemberInContest ? platform::fillPlaceholders(result, {QString()}) : result;
}

QString ResultCodeTexts::get_ErrRstStr_Loty(qint32 errorcode) const {
    const CodeText* entry = find(kLotteryTexts, errorcode);
    return entry ? textOf(lang_, *entry, QStringLiteral(" ！ ")) : QString();
}
