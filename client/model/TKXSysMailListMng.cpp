/*
 * Turns the coded content of a system mail into a title and a readable text, and keeps mails by
 * id. SMail_MCommand reads the six-character code at the front, SMail_MCont splits the rest at the
 * separator and finds the code in kTemplates, and the builder found there fills a language text
 * from the parts. Builders read the parts through MailParts and return an empty text when there
 * are too few. Content without a known code is shown as it came.
 */
#include "TKXSysMailListMng.h"

#include "TKXSelfLotteryStatsInfo.h"
#include "platform/LanguageTexts.h"

#include <climits>
#include <optional>

namespace {

// A percent sign, four digits and a percent sign, as in "%0001%".
constexpr int kCommandLength = 6;
// The control character with code 1, not the digit, so parameters may hold any printable text.
const QChar kParamSeparator(1);

// Reads the parts of one mail; every accessor is bounds-checked.
class MailParts {
public:
    // Takes the smaller of the stated count and the real one, so a count that is too large cannot
    // lead past the end of the array.
    MailParts(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& parts)
        : tx_(tx), size_(std::min<int>(arsz, static_cast<int>(parts.size()))), parts_(parts) {}

    int size() const { return size_; }
    bool atLeast(int n) const { return size_ >= n; }
    // A part past the end reads as empty text, which lets builders ask for optional parts
    // directly.
    QString p(int n) const { return n < size_ ? parts_[n] : QString(); }
    // Missing, empty, non-numeric and too large parts all give nullopt, so a builder can tell them
    // from a real 0.
    std::optional<qint64> num(int n) const {
        bool ok = false;
        const qint64 v = p(n).toLongLong(&ok);
        return ok ? std::optional<qint64>(v) : std::nullopt;
    }
    qint64 numOrZero(int n) const { return num(n).value_or(0); }

