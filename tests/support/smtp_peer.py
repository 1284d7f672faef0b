#!/usr/bin/env python3
"""SMTP server of the tests: listens on 127.0.0.1, optionally with STARTTLS
and a login, and files each message it accepts under --out/<n>/: the raw
message, its text body, every attachment decoded, and envelope.json."""
import argparse
import email
import email.policy
import json
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

parser = argparse.ArgumentParser()
parser.add_argument("--out", required=True)
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--user")
parser.add_argument("--password")
parser.add_argument("--refuse", action="store_true")
# Offers STARTTLS without requiring it, and takes a login in clear: the peer
# a careless client would hand its password to.
parser.add_argument("--tls-optional", action="store_true")
# Every AUTH command is noted there, one line each: "tls" or "plain", by the
# state of the connection it came on.
parser.add_argument("--auth-log")
args = parser.parse_args()


class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if args.refuse:
            return "550 5.7.1 Recipient refused"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        folder = os.path.join(args.out, str(len(os.listdir(args.out))))
        os.makedirs(os.path.join(folder, "attachments"))
        raw = envelope.original_content or envelope.content
        with open(os.path.join(folder, "message.eml"), "wb") as f:
            f.write(raw)
        msg = email.message_from_bytes(raw, policy=email.policy.default)
        for part in msg.walk():
            if part.is_multipart():
                continue
            name = part.get_filename()
            payload = part.get_payload(decode=True) or b""
            if name:
                target = os.path.join(folder, "attachments", os.path.basename(name))
            elif part.get_content_type() == "text/html":
                target = os.path.join(folder, "body.html")
            else:
                target = os.path.join(folder, "body.txt")
            with open(target, "wb") as f:
                f.write(payload)
        info = {
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "subject": str(msg["subject"]),
            "tls": session.ssl is not None,
            "authenticated": bool(session.authenticated),
        }
        with open(os.path.join(folder, "envelope.json"), "w") as f:
            json.dump(info, f)
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = (isinstance(auth_data, LoginPassword)
          and auth_data.login.decode() == args.user
          and auth_data.password.decode() == args.password)
    return AuthResult(success=ok)


probe = socket.socket()
probe.bind(("127.0.0.1", 0))
port = probe.getsockname()[1]
probe.close()

context = None
if args.cert:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(args.cert, args.key)

class NotingSMTP(SMTP):
    async def smtp_AUTH(self, arg):
        if args.auth_log:
            with open(args.auth_log, "a") as f:
                f.write(("tls" if self._tls_protocol else "plain") + "\n")
        return await super().smtp_AUTH(arg)


class NotingController(Controller):
    def factory(self):
        return NotingSMTP(self.handler, **self.SMTP_kwargs)


strict = context is not None and not args.tls_optional
controller = NotingController(
    Handler(), hostname="127.0.0.1", port=port,
    tls_context=context, require_starttls=strict,
    authenticator=authenticator if args.user else None,
    auth_required=bool(args.user), auth_require_tls=strict)
controller.start()
print("READY", port, flush=True)
sys.stdin.read()
controller.stop()
