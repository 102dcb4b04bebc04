#pragma once

// CDIB: a device-independent bitmap held as the bytes of a bitmap file
// without its file header (the information header, the colour table and
// the pixel rows), with its palette, pixel reads and writes, saving, and
// painting scaled onto a plain 32-bit picture.

#include <cstdint>
#include <string>
#include <vector>

namespace nuvrad {

struct DibRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The target of painting: 0xAARRGGBB pixels, rows from the top.
struct DibCanvas {
    DibCanvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

class CDIB {
public:
    // The largest side and the largest file taken.
    static constexpr int MaxSide = 16384;
    static constexpr std::uint32_t MaxFileBytes = 256u * 1024u * 1024u;

    // 1 when the file held a bitmap, else 0 with the object unchanged (a
    // short read leaves it empty). `error` says why a file was refused.
    int LoadFile(const std::string& path);
    // The same from the bytes of a bitmap file.
    int LoadBytes(const std::vector<std::uint8_t>& file);
    // A bitmap resource of the library by name: 0, since the library holds
    // no bitmap resources (and 0 at once when a bitmap is held).
    int LoadFromResource(const std::string& name);
    const std::string& error() const { return error_; }
    // Writes the bitmap as a bitmap file; false when empty or on a write failure.
    bool SaveFile(const std::string& path) const;
    std::vector<std::uint8_t> FileBytes() const;
    // A blank bitmap of 8, 24 or 32 bits per pixel (8 bits: a grey colour table).
    bool Create(int width, int height, int bitCount);

    bool empty() const { return bits_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    int bitCount() const { return bitCount_; }
    // The palette's colours as 0x00RRGGBB (empty when the bitmap has none).
    const std::vector<std::uint32_t>& palette() const { return palette_; }

    // Pixels with (0, 0) the top left; colours 0x00RRGGBB. A write on a
    // bitmap with a colour table takes the nearest table colour.
    std::uint32_t pixel(int x, int y) const;
    void setPixel(int x, int y, std::uint32_t rgb);

    // Copies the source rectangle (bitmap rows from the top) scaled into the
    // destination rectangle; the number of rows written.
    int Paint(DibCanvas& canvas, const DibRect& dest, const DibRect& source) const;
    // The same with the source rectangle counted from the bitmap's bottom.
    int PaintFlipped(DibCanvas& canvas, const DibRect& dest, const DibRect& source) const;
    int PaintAt(DibCanvas& canvas, int x, int y) const;
    // The destination rectangle of the bitmap, counted from its bottom, to
    // the same rectangle of the canvas.
    int PaintAtFlipped(DibCanvas& canvas, const DibRect& dest) const;
    // An unscaled copy from the source point (rows from the top) into the
    // destination rectangle; gives 0.
    int PaintBlt(DibCanvas& canvas, const DibRect& dest, int sourceX = 0, int sourceY = 0) const;

private:
    int stride() const { return ((width_ * bitCount_ + 31) / 32) * 4; }
    std::size_t rowOffset(int y) const;

    std::vector<std::uint8_t> bits_;  // information header, colour table, pixel rows
    std::vector<std::uint32_t> palette_;
    std::size_t pixelOffset_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool topDown_ = false;
    int bitCount_ = 0;
    std::string error_;
};

}  // namespace nuvrad