    QString text(const char* key) const { return tx_.lang.text(QLatin1String(key)); }
    QString fill(const char* key, const QStringList& args) const { return platform::fillPlaceholders(text(key), args); }
    static QString G(const QString& x) { return TKXGoUtils::to_splitMoneyStr(x); }
    QString Gp(int n) const { return G(p(n)); }
    // 1 is gold and 2 is silver; every other value, a missing or unreadable part included, reads
    // as copper.
    QString K(int n) const {
        const auto kind = num(n);
        if (kind == 1) return text("MNY_GOLD");
        if (kind == 2) return text("MNY_SILVER");
        return text("MNY_COPPER");
    }
    static QString B(const QString& x) { return QStringLiteral(" 【 ") + x + QStringLiteral(" 】"); }
    QString C(const QString& x) const { return fill("MNY_COMMSIN", {x}); }
    // The catalogue writes into out, which starts empty; propsNote takes an empty result as "no
    // props".
    QString P(int n) const {
        QString out;
        tx_.props.parse_PropsCtListStr(p(n), out);
        return out;
    }
    // Here 1 is gold and 3 is copper. Unlike K there is no fallback: any other kind gives an empty
    // text, and the mail appears without a reward.
    QString R(qint64 kind, int amount) const {
        const QString arg = QStringLiteral("『") + Gp(amount) + QStringLiteral("』");
        if (kind == 1) return fill("SMAIL_RWD_GOLD", {arg});
        if (kind == 3) return fill("SMAIL_RWD_COP", {arg});
        return QString();
    }
    QString S(int n) const {
        const auto kind = num(n);
        // Checked before the cast to int: 4294967297 could otherwise wrap to 1 and name a stone.
        if (!kind || *kind < INT_MIN || *kind > INT_MAX) return QString();
        return TKXSelfLotteryStatsInfo::get_LotteryStone_Name(tx_.lang, static_cast<int>(*kind));
    }
    QString Cop(int n) const { return fill("SMAIL_RWD_COP", {Gp(n)}); }
    QString Dmd(int n) const { return fill("SMAIL_RWD_DMD", {Gp(n)}); }
    // Zero, negative and unreadable amounts give an empty text, so the results for copper and DMD
    // can simply be joined.
    QString CopIfPositive(int n) const { return numOrZero(n) > 0 ? Cop(n) : QString(); }
    QString DmdIfPositive(int n) const { return numOrZero(n) > 0 ? Dmd(n) : QString(); }
    // The note of returned props, when part n holds any.
    QString propsNote(int n, const QString& open) const {
        // Parts count from 0, so part n exists only when there are at least n + 1 of them.
        if (!atLeast(n + 1)) return QString();
        const QString props = P(n);
        // The opening is dropped along with empty props, so no bare bracket is left. It must
        // contain the "『" that the ending here closes.
        return props.isEmpty() ? QString() : open + props + QStringLiteral(" 』 ！");
    }
    // Unlike a direct call of C, this leaves the commission sentence out when the amount is zero,
    // negative or unreadable.
    QString commission(int n) const {
        return numOrZero(n) > 0
                   ? C(QStringLiteral("『") + TKXGoUtils::to_splitMoneyStr(numOrZero(n)) + QStringLiteral("』"))
                   : QString();
    }
    const TKXSysMailTexts& tx() const { return tx_; }

private:
    // Both the texts and the parts are held by reference, so a MailParts must not outlive the
    // builder call that made it.
    const TKXSysMailTexts& tx_;
    int size_;
    const TKXGoDArray& parts_;
};

using Template = QString (*)(const TKXSysMailTexts&, int, const TKXGoDArray&);

// Pairs a code, written with both percent signs as SMail_MCommand returns it, with the static
// method that builds its text.
struct TemplateEntry {
    const char* command;
    Template build;
};

// A code that is not listed here has its mail shown raw. A new command needs a row here and a
// title in kSharedTitles or in ownTitles of SMail_MTitle.
const TemplateEntry kTemplates[] = {
    {"%0001%", &TKXSysMailListMng::SMail_MCont_001}, {"%0002%", &TKXSysMailListMng::SMail_MCont_002},
    {"%0003%", &TKXSysMailListMng::SMail_MCont_003}, {"%0004%", &TKXSysMailListMng::SMail_MCont_004},
    {"%0005%", &TKXSysMailListMng::SMail_MCont_005}, {"%0006%", &TKXSysMailListMng::SMail_MCont_006},
    {"%0007%", &TKXSysMailListMng::SMail_MCont_007}, {"%0008%", &TKXSysMailListMng::SMail_MCont_008},
    {"%0009%", &TKXSysMailListMng::SMail_MCont_009}, {"%0010%", &TKXSysMailListMng::SMail_MCont_010},
    {"%0011%", &TKXSysMailListMng::SMail_MCont_011}, {"%0015%", &TKXSysMailListMng::SMail_MCont_015},
    {"%0020%", &TKXSysMailListMng::SMail_MCont_020}, {"%0021%", &TKXSysMailListMng::SMail_MCont_021},
    {"%0022%", &TKXSysMailListMng::SMail_MCont_022}, {"%0023%", &TKXSysMailListMng::SMail_MCont_023},
    {"%0024%", &TKXSysMailListMng::SMail_MCont_024}, {"%0025%", &TKXSysMailListMng::SMail_MCont_025},
    {"%0026%", &TKXSysMailListMng::SMail_MCont_026}, {"%0027%", &TKXSysMailListMng::SMail_MCont_027},
    {"%0028%", &TKXSysMailListMng::SMail_MCont_028}, {"%0029%", &TKXSysMailListMng::SMail_MCont_029},
    {"%0030%", &TKXSysMailListMng::SMail_MCont_030},
};

// Commands whose title key is not "SMIL_CMD_" and their own digits.
const std::pair<const char*, const char*> kSharedTitles[] = {
    {"%0029%", "SMIL_CMD_0003"}, {"%0027%", "SMIL_CMD_0026"}, {"%0028%", "SMIL_CMD_0026"}, {"%0030%", "SMIL_CMD_0024"}};

// The money-transfer texts %0001% and %0002% share their placeholders.
QString transferText(const MailParts& x, const char* key) {
    // Part 2 is not shown. The caller must have checked for six parts, or the amount in part 5
    // comes out empty.
    return x.fill(key, {x.p(1), MailParts::B(x.p(3)), x.K(4), x.Gp(5)});
}

// The record-reward texts %0027% and %0028% differ only in the record kind.
QString recordRewardText(const MailParts& x, const char* recordKind) {
    // Part 4 has to be a number because it is dereferenced below. Part 6 has to be one too, but
    // may be 0, which leaves the commission out.
    if (!x.atLeast(7) || !x.num(4) || !x.num(6)) return QString();
    return x.fill("SMAIL_0027", {x.p(1), x.p(2), x.text(recordKind), x.p(3), x.R(*x.num(4), 5)}) + x.commission(6);
}

// Texts of the form "%1% p1, %2% p3, %3% Cop(p4)".
QString copperRewardText(const MailParts& x, const char* key) {
    // Part 4 is the last one read, hence five parts; part 2 is skipped.
    if (!x.atLeast(5)) return QString();
    return x.fill(key, {x.p(1), x.p(3), x.Cop(4)});
}

}  // namespace

