/*
 * Builds one module object holding the datasets the program shares for lookups, searches and
 * editing, and keeps a pointer to it that daMoSig() hands out. The constructor gives each dataset
 * its SQL, connection, calculated fields and event handlers but opens none; whoever uses a dataset
 * binds its parameters and opens it. Datasets made for editing also get cached updates and a table
 * with its key column. Saldos is the one method that runs queries itself, combining a stored bank
 * balance with the movements of the same day.
 */
#include "ui/TDaMoSig.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/TableUpdates.h"
#include "ui/LookupDisplayTexts.h"
#include "users/LoggedUser.h"
#include "ui/TKvQuery.h"
#include "users/TDaMoGer.h"


namespace kv::ui {

namespace {

// Returns the pointer by reference so that the constructor and destructor can assign it. It is
// null until a module has been built.
TDaMoSig*& instance()
{
    static TDaMoSig* module = nullptr;
    return module;
}

QString text(const db::DataSet& ds, const char* field)
{
    return ds.value(QString::fromLatin1(field)).toString();
}

// Stores the logged-in user in US_REGISTRO before every post.
void storeUserBeforePost(db::DataSet& ds)
{
    // The user is looked up at each post, not when the handler is installed, so the stamp follows
    // whoever is logged in at that moment. The dataset's select must bring US_REGISTRO.
    ds.beforePost = [](db::DataSet& d) {
        d.setValue(QStringLiteral("US_REGISTRO"), users::loggedUser().id());
    };
}

}  // namespace

TDaMoSig::TDaMoSig(TDaMoGer& daMoGer, QObject* parent) : QObject(parent)
{
    Q_UNUSED(daMoGer);  // must exist first: it owns the connections

    QuCodigoPesq = query({"select * from codigos", "where cecodemp = :Data1"});
    QuBancosPesq = query({"select BC_CODIGO, BC_DESCRICAO from BANCOS"});
    QuContasPesq = query({"select * from CONTAS"});
    QuTipos = query(
        {"select * from tipos", "where cecodemp = :Data1 and tp_registro = :Data2", "order by tp_codigo"});
    // With cached updates, edits stay in the dataset until they are applied. The next line names
    // the table and key column they are written by, so TP_REGISTRO must remain in the select.
    QuTipos->setCachedUpdates(true);
    db::useTableUpdates(*QuTipos, "TIPOS", {"TP_REGISTRO"});
    QuTiposPesq = query({"select * from Tipos where cecodemp=:Data1"});
    // Computed from TP_PAGAMENTO and never stored. A value that does not convert to a number
    // reaches pagamentoTexto as 0.
    QuTiposPesq->addCalculatedField(QStringLiteral("PagamentoTexto"), [](const db::DataSet& ds) {
        return pagamentoTexto(ds.value(QStringLiteral("TP_PAGAMENTO")).toInt());
    });
    QuVendedor = query({"select * from vendedores", "where cecodemp = :Data1"});
    QuVendedor->setCachedUpdates(true);
    db::useTableUpdates(*QuVendedor, "VENDEDORES", {"VE_REGISTRO"});
    QuVendedorPesq = query({"select * from vendedores", "where cecodemp = :Data1", "order by VE_REGISTRO"});
    QuDepartamentos =
        query({"select * from DEPARTAMENTOS", "where cecodemp = :Data1 and DE_REGISTRO = :Data2"});
    QuDepartamentos->setCachedUpdates(true);
    db::useTableUpdates(*QuDepartamentos, "DEPARTAMENTOS", {"DE_REGISTRO"});
    QuDepartamentosPesq = query({"select * from DEPARTAMENTOS", "where cecodemp = :Data1"});
    // Data1 is the record key here, not the company as in most of these queries; QuTransp and
    // QuNatureza do the same. Binding a company code would select the wrong row.
    QuFoPagto = query({"select * from formaPagto", "where Fo_Registro = :Data1"});
    QuFoPagto->setCachedUpdates(true);
    db::useTableUpdates(*QuFoPagto, "FORMAPAGTO", {"FO_REGISTRO"});
    QuFoPagtoPesq = query({"Select * From FormaPagto"});
    QuUF = query({"select * from UF"});
    QuAtividades = query({"Select * From Atividade"});
    QuCarimbos = query({"select * from CARIMBOSNF"});
    quIndicesEconomicos = query({"select * from INDICESECONOMICOS"});

    QuCliente = query({"select * from CLIENTES", "where cecodemp = :Data1"});
    QuCliente->setCachedUpdates(true);
    db::useTableUpdates(*QuCliente, "CLIENTES", {"CFCODIGO"});
    // A company ('1') shows its CNPJ and business telephone; a person or other
    // party its CPF and home telephone.
    const auto empresa = [](const db::DataSet& ds) {
        // Trimming lets a padded value such as "1 " still count as a company. Everything else, an
        // empty type included, takes the person's columns.
        return text(ds, "CL_TIPO").trimmed() == QLatin1String("1");
    };
    // The test is captured by copy because the calculated field runs long after the constructor's
    // locals are gone; a reference would dangle.
    QuCliente->addCalculatedField(QStringLiteral("Identificador"), [empresa](const db::DataSet& ds) {
        return empresa(ds) ? cnpjTexto(text(ds, "CL_CNPJ")) : cpfTexto(text(ds, "CL_CPF"));
    });
    QuCliente->addCalculatedField(QStringLiteral("Telefone"), [empresa](const db::DataSet& ds) {
        return empresa(ds) ? text(ds, "CL_TEL1") : text(ds, "CL_TELRES1");
    });
    QuCliente->addCalculatedField(QStringLiteral("Ramal"), [empresa](const db::DataSet& ds) {
        return empresa(ds) ? text(ds, "CL_RAMALCOM1") : text(ds, "CL_RAMALRES1");
    });
    QuCliEdCobranca = query({"select * from CLI_EDCOBRANCA", "order by CB_CODIGO"});
    QuCliEdEntrega = query({"select * from CLI_EDENTREGA", "order by CG_CODIGO"});
    QuCliEdFaturamento = query({"select * from CLI_EDFATURAMENTO", "order by CF_CODIGO"});
    QuCliCobranca = query({"select * from CLI_COBRANCA", "order by CM_REGISTRO"});

    QuFornecedores = query({"Select * From VW_PESQFORNECEDORES", "where cecodemp=:data1"});
    const auto juridica = [](const db::DataSet& ds) {
        // Suppliers mark a company with "J" where clients use "1", so the two tests cannot be
        // swapped.
        return text(ds, "FO_TIPO").trimmed() == QLatin1String("J");
    };
    QuFornecedores->addCalculatedField(QStringLiteral("CnpjCpf"), [juridica](const db::DataSet& ds) {
        return juridica(ds) ? cnpjTexto(text(ds, "FO_CNPJ")) : cpfTexto(text(ds, "FO_CPF"));
    });
    // Each row gives a calculated field, the column read for a company and the column read for
    // anyone else. Telefone2, for example, shows FO_TEL2 when FO_TIPO is "J" and FO_TELRES2
    // otherwise.
    const struct {
        const char* name;
        const char* company;
        const char* person;
    } phones[] = {{"Telefone", "FO_TEL1", "FO_TELRES1"},
                  {"Ramal", "FO_RAMALCOM1", "FO_RAMALRES1"},
                  {"Telefone2", "FO_TEL2", "FO_TELRES2"},
                  {"Ramal2", "FO_RAMALCOM2", "FO_RAMALRES2"}};
    for (const auto& p : phones) {
        // The pointers are copied out of the table so that the lambda can capture them by value.
        // They point to string literals, which outlive the constructor, while the table itself
        // does not.
        const char* company = p.company;
        const char* person = p.person;
        QuFornecedores->addCalculatedField(QString::fromLatin1(p.name),
                                           [juridica, company, person](const db::DataSet& ds) {
                                               return text(ds, juridica(ds) ? company : person);
                                           });
    }
    QuFornecedores->addCalculatedField(QStringLiteral("Insc_Virtual"), [juridica](const db::DataSet& ds) {
        // Anyone who is not a company gets an empty text, whatever FO_INSC holds.
        return juridica(ds) ? inscricaoVirtualTexto(text(ds, "FO_INSC")) : QString();
    });
    // auditedQuery already turns cached updates on, so no separate call is needed. The key goes in
    // twice, here for the log and below for the table updates, and both must name the same column.
    QuCompradores = auditedQuery(
        {"select * from compradores", "where cecodemp=:Data1 and Co_Registro = :Data2", "Order by co_codigo"},
        "CO_REGISTRO");
    db::useTableUpdates(*QuCompradores, "COMPRADORES", {"CO_REGISTRO"});
    QuCompradoresPesq = query({"select * from compradores", "where cecodemp = :Data1", "order by CO_CODIGO"});
    QuTransp = query({"select * from TRANSPORTADORA", "where TR_REGISTRO = :Data1"});

    QuProdutos = query({"select * from PRODUTOS", "where cecodemp = :Data1", "order by PR_REGISTRO"});
    QuGrupoProdutoPesq =
        query({"select * from GRUPOPRODUTO", "where cecodemp = :Data1", "order by GR_CODIGO"});
    QuNatureza = auditedQuery({"Select * from NaturezaOpe", "where no_registro = :Data1"}, "NO_REGISTRO");
    db::useTableUpdates(*QuNatureza, "NATUREZAOPE", {"NO_REGISTRO"});
    QuNaturezaPesq = query({"select * from NATUREZAOPE"});
    QuOpSaida = query({"select * from OPSAIDA", "where cecodemp = :Data1"});
    QuOpEntrada = query({"select * from OPENTRADA", "where cecodemp = :Data1"});
    QuOpCompra = query({"select * from OPCOMPRA", "where cecodemp = :Data1"});
    QuOpEstoque = query({"select * from OPESTOQUE"});
    QuIcmsTrib = query({"Select * from IcmsTrib"});
    QuIcmsTribPesq = query({"Select * from IcmsTrib"});
    QuIpiTrib = query({"select * from ipitrib"});

    QuPagarTitPesq = query({"select * from fortitulos", "Where CeCodEmp = :Data1"});
    QuPagarTitPesq->addCalculatedField(QStringLiteral("Parcela"), [](const db::DataSet& ds) {
        return parcelaTexto(ds.value(QStringLiteral("TI_PARCELA")).toInt(),
                            ds.value(QStringLiteral("TI_PARCELATOTAL")).toInt());
    });
    QuNfSaidaPesq = query({"select * from NOTASAIDA", "where cecodemp = :Data1", "order by NF_NUMERO"});
    // The company and the invoice key are the first and second parameters.
    QuNfEntrada = auditedQuery({"select * from notaentrada",
                                "where cecodemp = :Data1 and nf_registro = :Data2", "order by NF_NUMERO"},
                               "NF_REGISTRO");
    db::useTableUpdates(*QuNfEntrada, "NOTAENTRADA", {"NF_REGISTRO"});
    // These defaults are set when the row is created rather than at post, so a value entered
    // afterwards is kept.
    QuNfEntrada->onNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
        ds.setValue(QStringLiteral("NF_ESPECIE"), QStringLiteral("NF"));
        ds.setValue(QStringLiteral("NF_USO_CONSUMO"), QStringLiteral("N"));
    };
    storeUserBeforePost(*QuNfEntrada);
    QuNfEntradaPesq = query({"select * from NOTAENTRADA", "where cecodemp = :Data1", "order by NF_NUMERO"});
    QuControleSerie = query({"Select * from CONTROLESERIE"});
    db::useTableUpdates(*QuControleSerie, "CONTROLESERIE", {"CS_REGISTRO"});
    QuOrdemC = auditedQuery(
        {"select * from ORDCOMPRA", "where cecodemp = :Data1 and OC_REGISTRO = :Data2", "order by OC_CODIGO"},
        "OC_REGISTRO");
    db::useTableUpdates(*QuOrdemC, "ORDCOMPRA", {"OC_REGISTRO"});
    storeUserBeforePost(*QuOrdemC);
    // The left joins keep an order in the list even when its supplier, contact or buyer is
    // missing; those columns are then null. A contact is matched on supplier and contact key
    // together. The buyer's key gets the alias COMPRADOR_REGISTRO because o.* already brings a
    // CO_REGISTRO.
    QuOrdemCPesq =
        query({"select o.*, f.FO_REDUZIDO, f.FO_CNPJ, f.FO_RAZAO, f.FO_FANTASIA, c.FC_NOME,",
               "       b.CO_REGISTRO as COMPRADOR_REGISTRO, b.CO_CODIGO, b.CO_DESCRICAO", "from ORDCOMPRA o",
               "left join FORNECEDORES f on f.CFCODIGO = o.CFCODIGO",
               "left join FORCONTATOS c on c.CFCODIGO = o.CFCODIGO and c.FC_REGISTRO = o.FC_REGISTRO",
               "left join COMPRADORES b on b.CO_REGISTRO = o.CO_REGISTRO", "where o.cecodemp = :Data1",
               "order by o.OC_CODIGO"});
    QuPedVendas = query({"select * from VW_PESQPEDIDO", "where cecodemp = :Data1", "order by PV_NUMERO"});
    QuDespesas = query({"select  * from Sp_Vw_despesas", "order by Ds_Cod1, Ds_Cod2"});
    QuReceitas = query({"select  * from Sp_Vw_Receitas"});
    QuFixoDespesa = query({"select d.*, f.FO_REDUZIDO, f.FO_RAZAO from FIXOSDESPESAS d",
                           "left join FORNECEDORES f on f.CFCODIGO = d.CFCODIGO"});
    QuServico = query({"select * from VW_FIXOSRECEITAS"});
    QrySaidaAvulsa = query({"select * from VW_SAIDA_AVULSA"});
    QuLactoBco = query({"select * from VW_BANCOMOV"});
    // Finds the account's latest stored balance on or before Data1: with balances on the 1st and
    // the 10th, asking for the 15th gives the 10th. The account is bound twice, as Data0 and
    // Data2; without the outer test, other accounts' balances of that date would come back too.
    Query_Saldo = query({"select CT_REGISTRO, SB_DATA, SB_VLRREAL from BANCOSLD",
                         "where CT_REGISTRO = :Data0", "and SB_DATA = (select max(SB_DATA) from BANCOSLD",
                         "               where SB_DATA <= :Data1 and CT_REGISTRO = :Data2)"});
    // The sums cover one day, that of the latest balance of account Data2 on or before Data1. The
    // outer query does not limit the account, so rows of other accounts with movements that day
    // are returned as well and the reader must skip them.
    Query_Movimento =
        query({"select CT_REGISTRO, MB_DATAEFETIVA, MB_TIPO, sum(MB_VALOR) as Valor from BANCOMOV",
               "where MB_DATAEFETIVA = (select max(SB_DATA) from BANCOSLD",
               "                        where SB_DATA <= :Data1 and CT_REGISTRO = :Data2)",
               "group by CT_REGISTRO, MB_DATAEFETIVA, MB_TIPO"});

