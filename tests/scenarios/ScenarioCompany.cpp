/*
 * Gives each scenario test a working company in a test database, and the SQL helpers with which
 * the tests read it back. Set-up goes from plain inserts to real saves: the reference rows go in
 * by SQL, the company's configuration is loaded from them, a user session is opened, and then
 * clients, suppliers and products are written through the program's own save services. The keys
 * those saves produce are collected in codes_, which later steps use to name the records. The
 * loaded configuration is shared by the whole process, so tear-down resets it before the database
 * goes away.
 */
#include "ScenarioCompany.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "incoming/TDmNotaEntrada.h"
#include "registries/ClientSaveService.h"
#include "registries/ConfiguratorService.h"
#include "registries/ServiceRules.h"
#include "registries/SupplierSaveService.h"
#include "ui/TKvQuery.h"
#include "support/ProductSave.h"
#include "ui/RegistryRecord.h"
#include "users/TConfigModulos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace kv::scenario {

// Reads the first column of the first row. A query that fails or finds no row records a test
// failure and gives an invalid QVariant, while a null stored in the column comes back as null with
// no failure.
QVariant valor(const QString& sql)
{
    QSqlQuery q(db::connection(db::kMainConnection));
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return {};
    }
    return q.value(0);
}

// A null becomes a default Decimal. A failed query takes the same way out, but valor has recorded
// the failure by then, so the test cannot pass on that value.
Decimal decimal(const QString& sql)
{
    const QVariant v = valor(sql);
    if (v.isNull())
        return {};
    // NUMERIC columns come through a double; 15 significant digits are the stored value.
    bool numero = false;
    const double d = v.toDouble(&numero);
    return numero ? Decimal::fromDouble(d).rounded(4) : Decimal::fromString(v.toString());
}

// Gives one string per row, its columns joined by a space, with "-" for null: a row of 130 and
// null reads "130 -". Splitting a row again works only when no column holds a space.
QStringList linhas(const QString& sql)
{
    QSqlQuery q(db::connection(db::kMainConnection));
    // EXPECT is used because gtest's ASSERT cannot leave a function that returns a value. After a
    // failed query the loop finds no row and the list is empty, which a test expecting no rows
    // would match; the failure recorded here still fails it.
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList l;
    while (q.next()) {
        QStringList c;
        for (int i = 0; i < q.record().count(); ++i)
            c << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString().trimmed());
        l << c.join(u' ');
    }
    return l;
}

// Wraps a column or expression so that the database rounds it to cents and hands it over as text.
// Being text, it never passes through a double, and a sum of 60 compares exactly with "60.00". A
// null stays null and shows as "-" in linhas.
QString dinheiro(const QString& coluna)
{
    return QStringLiteral("cast(cast(%1 as numeric(18,2)) as varchar(24))").arg(coluna);
}