int TKXSysMailListMng::add_OneSMail(const KXZKSysMail_Info& newdgm) {
    // The first mail stored under an id stays: a second one with that id is dropped and 0
    // returned.
    if (SMail_Map.contains(newdgm.smail_id)) return 0;
    SMail_Map.insert(newdgm.smail_id, newdgm);
    return 1;
}

int TKXSysMailListMng::del_OneSMail(const QString& sdgmid) { return SMail_Map.remove(sdgmid) > 0 ? 1 : 0; }

QString TKXSysMailListMng::SMail_MCommand(const QString& mailcont) {
    // The length is tested first, so that index 5 exists. A bare "%0001%" with nothing after it is
    // no command either.
    if (mailcont.size() <= kCommandLength || mailcont[0] != u'%' || mailcont[5] != u'%') return kNoCommand;
    bool ok = false;
    // Only tests that the middle reads as a number. A sign passes too: "%-001%" is returned as a
    // command, but no template matches it and the content is shown raw.
    mailcont.mid(1, 4).toInt(&ok);
    return ok ? mailcont.left(kCommandLength) : kNoCommand;
}

QString TKXSysMailListMng::SMail_MCont(const TKXSysMailTexts& tx, const QString& mailcont) {
    return SMail_MCont(tx, SMail_MCommand(mailcont), mailcont);
}

QString TKXSysMailListMng::SMail_MCont(const TKXSysMailTexts& tx, const QString& mailcommand, const QString& mailcont) {
    // Seven characters are the code and at most a separator, so there is nothing to fill in.
    if (mailcommand == kNoCommand || mailcont.size() <= 7) return mailcont;
    // The cut leaves a leading separator in place, so part 0 is the empty text before it and the
    // first parameter is part 1. With | for the separator, "%0006%|a|b|c" gives four parts: "",
    // "a", "b" and "c".
    const TKXGoDArray parts = TKXGoUtils::to_getStrLstBySplit(mailcont.mid(kCommandLength), QString(kParamSeparator));
    // Goes by the command passed in; the first six characters of the content were cut off without
    // being compared with it.
    for (const TemplateEntry& entry : kTemplates)
        if (mailcommand == QLatin1String(entry.command)) return entry.build(tx, static_cast<int>(parts.size()), parts);
    return mailcont;
}

QString TKXSysMailListMng::SMail_MTitle(const platform::LanguageTexts& lang, const QString& mailcommand) {
    // "%0027%" takes the title of 0026 here, while "%0005%" falls through to the list below and
    // uses "SMIL_CMD_0005".
    for (const auto& [command, key] : kSharedTitles)
        if (mailcommand == QLatin1String(command)) return lang.text(QLatin1String(key));
    // Together with kSharedTitles these are the commands of kTemplates.
    static const char* const ownTitles[] = {"%0001%", "%0002%", "%0003%", "%0004%", "%0005%", "%0006%", "%0007%",
                                            "%0008%", "%0009%", "%0010%", "%0011%", "%0015%", "%0020%", "%0021%",
                                            "%0022%", "%0023%", "%0024%", "%0025%", "%0026%"};
    for (const char* command : ownTitles)
        if (mailcommand == QLatin1String(command))
            return lang.text(QStringLiteral("SMIL_CMD_") + mailcommand.mid(1, 4));
    // An unknown command serves as its own title, and so does kNoCommand.
    return mailcommand;
}

QString TKXSysMailListMng::SMail_MCont_001(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(7)) return QString();
    // The commission in part 6 is added whatever its value, zero included.
    return transferText(x, "MNY_MNYSENDMILINFO") + QStringLiteral("  ") + x.C(x.Gp(6));
}

