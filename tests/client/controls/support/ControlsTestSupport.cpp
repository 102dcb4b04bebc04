/*
 * Provides pictures, colour comparison, screenshots and a filled TKXUiContext for the control and
 * dialog tests. makeContext builds its skin, buttons and icons from solidImage, so the tests need
 * no picture files and can recognise a painted part by its colour. Normal, hot and pressed light
 * buttons get different colours for that reason.
 */
#include "ControlsTestSupport.h"

#include <QDir>
#include <QWidget>

namespace controlstest {

QImage screenshot(QWidget& widget, const QString& name) {
    // The grab happens with or without the screenshot folder; the macro decides only whether a PNG
    // is written as well.
    const QImage img = widget.grab().toImage();
#ifdef MBNQ_SCREENSHOT_DIR
    QDir().mkpath(QStringLiteral(MBNQ_SCREENSHOT_DIR));
    img.save(QStringLiteral(MBNQ_SCREENSHOT_DIR "/") + name + QStringLiteral(".png"));
#else
    Q_UNUSED(name);
#endif
    return img;
}

QImage solidImage(int w, int h, const QColor& color) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(color);
    return img;
}

bool near(QColor a, QColor b, int tol) {
    // Alpha counts like the other channels, so a transparent pixel does not match an opaque one of
    // the same colour. With the default tolerance a difference of 8 still passes and 9 fails.
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol &&
           qAbs(a.alpha() - b.alpha()) <= tol;
}

}  // namespace controlstest

namespace controlstest {

TKXUiContext makeContext(const platform::LanguageTexts& lang) {
    // The values are matched by position, so a change in the order of the context's fields must be
    // followed here.
    TKXUiContext ctx{lang, {}, {}, {}, {}, spfdws_stretch, QStringLiteral("/tmp/"), 0};
    // One QFont is reused for the four sizes. QFont is a value type, so a later setPixelSize
    // leaves the fonts already stored as they are.
    QFont f;
    f.setPixelSize(11);
    ctx.fonts.SFT_SMALL = {f, 0};
    f.setPixelSize(12);
    ctx.fonts.SFT_NORM = {f, 0};
    f.setPixelSize(14);
    ctx.fonts.SFT_BIG = {f, 0};
    f.setPixelSize(18);
    ctx.fonts.SFT_XBIG = {f, 0};
    TKXSkinPictures& p = ctx.pictures;
    p.BTNBKIMG_DSB = solidImage(8, 8, QColor(150, 150, 150));
    p.BTNBKLGTA_NM = p.BTNBKLGTB_NM = p.BTNBKLGTC_NM = solidImage(8, 8, QColor(235, 240, 250));
    p.BTNBKLGTA_HOT = p.BTNBKLGTB_HOT = p.BTNBKLGTC_HOT = solidImage(8, 8, QColor(255, 230, 160));
    p.BTNBKLGTA_PRS = p.BTNBKLGTB_PRS = p.BTNBKLGTC_PRS = solidImage(8, 8, QColor(220, 190, 120));
    // Copies the disabled picture, so it must come after the line that creates BTNBKIMG_DSB.
    p.BTNBKLGTC_DSB = p.BTNBKIMG_DSB;
    p.BTNBKDARK_NM = p.BTNBKDARK_HOT = p.BTNBKDARK_PRS = solidImage(8, 8, QColor(40, 50, 70));
    p.BTNTABRP_NM = p.BTNTABRP_PRS = p.BTNTABRP_HOT_2 = p.BTNTABRP_HOT_3 = solidImage(8, 8, QColor(200, 210, 230));
    p.SPgCtrlTabSelBk_Png = solidImage(8, 8, QColor(30, 90, 200));
    for (int i = 0; i < 16; ++i) {
        // Hue steps of 22 end at 15 * 22 = 330, within the 0 to 359 that fromHsv accepts, so the
        // 16 icons stay distinct.
        const QImage icon = solidImage(16, 16, QColor::fromHsv(i * 22, 200, 200));
        p.SBtnIcnList << icon;
        p.SBtnIcnAList << solidImage(16, 16, QColor(160, 160, 160));
        p.KXToolsBtnList << icon;
        p.KXToolsBtnList_A << icon;
        p.NormToolsBtnList << icon;
        p.NormToolsBtnAList << icon;
        p.bak_bmpList << solidImage(32, 32, QColor(90, 60, 40));
        // The mail lists get six icons while the other lists get sixteen.
        if (i < 6) {
            p.UsMailIcnList << icon;
            p.UsMailIcnList_A << solidImage(16, 16, QColor(160, 160, 160));
        }
    }
    // The order is normal, hot, pressed; both lists share it.
    p.SMBTNList_A = p.SMBTNList_B = {p.BTNBKLGTA_NM, p.BTNBKLGTA_HOT, p.BTNBKLGTA_PRS};
    ctx.skin = solidImage(64, 64, QColor(40, 90, 160));
    TKXTitlePictures& t = ctx.title;
    t.pic_titicon = solidImage(16, 16, QColor(250, 200, 0));
    t.pic_min_nm = t.pic_nm_nm = t.pic_max_nm = t.pic_close_nm = solidImage(20, 18, QColor(70, 110, 180));
    t.pic_min_ps = t.pic_nm_ps = t.pic_max_ps = solidImage(20, 18, QColor(120, 160, 220));
    t.pic_close_ps = solidImage(20, 18, QColor(220, 60, 60));
    return ctx;
}

}  // namespace controlstest
