#pragma once

// The item manager: the catalogue of every item, the items for sale, the
// user's own items, and the server's answers to buying, exchanging,
// recycling, opening and using items. Balances stay in the own user.

#include "TZKPropsInfo.h"

#include <QStringList>

#include <map>

class TKXGoUserInfo;
namespace platform {
class LanguageTexts;
}

// Item kinds by id.
inline constexpr qint32 kPropsKindNone = 0;
inline constexpr qint32 kPropsKindMoney = 1;
inline constexpr qint32 kPropsKindBet = 2;
inline constexpr qint32 kPropsKindLock = 3;
inline constexpr qint32 kPropsKindInfo = 4;
// Panel kinds of the shop pages and carts.
inline constexpr qint32 kPanelBuy = 1;
inline constexpr qint32 kPanelRecycle = 2;
inline constexpr qint32 kPanelDiamond = 3;
inline constexpr qint32 kPanelBet = 4;

qint32 get_PropsKind(qint32 id);
bool is_BetPropsId(qint32 id);
bool is_PropsMnyId(qint32 id);
bool is_PropsNoShowId(qint32 id);

// What the manager needs of the main window and the money box.
class TZKPropsHost {
public:
    virtual ~TZKPropsHost() = default;
    virtual TKXGoUserInfo* selfUser() = 0;
    virtual const platform::LanguageTexts& lang() const = 0;
    // In the visible money box, else in the main window's box; nothing for
    // an empty text.
    virtual void doShowMsg_InStsOrMn(const QString& text, qint32 seconds) = 0;
    // The money box, when it exists.
    virtual void box_ClearCart(qint32 kind) = 0;
    virtual void box_RefreshOwn() = 0;
    virtual void box_RefreshAll() = 0;
    virtual void box_Wait(bool on) = 0;
    virtual void doSetBtnEnb_SfBox(bool enabled) = 0;
    virtual bool dSnd_Sts_Lck(qint32 stsid) = 0;
    virtual bool dSnd_Sts_UsInf(qint32 stsid, const QString& upstr) = 0;
    // The own line of the hall after a change of the own user.
    virtual void user_upd_Self() = 0;
    // The rule limits of the level items, by game (0 Go ... 4 gomoku).
    virtual qint32 levelLimit(qint32 game) const = 0;
    // The nick change after an item, also in the saved accounts.
    virtual void renameSelf(const QString& newnick) = 0;
    // Where the item pictures were written at start-up.
    virtual QString programFolder() const = 0;
    // The text with the face picture of faceid, in the visible money box or
    // else in the main window's notice; nothing when the face has no picture.
    virtual void doShowFaceMsg_InStsOrMn(const QString& faceid, const QString& text, qint32 seconds) = 0;
    // Brings up the dialog that uses the face (3001) or nick (3002) item.
    virtual void showChangeDialog(qint32 stsid) = 0;
    // The own bet items changed: the open lottery room and bet dialogs show them again.
    virtual void refreshBetItems() {}
};

class TZKPropsTMnger {
public:
    explicit TZKPropsTMnger(TZKPropsHost& host) : host_(host) {}

    // ---- catalogue
    // Entries for every id text, with the name and hint lines "id=text".
    void ini_SysAllPrps(const QStringList& ids, const QStringList& prpini_name, const QStringList& prpini_hint);
    const TZKPropsInfo* get_OnePrpObj(qint32 prpid) const;
    QString get_PropsName(qint32 id) const;
    QString get_PropsCountStr(const QString& name, const QString& count, bool ismny) const;
    QString get_PropsCtStr(qint32 id, qint32 count) const;
    QString get_PropsCtListStr(const QList<TZKPropsCtInfo>& list) const;
    QString get_PropsIdListStr(const QList<qint32>& list) const;
    // The display text of a list of "id=count" pairs joined by ";"; pairs
    // that are not two integers are left out.
    QString parse_PropsCtListStr(const QString& propslist) const;
    // The tool tip of an item on a panel of the kind.
    QString getProps_TipsInfo(qint32 prpid, qint32 pntype) const;
    // The tool tip of a bet item where it is staked; empty for other items.
    QString getProps_TipsInfo_FToBet(qint32 prpid) const;
    QString get_StsErrStr(qint32 errcode) const;
    // The item's picture file, empty when there is none.
    QString getProps_ImgFileName(qint32 prpid) const;
    QString text(const char* key) const;

