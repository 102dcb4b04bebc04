#pragma once

#include "ModelValues.h"

#include <QList>
#include <QString>

#include <memory>
#include <unordered_map>

// One row of a list of stored game records, with its display texts.
class TXZKQPListInfo {
public:
    bool is_setStr = false;
    qint32 qpls_color = 0x20000000;
    QString sqpaif_id;
    QString sqpaif_dt;
    QString sqpaif_fusid;
    QString sqpaif_fusnk;
    QString sqpaif_fuslvl;
    QString sqpaif_susid;
    QString sqpaif_susnk;
    QString sqpaif_suslvl;
    qint32 sqpaif_gmtype = 0;
    QString sqpaif_gmname;
    QString sqpaif_result;
    qint32 sqpaif_chstype = -1;
    QString sqpaif_gmtype_str;
    QString sqpaif_result_str;

    TXZKQPListInfo() = default;
    // Copies the record's data (not its prepared texts); a source of game
    // type 0..4 gives that game type and prepares the texts at once.
    explicit TXZKQPListInfo(const TXZKQPListInfo* qplistif);
    TXZKQPListInfo(const TXZKQPListInfo&) = delete;
    TXZKQPListInfo& operator=(const TXZKQPListInfo&) = delete;

    QString get_QPTpOrNmShowStr();
    qint32 get_ResultColor() const { return qpls_color; }

    static QString get_QPACPGmTp_ShowStr(qint32 gmtp);
    static QString get_QPACPGmRst_ShowStr(const QString& rst);
    static QString get_QPACPGmRst_ShowStr(const QString& rst, qint32 chstp);
    static qint32 get_QPACPGmRst_Color(const QString& rst);
    static qint32 get_QPACPGmRst_Color(const QString& rst, qint32 chstp);

private:
    void prepareTexts();
};

// Rows of stored game records keyed by record id; owns copies.
class TXZKQPListMnger {
public:
    platform::model::TextKeyMap<std::unique_ptr<TXZKQPListInfo>> qplist_map;

    // Stores a copy and returns it; null for a null row or an id present.
    TXZKQPListInfo* add_qplsinfo_one(const TXZKQPListInfo* qplsifobj);
    void add_qplsinfo(const QList<const TXZKQPListInfo*>* qpiflst);
    TXZKQPListInfo* get_Oneqplsinfo(const QString& qplsid) const;
    void del_Oneqplsinfo(const QString& qplsid) { qplist_map.erase(qplsid); }
    void clrqplst_all() { qplist_map.clear(); }
    // References to the rows, in no particular order.
    QList<TXZKQPListInfo*> get_allqplist() const;
};
