#!/usr/bin/env python3
"""Measures what hostile and crowding callers cost a running localcloud, as a player sees it.

usage: measure.py URL PID chunked|dribble|idle|burst|crowd|bodies|downloads|upload|devices|towers|hold|heads|quick|
                  sums|newcomers|ahead|takeover|folders [COUNT [RATE]]
URL is the one that the server prints as it starts, PID its process id (for its peak memory, which is the most since
it started: measure memory on a fresh server).
The hostile machine calls from 127.0.0.1; "another player", on a machine of his own, from 127.0.0.2.
  chunked    sends a body of COUNT MB (200) in chunks, and tells the reply and the server's peak memory
  dribble    holds COUNT connections (48) that send a header line every 2 s, and times a player's request among them
  idle       holds COUNT idle connections (3000), and times a player's request among them
  burst      opens COUNT connections at once (256), each asking once, and tells how many were answered and how fast
  crowd      holds COUNT connections (1030) that each sent 11 bytes, opens RATE more a second (20; measure.py URL
             PID crowd COUNT RATE), and for 60 s has
             another player call twice a second: how many of his calls were answered, and within 1 s
  bodies     has COUNT callers (200) send a body of 4 MB each at once, from 8 addresses, and tells their replies and
             the server's peak memory, and how long another player's calls took beside them; with RATE "chunked" the
             bodies come in chunks
  downloads  has two slow readers download a file of 32 MB each, and another player one of 16 MB beside them (the
             server needs --player-megabytes 64 for the files)
  upload     uploads a save of COUNT KB (2048) at 32 KB/s, as a slow uplink does, and tells the reply
  towers     has a player's script found a tower at level 20 with 2^31-1 coin, upload the same, enter a sect of force
             2^63-1, enter the rankings of three past cycles, heal its sect at once after a counted blow, and strike
             without a record, with another report's record and 120 times after fetches by id: what each did
  hold       sends one call that names COUNT sects (560000, 32 MB) while another player calls, and times both
  devices    logs in COUNT made-up devices (40) from one machine, each uploading a file of 32 MB with its key, then has
             a new player log in from another and save his first save of 20 KB, as the game does: what was taken,
             what refused and with what, and how much the store holds (its folder is the server's --data); with RATE
             "fill" the devices whose files did not fit first fill the store's last room with smaller ones; a player
             who saved before they came saves again beside him
  heads      has two machines hold COUNT connections each (1) that declare a body of 32 MB and send RATE KB/s of it (0:
             only the head), coming back when turned away, and for 20 s has a third log in ten times a second: how many
             of his logins were answered, and within 1 s
  quick      the runs of heads that ./check makes, 3 s each, head only and at 5 KB/s: fails when a login beside them
             is refused or not answered
  sums       times another player's saves of 1 KB in an empty store, beside COUNT files of 100 bytes (300000) and in
             a store of 992 MB, written straight into the server's store as sent from the hostile machine, and then
             beside a key holder of that machine whose refused saves loop on four connections
  newcomers  has made-up players from COUNT addresses (59), each within its hourly bound, fill the store with files and
             then found their towers and save; then a new player from another machine founds his tower and saves
  ahead      has one player's game send COUNT requests (66000), each with a fresh proof of his key dated RATE seconds
             ahead (3595) and to a function that does not exist (with "served" after RATE, to one that serves him),
             then has another player, who logged in before, make his next calls, log in and retry as his game does,
             and a new player log in: their replies
  takeover   has a player log in by his device, found a tower and save; then another machine logs in with that device
             id and no proof, and tries the key that it got on the player's save (progress 99999) and tower (level 1,
             0 coin): what it got, and whether the player's own key still works and his save and tower stand
  folders    has two data folders of one user log in by the one device id that they share, as the game's folders did
             when the id followed from the machine and the user, each keeping its own key, and each start again
             twice, in turn: the players they get, and whether each start passes
"""

import http.client
import resource
import select
import socket
import sys
import threading
import time
import urllib.parse


