/*
 * Gives the report tests a small database with known rows, and helpers to build definitions over
 * it. A test takes a header from nova, fills its items with item and saves it through G. It can
 * then pass the key to linhas, which loads the definition, runs its query and collects the printed
 * lines without a printer. Expected prints in the tests depend on the names, cities and dates set
 * here, so a changed client can break tests in other files.
 */
#pragma once

#include "db/ReadOnlyQuery.h"
#include "registries/ClientSaveService.h"
#include "reportgen/ReportDefinitionStore.h"
#include "reportgen/ReportQuery.h"
#include "reportgen/ReportRun.h"
#include "support/TestEnvironment.h"

#include <QStringList>

namespace kv::reportgen {

// A dictionary of clients and activities saved by the dictionary registry's
// save, two activities and four clients saved by the client registry's.
class ReportFixture : public kv::test::DatabaseTest {
protected:
    using G = GravacaoDoGerador;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        G::TabelaDoDicionario clientes;
        clientes.arquivo = "CLIENTES";
        clientes.descricao = "CLIENTES";
        // The second value makes the title a selection box shows: CL_DATACAD appears as
        // CLIENTES.CADASTRO. CL_EMAIL is absent, and tests rely on that to have a field refused.
        clientes.campos = {{"CL_RAZAO", "RAZAO SOCIAL", "A", "N", 40, 0},
                           {"AT_CODIGO", "ATIVIDADE", "A", "N", 4, 0},
                           {"CL_CIDADE", "CIDADE", "A", "N", 30, 0},
                           {"CL_BAIRRO", "BAIRRO", "A", "N", 30, 0},
                           {"CL_CNPJ", "CPF/CNPJ", "A", "N", 15, 0},
                           {"CL_LIMITECREDITO", "LIMITE", "N", "S", 10, 2},
                           {"CL_DATACAD", "CADASTRO", "D", "N", 10, 0}};
        tabelaClientes_ = G::gravarTabela(clientes);
        G::TabelaDoDicionario atividade;
        atividade.arquivo = "ATIVIDADE";
        atividade.descricao = "ATIVIDADES";
        atividade.campos = {{"AT_CODIGO", "CODIGO", "A", "N", 4, 0}, {"AT_DESCRICAO", "DESCRICAO", "A", "N", 40, 0}};
        G::gravarTabela(atividade);
        // The activities go in before the clients that carry their codes.
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0001', 'COMERCIO')");
        exec("insert into ATIVIDADE (AT_CODIGO, AT_DESCRICAO) values ('0002', 'INDUSTRIA')");
        // The dates sit around the range 01/03 to 15/03: ALFA and BETA on its two ends, GAMA one
        // day after and DELTA one day before.
        cliente("ALFA", "0001", "CAMPINAS", "", "12345678901", 10.125, QDate(2026, 3, 1));
        cliente("BETA", "0001", "CAMPINAS", "CENTRO", "", 10.125, QDate(2026, 3, 15));
        cliente("GAMA", "0001", "SANTOS", "CENTRO", "98765432100", 1234.5, QDate(2026, 3, 16));
        cliente("DELTA", "0002", "SANTOS", "PONTA", "", 7, QDate(2026, 2, 28));
    }

    void cliente(const QString& razao, const QString& atividade, const QString& cidade, const QString& bairro,
                 const QString& documento, double limite, const QDate& cadastro)
    {
        registries::ClienteGravacao g;
        // The key is drawn first because the short code is made from it: key 7 gives 00007, so
        // clients need no code from the caller.
        g.chave = registries::ClientSaveService::novaChave();
        g.empresaCadastro = "0001";
        g.empresaAtual = "0001";
        // An empty bairro is handed over as null, while an empty documento stays an empty text.
        g.cliente = {{"CL_REDUZIDO", QString::number(g.chave).rightJustified(5, '0')},
                     {"CL_TIPO", "1"},
                     {"CL_STATUS", "A"},
                     {"CL_RAZAO", razao},
                     {"AT_CODIGO", atividade},
                     {"CL_CIDADE", cidade},
                     {"CL_BAIRRO", bairro.isEmpty() ? QVariant() : QVariant(bairro)},
                     {"CL_CNPJ", documento},
                     {"CL_LIMITECREDITO", limite},
                     {"CL_DATACAD", QDateTime(cadastro, QTime(0, 0))}};
        registries::ClientSaveService::gravarNovo(g);
    }

    static ItemDoRelatorio item(int linha, int coluna, const QString& arquivo, const QString& campo, int tamanho,
                                const QString& titulo = {}, const QString& titQuebra = {})
    {
        ItemDoRelatorio it;
        it.linha = linha;
        it.coluna = coluna;
        it.arquivo = arquivo;
        it.campo = campo;
        it.tamanho = tamanho;
        it.titulo = titulo;
        it.titQuebra = titQuebra;
        return it;
    }

    // The result is not saved yet and has no items; the caller adds them and may change the
    // defaults, as the cheque test does with modelo.
    static DefinicaoDoRelatorio nova(const QString& descricao)
    {
        DefinicaoDoRelatorio d;
        d.codigo = G::proximoCodigoDoRelatorio();
        d.descricao = descricao;
        d.modo = d.tipo = d.separador = d.padrao = d.modelo = "1";
        d.forma = "2";
        d.linhasDetalhe = 30;
        d.sistema = "KVMARLO";
        return d;
    }

    // The lines a saved definition prints over its result.
    QStringList linhas(int registro, const QString& condicao = {}, const QVariantMap& parametros = {},
                       const QString& ordem = {})
    {
        // Reading the definition back by its key means the lines come from what was stored, not
        // from the object the test built.
        const DefinicaoDoRelatorio d = DefinicaoDoRelatorio::carregar(registro);
        db::ReadOnlyQuery q(ConsultaDoRelatorio::montar(d, condicao, ordem, false), parametros);
        q.open();
        QStringList saida;
        ExecucaoDoRelatorio(d, d.linhasDetalhe).imprimir(q, [&saida](const QString& l) { saida << l; });
        return saida;
    }

    int tabelaClientes_ = 0;
};

}  // namespace kv::reportgen
