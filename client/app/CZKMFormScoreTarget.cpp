/*
 * Passes a user's initial scores first to the contest area, then to the groups.
 */
#include "CZKMFormScoreTarget.h"

#include "CZKMFormGroups.h"

void TZKMFormScoreTarget::dRec_IniScoreUs(const QString& usid, qint32 goscr, qint32 ccscr, qint32 icscr) {
    area_.dRec_IniScoreUs(usid, goscr, ccscr, icscr);
    groups_.sgrp_IniScore(usid, goscr, ccscr, icscr);
}
