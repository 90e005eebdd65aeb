#!/usr/bin/env python3
"""What `scripts/world` does at the wire, beside the games that it drives: a player's attack between its look at the
victim's tower and its report, and the calls and reports that the backend must refuse.

usage: world-wire.py WORLD URL SETTINGS look ATTACKER VICTIM
       world-wire.py WORLD URL SETTINGS battle ATTACKER VICTIM COIN LEVELS
       world-wire.py WORLD URL SETTINGS refused ATTACKER VICTIM
       world-wire.py WORLD URL SETTINGS intruder NAME MODEL
       world-wire.py WORLD URL SETTINGS stranger - VICTIM
       world-wire.py WORLD URL SETTINGS forger ATTACKER VICTIM THIRD
       world-wire.py WORLD URL SETTINGS flood ATTACKER VICTIM
       world-wire.py WORLD URL SETTINGS crowd - PLAYER CONNECTIONS SECONDS

WORLD is the folder of the world: the store in WORLD/server and each player's data folder WORLD/NAME, on the device
"device-NAME". A player acts with the key that its game keeps, proving it as its game does. `look` fetches the victim's
tower as a battle does; `battle` reports a battle that takes COIN coin and LEVELS levels from the tower that the last
look saw, and checks that the victim's tower as it stands lost them; `refused` sends reports that raise the victim, take
too much or heal its sect, and calls in the victim's name, and checks that each is refused and that the store is
unchanged.

The rest is a hostile machine on the players' network, at its own address. `intruder` logs in a device that no game
plays and founds its tower, with a copy of MODEL's sect (or a bare one, for "-"): a key holder whose calls a script
makes. `stranger` sends, without a key, reports from made-up attackers, rank entries and gift codes for made-up ids and
a tower for nobody; `forger` reports in THIRD's name, with a record that names THIRD, and on THIRD without a look;
`flood` sends many reports off one look, more looks and reports than a player's day of spins, and more sects than a
tower holds. Each must be refused, or bounded, and leave the store as the rules say. `crowd` holds CONNECTIONS half-sent
connections and opens 20 more a second for SECONDS, while PLAYER's key calls from the players' address: at least 99 in
100 of them must be answered within 1 s.
"""

import hashlib
import hmac
import http.client
import json
import secrets
import shlex
import sqlite3
import sys
import time
import socket

PROOF_HEADER = "X-Yunxiu-Proof"
# Another machine on the players' network: loopback has room for many.
HOSTILE_ADDRESS = "127.0.0.3"
SUCCESS, REPORT_REFUSED, NOT_YOUR_PLAYER, NOT_YOUR_ACCOUNT = 1000, 6002, 6003, 403
MOST_BATTLE_COIN = 400  # Four times the battle coin of the shipped tables.


def proof(key, method, target, body):
    """The header with which a game shows that it holds the key, for this request alone (see RequestProof)."""
    secret = hashlib.sha256(key.encode()).hexdigest()
    milliseconds, nonce = time.time_ns() // 1_000_000, secrets.token_hex(12)
    message = f"{milliseconds}\n{nonce}\n{method}\n{target}\n{hashlib.sha256(body).hexdigest()}"
    digest = hmac.new(secret.encode(), message.encode(), hashlib.sha256).hexdigest()
    return f"{secret[:16]}:{milliseconds}:{nonce}:{digest}"


