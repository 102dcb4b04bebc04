#pragma once

#include "FlatTextMap.h"
#include "GameTypes.h"

#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// A partial update of one user as the server sends it: property number to
// the new value as text.
class TKXGoUserPropUpd {
public:
    QString usid;
    QMap<qint32, QString> prop_map;

    TKXGoUserPropUpd() = default;
    explicit TKXGoUserPropUpd(const QString& userid) : usid(userid) {}

    void set_prop(qint32 key, const QString& val) { prop_map.insert(key, val); }
};

// One user as the game server describes him.
class TKXGoUserInfo {
public:
    QString user_id;
    QString user_nickname;
    QString user_pwd;  // held only for the logged-in user; never copied
    // The values of each game, indexed by the game type (gameSlot); the
    // named fields below are these entries.
    std::array<qint32, kChessTypeCount> us_levels{};
    std::array<qint32, kChessTypeCount> us_wins{};
    std::array<qint32, kChessTypeCount> us_fails{};
    std::array<bool, kChessTypeCount> us_invited{};  // accepts invitations to a game
    std::array<qint32, kChessTypeCount> us_scores{};
    qint32& user_level = us_levels[kChessTypeGo];
    qint32& user_wins = us_wins[kChessTypeGo];
    qint32& user_fails = us_fails[kChessTypeGo];
    qint32 user_seq = 0;
    qint32 user_act = 0;  // 1 waiting, 2 watching, 3 playing, 4 not present, 5 reviewing
    qint32 user_countryid = 0;
    qint32 user_orgid = 0;
    bool& is_invated = us_invited[kChessTypeGo];
    QString user_ip;
    QString user_faceid;
    qint32 user_sex = 0;
    qint32& us_cchs_level = us_levels[kChessTypeCChess];
    qint32& us_ichs_level = us_levels[kChessTypeIChess];
    bool& us_cchs_isinvated = us_invited[kChessTypeCChess];
    bool& us_ichs_isinvated = us_invited[kChessTypeIChess];
    qint32& us_cchs_wins = us_wins[kChessTypeCChess];
    qint32& us_cchs_fails = us_fails[kChessTypeCChess];
    qint32& us_ichs_wins = us_wins[kChessTypeIChess];
    qint32& us_ichs_fails = us_fails[kChessTypeIChess];
    qint32& us_pd_level = us_levels[kChessTypeDraughts];
    qint32& us_wzq_level = us_levels[kChessTypeGomoku];
    bool& us_pd_isinvated = us_invited[kChessTypeDraughts];
    bool& us_wzq_isinvated = us_invited[kChessTypeGomoku];
    qint32& us_pd_wins = us_wins[kChessTypeDraughts];
    qint32& us_pd_fails = us_fails[kChessTypeDraughts];
    qint32& us_wzq_wins = us_wins[kChessTypeGomoku];
    qint32& us_wzq_fails = us_fails[kChessTypeGomoku];
    qint64 omny_gold = 0;
    qint64 omny_silv = 0;
    qint64 omny_copp = 0;
    qint64 omny_dmd = 0;
    bool usScore_IsIni = true;
    qint32& usScore_GO = us_scores[kChessTypeGo];
    qint32& usScore_CC = us_scores[kChessTypeCChess];
    qint32& usScore_IC = us_scores[kChessTypeIChess];
    qint32& usScore_PD = us_scores[kChessTypeDraughts];
    qint32& usScore_WZQ = us_scores[kChessTypeGomoku];
    bool us_acptgrpct = false;
    bool us_isScl_PHand = false;
    qint32 ustp_ptf = 0;  // 1 broadcast user, 8 manager, 9 contest manager
    qint32 ustp_grp = 0;  // 0 none, 4 member, 5 branch manager, 6 fund manager, 7 creator

