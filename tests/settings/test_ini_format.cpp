// The settings file's text against QSettings itself, which wrote the files users have: the same
// values give the same bytes, and every file QSettings reads without complaint reads the same.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/l_str.h"
#include "settings/ini_format.h"

namespace {

std::u16string ToU16(const QString& Text) {
  return std::u16string(reinterpret_cast<const char16_t*>(Text.utf16()), static_cast<size_t>(Text.size()));
}

// What a value read by QSettings means to the store: the same classes as IniDecode.
IniInhaltTyp Classify(const QVariant& Wert) {
  IniInhaltTyp Inhalt;
  if (!Wert.isValid()) return Inhalt;
  if (Wert.typeId() == QMetaType::QByteArray) {
    Inhalt.Art = IniArt::Text;
    Inhalt.Text = ToU16(QString::fromUtf8(Wert.toByteArray()));
  } else if (Wert.typeId() == QMetaType::QString) {
    const QString Text = Wert.toString();
    // Exactly an optional "-" and decimal digits within 32 bits, as the store writes integers.
    const bool Ziffern = QRegularExpression(QStringLiteral("^-?[0-9]+$")).match(Text).hasMatch();
    bool Ok = false;
    const qlonglong Zahl = Text.toLongLong(&Ok);
    if (Ziffern && Ok && Zahl >= INT32_MIN && Zahl <= INT32_MAX) {
      Inhalt.Art = IniArt::Zahl;
      Inhalt.Zahl = static_cast<int32_t>(Zahl);
    } else {
      Inhalt.Art = IniArt::Text;
      Inhalt.Text = ToU16(Text);
    }
  } else {
    Inhalt.Art = IniArt::Anderes;
  }
  return Inhalt;
}

// A text with the zero bytes it holds.
template <size_t N>
std::string Bytes(const char (&Text)[N]) {
  return std::string(Text, N - 1);
}

class IniFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

  // The bytes QSettings writes for the values Fill sets.
  QByteArray QtWrites(const std::function<void(QSettings&)>& Fill) {
    const QString Name = Dir.filePath(QStringLiteral("qt%1.conf").arg(++Zaehler));
    {
      QSettings Settings(Name, QSettings::IniFormat);
      Fill(Settings);
      Settings.sync();
      EXPECT_EQ(Settings.status(), QSettings::NoError);
    }
    QFile Datei(Name);
    EXPECT_TRUE(Datei.open(QIODevice::ReadOnly));
    return Datei.readAll();
  }

  // Reads Text with QSettings and with IniParse and compares every key; QSettings must find
  // nothing wrong with the text.
  void ExpectSameReading(const QByteArray& Text, const char* Wo) {
    const QString Name = Dir.filePath(QStringLiteral("in%1.conf").arg(++Zaehler));
    QFile Datei(Name);
    ASSERT_TRUE(Datei.open(QIODevice::WriteOnly));
    Datei.write(Text);
    Datei.close();
    QSettings Settings(Name, QSettings::IniFormat);
    const QStringList QtKeys = Settings.allKeys();
    ASSERT_EQ(Settings.status(), QSettings::NoError) << Wo;
    const IniDateiTyp Gelesen = IniParse(Text.toStdString());
    EXPECT_EQ(Gelesen.FehlerZeilen, 0) << Wo;
    std::vector<std::u16string> Keys;
    for (const auto& [Key, Wert] : Gelesen.Werte) Keys.push_back(Key);
    std::vector<std::u16string> Erwartet;
    for (const QString& Key : QtKeys) Erwartet.push_back(ToU16(Key));
    std::sort(Erwartet.begin(), Erwartet.end());
    EXPECT_EQ(Keys, Erwartet) << Wo;
    for (const QString& Key : QtKeys) {
      const auto Eintrag = Gelesen.Werte.find(ToU16(Key));
      if (Eintrag == Gelesen.Werte.end()) continue;
      const IniInhaltTyp Soll = Classify(Settings.value(Key));
      const IniInhaltTyp Ist = IniDecode(Eintrag->second);
      EXPECT_EQ(Ist.Art, Soll.Art) << Wo << " " << Key.toStdString();
      EXPECT_EQ(Ist.Zahl, Soll.Zahl) << Wo << " " << Key.toStdString();
      EXPECT_EQ(Ist.Text, Soll.Text) << Wo << " " << Key.toStdString();
    }
  }

  QTemporaryDir Dir;
  int Zaehler = 0;
};

