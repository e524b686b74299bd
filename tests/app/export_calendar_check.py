"""jahrweiser-export's calendar file and table, read back as calendar programs and spreadsheets
read them: the .ics with Debian's iCalendar parser (python3-icalendar), the .csv with Python's
csv module. Expected values are known facts (the holiday laws, the true equinoxes and moon
phases of 2025) or computed here by other means (the summer-time rule, a sunrise formula).

    export_calendar_check.py PATH/TO/jahrweiser-export
"""

import csv
import datetime as dt
import io
import math
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

try:
    from icalendar import Calendar
except ImportError:  # pragma: no cover - a setup fault, told plainly
    sys.exit("python3-icalendar is missing (Debian package, installed by scripts/setup.sh)")

TOOL = None
UTC = dt.timezone.utc

# Region masks of the settings.
BY, BE, NI, TH_K = 2, 8, 512, 131072

GESETZLICH = "Gesetzlicher Feiertag"
BESONDERER_TAG = "Besonderer Tag"


def d(text):
    return dt.date.fromisoformat(text)


# The legal holidays of 2025, counted by hand from the state laws (Easter Sunday 20 April).
COMMON_2025 = {
    "2025-01-01": "Neujahr",
    "2025-04-18": "Karfreitag",
    "2025-04-21": "Ostermontag",
    "2025-05-01": "Maifeiertag",
    "2025-05-29": "Christi Himmelfahrt",
    "2025-06-09": "Pfingstmontag",
    "2025-10-03": "Tag d. Dt. Einheit",
    "2025-12-25": "1. Weihnachtstag",
    "2025-12-26": "2. Weihnachtstag",
}
LEGAL_2025 = {
    "Bayern": (BY, {**COMMON_2025, "2025-01-06": "Hl. drei Könige", "2025-06-19": "Fronleichnam",
                    "2025-11-01": "Allerheiligen"}),
    # Weltfrauentag since 2019, and 8 May 2025 once (80 years after the end of the war).
    "Berlin": (BE, {**COMMON_2025, "2025-03-08": "Weltfrauentag", "2025-05-08": "Tag der Befreiung"}),
    # Reformationstag since 2018.
    "Niedersachsen": (NI, {**COMMON_2025, "2025-10-31": "Reformationstag"}),
}

# Named days of 2025 that are no legal holiday in Bayern, by hand (first Advent 30 November).
OTHER_DAYS_BAYERN_2025 = {
    "2025-02-14": "Valentinstag",
    "2025-03-04": "Faschingsdienstag",
    "2025-03-08": "Weltfrauentag",
    "2025-03-30": "Sommerzeit Anfang",
    "2025-04-20": "Ostersonntag",
    "2025-05-11": "Muttertag",
    "2025-10-05": "Erntedank",
    "2025-10-19": "Kirchweihfest",
    "2025-10-26": "Sommerzeit Ende",
    "2025-11-19": "Buß- und Bettag",
    "2025-11-30": "1. Advent",
    "2025-12-24": "Heilig Abend",
    "2025-12-31": "Silvester",
}

# Equinoxes and solstices of 2025 in UTC (astronomical almanac), and how far the program's
# fixed-year model may lie from each as its header states (minutes).
SEASONS_2025 = [
    ("Frühlingsanfang", dt.datetime(2025, 3, 20, 9, 1, tzinfo=UTC), 14),
    ("Sommeranfang", dt.datetime(2025, 6, 21, 2, 42, tzinfo=UTC), 21),
    ("Herbstanfang", dt.datetime(2025, 9, 22, 18, 19, tzinfo=UTC), 20),
    ("Winteranfang", dt.datetime(2025, 12, 21, 15, 3, tzinfo=UTC), 14),
]

# The moon phases of 2025 in UTC (astronomical almanac, to the minute). The program's table
# holds them within 80 seconds, written in whole minutes.
MOON_2025 = {
    "Neumond": ["01-29 12:36", "02-28 00:45", "03-29 10:58", "04-27 19:31", "05-27 03:02", "06-25 10:31",
                "07-24 19:11", "08-23 06:06", "09-21 19:54", "10-21 12:25", "11-20 06:47", "12-20 01:43"],
    "zunehmender Mond": ["01-06 23:56", "02-05 08:02", "03-06 16:32", "04-05 02:15", "05-04 13:52",
                         "06-03 03:41", "07-02 19:30", "08-01 12:41", "08-31 06:25", "09-29 23:54",
                         "10-29 16:21", "11-28 06:59", "12-27 19:10"],
    "Vollmond": ["01-13 22:27", "02-12 13:53", "03-14 06:55", "04-13 00:22", "05-12 16:56", "06-11 07:44",
                 "07-10 20:37", "08-09 07:55", "09-07 18:09", "10-07 03:48", "11-05 13:19", "12-04 23:14"],
    "abnehmender Mond": ["01-21 20:31", "02-20 17:33", "03-22 11:29", "04-21 01:36", "05-20 11:59",
                         "06-18 19:19", "07-18 00:38", "08-16 05:12", "09-14 10:33", "10-13 18:13",
                         "11-12 05:28", "12-11 20:52"],
}
MOON_TOLERANCE = dt.timedelta(minutes=2)