class World:
    def __init__(self, folder, url, settings):
        self.folder, self.url = folder, url
        with open(settings, encoding="utf-8") as file:
            self.app_id = json.load(file)["AppId"]
        self.db = sqlite3.connect(f"{folder}/server/localcloud.db", timeout=10)

    def preference(self, name, key):
        """A text of the player's preferences, as its game wrote them."""
        with open(f"{self.folder}/{name}/preferences", encoding="utf-8") as file:
            for line in file:
                parts = shlex.split(line)
                if len(parts) == 3 and parts[0] == "s" and parts[1] == key:
                    return parts[2]
        return ""

    def uid(self, name):
        row = self.db.execute("SELECT id FROM players WHERE device_id = ?", (f"device-{name}",)).fetchone()
        if not row:
            sys.exit(f"world-wire: {name} has no player")
        return str(row[0])

    def call(self, function, request, key, source=""):
        """Calls a cloud function as a game does, and gives the envelope: (code, result) of either protocol. `source`
        is the address that the call comes from, when it is not the players' own."""
        headers = {"X-LC-Id": self.app_id, "Content-Type": "application/json"}
        body = json.dumps({"jsonString": json.dumps(request, ensure_ascii=False)}).encode()
        target = f"/1.1/functions/{function}"
        if key:
            headers[PROOF_HEADER] = proof(key, "POST", target, body)
        host, port = self.url.split("//")[1].split(":")
        connection = http.client.HTTPConnection(host, int(port), timeout=10,
                                                source_address=(source, 0) if source else None)
        try:
            connection.request("POST", target, body, headers)
            answer = connection.getresponse()
            text = answer.read()
        finally:
            connection.close()
        if answer.status != 200:
            return answer.status, ""
        reply = json.loads(json.loads(text)["result"])
        if "errorInfo" in reply:
            return reply["errorInfo"]["errorCode"], reply.get("result", "")
        return reply["errorCode"], reply

    def key(self, name):
        """The key that the player's game keeps, or that the intruder's login gave it."""
        return self.seen().get("keys", {}).get(name) or self.preference(name, "Tarn.LoginKey")

    def tower(self, name):
        row = self.db.execute("SELECT coin, lvl, formations FROM towers WHERE user_id = ?", (self.uid(name),)).fetchone()
        return list(row)

    def sect(self, name):
        return self.db.execute("SELECT id FROM tower_sects WHERE user_id = ? ORDER BY rowid", (self.uid(name),)).fetchone()[0]

    def dump(self):
        """All that a player's call may change."""
        queries = ["SELECT * FROM towers ORDER BY user_id", "SELECT * FROM tower_sects ORDER BY user_id, id",
                   "SELECT * FROM tower_attacks ORDER BY user_id, number", "SELECT * FROM tower_losses ORDER BY 1",
                   "SELECT * FROM saves ORDER BY 1, 2", "SELECT count(*) FROM files", "SELECT * FROM redemptions",
                   "SELECT * FROM rankings", "SELECT id, archive_id, archive_count FROM players ORDER BY id"]
        return [self.db.execute(query).fetchall() for query in queries]

    def state_file(self):
        return f"{self.folder}/wire.json"

    def seen(self):
        try:
            with open(self.state_file(), encoding="utf-8") as file:
                return json.load(file)
        except FileNotFoundError:
            return {}


def battle_report(world, attacker, victim, left, state, attacked_at):
    index = time.time_ns() // 1000
    record = {"index": index, "id": world.uid(attacker), "icon": "", "name": f"{attacker}塔", "time": int(time.time()),
              "result": "失败，通天塔等级降低: 1", "version": 0}
    return {"origin": {"userId": world.uid(attacker), "towerData": None, "menpaiId": world.sect(attacker),
                       "newState": 2, "lastAttackedTime": int(time.time())},
            "target": {"userId": world.uid(victim),
                       "towerData": {"name": f"{victim}塔", "icon": "", "coin": left[0], "lvl": left[1],
                                     "define": left[2]},
                       "menpaiId": world.sect(victim), "newState": state, "lastAttackedTime": attacked_at},
            "attackInfo": json.dumps(record, ensure_ascii=False), "eventData": "{}"}


def look(world, attacker, victim, quiet=False, source=""):
    # A look is what the wheel offered: a spin matches towers, and the battle fetches the one that it strikes.
    code, result = world.call("SeekMatchUser", {"count": 20}, world.key(attacker), source)
    if code != SUCCESS or world.uid(victim) not in [tower["userId"] for tower in json.loads(result)["towerDataList"]]:
        sys.exit(f"world-wire: the wheel did not offer {victim}'s tower to {attacker} ({code})")
    code, result = world.call("GetAllTowerData", {"userId": world.uid(victim), "isNeedAttackInfo": False},
                              world.key(attacker), source)
    if code != SUCCESS:
        sys.exit(f"world-wire: {attacker}'s look at {victim}'s tower was answered with {code}")
    tower = json.loads(result)["towerData"]
    seen = world.seen()
    seen[f"{attacker}>{victim}"] = [tower["coin"], tower["lvl"], tower["define"]]
    write_seen(world, seen)
    if not quiet:
        print(f"{attacker} sees {victim}'s tower at {tower['coin']} coin, level {tower['lvl']}")