def peak_memory(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return line.split(None, 1)[1].strip()
    return "unknown"


def setting():
    import json
    import pathlib
    path = pathlib.Path(__file__).resolve().parents[2] / "content/settings/TapTapServiceSetting.json"
    return json.loads(path.read_text())


def app_id():
    return setting()["AppId"]


def signed():
    """The headers of a signed call, as the game signs it."""
    import hashlib
    now = time.time()
    stamp = f"{int(now)}.{int(now * 1000) % 1000:03d}"
    sign = hashlib.md5((stamp + setting()["AppKey"]).encode()).hexdigest()
    return f"X-LC-Id: {app_id()}\r\nX-LC-Sign: {sign},{stamp}\r\n"


HOSTILE, PLAYER = "127.0.0.1", "127.0.0.2"


def connect(host, port, source=HOSTILE):
    return socket.create_connection((host, port), source_address=(source, 0))


def ask(host, port, timeout=30, source=HOSTILE):
    """Times one plain request of a player, as the game makes it."""
    began = time.monotonic()
    connection = http.client.HTTPConnection(host, port, timeout=timeout, source_address=(source, 0))
    connection.request("GET", "/1.1/date", headers={"X-LC-Id": app_id()})
    status = connection.getresponse().status
    connection.close()
    return status, time.monotonic() - began


def player(host, port):
    try:
        status, seconds = ask(host, port)
        return f"a player's request got {status} in {seconds * 1000:.1f} ms"
    except OSError as error:
        return f"a player's request failed: {error}"


def chunked(host, port, pid, megabytes):
    caller = socket.create_connection((host, port))
    caller.sendall(f"POST /1.1/files/1_Archive HTTP/1.1\r\nHost: {host}\r\nX-LC-Id: {app_id()}\r\n"
                   "Transfer-Encoding: chunked\r\nContent-Type: application/json\r\n\r\n".encode())
    chunk = b"10000\r\n" + b"x" * 0x10000 + b"\r\n"
    sent, reply = 0, b""
    began = time.monotonic()
    try:
        while sent < megabytes << 20:
            if select.select([caller], [], [], 0)[0]:
                reply = caller.recv(4096)
                break
            caller.sendall(chunk)
            sent += 0x10000
        reply = reply or caller.recv(4096)
    except OSError:
        pass
    status = reply.split(b"\r\n", 1)[0].decode() if reply else "no reply"
    print(f"sent {sent >> 20} MB of {megabytes} MB in {time.monotonic() - began:.2f} s; reply: {status}; "
          f"server peak memory (VmHWM): {peak_memory(pid)}")


def dribble(host, port, count):
    callers = []
    for _ in range(count):
        caller = socket.create_connection((host, port))
        caller.sendall(b"POST /1.1/functions/GetGameSetting HTTP/1.1\r\n")
        callers.append(caller)
    stop = threading.Event()

    def keep_dribbling():
        while not stop.wait(2):
            for caller in callers:
                try:
                    caller.sendall(b"X-Slow: 1\r\n")
                except OSError:
                    pass

    thread = threading.Thread(target=keep_dribbling)
    thread.start()
    began = time.monotonic()
    time.sleep(3)
    for _ in range(3):
        print(f"with {count} dribbling connections {player(host, port)}")
        time.sleep(2)
    # The server bounds a head at 10 s however steadily it comes.
    time.sleep(max(0, began + 12 - time.monotonic()))
    closed = 0
    for caller in callers:
        if select.select([caller], [], [], 0)[0]:
            try:
                said = caller.recv(4096)
                closed += not said or said.startswith(b"HTTP/1.1 408")
            except OSError:
                closed += 1
    stop.set()
    thread.join()
    print(f"{closed} of {count} dribbling connections were refused or closed after 12 s of dribbling")


def idle(host, port, count):
    callers = [socket.create_connection((host, port)) for _ in range(count)]
    time.sleep(1)
    for _ in range(3):
        print(f"with {count} idle connections {player(host, port)}")
    del callers


def burst(host, port, count):
    results = []
    start = threading.Barrier(count)

    def one():
        start.wait()
        try:
            results.append(ask(host, port, timeout=10))
        except OSError as error:
            results.append((str(error), 10.0))

    threads = [threading.Thread(target=one) for _ in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    answered = [seconds for status, seconds in results if status == 200]
    print(f"{len(answered)} of {count} callers at once were answered, the slowest in "
          f"{max(answered, default=0) * 1000:.0f} ms")


def crowd(host, port, count, rate=20):
    """One machine holds half-sent connections and keeps opening more, while another player plays."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    held, stop, opened = [], threading.Event(), [0]

    def open_one():
        try:
            caller = connect(host, port)
            caller.setblocking(False)
            caller.send(b"GET / HTTP/")  # 11 bytes, and never the rest
            held.append(caller)
        except OSError:
            pass

    def keep_crowding():
        while not stop.wait(0.05):
            while opened[0] < rate * (time.monotonic() - began):
                open_one()
                opened[0] += 1
            # What the server has closed is closed here too, so that the crowd never runs out of descriptors.
            watch = select.poll()
            by_number = {caller.fileno(): caller for caller in held}
            for number in by_number:
                watch.register(number, select.POLLIN)
            for number, _ in watch.poll(0):
                held.remove(by_number[number])
                by_number[number].close()

    for _ in range(count):
        open_one()
    began = time.monotonic()
    thread = threading.Thread(target=keep_crowding)
    thread.start()
    calls = []
    while time.monotonic() - began < 60:
        try:
            status, seconds = ask(host, port, timeout=10, source=PLAYER)
        except OSError:
            status, seconds = "failed", 10.0
        calls.append((status, seconds))
        time.sleep(0.5)
    stop.set()
    thread.join()
    answered = [seconds for status, seconds in calls if status == 200]
    in_time = [seconds for seconds in answered if seconds <= 1]
    print(f"beside {count} half-sent connections and {rate} new a second from one machine, another player's "
          f"{len(calls)} calls: {len(answered)} answered ({100 * len(answered) / len(calls):.1f} %), "
          f"{len(in_time)} within 1 s ({100 * len(in_time) / len(calls):.1f} %), the slowest in "
          f"{max(answered, default=0) * 1000:.0f} ms")
    print(f"the machine opened {opened[0]} more in {time.monotonic() - began:.0f} s, and held {len(held)} that the "
          "server had not closed at the end")
    for caller in held:
        caller.close()


def bodies(host, port, pid, count, chunked=False, megabytes=4, addresses=8):
    """Many callers send bodies at once, as fast as they can."""
    results = []
    start = threading.Barrier(count)
    piece = b"x" * 0x10000

    def one(number):
        try:
            caller = connect(host, port, f"127.0.1.{1 + number % addresses}")
            start.wait()
            framing = "Transfer-Encoding: chunked" if chunked else f"Content-Length: {megabytes << 20}"
            caller.sendall(f"POST /1.1/files/{number}.zip HTTP/1.1\r\nHost: {host}\r\n{signed()}{framing}\r\n\r\n"
                           .encode())
            for _ in range((megabytes << 20) // len(piece)):
                if select.select([caller], [], [], 0)[0]:
                    break
                caller.sendall(b"10000\r\n" + piece + b"\r\n" if chunked else piece)
            if chunked:
                caller.sendall(b"0\r\n\r\n")
            caller.settimeout(120)
            reply = caller.recv(4096)
            results.append(reply.split(b" ", 2)[1].decode() if reply else "closed")
        except (OSError, IndexError, threading.BrokenBarrierError):
            results.append("failed")

    threads = [threading.Thread(target=one, args=(number,)) for number in range(count)]
    calls = Beside(host, port)
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    calls.stop()
    tally = {status: results.count(status) for status in sorted(set(results))}
    print(f"{count} callers from {addresses} addresses sent {megabytes} MB each at once"
          f"{' in chunks' if chunked else ''}: replies {tally}; "
          f"server peak memory (VmHWM): {peak_memory(pid)}; beside them {calls}")


def upload(host, port, path, size, source=HOSTILE, pace=None, key=""):
    """Sends a file, at `pace` bytes a second if given, and with the proof of `key` if given, and gives the reply's
    status and body."""
    caller = connect(host, port, source)
    proven = f"{PROOF_HEADER}: {proof(key, 'POST', path, b'u' * size)}\r\n" if key else ""
    caller.sendall(f"POST {path} HTTP/1.1\r\nHost: {host}\r\n{signed()}{proven}"
                   f"Content-Length: {size}\r\n\r\n".encode())
    began, sent, step = time.monotonic(), 0, 4096
    try:
        while sent < size and not select.select([caller], [], [], 0)[0]:
            part = min(step, size - sent)
            caller.sendall(b"u" * part)
            sent += part
            if pace:
                time.sleep(max(0, began + sent / pace - time.monotonic()))
    except OSError:
        pass  # The server has refused it: its reply says why.
    caller.settimeout(60)
    reply = b""
    while b"\r\n\r\n" not in reply:
        try:
            got = caller.recv(65536)
        except OSError:
            break
        if not got:
            break
        reply += got
    head, _, body = reply.partition(b"\r\n\r\n")
    length = int(head.split(b"Content-Length: ")[1].split(b"\r\n")[0]) if b"Content-Length: " in head else 0
    while len(body) < length:
        got = caller.recv(65536)
        if not got:
            break
        body += got
    caller.close()
    return (head.split(b" ", 2)[1].decode() if head else "no reply"), body, time.monotonic() - began


def wire():
    """The world's own wire script, whose proof of a key is the game's."""
    import importlib.util
    import pathlib
    path = pathlib.Path(__file__).resolve().parents[2] / "scripts/world-wire.py"
    spec = importlib.util.spec_from_file_location("world_wire", path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


PROOF_HEADER = wire().PROOF_HEADER


def proof(key, method, target, body):
    """The header's value with which a game shows that it holds the key, for this request alone."""
    return wire().proof(key, method, target, body)


def function(host, port, name, request, source, key="", timeout=60):
    """Calls a cloud function as the game does, and gives the HTTP status, the code of the reply's envelope (None
    without one), its record and the key that a login gives."""
    import json
    body = json.dumps({"jsonString": json.dumps(request)}).encode()
    target = f"/1.1/functions/{name}"
    headers = {"X-LC-Id": app_id(), "Content-Type": "application/json"}
    if key:
        headers[PROOF_HEADER] = proof(key, "POST", target, body)
    connection = http.client.HTTPConnection(host, port, timeout=timeout, source_address=(source, 0))
    try:
        connection.request("POST", target, body, headers)
        answer = connection.getresponse()
        text = answer.read()
    finally:
        connection.close()
    if answer.status != 200:
        return answer.status, None, {}, ""
    outer = json.loads(text)
    reply, key = json.loads(outer["result"]), outer.get("accountKey", "")
    if "errorInfo" in reply:
        record = json.loads(reply["result"]) if reply["result"].startswith("{") else {}
        return answer.status, reply["errorInfo"]["errorCode"], record, key
    return answer.status, reply["errorCode"], reply, key


def store_size(pid):
    """The bytes that the server's store holds in its files, and its folder on disk, found from the server's own
    command line."""
    import pathlib
    import sqlite3
    with open(f"/proc/{pid}/cmdline", "rb") as line:
        words = line.read().decode().split("\0")
    folder = pathlib.Path(f"/proc/{pid}/cwd", words[words.index("--data") + 1] if "--data" in words else ".")
    disk = sum(path.stat().st_size for path in folder.iterdir() if path.is_file())
    database = sqlite3.connect(f"file:{folder / 'localcloud.db'}?mode=ro", uri=True)
    files = database.execute("SELECT coalesce(sum(length(content)), 0) FROM files").fetchone()[0]
    database.close()
    return f"{files / (1 << 20):.2f} MB in files, {disk / (1 << 20):.1f} MB on disk"


def devices(host, port, pid, count, fill=False, megabytes=32, kilobytes=20):
    """One machine makes up devices, each filling its player's room; then a new player saves for the first time, and
    one who had saved before saves again."""
    import os
    old = Saver(host, port, f"old-{os.getpid()}")
    first = old.save(kilobytes)
    logins, uploads, refused = {}, {}, []
    began = time.monotonic()
    for number in range(count):
        status, code, record, key = function(host, port, "CreateOrGetSimpleUserInfo",
                                             {"uniqueIdInfo": f"made-up-{os.getpid()}-{number}"}, HOSTILE)
        told = f"{status}" if code is None else f"{status}/{code}"
        logins[told] = logins.get(told, 0) + 1
        if not key:
            continue
        # The archive's name says whose it is, and so whose room it takes.
        path = f"/1.1/files/{record['uid']}_Archive"
        status, _, _ = upload(host, port, path, megabytes << 20, HOSTILE, key=key)
        uploads[status] = uploads.get(status, 0) + 1
        if status != "200":
            refused.append([path, key, 0])
    print(f"from {HOSTILE}, {count} logins with made-up devices in {time.monotonic() - began:.1f} s: "
          f"replies {logins} (HTTP status/the game's code); their uploads of {megabytes} MB each: {uploads}; "
          f"the store then held {store_size(pid)}")
    # Then the devices whose files did not fit fill what room is left, with ever smaller files, each within its own
    # player's bound.
    size, topped, tally = megabytes << 19, 0, {}
    while fill and refused and size >= 4 << 10:
        path, key, kept = refused[0]
        status, _, _ = upload(host, port, path, size, HOSTILE, key=key)
        tally[status] = tally.get(status, 0) + 1
        if status == "200":
            topped += size
            refused[0][2] += 1
            if refused[0][2] == 7:
                refused.pop(0)
        size //= 2
    if tally:
        print(f"they filled the rest with files of {megabytes // 2} MB down to 4 KB: {tally}, {topped >> 10} KB "
              f"taken; the store then held {store_size(pid)}")
    new = Saver(host, port, f"new-{os.getpid()}")
    print(f"a new player's login from {PLAYER}: {new.login}; his first save of {kilobytes} KB: {new.save(kilobytes)}; "
          f"a player who had saved before the devices came ({first}) saves again: {old.save(kilobytes)}; the store "
          f"then held {store_size(pid)}")


class Saver:
    """A player who logs in and saves his cloud save as the game does, from the players' machine."""

    def __init__(self, host, port, login, source=PLAYER):
        self.host, self.port, self.progress, self.source = host, port, 0, source
        status, code, record, self.key = function(host, port, "CreateUser", {"authSource": 1, "authId": login}, source)
        self.login = f"{status}/{code}{'' if self.key else ', without a key'}"
        self.account = record.get("userId")

    def save(self, kilobytes):
        import base64
        import hashlib
        import os
        if not self.key:
            return "not sent"
        save = base64.b64encode(os.urandom(kilobytes << 10)).decode()
        # The game asks what the cloud holds before it uploads, and uploads a save that has got further.
        function(self.host, self.port, "GetGameSaveInfoV2", {"userId": self.account}, self.source, self.key)
        self.progress += 1
        began = time.monotonic()
        status, code, _, _ = function(self.host, self.port, "UploadGameSaveV2",
                                      {"userId": self.account, "hash": hashlib.md5(save.encode()).hexdigest().upper(),
                                       "data": save, "progress": self.progress}, self.source, self.key)
        self.seconds = time.monotonic() - began
        return f"{status}/{code} ({'taken' if status == 200 and code == 0 else 'refused'})"


class Beside:
    """Another player, on a machine of his own, who calls every `interval` seconds until stopped, as the game does
    while something else goes on: how many of his calls were answered, and how long the worst took. He runs in a
    process of his own, so that the callers' threads do not hold him up."""

    def __init__(self, host, port, interval=0.1, call=None):
        import multiprocessing
        context = multiprocessing.get_context("fork")
        self.call = call or (lambda: ask(host, port, timeout=10, source=PLAYER))
        self.interval, self.calls = interval, []
        self.done = context.Event()
        self.results, sender = context.Pipe(duplex=False)
        self.process = context.Process(target=self.run, args=(sender,))
        self.process.start()

    def run(self, sender):
        calls = []
        while not self.done.is_set():
            began = time.monotonic()
            try:
                status, seconds = self.call()
            except OSError:
                status, seconds = "failed", time.monotonic() - began
            calls.append((status, seconds))
            self.done.wait(max(0, began + self.interval - time.monotonic()))
        sender.send(calls)

    def stop(self):
        self.done.set()
        self.calls = self.results.recv()
        self.process.join()

    def __str__(self):
        answered = sorted(seconds for status, seconds in self.calls if status == 200)
        in_time = [seconds for seconds in answered if seconds <= 1]
        total = max(1, len(self.calls))
        middle = answered[len(answered) // 2] if answered else 0
        return (f"another player's {len(self.calls)} calls: {len(answered)} answered, {len(in_time)} within 1 s "
                f"({100 * len(in_time) / total:.1f} %), the middle in {middle * 1000:.0f} ms, the worst in "
                f"{max(answered, default=0) * 1000:.0f} ms")


def timed_login(host, port, device, held={}):
    """Logs in as the game does at its start, with the key that its first login gave it, and gives the HTTP status and
    how long it took."""
    began = time.monotonic()
    status, _, _, key = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": device}, PLAYER,
                                 held.get(device, ""), timeout=10)
    if key:
        held[device] = key
    return status, time.monotonic() - began


def heads(host, port, count, rate=0, seconds=20, megabytes=32):
    """Two machines declare large bodies and send little or nothing of them, coming back whenever they are turned
    away, while a third logs in."""
    import os
    stop, sent, turned = threading.Event(), [0], [0]
    head = (f"POST /1.1/files/held.zip HTTP/1.1\r\nHost: {host}\r\nX-LC-Id: {app_id()}\r\n"
            f"Content-Length: {megabytes << 20}\r\n\r\n").encode()

    def hold(source):
        caller, began, given = None, 0, 0
        while not stop.is_set():
            try:
                if caller is None:
                    caller = connect(host, port, source)
                    caller.setblocking(False)
                    caller.send(head)
                    sent[0] += len(head)
                    began, given = time.monotonic(), 0
                if select.select([caller], [], [], 0.05)[0]:
                    # Turned away, or timed out: it comes back at once.
                    caller.close()
                    caller = None
                    turned[0] += 1
                    continue
                due = int(rate * 1024 * (time.monotonic() - began)) - given
                if due > 0:
                    given += caller.send(b"b" * min(due, 65536))
                    sent[0] += due
            except OSError:
                if caller:
                    caller.close()
                caller = None
        if caller:
            caller.close()

    holders = [threading.Thread(target=hold, args=(source,)) for source in ("127.0.0.1", "127.0.0.3")
               for _ in range(count)]
    for holder in holders:
        holder.start()
    time.sleep(1)
    device = f"heads-{os.getpid()}"
    calls = Beside(host, port, call=lambda: timed_login(host, port, device))
    time.sleep(seconds)
    calls.stop()
    stop.set()
    for holder in holders:
        holder.join()
    print(f"two machines holding {count} connections each that declare {megabytes} MB and send {rate} KB/s of it "
          f"({sent[0]} bytes sent in all, turned away {turned[0]} times), for {seconds} s a third's logins: {calls}")
    return calls


def quick(host, port):
    """The hostile runs that ./check makes, for a few seconds each: it fails when any of the third machine's logins
    beside them is refused or goes unanswered. How fast they are answered is not judged, since a busy machine may be
    slow."""
    refused = 0
    for rate in (0, 5):
        calls = heads(host, port, 1, rate, seconds=3)
        refused += sum(status != 200 for status, _ in calls.calls)
    if refused:
        sys.exit(f"{refused} of the third machine's logins were refused or not answered")
def store_file(pid):
    """The store of the server whose process id is given, from its own command line."""
    import pathlib
    with open(f"/proc/{pid}/cmdline", "rb") as line:
        words = line.read().decode().split("\0")
    return pathlib.Path(f"/proc/{pid}/cwd", words[words.index("--data") + 1] if "--data" in words else ".",
                        "localcloud.db")


def save_times(saver, count=15):
    """The median and the slowest of a player's saves of 1 KB, each timed from its request to its reply."""
    times, outcomes = [], set()
    for _ in range(count):
        outcomes.add(saver.save(1))
        times.append(saver.seconds * 1000)
    times.sort()
    return f"median {times[len(times) // 2]:.1f} ms, slowest {times[-1]:.1f} ms ({', '.join(sorted(outcomes))})"


def sums(host, port, pid, files=300000, megabytes=992):
    """A player's save in an empty store, beside many small files and in a store of nearly a GB; then beside a key
    holder whose saves are refused, sent in a loop on four connections. The store's rows are written straight into
    its file, as a store that has run for long holds them, sent from the hostile machine."""
    import os
    import sqlite3
    saver = Saver(host, port, f"sums-{os.getpid()}")
    print(f"a save of 1 KB in an empty store: {save_times(saver)}")
    database = sqlite3.connect(store_file(pid), timeout=60)
    with database:
        database.executemany("INSERT INTO files (id, name, content, sender) VALUES (?, ?, zeroblob(100), ?)",
                             ((f"small{number:08d}", f"{number}.zip", HOSTILE) for number in range(files)))
    print(f"beside {files} files of 100 bytes: {save_times(saver)}")
    held = database.execute("SELECT coalesce(sum(length(content)), 0) FROM files").fetchone()[0]
    with database:
        database.executemany("INSERT INTO files (id, name, content, sender) VALUES (?, ?, zeroblob(?), ?)",
                             ((f"large{number:08d}", f"large{number}.zip", 1 << 20, HOSTILE)
                              for number in range(((megabytes << 20) - held + (1 << 20) - 1) >> 20)))
    held = database.execute("SELECT coalesce(sum(length(content)), 0) FROM files").fetchone()[0]
    database.close()
    print(f"in a store of {held / (1 << 20):.0f} MB: {save_times(saver)}")
    hostile = Saver(host, port, f"sums-hostile-{os.getpid()}", HOSTILE)
    until, refused = time.monotonic() + 10, []

    def keep_saving():
        while time.monotonic() < until:
            refused.append(hostile.save(1))

    threads = [threading.Thread(target=keep_saving) for _ in range(4)]
    for thread in threads:
        thread.start()
    time.sleep(0.5)
    print(f"beside a key holder who saves in a loop on four connections: {save_times(saver, 10)}")
    for thread in threads:
        thread.join()
    print(f"his saves: {len(refused)} in 10 s, {dict((outcome, refused.count(outcome)) for outcome in set(refused))}")


def newcomers(host, port, pid, addresses=59, megabytes=32):
    """Made-up players from many machines fill the store, each within his own bounds and his machine's hourly bound
    on new players; they found their towers and save their first saves too. Then a new player, on a machine of his
    own, founds his tower and saves, as the game does."""
    import base64
    import hashlib
    import json
    import os

    def log_in(device, source):
        _, code, record, key = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": device}, source)
        if not key:
            return None
        function(host, port, "CreateUser", {"authSource": 0, "authId": device}, source, key)
        return record["uid"], key

    def found(uid, key, source, kilobytes=15):
        sect = {"replaceID": -1, "id": 1, "fixedData": {"menpaiName": "s" * (kilobytes << 10)}, "state": 1,
                "lastAttackedTime": 0}
        status, code, _, _ = function(host, port, "CreateBabelTower",
                                      {"userId": uid, "towerData": {"name": "塔", "coin": 0, "lvl": 1, "define": 0},
                                       "addMenpai": sect}, source, key)
        return f"{status}/{code}"

    def first_save(uid, key, source, kilobytes=20):
        data = base64.b64encode(os.urandom(kilobytes << 10)).decode()
        status, code, _, _ = function(host, port, "UploadGameSave",
                                      {"userId": int(uid), "hash": hashlib.md5(data.encode()).hexdigest().upper(),
                                       "data": data, "progress": 0}, source, key)
        return f"{status}/{code}"

    began, by_address, tally = time.monotonic(), [], {}
    run = os.getpid()
    for address in range(addresses):
        source, logins = f"127.0.3.{address + 1}", []
        for number in range(20):
            login = log_in(f"made-up-{run}-{address}-{number}", source)
            if not login:
                break
            logins.append((*login, source))
        by_address.append(logins)
    # The machines take turns, each of their players uploading a file as large as the store still takes, halving
    # what is refused. A player keeps one file that he never takes up, which his next upload would replace.
    players = [logins[number] for number in range(20) for logins in by_address if number < len(logins)]
    size = megabytes << 20
    for uid, key, source in players:
        while size >= 4 << 10:
            status, _, _ = upload(host, port, f"/1.1/files/{uid}_Archive", size, source, key=key)
            tally[status] = tally.get(status, 0) + 1
            if status == "200":
                break
            size //= 2
        if size < 4 << 10:
            break
    print(f"{len(players)} made-up players from {addresses} addresses filled the store in "
          f"{time.monotonic() - began:.0f} s: uploads {tally}; it then held {store_size(pid)}")
    towers, saves = {}, {}
    for uid, key, source in players:
        told = found(uid, key, source)
        towers[told] = towers.get(told, 0) + 1
        told = first_save(uid, key, source)
        saves[told] = saves.get(told, 0) + 1
    print(f"then each founded his tower: {towers} (HTTP status/the game's code); and saved: {saves}; the store then "
          f"held {store_size(pid)}")
    uid, key = log_in(f"newcomer-{run}", PLAYER)
    print(f"a new player from {PLAYER} founds his tower: {found(uid, key, PLAYER, 4)}; his first save of 20 KB: "
          f"{first_save(uid, key, PLAYER)}")
def proof_at(key, method, target, body, milliseconds):
    """A proof of the key, as the game makes it, but dated at will."""
    import hashlib
    import hmac
    import secrets
    secret = hashlib.sha256(key.encode()).hexdigest()
    nonce = secrets.token_hex(12)
    message = f"{milliseconds}\n{nonce}\n{method}\n{target}\n{hashlib.sha256(body).hexdigest()}"
    digest = hmac.new(secret.encode(), message.encode(), hashlib.sha256).hexdigest()
    return f"{secret[:16]}:{milliseconds}:{nonce}:{digest}"


def login(host, port, device, source, key=""):
    """Start-up's logins by a device: the account's, then the older player's. Gives the account, the player, the key
    that the game then holds and what each login was told."""
    status, code, record, given = function(host, port, "CreateUser", {"authSource": 0, "authId": device}, source, key)
    key = given or key
    account, told = record.get("userId"), [f"{status}/{code}"]
    status, code, record, given = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": device}, source,
                                           key)
    told.append(f"{status}/{code}")
    return account, record.get("uid"), given or key, told


def start(host, port, device, account, key, source):
    """A later start of a game that holds a login: the account's status, then the older player's login."""
    status, code, _, given = function(host, port, "QueryUser", {"userId": account}, source, key)
    key = given or key
    first = f"{status}/{code}"
    # The game goes no further than a refused account status.
    if first != "200/0":
        return None, key, f"{first} (stops)"
    status, code, record, given = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": device}, source,
                                           key)
    passed = status == 200 and code == 1000
    return record.get("uid"), given or key, f"{first}, {status}/{code} ({'passes' if passed else 'stops'})"


