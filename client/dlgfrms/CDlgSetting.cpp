#include "CDlgSetting.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "CDlgSettingPreview.h"
#include "client/res/CKXGOSettingInfoDic.h"
#include "client/controls/CKXGoDrawUtil.h"
#include "client/res/CKXGoResourceMIX.h"
#include "client/controls/CKXImgGdiBitBtn.h"
#include "client/controls/CXShapeGroup.h"
#include "client/controls/ImageControl.h"
#include "client/model/TKXHotKeySetting.h"
#include "platform/WindowMessage.h"
#include "client/controls/CKXPlainLabel.h"
#include "client/model/GameTypes.h"

#include <array>
#include <vector>

namespace {

using D = TKXGOSettingInfoDic;
constexpr int kAnyGame = -1;

constexpr int kTabWidth = 78, kTabHeight = 35, kTabBarHeight = 40;
constexpr int kPageHeight = 306, kBottomHeight = 40;
// The system and games pages, a page per game, the skin page.
constexpr int kFirstGamePage = 2;
constexpr int kPageCount = kFirstGamePage + kChessTypeCount + 1;
constexpr int kSkinTab = kPageCount - 1;
constexpr int kNarrowSkin = 348;  // narrower skins are tiled as titles

// Check boxes and the setting each one shows.
struct CheckField {
    const char* name;
    bool D::*field;
    bool inverted;
    int game;
};
const CheckField kCheckFields[] = {
    {"CkBox_RigorMousePosition", &D::INFO_SYS_MOUSECRT, false, kAnyGame},
    {"CkBox_IsOvFlash", &D::INFO_USER_IsOverFlash, false, kAnyGame},
    {"CkBox_IsRmOpeTip", &D::INFO_USER_IsRmOpeTips, false, kAnyGame},
    {"CkBox_IsWebFont", &D::INFO_USER_IsWebFontEqPrgFont, false, kAnyGame},
    {"CkBox_HdRgsRmd", &D::INFO_SYS_HDRGSREMIND, false, kAnyGame},
    {"CkBox_GpCtRemind", &D::INFO_USER_IsGrpCtRmd, false, kAnyGame},
    {"ChkBox_AcGrpCt", &D::INFO_USER_IsAcGrpCt, false, kAnyGame},
    {"CkBox_CntRemind", &D::INFO_SYS_CNTSTARTREMIND, false, kAnyGame},
    {"CkBox_HdSndSound", &D::INFO_CLOSESNDSD, false, kAnyGame},
    {"CkBox_RuIfNote", &D::INFO_SYS_CGRuNtDlg_CC, true, kAnyGame},
    {"CkBox_RuIfNote_IC", &D::INFO_SYS_CGRuNtDlg_IC, true, kAnyGame},
    {"ChkBox_IChsStMvShow", &D::INFO_ICSKIN_STMVAVI, false, kChessTypeIChess},
    {"ChkBox_IChsSelStMv", &D::INFO_ICSKIN_SELSTMV, false, kChessTypeIChess},
    {"CkBox_DwDDStn_IC", &D::INFO_ICSKIN_DWDDSTN, false, kChessTypeIChess},
    {"ChkBox_PDStMvShow", &D::INFO_PD_STMVAVI, false, kChessTypeDraughts},
};

// Radio groups over a number: each button's id is the value it stands for;
// any other stored value shows as (and nothing checked writes) `other`.
struct ChoiceField {
    const char* group;
    qint32 D::*field;
    int other;
    int game;
};

// The object names of a grid game's page (gomoku's), one row per game type;
// empty for the games with pages of their own.
struct GridPageNames {
    const char* board = nullptr;
    const char* stone = nullptr;
    const char* board3d = nullptr;
    const char* shadow = nullptr;
    const char* pointerGroup = nullptr;
    const char* pointerStone = nullptr;
    const char* pointerRect = nullptr;
    const char* pointerNone = nullptr;
    const char* preview = nullptr;
};
const std::array<GridPageNames, kChessTypeCount> kGridPageNames = std::to_array<GridPageNames>({
    {},
    {},
    {},
    {},
    {"CmbBox_WZQ_Board", "CmbBox_WZQ_Stone", "CmbBox_WZQ_Board3D", "CmbBox_WZQ_Shadow", "SGrp_WZQMsDmg",
     "RdBtn_WZQMsImg_ST", "RdBtn_WZQMsImg_RCT", "RdBtn_WZQMsImg_NONE", "Image_WZQBoard"},
});

// The radio groups over a number: the fixed ones, then each grid page's pointer group.
std::vector<ChoiceField> choiceFields() {
    std::vector<ChoiceField> fields{{"SGrp_SdAffect", &D::INFO_STSDAFFECT, 1, kAnyGame},
                                    {"SGrp_AutoAppGm", &D::INFO_SYS_AUTOAPPGM, 2, kAnyGame},
                                    {"SGrp_MsDmg", &D::INFO_SKIN_MOUSEDTIMG, 3, kChessTypeGo}};
    for (int game = 0; game < kChessTypeCount; ++game)
        if (const TKXGridSkinFields* skin = gridSkinFields(game); skin && kGridPageNames[size_t(game)].pointerGroup)
            fields.push_back({kGridPageNames[size_t(game)].pointerGroup, skin->mouseImg, 3, game});
    return fields;
}
const std::vector<ChoiceField> kChoiceFields = choiceFields();

// Yes/no radio pairs (ids 1 yes, 0 no): a switch, or (no field) the game's
// invitation switch.
struct YesNoField {
    const char* group;
    bool D::*field;
    int game;
};
template <class Dic>
auto& yesNoSwitch(Dic& dic, const YesNoField& f) {
    return f.field ? dic.*f.field : dic.gameInvitations[size_t(f.game)];
}

// A game's lines of the dialog, one row per game type in their order: its
// tab and page (shown in a client of that game), its board preview and its
// yes/no switch for invitations on the games page.
struct GamePage {
    const char* tabKey;
    void (TDlgSetting::*build)(QWidget* page);
    void (TDlgSetting::*paint)();
    const char* inviteGroup;
    const char* inviteKey;
    const char* inviteYes;
    const char* inviteNo;
};
const std::array<GamePage, kChessTypeCount> kGamePages = std::to_array<GamePage>({
    {"CAP_CPGO", &TDlgSetting::buildGoPage, &TDlgSetting::paint_GoPreview, "SGrp_GmVt_GO", "CAP_STPUS_ISGMINVATE",
     "Rbtn_GmVtYes_GO", "Rbtn_GmVtNo_GO"},
    {"CAP_CPCCHS", &TDlgSetting::buildCChsPage, &TDlgSetting::paint_CChsPreview, "SGrp_GmVt_CC",
     "CAP_STPUS_ISCCHSGMINVATE", "Rbtn_GmVtYes_CC", "Rbtn_GmVtNo_CC"},
    {"CAP_CPICHS", &TDlgSetting::buildIChsPage, &TDlgSetting::paint_IChsPreview, "SGrp_GmVt_IC",
     "CAP_STPUS_ISICHSGMINVATE", "Rbtn_GmVtYes_IC", "Rbtn_GmVtNo_IC"},
    {"CAP_CPPD", &TDlgSetting::buildPDPage, &TDlgSetting::paint_PDPreview, "SGrp_GmVt_PD", "CAP_STPUS_PDIVT",
     "Rbtn_GmVtYes_PD", "Rbtn_GmVtNo_PD"},
    {"CAP_CPWZQ", &TDlgSetting::buildGridGamePage<kChessTypeGomoku>, &TDlgSetting::paint_GridPreview, "SGrp_GmVt_WZQ",
     "CAP_STPUS_WZQIVT", "Rbtn_GmVtYes_WZQ", "Rbtn_GmVtNo_WZQ"},
});

// The yes/no switches: the mail box's, then each game's invitation switch.
std::vector<YesNoField> yesNoFields() {
    std::vector<YesNoField> fields{{"SGrp_IsDrtMail", &D::INFO_SYS_NMAILADLG, kAnyGame}};
    for (int game = 0; game < kChessTypeCount; ++game)
        fields.push_back({kGamePages[size_t(game)].inviteGroup, nullptr, game});
    return fields;
}
const std::vector<YesNoField> kYesNoFields = yesNoFields();

// Picture and level lists of the games' own pages; the grid pages' lists
// follow their stored fields (their shadow lists are never written).
struct ListField {
    QComboBox* TDlgSetting::*combo;
    qint32 D::*field;
    int game;
};
const ListField kListFields[] = {
    {&TDlgSetting::CmbBox_Board, &D::INFO_SKIN_BOARD, kChessTypeGo},
    {&TDlgSetting::CmbBox_Stone, &D::INFO_SKIN_STONE, kChessTypeGo},
    {&TDlgSetting::CmbBox_Shadow, &D::INFO_SKIN_SHADOW, kChessTypeGo},
    {&TDlgSetting::CmbBox_Board3D, &D::INFO_SKIN_BOARD3D, kChessTypeGo},
    {&TDlgSetting::CmbBox_CChsBoard, &D::INFO_CCSKIN_BOARD, kChessTypeCChess},
    {&TDlgSetting::CmbBox_CChsStone, &D::INFO_CCSKIN_STONE, kChessTypeCChess},
    {&TDlgSetting::CmbBox_CChsShadow, &D::INFO_CCSKIN_SHADOW, kChessTypeCChess},
    {&TDlgSetting::CmbBox_CChsBoard3D, &D::INFO_CCSKIN_BOARD3D, kChessTypeCChess},
    {&TDlgSetting::CmbBox_IChsBoard, &D::INFO_ICSKIN_BOARD, kChessTypeIChess},
    {&TDlgSetting::CmbBox_PDBoard, &D::INFO_PD_BOARD, kChessTypeDraughts},
    {&TDlgSetting::CmbBox_PDStone, &D::INFO_PD_STONE, kChessTypeDraughts},
    {&TDlgSetting::CmbBox_PDShadow, &D::INFO_PD_SHADOW, kChessTypeDraughts},
};

bool applies(int game, int gameType) { return game == kAnyGame || game == gameType; }

// "1" .. "n" for n pictures, or "0" .. "m" for levels.
void fillNumbers(QComboBox* box, int first, int last) {
    const QSignalBlocker block(box);
    box->clear();
    for (int i = first; i <= last; ++i) box->addItem(QString::number(i));
}

// Selects a stored index; one outside the list selects item 0.
void selectIndex(QComboBox* box, int index) {
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : (box->count() > 0 ? 0 : -1));
}

