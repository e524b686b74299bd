"""The precise moon phases and season begins against PyEphem (Debian's python3-ephem), year by
year from 1600 to 2600: every event must lie within 2 minutes of PyEphem's instant, in the
minute the program shows. Prints the largest and the mean difference per century.

    precise_accuracy_check.py PATH/TO/precise_events [FIRST_YEAR LAST_YEAR]

PyEphem finds a moon phase where the difference of the apparent geocentric ecliptic longitudes
of moon and sun is 0, 90, 180 or 270 degrees, and an equinox or solstice where the sun's
apparent right ascension is 0, 6, 12 or 18 hours (at the equinoxes a few seconds from the
longitude, since the sun is not exactly on the ecliptic). Both in UT, with PyEphem's own Delta
T: the table in its libastro, and the parabola -20 + 32 u^2 after 2150. Its moon and sun cost
about a third of a millisecond each, so each phase gets one evaluation of PyEphem, and the
distance to its zero is measured with the rate of the elongation from the largest terms of the
moon's and the sun's longitude (within 1 % of the true rate; with a difference of at most a
minute, within half a second). Every 50th phase is checked against two evaluations.
"""

import math
import subprocess
import sys

try:
    import ephem
    from ephem import _libastro
except ImportError:  # pragma: no cover - a setup fault, told plainly
    sys.exit("python3-ephem is missing (Debian package, installed by scripts/setup.sh)")

TOLERANCE = 120.0  # seconds, for the minute the program shows
RATE_CHECK_EVERY = 50
RATE_CHECK_TOLERANCE = 0.5  # seconds between the one-evaluation and the two-evaluation zero
EPHEM_EPOCH = 2415020.0  # Julian date of PyEphem's day 0 (31 December 1899, 12:00)

SUN = ephem.Sun()
MOON = ephem.Moon()


def wrapped(angle):
    """An angle in radians into [-pi, pi)."""
    return (angle + math.pi) % (2 * math.pi) - math.pi


def elongation_offset(jd, target):
    """Moon's minus sun's apparent longitude, less target, at Julian date jd (UT)."""
    d = jd - EPHEM_EPOCH
    SUN.compute(d)
    MOON.compute(d)
    sun = _libastro.eq_ecl(d, SUN.g_ra, SUN.g_dec)[0]
    moon = _libastro.eq_ecl(d, MOON.g_ra, MOON.g_dec)[0]
    return wrapped(moon - sun - target)


def right_ascension_offset(jd, target):
    d = jd - EPHEM_EPOCH
    SUN.compute(d)
    return wrapped(SUN.ra - target)


def elongation_rate(jd):
    """d/dt of the moon's minus the sun's longitude, radians a day: the mean motions and the
    derivatives of the largest periodic terms (J. Meeus, Astronomical Algorithms, table 47.A)."""
    t = (jd - 2451545.0) / 36525.0
    deg = math.radians
    D = deg(297.8501921 + 445267.1114034 * t)
    M = deg(357.5291092 + 35999.0502909 * t)
    Mm = deg(134.9633964 + 477198.8675055 * t)
    F = deg(93.2720950 + 483202.0175233 * t)
    rates = {"D": 445267.1114034, "M": 35999.0502909, "Mm": 477198.8675055, "F": 483202.0175233}
    # (amplitude in degrees, multiples of D, M, Mm, F)
    terms = [(6.288774, 0, 0, 1, 0), (1.274027, 2, 0, -1, 0), (0.658314, 2, 0, 0, 0), (0.213618, 0, 0, 2, 0),
             (-0.185116, 0, 1, 0, 0), (-0.114332, 0, 0, 0, 2), (0.058793, 2, 0, -2, 0), (0.057066, 2, -1, -1, 0),
             (0.053322, 2, 0, 1, 0), (0.045758, 2, -1, 0, 0), (-0.040923, 0, 1, -1, 0), (-0.034720, 1, 0, 0, 0),
             (-0.030383, 0, 1, 1, 0)]
    moon = 481267.88123421  # mean motion, degrees a century
    for a, nd, nm, nmm, nf in terms:
        arg = nd * D + nm * M + nmm * Mm + nf * F
        moon += a * math.cos(arg) * (nd * rates["D"] + nm * rates["M"] + nmm * rates["Mm"] + nf * rates["F"]) * math.pi / 180
    sun = 36000.76983 + (1.914602 * math.cos(M) + 0.019993 * 2 * math.cos(2 * M)) * rates["M"] * math.pi / 180
    return math.radians(moon - sun) / 36525.0


def zero_by_secant(f, jd, target):
    step = 1.0 / 1440
    f0, f1 = f(jd, target), f(jd + step, target)
    return jd - f0 * step / (f1 - f0)