def battle(world, attacker, victim, coin, levels):
    seen = world.seen().pop(f"{attacker}>{victim}")
    take = [min(coin, seen[0]), min(levels, seen[1] - 1)]
    left = [seen[0] - take[0], seen[1] - take[1], seen[2]]
    before = world.tower(victim)
    code, _ = world.call("ReportMenPaiBattleResult", battle_report(world, attacker, victim, left, 4, int(time.time())),
                         world.key(attacker))
    after = world.tower(victim)
    if code != SUCCESS:
        sys.exit(f"world-wire: {attacker}'s honest report on {victim}, who stood at {before} and was seen at {seen}, "
                 f"was refused with {code}")
    expected = [max(before[0] - take[0], 0), max(before[1] - take[1], 1), before[2]]
    if after != expected:
        sys.exit(f"world-wire: {attacker}'s report of a battle that took {take} from {victim}'s tower as seen, {seen}, "
                 f"left {after} of {before}, not {expected}")
    print(f"{attacker} took {take[0]} coin and {take[1]} level from the {seen[0]} coin it saw; {victim}'s tower went "
          f"from {before} to {after} (coin level formations)")


def refused(world, attacker, victim):
    key = world.key(attacker)
    target = world.uid(victim)
    now = int(time.time())
    # A report is judged against the last look, so each of these looks first.
    look(world, attacker, victim)
    seen = world.seen()[f"{attacker}>{victim}"]
    reports = [
        ("raises the victim's coin", [seen[0] + 1, max(seen[1] - 1, 1), seen[2]], 4, now),
        ("takes more coin than one battle", [seen[0] - MOST_BATTLE_COIN - 1, max(seen[1] - 1, 1), seen[2]], 4, now),
        ("heals the struck sect", seen, 1, 0),
    ]
    if seen[0] <= MOST_BATTLE_COIN:
        sys.exit(f"world-wire: {victim} has too little coin, {seen[0]}, to be robbed of too much")
    before = world.dump()
    told = []
    for what, left, state, attacked_at in reports:
        code, _ = world.call("ReportMenPaiBattleResult", battle_report(world, attacker, victim, left, state,
                                                                       attacked_at), key)
        if code != REPORT_REFUSED:
            sys.exit(f"world-wire: a report that {what} was answered with {code}, not refused with {REPORT_REFUSED}")
        if world.dump() != before:
            sys.exit(f"world-wire: a refused report that {what} changed the store")
        told.append(what)
    sect = world.sect(victim)
    calls = [
        ("UpdateBabelTower", {"userId": target, "towerData": {"name": "x", "icon": "", "coin": 0, "lvl": 1,
                                                              "define": 0}}, NOT_YOUR_PLAYER),
        ("GetAllTowerData", {"userId": target, "isNeedAttackInfo": True}, NOT_YOUR_PLAYER),
        ("AddOrReplaceMenpai", {"userId": target, "replaceID": sect, "id": sect + 1000, "fixedData": {},
                                "state": 1, "lastAttackedTime": 0}, NOT_YOUR_PLAYER),
        ("UpLoadAllMenpaiState", {"userId": target, "menpaiDataList": [{"id": sect, "state": 1,
                                                                         "lastAttackedTime": 0}]}, NOT_YOUR_PLAYER),
        ("UseRedeemCode", {"userId": int(target), "code": "YUNXIU"}, NOT_YOUR_PLAYER),
        ("UpLoadEnterRankData", {"userId": target, "towerData": {"name": "x", "icon": "", "coin": 0, "lvl": 9,
                                                                 "define": 0}, "menpaiTotalForce": 1}, NOT_YOUR_PLAYER),
        # The game keeps its records' save under the player's id.
        ("UploadGameSave", {"userId": int(target), "hash": "D41D8CD98F00B204E9800998ECF8427E", "data": "",
                            "progress": 0}, NOT_YOUR_ACCOUNT),
        ("GetGameSaveInfo", {"userId": int(target)}, NOT_YOUR_ACCOUNT),
        ("UploadGameSaveV2", {"userId": int(target), "hash": "D41D8CD98F00B204E9800998ECF8427E", "data": "",
                              "progress": 0}, NOT_YOUR_ACCOUNT),
        ("GetGameSaveInfoV2", {"userId": int(target)}, NOT_YOUR_ACCOUNT),
    ]
    for as_whom, sent in ((attacker, key), ("a stranger", "")):
        for function, request, refusal in calls:
            code, _ = world.call(function, request, sent)
            if code != refusal:
                sys.exit(f"world-wire: {function} in {victim}'s name from {as_whom} was answered with {code}, not "
                         f"refused with {refusal}")
            if world.dump() != before:
                sys.exit(f"world-wire: {function} in {victim}'s name from {as_whom} changed the store")
    print(f"{attacker}'s reports that {', '.join(told)} were refused, and so were {len(calls)} calls in {victim}'s name "
          f"({', '.join(name for name, _, _ in calls)}) from {attacker} and from a stranger; the store is unchanged")