    TKXGoUserInfo() = default;
    // An empty user that copies usinfo (when given) except the password and
    // the raised hand.
    explicit TKXGoUserInfo(const TKXGoUserInfo* usinfo);
    TKXGoUserInfo(const TKXGoUserInfo&) = delete;
    TKXGoUserInfo& operator=(const TKXGoUserInfo&) = delete;

    void update_User(const TKXGoUserInfo* usinfo);

    // The entry of a game type in the per-game arrays; game types other than
    // 1..4 select Go.
    static size_t gameSlot(qint32 chstp) { return size_t(is_ValidChessType(chstp) ? chstp : kChessTypeGo); }

    // Per-game values; game types other than 1..4 select Go.
    qint32 get_UsLevel_WithCp(qint32 chstp) const { return us_levels[gameSlot(chstp)]; }
    qint32 get_UsScr_WithChsTp(qint32 chstype) const;
    void dget_UsLevWinLos_Itval(qint32 chstp, qint32& uslev, qint32& winct, qint32& losct) const;
    void dget_WinLossStr_InLstVw(qint32 chstp, QString& winstr, QString& losstr) const;

    // Level names and values in the five dictionaries.
    static QString getUserLevelString(qint32 userlevel) { return getUsLevelShow_InLstVw(userlevel, kChessTypeGo); }
    static QString getUserCCHSLevelString(qint32 userlevel) {
        return getUsLevelShow_InLstVw(userlevel, kChessTypeCChess);
    }
    static QString getUserICHSLevelString(qint32 userlevel) {
        return getUsLevelShow_InLstVw(userlevel, kChessTypeIChess);
    }
    static QString getUserPDLevelString(qint32 userlevel) {
        return getUsLevelShow_InLstVw(userlevel, kChessTypeDraughts);
    }
    static QString getUserWZQLevelString(qint32 userlevel) {
        return getUsLevelShow_InLstVw(userlevel, kChessTypeGomoku);
    }
    static qint32 getUsGoLevIntVal(const QString& levelstr) { return getUsLevIntVal(levelstr, kChessTypeGo); }
    static qint32 getUsCChsLevIntVal(const QString& levelstr) { return getUsLevIntVal(levelstr, kChessTypeCChess); }
    static qint32 getUsIChsLevIntVal(const QString& levelstr) { return getUsLevIntVal(levelstr, kChessTypeIChess); }
    static qint32 getUsPDLevIntVal(const QString& levelstr) { return getUsLevIntVal(levelstr, kChessTypeDraughts); }
    static qint32 getUsWZQLevIntVal(const QString& levelstr) { return getUsLevIntVal(levelstr, kChessTypeGomoku); }
    static QString getUsLevelShow_InLstVw(qint32 uslev, qint32 chstp);
    static qint32 getUsLevIntVal(const QString& levelstr, qint32 chstp);

