#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

// The pieces of the e-mails that carry boletos, invoices and reports: the
// two HTML pages, the issuing company's data, the address checks, the
// recipient list and the attachment list with digests. Sending is the
// collection subsystem's. Every text taken from the caller or the database
// is HTML-escaped where it enters a page.

struct EmpresaDadosEmail {
    QString RazaoSocial;
    QString Cnpj;  // 99.999.999/9999-99, or empty
};

struct TEmailCliente {
    QString Email;
    QString EnviarBoleto;
    QString EnviarFatura;
};
using TResultEmail = QList<TEmailCliente>;

// The short page that tells documents were sent.
QString MontarHtmlAvisoEnvio(const QString& razaoSocial, const QString& cnpj);
// The message body: the typed lines, the identification lines, the list of
// documents (rows made by ListaDocumentosAnexos in HTML form, taken as they
// are), the closing lines and the signature picture by its content id.
QString MontarHtmlCorpoEmail(const QStringList& corpo, const QStringList& identificacao,
                             const QStringList& documentos, const QStringList& avisos,
                             const QString& tituloDocumentos, const QString& arquivoAssinatura);

// EM_CNPJ laid out by position: 1-2 . 3-5 . 6-8 / 9-12 - 13-14; empty when blank.
QString FormatarCnpjEmail(const QString& cnpj);
// EM_RAZAO and EM_CNPJ of the company whose code is the first four
// characters of `empresa`; both empty when there is none.
EmpresaDadosEmail PegarDadosEmpresaEmail(const QString& empresa);

// Whether a text has the form of one e-mail address (an empty text has not).
bool ValidarEmail(const QString& email);
// The form rules behind it, with the text whose place right after the "@"
// refuses the address ("com" here, ".com" for the mail sender's check).
bool FormaEmailValida(const QString& email, QStringView colado);
// The valid addresses of `emails` (up to the first blank one) that are not
// yet among the addresses of `destinos` (";" or "," between them; whole
// addresses compared, letter case ignored), each once, joined with ";" and
// with a leading ";" when `destinos` already holds addresses.
QString JuntarEmailsValidos(const TResultEmail& emails, const QString& destinos);

// MD5 of a file's whole content as 32 upper-case hexadecimal digits. Throws
// std::runtime_error when the file cannot be read.
QString CalcularMd5Arquivo(const QString& arquivo);
// One "name - MD5" entry per file: HTML table rows, or lines separated by CR.
QString ListaDocumentosAnexos(const QStringList& arquivos, bool html);

}  // namespace kv