# --- A hostile machine ---------------------------------------------------------------------------------------------

def write_seen(world, seen):
    with open(world.state_file(), "w", encoding="utf-8") as file:
        json.dump(seen, file)


def must_refuse(world, what, function, request, key, source=HOSTILE_ADDRESS):
    """Sends a call that the backend must refuse, and checks that it changed nothing."""
    before = world.dump()
    code, _ = world.call(function, request, key, source)
    if code == SUCCESS or code == 0:
        sys.exit(f"world-wire: {what} was taken ({function} answered {code})")
    if world.dump() != before:
        sys.exit(f"world-wire: {what} was refused with {code} but changed the store")
    return code


def intruder(world, name, model):
    """Logs in at the wire as a device that no game plays, keeps its key, and founds a tower with a copy of the
    sect of `model`'s tower: a key holder whose calls come from a script."""
    body = {"uniqueIdInfo": f"device-{name}"}
    headers = {"X-LC-Id": world.app_id, "Content-Type": "application/json"}
    data = json.dumps({"jsonString": json.dumps(body)}).encode()
    host, port = world.url.split("//")[1].split(":")
    connection = http.client.HTTPConnection(host, int(port), timeout=10, source_address=(HOSTILE_ADDRESS, 0))
    connection.request("POST", "/1.1/functions/CreateOrGetSimpleUserInfo", data, headers)
    key = json.loads(connection.getresponse().read()).get("accountKey", "")
    connection.close()
    if not key:
        sys.exit(f"world-wire: the login of {name} gave no key")
    seen = world.seen()
    seen.setdefault("keys", {})[name] = key
    write_seen(world, seen)
    fixed = (json.dumps({"menpaiName": f"{name}宗"}) if model == "-" else
             world.db.execute("SELECT fixed_data FROM tower_sects WHERE user_id = ? ORDER BY rowid",
                              (world.uid(model),)).fetchone()[0])
    uid = world.uid(name)
    sect = {"userId": uid, "replaceID": -1, "id": 7_000_000 + int(uid) % 1_000_000, "fixedData": json.loads(fixed),
            "state": 1, "lastAttackedTime": 0}
    code, _ = world.call("CreateBabelTower", {"userId": uid, "towerData": {"name": f"{name}塔", "icon": "",
                                                                          "coin": 1000, "lvl": 3, "define": 1},
                                              "addMenpai": sect}, key, HOSTILE_ADDRESS)
    if code != SUCCESS:
        sys.exit(f"world-wire: {name}'s tower was refused with {code}")
    print(f"{name} logged in from {HOSTILE_ADDRESS} with a device that no game plays, and founded {name}塔")


def stranger(world, victim):
    """No key at all: reports in made-up attackers' names, rank entries and gift codes for made-up ids, a tower for
    an id that nobody holds."""
    target, now = world.uid(victim), int(time.time())
    seen = world.tower(victim)
    report = battle_report(world, victim, victim, [max(seen[0] - 100, 0), max(seen[1] - 1, 1), seen[2]], 4, now)
    report["origin"] = {"userId": "42", "towerData": None, "menpaiId": 1, "newState": 2, "lastAttackedTime": now}
    for _ in range(15):
        must_refuse(world, f"a report on {victim} from a made-up attacker, without a key", "ReportMenPaiBattleResult",
                    report, "")
    must_refuse(world, f"a defence report on {victim} without a record or a key", "ReportMenPaiDefineResult",
                {"userId": target, "towerData": {"name": "", "icon": "", "coin": 0, "lvl": 1, "define": 0},
                 "attackInfo": None, "eventData": None}, "")
    for made_up in ("999", "998"):
        must_refuse(world, f"a rank entry for the made-up id {made_up}", "UpLoadEnterRankData",
                    {"userId": made_up, "towerData": {"name": "x", "icon": "", "coin": 0, "lvl": 2147483647,
                                                      "define": 0}, "menpaiTotalForce": 2**63 - 1}, "")
    for made_up in (1, 2, 3):
        must_refuse(world, f"a gift code spent by the made-up id {made_up}", "UseRedeemCode",
                    {"userId": made_up, "code": "YUNXIU"}, "")
    must_refuse(world, "a tower founded for an id that nobody holds", "CreateBabelTower",
                {"userId": "997", "towerData": {"name": "x", "icon": "", "coin": 0, "lvl": 1, "define": 0},
                 "addMenpai": {"userId": "997", "replaceID": -1, "id": 1, "fixedData": {}, "state": 1,
                               "lastAttackedTime": 0}}, "")
    print(f"Without a key: 15 reports on {victim} from a made-up attacker, a defence report without a record, rank "
          f"entries and gift codes for made-up ids and a tower for nobody were refused; the store is unchanged")