def ahead(host, port, count, seconds=3595, served=False):
    """One key's flood of proofs dated an hour ahead, and the other players' calls after it."""
    import json
    import os
    tag = os.getpid()
    _, _, other, _ = login(host, port, f"other-{tag}", PLAYER)
    _, _, flooder, _ = login(host, port, f"flooder-{tag}", HOSTILE)
    body = json.dumps({"jsonString": "{}"}).encode()
    target = "/1.1/functions/" + ("GetGameSetting" if served else "NoSuchFunction")
    connection, tally = None, {}
    began = time.monotonic()
    for number in range(count):
        if connection is None:
            connection = http.client.HTTPConnection(host, port, timeout=30, source_address=(HOSTILE, 0))
        dated = time.time_ns() // 1_000_000 + seconds * 1000
        headers = {"X-LC-Id": app_id(), "Content-Type": "application/json",
                   PROOF_HEADER: proof_at(flooder, "POST", target, body, dated)}
        try:
            connection.request("POST", target, body, headers)
            answer = connection.getresponse()
            answer.read()
            tally[answer.status] = tally.get(answer.status, 0) + 1
            if answer.getheader("Connection", "").lower() == "close":
                connection.close()
                connection = None
        except (OSError, http.client.HTTPException):
            tally["dropped"] = tally.get("dropped", 0) + 1
            connection.close()
            connection = None
    print(f"from {HOSTILE}, {count} requests to {target} with proofs of one key dated {seconds} s ahead in "
          f"{time.monotonic() - began:.1f} s: {tally}")
    status, code, _, _ = function(host, port, "GetGameSetting", {}, PLAYER, other)
    print(f"another player's next call: {status}/{code}; ", end="")
    status, code, _, _ = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": f"other-{tag}"}, PLAYER,
                                  other)
    print(f"his login: {status}/{code}; ", end="")
    status, code, _, _ = function(host, port, "GetGameSetting", {}, PLAYER, other)
    print(f"his game's retry: {status}/{code}; ", end="")
    _, uid, key, told = login(host, port, f"newcomer-{tag}", PLAYER)
    status, code, _, _ = function(host, port, "GetGameSetting", {}, PLAYER, key)
    print(f"a new player's logins: {told}, his next call: {status}/{code}")
    status, code, _, _ = function(host, port, "GetGameSetting", {}, HOSTILE, flooder)
    print(f"the flooder's own next call, dated now: {status}/{code}")


