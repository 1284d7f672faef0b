#pragma once

#include "OrderInvoiceFixture.h"

#include "finance/receivables/ReceivableTitleEntry.h"
#include "finance/receivables/ReceivableTitleSave.h"
#include "sales/BillingCommissions.h"
#include "support/TitleSettlements.h"
#include "ui/TKvQuery.h"

#include <QDate>
#include <QDateTime>

namespace kv::sales::test {

// The rows the contract commissions list, as the program writes them:
// receivable titles typed in the title entry and received through the
// settlement, and the commissions of a monthly billing written by its
// commission writer.
class ContractCommissionFixture : public OrderInvoiceFixture {
protected:
    void SetUp() override
    {
        OrderInvoiceFixture::SetUp();
        // What the receivable titles are typed and received with, and the
        // contracts' product.
        exec("UPDATE EMPRESAS SET EM_RECDESPCOD = '0001' WHERE CECODEMP = '0001'");
        exec("INSERT INTO RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2, RE_DESC1) VALUES (101, '0001', "
             "1, 1, "
             "'VENDAS')");
        exec("INSERT INTO CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO) VALUES (7, '0001', 70)");
        exec("INSERT INTO TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) VALUES (31, "
             "'0001', "
             "'0001', 'CARTEIRA', 'N')");
        exec("INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (74, '0001', "
             "'000300', "
             "'MANUTENCAO')");
    }

    // A receivable title of client 1 typed in the title entry (one line of
    // revenue 1.1 of its value, issued on 1 March) and saved in one
    // instalment; received in full through the receivables settlement when
    // `baixa` is valid. Its key.
    int titulo(const char* documento, const QDate& vencimento, const char* valor, const QDate& baixa = {})
    {
        using namespace finance::receivables;
        ReceivableTitleEntry entrada;
        entrada.usuario = 7;
        entrada.incluir(QStringLiteral("0001"));
        db::DataSet& t = *entrada.QuTitulosR;
        t.setValue(QStringLiteral("CFCODIGO"), 1);
        t.setValue(QStringLiteral("TI_DTAEMISSAO"), QDate(2026, 3, 1));
        t.setValue(QStringLiteral("TI_DTAVENCIMENTO"), vencimento);
        t.setValue(QStringLiteral("TI_DUPLICATA"), QString::fromLatin1(documento));
        t.setValue(QStringLiteral("TI_PARCELATOTAL"), 1);
        EXPECT_TRUE(entrada.novaLinha());
        EXPECT_EQ(entrada.definirReceita(QStringLiteral("1.1")), QString());
        entrada.definirValor(kv::test::dec(valor));
        EXPECT_TRUE(entrada.gravarLinha());
        ReceivableTitleSave::Novo novo;
        novo.plano = ReceivableTitleSave::planoInicial(vencimento, 1, 1, kv::test::dec(valor), false, false);
        const int chave = ReceivableTitleSave::gravarNovo(entrada, novo).ultimoTitulo;
        if (baixa.isValid())
            EXPECT_FALSE(kv::test::receberTitulo(chave, QStringLiteral("0001"), baixa, kv::test::dec(valor),
                                                 kv::test::dec(valor),
                                                 {7, QStringLiteral("70"), 31, QStringLiteral("1")}));
        return chave;
    }
    // The commission of one monthly billing of client 1 on `emissao` tied to
    // title `ti` (0: none): an item of product MANUTENCAO (74) from contract
    // 1 or from manual entry 1, written by the billing's commission writer.
    static void comissao(int ti, const QDate& emissao, int vendedor1, const char* c1, int vendedor2,
                         const char* c2, const char* valor, bool avulso = false)
    {
        BilledCommissionItem i;
        i.origem = avulso ? BilledCommissionItem::Origem::Avulso : BilledCommissionItem::Origem::Contrato;
        i.registro = 1;
        i.produto = 74;
        i.vendedor1 = vendedor1;
        i.comissao1 = kv::test::dec(c1);
        i.vendedor2 = vendedor2;
        i.comissao2 = kv::test::dec(c2);
        i.valorTotal = kv::test::dec(valor);
        BilledCommissionRun run;
        run.cliente = 1;
        run.titulo = ti;
        run.valorTitulo = kv::test::dec("100");
        run.emissao = QDateTime(emissao, QTime(0, 0));
        run.itens << i;
        EXPECT_EQ(BillingCommissions::gravarComissoesCliente(run), 1);
    }
};

}  // namespace kv::sales::test
