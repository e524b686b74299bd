"""jahrweiser-export's calendar files on a real CalDAV server: Debian's Radicale on 127.0.0.1
(no authentication, its storage in a temporary folder), the events uploaded one by one with
python3-caldav as a calendar program does. Two regions live in one calendar, a second upload
changes no count, a new upload for the same place with another mode replaces the sun events,
and a time-range query returns the events the files hold for that range, the zero-length moon
phases and season begins among them.

    export_caldav_check.py PATH/TO/jahrweiser-export

Exits with 77 (skipped) when Radicale or python3-caldav is not installed.
"""

import datetime as dt
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
try:
    import caldav
    from icalendar import Calendar
except ImportError as missing:  # pragma: no cover - a setup fault
    print(f"skipped: {missing} (python3-caldav and python3-icalendar, installed by scripts/setup.sh)")
    sys.exit(SKIP)

TOOL = None
UTC = dt.timezone.utc
BY, BE = 2, 8
GESETZLICH = "Gesetzlicher Feiertag"
UPLOADED = {}  # UID -> the event last uploaded with it


def radicale_command():
    """The server as Debian installs it; None when it is missing."""
    try:
        import radicale  # noqa: F401 - only asks whether it is there
    except ImportError:
        return None
    return [sys.executable, "-m", "radicale"]


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """Radicale in its own process group, ended on every way out."""

    def __init__(self, command, folder):
        self.folder = folder
        self.process = None
        self.command = command

    def start(self):
        config = os.path.join(self.folder, "config")
        for attempt in range(5):
            self.port = free_port()
            with open(config, "w", encoding="utf-8") as f:
                f.write(f"[server]\nhosts = 127.0.0.1:{self.port}\n"
                        "[auth]\ntype = none\n"
                        f"[storage]\nfilesystem_folder = {os.path.join(self.folder, 'collections')}\n"
                        "[rights]\ntype = owner_only\n"
                        "[logging]\nlevel = warning\n")
            log = open(os.path.join(self.folder, f"radicale{attempt}.log"), "wb")
            self.process = subprocess.Popen(self.command + ["--config", config], stdout=log, stderr=log,
                                            stdin=subprocess.DEVNULL, start_new_session=True,
                                            env=dict(os.environ, HOME=self.folder, XDG_CONFIG_HOME=self.folder))
            log.close()
            deadline = time.monotonic() + 20
            while time.monotonic() < deadline and self.process.poll() is None:
                try:
                    socket.create_connection(("127.0.0.1", self.port), timeout=0.5).close()
                    return
                except OSError:
                    time.sleep(0.1)
            self.stop()  # the port was taken meanwhile, or it did not start: once more
        raise RuntimeError("Radicale did not start: " + open(os.path.join(self.folder, "radicale4.log")).read())

    def stop(self):
        if self.process is None or self.process.poll() is not None:
            return
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
            self.process.wait(timeout=10)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(self.process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.process.wait()


def export(work, name, args, region):
    """The calendar file of the tool for the settings Region, as bytes."""
    config = os.path.join(work, "config-" + name)
    os.makedirs(os.path.join(config, "Fendrach"))
    with open(os.path.join(config, "Fendrach", "Jahrweiser.conf"), "w", encoding="utf-8") as f:
        f.write(f"[1.0]\nRegion={region}\n")
    env = dict(os.environ, XDG_CONFIG_HOME=config, HOME=config, SOURCE_DATE_EPOCH="1700000000")
    done = subprocess.run([TOOL] + args + ["--format", "ics", "--output", "-"], env=env, capture_output=True,
                          timeout=120)
    if done.returncode != 0:
        raise AssertionError(f"{args}: exit {done.returncode}: {done.stderr.decode()}")
    return done.stdout


def single_events(data):
    """Each event of a file as a calendar resource of its own, as a CalDAV server keeps them."""
    calendar = Calendar.from_ical(data)
    for event in calendar.walk("VEVENT"):
        one = Calendar()
        for name in ("version", "prodid"):
            one.add(name, calendar.get(name))
        one.add_component(event)
        yield str(event.get("uid")), one.to_ical().decode("utf-8")


def as_utc(value):
    """DTSTART/DTEND of an event as an instant (a date as its midnight in UTC)."""
    if isinstance(value, dt.datetime):
        return value.astimezone(UTC)
    return dt.datetime.combine(value, dt.time(0), tzinfo=UTC)


def in_range(event, start, end):
    """Whether the event overlaps [start, end) as RFC 4791 counts it (a moment at its instant)."""
    begin = as_utc(event.get("dtstart").dt)
    if event.get("dtend") is not None:
        finish = as_utc(event.get("dtend").dt)
    else:
        finish = begin + event.get("duration").dt
    if finish == begin:
        return start <= begin < end
    return begin < end and finish > start


class CalDavUpload(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # In memory where the system has it: the server syncs every change to its disk.
        memory = "/dev/shm" if os.path.isdir("/dev/shm") and os.access("/dev/shm", os.W_OK) else None
        cls.tmp = tempfile.mkdtemp(prefix="jahrweiser-caldav-", dir=memory)
        cls.server = Server(COMMAND, cls.tmp)
        try:
            cls.server.start()
            client = caldav.DAVClient(url=f"http://127.0.0.1:{cls.server.port}/", username="jahrweiser",
                                      password="ohne")
            cls.calendar = client.principal().make_calendar(name="Jahrweiser", cal_id="jahrweiser")
            cls.files = {
                "bayern": export(cls.tmp, "bayern", ["--year", "2025"], BY),
                "berlin": export(cls.tmp, "berlin", ["--year", "2025", "--region", "berlin"], BY),
                "sonne": export(cls.tmp, "sonne", ["--year", "2025", "--nur", "sonne", "--ort", "berlin"], BY),
                "daemmerung": export(cls.tmp, "daemmerung", ["--year", "2025", "--nur", "sonne", "--ort", "berlin",
                                                              "--modus", "daemmerung", "--sonne-ganztags"], BY),
            }
        except BaseException:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def upload(self, name, month=None):
        """The events of a file (of one month of 2025 only, for the many sun events)."""
        for uid, text in single_events(self.files[name]):
            event = Calendar.from_ical(text).walk("VEVENT")[0]
            if month is not None and as_utc(event.get("dtstart").dt).month != month:
                continue
            self.calendar.save_event(text)
            UPLOADED[uid] = event

    def on_server(self):
        return {str(Calendar.from_ical(e.data).walk("VEVENT")[0].get("uid")): e for e in self.calendar.events()}

    def test_a_regions_coexist_and_a_second_upload_changes_nothing(self):
        bayern = dict(single_events(self.files["bayern"]))
        berlin = dict(single_events(self.files["berlin"]))
        self.upload("bayern")
        self.assertEqual(set(self.on_server()), set(bayern))
        self.upload("berlin")
        after_both = self.on_server()
        # Each region's legal holidays, the days named alike in both once.
        self.assertEqual(set(after_both), set(bayern) | set(berlin))
        legal = {}
        for uid, event in after_both.items():
            component = Calendar.from_ical(event.data).walk("VEVENT")[0]
            if str(component.get("categories").cats[0]) == GESETZLICH:
                legal.setdefault(str(component.get("description")), set()).add(str(component.get("summary")))
        self.assertIn("Fronleichnam", legal["Gesetzlicher Feiertag in Bayern"])
        self.assertIn("Weltfrauentag", legal["Gesetzlicher Feiertag in Berlin"])
        self.assertIn("Neujahr", legal["Gesetzlicher Feiertag in Bayern"])
        self.assertIn("Neujahr", legal["Gesetzlicher Feiertag in Berlin"])
        # Uploading a file again replaces its events.
        self.upload("bayern")
        self.assertEqual(set(self.on_server()), set(after_both))

    def test_b_sun_of_another_mode_replaces_the_sun_of_the_place(self):
        before = set(self.on_server())
        self.assertEqual(len(dict(single_events(self.files["sonne"]))), 365)
        self.upload("sonne", month=3)
        with_sun = self.on_server()
        march = {f"sonne-202503{day:02}-berlin@jahrweiser" for day in range(1, 32)}
        self.assertEqual(set(with_sun), before | march)
        self.upload("daemmerung", month=3)
        after = self.on_server()
        self.assertEqual(set(after), set(with_sun))
        day = Calendar.from_ical(after["sonne-20250321-berlin@jahrweiser"].data).walk("VEVENT")[0]
        self.assertTrue(str(day.get("summary")).startswith("Bürgerliche Dämmerung "))
        self.assertEqual(day.get("dtstart").dt, dt.date(2025, 3, 21))

    def test_c_a_time_range_returns_the_events_of_the_range(self):
        start = dt.datetime(2025, 3, 18, tzinfo=UTC)
        end = dt.datetime(2025, 4, 1, tzinfo=UTC)
        expected = {uid for uid, event in UPLOADED.items() if in_range(event, start, end)}
        found = set()
        for event in self.calendar.date_search(start=start, end=end, expand=False):
            found.add(str(Calendar.from_ical(event.data).walk("VEVENT")[0].get("uid")))
        self.assertEqual(found, expected)
        # Among them the moments: spring begins on 20 March and the new moon of 29 March.
        self.assertIn("jahreszeit0-2025@jahrweiser", found)
        self.assertIn("mond1-20250329@jahrweiser", found)
        # The all-day sun of 18 to 31 March.
        self.assertEqual(len([u for u in found if u.startswith("sonne-")]), 14)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    TOOL = sys.argv.pop(1)
    COMMAND = radicale_command()
    if COMMAND is None:
        print("skipped: Radicale is not installed (Debian package radicale, installed by scripts/setup.sh)")
        sys.exit(SKIP)
    # Ended from outside (a test timeout): the server goes with this process.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    unittest.main(verbosity=1)