template <typename T>
T itemAt(const QList<T>& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : T();
}

// The caption label of an option: "Lbl_" and the button's name after its prefix.
QString labelName(const QString& buttonName) {
    const qsizetype cut = buttonName.indexOf(u'_');
    return QStringLiteral("Lbl_") + buttonName.mid(cut + 1);
}

// The Windows virtual-key code of a key press; 0 for a key a hot key cannot use.
quint32 virtualKey(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<quint32>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<quint32>(112 + key - Qt::Key_F1);
    if (key == Qt::Key_Backspace) return TKXHotKeySetting::kKeyBackspace;
    if (key == Qt::Key_Delete) return TKXHotKeySetting::kKeyDelete;
    return 0;
}

KXFont boldCopy(const KXFont& f, TColor color) {
    KXFont out = f;
    out.font.setBold(true);
    out.color = color;
    return out;
}

}  // namespace

// ---- option label ----

TKXOptionLabel::TKXOptionLabel(QAbstractButton* buddy, QWidget* parent) : TKXPlainLabel(parent), buddy_(buddy) {}

void TKXOptionLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    if (onClick)
        onClick();
    else if (buddy_ && buddy_->isEnabled())
        buddy_->click();
}

// ---- creation ----

TDlgSetting::TDlgSetting(const TKXUiContext& ctx, TKXQueryBoxes& boxes, TKXSettingDlgHost& host, QWidget* parent)
    : TKXDlgRpSkinIntface(ctx, boxes, parent), host_(host), gameType_(ctx.gameType) {
    setObjectName(QStringLiteral("TDlgSetting"));
    is_iniseted = false;
    setS_WinIconMaxEnable(false);
    setS_BoardSizeable(false);
    QFont cap = ctx.fonts.SFT_BIG.font;
    cap.setBold(true);
    Lab_Caption->setFont(cap);
    controls::setColor(*Lab_Caption, Qt::white);
    ini_AllCtrls();
    layoutForm();
    setS_Title(ctx.text("CAP_SETTING"));
    styleButtons();
    load_SkinPic();
    selectTab(0);
    Is_NeedRepaint = false;
    fillLists();
    Is_NeedRepaint = true;
    Edt_HtKey->hide();
    do_SetGmTp();
}

TDlgSetting::~TDlgSetting() = default;

TKXZKGroup* TDlgSetting::addGroup(QWidget* page, const char* name, const char* key, const QRect& geom) {
    auto* g = new TKXZKGroup(page);
    g->setObjectName(QLatin1String(name));
    g->setGeometry(geom);
    g->setS_Font(boldCopy(ctx().fonts.SFT_BIG, 0x000080));
    g->setCaption(ctx().text(key));
    groups << g;
    return g;
}

QCheckBox* TDlgSetting::addCheck(QWidget* parent, const char* name, const char* key, QPoint at, bool bold) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->move(at);
    box->adjustSize();
    auto* label = new TKXOptionLabel(box, parent);
    label->setObjectName(labelName(box->objectName()));
    label->setText(ctx().text(key));
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    label->adjustSize();
    label->move(at.x() + box->width() + 2, at.y());
    TKXGoDrawUtil::set_CtrlTop_InCntr(box, label, 0);
    checks_.insert(box->objectName(), box);
    return box;
}

QButtonGroup* TDlgSetting::radioGroup(const char* name) {
    QButtonGroup*& group = radios_[QLatin1String(name)];
    if (!group) {
        group = new QButtonGroup(this);
        group->setObjectName(QLatin1String(name));
    }
    return group;
}

QRadioButton* TDlgSetting::addRadio(QWidget* parent, QButtonGroup* group, int id, const char* name, const char* key,
                                    QPoint at) {
    auto* radio = new QRadioButton(parent);
    radio->setObjectName(QLatin1String(name));
    radio->move(at);
    radio->adjustSize();
    group->addButton(radio, id);
    auto* label = new TKXOptionLabel(radio, parent);
    label->setObjectName(labelName(radio->objectName()));
    label->setText(ctx().text(key));
    label->adjustSize();
    label->move(at.x() + radio->width() + 2, at.y());
    TKXGoDrawUtil::set_CtrlTop_InCntr(radio, label, 0);
    return radio;
}

