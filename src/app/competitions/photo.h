#pragma once
// Reading a race photo for the register's frame.
#include <QImage>
#include <QSize>
#include <QString>

namespace trondavel {

// Pictures of more pixels than this are not read (a damaged or hostile header
// must not make the program claim gigabytes).
constexpr qint64 kMaxPhotoPixels = 40'000'000;

// The photo at `path` as the frame shows it: at its own size when it fits the
// frame, otherwise stretched to the frame. A null image when the file is missing,
// unreadable, damaged or too large: the frame is then emptied.
QImage readPhoto(const QString& path, const QSize& frame);

}  // namespace trondavel