TEST_F(IniFormatTest, WritesTheBytesQSettingsWrites) {
  struct Zeile {
    const char16_t* Key;
    bool IstZahl;
    int32_t Zahl;
    std::u16string Text;
  };
  const std::vector<Zeile> Werte = {
      {u"1.0/Zoom", true, 950, {}},
      {u"1.0/Laenge", true, -1107000, {}},
      {u"1.0/Klein", true, -2147483647 - 1, {}},
      {u"1.0/Gross", true, 2147483647, {}},
      {u"1.0/Flugbuch_Gelaende", false, 0, u"PINZBERG"},
      {u"1.0/Ort", false, 0, u"Nürnberg – Slagnäs 日本 \U0001F600"},
      {u"1.0/Zeichen", false, 0, u"a;b,c=d \"q\" \\ back"},
      {u"1.0/Steuer", false, 0, std::u16string(u"\t\n\r\a\b\f\v\x01\x1F end\x7F", 14)},
      {u"1.0/Null", false, 0, std::u16string(u"\0" u"1a\0g", 5)},
      {u"1.0/Blanks", false, 0, u"  both ends  "},
      {u"1.0/At", false, 0, u"@Variant(x)"},
      {u"1.0/Leer", false, 0, u""},
      {u"1.0/A/B/Wert", false, 0, u"12"},
      {u"1.0/mit Leerzeichen+%", true, 1, {}},
      {u"Oben", true, 7, {}},
      {u"2.0/Ä", true, 3, {}},
  };
  const QByteArray Qt = QtWrites([&](QSettings& S) {
    for (const Zeile& W : Werte) {
      const QString Key = QString::fromStdU16String(W.Key);
      if (W.IstZahl) {
        S.setValue(Key, W.Zahl);
      } else {
        S.setValue(Key, QString::fromStdU16String(W.Text).toUtf8());
      }
    }
  });
  std::map<std::u16string, IniWertTyp> Eigene;
  for (const Zeile& W : Werte) Eigene[W.Key] = W.IstZahl ? IniZahl(W.Zahl) : IniText(W.Text);
  EXPECT_EQ(IniWrite(Eigene), Qt.toStdString());

  // And they read back as written.
  const IniDateiTyp Gelesen = IniParse(Qt.toStdString());
  EXPECT_EQ(Gelesen.FehlerZeilen, 0);
  for (const Zeile& W : Werte) {
    const IniInhaltTyp Inhalt = IniDecode(Gelesen.Werte.at(W.Key));
    EXPECT_EQ(Inhalt.Art, W.IstZahl ? IniArt::Zahl : IniArt::Text) << Utf16ToUtf8(W.Key);
    EXPECT_EQ(Inhalt.Zahl, W.IstZahl ? W.Zahl : 0) << Utf16ToUtf8(W.Key);
    EXPECT_EQ(Inhalt.Text, W.IstZahl ? u"" : W.Text) << Utf16ToUtf8(W.Key);
  }
}

TEST_F(IniFormatTest, ReadsWhatQSettingsReads) {
  const char* const Texte[] = {
      "[1.0]\nZoom=950\nJahr=2031\n",
      "[1.0]\r\nZoom=950\r\nJahr = 2031 \r\n",
      "; comment\n[1.0]\n  ; indented comment\nZoom=950 ; after the value\nName=Pinzberg\n",
      "[1.0]\nName=\"  quoted ; text  \"\nListe=a, b ,c\nQuoted=\"a,b\"\nLeer=\nBlank=   \n",
      "[1.0]\nEsc=tab\\there\\nnew\\x41\\101\\\"q\\\" \\\\ end\nHex=\\x00e4\\x2603\nLang=\\x1234567\n",
      "[1.0]\nB=@ByteArray(N\\xc3\\xbcrnberg)\nI=@Invalid()\nAt=@@x\nS=@String(text)\nR=@Rect(1 2 3 4)\n",
      "[1.0]\nZahl=-0\nPlus=+5\nNull=007\nGross=2147483648\nKlein=-2147483648\nLeerz= 12\nE=1e5\n",
      "[General]\nTop=1\n[%General]\nSub=2\n[1.0\\A\\B]\nWert=3\n[mit%20Leer]\nx=4\n[%C3%A4]\nu=5\n",
      "[1.0]\nmy%20key=1\nA\\B\\Wert=2\n%U00E4=3\nk%=4\n%zz=5\n",
      "[1.0]\nZoom=1\n[1.0]\nJahr=2\n[1.0]\nZoom=3\n",
      "[1.0]\nWeiter=abc\\\ndef\nDanach=1\n",
      "[1.0]\n\"Anf\"=1\nX=\"a\" tail \"b\"\nY=a\"b\"c\n",
      "[1.0]\nGleich=a=b=c\nLeerName = 5\n[  Blank  ]\nz=1\n",
      "",
      "\n\n   \n",
      "[1.0]\nNur=\\",
  };
  int Nr = 0;
  for (const char* Text : Texte) {
    const std::string Wo = "text " + std::to_string(++Nr);
    ExpectSameReading(QByteArray(Text), Wo.c_str());
  }
}