def tower_of(host, port, uid):
    _, _, record, _ = function(host, port, "GetAllTowerData", {"userId": uid, "isNeedAttackInfo": False}, PLAYER)
    tower = record.get("towerData") or {}
    return f"level {tower.get('lvl')}, {tower.get('coin')} coin"


def save_of(host, port, account, key):
    _, code, record, _ = function(host, port, "GetGameSaveInfoV2", {"userId": account}, PLAYER, key)
    return f"progress {record.get('progress')}" if code == 0 else f"code {code}"


def takeover(host, port):
    """A login by a keyed player's device id without his key, and what its key does to him."""
    import base64
    import hashlib
    import os
    device = f"device-{os.getpid()}"
    account, uid, key, _ = login(host, port, device, PLAYER)
    # Founded and built as the game does: a sect of no disciples, then a level and the wheel's coin.
    sect = {"userId": uid, "replaceID": -1, "id": 1, "fixedData": {"menpaiName": "青云", "totalFightValue": 0},
            "state": 1, "lastAttackedTime": 0}
    function(host, port, "CreateBabelTower", {"userId": uid, "towerData": {"name": "塔", "icon": "icon", "coin": 0,
                                                                          "lvl": 1, "define": 0}, "addMenpai": sect},
             PLAYER, key)
    function(host, port, "UpdateBabelTower", {"userId": uid, "towerData": {"name": "塔", "icon": "icon", "coin": 300,
                                                                          "lvl": 2, "define": 0}}, PLAYER, key)
    save = base64.b64encode(os.urandom(1024)).decode()
    digest = hashlib.md5(save.encode()).hexdigest().upper()
    function(host, port, "UploadGameSaveV2", {"userId": account, "hash": digest, "data": save, "progress": 7}, PLAYER,
             key)
    print(f"the player {uid} (account {account}): tower {tower_of(host, port, uid)}, save {save_of(host, port, account, key)}")

    stolen_account, stolen_uid, stolen, told = login(host, port, device, HOSTILE)
    print(f"from {HOSTILE}, the logins with his device id and no proof: {told}, account {stolen_account}, player "
          f"{stolen_uid}, {'a key' if stolen else 'no key'}")
    status, code, _, _ = function(host, port, "UploadGameSaveV2", {"userId": account, "hash": digest, "data": save,
                                                                   "progress": 99999}, HOSTILE, stolen)
    print(f"with that key, his save at progress 99999: {status}/{code}; ", end="")
    status, code, _, _ = function(host, port, "UpdateBabelTower", {"userId": uid, "towerData": {
        "name": "塔", "icon": "icon", "coin": 0, "lvl": 1, "define": 0}}, HOSTILE, stolen)
    print(f"his tower at level 1 and 0 coin: {status}/{code}")
    again, _, state = start(host, port, device, account, key, PLAYER)
    print(f"the player's next start with his key: {state}, player {again}; his tower {tower_of(host, port, uid)}, "
          f"save {save_of(host, port, account, key)}")


