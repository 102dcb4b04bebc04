#pragma once

// The server record list of a chess game over the shared server record
// dialog: the game's record and relayed-game entries kept by record id (an
// entry listed already is skipped), their rows, and the game's requests.
// Traits gives the entry types, the host, the rows and the requests:
//
//   using Record, Game, Host;
//   static const QString& id(const Record&), id(const Game&);
//   static TKXQPListModel::Row recordRow(const Record&, const QString& refUser, const platform::LanguageTexts&);
//   static TKXQPListModel::Row gameRow(const Game&);
//   static constexpr ListAsk kListAsks[4];      // the host's request of each tab's list
//   static constexpr RecordAsk kRecordAsks[4];  // and of a record of it

#include "TKXSrvQPListDialog.h"

#include "client/controls/TKXUiContext.h"

#include <map>

template <class Traits>
class TKXChessSvQPList : public TKXSrvQPListDialog {
public:
    using Record = typename Traits::Record;
    using Game = typename Traits::Game;
    using Host = typename Traits::Host;
    // A list request (search key, text, room, page) and a record request (room, record id).
    using ListAsk = void (Host::*)(qint32, const QString&, qint32, qint32);
    using RecordAsk = void (Host::*)(qint32, const QString&);

    TKXChessSvQPList(const TKXUiContext& ctx, TKXQueryBoxes& boxes, Host& host, const QString& title,
                     const Columns& records, const Columns& games, QWidget* parent)
        : TKXSrvQPListDialog(ctx, boxes, title, records, games, parent), host_(host) {}

    void add_SgfListInfo(const QString& usid, const QList<Record>& list) {
        add_RecordPage(usid, list.size(), [&](Tab tab, const QString& ref) {
            auto& map = tab == kTabSelf ? ListMap_SelfSGF : ListMap_OtherSGF;
            Rows rows;
            for (const Record& e : list)
                if (map.emplace(Traits::id(e), e).second) rows << Traits::recordRow(e, ref, ctx().lang);
            return rows;
        });
    }
    void add_VRGmQPListInfo(const QList<Game>& list) { add_GameRows(kTabVRGm, list); }
    void add_BocQPListInfo(const QList<Game>& list) { add_GameRows(kTabBoc, list); }

    // The listed entries of a list, by record id.
    qsizetype entryCount(Tab tab) const {
        switch (tab) {
        case kTabSelf: return qsizetype(ListMap_SelfSGF.size());
        case kTabOther: return qsizetype(ListMap_OtherSGF.size());
        case kTabVRGm: return qsizetype(ListMap_VrGmSGF.size());
        case kTabBoc: return qsizetype(ListMap_BocSGF.size());
        }
        return 0;
    }

private:
    QString ownUserId() const override { return host_.ownUserId(); }
    QString ownUserNick() const override { return host_.ownUserNick(); }
    void request_List(Tab tab, qint32 key, const QString& text, qint32 page) override {
        const ListAsk ask = Traits::kListAsks[std::size_t(tab)];
        (host_.*ask)(key, text, roomId(), page);
    }
    // Broadcast records are asked for only by the record-viewing room.
    bool request_Record(Tab tab, const QString& id) override {
        if (tab == kTabBoc && roomId() >= 0) return false;
        const RecordAsk ask = Traits::kRecordAsks[std::size_t(tab)];
        (host_.*ask)(roomId(), id);
        return true;
    }
    void forget_Entries(Tab tab) override {
        switch (tab) {
        case kTabSelf: ListMap_SelfSGF.clear(); break;
        case kTabOther: ListMap_OtherSGF.clear(); break;
        case kTabVRGm: ListMap_VrGmSGF.clear(); break;
        case kTabBoc: ListMap_BocSGF.clear(); break;
        }
    }
    void add_GameRows(Tab tab, const QList<Game>& list) {
        add_GamePage(tab, list.size(), [&] {
            auto& map = tab == kTabBoc ? ListMap_BocSGF : ListMap_VrGmSGF;
            Rows rows;
            for (const Game& e : list)
                if (map.emplace(Traits::id(e), e).second) rows << Traits::gameRow(e);
            return rows;
        });
    }

    Host& host_;
    std::map<QString, Record> ListMap_SelfSGF;
    std::map<QString, Record> ListMap_OtherSGF;
    std::map<QString, Game> ListMap_VrGmSGF;
    std::map<QString, Game> ListMap_BocSGF;
};
