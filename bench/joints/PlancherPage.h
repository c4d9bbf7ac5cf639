#pragma once

#include "images/LectureImage.h"

#include <QString>

// The least that reading a page scanned in one bit a pixel costs, from its PNG file to the page
// reduced to the size `voulue` gives for its own: the file read whole (a few dozen kilobytes), its
// chunks walked and checked by their CRC, its image data inflated in one call by the fastest
// inflater of the machine (libdeflate, which checks the stream's Adler-32) into memory asked for
// in large pages, as the product takes the page's, and its rows reduced by counting the ink of
// each block (ReductionBoites, the product's own counting, which reads nothing but the rows'
// bits). No image library is in it. Only what a scanner's page holds is read: a grey or palette
// PNG of one bit a pixel, not interlaced, its rows unfiltered, as writers store pictures of less
// than a byte a pixel; any other page ends the benchmark.
LectureImage::ImageLue pageReduite(const QString &chemin, const LectureImage::TailleVoulue &voulue);
