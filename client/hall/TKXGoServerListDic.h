#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One route of a server.
struct SrvRount_Info {
    QString SRount_Name;
    QString SRount_IP;  // host name or dotted address
    qint32 SRount_PORT = 0;
    qint32 SRount_UdpPt = 0;
    qint32 SRount_PORT_QY = 0;  // query port: the first connection of a login
    qint32 SRount_PORT_NM = 0;  // normal port, learnt at run time
    qint32 SRount_PORT_EX = 0;  // extension port, learnt at run time
};

// One game server.
struct TKXGoServerInfo {
    QString Server_ID;  // the id as the list writes it
    QString Server_Name;
    QList<SrvRount_Info> Server_Rount;
    qint32 Server_NUsCount = 0;  // users on the server as last reported
};

// The servers of the launch game type, read once from the server text list
// ("key=value" lines) of the text resource library.
class TKXGoServerListDic {
public:
    // Reads servDicList and then clears it: the list is read exactly once.
    TKXGoServerListDic(QStringList& servDicList, int ptGmType);

    // The id range of the launch game type.
    void do_GetServIdWithGmtp(int& minval, int& maxval) const;

    // The first server with that id; nullptr when none.
    const TKXGoServerInfo* get_OneServerInfo(int servid) const;
    const TKXGoServerInfo* get_OneServerInfo(const QString& servid) const;

    void doUpd_SvUsCount(int servid, qint32 uscount);
    void doUpd_SvUsCount(const QString& servid, qint32 uscount);
    // Each entry's count (routes are not read), as a user-count reply gives them.
    void doUpd_SvUsCount(const QList<TKXGoServerInfo>& suslst);

    QList<TKXGoServerInfo> Server_List;
    int Server_Index = -1;   // server in use; set by the connection
    int SrvRount_Index = 0;  // route in use within that server
    QString SrvIpNt_CltUrl;

private:
    void ini_SrvLstFrmDic(const QStringList& servDicList);

    int ptGmType_;
};
