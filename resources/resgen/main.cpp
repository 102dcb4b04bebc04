// Builds the content of our resource libraries: writes every entry of every
// library into a staging folder with one .qrc file per library (packed by
// rcc afterwards), and the group-logo file into the program folder.
//
//   mbnq_resgen <resources source folder> <staging folder> <program folder>

#include "Drawing.h"
#include "GifWriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

using namespace resgen;

namespace {

// Returns the picture as a complete file in memory. Qt needs an image plugin for formats such as
// ICO and JPG; if saving fails, the exception ends the run. Quality -1 leaves the choice to Qt.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format);
    return bytes;
}

// Throws when the file cannot be opened or takes fewer bytes than given. The folder has to exist
// already, as QFile creates none.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The entries of one library, written as files <stage>/<NAME>/<TYPE>/<id>.
class Library {
public:
    Library(const QDir& stage, const QString& name) : stage_(stage), name_(name) {}

    void rcdata(int id, const QByteArray& bytes) { add("RCDATA", id, bytes); }
    void png(int id, const QImage& image) { rcdata(id, encoded(image, "PNG")); }
    void jpeg(int id, const QImage& image) { rcdata(id, encoded(image, "JPG", 85)); }
    void bitmap(int id, const QImage& image) { add("BITMAP", id, encoded(image, "PNG")); }
    void string(int id, const QString& text) { add("STRING", id, text.toUtf8()); }
    void wave(int id, const QByteArray& bytes) { add("WAVE", id, bytes); }
    void cursor(int id, const QImage& image) { add("CURSOR", id, encoded(image, "PNG")); }

    // Hand-written entries: <source>/<NAME>/<TYPE>/<id>-<anything>.
    void addWritten(const QDir& source) {
        // A folder that does not exist yields no files, so a library without hand-written entries
        // passes through. The type is the name of the folder directly around the file.
        QDirIterator it(source.filePath(name_), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            bool ok = false;
            // 30010-prop-ids.txt gives 30010 and 12.txt gives 12; a name like notes.txt yields no
            // number and is skipped.
            const int id = info.fileName().section(u'-', 0, 0).section(u'.', 0, 0).toInt(&ok);
            if (!ok) continue;
            QFile file(info.filePath());
            if (!file.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + info.filePath().toStdString());
            add(info.dir().dirName().toLatin1(), id, file.readAll());
        }
    }

    // Call this after the last entry was added. The alias leaves out the library name and the
    // prefix puts it back, so entry STRING/100 of KXGOA is read as :/KXGOA/STRING/100, while rcc
    // finds the file relative to the .qrc. A library with no entries still gets its .qrc.
    void finish() const {
        QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/" + name_.toLatin1() + "\">\n";
        for (const QString& entry : entries_)
            qrc +=
                "  <file alias=\"" + entry.toLatin1() + "\">" + name_.toLatin1() + "/" + entry.toLatin1() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        writeFile(stage_.filePath(name_ + QStringLiteral(".qrc")), qrc);
    }

private:
    // A second entry with the same type and id overwrites the file and is still listed once. What
    // a builder draws therefore replaces a hand-written entry, because main adds those first.
    void add(const QByteArray& type, int id, const QByteArray& bytes) {
        const QString entry = QString::fromLatin1(type) + u'/' + QString::number(id);
        stage_.mkpath(name_ + u'/' + QString::fromLatin1(type));
        writeFile(stage_.filePath(name_ + u'/' + entry), bytes);
        if (!entries_.contains(entry)) entries_.append(entry);
    }

    QDir stage_;
    QString name_;
    QStringList entries_;
};

// Ids and seeds rise together, so two runs with the same seed and another state show the same
// tiles: 12306 is tile 5 in its normal state, 12406 tile 5 hot.
void pngRun(Library& lib, int first, int count, int w, int h, int state, int seed) {
    for (int k = 0; k < count; ++k) lib.png(first + k, tile(w, h, seed + k, state));
}