    // ---- own stock
    const TZKPropsCtInfo* get_OnePrpObj_SfOwn(qint32 prpid) const;
    bool IsSf_OwnSts(qint32 stsid) const;
    static bool get_LckSts_OPStid(qint32 stsid, qint32& opstid);
    void ini_SfOwnPrps_WSys(const QList<TZKPropsCtInfo>& sfownlst);
    void doSts_SfOwn_Add(qint32 stsid, qint32 scount, bool isrfdlg);
    void doSts_SfOwn_Del(qint32 stsid, qint32 scount, bool isrfdlg);
    void do_UpdStct_SfOwn(const TZKPropsCtInfo& updpct);

    // Using an item from the own stock.
    void doUse_Sts(qint32 stsid);
    // One bet item went with a stake: one fewer owned, unless an own count
    // that came after the bet was sent already left it out.
    void dNet_StsUs_Bet(qint32 stsid);
    // A bet staking the item was sent; its notice is still to come.
    void noteBetItemSent(qint32 stsid);
    // The bets sent were refused: no notice of theirs will come.
    void dropBetItemsSent() { betItemsSent_.clear(); }

    // ---- server answers
    void doNet_Rec_SysPropsLst(const QList<TZKPropsCtInfo>& sfownlst, const QList<TZKPropsNetPtIf>& syspslst);
    void dNet_Rec_BuyStsWGold(const QString& csmgold, const QList<TZKPropsCtInfo>& gtptlst,
                              const QList<TZKPropsCtInfo>& ssndlst);
    void dNet_Rec_ChgStsWDmd(const QString& csmdmd, const QList<TZKPropsCtInfo>& gtptlst,
                             const QList<TZKPropsCtInfo>& ssndlst);
    void dNet_Rec_RcyStsWCop(const QString& addcop, const QList<TZKPropsCtInfo>& gtptlst);
    // 3204, 3207, 3210 and 3214.
    void dNet_RecErr_BCR(qint32 errcode);
    void dNet_Rec_StUs_Lck(const QList<qint32>& csmstlst, const QList<TZKPropsCtInfo>& gtptlst);
    void dNet_Rec_StUs_Inf(qint32 stsid, const QString& upstr);
    void dNet_Rec_SelfOwnSts(const QList<TZKPropsCtInfo>& sfowncglst);
    void dNet_Rec_SysRwdIf(qint32 stsid, qint32 scount);

    QList<qint32> prpids_bet, prpids_lck, prpids_inf, prpids_dmds;
    QList<TZKPropsCtInfo> prpids_self_bet, prpids_self_lck, prpids_self_inf;
    std::map<qint32, TZKPropsInfo> prpif_map;
    std::map<qint32, QString> names;

private:
    QList<TZKPropsCtInfo>* ownList(qint32 id);
    QString moneyCaption(qint32 id) const;
    QString successMessage(const QStringList& parts) const;
    // The shared result of a purchase or an exchange.
    void bought(qint32 moneyid, qint32 cartkind, const QString& spent, const QList<TZKPropsCtInfo>& gtptlst,
                const QList<TZKPropsCtInfo>& ssndlst);
    void useInfoItem(qint32 stsid);

    TZKPropsHost& host_;
    // Per bet item: stakes sent whose notice has not come, and of those the
    // ones an absolute own count has already taken off.
    std::map<qint32, qint32> betItemsSent_;
    std::map<qint32, qint32> betItemsCounted_;
};
