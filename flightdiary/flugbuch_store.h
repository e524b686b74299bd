// The flight diary's choices in the settings store: the eighteen values whose names begin with
// "Flugbuch_", read and written as the setup dialog keeps them. Plain C++ without Qt, so that
// the dialog and the export tool read them alike.
#pragma once

#include <string>

#include "flightdiary/druck.h"

// The stored values into the record; nothing at all when "Flugbuch_DatumDrucken" is not
// stored. A value that is not stored reads as L_REGIST_INTEGER_INVALID and is converted like
// any other (a missing day becomes 255, which the range check corrects).
void FlugbuchReadRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr);
// All eighteen values, every time, in their fixed order and in one save of the store;
// margins in thousandths of a cm. False, with the reason in *Why, when the save failed.
bool FlugbuchWriteRegistry(FlugbuchDataPtrTyp FlugbuchDataPtr, std::u16string* Why = nullptr);