# ---- the program's one summer-time rule, computed here from the calendar ----

def last_sunday(year, month):
    day = dt.date(year, month, 31)
    return day - dt.timedelta(days=(day.weekday() + 1) % 7)


def summer_time(local_standard):
    """Summer time holds from the last Sunday of March, 02:00, to the last Sunday of October,
    03:00 (local summer time, so 02:00 standard time)."""
    year = local_standard.year
    begin = dt.datetime.combine(last_sunday(year, 3), dt.time(2, 0))
    end = dt.datetime.combine(last_sunday(year, 10), dt.time(2, 0))
    return begin <= local_standard < end


def to_utc(day, clock, zone):
    """The UTC instant of a local clock time "H:MM" on day in the zone with summer time."""
    hour, minute = map(int, clock.split(":"))
    local = dt.datetime.combine(day, dt.time(hour, minute))
    standard = local - dt.timedelta(hours=1) if summer_time(local - dt.timedelta(hours=1)) else local
    return (standard - dt.timedelta(hours=zone)).replace(tzinfo=UTC)


def local_day(instant, zone):
    """The local date of a UTC instant in the zone with summer time."""
    standard = instant.replace(tzinfo=None) + dt.timedelta(hours=zone)
    return (standard + dt.timedelta(hours=1) if summer_time(standard) else standard).date()


def is_utc(value):
    return isinstance(value, dt.datetime) and value.utcoffset() == dt.timedelta(0)


# ---- an independent sunrise: NOAA's solar position formulas ----

def sun_crossings(day, latitude, longitude, altitude=-50.0 / 60.0):
    """UTC sunrise and sunset of day (None where the sun does not cross the altitude)."""
    jd = day.toordinal() + 1721424.5 + 0.5  # noon UTC
    result = []
    for _ in range(2):  # refine once at the found noon
        t = (jd - 2451545.0) / 36525.0
        l0 = (280.46646 + t * (36000.76983 + t * 0.0003032)) % 360
        m = 357.52911 + t * (35999.05029 - 0.0001537 * t)
        e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
        mr = math.radians(m)
        c = (math.sin(mr) * (1.914602 - t * (0.004817 + 0.000014 * t)) + math.sin(2 * mr) * (0.019993 - 0.000101 * t)
             + math.sin(3 * mr) * 0.000289)
        omega = 125.04 - 1934.136 * t
        lam = l0 + c - 0.00569 - 0.00478 * math.sin(math.radians(omega))
        eps0 = 23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60
        eps = math.radians(eps0 + 0.00256 * math.cos(math.radians(omega)))
        decl = math.asin(math.sin(eps) * math.sin(math.radians(lam)))
        y = math.tan(eps / 2) ** 2
        l0r = math.radians(l0)
        eqtime = 4 * math.degrees(y * math.sin(2 * l0r) - 2 * e * math.sin(mr) + 4 * e * y * math.sin(mr) * math.cos(2 * l0r)
                                  - 0.5 * y * y * math.sin(4 * l0r) - 1.25 * e * e * math.sin(2 * mr))
        noon = 720 - 4 * longitude - eqtime  # minutes UTC
        jd = day.toordinal() + 1721424.5 + noon / 1440
    lat = math.radians(latitude)
    cos_h = (math.sin(math.radians(altitude)) - math.sin(lat) * math.sin(decl)) / (math.cos(lat) * math.cos(decl))
    if abs(cos_h) > 1:
        return None
    half = 4 * math.degrees(math.acos(cos_h))
    start = dt.datetime.combine(day, dt.time(0), tzinfo=UTC)
    return start + dt.timedelta(minutes=noon - half), start + dt.timedelta(minutes=noon + half)


# ---- running the tool ----

def write_settings(folder, values):
    """The settings file as the program stores it on Linux: INI, section [1.0], integers."""
    os.makedirs(os.path.join(folder, "Fendrach"), exist_ok=True)
    with open(os.path.join(folder, "Fendrach", "Jahrweiser.conf"), "w", encoding="utf-8") as f:
        f.write("[1.0]\n")
        for name in sorted(values):
            f.write(f"{name}={values[name]}\n")


class Tool:
    def __init__(self, work):
        self.work = work
        self.count = 0

    def run(self, args, settings=None, env=None, file_limit=None):
        self.count += 1
        config = os.path.join(self.work, f"config{self.count}")
        os.makedirs(config)
        if settings:
            write_settings(config, settings)
        environment = dict(os.environ, XDG_CONFIG_HOME=config, HOME=config)
        environment.pop("SOURCE_DATE_EPOCH", None)
        environment.update(env or {})

        def limit():
            if file_limit is not None:
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (file_limit, file_limit))

        return subprocess.run([TOOL] + args, env=environment, capture_output=True, timeout=120, preexec_fn=limit)

    def export(self, name, args, settings=None, env=None):
        path = os.path.join(self.work, name)
        done = self.run(args + ["--output", path], settings, env)
        if done.returncode != 0:
            raise AssertionError(f"{args} {settings}: exit {done.returncode}: {done.stderr.decode()}")
        with open(path, "rb") as f:
            return f.read(), done.stdout.decode()