// A white dot goes clockwise around a tile whose number rises with each frame, so colour and mark
// change too. The step is a full turn divided by the frame count, 45 degrees for 8 frames; the
// last frame stops one step short of the first, so the loop runs on evenly. A frame lasts 0.12 s.
QByteArray animation(int side, int n, int frames) {
    QList<QImage> images;
    for (int f = 0; f < frames; ++f) {
        QImage frame = tile(side, side, n + f, 0);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::NoPen);
        const qreal a = 2 * M_PI * f / frames;
        painter.drawEllipse(QPointF(side / 2.0 + side / 3.0 * std::cos(a), side / 2.0 + side / 3.0 * std::sin(a)),
                            side / 10.0 + 1, side / 10.0 + 1);
        images.append(frame);
    }
    return encodeGif(images, 12);
}

// Lays the tiles out row by row; the last row may stay partly empty. Rounding up gives 100 tiles
// in 20 columns 5 rows, and 8 tiles in 30 columns 1 row. A tile keeps 2 pixels from the edges of
// its cell, which leaves the bottom-left pixel in the background colour.
QImage strip(int cell, int columns, int count, int seed) {
    const int rows = (count + columns - 1) / columns;
    QImage image(cell * columns, cell * rows, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));  // automatic transparent colour: the bottom-left pixel
    QPainter painter(&image);
    for (int j = 0; j < count; ++j)
        painter.drawImage((j % columns) * cell + 2, (j / columns) * cell + 2, tile(cell - 4, cell - 4, seed + j));
    return image;
}