QComboBox* TDlgSetting::addCombo(QWidget* page, const char* name, const char* key, QPoint at,
                                 void (TDlgSetting::*repaint)()) {
    auto* label = new TKXPlainLabel(page);
    label->setText(ctx().text(key) + QStringLiteral(" :"));
    label->adjustSize();
    label->move(at);
    auto* box = new QComboBox(page);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(at.x() + 90, at.y(), 80, 22);
    TKXGoDrawUtil::set_CtrlTop_InCntr(box, label, 0);
    connect(box, &QComboBox::currentIndexChanged, this, [this, repaint] { (this->*repaint)(); });
    return box;
}

ImageControl* TDlgSetting::addPreview(QWidget* page, const char* name) {
    auto* img = new ImageControl(page);
    img->setObjectName(QLatin1String(name));
    img->setGeometry(page->width() - kPreviewSize - 12, 12, kPreviewSize, kPreviewSize);
    img->setPicture(controls::blankImage(img->size()));
    return img;
}

void TDlgSetting::ini_AllCtrls() {
    QWidget* const content = Panel_SPF_ContBase;
    const int contentWidth = 5 + kPageCount * (kTabWidth - 1) + 6 + 1;
    Img_AllBk = new ImageControl(content);
    Img_AllBk->setObjectName(QStringLiteral("Img_AllBk"));

    Pnl_TopToolBs = new QWidget(content);
    Pnl_TopToolBs->setObjectName(QStringLiteral("Pnl_TopToolBs"));
    Pnl_TopToolBs->setGeometry(0, 0, contentWidth, kTabBarHeight);
    Img_TopBak = new ImageControl(Pnl_TopToolBs);
    Img_TopBak->setObjectName(QStringLiteral("Img_TopBak"));
    Img_TopBak->setGeometry(0, 0, contentWidth, kTabBarHeight);
    const auto tabKey = [](int page) {
        if (page == 0) return "CAP_STPUS_TITLE";
        if (page == 1) return "USPOS_ACTTOGM";
        return page == kSkinTab ? "CAP_SKINSET" : kGamePages[size_t(page - kFirstGamePage)].tabKey;
    };
    for (int i = 0; i < kPageCount; ++i) {
        auto* tab = new TKXImgGdiBitBtn(Pnl_TopToolBs);
        tab->setObjectName(QStringLiteral("SBtn_Top_%1").arg(i + 1));
        tab->setCaption(ctx().text(tabKey(i)));
        tab->setGeometry(5 + i * (kTabWidth - 1), 5, kTabWidth, kTabHeight);
        connect(tab, &TKXImgGdiBitBtn::OnClick, this, [this, i] { SBtn_Top_1Click(i); });
        btn_list << tab;
    }
    Img_TbBtnLine = new ImageControl(Pnl_TopToolBs);
    Img_TbBtnLine->setObjectName(QStringLiteral("Img_TbBtnLine"));

    Pnl_CtBase = new QWidget(content);
    Pnl_CtBase->setObjectName(QStringLiteral("Pnl_CtBase"));
    Pnl_CtBase->setGeometry(0, kTabBarHeight - 2, contentWidth, kPageHeight);
    NtBook_BetBase = new QStackedWidget(Pnl_CtBase);
    NtBook_BetBase->setObjectName(QStringLiteral("NtBook_BetBase"));
    NtBook_BetBase->setGeometry(0, 0, contentWidth, kPageHeight);
    for (int i = 0; i < kPageCount; ++i) {
        auto* page = new QWidget;
        page->setObjectName(QString::number(i));
        page->resize(contentWidth, kPageHeight);
        NtBook_BetBase->addWidget(page);
        auto* panel = new QWidget(page);
        panel->setObjectName(QStringLiteral("Pnl_Base_%1").arg(i + 1));
        panel->setGeometry(0, 0, contentWidth, kPageHeight);
        auto* bg = new ImageControl(panel);
        bg->setObjectName(QStringLiteral("Img_Bs_%1").arg(i + 1));
        bg->setGeometry(panel->rect());
        Pnl_Base << panel;
        Img_Bs << bg;
    }
    buildSystemPage(Pnl_Base[0]);
    buildGamesPage(Pnl_Base[1]);
    for (int game = 0; game < kChessTypeCount; ++game)
        (this->*kGamePages[size_t(game)].build)(Pnl_Base[kFirstGamePage + game]);
    buildSkinPage(Pnl_Base[kSkinTab]);
    for (TKXZKGroup* g : groups) g->setS_BkImgCtrl(Img_Bs[0]);

    Pnl_BtmBase = new QWidget(content);
    Pnl_BtmBase->setObjectName(QStringLiteral("Pnl_BtmBase"));
    Img_BtmBk = new ImageControl(Pnl_BtmBase);
    Img_BtmBk->setObjectName(QStringLiteral("Img_BtmBk"));
    const auto bottomButton = [this](const char* name, const char* key) {
        auto* b = new TKXImgGdiBitBtn(Pnl_BtmBase);
        b->setObjectName(QLatin1String(name));
        b->setCaption(ctx().text(key));
        b->setGeometry(10, 6, 90, 28);
        return b;
    };
    SBtn_Default = bottomButton("SBtn_Default", "CAP_DFTSET");
    SBtn_OK = bottomButton("SBtn_OK", "CAP_OK");
    SBtn_Cnl = bottomButton("SBtn_Cnl", "CAP_CANCEL");
    connect(SBtn_OK, &TKXImgGdiBitBtn::OnClick, this, &TDlgSetting::SBtn_OKClick);
    connect(SBtn_Cnl, &TKXImgGdiBitBtn::OnClick, this, &TDlgSetting::SBtn_CnlClick);
    connect(SBtn_Default, &TKXImgGdiBitBtn::OnClick, this, &TDlgSetting::SBtn_DefaultClick);
}

