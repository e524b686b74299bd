#include "astro/l_astromoon.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/day_number.h"

namespace {

constexpr int32_t ZONE_LIMIT = 1000000;  // hours; keeps the searched moment near the date range

// The results that the calendar can write into a DateRec lie between JD_CALENDAR_FIRST and
// JD_CALENDAR_END (core/day_number.h). Searched moments stay this many days around that span:
// more than any zone or any malformed
// date can move them, and it bounds the walk (about 813000 steps) and its checkpoints.
constexpr long double SEARCH_MARGIN = 60000.0L;

long double Column(const LunationTableType& Row, int32_t MoonPhaseType) {
  switch (MoonPhaseType) {
    case NEW_MOON:
      return Row.New;
    case FIRST_QUARTER_MOON:
      return Row.FirstQuarter;
    case FULL_MOON:
      return Row.Full;
    default:
      return Row.LastQuarter;
  }
}

// Every type outside 1 ... 4 has the same reference and the same lunation, so they share slot 0.
int32_t Slot(int32_t MoonPhaseType) {
  return (MoonPhaseType >= NEW_MOON && MoonPhaseType <= LAST_QUARTER_MOON) ? MoonPhaseType : 0;
}

long double ReferenceJulianDay(int32_t MoonPhaseType) {
  const MoonReferenceEventType& Event = MoonReferenceEvents[Slot(MoonPhaseType)];
  return L_CALEND_CnvDateToJulianDate(&Event.Date, &Event.Time);
}

// Step n of the forward walk (n = 0 leaves the reference event): row n mod 446, plain values in
// the first cycle, averaged ones after it.
long double ForwardLunation(int64_t Step, int32_t MoonPhaseType) {
  return L_ASTROMOON_GetLunation(static_cast<int32_t>(Step % LUNATION_SEARCH_ROWS),
                                 static_cast<int32_t>(Step / LUNATION_SEARCH_ROWS), MoonPhaseType);
}

// Step n of the backward walk: rows 445, 444, ... 0, 445, ..., always averaged.
long double BackwardLunation(int64_t Step, int32_t MoonPhaseType) {
  return L_ASTROMOON_GetLunation(static_cast<int32_t>(LUNATION_SEARCH_ROWS - 1 - Step % LUNATION_SEARCH_ROWS), 1,
                                 MoonPhaseType);
}

// The walk from a reference event is one fixed sequence of running sums. Keeping every BLOCK-th
// sum, and the sums of the block last used, lets a search resume the very same additions from the
// nearest checkpoint: the result is bit for bit that of the walk from the reference.
constexpr int64_t BLOCK = 256;

struct WalkType {
  std::vector<long double> Checkpoint;  // running sum after i * BLOCK steps
  int64_t BlockIndex = -1;              // block held in Sums, -1 for none
  std::array<long double, BLOCK + 1> Sums{};  // running sum after BlockIndex * BLOCK + j steps
};

// The last forward search of each type: for any later moment up to its event, that event is
// again the first at or after the moment (the sums only grow), as when the year sheet asks day
// after day.
struct LastForwardType {
  bool Known = false;
  long double From = 0;   // the moment asked for
  long double Event = 0;  // the first event at or after it
};

struct MoonCacheType {
  std::array<bool, 5> ReferenceKnown{};
  std::array<long double, 5> Reference{};
  std::array<WalkType, 5> Forward;
  std::array<WalkType, 5> Backward;
  std::array<LastForwardType, 5> LastForward;
};

// The conversions of the last moment asked for and of the last event found: the year sheet asks
// for all four types from one moment, and day after day finds the same events.
struct ConversionCacheType {
  bool MomentKnown = false;
  DateRec MomentDate{};
  TimeRec MomentTime{};
  long double MomentJD = 0;
  std::array<bool, 5> EventKnown{};
  std::array<long double, 5> EventJulianDay{};
  std::array<DateRec, 5> EventDate{};
  std::array<TimeRec, 5> EventTime{};
};

// Module state; L_ASTROMOON_ResetCache empties both.
MoonCacheType Cache;
ConversionCacheType Conversions;

long double MomentJulianDay(const DateRec* Date, const TimeRec* Time) {
  ConversionCacheType& c = Conversions;
  if (!c.MomentKnown || c.MomentDate != *Date || c.MomentTime != *Time) {
    c.MomentJD = L_CALEND_CnvDateToJulianDate(Date, Time);
    c.MomentDate = *Date;
    c.MomentTime = *Time;
    c.MomentKnown = true;
  }
  return c.MomentJD;
}

void EventDateTime(int32_t Index, long double JulianDay, DateRec* Date, TimeRec* Time) {
  ConversionCacheType& c = Conversions;
  const size_t i = static_cast<size_t>(Index);
  if (!c.EventKnown[i] || c.EventJulianDay[i] != JulianDay) {
    L_CALEND_CnvJulianDateToDate(JulianDay, &c.EventDate[i], &c.EventTime[i]);
    c.EventJulianDay[i] = JulianDay;
    c.EventKnown[i] = true;
  }
  *Date = c.EventDate[i];
  *Time = c.EventTime[i];
}

// Running sums of block Index, from its checkpoint on; returns the sum after the block.
long double FillBlock(WalkType& W, int64_t Index, bool Forwards, int32_t MoonPhaseType) {
  long double Sum = W.Checkpoint[static_cast<size_t>(Index)];
  W.Sums[0] = Sum;
  const int64_t FirstStep = Index * BLOCK;
  for (int64_t j = 1; j <= BLOCK; ++j) {
    if (Forwards) {
      Sum += ForwardLunation(FirstStep + j - 1, MoonPhaseType);
    } else {
      Sum -= BackwardLunation(FirstStep + j - 1, MoonPhaseType);
    }
    W.Sums[static_cast<size_t>(j)] = Sum;
  }
  W.BlockIndex = Index;
  return Sum;
}

// Adds checkpoints until the last one has passed ActualJulianDay; the block before it is then
// the one that holds the result, and it is left in Sums.
void ExtendCheckpoints(WalkType& W, long double ActualJulianDay, bool Forwards, int32_t MoonPhaseType) {
  while (Forwards ? W.Checkpoint.back() < ActualJulianDay : W.Checkpoint.back() > ActualJulianDay) {
    W.Checkpoint.push_back(FillBlock(W, static_cast<int64_t>(W.Checkpoint.size()) - 1, Forwards, MoonPhaseType));
  }
}

// First event at or after the moment; requires Reference < ActualJulianDay.
long double SearchForward(WalkType& W, long double Reference, long double ActualJulianDay, int32_t MoonPhaseType) {
  if (W.Checkpoint.empty()) {
    W.Checkpoint.push_back(Reference);
  }
  ExtendCheckpoints(W, ActualJulianDay, true, MoonPhaseType);
  // The last checkpoint before the moment; checkpoint 0 (the reference) always is.
  const auto After = std::lower_bound(W.Checkpoint.begin(), W.Checkpoint.end(), ActualJulianDay);
  const int64_t Index = (After - W.Checkpoint.begin()) - 1;
  if (W.BlockIndex != Index) {
    FillBlock(W, Index, true, MoonPhaseType);
  }
  return *std::lower_bound(W.Sums.begin() + 1, W.Sums.end(), ActualJulianDay);
}

// First event after the moment; requires Reference > ActualJulianDay. Like the plain walk it
// steps past the moment and adds the last lunation back, which need not give the previous sum.
long double SearchBackward(WalkType& W, long double Reference, long double ActualJulianDay, int32_t MoonPhaseType) {
  if (W.Checkpoint.empty()) {
    W.Checkpoint.push_back(Reference);
  }
  ExtendCheckpoints(W, ActualJulianDay, false, MoonPhaseType);
  auto Later = [ActualJulianDay](long double Sum) { return Sum > ActualJulianDay; };
  const auto NotLater = std::partition_point(W.Checkpoint.begin(), W.Checkpoint.end(), Later);
  const int64_t Index = (NotLater - W.Checkpoint.begin()) - 1;
  if (W.BlockIndex != Index) {
    FillBlock(W, Index, false, MoonPhaseType);
  }
  const auto Past = std::partition_point(W.Sums.begin() + 1, W.Sums.end(), Later);
  const int64_t Steps = Index * BLOCK + (Past - W.Sums.begin());
  return *Past + BackwardLunation(Steps - 1, MoonPhaseType);
}

}  // namespace