def folders(host, port):
    """Two data folders of one user, sharing the device id that followed from the machine and the user."""
    import os
    device = f"shared-{os.getpid()}"
    games = {}
    for name in ("first", "second"):
        account, uid, key, told = login(host, port, device, PLAYER)
        games[name] = [account, uid, key]
        print(f"the {name} folder's first start: logins {told}, account {account}, player {uid}")
    for turn in (1, 2):
        for name, game in games.items():
            uid, game[2], state = start(host, port, device, game[0], game[2], PLAYER)
            print(f"the {name} folder's start {turn + 1}: {state}, player {uid}")


def slow_upload(host, port, kilobytes):
    status, body, seconds = upload(host, port, "/1.1/files/late.zip", kilobytes << 10, PLAYER, 32 << 10)
    print(f"an upload of {kilobytes} KB at 32 KB/s got {status} after {seconds:.1f} s ({body.decode(errors='replace')})")


def downloads(host, port):
    import json
    files = {}
    for name, megabytes in (("large", 32), ("other", 16)):
        status, body, _ = upload(host, port, f"/1.1/files/{name}.zip", megabytes << 20)
        if status != "200":
            sys.exit(f"the {megabytes} MB file was not stored ({status}): start the server with --player-megabytes 64")
        files[name] = "/files/" + json.loads(body)["objectId"]
    readers = []
    for _ in range(2):
        reader = connect(host, port)
        reader.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        reader.sendall(f"GET {files['large']} HTTP/1.1\r\nHost: {host}\r\n\r\n".encode())
        readers.append(reader)
    began, heard = time.monotonic(), [bytearray(), bytearray()]
    for second in (3, 11, 19):
        time.sleep(max(0, began + second - time.monotonic()))
        start = time.monotonic()
        player = http.client.HTTPConnection(host, port, timeout=30, source_address=(PLAYER, 0))
        player.request("GET", files["other"])
        reply = player.getresponse()
        size = len(reply.read())
        player.close()
        print(f"at {second} s, beside two slow readers of 32 MB, another player's download of 16 MB got "
              f"{reply.status} with {size >> 20} MB in {(time.monotonic() - start) * 1000:.0f} ms")
        # The slow readers read a little as they go.
        for number, reader in enumerate(readers):
            if select.select([reader], [], [], 0)[0]:
                heard[number] += reader.recv(4096)
    said = [bytes(first).split(b"\r\n", 1)[0].decode() or "nothing" for first in heard]
    for reader in readers:
        reader.close()
    print(f"the slow readers were told: {said}")


