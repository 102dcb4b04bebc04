#include "TKXRoomChatLine.h"

#include "TKXChatEnterFilter.h"
#include "TKXPlayRoomHost.h"

#include "client/model/CKXGoUtils.h"
#include "platform/LanguageTexts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TKXRoomChatLine::TKXRoomChatLine(TKXPlayRoomHost& host, const platform::LanguageTexts& lang,
                                 std::function<qint32()> roomNum, QWidget* parent, Order order)
    : QWidget(parent), host_(host), lang_(lang), roomNum_(std::move(roomNum)) {
    setObjectName(QStringLiteral("Panel_RmInfoBottom"));
    Btn_PreChatMsg = new QPushButton(lang_.text(QStringLiteral("PRECHAT_TITLE")), this);
    Btn_PreChatMsg->setObjectName(QStringLiteral("Btn_PreChatMsg"));
    Btn_ChatImgs = new QPushButton(QStringLiteral("☺"), this);
    Btn_ChatImgs->setObjectName(QStringLiteral("Btn_ChatImgs"));
    Edit_Chat = new QLineEdit(this);
    Edit_Chat->setObjectName(QStringLiteral("Edit_Chat"));
    Edit_Chat->setMaxLength(kChatMaxLength);
    Edit_Chat->installEventFilter(new TKXChatEnterFilter(Edit_Chat, [this] { Edit_ChatSend(); }));
    connect(Btn_PreChatMsg, &QPushButton::clicked, this, [this] { Btn_PreChatMsgClick(); });
    connect(Btn_ChatImgs, &QPushButton::clicked, this, [this] { Btn_ChatImgsClick(); });
    const bool facesFirst = order == Order::FacesFirst;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(facesFirst ? Btn_ChatImgs : Btn_PreChatMsg);
    row->addWidget(Edit_Chat, 1);
    row->addWidget(facesFirst ? Btn_PreChatMsg : Btn_ChatImgs);
}

bool TKXRoomChatLine::set_CanChat(bool canchat, bool tip) {
    const bool allowed = canchat && host_.can_ChatAll();
    Btn_PreChatMsg->setEnabled(allowed);
    Edit_Chat->setEnabled(allowed);
    Btn_ChatImgs->setEnabled(allowed);
    if (tip && onChatLine)
        onChatLine(TKXGoUtils::get_HtmlSystemTipsString(
            lang_.text(QStringLiteral("CAP_SYSTIPSHEAD")),
            lang_.text(allowed ? QStringLiteral("MSG_PERMITMSG_SHOW") : QStringLiteral("MSG_FORBIDMSG_SHOW"))));
    return allowed;
}

void TKXRoomChatLine::Edit_ChatSend() {
    const QString line = Edit_Chat->text();
    Edit_Chat->clear();
    if (line.trimmed().isEmpty()) return;
    send_ChatMsg(line);
}

bool TKXRoomChatLine::send_ChatMsg(const QString& msgstr) {
    if (!host_.dotrs_SendChatTxtMsg(roomNum_(), msgstr)) {
        if (onChatLine) onChatLine(host_.get_SysTipsWordCivility());
        return false;
    }
    if (onSent) onSent(msgstr);
    return true;
}

void TKXRoomChatLine::Btn_ChatImgsClick() {
    const QString face = host_.pick_ChatFace(Btn_ChatImgs);
    if (face.isEmpty()) return;
    Edit_Chat->setText(Edit_Chat->text() + QStringLiteral("///") + face);
    Edit_Chat->setFocus();
    Edit_Chat->end(false);
}

void TKXRoomChatLine::Btn_PreChatMsgClick() {
    host_.popup_PreChatMsg(roomNum_(), Btn_PreChatMsg->mapToGlobal(QPoint(0, -2)));
}