QString TKXSysMailListMng::SMail_MCont_002(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    return x.atLeast(6) ? transferText(x, "MNY_MNYRECMILINFO") : QString();
}

QString TKXSysMailListMng::SMail_MCont_003(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(8)) return QString();
    // The order matters: the digit in part 4 is the index, so "2" picks MNY_MNYBETINFOVD.
    static const char* const keys[] = {"MNY_MNYBETINFONO", "MNY_MNYBETINFOOK", "MNY_MNYBETINFOVD", "MNY_MNYBETINFONY"};
    const QString outcome = x.p(4);
    // Compared as a single character, so "02" or an empty part gives no text rather than an index
    // outside keys.
    if (outcome.size() != 1 || outcome[0] < u'0' || outcome[0] > u'3') return QString();
    return x.fill(keys[outcome[0].unicode() - u'0'], {x.p(1), x.p(2), x.p(3), x.K(5), x.Gp(7)});
}

QString TKXSysMailListMng::SMail_MCont_004(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(4)) return QString();
    // A positive number in part 2 selects the lottery text and is itself shown first: "12" gives
    // MNY_BTLOTVTRET with 12, while "0" or an empty part gives MNY_MNYSYSDWRTUS with part 1.
    const bool lottery = x.numOrZero(2) > 0;
    // Part 4 is optional; with only four parts the note is empty and its placeholder is filled
    // with nothing.
    const QString note = x.propsNote(4, QStringLiteral(" 『") + x.text("MNY_SYSRET_CAP") + u' ');
    return x.fill(lottery ? "MNY_BTLOTVTRET" : "MNY_MNYSYSDWRTUS",
                  {lottery ? x.p(2) : x.p(1), TKXGoUtils::get_MnyShowDctStr(tx.lang, x.p(3)), note});
}