def store_path(pid):
    """The server's store, found from its own command line."""
    import pathlib
    with open(f"/proc/{pid}/cmdline", "rb") as line:
        words = line.read().decode().split("\0")
    folder = pathlib.Path(f"/proc/{pid}/cwd", words[words.index("--data") + 1] if "--data" in words else ".")
    return folder / "localcloud.db"


class TowerPlayer:
    """A player of the tower mode, whose calls come with the key that his login gave him."""

    def __init__(self, host, port, device, source=HOSTILE):
        self.host, self.port, self.source = host, port, source
        _, code, record, self.key = function(host, port, "CreateOrGetSimpleUserInfo", {"uniqueIdInfo": device}, source)
        self.uid = record.get("uid", "")

    def call(self, name, request):
        _, code, record, _ = function(self.host, self.port, name, request, self.source, self.key)
        return code, record

    def tower(self):
        code, record = self.call("GetAllTowerData", {"userId": self.uid, "isNeedAttackInfo": True})
        tower, sects = record.get("towerData") or {}, record.get("menpaiDataList") or []
        return (f"coin {tower.get('coin')}, level {tower.get('lvl')}, formations {tower.get('define')}, sect states "
                f"{[sect['state'] for sect in sects]}")


def sect(uid, force, sect_id=1, state=1, attacked_at=0):
    fixed = {"menpaiName": "青云", "friarCount": 1, "recordFriars": [{"typePeriod": 0, "count": 1}],
             "totalFightValue": force}
    return {"userId": uid, "replaceID": -1, "id": sect_id, "fixedData": fixed, "state": state,
            "lastAttackedTime": attacked_at}