TEST_F(IniFormatTest, OwnReadingWhereQSettingsReadsNothingUseful) {
  // A byte-order mark is skipped; typed values of QSettings other than text are neither
  // integers nor strings; a section header of nothing does not make keys unreachable.
  const IniDateiTyp Datei = IniParse("\xEF\xBB\xBF[1.0]\nZoom=950\nV=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n[]\nTop=1\n");
  EXPECT_EQ(Datei.FehlerZeilen, 0);
  EXPECT_EQ(IniDecode(Datei.Werte.at(u"1.0/Zoom")).Zahl, 950);
  EXPECT_EQ(IniDecode(Datei.Werte.at(u"1.0/V")).Art, IniArt::Anderes);
  EXPECT_EQ(IniDecode(Datei.Werte.at(u"Top")).Zahl, 1);
}

TEST_F(IniFormatTest, LinesThatCannotBeUnderstoodAreSkipped) {
  struct Fall {
    const char* Name;
    std::string Text;
    std::map<std::u16string, int32_t> Zahlen;
    int32_t FehlerZeilen;
    int32_t ErsteFehlerZeile;
  };
  const Fall Faelle[] = {
      {"a lone [", "[1.0]\nRegion=8\n[\nJahr=2040\n", {{u"1.0/Region", 8}, {u"1.0/Jahr", 2040}}, 1, 3},
      {"an unclosed section", "[1.0]\nRegion=8\n[broken\nJahr=2040\n", {{u"1.0/Region", 8}, {u"1.0/Jahr", 2040}}, 1, 3},
      {"a line without =", "[1.0]\nRegion=8\njunk\nJahr=2040\nmore junk\n", {{u"1.0/Region", 8}, {u"1.0/Jahr", 2040}}, 2,
       3},
      {"an empty name", "[1.0]\n=5\n  \\ =6\nJahr=1\n", {{u"1.0/Jahr", 1}}, 2, 2},
      {"a quote left open", "[1.0]\nName=\"abc\nJahr=2040\n", {{u"1.0/Jahr", 2040}}, 1, 2},
      {"binary garbage", Bytes("\xFF\xFE\0[[[\x01Zoom=9\n[\n[1.0]\nJahr=7\n"), {{u"1.0/Jahr", 7}}, 1, 2},
      {"a cut file", "[1.0]\nRegion=8\nJah", {{u"1.0/Region", 8}}, 1, 3},
  };
  for (const Fall& F : Faelle) {
    const IniDateiTyp Datei = IniParse(F.Text);
    EXPECT_EQ(Datei.FehlerZeilen, F.FehlerZeilen) << F.Name;
    EXPECT_EQ(Datei.ErsteFehlerZeile, F.ErsteFehlerZeile) << F.Name;
    for (const auto& [Key, Zahl] : F.Zahlen) {
      ASSERT_TRUE(Datei.Werte.count(Key)) << F.Name << " " << Utf16ToUtf8(Key);
      EXPECT_EQ(IniDecode(Datei.Werte.at(Key)).Zahl, Zahl) << F.Name;
    }
  }
}

// Whatever was read is written so that it reads the same, here and in QSettings.
TEST_F(IniFormatTest, WhatWasReadIsWrittenBackUnchanged) {
  const char* const Texte[] = {
      "[1.0]\nName=\"  quoted ; text  \"\nListe=a, b ,\" c,d \"\nLeer=\nEsc=\\x00e4\\0\\x31\n",
      "[General]\nTop=1\n[%General]\nSub=2\n[1.0\\A\\B]\nWert=3\n[%67eneral]\ng=1\n",
      "[1.0]\nS=\\xd800x\\xdc00\nT=@ByteArray(\\xd800)\n%U00E4%20x=\\t\n",
  };
  for (const char* Text : Texte) {
    const IniDateiTyp Erst = IniParse(Text);
    const std::string Geschrieben = IniWrite(Erst.Werte);
    const IniDateiTyp Wieder = IniParse(Geschrieben);
    EXPECT_EQ(Wieder.FehlerZeilen, 0) << Geschrieben;
    EXPECT_EQ(Wieder.Werte, Erst.Werte) << Geschrieben;
    ExpectSameReading(QByteArray::fromStdString(Geschrieben), Text);
  }
}

}  // namespace
