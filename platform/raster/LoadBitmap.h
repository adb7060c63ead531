#pragma once
// The picture loader of the form library, bound by name by the drawing package for image
// parts: fills a bitmap from an image file.
#include <QImage>

// Loads the file at path (UTF-16, NUL-terminated) into *bitmap as 32 bits a pixel, at the
// picture's own size; 1 on success. A missing, damaged or oversized picture leaves a null
// bitmap (nothing is drawn) and answers 0.
extern "C" int loadbitmap(QImage* bitmap, const char16_t* path);