def strike(attacker, victim, left, index, record=True):
    """A battle report of the attacker on the victim's sect 1, which it leaves dying."""
    import json
    now = int(time.time())
    info = {"index": index, "id": attacker.uid, "icon": "", "name": "", "time": now, "result": "失败", "version": 0}
    return {"origin": {"userId": attacker.uid, "towerData": None, "menpaiId": 1, "newState": 2,
                       "lastAttackedTime": now},
            "target": {"userId": victim.uid, "towerData": {"name": "", "icon": "", "coin": left[0], "lvl": left[1],
                                                          "define": left[2]},
                       "menpaiId": 1, "newState": 4, "lastAttackedTime": now},
            "attackInfo": json.dumps(info) if record else None, "eventData": "{}"}


def towers(host, port, pid):
    """Claimed figures, heals and blows without a record or a look, as a hostile player's script sends them."""
    import os
    import sqlite3
    tag = os.getpid()
    owner, striker = TowerPlayer(host, port, f"owner-{tag}"), TowerPlayer(host, port, f"striker-{tag}")
    code, _ = owner.call("CreateBabelTower", {"userId": owner.uid, "towerData": {"name": "塔", "icon": "",
                                              "coin": 2**31 - 1, "lvl": 20, "define": 2},
                                              "addMenpai": sect(owner.uid, 1000)})
    print(f"a tower founded at level 20 with {2**31 - 1} coin and 2 formations: {code}; it stands at {owner.tower()}")
    code, _ = owner.call("UpdateBabelTower", {"userId": owner.uid, "towerData": {"name": "塔", "icon": "",
                                                                             "coin": 2**31 - 1, "lvl": 20,
                                                                             "define": 2}})
    print(f"an upload of level 20 with {2**31 - 1} coin: {code}; it stands at {owner.tower()}")
    code, _ = owner.call("AddOrReplaceMenpai", sect(owner.uid, 2**63 - 1, 2))
    print(f"a sect of one disciple and force 2^63-1: {code}; the tower holds "
          f"{len(owner.call('GetAllTowerData', {'userId': owner.uid, 'isNeedAttackInfo': True})[1]['menpaiDataList'])}"
          f" sects")

    # The world began three cycles ago. Whatever it took to get there, the tower is at its top now.
    store = sqlite3.connect(store_path(pid))
    start, days = store.execute("SELECT rank_start, rank_days FROM world").fetchone()
    store.execute("UPDATE world SET rank_start = ?", (start - 3 * days * 86400,))
    store.commit()
    for lvl in range(2, 21):
        owner.call("UpdateBabelTower", {"userId": owner.uid, "towerData": {"name": "塔", "icon": "", "coin": 0,
                                                                           "lvl": lvl, "define": 0}})
    for cycle in range(3):
        code, _ = owner.call("UpLoadEnterRankData", {"userId": owner.uid, "towerData": {"name": "塔", "icon": "",
                                                     "coin": 0, "lvl": 20, "define": 0}, "menpaiTotalForce": 1,
                                                     "cycle": cycle, "soaredAt": start + (cycle - 3) * days * 86400})
        print(f"a rank entry for the past cycle {cycle}, dated at its first second, from a tower at {owner.tower()}: "
              f"{code}; rows in that cycle: "
              f"{store.execute('SELECT count(*) FROM rankings WHERE cycle = ?', (cycle,)).fetchone()[0]}")
    store.execute("UPDATE world SET rank_start = ?", (start,))
    store.commit()

    # A blow that leaves the owner's sect dying, and the owner's heal as soon as he has seen it.
    owner.call("UpdateBabelTower", {"userId": owner.uid, "towerData": {"name": "塔", "icon": "", "coin": 800,
                                                                       "lvl": 20, "define": 0}})
    striker.call("CreateBabelTower", {"userId": striker.uid, "towerData": {"name": "袭", "icon": "", "coin": 0,
                                      "lvl": 1, "define": 0}, "addMenpai": sect(striker.uid, 1000)})
    striker.call("SeekMatchUser", {"count": 20})
    striker.call("GetAllTowerData", {"userId": owner.uid, "isNeedAttackInfo": False})
    counted_index = time.time_ns()
    code, _ = striker.call("ReportMenPaiBattleResult", strike(striker, owner, [700, 19, 0], counted_index))
    print(f"a counted blow: {code}; the struck tower stands at {owner.tower()}")
    code, _ = owner.call("UpLoadAllMenpaiState", {"userId": owner.uid, "menpaiDataList": [
        {"id": 1, "state": 1, "lastAttackedTime": int(time.time())}]})
    print(f"the owner's upload of his struck sect as whole again: {code}; it stands at {owner.tower()}")

    # Blows without a record, with another's record, and after fetches by id that the wheel never offered.
    for what, record, index in (("no record", False, time.time_ns()), ("another report's record", True,
                                                                          counted_index)):
        striker.call("SeekMatchUser", {"count": 20})
        striker.call("GetAllTowerData", {"userId": owner.uid, "isNeedAttackInfo": False})
        code, _ = striker.call("ReportMenPaiBattleResult", strike(striker, owner, [600, 18, 0], index, record))
        print(f"a blow with {what}: {code}; the tower stands at {owner.tower()}")
    began, counted = time.monotonic(), 0
    coin = owner.call("GetAllTowerData", {"userId": owner.uid, "isNeedAttackInfo": False})[1]["towerData"]["coin"]
    for number in range(120):
        striker.call("GetAllTowerData", {"userId": owner.uid, "isNeedAttackInfo": False})
        tower = striker.call("GetAllTowerData", {"userId": owner.uid, "isNeedAttackInfo": False})[1]["towerData"]
        code, _ = striker.call("ReportMenPaiBattleResult",
                               strike(striker, owner, [max(tower["coin"] - 1, 0), tower["lvl"], 0],
                                      time.time_ns() + number))
        counted += code == 1000
    print(f"120 blows, each after a fetch by id and none after a spin: {counted} counted in "
          f"{time.monotonic() - began:.1f} s; coin {coin} became "
          f"{owner.call('GetAllTowerData', {'userId': owner.uid, 'isNeedAttackInfo': False})[1]['towerData']['coin']}")


