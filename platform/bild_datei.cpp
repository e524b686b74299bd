#include "platform/bild_datei.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr size_t IDAT_GROESSE = 1 << 16;  // compressed bytes per data chunk

void Gross32(std::string* Ziel, uint32_t Wert) {
  for (int Schiebe = 24; Schiebe >= 0; Schiebe -= 8) *Ziel += static_cast<char>((Wert >> Schiebe) & 0xFF);
}

void Klein16(std::string* Ziel, uint32_t Wert) {
  *Ziel += static_cast<char>(Wert & 0xFF);
  *Ziel += static_cast<char>((Wert >> 8) & 0xFF);
}

void Klein32(std::string* Ziel, uint32_t Wert) {
  Klein16(Ziel, Wert & 0xFFFF);
  Klein16(Ziel, Wert >> 16);
}

// One chunk: length, type, data, and the CRC of type and data.
bool Chunk(const BildSenkeTyp& Senke, const char* Typ, std::string_view Daten) {
  std::string Kopf;
  Gross32(&Kopf, static_cast<uint32_t>(Daten.size()));
  Kopf.append(Typ, 4);
  uLong Crc = crc32(0, reinterpret_cast<const Bytef*>(Typ), 4);
  // (an empty chunk keeps the CRC of its type: zlib would take no data as a reset)
  if (!Daten.empty()) Crc = crc32(Crc, reinterpret_cast<const Bytef*>(Daten.data()), static_cast<uInt>(Daten.size()));
  std::string Ende;
  Gross32(&Ende, static_cast<uint32_t>(Crc));
  return Senke(Kopf) && (Daten.empty() || Senke(Daten)) && Senke(Ende);
}

}  // namespace