long double L_ASTROMOON_GetLunation(int32_t LunationSubIndex, int32_t LunationMainIndex, int32_t MoonPhaseType) {
  if (MoonPhaseType < NEW_MOON || MoonPhaseType > LAST_QUARTER_MOON || LunationSubIndex < 0 ||
      LunationSubIndex >= LUNATION_TABLE_SIZE) {
    return MEAN_LUNATION;
  }
  const long double a = Column(LunationTable[LunationSubIndex], MoonPhaseType);
  if (LunationMainIndex <= 0) {
    return a;
  }
  // Later and earlier cycles: the mean of this row and its partner one eclipse cycle away.
  const int32_t Partner =
      LunationSubIndex < LUNATION_COUNT ? LunationSubIndex + LUNATION_COUNT : LunationSubIndex - LUNATION_COUNT;
  const long double b = Column(LunationTable[Partner], MoonPhaseType);
  return (a + b) / 2;
}

std::u16string_view MoonPhaseName(int32_t MoonPhaseType) {
  static constexpr std::u16string_view Names[LAST_QUARTER_MOON + 1] = {
      u"", u"Neumond", u"zunehmender Mond", u"Vollmond", u"abnehmender Mond"};
  return Names[Slot(MoonPhaseType)];
}

long double GetLunationNewMoon(int32_t Index) {
  if (Index < 0 || Index >= LUNATION_TABLE_SIZE) {
    return MEAN_LUNATION;
  }
  return LunationTable[Index].New;
}