void TDlgSetting::buildSystemPage(QWidget* page) {
    const QPair<const char*, const char*> options[] = {{"CkBox_RigorMousePosition", "CAP_MOUSERIGOR"},
                                                       {"CkBox_IsOvFlash", "CAP_STPUS_ISOVERFLASH"},
                                                       {"CkBox_IsRmOpeTip", "CAP_STPUS_ENRMSHOWSYSTIPS"},
                                                       {"CkBox_IsWebFont", "CAP_STPUS_WBFTEQPGFT"},
                                                       {"CkBox_HdRgsRmd", "KXR_STSGS"},
                                                       {"CkBox_GpCtRemind", "USGP_MSG_URCRMD"},
                                                       {"CkBox_CntRemind", "ZKCNT_MSG_SETCTSTRMD"},
                                                       {"ChkBox_AcGrpCt", "USGP_CNT_SFACTGPA"}};
    int y = 18;
    for (const auto& [name, key] : options) {
        addCheck(page, name, key, QPoint(18, y));
        y += 30;
    }
    ChkBox_AcGrpCt = checks_.value(QStringLiteral("ChkBox_AcGrpCt"));
    if (auto* label = page->findChild<QLabel*>(QStringLiteral("Lbl_AcGrpCt"))) {
        label->setFont(boldCopy(ctx().fonts.SFT_XBIG, 0).font);
        controls::setColor(*label, Qt::red);
        label->adjustSize();
        TKXGoDrawUtil::set_CtrlTop_InCntr(ChkBox_AcGrpCt, label, 0);
    }

    const int x = 330, w = page->width() - x - 15;
    TKXZKGroup* sd = addGroup(page, "SGrp_SdAffect", "CAP_STPUS_ISSDAFFECT", QRect(x, 8, w, 120));
    QButtonGroup* sdGroup = radioGroup("SGrp_SdAffect");
    addRadio(sd, sdGroup, 3, "RBtn_SDAFT_AllRm", "CAP_STPUS_ALLROOM", QPoint(16, 26));
    addRadio(sd, sdGroup, 2, "RBtn_SDAFT_OneRm", "CAP_STPUS_ONEROOM", QPoint(16, 48));
    addRadio(sd, sdGroup, 1, "RBtn_SDAFT_No", "CAP_STPUS_NOROOM", QPoint(16, 70));
    addCheck(sd, "CkBox_HdSndSound", "CAP_STPUS_NOSDSD", QPoint(16, 94), true);

    TKXZKGroup* mail = addGroup(page, "SGrp_IsDrtMail", "UMIL_NT_ATDLG", QRect(x, 134, w, 52));
    QButtonGroup* mailGroup = radioGroup("SGrp_IsDrtMail");
    addRadio(mail, mailGroup, 1, "RBtn_DrtMailYES", "CAP_STPUS_YES", QPoint(16, 26));
    addRadio(mail, mailGroup, 0, "RBtn_DrtMailNO", "CAP_STPUS_NO", QPoint(120, 26));

    TKXZKGroup* hot = addGroup(page, "SGrp_HtKeyCap", "CAP_HOTKEY", QRect(x, 192, w, 60));
    Edt_HtKey = new QLineEdit(hot);
    Edt_HtKey->setObjectName(QStringLiteral("Edt_HtKey"));
    Edt_HtKey->setGeometry(16, 26, w - 32, 24);
    Edt_HtKey->installEventFilter(this);
    auto* note = new TKXOptionLabel(nullptr, hot);
    note->setObjectName(QStringLiteral("Lbl_HtKeyNote"));
    note->setFont(boldCopy(ctx().fonts.SFT_NORM, 0).font);
    controls::setColor(*note, Qt::blue);
    note->move(Edt_HtKey->x(), 30);
    note->onClick = [this] { Lbl_HtKeyNoteClick(); };
    Lbl_HtKeyNote = note;

    SBtn_FontSet = new TKXImgGdiBitBtn(page);
    SBtn_FontSet->setObjectName(QStringLiteral("SBtn_FontSet"));
    SBtn_FontSet->setCaption(ctx().text("CAP_APPFONTSET"));
    SBtn_FontSet->setGeometry(x, 262, 130, 28);
    connect(SBtn_FontSet, &TKXImgGdiBitBtn::OnClick, this, &TDlgSetting::SBtn_FontSetClick);
}

void TDlgSetting::buildGamesPage(QWidget* page) {
    for (int g = 0; g < kChessTypeCount; ++g) {
        const GamePage& row = kGamePages[size_t(g)];
        TKXZKGroup* grp = addGroup(page, row.inviteGroup, row.inviteKey, QRect(18, 12 + g * 4, 300, 56));
        QButtonGroup* radios = radioGroup(row.inviteGroup);
        addRadio(grp, radios, 1, row.inviteYes, "CAP_STPUS_YES", QPoint(16, 28));
        addRadio(grp, radios, 0, row.inviteNo, "CAP_STPUS_NO", QPoint(120, 28));
        SGrp_GmVt << grp;
    }
    TKXZKGroup* app = addGroup(page, "SGrp_AutoAppGm", "CAP_AUTOAPPLYGO", QRect(18, 90, 300, 100));
    QButtonGroup* radios = radioGroup("SGrp_AutoAppGm");
    addRadio(app, radios, 0, "RBtn_AutoApGm_All", "CAP_AUTOAPPLY_ALL", QPoint(16, 26));
    addRadio(app, radios, 1, "RBtn_AutoApGm_Same", "CAP_AUTOAPPLY_SAME", QPoint(16, 48));
    addRadio(app, radios, 2, "RBtn_AutoApGm_OneLvS", "CAP_AUTOAPPLY_NTEQ", QPoint(16, 70));
}

void TDlgSetting::buildGoPage(QWidget* page) {
    CmbBox_Board = addCombo(page, "CmbBox_Board", "CAP_BOARD", QPoint(20, 22), &TDlgSetting::paint_GoPreview);
    CmbBox_Stone = addCombo(page, "CmbBox_Stone", "CAP_STONE", QPoint(20, 56), &TDlgSetting::paint_GoPreview);
    CmbBox_Shadow = addCombo(page, "CmbBox_Shadow", "CAP_SHADOW", QPoint(20, 90), &TDlgSetting::paint_GoPreview);
    CmbBox_Board3D = addCombo(page, "CmbBox_Board3D", "CAP_BOARD3D", QPoint(20, 124), &TDlgSetting::paint_GoPreview);
    TKXZKGroup* ms = addGroup(page, "SGrp_MsDmg", "CAP_MSIMGDIR", QRect(18, 164, 250, 100));
    QButtonGroup* radios = radioGroup("SGrp_MsDmg");
    addRadio(ms, radios, 3, "RdBtn_MsImg_ST", "CAP_MSIMGST", QPoint(16, 26));
    addRadio(ms, radios, 2, "RdBtn_MsImg_RCT", "CAP_MSIMGRCT", QPoint(16, 48));
    addRadio(ms, radios, 1, "RdBtn_MsImg_NONE", "CAP_MSIMGNONE", QPoint(16, 70));
    Image_Board = addPreview(page, "Image_Board");
}

void TDlgSetting::buildCChsPage(QWidget* page) {
    const auto repaint = &TDlgSetting::paint_CChsPreview;
    CmbBox_CChsBoard = addCombo(page, "CmbBox_CChsBoard", "CAP_BOARD", QPoint(20, 22), repaint);
    CmbBox_CChsStone = addCombo(page, "CmbBox_CChsStone", "CAP_STONE", QPoint(20, 56), repaint);
    CmbBox_CChsShadow = addCombo(page, "CmbBox_CChsShadow", "CAP_SHADOW", QPoint(20, 90), repaint);
    CmbBox_CChsBoard3D = addCombo(page, "CmbBox_CChsBoard3D", "CAP_BOARD3D", QPoint(20, 124), repaint);
    addCheck(page, "CkBox_RuIfNote", "MSG_CGMRULESEQ_SET", QPoint(20, 170));
    Image_CChsBoard = addPreview(page, "Image_CChsBoard");
}

