#pragma once

#include <QString>

// One game of a contest: its contest, the room, the two players, the status
// and the result.
class TKXZKGameInfo {
public:
    QString zkgm_cntseqid;
    QString zkgm_seqid;
    qint32 zkgm_rmid = 0;
    bool zkgm_rmdel = false;
    QString zkgm_qpid;
    qint32 zkgm_chstype = 0;
    qint32 zkgm_cnttype = 0;
    qint32 zkgm_ctnlevel = 0;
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
    QString zkgm_vstbinfo;
    bool zkgm_us1IsFirst = false;
};