class Figures:
    def __init__(self):
        self.count = 0
        self.largest = 0.0
        self.total = 0.0
        self.delta_t = 0.0

    def add(self, seconds, delta_t_difference):
        self.count += 1
        self.largest = max(self.largest, abs(seconds))
        self.total += abs(seconds)
        self.delta_t += delta_t_difference

    def text(self):
        if self.count == 0:
            return "%23s" % "-"
        return "%6.1f %6.1f %6d  %+6.1f" % (self.largest, self.total / self.count, self.count,
                                           self.delta_t / self.count)


def main():
    if len(sys.argv) not in (2, 4):
        sys.exit(__doc__)
    first, last = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) == 4 else (1600, 2600)
    lines = subprocess.run([sys.argv[1], str(first), str(last)], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    failures = []
    phases, seasons = {}, {}
    previous = {}
    rate_checks = 0
    for number, line in enumerate(lines):
        kind, kind_type, _, jd_text, minute_text, delta_t_text = line.split()
        kind_type, jd, minute = int(kind_type), float(jd_text), int(minute_text)
        shown = minute / 1440.0 - 0.5
        if kind == "P":
            target = kind_type * math.pi / 2 - math.pi / 2
            truth = jd - elongation_offset(jd, target) / elongation_rate(jd)
            if number % RATE_CHECK_EVERY == 0:
                exact = zero_by_secant(elongation_offset, jd, target)
                rate_checks += 1
                if abs(exact - truth) * 86400 > RATE_CHECK_TOLERANCE:
                    failures.append("%s: one evaluation %.2f s from two" % (line, (exact - truth) * 86400))
            # Each type follows itself by one lunation: none missing, none twice.
            if kind_type in previous and not 29.0 < jd - previous[kind_type] < 30.0:
                failures.append("%s: %.2f days after the last one of its type" % (line, jd - previous[kind_type]))
            previous[kind_type] = jd
            table = phases
        else:
            truth = zero_by_secant(right_ascension_offset, jd, kind_type * math.pi / 2)
            table = seasons
        year = int(2000 + (truth - 2451544.5) / 365.25)
        century = year // 100 * 100
        difference = (jd - truth) * 86400
        delta_t_difference = float(delta_t_text) - ephem.delta_t(truth - EPHEM_EPOCH)
        table.setdefault(century, Figures()).add(difference, delta_t_difference)
        if abs(shown - truth) * 86400 > TOLERANCE:
            failures.append("%s: shown %.0f s from PyEphem" % (line, (shown - truth) * 86400))

    # The span's first and last phase of each type are PyEphem's too.
    finders = [(ephem.next_new_moon, ephem.previous_new_moon), (ephem.next_first_quarter_moon,
               ephem.previous_first_quarter_moon), (ephem.next_full_moon, ephem.previous_full_moon),
               (ephem.next_last_quarter_moon, ephem.previous_last_quarter_moon)]
    start = ephem.Date("%d/1/1" % first)
    end = ephem.Date("%d/1/1" % (last + 1)) if last < 9999 else None
    for kind_type, (following, preceding) in enumerate(finders, 1):
        own = [float(l.split()[3]) for l in lines if l.startswith("P %d " % kind_type)]
        if abs(float(following(start)) + EPHEM_EPOCH - own[0]) * 86400 > TOLERANCE:
            failures.append("type %d: the first phase is not PyEphem's first" % kind_type)
        if end is not None and abs(float(preceding(end)) + EPHEM_EPOCH - own[-1]) * 86400 > TOLERANCE:
            failures.append("type %d: the last phase is not PyEphem's last" % kind_type)

    print("Precise events against PyEphem %s, in seconds (UT): largest and mean difference, count," % ephem.__version__)
    print("and the mean difference of the Delta T models (ours minus PyEphem's).")
    print("%-9s | %-29s | %-29s" % ("century", "moon phases", "equinoxes and solstices"))
    print("%-9s | %6s %6s %6s  %6s | %6s %6s %6s  %6s" % ("", "max", "mean", "n", "dT", "max", "mean", "n", "dT"))
    everything_p, everything_s = Figures(), Figures()
    for century in sorted(set(phases) | set(seasons)):
        p, s = phases.get(century, Figures()), seasons.get(century, Figures())
        print("%-9s | %s | %s" % ("%d-%02d" % (century, 99), p.text(), s.text()))
        for mine, everything in ((p, everything_p), (s, everything_s)):
            everything.count += mine.count
            everything.total += mine.total
            everything.largest = max(everything.largest, mine.largest)
            everything.delta_t += mine.delta_t
    print("%-9s | %s | %s" % ("all", everything_p.text(), everything_s.text()))
    print("(%d phases also checked with two evaluations of PyEphem)" % rate_checks)
    if failures:
        print("\n%d events more than %d s from PyEphem, or out of order:" % (len(failures), TOLERANCE))
        for f in failures[:40]:
            print("  " + f)
        return 1
    print("Every event within %d s of PyEphem in the minute shown." % TOLERANCE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