class Event:
    def __init__(self, component):
        self.uid = str(component.get("uid"))
        self.summary = str(component.get("summary"))
        categories = component.get("categories")
        self.categories = [str(c) for c in categories.cats] if categories is not None else []
        self.start = component.get("dtstart").dt
        end = component.get("dtend")
        self.end = end.dt if end is not None else None
        self.description = str(component.get("description", ""))

    @property
    def all_day(self):
        return isinstance(self.start, dt.date) and not isinstance(self.start, dt.datetime)


def events(data):
    return [Event(c) for c in Calendar.from_ical(data).walk("VEVENT")]


def of(evs, category):
    return [e for e in evs if e.categories == [category]]


def table(data):
    """The CSV rows as dictionaries, after checking the BOM and the CR LF row ends."""
    assert data.startswith(b"\xef\xbb\xbf"), "UTF-8 byte-order mark"
    text = data[3:].decode("utf-8")
    assert re.search(r"(?<!\r)\n", text) is None, "every row ends in CR LF"
    return list(csv.DictReader(io.StringIO(text, newline="")))


CSV_HEADER = ["Datum", "Wochentag", "Sonnenaufgang", "Sonnenuntergang", "Bezeichnung", "Gesetzlicher Feiertag",
              "Mondphase", "Zeit der Mondphase"]
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
NO_TIME = "--.--.--"
CLOCK = re.compile(r"^([0-9]|1[0-9]|2[0-3]):[0-5][0-9]$")


