/*
 * Checks how a server list given as KEY=value lines becomes servers with routes for one game type,
 * and how lookups and user counts then work on the result. The cases pass a string list and a game
 * type to the constructor, then read the public fields of the object. The constructor empties the
 * list it is given, so a new one is built for every object. Most cases share one sample holding
 * servers of two game types, so the same text yields different servers for type 0 and type 1.
 */
#include "client/hall/TKXGoServerListDic.h"

#include <gtest/gtest.h>

namespace {

// Id 1500 falls to game type 0, ids 2001 and 2002 to type 1, and "twenty" is not a number. Hosts
// are written with dashes where the parsed value has dots. Server 3 declares zero routes although
// an address line follows and is dropped, while server 4 declares one route without an address and
// is kept.
QStringList twoGameList() {
    return {
        QStringLiteral("SERVERCOUNT=5"),
        QStringLiteral("SERVERIPURL=http://list-example-net/ip"),
        QStringLiteral("SERVERID1=1500"),
        QStringLiteral("SEVNAME1=Go one"),
        QStringLiteral("SEVRTCT1=1"),
        QStringLiteral("SEVADDRESS1_1=10-0-0-1"),
        QStringLiteral("SERVERID2=2001"),
        QStringLiteral("SEVNAME2=象棋一区"),
        QStringLiteral("SEVRTCT2=2"),
        QStringLiteral("SEVRTNAME2_1=north"),
        QStringLiteral("SEVADDRESS2_1=chess-example-net"),
        QStringLiteral("SEVPORT2_1=7001"),
        QStringLiteral("SEVUDPPORT2_1=7002"),
        QStringLiteral("SEVRTNAME2_2=south"),
        QStringLiteral("SEVADDRESS2_2=192-168-1-9"),
        QStringLiteral("SEVUDPPORT2_2=70000"),
        QStringLiteral("SERVERID3=2002"),
        QStringLiteral("SEVNAME3=no routes"),
        QStringLiteral("SEVRTCT3=0"),
        QStringLiteral("SEVADDRESS3_1=10-0-0-3"),
        QStringLiteral("SERVERID4=2001"),
        QStringLiteral("SEVNAME4=second of the same id"),
        QStringLiteral("SEVRTCT4=1"),
        QStringLiteral("SERVERID5=twenty"),
        QStringLiteral("SEVRTCT5=1"),
    };
}

TEST(TKXGoServerListDicTest, KeepsTheServersOfTheLaunchGameTypeWithTheirRoutes) {
    QStringList text = twoGameList();
    const TKXGoServerListDic dic(text, 1);
    EXPECT_TRUE(text.isEmpty()) << "the text list is read once and cleared";
    EXPECT_EQ(dic.Server_Index, -1);
    EXPECT_EQ(dic.SrvIpNt_CltUrl, QStringLiteral("http://list.example.net/ip"));

    ASSERT_EQ(dic.Server_List.size(), 2);
    const TKXGoServerInfo& first = dic.Server_List.at(0);
    EXPECT_EQ(first.Server_ID, QStringLiteral("2001"));
    EXPECT_EQ(first.Server_Name, QStringLiteral("象棋一区"));
    EXPECT_EQ(first.Server_NUsCount, 0);
    ASSERT_EQ(first.Server_Rount.size(), 2);
    const SrvRount_Info& north = first.Server_Rount.at(0);
    EXPECT_EQ(north.SRount_Name, QStringLiteral("north"));
    EXPECT_EQ(north.SRount_IP, QStringLiteral("chess.example.net"));
    EXPECT_EQ(north.SRount_PORT_QY, 7001);
    EXPECT_EQ(north.SRount_UdpPt, 7002);
    // The text has no keys for these three ports, so they stay at 0; one sum covers them all.
    EXPECT_EQ(north.SRount_PORT + north.SRount_PORT_NM + north.SRount_PORT_EX, 0);
    const SrvRount_Info& south = first.Server_Rount.at(1);
    EXPECT_EQ(south.SRount_IP, QStringLiteral("192.168.1.9"));
    EXPECT_EQ(south.SRount_PORT_QY, 0) << "no SEVPORT key";
    // 70000 is above 65535, the highest port, so it reads as 0 instead of being cut to 16 bits.
    EXPECT_EQ(south.SRount_UdpPt, 0) << "not a port number";

    EXPECT_EQ(dic.Server_List.at(1).Server_Name, QStringLiteral("second of the same id"));
    // The pointer comparison shows that the lookup returns the entry inside Server_List, and the
    // earlier one when two servers share an id.
    EXPECT_EQ(dic.get_OneServerInfo(2001), &first);
    EXPECT_EQ(dic.get_OneServerInfo(QStringLiteral("2002")), nullptr);
    // 1500 is in the text but outside 2000 to 2999, the range of type 1, so it was not stored.
    EXPECT_EQ(dic.get_OneServerInfo(1500), nullptr);
}

TEST(TKXGoServerListDicTest, IdRangeFollowsTheGameType) {
    for (int gameType = 0; gameType <= 4; ++gameType) {
        QStringList text;
        const TKXGoServerListDic dic(text, gameType);
        int minval = 0;
        int maxval = 0;
        dic.do_GetServIdWithGmtp(minval, maxval);
        // Each type owns a block of a thousand ids: type 1 gives 2000 to 2999.
        EXPECT_EQ(minval, gameType * 1000 + 1000);
        EXPECT_EQ(maxval, gameType * 1000 + 1999);
    }
    QStringList go = twoGameList();
    const TKXGoServerListDic dic(go, 0);
    ASSERT_EQ(dic.Server_List.size(), 1);
    EXPECT_EQ(dic.Server_List.at(0).Server_Rount.at(0).SRount_IP, QStringLiteral("10.0.0.1"));
}

TEST(TKXGoServerListDicTest, UnusableServerCountGivesNoServers) {
    for (const QString& count : {QStringLiteral("SERVERCOUNT=0"), QStringLiteral("SERVERCOUNT=-3"),
                                 QStringLiteral("SERVERCOUNT=two"), QStringLiteral("NOCOUNT=5")}) {
        QStringList text = twoGameList();
        text[0] = count;
        const TKXGoServerListDic dic(text, 1);
        EXPECT_TRUE(dic.Server_List.isEmpty()) << qPrintable(count);
    }
}

// Counts come from the text and may far exceed it. Four lines cannot describe more than four
// routes, hence the bound below.
TEST(TKXGoServerListDicTest, HugeCountsReadOnlyWhatTheListHolds) {
    QStringList text{QStringLiteral("SERVERCOUNT=2000000000"), QStringLiteral("SERVERID1=1001"),
                     QStringLiteral("SEVRTCT1=2147483647"), QStringLiteral("SEVADDRESS1_1=host")};
    const TKXGoServerListDic dic(text, 0);
    ASSERT_EQ(dic.Server_List.size(), 1);
    EXPECT_LE(dic.Server_List.at(0).Server_Rount.size(), 4);
    EXPECT_EQ(dic.Server_List.at(0).Server_Rount.at(0).SRount_IP, QStringLiteral("host"));
}

TEST(TKXGoServerListDicTest, UserCountsUpdateTheFirstServerOfAnId) {
    QStringList text = twoGameList();
    TKXGoServerListDic dic(text, 1);
    dic.doUpd_SvUsCount(2001, 231);
    EXPECT_EQ(dic.Server_List.at(0).Server_NUsCount, 231);
    EXPECT_EQ(dic.Server_List.at(1).Server_NUsCount, 0);

    TKXGoServerInfo reported;
    reported.Server_ID = QStringLiteral("2001");
    reported.Server_NUsCount = 12;
    TKXGoServerInfo unknown;
    unknown.Server_ID = QStringLiteral("9999");
    unknown.Server_NUsCount = 5;
    // The report for 2001 replaces 231 with 12, and the one for the unknown id 9999 adds no
    // server.
    dic.doUpd_SvUsCount(QList<TKXGoServerInfo>{reported, unknown});
    EXPECT_EQ(dic.Server_List.at(0).Server_NUsCount, 12);
    dic.doUpd_SvUsCount(QStringLiteral("nothing"), 1);
    EXPECT_EQ(dic.Server_List.at(1).Server_NUsCount, 0);
}

}  // namespace