// The assertion leaves this function only. A caller carries on with its next statement unless it
// checks for a fatal failure itself.
void executar(const QString& sql)
{
    QSqlQuery q(db::connection(db::kMainConnection));
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

// The base set-up runs first because both the second connection and the rows written by open()
// need the test database.
void ScenarioCompany::SetUp()
{
    DatabaseTest::SetUp();
    openSecondConnection();
    open();
}

// Everything that may still hold data of the test is let go before the base class tears the
// database down.
void ScenarioCompany::TearDown()
{
    incoming::TDmNotaEntrada::liberar();
    sessao_.reset();
    // The configuration outlives the fixture, so it is put back to its defaults; otherwise the
    // next test would begin with this company's settings.
    configuracaoEmpresa() = ConfiguracaoEmpresa();
    DatabaseTest::TearDown();
}

// The order matters: the configuration is read from rows that referencia() inserts, the session
// belongs to a user inserted there too, and the suppliers name a payment form and an expense from
// the same rows.
void ScenarioCompany::open()
{
    referencia();
    // The company as the program loads it at log-in.
    entrarNaEmpresa(codes_);
    users::configModulos().Usuario = codes_.usuario;
    // The session is kept in the fixture and not in a local, so it lasts through the saves below
    // and the whole test until TearDown resets it.
    sessao_ = std::make_unique<kv::test::LoggedUserSession>(codes_.usuario);
    clientes();
    fornecedores();
    produtos();
}

// What no registry save of this suite writes and every company reads: the
// user, the codes of taxation, the natures, payment forms, the bank, the
// stock operations.
void ScenarioCompany::referencia()
{
    // Keys are written out as literals here, while referenciaDaEmpresa takes its keys from
    // ScenarioCodes; the two must agree when either changes. ALQICMS has a row for each
    // destination and a column for each state: 18 within SP, 20 within RJ and 12 between them in
    // both directions. Payment form 00030 has two instalments, 00001 has one.
    const char* linhasReferencia[] = {
        "insert into TABELA_PAISES (CODIGO, SIGLA, NOME) values (1058, 'BR', 'BRASIL')",
        "insert into PISCOFINSTRIB (RTP_REGISTRO, RTP_CODIGO, RTP_DESCRICAO) values (1, '07', 'ISENTA')",
        "insert into USUARIOS (US_REGISTRO, US_NOME) values (7, 'ANA')",
        "insert into MOTIVO_REQUISICAO (MR_REGISTRO, MR_CODIGO, MR_DESCRICAO) values (50, 5, 'REPOSICAO')",
        "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (1, "
        "'000', "
        "'TRIBUTADA', '1', 'N')",
        "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (2, "
        "'040', "
        "'ISENTA', '2', 'N')",
        "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (3, "
        "'090', "
        "'OUTRAS', '3', 'N')",
        "insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, RTC_TIPO, SUBSTITUICAO) values (4, "
        "'010', "
        "'TRIBUTADA COM ST', '1', 'S')",
        "insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO, RTI_TIPO) values (1, '050', 'SAIDA "
        "TRIBUTADA', "
        "'1')",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) values (1, '5102', "
        "'VENDA', '1')",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) values (2, '6102', 'VENDA "
        "FORA', "
        "'1')",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (3, '5933', 'SERVICO')",
        "insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (1, 'SP', 18, 12)",
        "insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (2, 'RJ', 12, 20)",
        "insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '1102', 'COMPRA')",
        "insert into BANCOS (BC_CODIGO, BC_DESCRICAO, BC_NUMEROARQUIVO) values (237, 'BANCO 237', 1)",
        "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
        "FO_INTERVALODIAS, FO_PARCELA01, FO_PARCELA02) values (51, '00030', '30/60 DIAS', 2, 30, 30, 30, 30)",
        "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_TTDIAS, "
        "FO_INTERVALODIAS) values (52, '00001', 'A VISTA', 1, 0, 0)",
        "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 100, 'COMPRA')",
        "insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (2, 200, 'VENDA')",
    };
    // A statement that fails does not stop the loop, so later failures may only follow from an
    // earlier one: the first reported is the one to look at.
    for (const char* sql : linhasReferencia)
        executar(QString::fromUtf8(sql));
    // The empty string makes the company's three register columns null, which means it uses its
    // own clients, suppliers and products.
    referenciaDaEmpresa(codes_, QString());
}

ScenarioCodes segundaEmpresa(const ScenarioCodes& a)
{
    // Starting from a copy, whatever is not assigned below stays shared with the first company:
    // the user, the bank, the natures, the stock operations and the keys of clients and products
    // already saved. Call it after those saves, or the copied keys will not be filled yet.
    ScenarioCodes b = a;
    b.empresa = QStringLiteral("0002");
    b.razao = QStringLiteral("KORVANE FILIAL CAMPINAS LTDA");
    b.cnpj = QStringLiteral("11222333000262");
    // From here on, records that both companies insert into the same table get numbers of their
    // own. The division is left out and keeps the first company's number, its row differing by
    // CECODEMP alone.
    b.configuracao = 2;
    b.comprador = 141;
    b.despesa = 1301;
    b.receita = 1401;
    b.conta = 101;
    b.contaCaixa = 102;
    b.tipoTitulo = 112;
    b.operacaoCompra = 121;
    b.operacaoEntrada = 1061;
    b.operacaoSaida = 170;
    b.vendedor = 122;
    b.operacaoContrato = 171;
    // This only records whose registers are used. referenciaDaEmpresa reads its own parameter and
    // not this field, so the caller has to pass the value on.
    b.cadastros = a.empresa;
    b.chaves = 1000;
    b.serieMotor = QStringLiteral("MTB-");
    return b;
}

// The company's own rows: the company and its configuration record, its
// buyer, division, expense, revenue, accounts, title type and operations;
// the user granted it. `cadastros` names the company whose client, supplier
// and product registers it uses (none: its own).
void referenciaDaEmpresa(const ScenarioCodes& c, const QString& cadastros)
{
    // Can run once for each company, but the rows common to all companies must be in first: the
    // operations below name natures and stock operations that are not inserted here.
    const QString e = c.empresa;
    // Each arg call fills the lowest marker left, wherever it occurs, so the calls must follow the
    // order of the numbers. A repeated marker is one value used again: an account's %1 is both its
    // key and its code, and %5 in EMPRESAS sets the owner of all three registers. That one carries
    // its own quotes, because null has to go in unquoted. Rows come before those that name them,
    // such as expense, title type and account before the purchase operation.
    const QString linhasReferencia[] = {
        QStringLiteral(
            "insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_PEDIDO, CO_PRODFORN, CO_CARACTER_SUFIXO, "
            "CO_PARTCOTACAO, CO_COMPRASFIN, CO_VENDASFIN, CO_VENDASPRODUTO, CO_DEFAULT_TIPO_SUFIXO, CO_NFE, "
            "NFE_TIPO_EMISSAO, CO_CASASSAIDA, CO_NFECERTIFICADO) values (%1, '%2', 1, 'S', '/', 5, '1', "
            "'2', '0', '2', 2, '1', 2, 2)")
            .arg(c.configuracao)
            .arg(e),
        QStringLiteral(
            "insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_FANTASIA, EM_CNPJ, EM_ENDERECO, EM_NUMERO, "
            "EM_BAIRRO, EM_CIDADE, EM_ESTADO, EM_CEP, EM_TELEFONE, EM_INSCESTADUAL, EM_CRT, "
            "MU_CODIGOMUNICIPIO, EM_TPIMP_DANFE, NFE_QTDE_TENTATIVAS, CO_REGISTRO, EM_CLIENTECOD, "
            "EM_FORNECEDORCOD, EM_PRODUTOCOD) values ('%1', '%2', 'KORVANE', '%3', 'RUA DA CONSOLACAO', "
            "'1000', 'CENTRO', 'SAO PAULO', 'SP', '01302-000', '1133334444', '111.222.333.444', 3, "
            "'3550308', '1', 3, %4, %5, %5, %5)")
            .arg(e, c.razao, c.cnpj)
            .arg(c.configuracao)
            .arg(cadastros.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(cadastros)),
        QStringLiteral("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (%1, '%2')")
            .arg(c.usuario)
            .arg(e),
        QStringLiteral(
            "insert into COMPRADORES (CO_REGISTRO, CECODEMP, CO_CODIGO, CO_DESCRICAO) values (%1, '%2', "
            "%3, 'JOSE')")
            .arg(c.comprador)
            .arg(e, c.compradorCodigo),
        QStringLiteral("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('%1', %2, 'LOJA')")
            .arg(e)
            .arg(c.divisao),
        QStringLiteral(
            "insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (%1, '%2', 2, "
            "5, 'MATERIAL')")
            .arg(c.despesa)
            .arg(e),
        QStringLiteral(
            "insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) values (%1, '%2', 1, "
            "1, 'VENDAS')")
            .arg(c.receita)
            .arg(e),
        QStringLiteral(
            "insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_AGENCIA, CT_AGENCIADIG, "
            "CT_CONTA, CT_DIG, CT_CARTEIRA, CT_CODEMPRESABANCO, CT_NOSSONUMERO, CT_TIPO) values (%1, '%2', "
            "%1, %3, '001234', '5', '0005678901', '6', '09', '1234567', 0, 'C')")
            .arg(c.conta)
            .arg(e)
            .arg(c.banco),
        QStringLiteral(
            "insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, CT_TIPO) values (%1, '%2', %1, 'C')")
            .arg(c.contaCaixa)
            .arg(e),
        QStringLiteral(
            "insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO) values (%1, '%2', '1', "
            "'BOLETO')")
            .arg(c.tipoTitulo)
            .arg(e),
        QStringLiteral(
            "insert into OPCOMPRA (OR_REGISTRO, CECODEMP, OR_CODIGO, OR_DESCRICAO, OR_INTEGRA, DS_REGISTRO, "
            "TP_REGISTRO, CT_REGISTRO) values (%1, '%2', 1, 'COMPRA', 'S', %3, %4, %5)")
            .arg(c.operacaoCompra)
            .arg(e)
            .arg(c.despesa)
            .arg(c.tipoTitulo)
            .arg(c.conta),
        QStringLiteral(
            "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, TP_REGISTRO, "
            "DE_REGISTRO, CT_REGISTRO, OS_REGISTRO, NO_REGISTRO) values (%1, '%2', '%3', 'COMPRA', 'S', %4, "
            "0, %5, %6, %7)")
            .arg(c.operacaoEntrada)
            .arg(e, c.operacaoEntradaCodigo)
            .arg(c.tipoTitulo)
            .arg(c.conta)
            .arg(c.operacaoEstoqueEntrada)
            .arg(c.naturezaCompra),
        QStringLiteral(
            "insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, DV_REGISTRO, OS_REGISTRO, "
            "OD_INTEGRA, NO_REGISTRO, NO_REGISTRO1, NO_REGISTRO3, CT_REGISTRO, TP_REGISTRO, RE_REGISTRO) "
            "values (%1, '%2', '%3', 'VENDA', %4, %5, 'S', %6, %6, %7, %8, %9, %10)")
            .arg(c.operacaoSaida)
            .arg(e, c.operacaoSaidaCodigo)
            .arg(c.divisao)
            .arg(c.operacaoEstoqueSaida)
            .arg(c.naturezaVenda)
            .arg(c.naturezaServico)
            .arg(c.conta)
            .arg(c.tipoTitulo)
            .arg(c.receita),
    };
    for (const QString& sql : linhasReferencia)
        executar(sql);
}

// Makes the given company the current one for the whole process. Its EMPRESAS and CODIGOS rows
// must already exist, and a test with two companies calls this again to change from one to the
// other.
void entrarNaEmpresa(const ScenarioCodes& codigos)
{
    ConfiguracaoEmpresa& c = configuracaoEmpresa();
    // The old settings are dropped as a whole first, so no field the load leaves untouched can
    // carry over from the company entered before.
    c = ConfiguracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    ASSERT_TRUE(registries::ConfiguratorService::carregarConfiguracao(c, codigos.empresa));
    // Set after the load and only if it succeeded: when the assertion above fails, the function
    // returns and the company code stays at its default.
    c.CECODEMP = codigos.empresa;
}

// Two clients as the client window saves a new one: a company by its CNPJ in
// the company's state (its accounting account typed on the form) and a
// person by CPF in another state, each with its default addresses.
void ScenarioCompany::clientes()
{
    auto gravar = [this](const QString& reduzido, const QVariantMap& colunas) {
        return gravarCliente(codes_.empresa, reduzido, colunas);
    };
    // Account 00400 is the sales client's in the chart that prepararLivros writes, so the code has
    // to change in both places together.
    codes_.clientePj = gravar(QStringLiteral("00001"), {{"CL_TIPO", "1"},
                                                        {"CL_RAZAO", "COMERCIAL BOA VISTA LTDA"},
                                                        {"CL_FANTASIA", "BOA VISTA"},
                                                        {"CL_CNPJ", "12345678000195"},
                                                        {"CL_INSC", ""},
                                                        {"MU_CODIGOMUNICIPIO", "3509502"},
                                                        {"CL_PAIS", "BRA"},
                                                        {"CL_ENDERECO", "RUA DAS FLORES"},
                                                        {"CL_NUMERO", "100"},
                                                        {"CL_BAIRRO", "CENTRO"},
                                                        {"CL_CIDADE", "CAMPINAS"},
                                                        {"CL_EST", "SP"},
                                                        {"CL_CEP", "13010000"},
                                                        {"CL_TEL1", "1932324545"},
                                                        {"CL_EMAIL", "compras@boavista.com.br"},
                                                        {"CL_EMAIL_NEW", "compras@boavista.com.br"},
                                                        {"PL_CTA", "00400"},
                                                        {"CL_CONTACOMPLETA", "00400"}});
    // Living in RJ while the company is in SP, this client makes a sale cross the state border:
    // the rate table holds 12 for that pair, against 18 for the client in Campinas. No accounting
    // account is given for him.
    codes_.clientePf = gravar(QStringLiteral("00002"), {{"CL_TIPO", "2"},
                                                        {"CL_RAZAO", "JOAO DA SILVA"},
                                                        {"CL_CPF", "12345678909"},
                                                        {"CL_ENDERECO", "AV ATLANTICA"},
                                                        {"CL_NUMERO", "2000"},
                                                        {"CL_BAIRRO", "COPACABANA"},
                                                        {"CL_CIDADE", "RIO DE JANEIRO"},
                                                        {"CL_EST", "RJ"},
                                                        {"CL_CEP", "22021001"},
                                                        {"CL_TELRES1", "2125253636"},
                                                        {"MU_CODIGOMUNICIPIO", "3304557"},
                                                        {"CL_PAIS", "BRA"}});
}

// Saves a new client and gives back its key. The key is drawn before the save, so it is known
// without reading the row again.
int gravarCliente(const QString& empresa, const QString& reduzido, const QVariantMap& colunas)
{
    using registries::ClienteGravacao;
    using registries::ClientSaveService;
    ClienteGravacao g;
    g.chave = ClientSaveService::novaChave();
    // The company that owns the register and the one working in it are the same here, so this
    // suits a company with registers of its own.
    g.empresaCadastro = empresa;
    g.empresaAtual = empresa;
    g.enderecosPendentes = true;
    g.cliente = colunas;
    // The short code, the status and the date are inserted after the caller's columns, so they
    // replace any value passed under the same names.
    g.cliente.insert(QStringLiteral("CL_REDUZIDO"), reduzido);
    // The window's defaults of a new row.
    g.cliente.insert(QStringLiteral("CL_STATUS"), QStringLiteral("A"));
    g.cliente.insert(QStringLiteral("CL_DATACAD"), QDateTime::currentDateTime());
    ClientSaveService::gravarNovo(g);
    return g.chave;
}

// Saves a supplier through the same dataset and save path as the registry. The row is filled in
// two stages: the caller's columns before the save, the key and the company during it.
int gravarFornecedor(const QString& empresa, const QString& reduzido, const QVariantMap& colunas)
{
    using registries::FornecedorGravacao;
    using registries::SupplierSaveService;
    std::unique_ptr<db::DataSet> q(SupplierSaveService::criarQuFornecedores(nullptr));
    q->setParam(QStringLiteral("Data1"), empresa);
    q->setParam(QStringLiteral("Data2"), 0);
    q->open();
    q->append();
    q->setValue(QStringLiteral("FO_REDUZIDO"), reduzido);
    q->setValue(QStringLiteral("FO_STATUS"), QStringLiteral("A"));
    q->setValue(QStringLiteral("FO_TIPO"), QStringLiteral("J"));
    // The caller's columns come after the defaults and win over them: passing FO_TIPO or FO_STATUS
    // replaces the J or the A set above. This is the opposite of gravarCliente, where the fixed
    // values win.
    for (auto it = colunas.cbegin(); it != colunas.cend(); ++it)
        q->setValue(it.key(), it.value());
    // Declared outside the callback, which fills it by reference; it stays 0 if the callback does
    // not get as far as the assignment.
    int chave = 0;
    ui::RegistryRecord::gravar(*q, [&](db::Transaction&) {
        FornecedorGravacao g;
        g.contatos = {{{"FC_REGISTRO", 0}, {"FC_NOME", "VENDAS"}}};
        // The key is read from g after this call, so the satellites have to be saved before
        // CFCODIGO is set on the supplier's own row.
        SupplierSaveService::gravarSatelites(g);
        chave = g.chave;
        q->setValue(QStringLiteral("CFCODIGO"), g.chave);
        q->setValue(QStringLiteral("CECODEMP"), empresa);
    });
    return chave;
}

// Two suppliers of goods as the supplier window saves them, the first with
// its accounting account typed on the form.
void ScenarioCompany::fornecedores()
{
    auto gravar = [this](const QString& reduzido, const QVariantMap& colunas) {
        return gravarFornecedor(codes_.empresa, reduzido, colunas);
    };
    // The payment form and the expense are keys of rows that referencia() inserted, so they must
    // be in place by now. Account 00300 is the service supplier's in the books' chart.
    codes_.fornecedorA = gravar(codes_.fornecedorAReduzido, {{"FO_RAZAO", "ACO FORTE LTDA"},
                                                             {"FO_FANTASIA", "ACO FORTE"},
                                                             {"FO_CNPJ", "11444777000161"},
                                                             {"FO_EST", "SP"},
                                                             {"FO_CIDADE", "SAO PAULO"},
                                                             {"FO_REGISTRO", codes_.forma3060},
                                                             {"DS_REGISTRO", codes_.despesa},
                                                             {"PL_CTA", "00300"},
                                                             {"FO_CONTACOMPLETA", "00300"}});
    // Differs from the first supplier in having no accounting account, while the payment form and
    // the expense are the same.
    codes_.fornecedorB = gravar(codes_.fornecedorBReduzido, {{"FO_RAZAO", "METAL SUL LTDA"},
                                                             {"FO_FANTASIA", "METAL SUL"},
                                                             {"FO_CNPJ", "22555888000172"},
                                                             {"FO_EST", "SP"},
                                                             {"FO_CIDADE", "SANTOS"},
                                                             {"FO_REGISTRO", codes_.forma3060},
                                                             {"DS_REGISTRO", codes_.despesa}});
}

// Three goods and a service as the product window saves them.
void ScenarioCompany::produtos()
{
    using kv::test::ProdutoDeTeste;
    // The columns are taken by value because the code is added to them here, replacing a PR_CODIGO
    // the caller may have passed. Unlike the client and supplier helpers, this one is given no
    // company.
    auto gravar = [](const char* codigo, const char* descricao, QVariantMap colunas) {
        ProdutoDeTeste p;
        p.descricao = QString::fromLatin1(descricao);
        colunas.insert(QStringLiteral("PR_CODIGO"), QString::fromLatin1(codigo));
        p.colunas = colunas;
        return kv::test::gravarProduto(p);
    };
    // The price of 3 is what the two-station test counts on: 4 pieces make 12.00, split into two
    // titles of 6.00. The code 07 for PIS and COFINS is the one row seeded in PISCOFINSTRIB.
    codes_.parafuso = gravar("000001", "PARAFUSO",
                             {{"PR_TIPO", "P"},
                              {"PR_UNDVENDA", "UN"},
                              {"PR_VLRVENDA", QVariant::fromValue(Decimal(3))},
                              {"PR_CLASSFISCAL", "7318.15.00"},
                              {"RTP_SAI_CODIGO_PIS", "07"},
                              {"RTP_SAI_CODIGO_COFINS", "07"}});
    codes_.chapa = gravar("000002", "CHAPA DE ACO",
                          {{"PR_TIPO", "P"},
                           {"PR_UNDVENDA", "UN"},
                           {"PR_VLRVENDA", QVariant::fromValue(Decimal(100))},
                           {"PR_CLASSFISCAL", "7208.51.00"},
                           {"RTP_SAI_CODIGO_PIS", "07"},
                           {"RTP_SAI_CODIGO_COFINS", "07"}});
    // The only product here with PR_CONTROLESERIE set, so scenarios that need serial numbers have
    // to use this one.
    codes_.motor = gravar("000003", "MOTOR ELETRICO",
                          {{"PR_TIPO", "P"},
                           {"PR_UNDVENDA", "UN"},
                           {"PR_CONTROLESERIE", "S"},
                           {"PR_VLRVENDA", QVariant::fromValue(Decimal(1600))},
                           {"PR_CLASSFISCAL", "8501.40.00"},
                           {"RTP_SAI_CODIGO_PIS", "07"},
                           {"RTP_SAI_CODIGO_COFINS", "07"}});
    // The service through the service registry's own save.
    {
        using registries::ServiceRules;
        std::unique_ptr<ui::TKvQuery> q(ServiceRules::criarQuProdutos(nullptr));
        q->setParam(QStringLiteral("Data1"), ServiceRules::empresaProdutos());
        q->setParam(QStringLiteral("Data2"), 0);
        q->open();
        q->append();
        // The new-service defaults go in before the columns below, so the values set by hand are
        // the ones that remain.
        ServiceRules::novoServico(*q, codes_.montagemCodigo);
        q->setValue(QStringLiteral("PR_DESCRICAO"), QStringLiteral("MONTAGEM"));
        q->setValue(QStringLiteral("PR_UNDVENDA"), QStringLiteral("HR"));
        q->setValue(QStringLiteral("PR_VLRVENDA"), Decimal(150));
        q->setValue(QStringLiteral("PR_ALQISS"), Decimal(5));
        q->setValue(QStringLiteral("PR_CODSERVICO"), QStringLiteral("0107"));
        ServiceRules::Gravacao g;
        // The same company as the one the dataset was opened for; the two calls have to stay in
        // step.
        g.empresa = ServiceRules::empresaProdutos();
        ServiceRules::gravar(*q, g);
        // The key is taken from the dataset's row only after the save. A missing value turns into
        // 0 in toInt, which the assertion on montagem below catches.
        codes_.montagem = q->value(QStringLiteral("PR_REGISTRO")).toInt();
    }
    // Scenarios use these keys in their SQL and their saves, where a 0 would show up only later as
    // an empty result. A failure here leaves this method alone, but it is the last step of open().
    ASSERT_GT(codes_.parafuso, 0);
    ASSERT_GT(codes_.montagem, 0);
}

}  // namespace kv::scenario