    // Published last, so daMoSig() never hands out a module whose datasets are still being
    // created. A later module replaces an earlier one.
    instance() = this;
}

TDaMoSig::~TDaMoSig()
{
    // Clears the pointer only if it still refers to this module; otherwise destroying an older
    // module would hide the newer one.
    if (instance() == this)
        instance() = nullptr;
}

QString TDaMoSig::connectionName() const
{
    return QString::fromLatin1(db::kMainConnection);
}

db::DataSet* TDaMoSig::query(const QStringList& lines)
{
    // The module is passed as parent and owns the dataset, so callers must not delete the pointer.
    auto* dataSet = new db::DataSet(this);
    dataSet->sql() = lines;
    dataSet->setConnectionName(connectionName());
    return dataSet;
}

// Like query, but for a dataset whose changes are logged: it also turns on cached updates and Log
// and records a single key column. The target table is not set here, so the caller follows with
// db::useTableUpdates.
TKvQuery* TDaMoSig::auditedQuery(const QStringList& lines, const QString& primaryKey)
{
    auto* dataSet = new TKvQuery(this);
    dataSet->sql() = lines;
    dataSet->setConnectionName(connectionName());
    dataSet->setCachedUpdates(true);
    dataSet->Log = true;
    dataSet->PrimaryKeys = {primaryKey};
    return dataSet;
}

