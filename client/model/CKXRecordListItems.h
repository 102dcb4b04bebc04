#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {
class LanguageTexts;
}

// Items of the server's lists of shared record units and recorded lessons,
// one class per kind and game.

namespace recordlist {

inline constexpr int AccessFree = 1;
inline constexpr int AccessConditional = 2;
inline constexpr int FirstGroupId = 400;  // ids from here on are groups

// Conditional when locked, when opening it costs, or when a group owns it.
int accessTypeOf(bool locked, bool costs, int groupId);
// "CAP_LKFREE" for free entries, else "MNY_CONDCAP".
QString accessCaption(int accessType, const platform::LanguageTexts& texts);

enum class Game { Go, ChineseChess, Chess };

// A shared record unit.
template <Game>
class SgfUnitItem {
public:
    SgfUnitItem() = default;
    // Copies every field of source (nothing for nullptr) and works out the access type.
    explicit SgfUnitItem(const SgfUnitItem* source) {
        if (source) *this = *source;
        qpun_lktp = accessTypeOf(qpun_islock, qpun_iscsmf, qpun_grpid);
    }
    QString get_dwTpShowStr(const platform::LanguageTexts& texts) const { return accessCaption(qpun_lktp, texts); }
    static void clr_AllListIf(std::vector<std::unique_ptr<SgfUnitItem>>* list) {
        if (list) list->clear();
    }

    QString qpun_id;
    QString qpun_usid;
    QString qpun_name;
    QString qpun_tpid;
    QString qpun_tpname;
    QString qpun_updatime;
    QString qpun_langug;
    bool qpun_islock = false;
    bool qpun_iscsmf = false;
    int qpun_grpid = 0;
    int qpun_lktp = AccessFree;
};

// A recorded lesson.
template <Game>
class VidItem {
public:
    VidItem() = default;
    explicit VidItem(const VidItem* source) {
        if (source) *this = *source;
        vid_lktp = accessTypeOf(vid_islock, vid_iscsmf, vid_grpid);
    }
    QString get_dwTpShowStr(const platform::LanguageTexts& texts) const { return accessCaption(vid_lktp, texts); }
    static void clr_AllListIf(std::vector<std::unique_ptr<VidItem>>* list) {
        if (list) list->clear();
    }

    QString vid_id;
    QString vid_usid;
    QString vid_name;
    QString vid_tpid;
    QString vid_tpname;
    int vid_tmlength = 0;  // seconds
    QString vid_langug;
    QString vid_updatime;
    bool vid_islock = false;
    bool vid_iscsmf = false;
    int vid_grpid = 0;
    int vid_lktp = AccessFree;
};

}  // namespace recordlist

using TKXGoSgfUnInfo = recordlist::SgfUnitItem<recordlist::Game::Go>;
using TKXCCSgfUnInfo = recordlist::SgfUnitItem<recordlist::Game::ChineseChess>;
using TKXICSgfUnInfo = recordlist::SgfUnitItem<recordlist::Game::Chess>;
using TKXGoVidInfo = recordlist::VidItem<recordlist::Game::Go>;
using TKXCCVidInfo = recordlist::VidItem<recordlist::Game::ChineseChess>;
using TKXICVidInfo = recordlist::VidItem<recordlist::Game::Chess>;

// A recording's length as a caption: KXREC_TMDSC with minutes and seconds.
QString get_RecTmShowStr(int seconds, const platform::LanguageTexts& texts);
