#pragma once

#include "common/CodigoExecucao.h"
#include "common/ConfiguracaoEmpresa.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/Decimal.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QList>
#include <QPair>

namespace kv::finance::reports::test {

inline Decimal dec(const char* texto)
{
    return Decimal::fromString(QString::fromLatin1(texto));
}

// Two companies, each with its own configuration row and forecast types
// (0001: receivable 21 "PR1", payable 22 "PP1"; 0002: 31 "PR2", 32 "PP2"),
// an ordinary type 12, two bank accounts of 0001 and one of 0002, and
// receivable and payable titles of both companies over 1 to 6 March 2024:
// open, settled, forecast, with and without account, written by the
// program's own title writers and settled through the settlement procedure. 0001 also has a title of 0002's forecast
// type, which is no forecast of its own.
class CashFlowTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_RAZAO = QStringLiteral("EMPRESA UM");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0001', 'EMPRESA UM', 1)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0002', 'EMPRESA DOIS', 2)");
        exec("INSERT INTO EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) VALUES ('0003', 'EMPRESA TRES', 2)");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_RECEBER, TP_REGISTRO_PAGAR) "
             "VALUES (1, '0001', 21, 22)");
        exec("INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, TP_REGISTRO_RECEBER, TP_REGISTRO_PAGAR) "
             "VALUES (2, '0002', 31, 32)");
        const struct {
            int registro;
            const char *empresa, *codigo, *descricao;
        } tipos[] = {{12, "0001", "0002", "CARTEIRA"},
                     {21, "0001", "PR1", "PREVISAO RECEBER"},
                     {22, "0001", "PP1", "PREVISAO PAGAR"},
                     {31, "0002", "PR2", "PREVISAO RECEBER"},
                     {32, "0002", "PP2", "PREVISAO PAGAR"}};
        for (const auto& t : tipos)
            insert("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) "
                   "VALUES (?, ?, ?, ?, 'N')",
                   {t.registro, t.empresa, t.codigo, t.descricao});
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (1, 'BANCO AZUL')");
        exec("INSERT INTO BANCOS (BC_CODIGO, BC_DESCRICAO) VALUES (2, 'BANCO VERDE')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_CONTA, CT_APELIDO_AGENCIA) "
             "VALUES (7, '0001', 70, 2, '1234-5', 'CENTRO')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_CONTA, CT_APELIDO_AGENCIA) "
             "VALUES (8, '0001', 80, 1, '999-0', 'NORTE')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO, CT_CONTA, CT_APELIDO_AGENCIA) "
             "VALUES (9, '0002', 90, 1, '555-1', 'SUL')");
        exec("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_FANTASIA, CL_RAZAO) "
             "VALUES (1, '0001', '00001', 'PADARIA', 'PADARIA PAO BOM LTDA')");
        exec("INSERT INTO FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO) "
             "VALUES (3, '0001', '00003', 'MOINHO', 'MOINHO TRIGO LTDA')");

        // company, type, account, issue, due, settled on (none: open), value
        const struct {
            const char* empresa;
            int tipo, conta, emissao, vencimento, baixa;
            const char* valor;
        } receber[] = {{"0001", 12, 7, 1, 2, 0, "100.10"}, {"0001", 12, 0, 1, 2, 0, "50.05"},
                       {"0001", 21, 0, 1, 2, 0, "30.00"},  {"0001", 31, 7, 2, 3, 0, "7.77"},
                       {"0001", 12, 8, 2, 4, 4, "200.00"}, {"0002", 31, 9, 1, 2, 0, "40.00"},
                       {"0002", 12, 9, 3, 4, 0, "12.34"},  {"0002", 21, 9, 3, 5, 5, "9.99"},
                       {"0003", 12, 0, 1, 2, 0, "1000.00"}},
          pagar[] = {{"0001", 12, 7, 1, 2, 0, "60.00"}, {"0001", 22, 0, 1, 3, 0, "25.50"},
                     {"0001", 12, 8, 2, 4, 4, "70.70"}, {"0002", 32, 9, 1, 2, 0, "15.00"},
                     {"0002", 12, 0, 2, 5, 0, "33.33"}, {"0002", 22, 9, 4, 5, 5, "1.11"}};
        int duplicata = 0;
        for (const auto& t : receber) {
            receivables::TIncluiContasAReceber s;
            s.Cliente = 1;
            preencher(s, t.empresa, t.tipo, t.conta, t.emissao, t.vencimento, t.baixa, t.valor, ++duplicata);
            s.ItemReceita = QStringLiteral("001001");
            s.IncluirItem();
            ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
        }
        for (const auto& t : pagar) {
            receivables::TIncluiContasApagar s;
            s.Fornecedor = 3;
            preencher(s, t.empresa, t.tipo, t.conta, t.emissao, t.vencimento, t.baixa, t.valor, ++duplicata);
            s.IncluirItem();
            ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
        }
    }
    void TearDown() override
    {
        EsquecerCodigoExecucao();
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    static QDate marco(int dia) { return QDate(2024, 3, dia); }

    Decimal soma(const QString& sql) { return Decimal::fromString(scalar(sql).toString()).rounded(2); }

    // One more title of type 12 without account, issued, due and settled on
    // `dia`, through the same writers.
    void tituloQuitado(bool pagar, const char* empresa, const QDate& dia, const char* valor)
    {
        escreverTitulo(pagar, empresa, 0, dia, true, {{0, valor}}, QStringLiteral("X%1").arg(dia.toString(Qt::ISODate)));
    }
    // A payable (or receivable) title of type 12 of the supplier 3 (client
    // 1), issued and due on `data` and, when `baixado`, settled on that day
    // by the settlement procedure the save runs; its lines charge expense
    // (revenue) code keys.
    void escreverTitulo(bool pagar, const char* empresa, int centro, const QDate& data, bool baixado,
                        const QList<QPair<int, const char*>>& linhas, const QString& duplicata)
    {
        receivables::TIncluiContasApagar p;
        receivables::TIncluiContasAReceber r;
        receivables::TitleCreationBase& s = pagar ? static_cast<receivables::TitleCreationBase&>(p) : r;
        p.Fornecedor = 3;
        r.Cliente = 1;
        s.Empresa = QString::fromLatin1(empresa);
        s.Tipo = 12;
        s.CentroCusto = centro;
        s.DataEmissao = s.DataVencimento = data;
        s.DataBaixa = baixado ? data : QDate();
        s.Duplicata = duplicata;
        s.Parcela = s.TotalParcelas = 1;
        Decimal total;
        for (const auto& l : linhas)
            total += dec(l.second);
        s.ValorTitulo = s.ValorTotal = total;
        s.Baixado = QStringLiteral("N");
        s.MontarTitulo();
        int item = 0;
        for (const auto& l : linhas) {
            s.Item = ++item;
            p.ItemRegistroDespesa = r.ItemRegistroReceita = l.first;
            s.ValorTotal = dec(l.second);
            s.IncluirItem();
        }
        ASSERT_TRUE(s.Gravar()) << s.Erro.toStdString();
    }

private:
    void preencher(receivables::TitleCreationBase& s, const char* empresa, int tipo, int conta, int emissao,
                   int vencimento, int baixa, const char* valor, int duplicata)
    {
        s.Empresa = QString::fromLatin1(empresa);
        s.Tipo = tipo;
        s.Conta = conta;
        s.DataEmissao = marco(emissao);
        s.DataVencimento = marco(vencimento);
        s.Duplicata = QStringLiteral("D%1").arg(duplicata);
        s.Parcela = 1;
        s.TotalParcelas = 1;
        s.ValorTitulo = dec(valor);
        s.ValorTotal = dec(valor);
        s.Baixado = QStringLiteral("N");
        // Every settled title of the fixture is settled on its due date, by
        // the settlement procedure the save runs.
        s.DataBaixa = baixa ? marco(baixa) : QDate();
        s.MontarTitulo();
    }
};

}  // namespace kv::finance::reports::test