void TDlgSetting::buildIChsPage(QWidget* page) {
    const auto repaint = &TDlgSetting::paint_IChsPreview;
    QButtonGroup* kind = radioGroup("SGrp_IChsStone");
    Rbtn_IChs3DStone = addRadio(page, kind, 1, "Rbtn_IChs3DStone", "CAP_ICHST_3D", QPoint(20, 24));
    Rbtn_IChs2DStone = addRadio(page, kind, 0, "Rbtn_IChs2DStone", "CAP_ICHST_2D", QPoint(20, 58));
    CmbBox_IChs3DStone = new QComboBox(page);
    CmbBox_IChs3DStone->setObjectName(QStringLiteral("CmbBox_IChs3DStone"));
    CmbBox_IChs3DStone->setGeometry(130, 22, 80, 22);
    CmbBox_IChs2DStone = new QComboBox(page);
    CmbBox_IChs2DStone->setObjectName(QStringLiteral("CmbBox_IChs2DStone"));
    CmbBox_IChs2DStone->setGeometry(130, 56, 80, 22);
    for (QComboBox* box : {CmbBox_IChs3DStone, CmbBox_IChs2DStone})
        connect(box, &QComboBox::currentIndexChanged, this, repaint);
    connect(Rbtn_IChs3DStone, &QRadioButton::clicked, this, [this] { IChsStoneKindClick(true); });
    connect(Rbtn_IChs2DStone, &QRadioButton::clicked, this, [this] { IChsStoneKindClick(false); });
    CmbBox_IChsBoard = addCombo(page, "CmbBox_IChsBoard", "CAP_BOARD", QPoint(20, 92), repaint);
    addCheck(page, "ChkBox_IChsStMvShow", "CAP_ICHST_MVAVI", QPoint(20, 136));
    addCheck(page, "ChkBox_IChsSelStMv", "CAP_ICHST_SELSTMV", QPoint(20, 164));
    addCheck(page, "CkBox_DwDDStn_IC", "CAP_ICHST_DWDDSTN", QPoint(20, 192));
    addCheck(page, "CkBox_RuIfNote_IC", "MSG_CGMRULESEQ_SET", QPoint(20, 220));
    Image_IChsBoard = addPreview(page, "Image_IChsBoard");
}

void TDlgSetting::buildPDPage(QWidget* page) {
    const auto repaint = &TDlgSetting::paint_PDPreview;
    CmbBox_PDBoard = addCombo(page, "CmbBox_PDBoard", "CAP_BOARD", QPoint(20, 22), repaint);
    CmbBox_PDStone = addCombo(page, "CmbBox_PDStone", "CAP_STONE", QPoint(20, 56), repaint);
    CmbBox_PDShadow = addCombo(page, "CmbBox_PDShadow", "CAP_SHADOW", QPoint(20, 90), repaint);
    addCheck(page, "ChkBox_PDStMvShow", "CAP_ICHST_MVAVI", QPoint(20, 136));
    Image_PDBoard = addPreview(page, "Image_PDBoard");
}

void TDlgSetting::buildGridPage(QWidget* page, qint32 game) {
    const GridPageNames& names = kGridPageNames[size_t(game)];
    GridPage& controls = gridPages_[size_t(game)];
    const auto repaint = &TDlgSetting::paint_GridPreview;
    controls.board = addCombo(page, names.board, "CAP_BOARD", QPoint(20, 22), repaint);
    controls.stone = addCombo(page, names.stone, "CAP_STONE", QPoint(20, 56), repaint);
    controls.board3d = addCombo(page, names.board3d, "CAP_BOARD3D", QPoint(20, 90), repaint);
    controls.shadow = new QComboBox(page);
    controls.shadow->setObjectName(QLatin1String(names.shadow));
    controls.shadow->hide();
    TKXZKGroup* pointer = addGroup(page, names.pointerGroup, "CAP_MSIMGDIR", QRect(18, 130, 250, 100));
    QButtonGroup* radios = radioGroup(names.pointerGroup);
    addRadio(pointer, radios, 3, names.pointerStone, "CAP_MSIMGST", QPoint(16, 26));
    addRadio(pointer, radios, 2, names.pointerRect, "CAP_MSIMGRCT", QPoint(16, 48));
    addRadio(pointer, radios, 1, names.pointerNone, "CAP_MSIMGNONE", QPoint(16, 70));
    controls.preview = addPreview(page, names.preview);
}

void TDlgSetting::buildSkinPage(QWidget* page) {
    auto* label = new TKXPlainLabel(page);
    label->setText(ctx().text("CAP_SELSKINIMG") + QStringLiteral(" :"));
    label->adjustSize();
    label->move(20, 26);
    CBox_SkinSel = new QComboBox(page);
    CBox_SkinSel->setObjectName(QStringLiteral("CBox_SkinSel"));
    CBox_SkinSel->setGeometry(20, 50, 100, 22);
    connect(CBox_SkinSel, &QComboBox::currentIndexChanged, this, &TDlgSetting::CBox_SkinSelChange);
    Image_SkinImg = new ImageControl(page);
    Image_SkinImg->setObjectName(QStringLiteral("Image_SkinImg"));
    Image_SkinImg->setGeometry(150, 12, page->width() - 162, kPreviewSize);
}

void TDlgSetting::layoutForm() {
    // The dialog's width follows the tab row (all eight tabs, before any is hidden).
    const TKXImgGdiBitBtn* last = btn_list.last();
    const int x = last->x() + last->width() - 1;
    const int contentWidth = x + 6;
    resize(contentWidth + 2 * 5, height());
    Pnl_TopToolBs->setGeometry(0, 0, contentWidth, kTabBarHeight);
    Img_TopBak->setGeometry(0, 0, contentWidth, kTabBarHeight);
    Pnl_CtBase->setGeometry(0, Pnl_TopToolBs->height() - 2, contentWidth, kPageHeight);
    Pnl_BtmBase->setGeometry(0, Pnl_CtBase->y() + Pnl_CtBase->height() + 4, contentWidth, kBottomHeight);
    Img_BtmBk->setGeometry(Pnl_BtmBase->rect());
    SBtn_Cnl->move(Pnl_BtmBase->width() - SBtn_Default->x() - SBtn_Cnl->width(), SBtn_Cnl->y());
    SBtn_OK->move(SBtn_Cnl->x() - SBtn_Default->x() - SBtn_OK->width() + 1, SBtn_OK->y());
    resize(width(), 31 + Pnl_BtmBase->y() + Pnl_BtmBase->height() + 8);
    Img_AllBk->setGeometry(0, 0, contentWidth, Panel_SPF_ContBase->height());
    Pnl_TopToolBs->raise();
    Img_TbBtnLine->setGeometry(0, Img_TopBak->height() - 2, Img_TopBak->width(), 2);
    Img_TbBtnLine->raise();
}

void TDlgSetting::styleButtons() {
    const TKXUiContext& c = ctx();
    const KXFont bigBold = boldCopy(c.fonts.SFT_BIG, c.fonts.SFT_BIG.color);
    TKXGoDrawUtil::set_GdiBtnSkin_Dark(SBtn_FontSet, c.pictures, c.fonts.SFT_BIG, false);
    for (TKXImgGdiBitBtn* tab : btn_list) {
        TKXGoDrawUtil::set_GdiBtnSkin_TabNm(tab, c.pictures.BTNTABRP_PRS, bigBold, Img_TopBak, false);
        tab->setS_HotFontColor(96);
        tab->setS_PrsFontColor(166);
    }
    const auto icon = [](const QList<QImage>& list, int i) { return i < list.size() ? list[i] : QImage(); };
    const struct {
        TKXImgGdiBitBtn* btn;
        void (*skin)(TKXImgGdiBitBtn*, const TKXSkinPictures&, const KXFont&, bool);
        int icon;
    } bottom[] = {{SBtn_OK, &TKXGoDrawUtil::set_GdiBtnSkin_LightA, 0},
                  {SBtn_Cnl, &TKXGoDrawUtil::set_GdiBtnSkin_LightB, 1},
                  {SBtn_Default, &TKXGoDrawUtil::set_GdiBtnSkin_LightA, 6}};
    for (const auto& b : bottom) {
        b.skin(b.btn, c.pictures, bigBold, false);
        TKXGoDrawUtil::set_IconBlock(b.btn, icon(c.pictures.SBtnIcnList, b.icon), icon(c.pictures.SBtnIcnAList, b.icon),
                                     blGlyphLeft);
        b.btn->setS_BKTimageCtrl(Img_BtmBk);
    }
}

