#!/usr/bin/env python3
"""Measures what hostile and crowding callers cost a running localcloud, as a player sees it.

usage: measure.py URL PID chunked|dribble|idle|burst|crowd|bodies|downloads|upload|devices|ahead|takeover|folders
                  [COUNT [RATE]]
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
             the server's peak memory; with RATE "chunked" the bodies come in chunks
  downloads  has two slow readers download a file of 32 MB each, and another player one of 16 MB beside them (the
             server needs --player-megabytes 64 for the files)
  upload     uploads a save of COUNT KB (2048) at 32 KB/s, as a slow uplink does, and tells the reply
  devices    logs in COUNT made-up devices (40) from one machine, each uploading a file of 32 MB with its key, then has
             a new player log in from another and save his first save of 20 KB, as the game does: what was taken,
             what refused and with what, and how much the store holds (its folder is the server's --data); with RATE
             "fill" the devices whose files did not fit first fill the store's last room with smaller ones; a player
             who saved before they came saves again beside him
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
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    tally = {status: results.count(status) for status in sorted(set(results))}
    print(f"{count} callers from {addresses} addresses sent {megabytes} MB each at once"
          f"{' in chunks' if chunked else ''}: replies {tally}; "
          f"server peak memory (VmHWM): {peak_memory(pid)}")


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


def function(host, port, name, request, source, key=""):
    """Calls a cloud function as the game does, and gives the HTTP status, the code of the reply's envelope (None
    without one), its record and the key that a login gives."""
    import json
    body = json.dumps({"jsonString": json.dumps(request)}).encode()
    target = f"/1.1/functions/{name}"
    headers = {"X-LC-Id": app_id(), "Content-Type": "application/json"}
    if key:
        headers[PROOF_HEADER] = proof(key, "POST", target, body)
    connection = http.client.HTTPConnection(host, port, timeout=60, source_address=(source, 0))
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

    def __init__(self, host, port, login):
        self.host, self.port, self.progress = host, port, 0
        status, code, record, self.key = function(host, port, "CreateUser", {"authSource": 1, "authId": login}, PLAYER)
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
        function(self.host, self.port, "GetGameSaveInfoV2", {"userId": self.account}, PLAYER, self.key)
        self.progress += 1
        status, code, _, _ = function(self.host, self.port, "UploadGameSaveV2",
                                      {"userId": self.account, "hash": hashlib.md5(save.encode()).hexdigest().upper(),
                                       "data": save, "progress": self.progress}, PLAYER, self.key)
        return f"{status}/{code} ({'taken' if status == 200 and code == 0 else 'refused'})"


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
    sect = {"userId": uid, "replaceID": -1, "id": 1, "fixedData": {"menpaiName": "青云", "totalFightValue": 1000},
            "state": 1, "lastAttackedTime": 0}
    function(host, port, "CreateBabelTower", {"userId": uid, "towerData": {"name": "塔", "icon": "icon", "coin": 300,
                                                                          "lvl": 5, "define": 0}, "addMenpai": sect},
             PLAYER, key)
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
    elif what == "ahead":
        ahead(host, port, count or 66000, int(sys.argv[5]) if len(sys.argv) > 5 else 3595,
              len(sys.argv) > 6 and sys.argv[6] == "served")
    elif what == "takeover":
        takeover(host, port)
    elif what == "folders":
        folders(host, port)
    elif what == "devices":
        devices(host, port, pid, count or 40, len(sys.argv) > 5 and sys.argv[5] == "fill")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
