/*
 * Runs a frameless window that draws its own border and title bar and handles its own buttons,
 * sizing and moving. to_ReAlign derives the outline from the current size, places the panels and
 * redraws the background, from which the title strip is cut; so the size comes first, then layout,
 * then painting. Mouse input on the form itself turns into an edge code for sizing, while the
 * event filter on title and content widgets handles buttons, dragging and double clicks. The mask,
 * border, buttons and shadow all read is_max, which therefore changes before they are updated.
 */
#include "CXPanelSkinForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include "CFormShadow.h"
#include "client/controls/ImageControl.h"
#include "platform/Compositing.h"
#include "client/controls/CKXPlainLabel.h"

namespace {

constexpr int kTitleHeight = 30;
constexpr int kHTLEFT = 10, kHTRIGHT = 11, kHTTOP = 12, kHTTOPLEFT = 13, kHTBOTTOM = 15, kHTBOTTOMLEFT = 16,
              kHTBOTTOMRIGHT = 17;

Qt::Edges edgesOf(int code) {
    switch (code) {
    case kHTLEFT: return Qt::LeftEdge;
    case kHTRIGHT: return Qt::RightEdge;
    case kHTTOP: return Qt::TopEdge;
    case kHTTOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case kHTBOTTOM: return Qt::BottomEdge;
    case kHTBOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case kHTBOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    // Codes that name no edge, such as the 0 and -1 of hitTest, give an empty set, which
    // mousePressEvent takes as no resize.
    default: return {};
    }
}

Qt::CursorShape cursorOf(int code) {
    switch (code) {
    case kHTLEFT:
    case kHTRIGHT: return Qt::SizeHorCursor;
    case kHTTOP:
    case kHTBOTTOM: return Qt::SizeVerCursor;
    case kHTTOPLEFT:
    case kHTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case kHTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

TXPanelSkinForm::TXPanelSkinForm(QWidget* parent, const platform::Compositing* compositing)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      Image_Bak(new ImageControl(this)),
      Panel_SPF_TitlBase(new QWidget(this)),
      Image_TitlBak(new ImageControl(Panel_SPF_TitlBase)),
      Img_Icon(new ImageControl(Panel_SPF_TitlBase)),
      Lab_Caption(new TKXPlainLabel(Panel_SPF_TitlBase)),
      Img_Min(new ImageControl(Panel_SPF_TitlBase)),
      Img_Norm(new ImageControl(Panel_SPF_TitlBase)),
      Img_Close(new ImageControl(Panel_SPF_TitlBase)),
      Panel_SPF_ContBase(new QWidget(this)) {
    const auto name = [](QObject* o, const char* n) { o->setObjectName(QLatin1String(n)); };
    name(Image_Bak, "Image_Bak");
    name(Panel_SPF_TitlBase, "Panel_SPF_TitlBase");
    name(Image_TitlBak, "Image_TitlBak");
    name(Img_Icon, "Img_Icon");
    name(Lab_Caption, "Lab_Caption");
    name(Img_Min, "Img_Min");
    name(Img_Norm, "Img_Norm");
    name(Img_Close, "Img_Close");
    name(Panel_SPF_ContBase, "Panel_SPF_ContBase");
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change when passing over an edge.
    setMouseTracking(true);
    // The background covers the whole form, so it must let the mouse through; otherwise the form's
    // own press and move handlers for sizing would not be reached.
    Image_Bak->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image_Bak->lower();
    Lab_Caption->setText(QStringLiteral("标题栏"));
    Lab_Caption->setAttribute(Qt::WA_TranslucentBackground);
    // The content panel is filtered along with the title, so the window can be dragged by the
    // panel's bare area as well.
    for (QWidget* w : {static_cast<QWidget*>(Panel_SPF_ContBase), Panel_SPF_TitlBase,
                       static_cast<QWidget*>(Image_TitlBak), static_cast<QWidget*>(Lab_Caption)})
        w->installEventFilter(this);
    for (QWidget* w : {Img_Min, Img_Norm, Img_Close}) {
        w->installEventFilter(this);
        w->setAttribute(Qt::WA_Hover);
    }
    // The shadow needs a display that blends translucent windows. Without one no shadow is made,
    // which is why setShadowActive and hideEvent test the pointer. The shadow is a child of this
    // form and is deleted with it.
    if ((compositing ? *compositing : platform::displayCompositing()).composited())
        shadow_windlg = new TFormShadow(this);
    resize(456, 348);
    setS_Title(QStringLiteral("XPanelSkinForm1"));
    reset_TitleCapPos();
    // A hidden widget gets its resize event when it is first shown, so the layout for the size set
    // above is done by hand.
    to_ReAlign();
}

TXPanelSkinForm::~TXPanelSkinForm() = default;

void TXPanelSkinForm::setS_Title(const QString& value) {
    if (value == s_title_) return;
    s_title_ = value;
    setWindowTitle(value);
    Lab_Caption->setText(value);
    Lab_Caption->adjustSize();
    // The caption may run up to the minimise button less 36 pixels: with the button at 300 it gets
    // 264. Without positive room it keeps its full width.
    const int room = Img_Min->x() - 36;
    if (room < Lab_Caption->width() && room > 0) Lab_Caption->resize(room, Lab_Caption->height());
}

void TXPanelSkinForm::setS_SBkImgDwStyle(TXPnlSkFmImgDwStyle value) {
    if (value == s_style_) return;
    s_style_ = value;
    to_ReDraw_SkinBak();
}

void TXPanelSkinForm::setS_SkinBakImg(const QImage& value) {
    // A null picture is ignored and the earlier skin stays.
    if (value.isNull()) return;
    pic_SkinBakImage = value;  // implicitly shared with the window that made it
    to_ReDraw_SkinBak();
    update();
}

void TXPanelSkinForm::showButtonPicture(ImageControl* button, bool hover) {
    const TKXTitlePictures& t = titlePics_;
    QImage pic;
    if (button == Img_Min) pic = hover ? t.pic_min_ps : t.pic_min_nm;
    // The picture depends on is_max, so to_maxWindow and to_normWindow change that flag before
    // they call this.
    if (button == Img_Norm) pic = is_max ? (hover ? t.pic_max_ps : t.pic_max_nm) : (hover ? t.pic_nm_ps : t.pic_nm_nm);
    if (button == Img_Close) pic = hover ? t.pic_close_ps : t.pic_close_nm;
    if (!pic.isNull()) button->setPicture(pic);
}

void TXPanelSkinForm::setTitleButton(ImageControl* button, bool& field, bool value) {
    if (value == field) return;
    field = value;
    button->setEnabled(value);
    button->setVisible(value);
    if (value) showButtonPicture(button, false);
    // A hidden button takes no width, so its neighbours have to close up or make room.
    set_ToolIconPos();
}

void TXPanelSkinForm::setS_WinIconMinEnable(bool value) { setTitleButton(Img_Min, minEnable_, value); }
void TXPanelSkinForm::setS_WinIconMaxEnable(bool value) { setTitleButton(Img_Norm, maxEnable_, value); }
void TXPanelSkinForm::setS_WinIconCloseEnable(bool value) { setTitleButton(Img_Close, closeEnable_, value); }

void TXPanelSkinForm::setS_FixedContextSkin(const TKXUiContext& ctx) {
    setS_BoardSizeable(false);
    setS_WinIconMaxEnable(false);
    setS_WinIconMinEnable(false);
    setS_SkinBakImg(ctx.skin);
    setS_SBkImgDwStyle(ctx.skinStyle);
    load_DftIconFromRes(ctx.title);
    controls::setColor(*Lab_Caption, Qt::white);
    Lab_Caption->setFont(ctx.fonts.SFT_BIG.font);
}

void TXPanelSkinForm::load_DftIconFromRes(const TKXTitlePictures& pictures) {
    // The set is kept because hovering and maximising pick other pictures from it later.
    titlePics_ = pictures;
    const auto take = [](ImageControl* c, const QImage& pic) {
        if (pic.isNull()) return;
        c->resize(pic.size());
        c->setPicture(pic);
    };
    take(Img_Min, pictures.pic_min_nm);
    take(Img_Norm, is_max ? pictures.pic_max_nm : pictures.pic_nm_nm);
    take(Img_Close, pictures.pic_close_nm);
    take(Img_Icon, pictures.pic_titicon);
    // The buttons and the icon took the sizes of their pictures above, so they and the caption
    // have to be placed again.
    set_ToolIconPos();
    reset_TitleCapPos();
}

// ---- layout and painting ----

void TXPanelSkinForm::to_ReAlign() {
    const int W = width(), H = height();
    rndtpt_out = QPolygon({QPoint(2, 0), QPoint(W - 3, 0), QPoint(W - 1, 2), QPoint(W - 1, H - 3), QPoint(W - 3, H - 1),
                           QPoint(2, H - 1), QPoint(0, H - 3), QPoint(0, 2)});
    // The mask polygon reaches one pixel further than the drawn outline, since a region made from
    // a polygon leaves out its right and bottom edge. At a width of 456 the line ends at x = 455
    // and the polygon at 456.
    fm_bdrnd = QPolygon({QPoint(2, 0), QPoint(W - 2, 0), QPoint(W, 2), QPoint(W, H - 3), QPoint(W - 3, H), QPoint(2, H),
                         QPoint(0, H - 3), QPoint(0, 2)});
    rndtpt_in = QPolygon({QPoint(2, 1), QPoint(W - 3, 1), QPoint(W - 3, 2), QPoint(W - 2, 2), QPoint(W - 2, H - 3),
                          QPoint(W - 3, H - 3), QPoint(W - 3, H - 2), QPoint(2, H - 2), QPoint(2, H - 3),
                          QPoint(1, H - 3), QPoint(1, 2), QPoint(2, 2)});
    setMask(is_max ? QRegion(0, 0, W, H) : QRegion(fm_bdrnd));
    Image_Bak->setGeometry(0, 0, W, H);
    Panel_SPF_TitlBase->setGeometry(1, 1, W - 2, kTitleHeight);
    Image_TitlBak->setGeometry(0, 0, W - 2, kTitleHeight);
    // Below the title bar a rim of 5 pixels stays uncovered, so the mouse there reaches the form's
    // own sizing handlers. A window of 456 by 348 leaves a content panel of 446 by 312.
    Panel_SPF_ContBase->setGeometry(5, 31, W - 10, H - 31 - 5);
    set_ToolIconPos();
    to_ReDraw_SkinBak();
}

void TXPanelSkinForm::to_ReDraw_SkinBak() {
    // Without a skin picture neither the border nor the title strip is redrawn.
    if (pic_SkinBakImage.isNull()) return;
    const int W = width(), H = height();
    QImage bak = controls::blankImage(size());
    QPainter g(&bak);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage& pic = pic_SkinBakImage;
    const int iw = qMax(1, pic.width()), ih = qMax(1, pic.height());
    switch (s_style_) {
    case spfdws_stretch: g.drawImage(QRect(0, 0, W, H), pic); break;
    case spfdws_title:
        // Counting up to and including W / iw covers the remainder: 456 pixels with tiles 100 wide
        // take five columns, the last one clipped.
        for (int i = 0; i <= W / iw; ++i)
            for (int j = 0; j <= H / ih; ++j) g.drawImage(i * iw, j * ih, pic);
        break;
    case spfdws_hortitle:
        for (int i = 0; i <= W / iw; ++i) g.drawImage(QRect(i * iw, 0, iw, H), pic);
        break;
    case spfdws_vertitle:
        for (int j = 0; j <= H / ih; ++j) g.drawImage(QRect(0, j * ih, W, ih), pic);
        break;
    }
    g.setRenderHint(QPainter::Antialiasing, false);
    const QPen outer(kxcolor::grey(188, outcol_bd), 1), inner(kxcolor::grey(98, incol_bd), 1);
    g.setBrush(Qt::NoBrush);
    if (is_max) {
        g.setPen(outer);
        // With a one-pixel pen drawRect covers one pixel more than the given width, so W - 1 ends
        // on the last column.
        g.drawRect(0, 0, W - 1, H - 1);
        g.setPen(inner);
        g.drawRect(1, 1, W - 3, H - 3);
    } else {
        g.setPen(outer);
        g.drawPolygon(rndtpt_out);
        g.setPen(inner);
        g.drawPolygon(rndtpt_in);
    }
    // The painter has to let go of the image before it is moved away, and the title strip is cut
    // after Image_Bak has the new picture.
    g.end();
    Image_Bak->setPicture(std::move(bak));
    to_ReDraw_TitleBak();
}

void TXPanelSkinForm::to_ReDraw_TitleBak() {
    if (Is_InWin98Theme) Image_TitlBak->setPicture(controls::cutUnder(*Image_Bak, *Image_TitlBak));
}

void TXPanelSkinForm::set_ToolIconPos() {
    const int tw = Panel_SPF_TitlBase->width();
    // Places the buttons from right to left. In a title 454 wide with buttons of 30 they stand at
    // 424, 394 and 364; with Img_Norm hidden, Img_Min moves to 394. isHidden() stays false for a
    // child whose window is merely not shown yet, so the layout is also right before the first
    // show, where isVisible() would fail.
    const int closeLeft = Img_Close->isHidden() ? tw : tw - Img_Close->width();
    Img_Close->move(closeLeft, (kTitleHeight - Img_Close->height()) / 2);
    const int maxLeft = Img_Norm->isHidden() ? closeLeft : closeLeft - Img_Norm->width();
    Img_Norm->move(maxLeft, (kTitleHeight - Img_Norm->height()) / 2);
    const int minLeft = Img_Min->isHidden() ? maxLeft : maxLeft - Img_Min->width();
    Img_Min->move(minLeft, (kTitleHeight - Img_Min->height()) / 2);
    Img_Close->raise();
    Img_Norm->raise();
    Img_Min->raise();
    reset_CapTitlePos();
}

void TXPanelSkinForm::reset_TitleCapPos() {
    Img_Icon->move(5, (kTitleHeight - Img_Icon->height()) / 2);
    Lab_Caption->adjustSize();
    Lab_Caption->move(Img_Icon->x() + Img_Icon->width() + 3, qMax(0, (kTitleHeight - Lab_Caption->height()) / 2));
}

void TXPanelSkinForm::reset_CapTitlePos() {
    // Here the caption is centred on the icon and keeps its x, while reset_TitleCapPos centres it
    // on the title bar and sets x from the icon.
    Lab_Caption->move(Lab_Caption->x(), qMax(0, (Img_Icon->height() - Lab_Caption->height()) / 2 + Img_Icon->y()));
    const ImageControl* first = !Img_Min->isHidden() ? Img_Min : !Img_Norm->isHidden() ? Img_Norm : Img_Close;
    // The caption ends 4 pixels before the leftmost shown button: a caption at 30 and a button at
    // 364 leave 330. With all three hidden, Img_Close still marks the title's right end, where
    // set_ToolIconPos put it.
    const int b = first->x() - Lab_Caption->x() - 4;
    Lab_Caption->adjustSize();
    if (b > 2) Lab_Caption->resize(qMin(Lab_Caption->width(), b), Lab_Caption->height());
}

// ---- maximise and restore ----

void TXPanelSkinForm::to_maxWindow() {
    is_max = true;
    // The rectangle must be saved before setGeometry below changes it; to_normWindow returns to
    // it.
    restoreRect_ = geometry();
    setShadowActive(false);
    const QList<QScreen*> screens = QGuiApplication::screens();
    QRect target;
    if (screens.size() < 2) {
        target = QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->availableGeometry().size());
    } else {
        QScreen* s = QGuiApplication::screenAt(pos());
        // screenAt() gives null when the window's corner lies outside all screens; the primary
        // screen is used then.
        target = (s ? s : QGuiApplication::primaryScreen())->availableGeometry();
    }
    setGeometry(target);
    if (maxEnable_) showButtonPicture(Img_Norm, false);
    to_ReAlign();
}

void TXPanelSkinForm::to_normWindow() {
    is_max = false;
    setShadowActive(false);
    setGeometry(restoreRect_);
    if (maxEnable_) showButtonPicture(Img_Norm, false);
    to_ReAlign();
    // The shadow returns after to_ReAlign has set the cut-corner mask. follow() builds its picture
    // from the form's mask and does not notice a later mask change at the same size, so turning it
    // on earlier could keep the square outline of the maximised window.
    setShadowActive(true);
}

void TXPanelSkinForm::to_TrsMaxNormWindow() {
    // Both the title button and a double click come through here, so a form that is not sizeable
    // or lacks the button cannot be maximised either way.
    if (!s_sizeable_ || !Img_Norm->isEnabled() || Img_Norm->isHidden()) return;
    if (is_max)
        to_normWindow();
    else
        to_maxWindow();
}

int TXPanelSkinForm::hitTest(QPoint p, QSize size, int R, bool sizeable, bool maximised) {
    if (maximised) return -1;
    int result = 0;
    if (!sizeable) return result;
    const int x = p.x(), y = p.y(), W = size.width(), H = size.height();
    // Later tests overwrite earlier ones, so the corners win over the edges. With W = 456, H = 348
    // and R = 4, the point (450, 340) first gives kHTRIGHT, but x >= 444 and y >= 336 then make it
    // kHTBOTTOMRIGHT. In the top right corner the right edge wins over the top.
    if (x <= 5) result = kHTLEFT;
    if (y <= 5) result = kHTTOP;
    if (x >= W - 6) result = kHTRIGHT;
    if (y >= H - 6) result = kHTBOTTOM;
    if (x >= W - R - 8 && y >= H - R - 8) result = kHTBOTTOMRIGHT;
    if (x <= R + 8 && y >= H - R - 8) result = kHTBOTTOMLEFT;
    if (x <= R + 8 && y <= R + 8) result = kHTTOPLEFT;
    return result;
}

void TXPanelSkinForm::Img_MinClick() {
    if (!minEnable_ || !Img_Min->isEnabled() || Img_Min->isHidden()) return;
    setShadowActive(false);
    showMinimized();
}

void TXPanelSkinForm::Img_NormClick() { to_TrsMaxNormWindow(); }

void TXPanelSkinForm::Img_CloseClick() {
    if (Img_Close->isEnabled()) close();
}

void TXPanelSkinForm::setShadowActive(bool on) {
    // Callers pass only their wish; a maximised or hidden form gets no shadow whatever they ask.
    if (shadow_windlg) shadow_windlg->setActive(on && !is_max && isVisible());
}

// ---- events ----

void TXPanelSkinForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (fst_show) {
        to_ReDraw_SkinBak();
        fst_show = false;
    }
    setShadowActive(!is_max);
}

void TXPanelSkinForm::closeEvent(QCloseEvent* event) {
    setShadowActive(false);
    QDialog::closeEvent(event);
}

void TXPanelSkinForm::hideEvent(QHideEvent* event) {
    if (shadow_windlg) shadow_windlg->setActive(false);
    QDialog::hideEvent(event);
}

void TXPanelSkinForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Every resize lays the content out, the first after a restore from the
    // minimised state too: a window manager may send none with the restore.
    if (isMinimized()) return;
    to_ReSizeWindowDo();
}

void TXPanelSkinForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        s_isactive = isActiveWindow();
        self_isactive = s_isactive;
        // The shadow goes when another window becomes active and returns with the activation.
        setShadowActive(s_isactive);
    }
    QDialog::changeEvent(event);
}

void TXPanelSkinForm::mousePressEvent(QMouseEvent* event) {
    const Qt::Edges edges = edgesOf(WMNCHitTest(event->position().toPoint()));
    if (event->button() == Qt::LeftButton && edges && windowHandle()) {
        // The window system takes over the sizing from here, so mouseMoveEvent has only the cursor
        // to look after. windowHandle() is null until the native window exists.
        windowHandle()->startSystemResize(edges);
        return;
    }
    QDialog::mousePressEvent(event);
}

void TXPanelSkinForm::mouseMoveEvent(QMouseEvent* event) {
    setCursor(cursorOf(WMNCHitTest(event->position().toPoint())));
    QDialog::mouseMoveEvent(event);
}

bool TXPanelSkinForm::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<ImageControl*>(watched);
    if (button && (button == Img_Min || button == Img_Norm || button == Img_Close)) {
        const bool usable =
            button->isEnabled() && (button != Img_Min || minEnable_) && (button != Img_Norm || s_sizeable_);
        if (event->type() == QEvent::Enter && usable) showButtonPicture(button, true);
        if (event->type() == QEvent::Leave && usable) showButtonPicture(button, false);
        // A click: the left button released over the button it was pressed on.
        const auto* mouse = event->type() == QEvent::MouseButtonRelease ? static_cast<QMouseEvent*>(event) : nullptr;
        // Qt sends the release to the widget that took the press, even when the pointer has left
        // it, so the position decides whether it counts as a click.
        if (mouse && mouse->button() == Qt::LeftButton && button->rect().contains(mouse->position().toPoint())) {
            if (button == Img_Min) Img_MinClick();
            if (button == Img_Norm) Img_NormClick();
            if (button == Img_Close) Img_CloseClick();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A press only arms the move; the window starts moving with the first mouse move while the
        // button is held, so a plain click leaves it in place.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) is_mov = true;
        break;
    case QEvent::MouseButtonRelease: is_mov = false; break;
    case QEvent::MouseMove:
        if (is_mov && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton) && !is_max && windowHandle()) {
            // Disarmed before the system move starts, as the system may keep the button release to
            // itself and is_mov would stay set.
            is_mov = false;
            windowHandle()->startSystemMove();
        }
        break;
    case QEvent::MouseButtonDblClick: to_TrsMaxNormWindow(); return true;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}
