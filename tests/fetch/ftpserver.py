#!/usr/bin/python3
# An anonymous, read-only FTP server (pyftpdlib) on 127.0.0.1 for the
# download tests.  It binds a free port, prints "PORT <n>" and serves the
# given directory until killed.
# Usage: ftpserver.py ROOT [OPTION...]
#   --lie-size        SIZE announces 100,000 bytes more than a file holds, so
#                     that the transfer ends short of what the server promised.
#   --short-size      SIZE announces 100,000 bytes fewer than a file holds,
#                     and the data goes on past it.
#   --fail-after-data after all data, the final reply is 451 in place of 226.
#   --no-greeting     connections are accepted, and nothing is ever sent.
#   --many N          the directory "many" lists N entries of 3000 bytes:
#                     partial-NNNNNN-i386.iso, then one best-amd64.iso last.
#   --pasv-elsewhere  no EPSV, and PASV names 127.0.0.2, where nothing listens:
#                     only a client that keeps to the server it logged in to
#                     gets its data.
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

root = sys.argv[1]
options = sys.argv[2:]
elsewhere = "--pasv-elsewhere" in options
size_offset = 100000 if "--lie-size" in options else -100000 if "--short-size" in options else 0
many = int(options[options.index("--many") + 1]) if "--many" in options else 0
if many:
    os.makedirs(os.path.join(root, "many"), exist_ok=True)


class LyingFS(AbstractedFS):
    def getsize(self, path):
        return max(super().getsize(path) + size_offset, 0)

    def format_list(self, basedir, listing, ignore_err=True):
        if not many or os.path.basename(basedir.rstrip("/")) != "many":
            yield from super().format_list(basedir, listing, ignore_err)
            return
        for i in range(many - 1):
            yield b"-rw-r--r--   1 ftp      ftp          3000 Jan 01 12:00 partial-%06d-i386.iso\r\n" % i
        yield b"-rw-r--r--   1 ftp      ftp          3000 Jan 01 12:00 best-amd64.iso\r\n"


logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_anonymous(root, perm="elr")


class Handler(FTPHandler):
    proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if not (elsewhere and k == "EPSV")}

    def handle(self):
        if "--no-greeting" not in options:
            super().handle()

    def respond(self, resp, logfun=logging.debug):
        if "--fail-after-data" in options and resp.startswith("226"):
            resp = "451 Transfer aborted: local error in processing."
        super().respond(resp, logfun)


handler = Handler
if elsewhere:
    handler.masquerade_address = "127.0.0.2"
handler.authorizer = authorizer
handler.abstracted_fs = LyingFS
handler.permit_foreign_addresses = False
server = FTPServer(("127.0.0.1", 0), handler)
print("PORT %d" % server.socket.getsockname()[1], flush=True)
server.serve_forever()
