#!/usr/bin/env python3
"""What `scripts/world` does at the wire, beside the games that it drives: a player's attack between its look at the
victim's tower and its report, and the calls and reports that the backend must refuse.

usage: world-wire.py WORLD URL SETTINGS look ATTACKER VICTIM
       world-wire.py WORLD URL SETTINGS battle ATTACKER VICTIM COIN LEVELS
       world-wire.py WORLD URL SETTINGS refused ATTACKER VICTIM

WORLD is the folder of the world: the store in WORLD/server and each player's data folder WORLD/NAME, on the device
"device-NAME". A player acts with the key that its game keeps, proving it as its game does. `look` fetches the victim's tower as
a battle does; `battle` reports a battle that takes COIN coin and LEVELS levels from the tower that the last look saw,
and checks that the victim's tower as it stands lost them; `refused` sends reports that raise the victim, take too much
or heal its sect, and calls in the victim's name, and checks that each is refused and that the store is unchanged.
"""

import hashlib
import hmac
import json
import secrets
import shlex
import sqlite3
import sys
import time
import urllib.request

PROOF_HEADER = "X-Yunxiu-Proof"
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

    def call(self, function, request, key):
        """Calls a cloud function as a game does, and gives the envelope: (code, result) of either protocol."""
        headers = {"X-LC-Id": self.app_id, "Content-Type": "application/json"}
        body = json.dumps({"jsonString": json.dumps(request, ensure_ascii=False)}).encode()
        target = f"/1.1/functions/{function}"
        if key:
            headers[PROOF_HEADER] = proof(key, "POST", target, body)
        with urllib.request.urlopen(urllib.request.Request(self.url + target, body, headers)) as r:
            reply = json.loads(json.loads(r.read())["result"])
        if "errorInfo" in reply:
            return reply["errorInfo"]["errorCode"], reply.get("result", "")
        return reply["errorCode"], reply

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


def look(world, attacker, victim):
    code, result = world.call("GetAllTowerData", {"userId": world.uid(victim), "isNeedAttackInfo": False},
                              world.preference(attacker, "Tarn.LoginKey"))
    tower = json.loads(result)["towerData"]
    seen = world.seen()
    seen[f"{attacker}>{victim}"] = [tower["coin"], tower["lvl"], tower["define"]]
    with open(world.state_file(), "w", encoding="utf-8") as file:
        json.dump(seen, file)
    print(f"{attacker} sees {victim}'s tower at {tower['coin']} coin, level {tower['lvl']}")


def battle(world, attacker, victim, coin, levels):
    seen = world.seen().pop(f"{attacker}>{victim}")
    take = [min(coin, seen[0]), min(levels, seen[1] - 1)]
    left = [seen[0] - take[0], seen[1] - take[1], seen[2]]
    before = world.tower(victim)
    code, _ = world.call("ReportMenPaiBattleResult", battle_report(world, attacker, victim, left, 4, int(time.time())),
                         world.preference(attacker, "Tarn.LoginKey"))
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
    key = world.preference(attacker, "Tarn.LoginKey")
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
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
