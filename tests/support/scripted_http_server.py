#!/usr/bin/env python3
"""A loopback HTTP server whose answers a test scripts, for the network tests.

    scripted_http_server.py ROUTES LOG PORTFILE

ROUTES is a JSON file, read again for every request, mapping a path (without its query) to a list
of answers; the n-th request of a path gets the n-th answer, the last one repeating:

    {"/config": [{"status": 200, "body": "{\\"GameParams.Timestamp\\": \\"1\\"}"}],
     "/GameParams.bin": [{"file": "/tmp/.../packed.bin"}]}

An answer has "status" (200 by default), the body as "body" (text), "file" (its bytes) or
"echo" (true: the request's own body),
"length" (the Content-Length announced, when it must differ from the body's), "stall" (seconds
to wait after the headers before sending the body), "drip" (seconds to wait before each byte
of the body, for a server that answers too slowly) and "headers" (an object of extra response
headers, such as a redirect's Location). A path without answers gets 404.

Every request is appended to LOG as one line, "METHOD PATH?QUERY". The chosen port is written to
PORTFILE once the server listens. Rewriting ROUTES starts the answer counts again. The server
exits when its parent process ends.
"""

import http.server
import json
import os
import sys
import threading
import time
import urllib.parse

ROUTES, LOG, PORT_FILE = sys.argv[1:4]
counts = {}
last_routes = None
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self):
        global last_routes
        path = urllib.parse.urlsplit(self.path).path
        with lock:
            with open(LOG, "a") as log:
                log.write(f"{self.command} {self.path}\n")
            try:
                with open(ROUTES) as routes:
                    text = routes.read()
                answers = json.loads(text).get(path, [])
            except (OSError, ValueError):
                text, answers = None, []
            if text != last_routes:
                last_routes = text
                counts.clear()
            index = counts.get(path, 0)
            counts[path] = index + 1
        if not answers:
            return {"status": 404, "body": "no such path"}
        return answers[min(index, len(answers) - 1)]

    def respond(self):
        length = int(self.headers.get("Content-Length") or 0)
        request_body = self.rfile.read(length) if length else b""
        answer = self.answer()
        if answer.get("echo"):
            body = request_body
        elif "file" in answer:
            with open(answer["file"], "rb") as f:
                body = f.read()
        else:
            body = answer.get("body", "").encode()
        self.send_response(answer.get("status", 200))
        self.send_header("Content-Length", str(answer.get("length", len(body))))
        for name, value in answer.get("headers", {}).items():
            self.send_header(name, value)
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.flush()
        try:
            if answer.get("stall"):
                time.sleep(answer["stall"])
            if answer.get("drip"):
                for byte in body:
                    time.sleep(answer["drip"])
                    self.wfile.write(bytes([byte]))
                    self.wfile.flush()
            else:
                self.wfile.write(body)
                self.wfile.flush()
        except OSError:
            pass  # the client gave up, as the stall tests expect
        self.close_connection = True

    do_GET = respond
    do_POST = respond


def exit_with_parent():
    # A test that crashes cannot stop the server: it goes when its parent does.
    parent = os.getppid()
    while os.getppid() == parent:
        time.sleep(0.2)
    os._exit(0)


def main():
    threading.Thread(target=exit_with_parent, daemon=True).start()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    temp = PORT_FILE + ".tmp"
    with open(temp, "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(temp, PORT_FILE)
    server.serve_forever()


if __name__ == "__main__":
    main()