namespace {

// A band of rows deflated on its own: raw deflate data that ends on a byte boundary (or, for
// the last band, the end of the stream), and the Adler-32 sum of the band's filtered rows.
struct BandTyp {
  int32_t Von = 0, Bis = 0;  // rows [Von, Bis)
  bool Letztes = false;
  std::string Daten;
  uLong Adler = 1;
  uLong Laenge = 0;          // filtered bytes
  bool Ok = true;
};

void PackeBand(int32_t Breite, const BildZeileTyp& Zeile, BandTyp* Band) {
  const size_t Bytes = static_cast<size_t>(Breite) * 3;
  z_stream Z{};
  // Level 1: on the sheet's large single-coloured areas it packs nearly as well as the default
  // level at a fraction of the time.
  if (deflateInit2(&Z, 1, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    Band->Ok = false;
    return;
  }
  std::vector<unsigned char> Gefiltert(Bytes + 1), Aus(IDAT_GROESSE);
  const uint32_t* Vorige = Band->Von > 0 ? Zeile(Band->Von - 1) : nullptr;
  for (int32_t y = Band->Von; y < Band->Bis && Band->Ok; ++y) {
    const uint32_t* Pixel = Zeile(y);
    // Each row as it is (filter 0), or as the repetition of the row above (filter 2 with
    // nothing but zeros), which the sheet's boxes and shaded bands are made of.
    const bool Wiederholt = Vorige != nullptr && std::memcmp(Pixel, Vorige, static_cast<size_t>(Breite) * 4) == 0;
    Gefiltert[0] = Wiederholt ? 2 : 0;
    if (Wiederholt) {
      std::memset(Gefiltert.data() + 1, 0, Bytes);
    } else {
      for (int32_t x = 0; x < Breite; ++x) {
        Gefiltert[1 + 3 * size_t(x)] = static_cast<unsigned char>(Pixel[x] >> 16);
        Gefiltert[2 + 3 * size_t(x)] = static_cast<unsigned char>(Pixel[x] >> 8);
        Gefiltert[3 + 3 * size_t(x)] = static_cast<unsigned char>(Pixel[x]);
      }
    }
    Vorige = Pixel;
    Band->Adler = adler32(Band->Adler, Gefiltert.data(), static_cast<uInt>(Gefiltert.size()));
    Band->Laenge += static_cast<uLong>(Gefiltert.size());
    Z.next_in = Gefiltert.data();
    Z.avail_in = static_cast<uInt>(Gefiltert.size());
    const bool Schluss = y + 1 == Band->Bis;
    const int Flush = !Schluss ? Z_NO_FLUSH : Band->Letztes ? Z_FINISH : Z_SYNC_FLUSH;
    do {
      Z.next_out = Aus.data();
      Z.avail_out = static_cast<uInt>(Aus.size());
      if (deflate(&Z, Flush) == Z_STREAM_ERROR) Band->Ok = false;
      Band->Daten.append(reinterpret_cast<const char*>(Aus.data()), Aus.size() - Z.avail_out);
    } while (Band->Ok && Z.avail_out == 0);
  }
  deflateEnd(&Z);
}

}  // namespace

bool SchreibePng(int32_t Breite, int32_t Hoehe, const BildZeileTyp& Zeile, const BildSenkeTyp& Senke) {
  if (Breite <= 0 || Hoehe <= 0 || static_cast<uint64_t>(Breite) * 3 + 1 > 0xFFFFFFFFu) return false;
  if (!Senke(std::string_view("\x89PNG\r\n\x1A\n", 8))) return false;
  std::string Ihdr;
  Gross32(&Ihdr, static_cast<uint32_t>(Breite));
  Gross32(&Ihdr, static_cast<uint32_t>(Hoehe));
  Ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, true colour, deflate, no interlace
  if (!Chunk(Senke, "IHDR", Ihdr)) return false;

  // Deflating is most of the work: the rows are split into bands that are packed at the same
  // time, one per processor, and joined into one stream (each band but the last ends on a byte
  // boundary, and a band refers to nothing before it).
  constexpr int32_t MIN_ZEILEN_JE_BAND = 64;
  const int32_t Prozessoren = static_cast<int32_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  const int32_t Baender = std::clamp(Hoehe / MIN_ZEILEN_JE_BAND, 1, Prozessoren);
  std::vector<BandTyp> Band(static_cast<size_t>(Baender));
  for (int32_t i = 0; i < Baender; ++i) {
    Band[size_t(i)].Von = static_cast<int32_t>(int64_t{Hoehe} * i / Baender);
    Band[size_t(i)].Bis = static_cast<int32_t>(int64_t{Hoehe} * (i + 1) / Baender);
    Band[size_t(i)].Letztes = i + 1 == Baender;
  }
  std::vector<std::thread> Helfer;
  for (int32_t i = 1; i < Baender; ++i) {
    try {
      Helfer.emplace_back(PackeBand, Breite, std::cref(Zeile), &Band[size_t(i)]);
    } catch (const std::system_error&) {
      PackeBand(Breite, Zeile, &Band[size_t(i)]);  // no thread to be had: pack it here
    }
  }
  PackeBand(Breite, Zeile, &Band[0]);
  for (std::thread& T : Helfer) T.join();

  std::string Strom("\x78\x01", 2);  // zlib header: deflate, 32 KB window, fastest
  uLong Adler = 1;
  for (const BandTyp& B : Band) {
    if (!B.Ok) return false;
    Strom += B.Daten;
    Adler = adler32_combine(Adler, B.Adler, static_cast<z_off_t>(B.Laenge));
  }
  Gross32(&Strom, static_cast<uint32_t>(Adler));
  for (size_t Pos = 0; Pos < Strom.size(); Pos += IDAT_GROESSE) {
    if (!Chunk(Senke, "IDAT", std::string_view(Strom).substr(Pos, IDAT_GROESSE))) return false;
  }
  return Chunk(Senke, "IEND", {});
}

bool SchreibeBmp(int32_t Breite, int32_t Hoehe, const BildZeileTyp& Zeile, const BildSenkeTyp& Senke) {
  if (Breite <= 0 || Hoehe <= 0 || Breite > 65535 || Hoehe > 65535) return false;
  // Rows of 24-bit pixels, each padded to a multiple of four bytes, from the bottom up.
  const uint32_t ZeilenBytes = (static_cast<uint32_t>(Breite) * 3 + 3) / 4 * 4;
  const uint64_t Daten = uint64_t{ZeilenBytes} * static_cast<uint32_t>(Hoehe);
  if (Daten + 54 > 0xFFFFFFFFu) return false;
  std::string Kopf = "BM";
  Klein32(&Kopf, static_cast<uint32_t>(Daten + 54));
  Klein32(&Kopf, 0);
  Klein32(&Kopf, 54);  // where the pixels begin
  Klein32(&Kopf, 40);  // BITMAPINFOHEADER
  Klein32(&Kopf, static_cast<uint32_t>(Breite));
  Klein32(&Kopf, static_cast<uint32_t>(Hoehe));
  Klein16(&Kopf, 1);   // planes
  Klein16(&Kopf, 24);  // bits per pixel
  Klein32(&Kopf, 0);   // no compression
  Klein32(&Kopf, static_cast<uint32_t>(Daten));
  Klein32(&Kopf, 3780);  // 96 dots per inch, in dots per metre
  Klein32(&Kopf, 3780);
  Klein32(&Kopf, 0);
  Klein32(&Kopf, 0);
  if (!Senke(Kopf)) return false;
  std::string Reihe(ZeilenBytes, '\0');
  for (int32_t y = Hoehe - 1; y >= 0; --y) {
    const uint32_t* Pixel = Zeile(y);
    for (int32_t x = 0; x < Breite; ++x) {
      Reihe[3 * size_t(x)] = static_cast<char>(Pixel[x] & 0xFF);  // blue, green, red
      Reihe[3 * size_t(x) + 1] = static_cast<char>((Pixel[x] >> 8) & 0xFF);
      Reihe[3 * size_t(x) + 2] = static_cast<char>((Pixel[x] >> 16) & 0xFF);
    }
    if (!Senke(Reihe)) return false;
  }
  return true;
}
