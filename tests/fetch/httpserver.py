#!/usr/bin/python3
# A scripted HTTP (or, with --tls, HTTPS) server on 127.0.0.1 for the download
# tests: files from a directory, redirect chains, status codes, short bodies
# and stalls.  It binds a free port, prints "PORT <n>" and serves until killed.
# Every request is appended, byte for byte, to <log> with a line "=== <n>"
# before it.
#
# Paths:
#   /file/NAME                   NAME from the directory (404 when missing; a
#                                directory gives its index.html)
#   /gz/NAME                     the same with "Content-Encoding: gzip"
#   /chain/N/NAME                302 to /chain/N-1/NAME ... /chain/0/NAME = /file/NAME;
#                                each redirect carries a body of its own
#   /loop                        302 to itself
#   /redirect?to=TARGET          302 with "Location: TARGET" (TARGET unquoted)
#   /status/CODE/SIZE            status CODE with SIZE bytes of body
#   /short/ANNOUNCED/SENT        Content-Length ANNOUNCED, then SENT bytes and close
#   /stall/SENT                  Content-Length 10 MB, SENT bytes, then silence
#   /304                         304 Not Modified without Location
#   /strict/NAME                 NAME (percent-decoded to bytes) from the
#                                directory, as a strict server serves it: a
#                                request target with a byte outside printable
#                                ASCII or a blank gets 400
#   /rawredirect?to=TARGET       302 with TARGET percent-decoded to bytes and
#                                sent as they are in "Location"
#   /reason/CODE?text=TEXT       status CODE with TEXT (percent-decoded to
#                                bytes) as the reason phrase
#   /longheader/SIZE             200 with a header line of SIZE bytes
#   /nolength/SIZE               200 without Content-Length: SIZE bytes, close
#   /silent                      nothing at all, not even a status line
#   /trickle/SENT/SECONDS        Content-Length 10 MB, SENT bytes, then one
#                                byte every SECONDS (a decimal)
import os
import socket
import socketserver
import ssl
import sys
import threading
import time
import urllib.parse

args = sys.argv[1:]
tls = None
if args and args[0] == "--tls":
    tls = (args[1], args[2])
    args = args[3:]
docroot, logpath = args[0], args[1]
lock = threading.Lock()
counter = [0]


def body_of(size):
    pattern = bytes(range(256))
    return (pattern * (size // 256 + 1))[:size]


class Handler(socketserver.BaseRequestHandler):
    # Header values and the reason phrase may be bytes, sent as they are;
    # length False sends no Content-Length.
    def send(self, status, headers, body=b"", length=None, reason=None):
        if reason is None:
            reason = {200: "OK", 302: "Found", 304: "Not Modified", 400: "Bad Request", 404: "Not Found",
                      500: "Internal Server Error"}.get(status, "Status")
        if isinstance(reason, str):
            reason = reason.encode("latin-1")
        head = b"HTTP/1.1 %d %s\r\n" % (status, reason)
        if length is None:
            length = len(body)
        if status != 304 and length is not False:
            headers = headers + [("Content-Length", str(length))]
        headers = headers + [("Connection", "close")]
        for k, v in headers:
            if isinstance(v, str):
                v = v.encode("latin-1")
            head += k.encode("latin-1") + b": " + v + b"\r\n"
        self.request.sendall(head + b"\r\n" + body)

    def handle(self):
        data = b""
        while b"\r\n\r\n" not in data:
            chunk = self.request.recv(65536)
            if not chunk:
                return
            data += chunk
        request = data[:data.index(b"\r\n\r\n") + 4]
        with lock:
            counter[0] += 1
            with open(logpath, "ab") as log:
                log.write(b"=== %d\n" % counter[0] + request)
        line = request.split(b"\r\n", 1)[0]
        words = line.split(b" ")
        if words[1:2] and words[1].startswith(b"/strict/") and (
                len(words) != 3 or any(b <= 0x20 or b >= 0x7f for b in words[1])):
            self.send(400, [], b"bad request")
            return
        line = line.decode("latin-1")
        target = line.split(" ")[1] if len(line.split(" ")) > 1 else "/"
        path, _, query = target.partition("?")
        parts = path.split("/")[1:]
        try:
            self.route(parts, urllib.parse.parse_qs(query), target, query)
        except OSError:
            pass

    def route(self, parts, query, target, rawquery):
        kind = parts[0] if parts else ""
        if kind in ("file", "gz", "strict"):
            if kind == "strict":
                name = os.path.join(os.fsencode(docroot), urllib.parse.unquote_to_bytes("/".join(parts[1:])))
            else:
                name = os.path.join(docroot, urllib.parse.unquote("/".join(parts[1:])))
            if os.path.isdir(name):
                name = os.path.join(name, b"index.html" if kind == "strict" else "index.html")
            if not os.path.isfile(name):
                self.send(404, [("Content-Type", "text/html")], b"<html>missing</html>")
                return
            headers = [("Content-Type", "application/octet-stream")]
            if kind == "gz":
                headers.append(("Content-Encoding", "gzip"))
            size = os.path.getsize(name)
            self.send(200, headers, b"", size)
            with open(name, "rb") as f:
                while True:
                    block = f.read(1 << 20)
                    if not block:
                        break
                    self.request.sendall(block)
        elif kind == "chain":
            n = int(parts[1])
            rest = "/".join(parts[2:])
            where = "/chain/%d/%s" % (n - 1, rest) if n > 0 else "/file/" + rest
            self.send(302, [("Location", where)], b"redirect body " * 10)
        elif kind == "loop":
            self.send(302, [("Location", "/loop")], b"")
        elif kind == "redirect":
            self.send(302, [("Location", query["to"][0])], b"moved")
        elif kind == "status":
            self.send(int(parts[1]), [("Content-Type", "text/html")], body_of(int(parts[2])))
        elif kind == "short":
            self.send(200, [], body_of(int(parts[2])), int(parts[1]))
        elif kind == "stall":
            self.send(200, [], body_of(int(parts[1])), 10 * 1024 * 1024)
            time.sleep(600)
        elif kind == "304":
            self.send(304, [])
        elif kind == "rawredirect":
            to = urllib.parse.unquote_to_bytes(rawquery.partition("to=")[2])
            self.send(302, [("Location", to)], b"moved")
        elif kind == "reason":
            text = urllib.parse.unquote_to_bytes(rawquery.partition("text=")[2])
            self.send(int(parts[1]), [], b"page", reason=text)
        elif kind == "longheader":
            self.send(200, [("X-Long", "a" * int(parts[1]))], b"body")
        elif kind == "nolength":
            self.send(200, [], body_of(int(parts[1])), False)
        elif kind == "silent":
            time.sleep(600)
        elif kind == "trickle":
            self.send(200, [], body_of(int(parts[1])), 10 * 1024 * 1024)
            for _ in range(600):
                time.sleep(float(parts[2]))
                self.request.sendall(b"x")
        else:
            self.send(404, [], b"unknown")
        self.request.shutdown(socket.SHUT_WR) if tls is None else None


class Server(socketserver.ThreadingTCPServer):
    daemon_threads = True
    allow_reuse_address = True

    def get_request(self):
        sock, addr = super().get_request()
        if tls:
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(tls[0], tls[1])
            sock = context.wrap_socket(sock, server_side=True)
        return sock, addr


server = Server(("127.0.0.1", 0), Handler)
print("PORT %d" % server.server_address[1], flush=True)
server.serve_forever()