void buildKXGOC(Library& lib) {
    pngRun(lib, 12301, 34, 24, 24, 0, 0);
    pngRun(lib, 12401, 34, 24, 24, 1, 0);
    lib.rcdata(7001, animation(32, 1, 8));

    QImage icon = tile(32, 32, 5);
    lib.rcdata(12510, encoded(icon, "ICO"));
    lib.bitmap(4000, strip(18, 20, 100, 40));  // the room icons: 5 rows of 20
    lib.bitmap(4002, strip(16, 8, 8, 50));
    for (const int id : {2100, 2101, 2102, 1001, 1002, 1003, 7601, 7602, 7603, 12701, 12702, 12703, 12704})
        lib.png(id, tile(32, 32, id));
    for (int k = 0; k < 5; ++k) lib.png(12600 + k, tile(64, 64, 60 + k));
    // Two cells of 56 x 28: (56 - 28) / 2 = 14 centres a tile in each, at x = 14 and 56 + 14 = 70.
    // The inner block ends the painter before the image is encoded.
    QImage okNo(112, 28, QImage::Format_RGB32);
    okNo.fill(QColor(255, 0, 255));
    {
        QPainter painter(&okNo);
        painter.drawImage(14, 0, tile(28, 28, 3));
        painter.drawImage(70, 0, tile(28, 28, 4));
    }
    lib.bitmap(1111, okNo);
    pngRun(lib, 2010, 4, 40, 20, 0, 70);
    // First id, count and state. The ranges must not meet, or a later run replaces pictures of an
    // earlier one: 12001 to 12009 ends before 12050, which runs to 12063. The seed is the first id
    // modulo 97, 40 for 11001.
    const int runs[][3] = {{11001, 8, 0}, {11101, 8, 1}, {12001, 9, 0}, {12101, 9, 1}, {12050, 14, 0}, {12150, 14, 1},
                           {8001, 6, 0},  {8301, 6, 1},  {12801, 6, 0}, {12851, 6, 1}, {14301, 13, 0}};
    for (const auto& run : runs) pngRun(lib, run[0], run[1], 24, 24, run[2], run[0] % 97);
    for (int k = 0; k < 10; ++k) lib.png(14001 + k, stone(16, k % 2 == 0, k));
    // The jump by 2 leaves out the last two red pieces: 14101 to 14105 show pieces 0 to 4, 14106
    // to 14110 pieces 7 to 11.
    for (int k = 0; k < 10; ++k) lib.png(14101 + k, ccPiece(16, k < 5 ? k : k + 2, 0));
    for (int k = 0; k < 12; ++k) lib.png(14201 + k, icPiece(16, k, 0, false));
    // Draughts side icons: even entries a white man, odd ones a black man.
    for (int k = 0; k < 6; ++k) lib.png(14401 + k, pdPiece(16, k % 2 * 2, 0));
    lib.png(14601, stone(16, true, 0));
    lib.png(14602, stone(16, false, 0));
    for (const int first : {14501, 14511, 14521, 14531}) pngRun(lib, first, 3, 48, 48, 0, first % 89);
    QImage clear(16, 16, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    lib.png(9999, clear);
    for (int k = 0; k < 3; ++k) lib.rcdata(7002 + k, animation(16, 10 + k, 4));
}

void buildKXGOBN(Library& lib) {
    for (int k = 0; k < 12; ++k) lib.png(3001 + k, backgroundTile(64, 100 + k));
    lib.png(11001, buttonFace(80, 24, 110, 3));
    for (const int first : {11002, 11006, 11010})
        for (int state = 0; state < 3; ++state) lib.png(first + state, buttonFace(80, 24, first % 50, state));
    for (int state = 0; state < 4; ++state) lib.png(6001 + state, buttonFace(80, 24, 120, state));
    lib.png(5001, buttonFace(80, 24, 130, 1));
    lib.png(5002, buttonFace(80, 24, 130, 2));
    lib.png(5010, buttonFace(80, 24, 140, 1));
    lib.png(5011, buttonFace(80, 24, 140, 2));
    for (int k = 0; k < 3; ++k) {
        lib.png(11013 + k, buttonFace(20, 20, 150, k));
        lib.png(11016 + k, buttonFace(20, 20, 160, k));
    }
    lib.png(14401, buttonFace(90, 26, 170));
    lib.bitmap(14402, buttonFace(90, 26, 170).convertToFormat(QImage::Format_RGB32));
}

// The title icon of a game's program (Go keeps the window's own): a piece
// of the game on 16 x 16.
QImage gameIcon(int gameType) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Type 4 has no case of its own and takes the default, as would any number outside 1 to 3.
    switch (gameType) {
    case 1:  // a Chinese chess piece: a wooden disc with a red ring
        p.setPen(QPen(QColor(170, 30, 20), 1.5));
        p.setBrush(QColor(236, 200, 140));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
        break;
    case 2:  // an international chess pawn
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(5, 1.5, 6, 6));
        p.drawPolygon(QPolygonF({{6, 7}, {10, 7}, {12, 13}, {4, 13}}));
        p.drawRect(QRectF(3, 13, 10, 2));
        break;
    case 3:  // a draughts man: a dark disc with its grooves
        p.setPen(QPen(QColor(240, 220, 180), 1));
        p.setBrush(QColor(90, 40, 20));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
        break;
    default:  // gomoku: a black and a white stone in a row
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7.5, 5.5, 8, 8));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(0.5, 2.5, 8, 8));
        break;
    }
    return image;
}

// The service's name as the logo of the hall's top bar.
QImage hallLogo() {
    QImage image(100, 26, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(30, 70, 140));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("弈林棋苑"));
    return image;
}

void buildOwn(Library& lib) {
    for (int kind = 0; kind < 3; ++kind) lib.cursor(5001 + kind, cursorPicture(kind));
    const int states[] = {0, 1, 2, 1, 1};
    // The first three are one button, number 180, in normal, hot and pressed state; 6063 and 6064
    // are two others, numbers 183 and 184, drawn hot only.
    for (int k = 0; k < 5; ++k) lib.png(6060 + k, buttonFace(90, 26, 180 + (k > 2 ? k : 0), states[k]));
    lib.bitmap(6070, strip(18, 13, 13, 900));  // the main window's room tab images
    lib.png(6080, hallLogo());
    for (int type = 1; type <= 4; ++type) lib.png(7001 + type, gameIcon(type));
}

