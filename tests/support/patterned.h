#pragma once
// A background for comparing two ways of painting the same thing.

#include <QImage>

// Every pixel another colour, so that a partly covered pixel shows.
QImage patterned(QSize size, QImage::Format format);
