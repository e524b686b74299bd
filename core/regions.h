// Holiday regions as one-bit masks, in the order of the region list.
#pragma once

#include <cstdint>

enum : int32_t {
  NIRGENDS = 0,
  BW = 1,         // Baden-Württemberg
  BY = 2,         // Bayern
  BY_K = 4,       // Bayern (katholisch)
  BE = 8,         // Berlin
  BB = 16,        // Brandenburg
  HB = 32,        // Bremen
  HH = 64,        // Hamburg
  HE = 128,       // Hessen
  MV = 256,       // Mecklenburg-Vorpommern
  NI = 512,       // Niedersachsen
  NW = 1024,      // Nordrhein-Westfalen
  RP = 2048,      // Rheinland-Pfalz
  SL = 4096,      // Saarland
  SN = 8192,      // Sachsen
  ST = 16384,     // Sachsen-Anhalt
  SH = 32768,     // Schleswig-Holstein
  TH = 65536,     // Thüringen
  TH_K = 131072,  // Thüringen (katholisch)
  UEBERALL = 262143,
};