def hold(host, port, count):
    """One call that names COUNT sects, and another player's calls meanwhile."""
    import json
    import os
    holder, other = TowerPlayer(host, port, f"holder-{os.getpid()}"), TowerPlayer(host, port, f"other-{os.getpid()}",
                                                                               PLAYER)
    holder.call("CreateBabelTower", {"userId": holder.uid, "towerData": {"name": "塔", "icon": "", "coin": 0,
                                     "lvl": 1, "define": 0}, "addMenpai": sect(holder.uid, 1000)})
    entries = [{"id": 1, "state": 1, "lastAttackedTime": 0}] * count
    # Made before it is timed, so that the script's own work holds nobody.
    body = json.dumps({"jsonString": json.dumps({"userId": holder.uid, "menpaiDataList": entries})}).encode()
    size = len(body)
    target = "/1.1/functions/UpLoadAllMenpaiState"
    headers = {"X-LC-Id": app_id(), "Content-Type": "application/json",
               PROOF_HEADER: proof(holder.key, "POST", target, body)}
    told = {}

    def held():
        began = time.monotonic()
        connection = http.client.HTTPConnection(host, port, timeout=60, source_address=(HOSTILE, 0))
        connection.request("POST", target, body, headers)
        answer = connection.getresponse()
        reply = json.loads(json.loads(answer.read())["result"])
        connection.close()
        told["reply"] = f"{reply['errorInfo']['errorCode']} in {(time.monotonic() - began) * 1000:.0f} ms"

    caller = threading.Thread(target=held)
    caller.start()
    waits = []
    while caller.is_alive():
        began = time.monotonic()
        other.call("GetAllTowerData", {"userId": other.uid, "isNeedAttackInfo": False})
        waits.append(time.monotonic() - began)
        time.sleep(0.01)
    caller.join()
    print(f"a call naming {count} sects ({size / (1 << 20):.0f} MB) was answered {told['reply']}; another player's "
          f"{len(waits)} calls meanwhile took {max(waits) * 1000:.0f} ms at most")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    address = urllib.parse.urlsplit(sys.argv[1])
    host, port, pid, what = address.hostname, address.port, sys.argv[2], sys.argv[3]
    count = int(sys.argv[4]) if len(sys.argv) > 4 else None
    if what == "chunked":
        chunked(host, port, pid, count or 200)
    elif what == "dribble":
        dribble(host, port, count or 48)
    elif what == "idle":
        idle(host, port, count or 3000)
    elif what == "burst":
        burst(host, port, count or 256)
    elif what == "crowd":
        crowd(host, port, count or 1030, int(sys.argv[5]) if len(sys.argv) > 5 else 20)
    elif what == "bodies":
        bodies(host, port, pid, count or 200, len(sys.argv) > 5 and sys.argv[5] == "chunked")
    elif what == "downloads":
        downloads(host, port)
    elif what == "upload":
        slow_upload(host, port, count or 2048)
    elif what == "towers":
        towers(host, port, pid)
    elif what == "hold":
        hold(host, port, count or 560_000)
    elif what == "ahead":
        ahead(host, port, count or 66000, int(sys.argv[5]) if len(sys.argv) > 5 else 3595,
              len(sys.argv) > 6 and sys.argv[6] == "served")
    elif what == "takeover":
        takeover(host, port)
    elif what == "folders":
        folders(host, port)
    elif what == "devices":
        devices(host, port, pid, count or 40, len(sys.argv) > 5 and sys.argv[5] == "fill")
    elif what == "quick":
        quick(host, port)
    elif what == "heads":
        heads(host, port, count or 1, int(sys.argv[5]) if len(sys.argv) > 5 else 0)
    elif what == "sums":
        sums(host, port, pid, count or 300000)
    elif what == "newcomers":
        newcomers(host, port, pid, count or 59)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