    // Level colours (Windows colour values).
    static qint32 getUserLevelColor(qint32 userlevelpmt) { return getUsLevelColor_ByChess(userlevelpmt, kChessTypeGo); }
    static qint32 getUserCChsLevelColor(qint32 userlevelpmt) {
        return getUsLevelColor_ByChess(userlevelpmt, kChessTypeCChess);
    }
    static qint32 getUserIChsLevelColor(qint32 userlevelpmt) {
        return getUsLevelColor_ByChess(userlevelpmt, kChessTypeIChess);
    }
    static qint32 getUserPDLevelColor(qint32 userlevelpmt) {
        return getUsLevelColor_ByChess(userlevelpmt, kChessTypeDraughts);
    }
    static qint32 getUserWZQLevelColor(qint32 userlevelpmt) {
        return getUsLevelColor_ByChess(userlevelpmt, kChessTypeGomoku);
    }
    static qint32 getUserLevelColorByString(const QString& userlevelstr) {
        return getUsLevelColorByString(userlevelstr, kChessTypeGo);
    }
    static qint32 getUserCChsLevelColorByString(const QString& userlevelstr) {
        return getUsLevelColorByString(userlevelstr, kChessTypeCChess);
    }
    static qint32 getUserIChsLevelColorByString(const QString& userlevelstr) {
        return getUsLevelColorByString(userlevelstr, kChessTypeIChess);
    }
    static qint32 getUserPDLevelColorByString(const QString& userlevelstr) {
        return getUsLevelColorByString(userlevelstr, kChessTypeDraughts);
    }
    static qint32 getUserWZQLevelColorByString(const QString& userlevelstr) {
        return getUsLevelColorByString(userlevelstr, kChessTypeGomoku);
    }
    static qint32 getUsLevelColor_ByChess(qint32 usscrlev, qint32 chstype);
    static qint32 getUsLevelColorByString(const QString& userlevelstr, qint32 chstype);
    static qint32 getUsScrLevelColor_GO(qint32 usscr) { return getUsScrLevelColor_ByChess(usscr, kChessTypeGo); }
    static qint32 getUsScrLevelColor_CC(qint32 usscr) { return getUsScrLevelColor_ByChess(usscr, kChessTypeCChess); }
    static qint32 getUsScrLevelColor_IC(qint32 usscr) { return getUsScrLevelColor_ByChess(usscr, kChessTypeIChess); }
    static qint32 getUsScrLevelColor_PD(qint32 usscr) { return getUsScrLevelColor_ByChess(usscr, kChessTypeDraughts); }
    static qint32 getUsScrLevelColor_WZQ(qint32 usscr) { return getUsScrLevelColor_ByChess(usscr, kChessTypeGomoku); }
    static qint32 getUsScrLevelColor_ByChess(qint32 usscr, qint32 chstype);

    // Texts and colours of this user.
    QString get_UsLevelStr_InLstVw(qint32 chstp) const;
    qint32 get_UsLevelColor_InLstVw(qint32 chstp) const;
    QString get_UsScrLevelShowStr(qint32 chstype) const;
    QString get_UsScrShowStr(qint32 chstype) const;
    qint32 get_UsScrShowColor(qint32 chstype) const;
    QString get_UsScrShowStr_GO() const { return get_UsScrShowStr(kChessTypeGo); }
    QString get_UsScrShowStr_CC() const { return get_UsScrShowStr(kChessTypeCChess); }
    QString get_UsScrShowStr_IC() const { return get_UsScrShowStr(kChessTypeIChess); }
    QString get_UsScrShowStr_PD() const { return get_UsScrShowStr(kChessTypeDraughts); }
    QString get_UsScrShowStr_WZQ() const { return get_UsScrShowStr(kChessTypeGomoku); }
    qint32 get_UsScrShowColor_GO() const { return get_UsScrShowColor(kChessTypeGo); }
    qint32 get_UsScrShowColor_CC() const { return get_UsScrShowColor(kChessTypeCChess); }
    qint32 get_UsScrShowColor_IC() const { return get_UsScrShowColor(kChessTypeIChess); }
    qint32 get_UsScrShowColor_PD() const { return get_UsScrShowColor(kChessTypeDraughts); }
    qint32 get_UsScrShowColor_WZQ() const { return get_UsScrShowColor(kChessTypeGomoku); }
    QString get_UsShowString_Act() const;
    static QString getUsStatus_ShowStr(qint32 usstus);
    static qint32 getUsStatus_Color(qint32 usstus);
    static QString get_UsRealIdShow(const QString& usidsys);

    // Icons of the user list views.
    qint32 usicon_GetListVWIconIdx() const;
    static qint32 GetUserListVW_IconIdx(qint32 uscountry, qint32 usgrp);

    // Professional players.
    bool user_IsProfessioner() const;
    bool user_IsProfessioner(qint32 chstp) const;
    bool user_IsProfessioner_GO() const { return user_IsProfessioner(kChessTypeGo); }
    bool user_IsProfessioner_CC() const { return user_IsProfessioner(kChessTypeCChess); }
    bool user_IsProfessioner_IC() const { return user_IsProfessioner(kChessTypeIChess); }
    bool user_IsProfessioner_PD() const { return user_IsProfessioner(kChessTypeDraughts); }
    bool user_IsProfessioner_WZQ() const { return user_IsProfessioner(kChessTypeGomoku); }
    static bool us_IsProfessioner_ChsTp(qint32 uslev, qint32 chstp);

