"""server.py COMMAND HOME [ORDERS...]: the software server of the scenarios, an FTP server on the loopback address.

serve      starts it in the background, serving HOME/Srv without a login for as long as HOME exists, and names it in
           HOME/Korvine.ini. A file whose name holds TRONCO is cut half-way, and SIZE announces one whose name holds
           BUGIARDO as 40 bytes; after HOME, "lento" takes what is sent up at 2 KB a second, "senza-rinomina" refuses
           every rename, "registro" appends each command line to HOME/server.log, and "tecnico" also lets the user
           tecnico in with the password "segreto".
update     lays out a signed update, LastKorvinePC_400_78, and gives the program its public key. "cambia:PATH" then
           changes one byte of a file; "goccia:PATH" adds a signed file that the server trickles (PATH holds GOCCIA);
           "doppio" packs a second LastKorvinePC_400_78.exe under old/ in the package.
machines   lays out the customer list that names this computer, with machine M1's work, today's of M2 and a bad
           track of M9; a number after HOME makes each of M1's two tracks that many points long."""

import base64
import datetime
import hashlib
import os
import socket
import subprocess
import sys
import time
import warnings
import zipfile
from pathlib import Path

UPDATES = "vexil.example/SW/Aggiornamenti/KorvinePC"
GUIDANCE = "vexil.example/SW/Dravelt"


def add_settings(home, text):
    with open(home / "Korvine.ini", "ab") as ini:
        ini.write(text.replace("\n", "\r\n").encode("cp1252"))


def run(home, orders):
    import logging
    from pyftpdlib.handlers import ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer
    sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
    from serverftp import Handler

    if "lento" in orders:
        class Lento(ThrottledDTPHandler):
            read_limit = 2048

        Handler.dtp_handler = Lento
    Handler.senza_rinomina = "senza-rinomina" in orders
    if "registro" in orders:
        Handler.log_file = str(home / "server.log")
    logging.basicConfig(level=logging.CRITICAL)
    warnings.simplefilter("ignore")
    (home / "Srv").mkdir(exist_ok=True)
    Handler.authorizer.add_anonymous(str(home / "Srv"), perm="elradfmw")
    if "tecnico" in orders:
        Handler.authorizer.add_user("tecnico", "segreto", str(home / "Srv"), perm="elradfmw")
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    sys.stdout.close()
    deadline = time.monotonic() + 600
    while home.exists() and time.monotonic() < deadline:
        server.serve_forever(timeout=0.5, blocking=False)


def serve(home, orders):
    child = subprocess.Popen([sys.executable, __file__, "run", str(home), *orders], stdout=subprocess.PIPE,
                             start_new_session=True)
    port = int(child.stdout.readline())
    add_settings(home, f"\n[Server]\nHost=127.0.0.1\nPorta={port}\n")


def update(home, orders):
    folder = home / "Srv" / UPDATES
    (folder / "Doc").mkdir(parents=True, exist_ok=True)
    for archive, member, data in [("LastKorvinePC_400_78.zip", "LastKorvinePC_400_78.exe", b"#!/bin/sh\n"),
                                  ("AggiornaKorvinePC.zip", "AggiornaKorvinePC.exe",
                                   b'#!/bin/sh\ntouch "$(dirname "$0")/avviato"\n')]:
        with zipfile.ZipFile(folder / archive, "w") as z:
            z.writestr(member, data)
            if "doppio" in orders and archive.startswith("Last"):
                z.writestr("old/" + member, b"#!/bin/sh\necho vecchia\n")
    (folder / "Doc/manuale.pdf").write_bytes(b"%PDF-1.4 manuale\n" * 50)
    for order in orders:
        kind, _, name = order.partition(":")
        if kind == "goccia":
            (folder / name).write_bytes(b"%PDF-1.4 lento\n" * 50)
    files = sorted(str(p.relative_to(folder)) for p in folder.rglob("*") if p.is_file())
    listing = "".join(f"{hashlib.sha256((folder / f).read_bytes()).hexdigest()}  {f}\n" for f in files).encode()
    from nacl.signing import SigningKey
    key = SigningKey(hashlib.sha256(b"scenario").digest())
    (folder / "AggiornaKorvinePC.lst").write_bytes(listing)
    (folder / "AggiornaKorvinePC.sig").write_bytes(base64.b64encode(key.sign(listing).signature) + b"\n")
    for order in orders:
        kind, _, name = order.partition(":")
        if kind == "cambia":
            data = bytearray((folder / name).read_bytes())
            data[len(data) // 2] ^= 1
            (folder / name).write_bytes(bytes(data))
    add_settings(home, f"\n[Aggiornamenti]\nChiavePubblica={base64.b64encode(bytes(key.verify_key)).decode()}\n")


def computer():
    """The number by which the server knows this computer, as the program makes it."""
    for name in "/etc/machine-id", "/var/lib/dbus/machine-id":
        if os.path.exists(name) and open(name, "rb").read().strip():
            seed = open(name, "rb").read().strip()
            break
    else:
        seed = socket.gethostname().encode()
    return int.from_bytes(hashlib.sha256(seed).digest()[:4], "big")


def track(area, points, passes):
    head = f"PERIM=100\nAREATOT=10\nAREADONE={area}\nUTMZONE=32N\n[POINTS]\n"
    return (head + "".join(f"PT={x}§{y}§0§§§§0830{i % 60:02}.00§§§{passes[i]}§§1;2\n"
                           for i, (x, y) in enumerate(points))).encode("cp1252")


def machines(home, orders):
    folder = home / "Srv" / GUIDANCE
    (folder / "C7/M1").mkdir(parents=True, exist_ok=True)
    (folder / "C7/M2").mkdir(parents=True, exist_ok=True)
    (folder / "DraveltList.INI").write_bytes(
        f"[Rossi]\r\nM_1=ufficio;111;\r\nT_1=Trattore;R1;Colle\r\n[Bianchi]\r\nM_1=ufficio;C7;\r\n"
        f"M_2=casa;{computer()};\r\nT_1=Mietitrebbia;M1;Piano\r\n".encode())
    if orders:
        count = int(orders[0])
        square = [(500000 + i % 1000 / 2, 5000000 + i // 1000 * 6) for i in range(count)]
        passes = [i // 1000 + 1 for i in range(count)]
    else:
        square = [(500000, 5000000), (500040, 5000000), (500040, 5000040), (500000, 5000040)]
        passes = [1, 1, 2, 2]
    (folder / "C7/M1/M1_x_B_20240501.TRK").write_bytes(track(1.5, square, passes))
    (folder / "C7/M1/M1_x_B_20240502.TRK").write_bytes(track(2.25, [(x + 1000, y) for x, y in square], passes))
    (folder / "C7/M9").mkdir(exist_ok=True)
    (folder / "C7/M9/M9_x_B_20240503.TRK").write_bytes(b"AREADONE=molta\n[POINTS]\n")
    today = datetime.date.today().strftime("%Y%m%d")
    (folder / f"C7/M2/M2_x_B_{today}.TRK").write_bytes(track(0.003, [(500000, 5000000), (500010, 5000000)], [1, 1]))


if __name__ == "__main__":
    command, home, *orders = sys.argv[1:]
    {"run": lambda: run(Path(home), orders), "serve": lambda: serve(Path(home), orders), "update": lambda: update(Path(home), orders),
     "machines": lambda: machines(Path(home), orders)}[command]()
