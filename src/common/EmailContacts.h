#pragma once

#include "common/EmailComposition.h"

#include <QList>
#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv {

// One problem found while gathering the e-mail contacts of a client: the
// row the sending form shows in its log.
struct LinhaLogEmail {
    QString cecodemp;
    int fu_codigo = 0;
    QString fu_nomecompleto;
    QString mensagem;
};
using LogEmail = QList<LinhaLogEmail>;

// What a send carries: boletos or invoices.
enum class TipoEnvioEmail : quint8 { Boleto = 0, Fatura = 1 };

// The contacts of client `cliente` that may receive boletos (tipo Boleto) or
// invoices: `tamanho` entries, the valid addresses first and blank entries
// after them. Each contact that cannot receive them, and a client without
// e-mail contacts, appends its problem to `log`.
TResultEmail CarregarContatosEmailCliente(LogEmail& log, TipoEnvioEmail tipo, int tamanho, int cliente);

// Whether the boleto of the title row (fields cfcodigo, ct_registro,
// cecodemp, cl_razao, ti_duplicata) can be sent: its client has e-mail
// contacts, and the title has a bank account unless the client's first
// contact takes no boletos. A boleto without account is logged.
bool ValidarEnvioBoletos(const db::DataSet& titulo, LogEmail& log);

// The client whose addresses every e-mail form starts with (blank: none);
// the program's one value, never cleared by the forms.
QString& ClienteEmail();
// The client's own address and its contacts' addresses, ordered by the name
// they go by (the trade name, the contact's name), each name and address
// once, joined with ",".
QString EnderecosEmailCliente(const QString& cliente);

}  // namespace kv