void TDlgSetting::fillLists() {
    const TKXGoResourceMIX& res = host_.resMix();
    const auto pictures = [](QComboBox* box, qsizetype n) { fillNumbers(box, 1, static_cast<int>(n)); };
    pictures(CmbBox_Board, res.img_bg.size());
    pictures(CmbBox_Stone, res.imgstone_wt.size());
    pictures(CmbBox_CChsBoard, res.img_bg.size());
    pictures(CmbBox_IChsBoard, res.IC_BoardList.size());
    pictures(CmbBox_PDBoard, res.IC_BoardList.size());
    pictures(CmbBox_PDStone, res.PD_StnList.size());
    fillNumbers(CmbBox_Board3D, 0, 9);
    fillNumbers(CmbBox_CChsBoard3D, 0, 9);
    if (gameType_ == kChessTypeGo) fillNumbers(CmbBox_Shadow, 0, 9);
    for (const GridPage& page : gridPages_) {
        if (!page.board) continue;
        pictures(page.board, res.img_bg.size());
        pictures(page.stone, res.imgstone_wt.size());
        fillNumbers(page.board3d, 0, 9);
        // The hidden shadow lists are filled with Go's.
        if (gameType_ == kChessTypeGo) fillNumbers(page.shadow, 0, 9);
    }
    if (gameType_ == kChessTypeCChess) {
        pictures(CmbBox_CChsStone, res.CC_StoneList.size());
        fillNumbers(CmbBox_CChsShadow, 0, 4);
    }
    if (gameType_ == kChessTypeIChess) {
        pictures(CmbBox_IChs3DStone, res.IC_3DStoneList.size());
        pictures(CmbBox_IChs2DStone, res.IC_PtStoneList.size());
    }
    if (gameType_ == kChessTypeDraughts) fillNumbers(CmbBox_PDShadow, 0, 4);
    for (QComboBox* box : {CmbBox_Board, CmbBox_Stone, CmbBox_Shadow, CmbBox_Board3D}) {
        const QSignalBlocker block(box);
        selectIndex(box, 0);
    }
    if (gameType_ == kChessTypeGo) takeGoPreviewState();
}

// ---- game type ----

void TDlgSetting::do_SetGmTp() {
    for (int g = 0; g < SGrp_GmVt.size(); ++g) {
        SGrp_GmVt[g]->hide();
        if (g > 0) TKXGoDrawUtil::set_CtrlSzPos_Eq(SGrp_GmVt[0], SGrp_GmVt[g]);
        btn_list[kFirstGamePage + g]->hide();
    }
    TKXImgGdiBitBtn* const games = btn_list[1];
    int left = games->x() + games->width() - 1;
    if (is_ValidChessType(gameType_)) {
        SGrp_GmVt[gameType_]->show();
        TKXImgGdiBitBtn* tab = btn_list[kFirstGamePage + gameType_];
        tab->show();
        tab->move(left, tab->y());
        left = tab->x() + tab->width() - 1;
    }
    btn_list[kSkinTab]->move(left, btn_list[kSkinTab]->y());
}

// ---- show and fill ----

void TDlgSetting::showEvent(QShowEvent* event) {
    TKXDlgRpSkinIntface::showEvent(event);
    const bool inGroup = host_.ownUserInGroup();
    ChkBox_AcGrpCt->setVisible(inGroup);
    if (auto* label = findChild<QLabel*>(QStringLiteral("Lbl_AcGrpCt"))) label->setVisible(inGroup);
    setok = false;
    to_PaintInnerBkImg(true);
    selectTab(NtBook_BetBase->currentIndex());
    inictrl_BySetInfo(host_.settingDic());
}

void TDlgSetting::inictrl_BySetInfo(const TKXGOSettingInfoDic& setinfo) {
    for (const CheckField& f : kCheckFields)
        if (applies(f.game, gameType_))
            checks_.value(QLatin1String(f.name))->setChecked(setinfo.*f.field != f.inverted);
    for (const ChoiceField& f : kChoiceFields) {
        if (!applies(f.game, gameType_)) continue;
        QButtonGroup* group = radios_.value(QLatin1String(f.group));
        QAbstractButton* button = group->button(setinfo.*f.field);
        (button ? button : group->button(f.other))->setChecked(true);
    }
    for (const YesNoField& f : kYesNoFields) {
        if (!applies(f.game, gameType_)) continue;
        QButtonGroup* group = radios_.value(QLatin1String(f.group));
        group->button(0)->setChecked(true);
        if (yesNoSwitch(setinfo, f)) group->button(1)->setChecked(true);
    }
    Is_NeedRepaint = false;
    for (const auto& [box, field] : listFields()) selectIndex(box, setinfo.*field);
    if (gameType_ == kChessTypeIChess) {
        const bool threeD = setinfo.INFO_ICSKIN_STONE3D;
        (threeD ? Rbtn_IChs3DStone : Rbtn_IChs2DStone)->setChecked(true);
        selectIndex(threeD ? CmbBox_IChs3DStone : CmbBox_IChs2DStone, setinfo.INFO_ICSKIN_STONE);
        selectIndex(threeD ? CmbBox_IChs2DStone : CmbBox_IChs3DStone, 0);
        CmbBox_IChs3DStone->setEnabled(threeD);
        CmbBox_IChs2DStone->setEnabled(!threeD);
    }
    Is_NeedRepaint = true;
    cchs_stunit = settingpreview::chineseChessCellSize(Image_CChsBoard->width());
    ichs_stunit = settingpreview::chessCellSize(Image_IChsBoard->width());
    stft_name = setinfo.INFO_FONT_NAME;
    stft_chrst = setinfo.INFO_FONT_CHARSET;
    stft_size = setinfo.INFO_FONT_SIZE;
    stft_height = setinfo.INFO_FONT_HEIGHT;
    ftDialog_ = QFont(stft_name);
    if (stft_size > 0) ftDialog_.setPointSize(stft_size);
    if (is_ValidChessType(gameType_)) (this->*kGamePages[size_t(gameType_)].paint)();
    reIni_MainFmHotKey();
    is_iniseted = true;
}

