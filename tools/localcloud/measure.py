#!/usr/bin/env python3
"""Measures what hostile and crowding callers cost a running localcloud, as a player sees it.

usage: measure.py URL PID chunked|dribble|idle|burst [COUNT]
URL is the one that the server prints as it starts, PID its process id (for its peak memory).
  chunked  sends a body of COUNT MB (200) in chunks, and tells the reply and the server's peak memory
  dribble  holds COUNT connections (48) that send a header line every 2 s, and times a player's request among them
  idle     holds COUNT idle connections (3000), and times a player's request among them
  burst    opens COUNT connections at once (256), each asking once, and tells how many were answered and how fast
"""

import http.client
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


def app_id():
    import json
    import pathlib
    setting = pathlib.Path(__file__).resolve().parents[2] / "content/settings/TapTapServiceSetting.json"
    return json.loads(setting.read_text())["AppId"]


def ask(host, port, timeout=30):
    """Times one plain request of a player, as the game makes it."""
    began = time.monotonic()
    connection = http.client.HTTPConnection(host, port, timeout=timeout)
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
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
