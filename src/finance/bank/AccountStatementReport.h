#pragma once

#include "finance/bank/AccountStatement.h"
#include "ui/ReportDocument.h"

#include <QDate>
#include <QImage>
#include <QString>

namespace kv::finance::bank {

// The two printed statements of an account, on the banded report model:
// the summary ("RESUMIDO", debit and credit columns) and the detailed
// ("DETALHADO", one row per movement or cheque with the title lines it paid).
// Everything they print is handed in: the statement's lines and what the
// filter showed.
class AccountStatementReport {
public:
    struct Cabecalho {
        QString agencia;         // CT_AGENCIA
        QString banco;           // BC_DESCRICAO
        QString conta;           // CT_CONTA
        QString apelido;         // CT_APELIDO_AGENCIA
        QString periodoInicial;  // as typed
        QString periodoFinal;
        QString ordem;      // "Data", "Documento", "Valor"
        QString tipoTexto;  // the kind-of-date text shown beside the order
        AccountStatement::TipoData tipoData = AccountStatement::TipoData::Compensacao;
        QDate fim;
        QString usuario;
        QDate emissao = QDate::currentDate();
        QImage logo;
    };

    static ui::ReportDocument resumido(const AccountStatement::Extrato& extrato, const Cabecalho& cabecalho);
    static ui::ReportDocument detalhado(const AccountStatement::Extrato& extrato, const Cabecalho& cabecalho);

    // "#,###,##0.00", a negative amount as its absolute value in parentheses.
    static QString valor(const Decimal& v);
};

}  // namespace kv::finance::bank
