"""The FTP handlers of the tests' servers, which misbehave by name.

A file whose name holds TRONCO is cut half-way, one whose name holds SENZAFINE is sent without end, and one whose name
holds GOCCIA trickles, a few bytes at a time (the size of neither is told), and one whose name holds FERMA is begun and
never sent; one whose name holds BUGIARDO is announced by SIZE as 40 bytes, whatever its length. A rename to a name
that holds FISSO is refused, so is one to a name that begins with CHIUSO, and one to a name that holds SOPRA while a
file has that name already; with `senza_rinomina` set, every rename is refused. The listing
of a folder APPESA never answers, that of VIETATA is refused, and that of VUOTA is answered with "550 No files found".
Every command line is appended to the log file."""

import os
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler


class Producer:
    """Data for the data channel, a block at a time, without end; `pause` seconds between blocks trickle them."""

    def __init__(self, block, pause):
        self.block, self.pause = block, pause

    def more(self):
        if self.pause:
            time.sleep(self.pause)
        return self.block


class Capricci:
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0
    log_file = None
    senza_rinomina = False

    def pre_process_command(self, line, cmd, arg):
        if self.log_file:
            with open(self.log_file, 'a') as log:
                log.write(line + '\n')
        super().pre_process_command(line, cmd, arg)

    def ftp_NLST(self, path):
        name = os.path.basename(path)
        if name == "VIETATA":
            self.respond("550 Permission denied.")
        elif name == "VUOTA":
            self.respond("550 No files found.")
        elif name != "APPESA":
            super().ftp_NLST(path)

    def ftp_SIZE(self, path):
        if "SENZAFINE" in path or "GOCCIA" in path:
            return self.respond("502 Command not implemented.")
        if "BUGIARDO" in path:
            return self.respond("213 40")
        return super().ftp_SIZE(path)

    def ftp_RNTO(self, path):
        name = os.path.basename(path)
        if self.senza_rinomina or "FISSO" in name or name.startswith("CHIUSO") or ("SOPRA" in name and os.path.exists(path)):
            self._rnfr = None
            return self.respond("553 Rename refused.")
        return super().ftp_RNTO(path)

    def ftp_RETR(self, path):
        if "SENZAFINE" in path:
            return self.push_dtp_data(Producer(b'x' * 65536, 0), isproducer=True, cmd="RETR")
        if "GOCCIA" in path:
            return self.push_dtp_data(Producer(b'x' * 32, 0.5), isproducer=True, cmd="RETR")
        if "FERMA" in path:
            return self.respond("150 File status okay. About to open data connection.")
        if "TRONCO" not in path:
            return super().ftp_RETR(path)
        data = open(path, "rb").read()
        self.push_dtp_data(data[:len(data) // 2], cmd="RETR")


class Handler(Capricci, FTPHandler):
    pass


class CanaleDatiTls(TLS_DTPHandler):
    """libcurl shakes hands on the data channel before it sends the transfer command, which the library's handler
    takes for a channel left open and closes."""

    def readable(self):
        if self._ssl_accepting:
            return True
        return self.receive


class HandlerTls(Capricci, TLS_FTPHandler):
    dtp_handler = CanaleDatiTls