void buildKXGOS(Library& lib) {
    const int widths[] = {800, 640, 320};  // the last one is drawn in title style
    // This count has to change together with the loop and the widths below.
    lib.string(2000, QStringLiteral("3"));
    for (int k = 0; k < 3; ++k) lib.jpeg(2001 + k, backdrop(widths[k], 600, 200 + k));
    for (int k = 0; k < 7; ++k) lib.jpeg(1011 + k, backdrop(480, 320, 210 + k));
}

QString faceKey(int k) { return QStringLiteral("U%1").arg(10001 + k); }

// k ties the parts of a face together: STRING 101 + k holds its key and RCDATA 1001 + k its
// picture, so k = 2 pairs U10003 with 1003. STRING 100 holds the number of faces.
void buildKXGOP(Library& lib) {
    constexpr int kFaces = 12;
    lib.string(100, QString::number(kFaces));
    for (int k = 0; k < kFaces; ++k) {
        lib.string(101 + k, faceKey(k));
        lib.png(1001 + k, face(48, k));
    }
}

void buildKXMGP(Library& lib) { lib.bitmap(100, strip(24, 20, 300, 300)); }

void buildKXGOD(Library& lib) {
    const int ids[] = {6000, 6001, 6002, 6003, 7004, 7005, 7006, 7008, 7009, 7010, 7011, 7012, 7013,
                       7014, 7015, 7016, 7017, 7018, 7019, 7020, 7021, 7023, 7024, 7025, 7026, 7027,
                       7028, 7029, 7030, 7031, 7032, 7033, 7034, 7035, 7036, 7501, 7502, 7503, 7504,
                       7601, 7602, 7603, 7604, 7701, 7801, 7802, 7803, 7804, 7805, 7901};
    for (const int id : ids) lib.wave(id, wave(id));
}

void buildKXGOF(Library& lib) {
    const QString names[] = {QStringLiteral("表情"), QStringLiteral("动作")};
    constexpr int kPerGroup = 12;
    lib.string(100, QStringLiteral("2"));
    for (int g = 0; g < 2; ++g) {
        lib.string(201 + g, QString::number(kPerGroup));
        lib.string(301 + g, names[g]);
        // Groups lie 100 ids apart, here 1100 to 1111 and 1200 to 1211, so a group can hold at
        // most 100 entries before it runs into the next. The second frame has narrowed eyes, which
        // makes the face blink every 0.4 s.
        for (int k = 0; k < kPerGroup; ++k)
            lib.rcdata(1100 + 100 * g + k,
                       encodeGif({face(24, g * kPerGroup + k, 0), face(24, g * kPerGroup + k, 1)}, 40));
    }
}

void buildKXGOK(Library& lib) {
    // The six frames use tiles n to n + 5 while the start moves by 3, so neighbouring animations
    // share three tiles, 403 to 405 for the first two.
    for (int k = 0; k < 7; ++k) lib.rcdata(1001 + k, animation(120, 400 + k * 3, 6));
}

void buildKXGPC(Library& lib) {
    lib.bitmap(18000, strip(24, 21, 21, 500));
    pngRun(lib, 18001, 20, 24, 24, 0, 520);
    pngRun(lib, 18101, 20, 24, 24, 1, 520);
}

void buildKXBTM(Library& lib) {
    pngRun(lib, 1000, 9, 60, 30, 0, 600);
    pngRun(lib, 1500, 9, 60, 30, 1, 600);
    pngRun(lib, 2000, 8, 40, 40, 0, 620);
    pngRun(lib, 3000, 5, 40, 20, 0, 640);
}

