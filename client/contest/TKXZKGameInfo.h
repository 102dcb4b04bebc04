#pragma once

#include <QString>
#include <QStringList>

class TKXZKContestInfo;
class TKXZKCsmCntClrInfo;

// Where a game record finds its contest: the contest store answers.
class TKXZKContestLookup {
public:
    virtual ~TKXZKContestLookup() = default;
    // The official contest or the base record of a user-created one.
    virtual const TKXZKContestInfo* get_ContestInfo(const QString& cntid) const = 0;
    virtual const TKXZKCsmCntClrInfo* get_CsmCntClrInfo(const QString& cntid) const = 0;
    // The base record of a user-created contest.
    virtual const TKXZKContestInfo* get_CsmCntBaseInfo(const QString& cntid) const {
        Q_UNUSED(cntid);
        return nullptr;
    }
};

// One game of a contest: its contest, the room, the two players, the status
// and the result, with the texts and colours taken from its id.
class TKXZKGameInfo {
public:
    TKXZKGameInfo() = default;
    // A copy of the source's received fields, parsed again from its id; the
    // plain record for nullptr.
    explicit TKXZKGameInfo(const TKXZKGameInfo* source);

    // Refreshes from a newer record of the same contest and game.
    void update_GmInfo(const TKXZKGameInfo* other);
    // Stores the id and derives kind, level, round, group set and table.
    void set_gmSeqId(const QString& seqid);

    // Game kind 0 .. 4 of a game id, 0 when it names none.
    static qint32 get_GmChsType(const QString& gmid);
    // Contest kind of a game id, -1 when it names none.
    static qint32 get_GmCntType(const QString& gmid);
    // Caption of a game's contest kind with round and table.
    static QString get_GmShowStr(const QString& gmid);

    // Description line for contest rooms and lists; contests may be null.
    QString get_GmCntInfo(const TKXZKContestLookup* contests);
    // Description line for the hall's room list.
    QString get_GmCntInfo_FRmList(const TKXZKContestLookup* contests);
    QString get_GmResult_ShowStr() const;
    QString get_GmResult_WebStr() const;
    QString get_StatusShowString() const;
    // Stand-off handling text shown in contest rooms; cached once known.
    QString get_GmStdOff_OpeShowStr(bool forced, const TKXZKContestLookup* contests);
    // Official contest kinds 3 .. 7.
    bool is_GmCtType_SysCt() const;
    // Official contest games of the board games other than Go.
    bool is_GmCtType_FullScreen() const;
    qint32 get_ChsTypeIconIdx() const;
    qint32 get_FstUserIconIdx() const;
    qint32 get_SctUserIconIdx() const;
    quint32 getColor_CtLevel() const { return col_ctlevel; }
    quint32 getColor_CtRndStg() const { return col_ctrndstg; }
    quint32 getColor_UsScrSh_1() const { return col_usscr_1; }
    quint32 getColor_UsScrSh_2() const { return col_usscr_2; }
    quint32 getColor_CtType() const;
    quint32 getColor_GmStus() const;

    QString zkgm_stdoffopk_showstr;
    quint32 col_usscr_1 = 0x20000000;
    quint32 col_usscr_2 = 0x20000000;
    quint32 col_ctlevel = 0x20000000;
    quint32 col_ctrndstg = 0x20000000;
    QString zkgm_cntseqid;
    QString zkgm_seqid;
    qint32 zkgm_rmid = 0;
    bool zkgm_rmdel = false;
    QString zkgm_qpid;
    qint32 zkgm_chstype = 0;
    QString zkgm_chstypeshow;
    qint32 zkgm_cnttype = 0;
    qint32 zkgm_ctnlevel = 0;
    QString zkgm_cnttypeshow;
    QString zkgm_ctnlevelshow;
    qint32 zkgm_gmround = 0;
    qint32 zkgm_gmgpset = 0;
    qint32 zkgm_gmtbid = 0;
    QString zkgm_fstusid;
    QString zkgm_fstusnick;
    qint32 zkgm_fstusscore = 0;
    qint32 zkgm_fstusctry = 0;
    qint32 zkgm_fstusgroup = 0;
    QString zkgm_sctusid;
    QString zkgm_sctusnick;
    qint32 zkgm_sctusscore = 0;
    qint32 zkgm_sctusctry = 0;
    qint32 zkgm_sctusgroup = 0;
    // 3 waiting, 4 playing, 5 over.
    qint32 zkgm_status = 0;
    // -1 none yet, 1 first player, 2 second player, 3 stand-off, 4 no-show.
    qint32 zkgm_winner = -1;
    QString zkgm_winscore;
    QString zkgm_rndinfo;
    QString zkgm_pedinfo;
    QString zkgm_tbsinfo;
    QString zkgm_gmgpsetinfo;
    QString zkgm_showinfo;
    QString zkgm_vstbinfo;
    bool zkgm_us1IsFirst = false;

private:
    void copyReceived(const TKXZKGameInfo& other);
    void resetShown();
    void setLevel(qint32 code);
    void setKind(qint32 kind);
    void set_gmSeqId_PS(const QStringList& fields);
    void set_gmSeqId_PSGRP(const QStringList& fields);
    void set_gmSeqId_JS(const QStringList& fields, qint32 kind);
    void set_gmSeqId_DB(const QStringList& fields);
    void set_gmSeqId_Csm(const QStringList& fields, qint32 kind);
    void ini_GmShowInfo(const TKXZKContestLookup* contests);
    QString get_CntStdOffStr(const TKXZKContestLookup* contests);
};
