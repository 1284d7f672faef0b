#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include "platform/Decimal.h"

namespace kv::db {
class DataSet;
}

namespace kv::users {
class TDaMoGer;
}

namespace kv::ui {

using users::TDaMoGer;
class TKvQuery;

// The lookup data module that the suite's business forms share: the company's
// configuration row, the registries, the pick lists of the search presets, a
// few editable data sets that several forms edit in turn, and the bank-account
// balance. Created after the main data module. Parameters follow one
// convention: Data1 is the company code (CECODEMP), Data2 the key of one
// record. Forms set the parameters, open, read and close; errors of a data
// set reach the form that opened it.
class TDaMoSig : public QObject {
    Q_OBJECT
public:
    explicit TDaMoSig(TDaMoGer& daMoGer, QObject* parent = nullptr);
    ~TDaMoSig() override;

    // The connection the module's SQL queries and procedures run on.
    QString connectionName() const;

    // Company configuration and general codes.
    db::DataSet* QuCodigoPesq = nullptr;
    db::DataSet* QuBancosPesq = nullptr;
    db::DataSet* QuContasPesq = nullptr;
    db::DataSet* QuTipos = nullptr;      // editable, cached
    db::DataSet* QuTiposPesq = nullptr;  // with the text PagamentoTexto of TP_PAGAMENTO
    db::DataSet* QuVendedor = nullptr;   // editable
    db::DataSet* QuVendedorPesq = nullptr;
    db::DataSet* QuDepartamentos = nullptr;  // editable
    db::DataSet* QuDepartamentosPesq = nullptr;
    db::DataSet* QuFoPagto = nullptr;  // editable
    db::DataSet* QuFoPagtoPesq = nullptr;
    db::DataSet* QuUF = nullptr;
    db::DataSet* QuAtividades = nullptr;
    db::DataSet* QuCarimbos = nullptr;
    db::DataSet* quIndicesEconomicos = nullptr;

    // Parties.
    db::DataSet* QuCliente = nullptr;  // cached; Identificador, Telefone, Ramal
    db::DataSet* QuCliEdCobranca = nullptr;
    db::DataSet* QuCliEdEntrega = nullptr;
    db::DataSet* QuCliEdFaturamento = nullptr;
    db::DataSet* QuCliCobranca = nullptr;
    // CnpjCpf, Telefone, Ramal, Telefone2, Ramal2, Insc_Virtual
    db::DataSet* QuFornecedores = nullptr;
    TKvQuery* QuCompradores = nullptr;  // editable, audited
    db::DataSet* QuCompradoresPesq = nullptr;
    db::DataSet* QuTransp = nullptr;

    // Products, operations and taxes.
    db::DataSet* QuProdutos = nullptr;
    db::DataSet* QuGrupoProdutoPesq = nullptr;
    TKvQuery* QuNatureza = nullptr;  // editable, audited
    db::DataSet* QuNaturezaPesq = nullptr;
    db::DataSet* QuOpSaida = nullptr;
    db::DataSet* QuOpEntrada = nullptr;
    db::DataSet* QuOpCompra = nullptr;
    db::DataSet* QuOpEstoque = nullptr;
    db::DataSet* QuIcmsTrib = nullptr;
    db::DataSet* QuIcmsTribPesq = nullptr;
    db::DataSet* QuIpiTrib = nullptr;

    // Documents and finance.
    db::DataSet* QuPagarTitPesq = nullptr;  // with Parcela "002/005"
    db::DataSet* QuNfSaidaPesq = nullptr;
    TKvQuery* QuNfEntrada = nullptr;  // editable, audited; company :Data1, key :Data2
    db::DataSet* QuNfEntradaPesq = nullptr;
    db::DataSet* QuControleSerie = nullptr;  // serial numbers, editable by CS_REGISTRO
    TKvQuery* QuOrdemC = nullptr;  // editable, audited
    db::DataSet* QuOrdemCPesq = nullptr;
    db::DataSet* QuPedVendas = nullptr;
    db::DataSet* QuDespesas = nullptr;
    db::DataSet* QuReceitas = nullptr;
    db::DataSet* QuFixoDespesa = nullptr;
    db::DataSet* QuServico = nullptr;
    db::DataSet* QrySaidaAvulsa = nullptr;
    db::DataSet* QuLactoBco = nullptr;
    db::DataSet* Query_Saldo = nullptr;
    db::DataSet* Query_Movimento = nullptr;

    // The cleared balance of a bank account at the end of the day of its
    // latest saved balance on or before `data`: that balance plus the credits
    // ('D') minus the debits ('C') cleared on that day; 0 without a saved
    // balance. Exact, to four decimals.
    Decimal Saldos(int conta, const QDate& data);

private:
    db::DataSet* query(const QStringList& lines);
    TKvQuery* auditedQuery(const QStringList& lines, const QString& primaryKey);
};

// The program's lookup data module (null before the program body created it).
TDaMoSig* daMoSig();

}  // namespace kv::ui
