#!/usr/bin/env python3
"""Stand-in for a state tax authority's NF-e web services in the tests.

Listens on 127.0.0.1 over HTTPS (TLS 1.2 or later) with --cert/--key,
requires a client certificate issued by --client-ca, and takes SOAP 1.2
posts at /ws/<service>. Each request's message (the content of the body's
nfeDadosMsg) is checked against the official schema of its kind with
xmllint and, when it carries one, its signature with xmlsec1. The answer is
the next file of --answers/<service>/ (0.xml, 1.xml, ... taken in order),
wrapped in nfeResultMsg; an invalid request is answered with a SOAP fault
and HTTP 500. Every request is filed under --out/<n>/: message.xml and
request.json (service, action, valid, errors)."""
import argparse
import http.server
import json
import os
import re
import socket
import ssl
import subprocess
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--cert", required=True)
parser.add_argument("--key", required=True)
parser.add_argument("--client-ca", required=True)
parser.add_argument("--schemas", required=True)
parser.add_argument("--answers", required=True)
parser.add_argument("--out", required=True)
args = parser.parse_args()

WSDL = "http://www.portalfiscal.inf.br/nfe/wsdl/"
SERVICES = {
    "NFeAutorizacao4": ("enviNFe_v4.00.xsd", "infNFe"),
    "NFeRetAutorizacao4": ("consReciNFe_v4.00.xsd", None),
    "NFeConsultaProtocolo4": ("consSitNFe_v4.00.xsd", None),
    "NFeInutilizacao4": ("inutNFe_v4.00.xsd", "infInut"),
    "NFeRecepcaoEvento4": (None, "infEvento"),
    # A municipality's NFS-e services: no official schema is at hand, so the
    # message is only checked for its root element.
    "RecepcionarLoteRps": ("<EnviarLoteRpsEnvio", None),
    "CancelarNfse": ("<CancelarNfseEnvio", None),
}
EVENTS = {"110111": "envEventoCancNFe_v1.00.xsd", "110110": "envCCe_v1.00.xsd"}
counters = {}


def check(message, service):
    errors = []
    xsd, signed = SERVICES[service]
    if xsd is not None and xsd.startswith("<"):
        return [] if message.lstrip().startswith(xsd) else ["not " + xsd[1:]]
    if xsd is None:
        m = re.search(r"<tpEvento>(\d+)</tpEvento>", message)
        xsd = EVENTS.get(m.group(1)) if m else None
        if xsd is None:
            return ["unknown event"]
    with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
        f.write(message)
        path = f.name
    try:
        r = subprocess.run(["xmllint", "--noout", "--schema", os.path.join(args.schemas, xsd), path],
                           capture_output=True, text=True)
        if r.returncode != 0:
            errors.append("schema: " + r.stderr.strip())
        if signed:
            count = message.count("<Signature")
            if count == 0:
                errors.append("signature: none")
            else:
                r = subprocess.run(["xmlsec1", "--verify", "--id-attr:Id", signed, "--trusted-pem",
                                    args.client_ca, path], capture_output=True, text=True)
                if r.returncode != 0:
                    errors.append("signature: " + r.stderr.strip()[-400:])
    finally:
        os.unlink(path)
    return errors


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):
        pass

    def answer(self, status, body):
        data = body.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/soap+xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        service = self.path.rsplit("/", 1)[-1]
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length).decode("utf-8")
        ctype = self.headers.get("Content-Type", "")
        errors = []
        if service not in SERVICES:
            errors.append("unknown service " + service)
        if not ctype.startswith("application/soap+xml"):
            errors.append("content type " + ctype)
        if "nfeCabecMsg" in body:
            errors.append("header nfeCabecMsg present")
        if "http://www.w3.org/2003/05/soap-envelope" not in body:
            errors.append("not SOAP 1.2")
        m = re.search(r'<nfeDadosMsg xmlns="' + re.escape(WSDL + service) + r'">(.*)</nfeDadosMsg>', body, re.S)
        message = m.group(1) if m else ""
        if not m:
            errors.append("no nfeDadosMsg of the service")
        elif service in SERVICES:
            errors += check(message, service)
        n = len(os.listdir(args.out))
        folder = os.path.join(args.out, str(n))
        os.makedirs(folder)
        with open(os.path.join(folder, "message.xml"), "w", encoding="utf-8") as f:
            f.write(message)
        with open(os.path.join(folder, "request.json"), "w", encoding="utf-8") as f:
            json.dump({"service": service, "contentType": ctype, "valid": not errors, "errors": errors}, f)
        if errors:
            self.answer(500, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
                        'xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body><soap:Fault>'
                        '<soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code><soap:Reason>'
                        '<soap:Text xml:lang="pt">Mensagem inválida</soap:Text></soap:Reason></soap:Fault>'
                        '</soap:Body></soap:Envelope>')
            return
        k = counters.get(service, 0)
        counters[service] = k + 1
        path = os.path.join(args.answers, service, "%d.xml" % k)
        content = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        self.answer(200, '<?xml version="1.0" encoding="utf-8"?><soap:Envelope '
                    'xmlns:soap="http://www.w3.org/2003/05/soap-envelope"><soap:Body>'
                    '<nfeResultMsg xmlns="' + WSDL + service + '">' + content +
                    '</nfeResultMsg></soap:Body></soap:Envelope>')


context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.minimum_version = ssl.TLSVersion.TLSv1_2
context.load_cert_chain(args.cert, args.key)
context.verify_mode = ssl.CERT_REQUIRED
context.load_verify_locations(args.client_ca)

server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("READY", server.server_address[1], flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