Decimal TDaMoSig::Saldos(int conta, const QDate& data)
{
    // Both queries are shared by all calls, so each is closed before new parameters are bound;
    // otherwise an open one could keep the previous account's rows.
    Query_Saldo->close();
    Query_Saldo->setParam(QStringLiteral("Data0"), conta);
    Query_Saldo->setParam(QStringLiteral("Data1"), data);
    Query_Saldo->setParam(QStringLiteral("Data2"), conta);
    Query_Saldo->open();
    // The value is copied out before the close below, since the row is no longer available after
    // it.
    const Decimal salvo =
        Query_Saldo->isEmpty() ? Decimal() : Query_Saldo->field(QStringLiteral("SB_VLRREAL")).asDecimal();
    Query_Saldo->close();

    Query_Movimento->close();
    Query_Movimento->setParam(QStringLiteral("Data1"), data);
    Query_Movimento->setParam(QStringLiteral("Data2"), conta);
    Query_Movimento->open();
    Decimal creditos;
    Decimal debitos;
    for (Query_Movimento->first(); !Query_Movimento->eof(); Query_Movimento->next()) {
        // Drops the other accounts that the query returns for the same day; without this their
        // movements would enter the balance.
        if (Query_Movimento->value(QStringLiteral("CT_REGISTRO")).toInt() != conta)
            continue;
        const QString tipo = Query_Movimento->value(QStringLiteral("MB_TIPO")).toString().trimmed();
        const Decimal valor = Query_Movimento->field(QStringLiteral("Valor")).asDecimal();
        // D adds to the balance and C takes from it. Rows of other types are ignored.
        if (tipo == QLatin1String("D"))
            creditos += valor;
        else if (tipo == QLatin1String("C"))
            debitos += valor;
    }
    Query_Movimento->close();
    // Rounded to four decimals once, after the whole sum, so that no rounding builds up from row
    // to row.
    return (salvo + creditos - debitos).rounded(4);
}

// Gives null before the module is built and after it is destroyed, so callers running at startup
// or shutdown must check the result.
TDaMoSig* daMoSig()
{
    return instance();
}

}  // namespace kv::ui
