#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// What the payables portfolio hands the remittance form, and what the form
// gives back. Plain values: the portfolio fills them from its own query.
namespace kv::finance::bankfiles {

// Payment kinds of a title type (TIPOS.TP_PAGAMENTO).
enum TipoPagamento {
    SemTipo = 0,
    CompensacaoNormal = 1,  // a boleto paid by its bar code
    Doc = 2,
    Ted = 3,
    DarfNormal = 4,
    Gps = 5,
    DarfSimples = 6,
    Iptu = 7,
    Darj = 8,
    Gare = 9,
};

// One open payable title of the list, with its supplier's bank data.
struct TituloRemessa {
    QString FO_REDUZIDO;  // supplier's short code
    QString FO_FANTASIA;
    QString FO_RAZAO;  // for DOC and TED with a supplier account: the holder's name
    QString TI_DUPLICATA;
    QDate TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA;
    QString TP_CODIGO;  // empty: the title has no type
    QString TI_CHEQUE;
    int CT_REGISTRO = 0;
    QString CT_AGENCIA, CT_CONTA;
    QString TI_PORTADOR;
    QString FO_CNPJ, FO_CPF;
    int CFCODIGO = 0;  // supplier key
    int TP_REGISTRO = 0;
    QString TP_DESCRICAO;
    int TI_REGISTRO = 0;  // title key
    QString TI_BAIXADO;
    QString EM_RAZAO;
    Decimal TI_VLRMULTA, TI_VLRTITULO, TI_VLRJUROS, TI_VLRDESCONTO, TI_VLRBAIXADO;
    int DE_REGISTRO = 0, DE_CODIGO = 0;
    QString DE_DESCRICAO;
    int BC_CODIGO = 0;  // "Banco Fornecedor" of the portfolio's view
    QString Cod_barra;  // typed line: 47 characters for a boleto, 48 for a utility bill
    // Bank that receives the payment: the typed line's first three digits, or
    // the supplier account's bank as plain integer text ("1", "341").
    QString cod_banco;
    QString Barra_Certa = QStringLiteral("N");  // "S": the typed line is right for its kind
    int TP_PAGAMENTO = SemTipo;
    QString AT_CONCESSIONARIA = QStringLiteral("N");  // "S": a utility company (48 digits)
    int BC_CODIGO_FORNECEDOR = 0;  // bank of the supplier's own registry; 0 none
    QString FO_AGENCIA, FO_AGENCIADIG, FO_CONTA, FO_CONTADIG;
    QString PINTA = QStringLiteral("N");  // "S": rejected by the portfolio
    QString CECODEMP;
    QString FB_REGISTRO;  // supplier account of the title; empty none
    QString FB_TIPO;      // "1" current account, "2" savings
    QString FO_TIPOPESSOA;
    QString FB_CONTA, FB_AGENCIA, FB_CONTADIG, FB_AGENCIADIG;
    QString FO_ENDERECO, FO_NUMERO, FO_COMPL, FO_CEP;
    QString Observacao1, Observacao2, Observacao3, Observacao4;
};

// The request of the remittance form "TFrmRemessaTitPagar".
struct RemessaPagarRequest {
    QString DataInicial, DataFinal;  // the portfolio's period as typed there
    int TitulosRejeitados = 0;       // titles the portfolio left out
    // Open titles, sorted by due date, supplier code and typed line.
    QList<TituloRemessa> titulos;
};

// What the form did: the files saved (last one) and the titles settled.
struct RemessaPagarResult {
    QString arquivo;  // empty: no file was saved
    int numeroArquivo = 0;
    QList<int> titulosBaixados;
};

// The return form "TFrmRetornoTitPagar" takes nothing from its opener (the
// payables portfolio) and gives nothing back: it settles what it reads.
struct RetornoPagarRequest {};
struct RetornoPagarResult {};

// The request of the cancellation form "TFrmCancelaRemessaTitPagar": the
// remittance form's paying account and its bank (33 or 1 write a file).
struct CancelaRemessaRequest {
    int ContaRegistro = 0;
    int CodigoBanco = 0;
};

// The cancellation file saved (empty: none) and the number it carries.
struct CancelaRemessaResult {
    QString arquivo;
    int numeroArquivo = 0;
};

// The payables settlement's rule for what a bank paid on a title, given the
// title's value as read under its lock: nothing when the amount covers the
// value (both to cents as the settlement form reads them); otherwise, inside
// the open unit of work, the shortfall is written as a new open title of the
// same supplier and due date, the title is reduced to the amount paid (each
// expense line keeping its share of both), and the new title's key comes
// back. The payables subsystem installs it when it
// registers; this root cannot reach that subsystem itself.
using SaldoDoPagamento =
    std::function<std::optional<int>(int titulo, const Decimal& valorTitulo, const Decimal& valorBaixado)>;
void InstalarSaldoDoPagamento(SaldoDoPagamento regra);

}  // namespace kv::finance::bankfiles
