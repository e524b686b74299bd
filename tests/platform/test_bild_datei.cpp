// PNG and BMP files written without Qt, read back by Qt's decoders pixel by pixel: odd sizes,
// repeated rows, pictures packed in several bands and in several data chunks; sizes that are
// no picture, and a target that fails.
#include "platform/bild_datei.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Pixel {
  int32_t Breite, Hoehe;
  std::vector<uint32_t> Daten;
  BildZeileTyp Zeile() const {
    return [this](int32_t y) { return Daten.data() + static_cast<size_t>(y) * static_cast<size_t>(Breite); };
  }
};

enum class Muster { Rauschen, Streifen, Gleich };

// Rauschen: every pixel its own colour. Streifen: runs of 1 to 9 equal rows, also across the
// band borders. Gleich: one row over the whole height.
Pixel Bild(int32_t Breite, int32_t Hoehe, Muster M) {
  Pixel P{Breite, Hoehe, std::vector<uint32_t>(static_cast<size_t>(Breite) * static_cast<size_t>(Hoehe))};
  uint32_t Zufall = 0x12345678u;
  auto Naechste = [&Zufall] {
    Zufall ^= Zufall << 13;
    Zufall ^= Zufall >> 17;
    Zufall ^= Zufall << 5;
    return Zufall;
  };
  int32_t Gleiche = 0;
  for (int32_t y = 0; y < Hoehe; ++y) {
    uint32_t* Reihe = P.Daten.data() + static_cast<size_t>(y) * static_cast<size_t>(Breite);
    const bool Wiederholen = y > 0 && (M == Muster::Gleich || (M == Muster::Streifen && Gleiche-- > 0));
    if (Wiederholen) {
      std::copy(Reihe - Breite, Reihe, Reihe);
      continue;
    }
    if (M == Muster::Streifen) Gleiche = static_cast<int32_t>(Naechste() % 9);
    for (int32_t x = 0; x < Breite; ++x) Reihe[x] = 0xFF000000u | (Naechste() & 0xFFFFFF);
  }
  return P;
}

using Schreiber = bool (*)(int32_t, int32_t, const BildZeileTyp&, const BildSenkeTyp&);

// The file as the writer makes it.
std::string Datei(const Pixel& P, Schreiber Schreibe) {
  std::string Bytes;
  EXPECT_TRUE(Schreibe(P.Breite, P.Hoehe, P.Zeile(), [&](std::string_view B) {
    Bytes.append(B);
    return true;
  }));
  return Bytes;
}

// The first pixel that differs, or "" when the decoded picture is the one written.
std::string Vergleiche(const Pixel& P, const std::string& Bytes, const char* Format) {
  const QImage Gelesen = QImage::fromData(QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size())), Format);
  if (Gelesen.isNull()) return "Qt cannot read it";
  if (Gelesen.width() != P.Breite || Gelesen.height() != P.Hoehe)
    return "size " + std::to_string(Gelesen.width()) + "x" + std::to_string(Gelesen.height());
  for (int32_t y = 0; y < P.Hoehe; ++y) {
    for (int32_t x = 0; x < P.Breite; ++x) {
      const uint32_t Soll = P.Daten[static_cast<size_t>(y) * static_cast<size_t>(P.Breite) + static_cast<size_t>(x)];
      const uint32_t Ist = Gelesen.pixel(x, y);
      if (Ist != Soll) return "pixel " + std::to_string(x) + "," + std::to_string(y);
    }
  }
  return "";
}

struct Fall {
  const char* Name;
  int32_t Breite, Hoehe;
  Muster M;
};

const Fall FAELLE[] = {
    {"1x1", 1, 1, Muster::Rauschen},
    {"3x65", 3, 65, Muster::Rauschen},
    {"70x200 repeated rows", 70, 200, Muster::Streifen},
    {"1x700 one row", 1, 700, Muster::Gleich},
    // 700 rows are packed in as many bands as there are processors (up to 8); noise of this size
    // needs several data chunks.
    {"333x700 repeated rows", 333, 700, Muster::Streifen},
    {"301x257 noise", 301, 257, Muster::Rauschen},
    {"2x1000 one row", 2, 1000, Muster::Gleich},
};

TEST(BildDatei, PngIsReadBackPixelForPixel) {
  for (const Fall& F : FAELLE) {
    const Pixel P = Bild(F.Breite, F.Hoehe, F.M);
    EXPECT_EQ(Vergleiche(P, Datei(P, &SchreibePng), "PNG"), "") << F.Name;
  }
}

