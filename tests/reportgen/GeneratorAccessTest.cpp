#include "CatalogueWalk.h"
#include "PartesSalvasFixture.h"
#include "XmlDefinitions.h"

#include "db/ReadOnlyQuery.h"
#include "platform/Win1252.h"
#include "reportgen/CartaPersonalizada.h"
#include "reportgen/EscopoDasEmpresas.h"
#include "reportgen/EtiquetaTexto.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "reportgen/FiltroEtiquetas.h"
#include "reportgen/ModelosDeRelatorio.h"
#include "reportgen/ReportDefinitionStore.h"
#include "reportgen/ReportQuery.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "reportgen/TabelaVedada.h"
#include "reportgen/XmlDocument.h"
#include "reportgen/XmlReportImport.h"
#include "reportgen/XmlReportQuery.h"
#include "reportgen/forms/TfrmCampos.h"
#include "support/FormDriving.h"
#include "support/LoggedUserSession.h"
#include "support/QStringPrinting.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>
#include <iostream>
#include <optional>

namespace kv::reportgen {
namespace {

using Dicionario = GravacaoDoGerador;

// What a failing call threw, "" when it did not throw.
QString recusaDoGerador(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString mestreXml(const QString& tabela, const QString& coluna, const QString& complementares = "<Complementares Total=\"0\"/>")
{
    return "<Mestre NomTab=\"" + tabela + "\"><Campos Total=\"1\"><Campo001 NomCamp=\"" + coluna +
           "\"/></Campos>" + complementares + "</Mestre>";
}

QString complementarXml(const QString& tabela, const QString& coluna, const QString& rel)
{
    return "<Complementares Total=\"1\"><Complementar01 NomTab=\"" + tabela + "\"><Campos Total=\"1\"><Campo001 "
           "NomCamp=\"" + coluna + "\"/></Campos><Relacionamentos Total=\"1\"><Relacionamento01 Rel=\"" + rel +
           "\"/></Relacionamentos></Complementar01></Complementares>";
}

QString secundariaXml(const QString& tabela, const QString& coluna, const QString& rel)
{
    return "<Secundarias Total=\"1\"><Secundaria001 NomTab=\"" + tabela + "\" Apelido=\"S\"><Campos Total=\"1\">"
           "<Campo001 NomCamp=\"" + coluna + "\"/></Campos><Complementares Total=\"0\"/><Relacionamentos "
           "Total=\"1\"><Relacionamento01 Rel=\"" + rel + "\"/></Relacionamentos></Secundaria001></Secundarias>";
}

ElementoXml documentoXml(const QString& mestre, const QString& secundarias = {})
{
    return lerDocumentoXml(("<Tabulador Tipo=\"Layout\">" + mestre + secundarias + "</Tabulador>").toUtf8());
}

// A whole definition file for the import, as the designer writes it.
QByteArray arquivoXml(const QString& mestre, const QString& secundarias)
{
    test::DefinicaoXml d;
    d.configuracao["NomRel"] = "VEDADO";
    d.mestre = mestre;
    d.secundarias = secundarias;
    d.componentes = {test::rotuloXml("R", "X", 1, 1, 5, "CORPO")};
    return win1252::encode(d.texto());
}

// The engine's and the users' tables, named as a user could type them.
struct NomeHostil {
    const char* nome;
    const char* coluna;  // a real column of it
};
const NomeHostil kNomesHostis[] = {
    {"MON$ATTACHMENTS", "MON$REMOTE_PROCESS"},
    {"mon$statements", "MON$SQL_TEXT"},
    {"Rdb$Procedures", "RDB$PROCEDURE_SOURCE"},
    {"SEC$USERS", "SEC$USER_NAME"},
    {"\"MON$ATTACHMENTS\"", "MON$USER"},
    {" rdb$relations ", "RDB$RELATION_NAME"},
    {"RDB$DATABASE", "RDB$DESCRIPTION"},
    {"USUARIOS", "US_NOME"},
};

class TabelaVedadaTest : public PartesSalvasTest {};

TEST(TabelaVedada, SystemAndUsersTablesInAnySpelling)
{
    for (const auto& n : kNomesHostis)
        EXPECT_TRUE(tabelaVedada(n.nome)) << n.nome;
    for (const char* n : {"\"mon$attachments\"", "kv_schema_scripts", "USUARIOS_EMP"})
        EXPECT_TRUE(tabelaVedada(n)) << n;
    for (const char* n : {"CLIENTES", "\"CLIENTES\"", "MONITOR", "RDB", "SECAO$"})
        EXPECT_FALSE(tabelaVedada(n)) << n;
}

// Every path that takes a table name refuses each hostile spelling, naming
// it; nothing is stored. The dictionary rows the report fields are checked
// against exist, as an older dictionary could hold them.
TEST_F(TabelaVedadaTest, EveryPathThatTakesANameRefusesThem)
{
    TDaMoEtiqueta modulo;
    const int fonte = modulo.novaChaveDeFonte();
    modulo.adicionarTabela(fonte, "CLIENTES");
    modulo.adicionarCampo(fonte, "CLIENTES", "CFCODIGO");
    int registro = 900;
    for (const auto& n : kNomesHostis) {
        const QString nome = QString::fromLatin1(n.nome);
        const QString coluna = QString::fromLatin1(n.coluna);
        SCOPED_TRACE(n.nome);
        exec(QString("insert into AATABELAS (T_REGISTRO, T_ARQUIVO, T_DESCRICAO) values (%1, '%2', 'X')")
                 .arg(++registro)
                 .arg(nome.trimmed().remove('"').toUpper()));
        exec(QString("insert into AATABELASFIELD (TF_REGISTRO, T_REGISTRO, TF_CAMPO) values (%1, %1, '%2')")
                 .arg(registro)
                 .arg(coluna));

        Dicionario::TabelaDoDicionario t;
        t.arquivo = nome;
        t.campos = {{coluna, "X", "A", "N", 10, 0}};
        EXPECT_TRUE(recusaDoGerador([&] { Dicionario::gravarTabela(t); }).contains(nome.trimmed())) << "dictionary";
        EXPECT_FALSE(recusaDoGerador([&] { ConsultaDoRelatorio::verificar(nome, coluna); }).isEmpty()) << "report field";
        EXPECT_FALSE(recusaDoGerador([&] { ConsultaDoRelatorio::verificar(nome.trimmed() + "." + coluna); }).isEmpty())
            << "report order";

        const QString quoted = nome.toHtmlEscaped();
        EXPECT_FALSE(recusaDoGerador([&] { TabelasDoRelatorio::montar(documentoXml(mestreXml(quoted, coluna)), {}); }).isEmpty())
            << "XML master";
        const QString comp = complementarXml(quoted, coluna, "CFCODIGO=" + coluna);
        EXPECT_FALSE(recusaDoGerador([&] { TabelasDoRelatorio::montar(documentoXml(mestreXml("CLIENTES", "CFCODIGO", comp)), {}); })
                         .isEmpty())
            << "XML complementary";
        const QString sec = secundariaXml(quoted, coluna, ":CFCODIGO = " + coluna);
        EXPECT_FALSE(recusaDoGerador([&] { TabelasDoRelatorio::montar(documentoXml(mestreXml("CLIENTES", "CFCODIGO"), sec), {}); })
                         .isEmpty())
            << "XML secondary";
        EXPECT_EQ(ImportacaoDeRelatorio::importar(arquivoXml(mestreXml("CLIENTES", "CFCODIGO", comp), {}), "R"),
                  ImportacaoDeRelatorio::Resultado::Recusado)
            << "XML import";

        EXPECT_FALSE(recusaDoGerador([&] { modulo.adicionarTabela(fonte, nome); }).isEmpty()) << "source table";
        EXPECT_FALSE(recusaDoGerador([&] { modulo.adicionarCampo(fonte, nome, coluna); }).isEmpty()) << "source field";
        EXPECT_FALSE(recusaDoGerador([&] {
                         modulo.adicionarJuncao(fonte, {"CLIENTES", "CFCODIGO", "=", coluna, nome, "dajtInner"});
                     }).isEmpty())
            << "source join";
        EXPECT_FALSE(recusaDoGerador([&] { modulo.adicionarFiltro(fonte, nome, coluna); }).isEmpty()) << "source filter";
        EXPECT_FALSE(modulo.ofereceNoCatalogo(nome, coluna));
    }
    EXPECT_EQ(scalar("select count(*) from AARELXML").toInt(), 0);
    EXPECT_EQ(modulo.tabelasEscolhidas(fonte), QStringList{"CLIENTES"});
    EXPECT_TRUE(modulo.juncoes(fonte).isEmpty());
    EXPECT_TRUE(modulo.filtros(fonte).isEmpty());
    EXPECT_EQ(scalar("select count(*) from AATABELAS").toInt(), int(std::size(kNomesHostis)));
}

// The dictionary's window says which table it refuses and saves nothing.
TEST_F(TabelaVedadaTest, TheDictionaryWindowRefusesAMonitoringTable)
{
    TfrmCampos f;
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = true;
    f.setDireitos(r);
    f.show();
    f.findChild<QToolButton*>("TBtnIncluir")->click();
    test::typeInto(f.DBEdArquivo, "mon$attachments");
    test::typeInto(f.DBEdDescricao, "sessoes");
    test::leaveEdit(f.DBEdDescricao);
    f.findChild<QPushButton*>("BtnGravar")->click();
    ASSERT_GT(boxes_->count(), 0);
    EXPECT_TRUE(boxes_->last().text.contains("MON$ATTACHMENTS")) << boxes_->last().text.toStdString();
    EXPECT_EQ(scalar("select count(*) from AATABELAS").toInt(), 0);
}

// A user kept to company 0001. Client ACME (00001) is 0001's, OUTRA (00002)
// 0002's; ACME was invoiced by both companies (invoice 4 by 0001, 5 by 0002),
// all through the program's own saves.
class EscopoDoGeradorTest : public PartesSalvasTest {
protected:
    void SetUp() override
    {
        PartesSalvasTest::SetUp();
        exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (10, 'ANA')");
        exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (10, '0001')");
        acme_ = clienteSalvo("0001", "00001", {{"CL_RAZAO", "ACME"}, {"CL_FANTASIA", "ACME FANTASIA"}});
        outra_ = clienteSalvo("0002", "00002", {{"CL_RAZAO", "OUTRA"}, {"CL_FANTASIA", "OUTRA FANTASIA"}});
        notaSalva("0001", 4, acme_);
        notaSalva("0002", 5, acme_);
        Dicionario::TabelaDoDicionario clientes;
        clientes.arquivo = "CLIENTES";
        clientes.campos = {{"CL_RAZAO", "RAZAO", "A", "N", 20, 0}, {"CFCODIGO", "CODIGO", "N", "N", 6, 0}};
        Dicionario::gravarTabela(clientes);
        Dicionario::TabelaDoDicionario notas;
        notas.arquivo = "NOTASAIDA";
        notas.campos = {{"CFCODIGO", "CLIENTE", "N", "N", 6, 0}, {"NF_NUMERO", "NUMERO", "N", "N", 6, 0}};
        Dicionario::gravarTabela(notas);
        sessao_ = std::make_unique<test::LoggedUserSession>(10);
    }
    void TearDown() override
    {
        sessao_.reset();
        PartesSalvasTest::TearDown();
    }

    // "RAZAO/NUMERO" of each row of `sql`, the number blank without one.
    static QStringList razaoENumero(const QString& sql, const QVariantMap& valores = {})
    {
        db::ReadOnlyQuery q(sql, valores);
        q.open();
        QStringList r;
        while (q.next())
            r << q.row().value(0).toString().trimmed() + "/" + q.row().value(1).toString();
        r.sort();
        return r;
    }

    int acme_ = 0;
    int outra_ = 0;
    std::unique_ptr<test::LoggedUserSession> sessao_;
};

TEST_F(EscopoDoGeradorTest, TextReportWithAJoinedLevel)
{
    DefinicaoDoRelatorio d;
    ItemDoRelatorio razao;
    razao.arquivo = "CLIENTES";
    razao.campo = "CL_RAZAO";
    ItemDoRelatorio numero;
    numero.arquivo = "NOTASAIDA";
    numero.campo = "NF_NUMERO";
    ItemDoRelatorio codigo;
    codigo.arquivo = "CLIENTES";
    codigo.campo = "CFCODIGO";
    d.itens = {razao, numero, codigo};
    d.niveis[0].arquivo = "NOTASAIDA";
    d.niveis[0].campo = "CFCODIGO";
    EXPECT_EQ(razaoENumero(ConsultaDoRelatorio::montar(d, {}, {}, false)), QStringList{"ACME/4"});
    // A selection of the caller's, with an "or" of its own, stays inside.
    EXPECT_EQ(razaoENumero(ConsultaDoRelatorio::montar(
                  d, "Where CLIENTES.CL_RAZAO = 'OUTRA' or CLIENTES.CL_RAZAO = 'ACME'", {}, false)),
              QStringList{"ACME/4"});
    // No selection, no level: only the user's clients.
    d.niveis[0] = {};
    d.itens = {razao, codigo};
    EXPECT_EQ(razaoENumero(ConsultaDoRelatorio::montar(d, {}, {}, false)), QStringList{"ACME/" + QString::number(acme_)});
}

// A table without a company column: the invoice items are read through
// their invoice (0001's invoice 4 holds one item of product 10, 0002's
// invoice 5 one of product 20), in a text report and in an XML definition;
// the cash-flow capture, which no company owns, is refused to the user kept
// to 0001 with a sentence naming it, and read by a user of every company.
TEST_F(EscopoDoGeradorTest, ItemTablesReadThroughTheirInvoiceAndUnownedTablesRefused)
{
    // A text report of the columns of `tabela`, the table in the dictionary.
    const auto relatorio = [](const char* tabela, const QList<Dicionario::CampoDoDicionario>& campos) {
        Dicionario::TabelaDoDicionario t;
        t.arquivo = tabela;
        t.campos = campos;
        Dicionario::gravarTabela(t);
        DefinicaoDoRelatorio r;
        for (const Dicionario::CampoDoDicionario& c : campos) {
            ItemDoRelatorio i;
            i.arquivo = tabela;
            i.campo = c.campo;
            r.itens << i;
        }
        return r;
    };
    const DefinicaoDoRelatorio d = relatorio("NOTASAIDAITENS", {{"PR_REGISTRO", "PRODUTO", "N", "N", 6, 0},
                                                                {"IT_PRODUTO", "CODIGO", "A", "N", 6, 0}});
    EXPECT_EQ(razaoENumero(ConsultaDoRelatorio::montar(d, {}, {}, false)), QStringList{"10/000010"});
    const TabelasDoRelatorio x =
        TabelasDoRelatorio::montar(documentoXml(mestreXml("NOTASAIDAITENS", "PR_REGISTRO")), {});
    db::ReadOnlyQuery q(x.sql, {});
    q.open();
    QStringList produtos;
    while (q.next())
        produtos << q.row().value(0).toString();
    EXPECT_EQ(produtos, QStringList{"10"});

    const DefinicaoDoRelatorio f =
        relatorio("FLUXO_DE_CAIXA", {{"CODIGO_EXECUCAO", "EXECUCAO", "A", "N", 10, 0}});
    const QString recusa = recusaDoGerador([&] { ConsultaDoRelatorio::montar(f, {}, {}, false); });
    EXPECT_EQ(recusa,
              QString::fromUtf8("A tabela FLUXO_DE_CAIXA não tem empresa e só pode ser lida no gerador de "
                                "relatórios por um usuário com acesso a todas as empresas."));
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (12, 'CAIO')");
    sessao_.reset();
    sessao_ = std::make_unique<test::LoggedUserSession>(12);  // no company listed: every company
    EXPECT_EQ(recusaDoGerador([&] { ConsultaDoRelatorio::montar(f, {}, {}, false); }), QString());
    EXPECT_EQ(razaoENumero(ConsultaDoRelatorio::montar(d, {}, {}, false)),
              (QStringList{"10/000010", "20/000010"}));
}

TEST_F(EscopoDoGeradorTest, DataSourceWithAndWithoutAJoin)
{
    TDaMoEtiqueta modulo;
    const auto modelo = [&](const QString& nome, int fonte) {
        ModeloDeRelatorio m;
        m.nome = nome;
        m.fonteId = fonte;
        m.modelo = "<x/>";
        CatalogoDeModelos(modulo).gravar(m);
        return m;
    };
    const int clientes = modulo.novaChaveDeFonte();
    modulo.adicionarTabela(clientes, "CLIENTES");
    modulo.adicionarCampo(clientes, "CLIENTES", "CL_RAZAO");
    modulo.adicionarCampo(clientes, "CLIENTES", "CFCODIGO");
    modulo.salvarFonte(clientes, "Clientes");
    const int notas = modulo.novaChaveDeFonte();
    modulo.adicionarTabela(notas, "CLIENTES");
    modulo.adicionarTabela(notas, "NOTASAIDA");
    modulo.adicionarCampo(notas, "CLIENTES", "CL_RAZAO");
    modulo.adicionarCampo(notas, "NOTASAIDA", "NF_NUMERO");
    modulo.adicionarJuncao(notas, {"CLIENTES", "CFCODIGO", "=", "CFCODIGO", "NOTASAIDA", "dajtInner"});
    modulo.salvarFonte(notas, "Notas dos clientes");

    const auto texto = [](const LinhasDoModelo& l) {
        QStringList r;
        for (const QVariantList& linha : l.linhas)
            r << linha.value(0).toString().trimmed() + "/" + linha.value(1).toString();
        r.sort();
        return r;
    };
    ExecucaoDoModelo execucao(modulo);
    const ModeloDeRelatorio m1 = modelo("Lista de clientes", clientes);
    EXPECT_EQ(texto(execucao.linhas(m1, {})), QStringList{"ACME/" + QString::number(acme_)});
    EXPECT_EQ(texto(execucao.linhasDaFonte(m1)), QStringList{"ACME/" + QString::number(acme_)});
    FiltroPreenchido razao;
    razao.tabela = "CLIENTES";
    razao.campo = "CL_RAZAO";
    razao.texto = "OUTRA";
    EXPECT_TRUE(execucao.linhas(m1, {razao}).linhas.isEmpty());
    const ModeloDeRelatorio m2 = modelo("Notas dos clientes", notas);
    EXPECT_EQ(texto(execucao.linhas(m2, {})), QStringList{"ACME/4"});
}

TEST_F(EscopoDoGeradorTest, XmlDefinitionsJoinedAndSecondary)
{
    const QString comp = complementarXml("NOTASAIDA", "NF_NUMERO", "CFCODIGO=CFCODIGO");
    const TabelasDoRelatorio t =
        TabelasDoRelatorio::montar(documentoXml(mestreXml("CLIENTES", "CL_RAZAO", comp)), {});
    EXPECT_EQ(razaoENumero(t.sql), QStringList{"ACME/4"});
    // The label models' filter of a typed company does not widen it.
    const TabelasDoRelatorio etiqueta =
        TabelasDoRelatorio::montar(documentoXml(mestreXml("CLIENTES", "CL_RAZAO", comp)), "(m.cecodemp = :EMPRESA)");
    EXPECT_TRUE(razaoENumero(etiqueta.sql, {{"EMPRESA", "0002"}}).isEmpty());
    EXPECT_EQ(razaoENumero(etiqueta.sql, {{"EMPRESA", "0001"}}), QStringList{"ACME/4"});

    // A secondary related by the master's value reads the user's invoices.
    const TabelasDoRelatorio s = TabelasDoRelatorio::montar(
        documentoXml(mestreXml("CLIENTES", "CL_RAZAO"), secundariaXml("NOTASAIDA", "NF_NUMERO", ":CFCODIGO = CFCODIGO")),
        {});
    ASSERT_EQ(s.secundarias.size(), 1);
    db::ReadOnlyQuery q(s.secundarias[0].sql, {{"CFCODIGO", acme_}});
    q.open();
    QStringList numeros;
    while (q.next())
        numeros << q.row().value(0).toString();
    EXPECT_EQ(numeros, QStringList{"4"});

    // A company compared with a literal is refused, in any spelling, and the
    // import stores nothing.
    for (const char* rel : {"CECODEMP='0002'", "cecodemp = '0001'", "CECODEMP<>'0001'"}) {
        const QString sec = secundariaXml("NOTASAIDA", "NF_NUMERO", rel);
        EXPECT_FALSE(recusaDoGerador([&] { TabelasDoRelatorio::montar(documentoXml(mestreXml("CLIENTES", "CL_RAZAO"), sec), {}); })
                         .isEmpty())
            << rel;
        EXPECT_EQ(ImportacaoDeRelatorio::importar(arquivoXml(mestreXml("CLIENTES", "CL_RAZAO"), sec), "R"),
                  ImportacaoDeRelatorio::Resultado::Recusado)
            << rel;
    }
    EXPECT_EQ(scalar("select count(*) from AARELXML").toInt(), 0);
    // A literal on any other column still relates.
    EXPECT_NO_THROW(TabelasDoRelatorio::montar(
        documentoXml(mestreXml("CLIENTES", "CL_RAZAO"), secundariaXml("NOTASAIDA", "NF_NUMERO", "NF_TIPO_CLI_FOR='C'")),
        {}));
}

TEST_F(EscopoDoGeradorTest, TextLabelsInvoiceLabelsAndLetters)
{
    FiltroEtiquetaTexto f;  // every company, the window's own range
    QStringList razoes;
    for (const QVariantMap& c : clientesEtiquetaTexto(f))
        razoes << c.value("C6").toString().trimmed();
    EXPECT_EQ(razoes, QStringList{"ACME"});
    f.comNota = true;
    QStringList notas;
    for (const QVariantMap& c : clientesEtiquetaTexto(f))
        notas << c.value("C6").toString().trimmed() + "/" + c.value("C20").toString();
    EXPECT_EQ(notas, QStringList{"ACME/4"});

    const QString conexao = TDaMoEtiqueta::instancia().connectionName();
    EXPECT_TRUE(linhasDaEtiquetaDeNota(conexao, "0002", 1, 9999999, {}, 0).linhas.isEmpty());
    EXPECT_EQ(linhasDaEtiquetaDeNota(conexao, "0001", 1, 9999999, {}, 0).linhas.size(), 1);
    EXPECT_TRUE(amostraDaEtiquetaDeNota(conexao, "0002", {}).linhas.isEmpty());

    QStringList cartas;
    for (const QVariantMap& p : partesDaCarta(DestinatarioDaCarta::Cliente, "00001", "99999"))
        cartas << p.value("CL_RAZAO").toString().trimmed();
    EXPECT_EQ(cartas, QStringList{"ACME"});
    EXPECT_EQ(razaoDaParteDaCarta(DestinatarioDaCarta::Cliente, "00001"), std::optional<QString>("ACME"));
    EXPECT_EQ(razaoDaParteDaCarta(DestinatarioDaCarta::Cliente, "00002"), std::nullopt);
    // The client-label window names only the user's clients.
    EXPECT_EQ(fantasiaDoClienteEtiqueta("00002"), "");
    EXPECT_EQ(fantasiaDoClienteEtiqueta("00001"), "ACME FANTASIA");
}

// Every table the data-source editor offers, read through a data source over
// that table alone by a user kept to 0001 and by one kept to 0002 (companies
// with registers of their own, each with its client, supplier, invoice and
// the invoice's items and tax summary from the program's saves): none is
// open, no row read by both.
TEST_F(EscopoDoGeradorTest, NoCatalogueTableShowsAnotherCompanysRows)
{
    exec("insert into USUARIOS (US_REGISTRO, US_NOME) values (11, 'BIA')");
    exec("insert into USUARIOS_EMP (US_REGISTRO, CECODEMP) values (11, '0002')");
    fornecedorSalvo("0001", "00001", {{"FO_RAZAO", "FORNECE UM"}});
    fornecedorSalvo("0002", "00002", {{"FO_RAZAO", "FORNECE DOIS"}});
    notaSalva("0002", 6, outra_);
    const catalogue::CaminhadaDoCatalogo r = catalogue::percorrerCatalogo(10, 11, false);
    std::cout << r.resumo() << "\n";
    ASSERT_GT(r.tabelas, 100);
    EXPECT_EQ(r.abertas, QStringList{}) << r.resumo();
    // The invoices' items and tax summaries and the parties' addresses and
    // contacts are among the tables both companies hold rows of.
    EXPECT_GE(r.lidasPorAmbos, 6) << r.resumo();
}

}  // namespace
}  // namespace kv::reportgen