def forger(world, attacker, victim, third):
    """A key holder's script that names another as the actor, or strikes without a look."""
    now = int(time.time())
    # Before the wheel offered it anything: a look is only what the wheel offers.
    must_refuse(world, f"{attacker}'s report on {third}, whose tower it never looked at", "ReportMenPaiBattleResult",
                battle_report(world, attacker, third, world.tower(third), 4, now), world.key(attacker))
    look(world, attacker, victim, True, HOSTILE_ADDRESS)
    seen = world.seen()[f"{attacker}>{victim}"]
    left = [max(seen[0] - 100, 0), max(seen[1] - 1, 1), seen[2]]
    forged = battle_report(world, attacker, victim, left, 4, now)
    forged["origin"]["userId"] = world.uid(third)
    forged["origin"]["menpaiId"] = world.sect(third)
    must_refuse(world, f"{attacker}'s report on {victim} in {third}'s name", "ReportMenPaiBattleResult", forged,
                world.key(attacker))
    seen = world.seen()
    seen.pop(f"{attacker}>{victim}", None)
    write_seen(world, seen)
    # A report in its own name whose record names the third: the victim keeps, and avenges, the reporter.
    look(world, attacker, victim, True, HOSTILE_ADDRESS)
    seen = world.seen()[f"{attacker}>{victim}"]
    report = battle_report(world, attacker, victim, [max(seen[0] - 100, 0), max(seen[1] - 1, 1), seen[2]], 4, now)
    record = json.loads(report["attackInfo"])
    record.update({"id": world.uid(third), "name": f"{third}塔"})
    report["attackInfo"] = json.dumps(record, ensure_ascii=False)
    code, _ = world.call("ReportMenPaiBattleResult", report, world.key(attacker), HOSTILE_ADDRESS)
    kept = world.db.execute("SELECT record FROM tower_attacks WHERE user_id = ? ORDER BY number DESC",
                            (world.uid(victim),)).fetchone()
    named = json.loads(kept[0]).get("id") if kept else None
    if code == SUCCESS and str(named) != world.uid(attacker):
        sys.exit(f"world-wire: {attacker}'s report whose record names {third} left {victim} a record of {named}, not "
                 f"of its reporter {world.uid(attacker)}")

    print(f"{attacker}'s report on {victim} in {third}'s name, and its report on {third} without a look at its tower, "
          f"were refused; its report whose record named {third} "
          f"{'left a record of its reporter' if code == SUCCESS else f'was refused with {code}'}")


