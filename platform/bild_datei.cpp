#include "platform/bild_datei.h"

#include <zlib.h>

#include <cstring>
#include <string>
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
  Crc = crc32(Crc, reinterpret_cast<const Bytef*>(Daten.data()), static_cast<uInt>(Daten.size()));
  std::string Ende;
  Gross32(&Ende, static_cast<uint32_t>(Crc));
  return Senke(Kopf) && (Daten.empty() || Senke(Daten)) && Senke(Ende);
}

}  // namespace

bool SchreibePng(int32_t Breite, int32_t Hoehe, const BildZeileTyp& Zeile, const BildSenkeTyp& Senke) {
  if (Breite <= 0 || Hoehe <= 0) return false;
  const size_t Bytes = static_cast<size_t>(Breite) * 3;
  if (!Senke(std::string_view("\x89PNG\r\n\x1A\n", 8))) return false;
  std::string Ihdr;
  Gross32(&Ihdr, static_cast<uint32_t>(Breite));
  Gross32(&Ihdr, static_cast<uint32_t>(Hoehe));
  Ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, true colour, deflate, no interlace
  if (!Chunk(Senke, "IHDR", Ihdr)) return false;

  z_stream Z{};
  if (deflateInit2(&Z, 1, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  // Each row as it is (filter 0), or as the repetition of the row above (filter 2 with nothing
  // but zeros).
  std::vector<unsigned char> Vorige(Bytes, 0), Aktuelle(Bytes), Gefiltert(Bytes + 1);
  std::vector<unsigned char> Aus(IDAT_GROESSE);
  bool Ok = true;
  for (int32_t y = 0; y < Hoehe && Ok; ++y) {
    const uint32_t* Pixel = Zeile(y);
    for (int32_t x = 0; x < Breite; ++x) {
      Aktuelle[3 * size_t(x)] = static_cast<unsigned char>(Pixel[x] >> 16);
      Aktuelle[3 * size_t(x) + 1] = static_cast<unsigned char>(Pixel[x] >> 8);
      Aktuelle[3 * size_t(x) + 2] = static_cast<unsigned char>(Pixel[x]);
    }
    const bool Wiederholt = y > 0 && std::memcmp(Aktuelle.data(), Vorige.data(), Bytes) == 0;
    Gefiltert[0] = Wiederholt ? 2 : 0;
    if (Wiederholt) {
      std::memset(Gefiltert.data() + 1, 0, Bytes);
    } else {
      std::memcpy(Gefiltert.data() + 1, Aktuelle.data(), Bytes);
    }
    Z.next_in = Gefiltert.data();
    Z.avail_in = static_cast<uInt>(Gefiltert.size());
    const int Flush = y + 1 == Hoehe ? Z_FINISH : Z_NO_FLUSH;
    do {
      Z.next_out = Aus.data();
      Z.avail_out = static_cast<uInt>(Aus.size());
      if (deflate(&Z, Flush) == Z_STREAM_ERROR) Ok = false;
      const size_t Fertig = Aus.size() - Z.avail_out;
      if (Ok && Fertig > 0) {
        Ok = Chunk(Senke, "IDAT", std::string_view(reinterpret_cast<const char*>(Aus.data()), Fertig));
      }
    } while (Ok && Z.avail_out == 0);
    std::swap(Vorige, Aktuelle);
  }
  deflateEnd(&Z);
  return Ok && Chunk(Senke, "IEND", {});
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
