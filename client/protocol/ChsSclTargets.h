#pragma once

// A students' school room of a chess game as its handler reaches it: the
// entry state and the teacher's board actions relayed by the server. Each
// game's interface adds the move, whose fields differ.

#include <QString>

template <class State>
class TKXChsSclLkOnActions {
public:
    virtual ~TKXChsSclLkOnActions() = default;
    virtual void NtRec_IniRmInfo(const State& state) = 0;
    virtual void NtRec_CLBD() = 0;
    virtual void NtRec_CBADMD() = 0;
    virtual void NtRec_CBADST(qint32 posx, qint32 posy, qint32 stcol, qint32 sttype) = 0;
    virtual void NtRec_AdMark(qint32 posx, qint32 posy, const QString& admk) = 0;
    virtual void NtRec_CBPYMD() = 0;
    virtual void NtRec_NBPYMD() = 0;
    virtual void NtRec_LDQP(const QString& qpstr) = 0;
    virtual void NtRec_GONEXT(qint32 stpidx) = 0;
    virtual void NtRec_GONEXT5(qint32 stpidx) = 0;
    virtual void NtRec_GOEND(qint32 stpidx) = 0;
    virtual void NtRec_GOPRES(qint32 stpidx) = 0;
    virtual void NtRec_GOPRES5(qint32 stpidx) = 0;
    virtual void NtRec_GOSTART(qint32 stpidx) = 0;
    virtual void NtRec_CLMK() = 0;
    virtual void NtRec_STDBG() = 0;
    virtual void NtRec_STDED() = 0;
};