void buildKXPTS(Library& lib, const QDir& source) {
    lib.png(30000, tile(48, 48, 700, 3));
    lib.png(30001, tile(24, 24, 700, 3));
    // Read from the source folder; addWritten has also stored the same list in the library as
    // entry 30010.
    QFile ids(source.filePath(QStringLiteral("KXPTS/RCDATA/30010-prop-ids.txt")));
    if (!ids.open(QIODevice::ReadOnly)) throw std::runtime_error("the prop identifier list is missing");
    for (const QByteArray& line : ids.readAll().split('\n')) {
        bool ok = false;
        // Trimming takes off a carriage return. An empty line, or one with anything besides the
        // number, is skipped. The id doubles as the tile number.
        const int id = line.trimmed().toInt(&ok);
        if (ok) lib.png(id, tile(48, 48, id));
    }
}

void buildKXGOA(Library& lib) {
    constexpr int kBoards = 12;
    lib.string(100, QString::number(kBoards));
    for (int b = 0; b < kBoards; ++b) lib.jpeg(3000 + b, board(456, 456, b));
}

void buildKXGOB(Library& lib) {
    constexpr int kSets = 11;
    lib.string(200, QString::number(kSets));
    for (int s = 0; s < kSets; ++s) {
        // Both colours of a set share the offset s: 2003 is the white stone of set 3 and 1003 the
        // black one.
        lib.rcdata(2000 + s, encoded(stone(44, false, s), "PNG"));
        lib.rcdata(1000 + s, encoded(stone(44, true, s), "PNG"));
    }
}

