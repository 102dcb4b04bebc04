/*
 * Declares a store of system mails by id and the functions that make readable text from a mail's
 * code and parameters. The two halves are independent: the text functions are static and do not
 * touch the stored mails. SMail_MCommand comes first, since its result is what SMail_MTitle and
 * the longer SMail_MCont work from. Language texts and item names come in from outside through
 * TKXSysMailTexts.
 */
#pragma once

#include "CKXGoUtils.h"

#include <QHash>
#include <QString>

namespace platform {
// Used only by reference in this header, so the declaration is enough.
class LanguageTexts;
}

// The display text of a props list ("id=count;...") from the item catalogue.
class TKXPropsTexts {
public:
    virtual ~TKXPropsTexts() = default;
    // Hands its text back through result. The mail builders pass an empty string and take one that
    // is still empty as "nothing to show".
    virtual void parse_PropsCtListStr(const QString& propslist, QString& result) const = 0;
};

// The texts a system mail is built from.
struct TKXSysMailTexts {
    // Both members are references, so the two objects must outlive this struct.
    const platform::LanguageTexts& lang;
    const TKXPropsTexts& props;
};

struct KXZKSysMail_Info {
    // The key in SMail_Map.
    QString smail_id;
    QString smail_date;
    QString smail_cont;
};

// System mails by id, and the title and content texts of a system mail
// from its command code and parameters.
class TKXSysMailListMng {
public:
    // Cannot be mistaken for a command, since a command has six characters and starts with a
    // percent sign.
    static inline const QString kNoCommand = QStringLiteral("-1");

    // 1 when stored, 0 when the id is present already; the earlier mail is then kept.
    int add_OneSMail(const KXZKSysMail_Info& newdgm);
    // 1 when removed, 0 when the id is unknown.
    int del_OneSMail(const QString& sdgmid);
    void del_AllSMail() { SMail_Map.clear(); }
    int get_size() const { return static_cast<int>(SMail_Map.size()); }
    // Returns a copy, so changing it does not change the store. An unknown id gives a mail whose
    // fields are all empty.
    KXZKSysMail_Info get_SmcDgm(const QString& smid) const { return SMail_Map.value(smid); }

    // The code with its percent signs, or kNoCommand when the content does not start with one or
    // has nothing after it.
    static QString SMail_MCommand(const QString& mailcont);
    static QString SMail_MCont(const TKXSysMailTexts& tx, const QString& mailcont);
    // For callers that already have the command. The content must still include the code, because
    // its first six characters are cut off.
    static QString SMail_MCont(const TKXSysMailTexts& tx, const QString& mailcommand, const QString& mailcont);
    // Takes the command, not the content; an unknown one comes back unchanged.
    static QString SMail_MTitle(const platform::LanguageTexts& lang, const QString& mailcommand);

    // One template per command; the parts are the texts between separators after the code, the (unused) text before the first separator included.
    static QString SMail_MCont_001(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    // Same layout as 001 but without the commission at the end, so six parts are enough.
    static QString SMail_MCont_002(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_003(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_004(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_005(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_006(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_007(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_008(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_009(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_010(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_011(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_015(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_020(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_021(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_022(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_023(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_024(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_025(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_026(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_027(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_028(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_029(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);
    static QString SMail_MCont_030(const TKXSysMailTexts& tx, int arsz, const TKXGoDArray& strctarray);

    // A hash, so going through it yields the mails in no particular order.
    QHash<QString, KXZKSysMail_Info> SMail_Map;
};