TEST(BildDatei, BmpIsReadBackPixelForPixel) {
  for (const Fall& F : FAELLE) {
    const Pixel P = Bild(F.Breite, F.Hoehe, F.M);
    const std::string Bmp = Datei(P, &SchreibeBmp);
    EXPECT_EQ(Vergleiche(P, Bmp, "BMP"), "") << F.Name;
    // 54 header bytes and rows of three bytes a pixel, padded to four.
    EXPECT_EQ(Bmp.size(), 54 + static_cast<size_t>((F.Breite * 3 + 3) / 4 * 4) * static_cast<size_t>(F.Hoehe))
        << F.Name;
  }
}

TEST(BildDatei, PngChunksAreWellFormed) {
  const Pixel P = Bild(301, 257, Muster::Rauschen);
  const std::string Png = Datei(P, &SchreibePng);
  ASSERT_EQ(Png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
  std::vector<std::string> Typen;
  size_t Pos = 8;
  auto Gross32 = [&](size_t At) {
    uint32_t Wert = 0;
    for (size_t i = 0; i < 4; ++i) Wert = Wert << 8 | static_cast<unsigned char>(Png[At + i]);
    return Wert;
  };
  while (Pos + 12 <= Png.size()) {
    const uint32_t Laenge = Gross32(Pos);
    Typen.push_back(Png.substr(Pos + 4, 4));
    if (Typen.back() == "IDAT") {
      EXPECT_LE(Laenge, 65536u);
    }
    Pos += 12 + Laenge;
  }
  EXPECT_EQ(Pos, Png.size());
  ASSERT_GE(Typen.size(), 4u);
  EXPECT_EQ(Typen.front(), "IHDR");
  EXPECT_EQ(Typen.back(), "IEND");
  // 232 KB of noise do not pack: several data chunks, one after the other.
  EXPECT_GE(Typen.size() - 2, 3u);
  for (size_t i = 1; i + 1 < Typen.size(); ++i) EXPECT_EQ(Typen[i], "IDAT");
}

TEST(BildDatei, SizesThatAreNoPictureAreRefused) {
  const Pixel P = Bild(2, 2, Muster::Rauschen);
  int Aufrufe = 0;
  const BildSenkeTyp Senke = [&](std::string_view) {
    ++Aufrufe;
    return true;
  };
  const std::pair<int32_t, int32_t> Groessen[] = {{0, 1}, {1, 0}, {-1, 5}, {5, -1}, {INT32_MIN, 1}};
  for (const auto& [B, H] : Groessen) {
    EXPECT_FALSE(SchreibePng(B, H, P.Zeile(), Senke)) << B << "x" << H;
    EXPECT_FALSE(SchreibeBmp(B, H, P.Zeile(), Senke)) << B << "x" << H;
  }
  // BMP keeps each side within 16 bits here.
  EXPECT_FALSE(SchreibeBmp(65536, 1, P.Zeile(), Senke));
  EXPECT_FALSE(SchreibeBmp(1, 65536, P.Zeile(), Senke));
  EXPECT_EQ(Aufrufe, 0);
}

TEST(BildDatei, AFailingTargetStopsTheWriting) {
  const Pixel P = Bild(70, 200, Muster::Streifen);
  const std::pair<const char*, Schreiber> Formate[] = {{"PNG", &SchreibePng}, {"BMP", &SchreibeBmp}};
  for (const auto& [Name, Schreibe] : Formate) {
    int Alle = 0;
    ASSERT_TRUE(Schreibe(P.Breite, P.Hoehe, P.Zeile(), [&](std::string_view) {
      ++Alle;
      return true;
    }));
    ASSERT_GE(Alle, 3) << Name;
    // The target fails at each of its calls in turn: the writer says so and passes nothing more.
    for (int Fehler = 1; Fehler <= Alle; ++Fehler) {
      int Aufrufe = 0;
      const bool Ok = Schreibe(P.Breite, P.Hoehe, P.Zeile(), [&](std::string_view) { return ++Aufrufe < Fehler; });
      EXPECT_FALSE(Ok) << Name << " failing at call " << Fehler;
      EXPECT_EQ(Aufrufe, Fehler) << Name << " failing at call " << Fehler;
    }
  }
}

}  // namespace