long double L_ASTROMOON_GetMoonPhaseJulianDay(long double ActualJulianDay, int32_t MoonPhaseType) {
  constexpr long double Lowest = JD_CALENDAR_FIRST - SEARCH_MARGIN;
  constexpr long double Highest = JD_CALENDAR_END + SEARCH_MARGIN;
  if (!(ActualJulianDay >= Lowest)) {  // NaN too
    ActualJulianDay = Lowest;
  } else if (ActualJulianDay > Highest) {
    ActualJulianDay = Highest;
  }

  const int32_t s = Slot(MoonPhaseType);
  const int32_t Type = s;  // slot 0 stands for every type outside 1 ... 4
  if (!Cache.ReferenceKnown[static_cast<size_t>(s)]) {
    Cache.Reference[static_cast<size_t>(s)] = ReferenceJulianDay(Type);
    Cache.ReferenceKnown[static_cast<size_t>(s)] = true;
  }
  const long double Reference = Cache.Reference[static_cast<size_t>(s)];
  if (Reference < ActualJulianDay) {
    LastForwardType& Last = Cache.LastForward[static_cast<size_t>(s)];
    if (!(Last.Known && Last.From <= ActualJulianDay && ActualJulianDay <= Last.Event)) {
      Last.Event = SearchForward(Cache.Forward[static_cast<size_t>(s)], Reference, ActualJulianDay, Type);
      Last.From = ActualJulianDay;
      Last.Known = true;
    }
    return Last.Event;
  }
  if (Reference == ActualJulianDay) {
    // The reference event itself lies at the moment.
    return Reference;
  }
  return SearchBackward(Cache.Backward[static_cast<size_t>(s)], Reference, ActualJulianDay, Type);
}

void L_ASTROMOON_GetNextMoonPhase(const DateRec* ActualDatePtr, const TimeRec* ActualTimePtr,
                                  DateRec* MoonPhaseDatePtr, TimeRec* MoonPhaseTimePtr, int32_t MoonPhaseType,
                                  int32_t ZeitZone) {
  if (ActualDatePtr == nullptr || ActualTimePtr == nullptr || MoonPhaseDatePtr == nullptr ||
      MoonPhaseTimePtr == nullptr) {
    return;
  }
  // The moment is read with the summer hour of its own clock time. The event gets the summer hour
  // of its own standard time, as the season begins do: with the moment's hour, an event in the
  // night after a switch showed on two days (23:01 and 0:01) or on none.
  const int32_t Zone = std::clamp(ZeitZone, -ZONE_LIMIT, ZONE_LIMIT);
  const int32_t StartZone = L_CALEND_IsMEST(ActualDatePtr, ActualTimePtr) ? Zone + 1 : Zone;
  const long double ActualJulianDay =
      MomentJulianDay(ActualDatePtr, ActualTimePtr) - static_cast<long double>(StartZone) / 24;
  const long double Event = L_ASTROMOON_GetMoonPhaseJulianDay(ActualJulianDay, MoonPhaseType);

  auto Write = [&](long double Local) {
    if (Local >= JD_CALENDAR_END) {
      *MoonPhaseDatePtr = DateRec{31, 12, 65535};
      *MoonPhaseTimePtr = TimeRec{59, 59, 23};
    } else if (Local < JD_CALENDAR_FIRST) {
      *MoonPhaseDatePtr = DateRec{1, 1, 1};
      *MoonPhaseTimePtr = TimeRec{0, 0, 0};
    } else {
      EventDateTime(Slot(MoonPhaseType), Local, MoonPhaseDatePtr, MoonPhaseTimePtr);
    }
  };
  // First with the moment's hour (no switch in between: the common case, one conversion); where
  // the event's standard time says otherwise, once more through the Julian date, so that an hour
  // after 4 October 1582, 23:00 is 15 October.
  Write(Event + static_cast<long double>(StartZone) / 24);
  DateRec StandardDatum = *MoonPhaseDatePtr;
  TimeRec StandardZeit = *MoonPhaseTimePtr;
  if (StartZone != Zone) {
    L_CALEND_HourOffset(&StandardDatum, &StandardZeit, -1);
  }
  const int32_t EventZone = L_CALEND_IsMEST(&StandardDatum, &StandardZeit) ? Zone + 1 : Zone;
  if (EventZone != StartZone) {
    Write(Event + static_cast<long double>(EventZone) / 24);
  }
}

void L_ASTROMOON_ResetCache() {
  Cache = MoonCacheType{};
  Conversions = ConversionCacheType{};
}
