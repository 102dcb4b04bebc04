// Money texts, bet odds and shares, Chinese-counting result captions.
#include "CKXGoUtils.h"

#include "platform/LanguageTexts.h"

#include <cmath>

namespace {

constexpr qint64 kTenThousand = 10'000;
constexpr qint64 kHundredMillion = 100'000'000;

// Groups a run of characters by threes from the right.
QString groupDigits(const QString& digits) {
    // "1234567" first yields ",567", then ",234", and the remaining "1" goes in front:
    // "1,234,567". The loop stops at three characters left, so "123456" gets no leading comma.
    QString out;
    qsizetype end = digits.size();
    while (end > 3) {
        out.prepend(u',' + digits.mid(end - 3, 3));
        end -= 3;
    }
    return digits.left(end) + out;
}

// q rounded to two decimals (halves to even), in the shortest decimal form.
QString shortRounded(double q) {
    const double r = std::nearbyint(q * 100.0) / 100.0;
    // Two fixed decimals guarantee a point in the text, and that is where the stripping of zeros
    // ends: "10.00" becomes "10." and then "10", never "1".
    QString text = QString::number(r, 'f', 2);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
}

// Leaves out untouched when the text is no number or exceeds 64 bits, so callers set their own
// starting value.
bool readInt64(const QString& text, qint64& out) {
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok) return false;
    out = v;
    return true;
}

}  // namespace

bool isChineseBuild(const platform::LanguageTexts& lang) {
    const QString lv = lang.text(QStringLiteral("APP_LV"));
    return lv == u"1" || lv == u"2";
}

// Text that already has a comma is returned as it is, so a second call changes nothing. The sign
// is split off before grouping because "-123" would otherwise come out as "-,123".
QString TKXGoUtils::to_splitMoneyStr(const QString& orgstr) {
    if (orgstr.size() <= 3 || orgstr.contains(u',')) return orgstr;
    // A leading minus sign stays in front of the grouped digits.
    if (orgstr.startsWith(u'-')) return u'-' + groupDigits(orgstr.mid(1));
    return groupDigits(orgstr);
}

QString TKXGoUtils::to_splitMoneyStr(qint32 intval) { return to_splitMoneyStr(QString::number(intval)); }

QString TKXGoUtils::to_splitMoneyStr(qint64 intval) { return to_splitMoneyStr(QString::number(intval)); }

bool TKXGoUtils::to_GetIntValBySplitMny(const QString& spmystr, qint32& outval) {
    bool ok = false;
    // The commas are removed from a copy, not from the caller's text. "3,000,000,000" fails here
    // with outval 0, since it exceeds 32 bits, but is read by the qint64 overload.
    const qint32 v = QString(spmystr).remove(u',').toInt(&ok);
    outval = ok ? v : 0;
    return ok;
}

bool TKXGoUtils::to_GetIntValBySplitMny(const QString& spmystr, qint64& outval) {
    qint64 v = 0;
    const bool ok = readInt64(QString(spmystr).remove(u','), v);
    outval = ok ? v : 0;
    return ok;
}

QString TKXGoUtils::get_MnyShowDctStr(const platform::LanguageTexts& lang, qint64 intval) {
    if (!isChineseBuild(lang)) return to_splitMoneyStr(intval);
    // Negative amounts of any size also end here and are shown as plain digits without a unit.
    if (intval < kTenThousand) return QString::number(intval);
    if (intval < kHundredMillion) {
        const QString unit = lang.text(QStringLiteral("MNY_UNT_TT"));
        // Exact multiples are divided as integers; other amounts are rounded to two decimals, so
        // 12,345 shows as 1.23 and the unit.
        if (intval % kTenThousand == 0) return QString::number(intval / kTenThousand) + unit;
        return shortRounded(static_cast<double>(intval) / kTenThousand) + unit;
    }
    const QString unit = lang.text(QStringLiteral("MNY_UNT_HM"));
    if (intval % kHundredMillion == 0) return QString::number(intval / kHundredMillion) + u' ' + unit;
    return shortRounded(static_cast<double>(intval) / kHundredMillion) + unit;
}

QString TKXGoUtils::get_MnyShowDctStr(const platform::LanguageTexts& lang, qint32 intval) {
    return get_MnyShowDctStr(lang, static_cast<qint64>(intval));
}

QString TKXGoUtils::get_MnyShowDctStr(const platform::LanguageTexts& lang, const QString& orgstr) {
    if (!isChineseBuild(lang)) return to_splitMoneyStr(orgstr);
    qint64 v = 0;
    // Unlike to_GetIntValBySplitMny, this does not strip commas, so in a Chinese build grouped or
    // non-numeric text gives an empty string.
    if (!readInt64(orgstr, v)) return QString();
    return get_MnyShowDctStr(lang, v);
}

