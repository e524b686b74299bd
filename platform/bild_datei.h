// Picture files without Qt: PNG and BMP from rows of 32-bit pixels 0xffRRGGBB (the layout of
// QImage::Format_RGB32), written as they are encoded. The one picture encoder of the command-line
// tools (the export's year sheet, the data tool's charts); they put the bytes in place through
// the one file writer (platform/safe_file.h).
//
// PNG is true colour, 8 bits a channel, compressed for speed: a row that repeats the one above
// is stored as that repetition, every other row as it is, and zlib runs at its fastest level,
// on bands of rows packed at the same time, one per processor.
// On the year sheet this is both smaller and several times faster than the encoder's default
// adaptive filters (see the export tool's figures in the README).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// Receives the file's bytes in order; false when they could not be written.
using BildSenkeTyp = std::function<bool(std::string_view Bytes)>;
// Row y (0 at the top) of Breite pixels.
using BildZeileTyp = std::function<const uint32_t*(int32_t y)>;

// False when a write failed or the size is not that of a picture (each side 1 ... 65535 for
// BMP, 1 ... 2^31 - 1 for PNG).
bool SchreibePng(int32_t Breite, int32_t Hoehe, const BildZeileTyp& Zeile, const BildSenkeTyp& Senke);
bool SchreibeBmp(int32_t Breite, int32_t Hoehe, const BildZeileTyp& Zeile, const BildSenkeTyp& Senke);
