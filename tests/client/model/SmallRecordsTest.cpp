#include "client/model/TDbListStrPkg.h"
#include "client/model/TKXHotKeySetting.h"
#include "client/model/TKXSelfLotteryStatsInfo.h"
#include "platform/LanguageTexts.h"

#include <QMap>

#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

// A main window and settings store that record what the hot key asked of them.
class FakeHotKeyHost final : public TKXHotKeyHost {
public:
    int addGlobalAtom(const QString& name) override {
        ++atomRefs[name];
        return 0xC000 + 7;
    }
    void deleteGlobalAtom(int atom) override {
        EXPECT_EQ(atom, 0xC000 + 7);
        --atomRefs[TKXHotKeySetting::kAtomName];
    }
    bool registerHotKey(int id, quint32 modifiers, quint32 key) override {
        if (taken) return false;
        registered[id] = {modifiers, key};
        return true;
    }
    void unregisterHotKey(int id) override { registered.remove(id); }
    bool isWaitBoxVisible() const override { return waitBox; }
    void showWarningBox(const QString& text) override { warnings << text; }
    void saveHotKeySettings(bool isset, bool ctrl, bool alt, bool shift, quint32 key) override {
        saved = {isset, ctrl, alt, shift, key};
        ++saves;
    }

    QMap<QString, int> atomRefs;
    QMap<int, std::pair<quint32, quint32>> registered;
    bool taken = false;
    bool waitBox = false;
    QStringList warnings;
    std::tuple<bool, bool, bool, bool, quint32> saved{};
    int saves = 0;
};

const platform::MapLanguageTexts& lang() {
    static const platform::MapLanguageTexts texts{
        {"CAP_HKNULL", "(none)"}, {"CAP_HOTKEYRGSNO", "Key %1% is taken"}, {"CAP_CPCCHS_AB", "CC"}};
    return texts;
}

TEST(HotKey, NewSettingIsEmptyAndHoldsTheAtom) {
    FakeHotKeyHost host;
    {
        TKXHotKeySetting key(host, lang());
        EXPECT_EQ(key.FHotKeyId, 7);
        EXPECT_FALSE(key.hky_issetted);
        EXPECT_EQ(key.hky_setchr, 18u);
        EXPECT_EQ(key.hkey_showstr, "(none)");
        EXPECT_EQ(host.atomRefs[TKXHotKeySetting::kAtomName], 1);
        EXPECT_EQ(TKXHotKeySetting::kAtomName.size(), 25);
    }
    EXPECT_EQ(host.atomRefs[TKXHotKeySetting::kAtomName], 0);
}

TEST(HotKey, TextsAndFlagsFromKeyPresses) {
    FakeHotKeyHost host;
    struct Case {
        quint32 key;
        bool ctrl, alt, shift;
        bool set;
        QString text;
        quint32 flags;
    } cases[] = {
        {116, true, true, false, true, "Ctrl + Alt + F5", 3},
        {'A', false, false, true, true, "Shift + A", 4},
        {46, false, false, false, false, "(none)", 0},
        {8, false, false, true, false, "(none)", 0},
        {46, true, false, false, true, QString("Ctrl + ") + QChar(46), 2},
        {123, false, true, false, true, "Alt + F12", 1},
    };
    for (const auto& c : cases) {
        const auto obj = TKXHotKeySetting::get_HtKeyObj_ByEditDown(host, lang(), c.key, c.ctrl, c.alt, c.shift);
        EXPECT_EQ(obj->hky_issetted, c.set) << c.key;
        EXPECT_EQ(obj->hkey_showstr, c.text) << c.key;
        EXPECT_EQ(obj->hky_setass, c.flags) << c.key;
    }
}

TEST(HotKey, ChosenKeyIsRegisteredAndSaved) {
    FakeHotKeyHost host;
    TKXHotKeySetting main(host, lang());
    const auto chosen = TKXHotKeySetting::get_HtKeyObj_ByEditDown(host, lang(), 116, true, true, false);
    main.set_HtKeyObj(chosen.get());
    ASSERT_TRUE(host.registered.contains(7));
    EXPECT_EQ(host.registered[7], (std::pair<quint32, quint32>{3, 116}));
    EXPECT_EQ(host.saved, (std::tuple<bool, bool, bool, bool, quint32>{true, true, true, false, 116}));
    // Releasing the temporary setting leaves the main window's key registered.
    const int refs = host.atomRefs[TKXHotKeySetting::kAtomName];
    { auto temp = TKXHotKeySetting::get_HtKeyObj_ByEditDown(host, lang(), 65, true, false, false); }
    EXPECT_EQ(host.atomRefs[TKXHotKeySetting::kAtomName], refs);
    EXPECT_TRUE(host.registered.contains(7));

    main.do_UnRgsHotKey();
    EXPECT_FALSE(host.registered.contains(7));
    EXPECT_EQ(main.hkey_showstr, "(none)");
    main.set_HtKeyObj(nullptr);
    EXPECT_EQ(host.saves, 1);
    main.do_DelHtkeyAtom();
    EXPECT_EQ(main.gbatom_hkey, 0);
}