std::unique_ptr<TKXGOSettingInfoDic> TDlgSetting::create_SetInfo() const {
    const TKXGOSettingInfoDic& stored = host_.settingDic();
    auto info = std::make_unique<TKXGOSettingInfoDic>(false, QFileInfo(stored.filePath()).absolutePath());
    // Everything the dialog does not show travels through unchanged, the room-invitation, short- and bet-message
    // switches too: written false, nothing could switch them on again.
    info->setIfWithSet(&stored);
    info->INFO_SYS_AUTOUSPWD = stored.INFO_SYS_AUTOUSPWD;
    for (const CheckField& f : kCheckFields)
        if (applies(f.game, gameType_))
            (*info).*f.field = checks_.value(QLatin1String(f.name))->isChecked() != f.inverted;
    for (const ChoiceField& f : kChoiceFields) {
        if (!applies(f.game, gameType_)) continue;
        const int id = radios_.value(QLatin1String(f.group))->checkedId();
        (*info).*f.field = id >= 0 ? id : f.other;
    }
    for (const YesNoField& f : kYesNoFields)
        if (applies(f.game, gameType_)) yesNoSwitch(*info, f) = radios_.value(QLatin1String(f.group))->checkedId() == 1;
    for (const auto& [box, field] : listFields())
        if (box->currentIndex() >= 0) (*info).*field = box->currentIndex();
    if (gameType_ == kChessTypeIChess) {
        info->INFO_ICSKIN_STONE3D = Rbtn_IChs3DStone->isChecked();
        const QComboBox* box = info->INFO_ICSKIN_STONE3D ? CmbBox_IChs3DStone : CmbBox_IChs2DStone;
        if (box->currentIndex() >= 0) info->INFO_ICSKIN_STONE = box->currentIndex();
    }
    // The hot key as it is now registered: OK has already copied a typed key
    // into the main window's, and an untouched one stays as it was.
    const TKXHotKeySetting& hk = host_.mainHotKey();
    info->INFO_HTKEY_ISSET = hk.hky_issetted;
    info->INFO_HTKEY_CTRL = hk.hky_issetted && hk.hkyis_ctrl;
    info->INFO_HTKEY_ALT = hk.hky_issetted && hk.hkyis_alt;
    info->INFO_HTKEY_SHIFT = hk.hky_issetted && hk.hkyis_shift;
    info->INFO_HTKEY_KECHR =
        hk.hky_issetted ? static_cast<qint32>(hk.hky_setchr) : static_cast<qint32>(TKXHotKeySetting::kNoKey);
    info->INFO_FONT_NAME = stft_name;
    info->INFO_FONT_CHARSET = stft_chrst;
    info->INFO_FONT_SIZE = stft_size;
    info->INFO_FONT_HEIGHT = stft_height;
    return info;
}

// ---- tabs ----

void TDlgSetting::selectTab(int index) {
    if (index < 0 || index >= btn_list.size()) return;
    TKXGoDrawUtil::SfTbNbk_DwBtnDown(NtBook_BetBase, Img_Bs[index], Img_TbBtnLine, btn_list, btn_list[index], 1, 5, 39,
                                     kTabHeight);
}

void TDlgSetting::SBtn_Top_1Click(int index) { selectTab(index); }

// ---- option handlers ----

void TDlgSetting::IChsStoneKindClick(bool threeD) {
    (threeD ? Rbtn_IChs3DStone : Rbtn_IChs2DStone)->setChecked(true);
    QComboBox* chosen = threeD ? CmbBox_IChs3DStone : CmbBox_IChs2DStone;
    if (chosen->isEnabled()) return;
    chosen->setEnabled(true);
    (threeD ? CmbBox_IChs2DStone : CmbBox_IChs3DStone)->setEnabled(false);
    paint_IChsPreview();
}

void TDlgSetting::reIni_MainFmHotKey() {
    Lbl_HtKeyNote->setText(host_.mainHotKey().hkey_showstr + QStringLiteral(" 【") + ctx().text("CAP_HKNOTE") +
                           QStringLiteral("】"));
    Lbl_HtKeyNote->adjustSize();
    Lbl_HtKeyNote->show();
    Edt_HtKey->setText(host_.mainHotKey().hkey_showstr);
    Edt_HtKey->hide();
    host_.setInSettingHotkey(false);
}

void TDlgSetting::Lbl_HtKeyNoteClick() {
    Lbl_HtKeyNote->hide();
    Edt_HtKey->show();
    Edt_HtKey->setFocus();
    host_.setInSettingHotkey(true);
}

bool TDlgSetting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edt_HtKey && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (const quint32 vk = virtualKey(key->key())) {
                const Qt::KeyboardModifiers mods = key->modifiers();
                shotkey_objtp.reset();
                shotkey_objtp = TKXHotKeySetting::get_HtKeyObj_ByEditDown(
                    host_.hotKeyHost(), ctx().lang, vk, mods.testFlag(Qt::ControlModifier),
                    mods.testFlag(Qt::AltModifier), mods.testFlag(Qt::ShiftModifier));
                Edt_HtKey->setText(shotkey_objtp->hkey_showstr);
            }
        }
        event->accept();
        return true;  // typed characters never reach the edit
    }
    return TKXDlgRpSkinIntface::eventFilter(watched, event);
}

void TDlgSetting::doSet_SysHotKey() {
    if (shotkey_objtp) host_.mainHotKey().set_HtKeyObj(shotkey_objtp.get());
    reIni_MainFmHotKey();
}

void TDlgSetting::SBtn_FontSetClick() {
    QFont font = ftDialog_;
    if (!host_.chooseFont(this, font)) return;
    ftDialog_ = font;
    stft_name = font.family();
    if (font.pointSize() > 0) stft_size = font.pointSize();
    stft_height = -QFontInfo(font).pixelSize();
    Show_NPMsgDlg(ctx().text("HINT_FONTSET_PMT"), 20);
}

// ---- background skin ----

void TDlgSetting::load_SkinPic() {
    const TKXGoResourceMIX& res = host_.resMix();
    const int stored = host_.settingDic().INFO_APPSKIN_BKIMG;
    free_SkinPic();
    const QSignalBlocker block(CBox_SkinSel);
    fillNumbers(CBox_SkinSel, 1, res.zkskin_count);
    loadbkimg_sts = true;
    const QDir folder(ctx().programFolder + QStringLiteral("other/skimg/"));
    for (int i = 0; i < res.zkskin_count; ++i) {
        QImage pic;
        if (!pic.load(folder.filePath(TKXGoResourceMIX::get_SkinBkImgFName(i)), "JPG")) {
            loadbkimg_sts = false;
            break;
        }
        skbkimg_lst << pic;
        if (i == stored) drawSkinPreview(i);
    }
    selectIndex(CBox_SkinSel, stored);
    btn_list[kSkinTab]->setVisible(loadbkimg_sts && res.zkskin_count > 0);
}

void TDlgSetting::free_SkinPic() { skbkimg_lst.clear(); }