// Spells out the amount in full where get_MnyShowDctStr rounds. 123,456,789 splits into 1 of the
// large unit, 2345 of the ten-thousand unit and 6789, joined by spaces; parts of zero at the end
// are dropped.
QString TKXGoUtils::get_MnyShowDctStr_All(const platform::LanguageTexts& lang, qint64 intval) {
    if (!isChineseBuild(lang)) return to_splitMoneyStr(intval);
    if (intval < kTenThousand) return QString::number(intval);
    const QString tt = lang.text(QStringLiteral("MNY_UNT_TT"));
    if (intval < kHundredMillion) {
        QString text = QString::number(intval / kTenThousand) + tt;
        const qint64 r = intval % kTenThousand;
        if (r >= 1) text += u' ' + QString::number(r);
        return text;
    }
    QString text = QString::number(intval / kHundredMillion) + lang.text(QStringLiteral("MNY_UNT_HM"));
    const qint64 r = intval % kHundredMillion;
    if (r == 0) return text;
    // A zero is written for the skipped middle unit, so 100,000,005 reads as 1 large unit, 0
    // ten-thousands and 5.
    if (r < kTenThousand) return text + QStringLiteral(" 0") + tt + u' ' + QString::number(r);
    text += u' ' + QString::number(r / kTenThousand) + tt;
    if (r % kTenThousand >= 1) text += u' ' + QString::number(r % kTenThousand);
    return text;
}

void TKXGoUtils::LbEdt_ValChange(TKXAmountEdit* Sender) {
    if (!Sender) return;
    // Old commas must go first, because to_splitMoneyStr leaves text with a comma alone. After a
    // digit is typed behind "1,234" the field holds "1,2345", which becomes "12,345".
    const QString grouped = to_splitMoneyStr(Sender->text().remove(u','));
    // Writing only on a difference means that a change event leading back here would find the text
    // already grouped and stop.
    if (grouped != Sender->text()) Sender->setText(grouped);
    Sender->moveCaretToEnd();
}

// The odds of a side are 1 plus the other side's total divided by its own, to one decimal. Totals
// of 100 and 300 give "4.0" and "1.3". With bets on one side only, the side without bets gets "*",
// which also avoids a division by zero, and the other stays at "1.0".
void TKXGoUtils::doCalc_RateL(qint64 fstit, qint64 sctit, QString& fstrts, QString& sctrts) {
    fstrts = QStringLiteral("1.0");
    sctrts = QStringLiteral("1.0");
    if (fstit <= 0 && sctit <= 0) return;
    if (fstit <= 0) {
        fstrts = QStringLiteral("*");
        return;
    }
    if (sctit <= 0) {
        sctrts = QStringLiteral("*");
        return;
    }
    const double a = static_cast<double>(fstit);
    const double b = static_cast<double>(sctit);
    fstrts = QString::number(1.0 + b / a, 'f', 1);
    sctrts = QString::number(1.0 + a / b, 'f', 1);
}

void TKXGoUtils::doGet_BetCtRate_OutP(qint64 btfstct, qint64 btsctct, int& btfst, int& btsct) {
    btfst = 0;
    btsct = 0;
    if (btfstct <= 0 && btsctct <= 0) return;
    if (btfstct <= 0) {
        btsct = 100;
        return;
    }
    if (btsctct <= 0) {
        btfst = 100;
        return;
    }
    // The share in 128-bit arithmetic: totals near the 64-bit limit must not overflow.
    const __int128 share = static_cast<__int128>(btfstct) * 100 / (static_cast<__int128>(btfstct) + btsctct);
    // The division cuts off the fraction and the second side takes the rest, so the two shares add
    // up to 100: bets of 1 and 2 give 33 and 67.
    btfst = static_cast<int>(share);
    btsct = 100 - btfst;
}

void TKXGoUtils::doPageUrl_BuyGold(TKXWebJump& web) {
    web.doNet_LogAndJump(web.urlOf(QStringLiteral("NTURL_USBUYMNY")));
}

QString TKXGoUtils::get_ChineseResultCaption(const platform::LanguageTexts& lang, float res) {
    if (std::fabs(res) == 0.0f) return QString();
    const double whole = std::trunc(static_cast<double>(res));
    const double frac = static_cast<double>(res) - whole;
    const qint64 i = static_cast<qint64>(whole);
    const QString over = lang.text(QStringLiteral("MSG_GAMEOVERCHN"));
    const QString pre = i > 0 ? QString::number(i) + lang.text(QStringLiteral("MSG_CHNRESPREOVER")) : QString();
    if (frac < 0.25) return QString::number(i) + over;
    if (frac < 0.5) return pre + QStringLiteral("1/4") + over;
    if (frac < 0.75) {
        const QString half = lang.text(QStringLiteral("MSG_CHNRESHALF"));
        return i > 0 ? QString::number(i) + over + half : half + over;
    }
    return pre + QStringLiteral("3/4") + over;
}