class CalendarExport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.tool = Tool(cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_legal_holidays_of_the_region_are_marked_all_day_events(self):
        for region, (mask, expected) in LEGAL_2025.items():
            with self.subTest(region=region):
                ics, said = self.tool.export(f"{region}.ics", ["--year", "2025"], {"Region": mask})
                legal = of(events(ics), GESETZLICH)
                self.assertEqual({e.start.isoformat(): e.summary for e in legal}, expected)
                for e in legal:
                    self.assertTrue(e.all_day, e.summary)
                    self.assertEqual(e.end, e.start + dt.timedelta(days=1), e.summary)
                self.assertIn(f"für {region}: {len(expected)} gesetzliche Feiertage", said)
                # The table marks the same days with the same names.
                rows = table(self.tool.export(f"{region}.csv", ["--year", "2025"], {"Region": mask})[0])
                self.assertEqual({r["Datum"]: r["Gesetzlicher Feiertag"] for r in rows if r["Gesetzlicher Feiertag"]},
                                 expected)

    def test_other_named_days_are_all_day_in_their_own_category(self):
        evs = events(self.tool.export("named.ics", ["--year", "2025"])[0])
        other = of(evs, BESONDERER_TAG)
        by_day = {}
        for e in other:
            self.assertTrue(e.all_day, e.summary)
            self.assertEqual(e.end, e.start + dt.timedelta(days=1), e.summary)
            self.assertNotIn(e.start, by_day, "2025 has no day with two other names in Bayern")
            by_day[e.start] = e.summary
        for day, name in OTHER_DAYS_BAYERN_2025.items():
            self.assertEqual(by_day.get(d(day)), name, day)
        # A legal holiday is not named twice, and the season begins are events at their minute.
        legal_days = {e.start for e in of(evs, GESETZLICH)}
        self.assertFalse(legal_days & set(by_day), "legal holidays again as other days")
        for name, _, _ in SEASONS_2025:
            self.assertFalse([s for s in by_day.values() if s.startswith(name)], name)
        # In Berlin 8 March is the legal holiday, and only that.
        berlin = events(self.tool.export("named-berlin.ics", ["--year", "2025"], {"Region": BE})[0])
        self.assertEqual([(e.categories, e.summary) for e in berlin if e.start == d("2025-03-08")],
                         [([GESETZLICH], "Weltfrauentag")])
        self.assertEqual(len(of(evs, GESETZLICH)) + len(other),
                         len(of(berlin, GESETZLICH)) + len(of(berlin, BESONDERER_TAG)))

    def test_season_begins_and_moon_phases_are_timed_in_utc(self):
        evs = events(self.tool.export("timed.ics", ["--year", "2025"])[0])
        seasons = of(evs, "Jahreszeit")
        self.assertEqual([e.summary for e in seasons], [s[0] for s in SEASONS_2025])
        for e, (name, true, tolerance) in zip(seasons, SEASONS_2025):
            self.assertTrue(is_utc(e.start), name)
            self.assertLessEqual(abs(e.start - true), dt.timedelta(minutes=tolerance), f"{name} {e.start}")
        # The description gives the clock time of the sheet (zone 1 with summer time).
        self.assertEqual(seasons[0].description, "Frühlingsanfang 9:52")
        self.assertEqual(seasons[0].start, dt.datetime(2025, 3, 20, 8, 52, tzinfo=UTC))

        moons = of(evs, "Mondphase")
        self.assertEqual(len(moons), sum(len(v) for v in MOON_2025.values()))
        found = {name: [] for name in MOON_2025}
        for e in moons:
            self.assertTrue(is_utc(e.start), e.summary)
            found[e.summary].append(e.start)
        for name, times in MOON_2025.items():
            self.assertEqual(len(found[name]), len(times), name)
            for got, known in zip(sorted(found[name]), times):
                true = dt.datetime.strptime("2025-" + known, "%Y-%m-%d %H:%M").replace(tzinfo=UTC)
                self.assertLessEqual(abs(got - true), MOON_TOLERANCE, f"{name} {got} against {true}")
        # The phases follow each other in their order.
        order = list(MOON_2025)
        ordered = [e.summary for e in sorted(moons, key=lambda e: e.start)]
        for a, b in zip(ordered, ordered[1:]):
            self.assertEqual(order.index(b), (order.index(a) + 1) % 4, f"{a} -> {b}")

    def test_sun_times_are_one_event_a_day_in_utc(self):
        ics, said = self.tool.export("sun.ics", ["--year", "2025", "--sun"])
        suns = of(events(ics), "Sonne")
        self.assertEqual(len(suns), 365)
        self.assertIn("365 Tage von Sonnenaufgang bis Sonnenuntergang", said)
        self.assertEqual(len({local_day(e.start, 1) for e in suns}), 365)
        worst = dt.timedelta(0)
        for e in suns:
            self.assertTrue(is_utc(e.start) and is_utc(e.end), e.summary)
            match = re.fullmatch(r"Sonne (\d+:\d\d)-(\d+:\d\d)", e.summary)
            self.assertIsNotNone(match, e.summary)
            day = local_day(e.start, 1)
            # The summary's clock times are those of zone 1 with summer time.
            self.assertEqual(to_utc(day, match.group(1), 1), e.start, e.summary)
            self.assertEqual(to_utc(day, match.group(2), 1), e.end, e.summary)
            rise, sets = sun_crossings(day, 49.45, 11.07)
            worst = max(worst, abs(e.start - rise), abs(e.end - sets))
        # Against the solar position formulas; the program's model holds its times within a few
        # minutes of the official tables.
        self.assertLessEqual(worst, dt.timedelta(minutes=3), worst)
        first = Calendar.from_ical(ics).walk("VEVENT")
        place = [c for c in first if str(c.get("categories").cats[0]) == "Sonne"][0]
        self.assertEqual(str(place.get("location")), "Nürnberg")
        self.assertEqual((place.get("geo").latitude, place.get("geo").longitude), (49.45, 11.07))
        longest = max(suns, key=lambda e: e.end - e.start)
        self.assertIn(local_day(longest.start, 1), {d("2025-06-20"), d("2025-06-21"), d("2025-06-22")})

    def test_uids_are_unique_and_stable_and_the_stamp_is_reproducible(self):
        first, _ = self.tool.export("one.ics", ["--year", "2025", "--sun"], env={"SOURCE_DATE_EPOCH": "0"})
        second, _ = self.tool.export("two.ics", ["--year", "2025", "--sun"], env={"SOURCE_DATE_EPOCH": "1700000000"})
        a, b = events(first), events(second)
        uids = [e.uid for e in a]
        self.assertEqual(len(uids), len(set(uids)), "UIDs unique")
        self.assertEqual(uids, [e.uid for e in b])
        self.assertEqual(set(re.findall(rb"DTSTAMP:(\S+)", first)), {b"19700101T000000Z"})
        self.assertEqual(set(re.findall(rb"DTSTAMP:(\S+)", second)), {b"20231114T221320Z"})
        self.assertEqual(re.sub(rb"DTSTAMP:\S+", b"", first), re.sub(rb"DTSTAMP:\S+", b"", second))
        # A legal holiday's UID names its region, so that two regions live in one calendar; the
        # other named days are the same in every region and keep theirs. Another year's days
        # have their own.
        berlin_events = events(self.tool.export("uid-be.ics", ["--year", "2025"], {"Region": BE})[0])
        berlin = {e.summary: e.uid for e in of(berlin_events, GESETZLICH)}
        bayern = {e.summary: e.uid for e in of(a, GESETZLICH)}
        self.assertEqual(berlin["Neujahr"], "feiertag1-be-20250101@jahrweiser")
        self.assertEqual(bayern["Neujahr"], "feiertag1-by-20250101@jahrweiser")
        self.assertFalse(set(berlin.values()) & set(bayern.values()))
        self.assertEqual({e.uid for e in of(berlin_events, BESONDERER_TAG) if e.summary == "Valentinstag"},
                         {e.uid for e in of(a, BESONDERER_TAG) if e.summary == "Valentinstag"})
        other_year = {e.uid for e in events(self.tool.export("uid-2026.ics", ["--year", "2026", "--sun"])[0])}
        self.assertFalse(other_year & set(uids))

    def test_lines_are_folded_at_75_octets_with_crlf_and_whole_characters(self):
        # A long calendar name with umlauts: region, typed-in position and the degree sign.
        settings = {"Region": TH_K, "Ort": 0, "Breite": 7822000, "Laenge": 1565000}
        data, _ = self.tool.export("fold.ics", ["--year", "2025", "--sun"], settings)
        self.assertTrue(data.endswith(b"\r\n"))
        lines = data[:-2].split(b"\r\n")
        for number, line in enumerate(lines, 1):
            self.assertLessEqual(len(line), 75, f"line {number}: {line!r}")
            self.assertNotIn(b"\n", line, f"line {number}")
            self.assertNotIn(b"\r", line, f"line {number}")
            line.decode("utf-8")  # no character split between two lines
        folded = [i for i, line in enumerate(lines) if line.startswith(b" ")]
        self.assertTrue(folded, "the long name is folded")
        calendar = Calendar.from_ical(data)
        # The name carries no year: a subscribed file goes on from year to year.
        self.assertEqual(str(calendar.get("x-wr-calname")),
                         "Jahrweiser Thüringen (katholisch) – 78.22000° N, 15.65000° O")
        self.assertEqual(str(calendar.get("version")), "2.0")
        self.assertTrue(str(calendar.get("prodid")))
        # What every event must have, whatever it is.
        for component in calendar.walk("VEVENT"):
            for name in ("uid", "dtstamp", "dtstart", "summary"):
                self.assertIn(name, component, str(component.get("uid")))

    def test_table_has_a_row_for_every_day(self):
        for year, days in ((2025, 365), (2024, 366)):
            with self.subTest(year=year):
                rows = table(self.tool.export(f"t{year}.csv", ["--year", str(year)])[0])
                self.assertEqual(len(rows), days)
                self.assertEqual(list(rows[0].keys()), CSV_HEADER)
                first = dt.date(year, 1, 1)
                for i, row in enumerate(rows):
                    day = first + dt.timedelta(days=i)
                    self.assertEqual(row["Datum"], day.isoformat())
                    self.assertEqual(row["Wochentag"], WEEKDAYS[day.weekday()], row["Datum"])
                    for field in ("Sonnenaufgang", "Sonnenuntergang"):
                        self.assertRegex(row[field], CLOCK, row["Datum"])
                    self.assertEqual(bool(row["Mondphase"]), bool(row["Zeit der Mondphase"]), row["Datum"])
        rows = table(self.tool.export("names.csv", ["--year", "2025"])[0])
        by_day = {r["Datum"]: r for r in rows}
        self.assertEqual(by_day["2025-03-20"]["Bezeichnung"], "Frühlingsanfang 9:52")
        self.assertEqual(by_day["2025-12-25"]["Bezeichnung"], "1. Weihnachtstag")
        self.assertEqual(by_day["2025-02-14"]["Gesetzlicher Feiertag"], "")

    def test_table_and_calendar_agree_on_the_moon(self):
        evs = events(self.tool.export("agree.ics", ["--year", "2025"])[0])
        rows = table(self.tool.export("agree.csv", ["--year", "2025"])[0])
        from_table = {}
        for row in rows:
            if row["Mondphase"]:
                self.assertRegex(row["Zeit der Mondphase"], CLOCK)
                instant = to_utc(d(row["Datum"]), row["Zeit der Mondphase"], 1)
                from_table[instant] = row["Mondphase"]
        self.assertEqual(from_table, {e.start: e.summary for e in of(evs, "Mondphase")})

    def test_polar_place_has_days_without_sunrise_or_sunset(self):
        # Longyearbyen, 78.22° N: polar night in December, midnight sun in June.
        settings = {"Ort": 0, "Breite": 7822000, "Laenge": 1565000}
        rows = {r["Datum"]: r for r in table(self.tool.export("polar.csv", ["--year", "2025"], settings)[0])}
        for day in ("2025-06-21", "2025-12-21"):
            self.assertEqual((rows[day]["Sonnenaufgang"], rows[day]["Sonnenuntergang"]), (NO_TIME, NO_TIME), day)
        self.assertRegex(rows["2025-03-20"]["Sonnenaufgang"], CLOCK)
        without = {day for day, r in rows.items() if NO_TIME in (r["Sonnenaufgang"], r["Sonnenuntergang"])}
        self.assertGreater(len(without), 150)
        ics, said = self.tool.export("polar.ics", ["--year", "2025", "--sun"], settings)
        every = of(events(ics), "Sonne")
        suns = [e for e in every if not e.all_day]
        self.assertEqual(len(suns), 365 - len(without))
        # The days without either are all-day events: midnight sun in June, polar night in December.
        polar = {e.start.isoformat(): e.summary for e in every if e.all_day}
        self.assertEqual(set(polar), without)
        self.assertEqual(polar["2025-06-21"], "Polartag")
        self.assertEqual(polar["2025-12-21"], "Polarnacht")
        self.assertEqual(set(polar.values()), {"Polartag", "Polarnacht"})
        for e in every:
            if e.all_day:
                self.assertEqual(e.end, e.start + dt.timedelta(days=1), e.summary)
        self.assertIn(f"{len(without)} Tage ohne Sonnenaufgang und -untergang", said)
        sun_days = {local_day(e.start, 1).isoformat() for e in suns}
        self.assertFalse(sun_days & without)
        # A sunset after midnight ends the event on the next day.
        late = [e for e in suns if local_day(e.end, 1) > local_day(e.start, 1)]
        self.assertTrue(late)
        for e in late:
            self.assertLess(e.end - e.start, dt.timedelta(hours=24), e.summary)
        self.assertIn(f"{365 - len(without)} Tage von Sonnenaufgang bis Sonnenuntergang", said)

    def test_the_julian_days_of_1582_are_given_as_gregorian_dates(self):
        rows = table(self.tool.export("1582.csv", ["--year", "1582"])[0])
        self.assertEqual(len(rows), 355)
        # The table counts as the sheet does, and its date column says so.
        column = "Datum (julianisch bis 4.10.1582, dann gregorianisch)"
        self.assertEqual(list(rows[0])[0], column)
        dates = [r[column] for r in rows]
        self.assertEqual(dates[dates.index("1582-10-04") + 1], "1582-10-15")
        legal = {e.summary: e.start for e in of(events(self.tool.export("1582.ics", ["--year", "1582"])[0]), GESETZLICH)}
        # 1 January 1582 (Julian) was 11 January in the Gregorian count; 25 December is Gregorian.
        self.assertEqual(legal["Neujahr"], d("1582-01-11"))
        self.assertEqual(legal["1. Weihnachtstag"], d("1582-12-25"))

    def test_a_failed_write_keeps_the_old_file(self):
        for name in ("old.ics", "old.csv"):
            path = os.path.join(self.tmp.name, name)
            with open(path, "wb") as f:
                f.write(b"last year\n")
            done = self.tool.run(["--year", "2025", "--output", path], file_limit=4096)
            self.assertEqual(done.returncode, 1, name)
            self.assertIn("konnte nicht geschrieben werden".encode(), done.stderr)
            self.assertEqual(done.stdout, b"")
            with open(path, "rb") as f:
                self.assertEqual(f.read(), b"last year\n")


class CalendarOptions(unittest.TestCase):
    """What the command line chooses over the stored settings, and the files for subscribing."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.tool = Tool(cls.tmp.name)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def legal(self, data):
        return {e.start.isoformat(): e.summary for e in of(events(data), GESETZLICH)}

    def test_region_by_name_number_item_or_short_name_over_the_stored_one(self):
        berlin = LEGAL_2025["Berlin"][1]
        for given in ("Berlin", "berlin", "4", "BE", "be"):
            with self.subTest(region=given):
                data, said = self.tool.export("r.ics", ["--year", "2025", "--region", given], {"Region": BY})
                self.assertEqual(self.legal(data), berlin)
                self.assertIn("für Berlin:", said)
        # The dialog's odd spellings and the proper names, umlauts also written out.
        for given in ("Baden - Würtemberg ", "baden-württemberg", "Baden-Wuerttemberg", "bw"):
            with self.subTest(region=given):
                data, _ = self.tool.export("bw.ics", ["--year", "2025", "--region", given])
                self.assertEqual(self.legal(data)["2025-01-06"], "Hl. drei Könige")
                self.assertNotIn("2025-08-15", self.legal(data))
        data, _ = self.tool.export("thk.ics", ["--year", "2025", "--region", "Thüringen (katholisch)"])
        self.assertIn("2025-06-19", self.legal(data))  # Fronleichnam
        # Nothing is written for a region that is not in the list, and the message lists them.
        path = os.path.join(self.tmp.name, "none.ics")
        for given in ("Bayernland", "19", "0", ""):
            done = self.tool.run(["--region", given, "--output", path])
            self.assertEqual(done.returncode, 2, given)
            self.assertIn("18 Thüringen (katholisch) (TH_K)", done.stderr.decode())
            self.assertFalse(os.path.exists(path))

    def test_place_mode_and_zone_from_the_command_line(self):
        data, _ = self.tool.export("berlin.ics", ["--year", "2025", "--nur", "sonne", "--ort", "berlin"])
        calendar = Calendar.from_ical(data)
        self.assertEqual(str(calendar.get("x-wr-calname")), "Jahrweiser Berlin")
        first = calendar.walk("VEVENT")[0]
        self.assertEqual(str(first.get("location")), "Berlin")
        # The dialog cuts the list's 52° 31' 24.26" to 5252340 hundred-thousandths.
        self.assertEqual((first.get("geo").latitude, first.get("geo").longitude), (52.5234, 13.4114))
        self.assertEqual(str(first.get("uid")), "sonne-20250101-berlin@jahrweiser")
        for e in events(data):
            match = re.fullmatch(r"Sonne (\d+:\d\d)-(\d+:\d\d)", e.summary)
            rise, sets = sun_crossings(local_day(e.start, 1), 52.5234, 13.4114)
            self.assertLessEqual(abs(e.start - rise), dt.timedelta(minutes=3), e.summary)
            self.assertEqual(to_utc(local_day(e.start, 1), match.group(1), 1), e.start)
        # A position typed in, in the zone of New York: the same instants, other clock times.
        args = ["--year", "2025", "--nur", "sonne,mond", "--breite", "40,71", "--laenge", "-74.01"]
        ny = events(self.tool.export("ny.ics", args + ["--zone", "-5"])[0])
        utc = events(self.tool.export("ny-utc.ics", args + ["--zone", "UTC"])[0])
        self.assertEqual({e.uid: e.start for e in ny if e.categories == ["Mondphase"]},
                         {e.uid: e.start for e in utc if e.categories == ["Mondphase"]})
        day = [e for e in ny if e.uid == "sonne-20250621-n4071000-w7401000@jahrweiser"][0]
        rise, sets = sun_crossings(d("2025-06-21"), 40.71, -74.01)
        self.assertLessEqual(abs(day.start - rise), dt.timedelta(minutes=3))
        self.assertRegex(day.summary, r"^Sonne 5:\d\d-20:\d\d$")  # New York's summer clock (rule of the program)
        # Civil twilight: the same UID for the place, longer days.
        dusk = {e.uid: e for e in events(self.tool.export("d.ics", ["--year", "2025", "--nur", "sonne", "--ort", "2",
                                                                    "--modus", "daemmerung"])[0])}
        plain = {e.uid: e for e in events(data)}
        self.assertEqual(set(dusk), set(plain))
        for uid, e in plain.items():
            self.assertLess(dusk[uid].start, e.start, uid)
            self.assertTrue(dusk[uid].summary.startswith("Bürgerliche Dämmerung "), uid)
        # Wrong values are refused with what is accepted.
        for args, told in ((["--ort", "Paris"], "1 Nürnberg, 2 Berlin"), (["--breite", "91"], "--breite"),
                           (["--modus", "genau"], "astronomisch, amtlich"), (["--zone", "13"], "-11 bis 12"),
                           (["--ort", "berlin", "--breite", "50"], "schließen einander aus"),
                           (["--ort", "berlin", "--modus", "amtlich"], "nur für Nürnberg")):
            done = self.tool.run(args + ["--output", os.path.join(self.tmp.name, "x.ics")])
            self.assertEqual(done.returncode, 2, args)
            self.assertIn(told, done.stderr.decode(), args)

    def test_standard_output_holds_the_document_alone(self):
        env = {"SOURCE_DATE_EPOCH": "0"}
        for fmt in ("ics", "csv", "pdf"):
            with self.subTest(fmt=fmt):
                data, said = self.tool.export("file." + fmt, ["--year", "2025"], env=env)
                for name in ("-", "/dev/stdout"):
                    done = self.tool.run(["--year", "2025", "--format", fmt, "--output", name], env=env)
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertEqual(done.stdout, data)
                    self.assertEqual(done.stderr, b"")
        for args, told in ((["--output", "-"], "--format"), (["--format", "png", "--output", "-"], "Bilder"),
                           (["--format", "csv", "--output", "x.ics"], "Verschiedenes")):
            done = self.tool.run(args)
            self.assertEqual(done.returncode, 2, args)
            self.assertIn(told, done.stderr.decode(), args)
            self.assertEqual(done.stdout, b"")
        # A name without an ending takes the format given.
        data, _ = self.tool.export("ohne-endung", ["--year", "2025", "--format", "ics"])
        self.assertTrue(data.startswith(b"BEGIN:VCALENDAR\r\n"))
        # Standard output that cannot take the document is a failure.
        if os.path.exists("/dev/full"):
            config = os.path.join(self.tmp.name, "full")
            os.makedirs(config)
            with open("/dev/full", "wb") as full:
                done = subprocess.run([TOOL, "--year", "2025", "--format", "ics", "--output", "-"], stdout=full,
                                      stderr=subprocess.PIPE, env=dict(os.environ, HOME=config, XDG_CONFIG_HOME=config))
            self.assertEqual(done.returncode, 1)
            self.assertIn("Standardausgabe konnte nicht geschrieben werden", done.stderr.decode())

    def test_several_years_in_one_file_to_subscribe_to(self):
        data, said = self.tool.export("years.ics", ["--jahre", "2024-2026", "--sun"])
        calendar = Calendar.from_ical(data)
        self.assertEqual(str(calendar.get("x-wr-calname")), "Jahrweiser Bayern – Nürnberg")
        self.assertIn("die Jahre 2024 bis 2026", str(calendar.get("x-wr-caldesc")))
        self.assertIn(b"\r\nREFRESH-INTERVAL;VALUE=DURATION:P1D\r\n", data)
        self.assertEqual(str(calendar.get("x-published-ttl")), "P1D")
        evs = events(data)
        self.assertEqual(len({e.uid for e in evs}), len(evs))
        suns = of(evs, "Sonne")
        self.assertEqual(len(suns), 366 + 365 + 365)
        self.assertIn("die Jahre 2024 bis 2026 für Bayern:", said)
        by_year = {}
        for e in of(evs, GESETZLICH):
            by_year.setdefault(e.start.year, set()).add(e.summary)
        self.assertEqual(sorted(by_year), [2024, 2025, 2026])
        self.assertEqual(by_year[2025], set(LEGAL_2025["Bayern"][1].values()))
        # Each year's events are those of its own file.
        single = {e.uid for e in events(self.tool.export("2025.ics", ["--year", "2025", "--sun"])[0])}
        self.assertEqual({e.uid for e in evs if e.uid.endswith("@jahrweiser") and "2025" in e.uid}
                         & single, single)
        rows = table(self.tool.export("years.csv", ["--jahre", "2024-2025"])[0])
        self.assertEqual(len(rows), 366 + 365)
        self.assertEqual((rows[0]["Datum"], rows[-1]["Datum"]), ("2024-01-01", "2025-12-31"))
        for args, told in ((["--jahre", "2000-2100"], "höchstens 100"), (["--jahre", "2030-2025"], "VON-BIS"),
                           (["--jahre", "2025-2026", "--year", "2025"], "schließen einander aus"),
                           (["--jahre", "2025-2026", "--output", "x.pdf"], "nur für Kalenderdateien")):
            if "--output" not in args:
                args = args + ["--output", os.path.join(self.tmp.name, "x.ics")]
            done = self.tool.run(args)
            self.assertEqual(done.returncode, 2, args)
            self.assertIn(told, done.stderr.decode(), args)

    def test_chosen_parts_moments_and_the_sun_all_day(self):
        data, said = self.tool.export("nur.ics", ["--year", "2025", "--nur", "feiertage,jahreszeiten"])
        evs = events(data)
        self.assertEqual({c for e in evs for c in e.categories}, {GESETZLICH, "Jahreszeit"})
        self.assertEqual(said.split(": ")[-1], "12 gesetzliche Feiertage, 4 Jahreszeitenanfänge.\n")
        # Moon phases and season begins are moments: no end, a duration of nothing.
        calendar = Calendar.from_ical(self.tool.export("moments.ics", ["--year", "2025", "--nur", "mond,jahreszeiten"])[0])
        moments = calendar.walk("VEVENT")
        self.assertEqual(len(moments), 49 + 4)
        for c in moments:
            self.assertIsNone(c.get("dtend"))
            self.assertEqual(c.get("duration").dt, dt.timedelta(0))
        # All day: the same UIDs and titles as the events from sunrise to sunset.
        timed = {e.uid: e for e in events(self.tool.export("t.ics", ["--year", "2025", "--nur", "sonne"])[0])}
        all_day = events(self.tool.export("a.ics", ["--year", "2025", "--sonne-ganztags", "--nur", "sonne"])[0])
        self.assertEqual({e.uid for e in all_day}, set(timed))
        for e in all_day:
            self.assertTrue(e.all_day, e.summary)
            self.assertEqual(e.end, e.start + dt.timedelta(days=1))
            self.assertEqual(e.summary, timed[e.uid].summary)
            self.assertEqual(e.start, local_day(timed[e.uid].start, 1))
        # --sonne-ganztags alone adds the sun to everything else.
        every = events(self.tool.export("g.ics", ["--year", "2025", "--sonne-ganztags"])[0])
        self.assertEqual(len(of(every, "Sonne")), 365)
        self.assertTrue(of(every, GESETZLICH))
        # The table keeps the columns of the parts chosen.
        rows = table(self.tool.export("nur.csv", ["--year", "2025", "--nur", "feiertage,mond", "--region", "be"])[0])
        self.assertEqual(list(rows[0]), ["Datum", "Wochentag", "Gesetzlicher Feiertag", "Mondphase",
                                         "Zeit der Mondphase"])
        self.assertEqual({r["Datum"]: r["Gesetzlicher Feiertag"] for r in rows if r["Gesetzlicher Feiertag"]},
                         LEGAL_2025["Berlin"][1])
        for args, told in ((["--nur", "feiertage,ostern"], "feiertage, tage, mond"), (["--nur", ""], "Liste"),
                           (["--sonne-ganztags", "--output", "x.csv"], "nur für Kalenderdateien (.ics)"),
                           (["--nur", "mond", "--output", "x.pdf"], "nur für Kalenderdateien und Tabellen")):
            if "--output" not in args:
                args = args + ["--output", os.path.join(self.tmp.name, "x.ics")]
            done = self.tool.run(args)
            self.assertEqual(done.returncode, 2, args)
            self.assertIn(told, done.stderr.decode(), args)

    def test_a_day_with_two_names_carries_both(self):
        # 2026: Palm Sunday (Easter is 5 April) is the last Sunday of March; 4 October is the first
        # Sunday of October and the animals' day; 6 December is the second Sunday of Advent.
        other = of(events(self.tool.export("two.ics", ["--year", "2026", "--nur", "tage"])[0]), BESONDERER_TAG)
        names = {}
        for e in other:
            names.setdefault(e.start.isoformat(), set()).add(e.summary)
        self.assertEqual(names["2026-03-29"], {"Palmsonntag", "Sommerzeit Anfang"})
        self.assertEqual(names["2026-10-04"], {"Erntedank", "Welttierschutztag"})
        self.assertEqual(names["2026-12-06"], {"2. Advent", "Nikolaus"})
        self.assertEqual(len({e.uid for e in other}), len(other))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    TOOL = sys.argv.pop(1)
    unittest.main(verbosity=1)
