"""machine.py FOLDER: stages a machine's folder and serves it over FTP on loopback, in the background, for as long
as FOLDER exists, and a quarter of an hour at most.

The users root is /users/; the folder pw77 belongs to the user abc12x. The server's port and the map's base address
(a small HTTP server of its own, which adds each path that it is asked for to FOLDER/map-requests) go to section
Telecontrollo of FOLDER/Korvine.ini. Anonymous users may write."""

import http.server
import logging
import math
import os
import sys
import threading
import time
from pathlib import Path

home = Path(sys.argv[1])
root = home / 'ftp'
machine = root / 'users' / 'pw77'
settings = {'MacchinaAttiva': 1, 'OreSostOlio': 500, 'OreSostFiltro': 400, 'ResetAllarmi': 0}
for i in range(1, 9):
    settings |= {f'MinTemp{i}': 10.0, f'MaxTemp{i}': 90.0 + i, f'MinAmp{i}': 0.5, f'MaxAmp{i}': 12.25}
files = {
    'Blocco 1/info.json': {'codUtente': '"abc12x"', 'nomeMacchina': '"Trattore T7"', 'timeout': 500,
                           'utente': '"T7"', 'ipLoc': '"10.0.0.7"', 'ipBox': '"10.0.0.8"'},
    'Blocco 1/position.json': {'lat': math.radians(45), 'lon': math.radians(10)},
    'Blocco 2/funzioneC.json': {'areaTot': '"12.75"', 'attrezzo': '"Erpice"', 'lavoro': '"Semina"'},
    'Blocco 2/funzioneD.json': {'oreOn': '12.50', 'oreMese': 80, 'oreGiorno': 6, 'oreGenerale': 1450},
    'Blocco 3/extra.json': {'temps': '[25, 40, 70, 95]', 'volt': '[12.6]'},
    'funzioneF.json': {key: f'{value:.2f}' if isinstance(value, float) else value for key, value in settings.items()},
}
for name, members in files.items():
    path = machine / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text('{\n' + ',\n'.join(f'    "{k}" : {v}' for k, v in members.items()) + '\n}\n')

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

logging.basicConfig(level=logging.CRITICAL)


class Page(http.server.SimpleHTTPRequestHandler):
    noted = threading.Lock()

    def do_GET(self):
        # Whole or not at all, since the scenario reads it as soon as it appears.
        requests = home / 'map-requests'
        with Page.noted:
            earlier = requests.read_text() if requests.exists() else ''
            (home / 'map-requests.new').write_text(earlier + self.path + '\n')
            os.replace(home / 'map-requests.new', requests)
        body = b'<html><body style="background:#6a8f4e;color:white"><h3>Mappa</h3></body></html>'
        self.send_response(200)
        self.send_header('Content-Type', 'text/html')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


web = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Page)
FTPHandler.authorizer = DummyAuthorizer()
FTPHandler.authorizer.add_anonymous(str(root), perm='elradfmw')
ftp = FTPServer(('127.0.0.1', 0), FTPHandler)
with open(home / 'Korvine.ini', 'a', encoding='cp1252') as ini:
    ini.write(f'\r\n[Telecontrollo]\r\nHost=127.0.0.1\r\nPorta={ftp.address[1]}\r\nCartellaUtenti=users\r\n'
              f'IndirizzoMappa=http://127.0.0.1:{web.server_address[1]}\r\n')
if os.fork():
    os._exit(0)
os.setsid()
quiet = os.open(os.devnull, os.O_RDWR)
for stream in (0, 1, 2):
    os.dup2(quiet, stream)
threading.Thread(target=web.serve_forever, daemon=True).start()


def watch():
    for _ in range(1800):
        if not home.exists():
            break
        time.sleep(0.5)
    os._exit(0)


threading.Thread(target=watch, daemon=True).start()
ftp.serve_forever()