    // Rights.
    bool can_AppScrCnt(qint32 chstp, QString& showstr) const;
    bool can_PsAppCrtSelfCnt() const { return false; }
    bool can_UpLoad_Go() const;
    bool can_UpLoad_CC() const;
    bool can_UpLoad_IC() const;
    bool can_UpLoadVod() const;
    QString get_CanUsUpLoadQyStr() const;
    bool is_CanInvatedGm(qint32 chstype) const;

    // Roles.
    bool ustype_IsBocUser() const { return ustp_ptf == 1; }
    bool ustype_IsNormMng() const { return ustp_ptf == 8; }
    bool ustype_IsZKCntMng() const { return ustp_ptf == 9; }
    bool ustype_CanMnyZKCntRm() const { return ustp_ptf == 8 || ustp_ptf == 9; }
    bool ustype_IsCanSeVrRm() const { return ustp_ptf == 1 || ustp_ptf == 8 || ustp_ptf == 9; }
    bool ustype_IsInZKGroup() const { return ustp_grp >= 4 && ustp_grp <= 7; }
    bool ustype_IsZKGroupAndNotMng() const { return ustp_grp == 4; }
    bool ustype_IsZKGroupBrchMng() const { return ustp_grp == 5; }
    bool ustype_IsZKGroupMng() const { return ustp_grp == 6; }
    bool ustype_IsZKGroupCrt() const { return ustp_grp == 7; }
    void ustype_gpset_InGroup(bool isin) { ustp_grp = isin ? 4 : 0; }
    void ustype_gpset_BranchMng(bool isset) { ustp_grp = isset ? 5 : 4; }
    void ustype_gpset_DpMng(bool isset) { ustp_grp = isset ? 6 : 4; }
    void usgrp_SetSelf_IsCrt() { ustp_grp = 7; }

    // Property updates.
    void updIf_WithProp(qint32 key, const QString& sval);
    void updIf_WithProp(const TKXGoUserPropUpd* propobj);

private:
    void copyFrom(const TKXGoUserInfo& other);
};

// The users of one list, keyed by user id; owns copies of the users.
class TKXGoUserListManager {
public:
    platform::model::FlatTextMap<TKXGoUserInfo> User_ListMap;

    TKXGoUserListManager() = default;
    TKXGoUserListManager(const TKXGoUserListManager&) = delete;
    TKXGoUserListManager& operator=(const TKXGoUserListManager&) = delete;

    // Stores a copy under its id and returns it; null for a null user or an
    // id already present. The caller keeps its own object.
    TKXGoUserInfo* add_user(const TKXGoUserInfo* newuser);
    TKXGoUserInfo* get_user(const QString& userid) const;
    // Removes the entry; 1 when it was present, else 0. With isDelete the
    // user is freed; without it the user is handed to detached (freed when
    // no holder is given).
    qint32 delete_user(const QString& userid, bool isDelete, std::unique_ptr<TKXGoUserInfo>* detached = nullptr);
    void delete_alluser();
    // Empties the list and hands the users to the caller.
    std::vector<std::unique_ptr<TKXGoUserInfo>> clear_alluser();
    // References to the stored users, in no particular order; empty when none.
    QList<TKXGoUserInfo*> get_userlist() const;
    qint32 get_size() const { return qint32(User_ListMap.size()); }
    qint32 get_UserCt_InAct(qint32 usact) const;
    // Applies the updates in order; updates of the logged-in user go to the
    // main window's user. Returns the changed users (empty when none).
    QList<TKXGoUserInfo*> upd_UsProp(const QList<TKXGoUserPropUpd>& usproplst);
};