QString TKXSysMailListMng::SMail_MCont_005(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    return x.atLeast(4) ? x.fill("USGP_MAIL_USREJTVT", {x.p(1), MailParts::B(x.p(3))}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_006(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    // Parts 2 and 3 change places: part 3 fills the second placeholder and part 2 the third.
    return x.atLeast(4) ? x.fill("USGP_MAIL_GPREJAPP", {x.p(1), x.p(3), x.p(2)}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_007(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    return x.atLeast(4) ? x.fill("USGP_MAIL_PTMNGCNOTBEVT", {x.p(1), MailParts::B(x.p(3))}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_008(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    return x.atLeast(4) ? x.fill("SMAIL_SYSRTNMNY_PS", {x.p(1), x.Gp(3), x.K(2)}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_009(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    return x.atLeast(3) ? x.fill("SMAIL_SYSRTNMNY_GRP", {x.p(1), x.Gp(2)}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_010(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    // Wants exactly n + 1 parts, so the note is shown only when it is the last part.
    const auto note = [&x](int n) {
        return x.size() == n + 1 && !x.p(n).isEmpty() ? QStringLiteral(" ( ") + x.p(n) + QStringLiteral(" )")
                                                      : QString();
    };
    // Two layouts share this code, and part 3 tells them apart. If it is a number, it is the
    // amount and part 4 the note; if not, it is a text, with the amount in part 4 and the note in
    // part 5.
    if (x.atLeast(4) && x.num(3)) return x.fill("USGP_MSG_SEFGETBM_OLD", {x.p(1), x.p(2), x.Gp(3)}) + note(4);
    if (x.atLeast(5)) return x.fill("USGP_MSG_SEFGETBM", {x.p(1), x.p(2), x.p(3), x.Gp(4)}) + note(5);
    return QString();
}

QString TKXSysMailListMng::SMail_MCont_011(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(4)) return QString();
    // The currency is in part 2 and the amount in part 3, but the text takes the amount first.
    // Returned props in part 4 are optional.
    return x.fill("SMAIL_SYSRTNMNY_LOT", {x.p(1), x.Gp(3), x.K(2)}) +
           x.propsNote(4, QStringLiteral(" 『 ") + x.text("MNY_SYSRET_CAP") + u' ');
}

QString TKXSysMailListMng::SMail_MCont_015(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(6)) return QString();
    // The second placeholder combines two parts, giving "p3 ( caption : p2 )".
    QString text = x.fill("USGP_SDMNY_MAIL", {x.p(1),
                                              x.p(3) + QStringLiteral(" ( ") + x.text("USGP_JNVT_VTGPID") +
                                                  QStringLiteral(" : ") + x.p(2) + QStringLiteral(" )"),
                                              x.Gp(4), x.text("MNY_COPPER")});
    // Needs a readable number, but a 0 is still shown. The remark in part 6 is optional.
    if (x.num(5)) text += x.C(x.Gp(5)) + QStringLiteral(" . ");
    if (x.atLeast(7) && !x.p(6).isEmpty()) text += QStringLiteral("『 ") + x.p(6) + QStringLiteral(" 』");
    return text;
}

QString TKXSysMailListMng::SMail_MCont_020(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(6)) return QString();
    QString text = x.fill("LTRD_LTMSG_SYSMIL", {x.p(1), x.p(2), x.S(3), x.Gp(4), x.Gp(5)});
    const QString note = x.propsNote(6, QStringLiteral(" 『 "));
    // Tested first so that the sentence around the props is not added with nothing in it.
    if (!note.isEmpty()) text += x.fill("STS_MSG_GETCTCP", {note});
    return text;
}

QString TKXSysMailListMng::SMail_MCont_021(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(7)) return QString();
    // Either reward may be missing; if neither amount is positive, the third placeholder stays
    // empty. Part 4 is not read.
    return x.fill("SMAIL_0021", {x.p(1), x.p(3), x.CopIfPositive(5) + x.DmdIfPositive(6)});
}

QString TKXSysMailListMng::SMail_MCont_022(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    // Both amounts are shown even when they are 0, unlike the rewards in 0021 and 0023.
    return x.atLeast(6) ? x.fill("SMAIL_0022", {x.p(1), x.p(3), x.Cop(4), x.Cop(5)}) : QString();
}

QString TKXSysMailListMng::SMail_MCont_023(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(6)) return QString();
    return x.fill("SMAIL_0023", {x.p(1), x.p(3), x.CopIfPositive(4) + x.DmdIfPositive(5)});
}

QString TKXSysMailListMng::SMail_MCont_024(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    return copperRewardText(MailParts(tx, arsz, strctarray), "SMAIL_0024");
}

QString TKXSysMailListMng::SMail_MCont_025(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    return copperRewardText(MailParts(tx, arsz, strctarray), "SMAIL_0025");
}

QString TKXSysMailListMng::SMail_MCont_026(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    // Part 3 must be a number since it is dereferenced below; an unreadable commission in part 5
    // also drops the whole text.
    if (!x.atLeast(6) || !x.num(3) || !x.num(5)) return QString();
    return x.fill("SMAIL_0026", {x.p(1), x.p(2), x.R(*x.num(3), 4)}) + x.commission(5);
}

QString TKXSysMailListMng::SMail_MCont_027(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    return recordRewardText(MailParts(tx, arsz, strctarray), "KXREC_FILESGN");
}

QString TKXSysMailListMng::SMail_MCont_028(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    return recordRewardText(MailParts(tx, arsz, strctarray), "KXREC_FILESGD");
}

QString TKXSysMailListMng::SMail_MCont_029(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(5)) return QString();
    const qint64 a = x.numOrZero(3);
    const qint64 b = x.numOrZero(4);
    // Compares part 4 with part 3: 100 then 150 reads as a win, 150 then 100 as a loss, and equal
    // amounts add no word. An unreadable amount counts as 0.
    const QString outcome = b > a ? x.text("SMAIL_RWDCAP_WIN") : b < a ? x.text("SMAIL_RWDCAP_LOSS") : QString();
    // The props note and the outcome share the last placeholder, the note first.
    return x.fill("SMAIL_0029", {x.p(1), x.p(2), x.Cop(3), x.Cop(4), x.propsNote(5, QStringLiteral(" 『 ")) + outcome});
}

QString TKXSysMailListMng::SMail_MCont_030(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray) {
    const MailParts x(tx, arsz, strctarray);
    if (!x.atLeast(5)) return QString();
    // A stone kind without a name leaves its placeholder empty; the rest of the mail is still
    // shown.
    return x.fill("SMAIL_0030", {x.p(1), x.p(2), x.S(3), TKXGoUtils::get_MnyShowDctStr_All(tx.lang, x.numOrZero(5))});
}