QImage river(const QString& text) {
    QImage image(160, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(32);
    painter.setFont(font);
    painter.setPen(QColor(90, 50, 20));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

void buildKXCCS(Library& lib) {
    constexpr int kSets = 3;
    lib.png(900, river(QStringLiteral("楚 河")));
    lib.png(901, river(QStringLiteral("漢 界")));
    lib.string(600, QString::number(kSets));
    // The piece counts in hundreds and the set in units: piece 13 of set 2 is 1001 + 1300 + 2 =
    // 2303. At most 100 sets fit before the ids of the next piece begin.
    for (int s = 0; s < kSets; ++s)
        for (int i = 0; i < 14; ++i) lib.png(1001 + 100 * i + s, ccPiece(48, i, s));
}

void buildKXICS(Library& lib) {
    constexpr int kBoards = 4, k2d = 3, k3d = 2;
    lib.png(3000, pieceShadow(56));
    for (int k = 1; k < 6; ++k) lib.png(3000 + 100 * k, mark(56, k));
    lib.string(600, QString::number(kBoards));
    lib.string(700, QString::number(k2d));
    lib.string(800, QString::number(k3d));
    // Each board: the background texture, the light square, the dark square.
    for (int b = 0; b < kBoards; ++b) {
        QImage light = board(56, 56, 20 + b);
        // The temporary painter ends with the statement, so the image is free to be encoded below.
        // The light square uses the same seed, 20 + b, as the plain texture at 1001 + b and is
        // that texture under a half-transparent white wash.
        QPainter(&light).fillRect(light.rect(), QColor(255, 255, 255, 110));
        QImage dark = board(64, 64, 40 + b);
        QPainter(&dark).fillRect(dark.rect(), QColor(70, 35, 0, 130));
        lib.bitmap(1001 + b, board(56, 56, 20 + b));
        lib.bitmap(1101 + b, light);
        lib.bitmap(1201 + b, dark);
    }
    for (int s = 0; s < k2d; ++s)
        for (int i = 0; i < 12; ++i) lib.png(10001 + 100 * i + s, icPiece(56, i, s, false));
    for (int s = 0; s < k3d; ++s)
        for (int i = 0; i < 12; ++i) lib.png(20001 + 100 * i + s, icPiece(56, i, s, true));
    for (int i = 0; i < 12; ++i) lib.png(30001 + i, icPiece(56, i, 0, false));
}

void buildKXPD(Library& lib) {
    constexpr int kSets = 2;
    for (int k = 0; k < 5; ++k) lib.png(1001 + k, mark(48, k));
    lib.string(100, QString::number(kSets));
    // Here the set counts in tens and the piece in units, unlike in buildKXCCS: piece 3 of set 1
    // is 10014.
    for (int s = 0; s < kSets; ++s)
        for (int i = 0; i < 4; ++i) lib.png(10001 + 10 * s + i, pdPiece(48, i, s));
}

// ZKUsGrp.dat: 4 bytes, the description list's length and text, the logo
// count, then a bitmap of 24 x 24 logo cells, 30 a row.
void writeGroupFile(const QDir& source, const QDir& program) {
    QFile description(source.filePath(QStringLiteral("ZKUsGrp.txt")));
    if (!description.open(QIODevice::ReadOnly)) throw std::runtime_error("the group description list is missing");
    const QByteArray text = description.readAll();
    constexpr int kLogos = 8;
    QByteArray out(4, '\0');
    char length[4];
    // Numbers are stored highest byte first: a text of 300 bytes has the length 00 00 01 2C. Bytes
    // are counted, not characters, so the logo count lies at offset 8 + length and the bitmap at
    // 12 + length.
    qToBigEndian<qint32>(qint32(text.size()), length);
    out.append(length, 4);
    out.append(text);
    qToBigEndian<qint32>(kLogos, length);
    out.append(length, 4);
    out.append(encoded(strip(24, 30, kLogos, 800), "BMP"));
    writeFile(program.filePath(QStringLiteral("ZKUsGrp.dat")), out);
}

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before the application object, which picks its platform plugin during
    // construction; offscreen lets the tool draw text without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after QGuiApplication, which takes options of its own out of argc and argv.
    if (argc != 4) {
        std::fprintf(stderr, "usage: mbnq_resgen <resources folder> <staging folder> <program folder>\n");
        return 2;
    }
    const QDir source(QString::fromLocal8Bit(argv[1]));
    QDir stage(QString::fromLocal8Bit(argv[2]));
    const QDir program(QString::fromLocal8Bit(argv[3]));
    try {
        stage.mkpath(QStringLiteral("."));
        program.mkpath(QStringLiteral("."));
        // Wraps the one builder that also needs the source folder, so that it fits the common
        // signature.
        const auto props = [&source](Library& lib) { buildKXPTS(lib, source); };
        const std::pair<const char*, std::function<void(Library&)>> builders[] = {
            {"KXGOL", nullptr},    {"KXGOC", buildKXGOC}, {"KXGOBN", buildKXGOBN}, {"KXGOS", buildKXGOS},
            {"KXGOP", buildKXGOP}, {"KXMGP", buildKXMGP}, {"KXGOD", buildKXGOD},   {"KXGOF", buildKXGOF},
            {"KXGOK", buildKXGOK}, {"KXGPC", buildKXGPC}, {"KXBTM", buildKXBTM},   {"KXPTS", props},
            {"KXGOA", buildKXGOA}, {"KXGOB", buildKXGOB}, {"KXCCS", buildKXCCS},   {"KXICS", buildKXICS},
            {"KXPD", buildKXPD},   {"MBNQ", buildOwn}};
        for (const auto& [name, build] : builders) {
            // The old folder goes first, so entries dropped since the last run do not stay behind.
            // Hand-written files come before the builder, whose pictures win on equal ids, and the
            // .qrc comes last, when the list is complete. KXGOL has no builder and holds
            // hand-written entries only.
            QDir(stage.filePath(QLatin1String(name))).removeRecursively();
            Library lib(stage, QLatin1String(name));
            lib.addWritten(source);
            if (build) build(lib);
            lib.finish();
        }
        writeGroupFile(source, program);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mbnq_resgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
