#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// A small GIF89a encoder for our animations: a fixed 6 x 6 x 6 colour cube
// plus one transparent index, every frame stored with 9-bit LZW codes and a
// clear code before the table would grow, which any decoder reads.
namespace resgen {

// frames share the first frame's size; delayCs is the frame delay in 1/100 s;
// the animation loops for ever.
QByteArray encodeGif(const QList<QImage>& frames, int delayCs);

}  // namespace resgen