def flood(world, attacker, victim):
    """A key holder's script that strikes faster than a player can, and fills its tower with sects."""
    key = world.key(attacker)
    look(world, attacker, victim, True, HOSTILE_ADDRESS)
    seen = world.seen()[f"{attacker}>{victim}"]
    before, taken = world.tower(victim), 0
    for i in range(15):
        left = [max(seen[0] - 100, 0), max(seen[1] - 1, 1), seen[2]]
        code, _ = world.call("ReportMenPaiBattleResult", battle_report(world, attacker, victim, left, 4,
                                                                       int(time.time())), key, HOSTILE_ADDRESS)
        taken += code == SUCCESS
    if taken > 1:
        sys.exit(f"world-wire: one look at {victim}'s tower served {taken} of {attacker}'s 15 reports")
    after = world.tower(victim)
    if before[0] - after[0] > 100 or before[1] - after[1] > 1:
        sys.exit(f"world-wire: 15 reports off one look took {victim}'s tower from {before} to {after}")

    # A day's spins: the full power, and as much again after each of the day's videos.
    power = tuning("BabelMaxSprite") * (1 + tuning("SeekingADLimit"))
    started, taken = time.time(), 0
    for _ in range(power + 10):
        look(world, attacker, victim, True, HOSTILE_ADDRESS)
        seen = world.seen()[f"{attacker}>{victim}"]
        left = [max(seen[0] - 1, 0), seen[1], seen[2]]
        code, _ = world.call("ReportMenPaiBattleResult", battle_report(world, attacker, victim, left, 4,
                                                                       int(time.time())), key, HOSTILE_ADDRESS)
        taken += code == SUCCESS
    most = power + 1 + int(time.time() - started) // tuning("SpriteRecoverInterval")
    if taken > most:
        sys.exit(f"world-wire: {attacker} struck {victim} {taken} times in {time.time() - started:.0f} s, more "
                 f"than the {most} spins that a player has")

    uid, sects = world.uid(attacker), tuning("BabelMaxMenPaiCount")
    fixed = json.loads(world.db.execute("SELECT fixed_data FROM tower_sects WHERE user_id = ?", (uid,)).fetchone()[0])
    fixed["menpaiName"] = "x" * 12000
    for i in range(sects + 7):
        world.call("AddOrReplaceMenpai", {"userId": uid, "replaceID": -1, "id": 8_000_000 + i, "fixedData": fixed,
                                          "state": 1, "lastAttackedTime": 0}, key, HOSTILE_ADDRESS)
    held = world.db.execute("SELECT count(*) FROM tower_sects WHERE user_id = ?", (uid,)).fetchone()[0]
    if held > sects:
        sys.exit(f"world-wire: {attacker}'s tower holds {held} sects, more than a tower's {sects}")
    print(f"{attacker}'s 15 reports off one look took {taken and 'one blow' or 'nothing'}; of {power + 10} looks "
          f"and reports in {time.time() - started:.0f} s, {taken} counted (a player's day has {power} spins); "
          f"of {sects + 7} sects entered, its tower holds {held}")


def crowd(world, name, connections, seconds):
    """Holds connections that send a few bytes and no more from the hostile machine, and opens 20 more a second,
    while `name`'s key calls from the players' address; at least 99 in 100 of those must be answered within 1 s."""
    host, port = world.url.split("//")[1].split(":")
    held = []

    def open_one():
        try:
            sock = socket.create_connection((host, int(port)), timeout=1, source_address=(HOSTILE_ADDRESS, 0))
            sock.sendall(b"POST /1.1/f")
            held.append(sock)
        except OSError:
            pass

    for _ in range(connections):
        open_one()
    started, calls, answered, slow = time.time(), 0, 0, 0
    next_open = started
    while time.time() - started < seconds:
        while next_open <= time.time():
            open_one()
            next_open += 1 / 20
        sent = time.time()
        try:
            code, _ = world.call("GetAllTowerData", {"userId": world.uid(name), "isNeedAttackInfo": False},
                                 world.key(name))
            answered += code == SUCCESS
            slow += time.time() - sent > 1
        except (OSError, http.client.HTTPException):
            pass
        calls += 1
        time.sleep(0.05)
    for sock in held:
        sock.close()
    if answered - slow < calls * 0.99:
        sys.exit(f"world-wire: beside {connections} half-sent connections and 20 new a second, {name} had "
                 f"{answered} of {calls} calls answered, {slow} of them after more than 1 s")
    print(f"while {HOSTILE_ADDRESS} opened {len(held)} connections that sent a few bytes ({connections} at once, "
          f"then 20 a second), {name} had {answered} of {calls} calls answered, {slow} of them after more than 1 s")


def tuning(name):
    with open("content/tables/Vertical.yaml", encoding="utf-8") as file:
        for line in file:
            if line.startswith(name + ":"):
                return int(line.split(":")[1].split("#")[0])
    sys.exit(f"world-wire: the tables have no {name}")


def main(arguments):
    if len(arguments) < 6:
        sys.exit(__doc__)
    world = World(*arguments[:3])
    command, attacker, victim = arguments[3:6]
    if command == "look":
        look(world, attacker, victim)
    elif command == "battle":
        battle(world, attacker, victim, int(arguments[6]), int(arguments[7]))
    elif command == "refused":
        refused(world, attacker, victim)
    elif command == "intruder":
        intruder(world, attacker, victim)
    elif command == "stranger":
        stranger(world, victim)
    elif command == "forger":
        forger(world, attacker, victim, arguments[6])
    elif command == "flood":
        flood(world, attacker, victim)
    elif command == "crowd":
        crowd(world, victim, int(arguments[6]), float(arguments[7]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
