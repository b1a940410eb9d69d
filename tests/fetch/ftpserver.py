#!/usr/bin/python3
# An anonymous, read-only FTP server (pyftpdlib) on 127.0.0.1 for the
# download tests.  It binds a free port, prints "PORT <n>" and serves the
# given directory until killed.
# Usage: ftpserver.py ROOT [--lie-size] [--pasv-elsewhere]
#   --lie-size        SIZE announces 100,000 bytes more than a file holds, so
#                     that the transfer ends short of what the server promised.
#   --pasv-elsewhere  no EPSV, and PASV names 127.0.0.2, where nothing listens:
#                     only a client that keeps to the server it logged in to
#                     gets its data.
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root = sys.argv[1]
lie = "--lie-size" in sys.argv[2:]
elsewhere = "--pasv-elsewhere" in sys.argv[2:]


class LyingFS(AbstractedFS):
    def getsize(self, path):
        return super().getsize(path) + (100000 if lie else 0)


logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_anonymous(root, perm="elr")


class Handler(FTPHandler):
    proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if not (elsewhere and k == "EPSV")}


handler = Handler
if elsewhere:
    handler.masquerade_address = "127.0.0.2"
handler.authorizer = authorizer
handler.abstracted_fs = LyingFS
handler.permit_foreign_addresses = False
server = FTPServer(("127.0.0.1", 0), handler)
print("PORT %d" % server.socket.getsockname()[1], flush=True)
server.serve_forever()