TEST(HotKey, TakenKeyIsShownAndSavedAsUnset) {
    FakeHotKeyHost host;
    host.taken = true;
    TKXHotKeySetting main(host, lang());
    const auto chosen = TKXHotKeySetting::get_HtKeyObj_ByEditDown(host, lang(), 'A', false, false, true);
    main.set_HtKeyObj(chosen.get());
    EXPECT_FALSE(main.hky_issetted);
    EXPECT_EQ(main.hkey_showstr, "Shift + A");
    EXPECT_EQ(host.warnings, QStringList{QString::fromUtf8("Key 【Shift + A】 is taken")});
    EXPECT_EQ(std::get<0>(host.saved), false);

    host.waitBox = true;
    main.ini_HtKeyObj(true, true, false, false, 'B');
    EXPECT_FALSE(main.hky_issetted);
    EXPECT_EQ(host.warnings.size(), 1);  // no box over the wait box
}

TEST(HotKey, StartupSettingsRegister) {
    FakeHotKeyHost host;
    TKXHotKeySetting main(host, lang());
    main.ini_HtKeyObj(true, false, true, false, 113);
    EXPECT_EQ(main.hkey_showstr, "Alt + F2");
    EXPECT_EQ(host.registered[7], (std::pair<quint32, quint32>{1, 113}));
    main.ini_HtKeyObj(false, true, true, true, 114);
    EXPECT_FALSE(host.registered.contains(7));
    EXPECT_EQ(main.hkey_showstr, "(none)");
}

TEST(Lottery, EntriesOfTheFourKinds) {
    TKXSelfLotteryStatsInfo stats;
    for (int kind = 0; kind <= 3; ++kind) {
        ASSERT_NE(stats.get_OneLotInfo(kind), nullptr);
        EXPECT_EQ(stats.get_OneLotInfo(kind)->lotstone_count, "0");
    }
    EXPECT_EQ(stats.get_OneLotInfo(4), nullptr);

    TKXSelfLotteryInfo bought;
    bought.lotstone_type = 2;
    bought.lotstone_count = "9223372036854775807";
    bought.lot_wists_id = 31;
    stats.add_OneLotInfo(&bought);
    bought.lotstone_count = "5";
    bought.lot_wists_id = 0;
    stats.add_OneLotInfo(&bought);
    EXPECT_EQ(stats.get_OneLotInfo(2)->lotstone_count, "5");
    EXPECT_EQ(stats.get_OneLotInfo(2)->lot_wists_id, 31);  // item 0 keeps the earlier item
    bought.lotstone_type = 9;
    stats.add_OneLotInfo(&bought);
    stats.add_OneLotInfo(nullptr);
    EXPECT_EQ(stats.LotSts_Map.size(), 4u);

    stats.ini_AllLotteryCtInfo();
    EXPECT_EQ(stats.get_OneLotInfo(2)->lotstone_count, "0");
    EXPECT_EQ(stats.get_OneLotInfo(2)->lot_wists_id, 0);

    EXPECT_EQ(TKXSelfLotteryStatsInfo::get_LotteryStone_Name(lang(), 0), "");
    EXPECT_EQ(TKXSelfLotteryStatsInfo::get_LotteryStone_Name(lang(), 2), "CC");
    EXPECT_EQ(TKXSelfLotteryStatsInfo::get_LotteryStone_Name(lang(), 6), "");
}

TEST(StringPackages, CopyAndCompare) {
    TDbListStrPkg a;
    TDbListStrPkg empty;
    EXPECT_TRUE(a.is_Equal(&empty));
    EXPECT_FALSE(a.is_Equal(nullptr));
    a.str_list = {"x", "y"};
    TDbListStrPkg copy(&a);
    EXPECT_TRUE(copy.is_Equal(&a));
    TDbListStrPkg reversed;
    reversed.str_list = {"y", "x"};
    EXPECT_FALSE(reversed.is_Equal(&a));
    reversed.upd_ListVal(&a);
    EXPECT_TRUE(reversed.is_Equal(&a));
    reversed.upd_ListVal(nullptr);
    EXPECT_TRUE(reversed.str_list.isEmpty());
    copy.clr_AllData();
    EXPECT_TRUE(copy.is_Equal(&empty));
    EXPECT_TRUE(TDbListStrPkg(nullptr).str_list.isEmpty());

    QList<TKXGrpOwnRdUnCut> counts{{400, 3}};
    TKXGrpOwnRdUnCut::clr_AllGpCtIfLst(&counts);
    EXPECT_TRUE(counts.isEmpty());
    TKXGrpOwnRdUnCut::clr_AllGpCtIfLst(nullptr);
}

}  // namespace