void TDlgSetting::drawSkinPreview(int index) {
    const QImage& pic = skbkimg_lst.at(index);
    Image_SkinImg->setPicture(pic.scaled(Image_SkinImg->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void TDlgSetting::CBox_SkinSelChange() {
    const int index = CBox_SkinSel->currentIndex();
    if (index < 0 || index >= skbkimg_lst.size()) return;
    drawSkinPreview(index);
    host_.reDraw_BkImg(skbkimg_lst[index]);
    setS_SBkImgDwStyle(skbkimg_lst[index].width() < kNarrowSkin ? spfdws_title : spfdws_stretch);
    setS_SkinBakImg(skbkimg_lst[index]);
    to_RePaintAll();
}

// ---- backgrounds ----

void TDlgSetting::to_PaintInnerBkImg(bool) {
    for (ImageControl* img : {Img_TopBak, Img_Bs[0], Img_AllBk, Img_BtmBk})
        TKXGoDrawUtil::copy_BakImg(Image_Bak, img, -1, true);
    TKXGoDrawUtil::draw_Image_RecAndMore(Img_Bs[0], 174, 242, false);
    for (int i = 1; i < Img_Bs.size(); ++i) TKXGoDrawUtil::copy_Img(Img_Bs[0], Img_Bs[i]);
    TKXGoDrawUtil::draw_Image_RecAndMore(Img_BtmBk, 218, false);
    for (TKXZKGroup* g : groups) g->doReDraw_BkImg();
}

void TDlgSetting::to_RePaintAll() {
    to_PaintInnerBkImg(true);
    for (TKXImgGdiBitBtn* tab : btn_list) tab->reDraw_BkChanged();
    for (TKXImgGdiBitBtn* b : {SBtn_OK, SBtn_Cnl, SBtn_Default}) b->reDraw_BkChanged();
    selectTab(NtBook_BetBase->currentIndex());
}

// ---- previews ----

QImage TDlgSetting::previewImage(const ImageControl* ctrl) const { return controls::blankImage(ctrl->size()); }

void TDlgSetting::showPreview(ImageControl* ctrl, QImage img) { ctrl->setPicture(std::move(img)); }

void TDlgSetting::takeGoPreviewState() {
    const TKXGoResourceMIX& res = host_.resMix();
    img_showbg = itemAt(res.img_bg, CmbBox_Board->currentIndex());
    img_showbkstone = itemAt(res.imgstone_bk, CmbBox_Stone->currentIndex());
    img_showwtstone = itemAt(res.imgstone_wt, CmbBox_Stone->currentIndex());
    Now_Showdow = settingpreview::goShadowOffset(CmbBox_Shadow->currentIndex());
    Now_Board3d = settingpreview::board3dAlpha(CmbBox_Board3D->currentIndex());
    Reg_Size = settingpreview::gridCellSize(Image_Board->width());
}

void TDlgSetting::paint_GoPreview() {
    if (gameType_ != kChessTypeGo) return;
    takeGoPreviewState();
    if (!Is_NeedRepaint) return;
    QImage img = previewImage(Image_Board);
    settingpreview::paintGo(img, {img_showbg, img_showbkstone, img_showwtstone, Now_Showdow, Now_Board3d});
    showPreview(Image_Board, std::move(img));
}

void TDlgSetting::paint_GridPreview() {
    if (!is_ValidChessType(gameType_) || !Is_NeedRepaint) return;
    const GridPage& page = gridPages_[size_t(gameType_)];
    if (!page.board) return;
    const TKXGoResourceMIX& res = host_.resMix();
    const int stone = page.stone->currentIndex();
    QImage img = previewImage(page.preview);
    settingpreview::paintGridGame(
        img, {itemAt(res.img_bg, page.board->currentIndex()), itemAt(res.imgstone_bk, stone),
              itemAt(res.imgstone_wt, stone), 0, settingpreview::board3dAlpha(page.board3d->currentIndex())});
    showPreview(page.preview, std::move(img));
}

std::vector<std::pair<QComboBox*, qint32 TKXGOSettingInfoDic::*>> TDlgSetting::listFields() const {
    std::vector<std::pair<QComboBox*, qint32 D::*>> fields;
    for (const ListField& f : kListFields)
        if (applies(f.game, gameType_)) fields.emplace_back(this->*f.combo, f.field);
    // A grid game's page: the lists its stored fields name.
    if (const TKXGridSkinFields* skin = gridSkinFields(gameType_)) {
        const GridPage& page = gridPages_[size_t(gameType_)];
        if (page.board) {
            fields.emplace_back(page.board, skin->board);
            fields.emplace_back(page.stone, skin->stone);
            fields.emplace_back(page.board3d, skin->board3d);
        }
    }
    return fields;
}

void TDlgSetting::paint_CChsPreview() {
    if (gameType_ != kChessTypeCChess || !Is_NeedRepaint) return;
    const TKXGoResourceMIX& res = host_.resMix();
    cchs_stunit = settingpreview::chineseChessCellSize(Image_CChsBoard->width());
    cchs_ptshowdow = settingpreview::chineseChessShadowOffset(CmbBox_CChsShadow->currentIndex());
    cchs_ptst3D = settingpreview::board3dAlpha(CmbBox_CChsBoard3D->currentIndex());
    QImage img = previewImage(Image_CChsBoard);
    settingpreview::paintChineseChess(
        img, {itemAt(res.img_bg, CmbBox_CChsBoard->currentIndex()),
              itemAt(res.CC_StoneList, CmbBox_CChsStone->currentIndex()), cchs_ptshowdow, cchs_ptst3D});
    showPreview(Image_CChsBoard, std::move(img));
}

void TDlgSetting::paint_IChsPreview() {
    if (gameType_ != kChessTypeIChess || !Is_NeedRepaint) return;
    const TKXGoResourceMIX& res = host_.resMix();
    ichs_stunit = settingpreview::chessCellSize(Image_IChsBoard->width());
    const bool threeD = !Rbtn_IChs2DStone->isChecked();
    settingpreview::ChessLook look;
    look.board = itemAt(res.IC_BoardList, CmbBox_IChsBoard->currentIndex());
    look.threeD = threeD;
    look.pieces = threeD ? itemAt(res.IC_3DStoneList, CmbBox_IChs3DStone->currentIndex())
                         : itemAt(res.IC_PtStoneList, CmbBox_IChs2DStone->currentIndex());
    look.shadow3d = res.IC_3DSHADOW;
    QImage img = previewImage(Image_IChsBoard);
    settingpreview::paintChess(img, look);
    showPreview(Image_IChsBoard, std::move(img));
}

void TDlgSetting::paint_PDPreview() {
    if (gameType_ != kChessTypeDraughts || !Is_NeedRepaint) return;
    const TKXGoResourceMIX& res = host_.resMix();
    bool ok = false;
    const int shadow = CmbBox_PDShadow->currentText().toInt(&ok);
    settingpreview::DraughtsLook look;
    look.shadowSize = ok ? shadow : 0;
    const int set = CmbBox_PDStone->currentText().toInt(&ok) - 1;
    look.pieces = itemAt(res.PD_StnList, ok ? set : 2);
    look.board = itemAt(res.IC_BoardList, CmbBox_PDBoard->currentIndex());
    QImage img = previewImage(Image_PDBoard);
    settingpreview::paintDraughts(img, look);
    showPreview(Image_PDBoard, std::move(img));
}

// ---- OK, cancel, default, close ----

void TDlgSetting::SBtn_OKClick() {
    doSet_SysHotKey();
    setok = true;
    TKXGOSettingInfoDic& stored = host_.settingDic();
    const int skin = CBox_SkinSel->currentIndex();
    if (skin >= 0 && skin != stored.INFO_APPSKIN_BKIMG) {
        stored.INFO_APPSKIN_BKIMG = skin;
        host_.setTempBakImgIdx(skin);
        stored.saveSettingInfo();
    }
    setEnabled(false);
    host_.set_SelfSysSetting(*this);
    close();
}

void TDlgSetting::SBtn_CnlClick() {
    setok = false;
    close();
}

void TDlgSetting::SBtn_DefaultClick() {
    host_.mainHotKey().do_UnRgsHotKey();
    setok = false;
    setEnabled(false);
    host_.set_SelfSettingToDft();
    close();
}

void TDlgSetting::closeEvent(QCloseEvent* event) {
    TKXDlgRpSkinIntface::closeEvent(event);
    if (!event->isAccepted() || discardPosted_) return;
    const int stored = host_.settingDic().INFO_APPSKIN_BKIMG;
    if (!setok && loadbkimg_sts && CBox_SkinSel->currentIndex() != stored && stored >= 0 && stored < skbkimg_lst.size())
        host_.reDraw_BkImg(skbkimg_lst[stored]);
    setok = false;
    host_.setInSettingHotkey(false);
    discardPosted_ = true;
    platform::postMessage(host_.messageTarget(), kDiscardMessage, kDialogType, kDialogType);
}
