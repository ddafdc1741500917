"""The FTP handler of the tests' servers, which misbehaves by name.

A file whose name holds TRONCO is cut half-way; the listing of a folder APPESA never answers, that of VIETATA is
refused, and that of VUOTA is answered with "550 No files found"."""

import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler


class Handler(FTPHandler):
    authorizer = DummyAuthorizer()
    auth_failed_timeout = 0

    def ftp_NLST(self, path):
        name = os.path.basename(path)
        if name == "VIETATA":
            self.respond("550 Permission denied.")
        elif name == "VUOTA":
            self.respond("550 No files found.")
        elif name != "APPESA":
            super().ftp_NLST(path)

    def ftp_RETR(self, path):
        if "TRONCO" not in path:
            return super().ftp_RETR(path)
        data = open(path, "rb").read()
        self.push_dtp_data(data[:len(data) // 2], cmd="RETR")
