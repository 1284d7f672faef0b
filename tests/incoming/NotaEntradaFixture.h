#pragma once

// A company with one supplier of goods, a three-instalment payment term, an
// operation that integrates with the payables and one that does not, a
// purchase nature and an approved purchase order of ten screws, for the
// incoming invoice's save and form.

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "finance/payables/PayableSettlementCancel.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/InstalmentWriter.h"
#include "finance/receivables/ReceivablesServices.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"
#include "support/TitleSettlements.h"

#include "platform/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QVariantMap>

namespace kv::test {

// An item as the item editor posts it: the quantity at the unit price
// (subtotal, total and ICMS base their product), its IPI, ICMS and
// retained ICMS, the order it came from.
struct ItemDeNota {
    int produto = 0;
    const char* qtde = "1";
    const char* unitario = "0";
    const char* ipi = "0";
    const char* icms = "0";
    const char* retida = "0";
    int situacaoIcms = 0;  // RTC_REGISTRO; none when 0
    int pedido = 0;        // OC_REGISTRO; none when 0
    int itemPedido = 0;    // the order's IT_CODIGO; none when 0
};

// The header codes an invoice is typed with.
struct CodigosDeNota {
    const char* operacao = "1";
    const char* natureza = "1102";
    const char* formaPagto = "1";
};

// An invoice written by the incoming invoice's own save, as its window
// hands it over: the header (supplier by its code, `valores` such as
// NF_VLRFRETE), the items, the instalments confirmed as proposed. Its key;
// 0 (and a failure) when the save refuses it.
inline int notaEntradaGravada(int numero, const QDateTime& entrada, const QDateTime& emissao,
                              const char* fornecedor, const QList<ItemDeNota>& itens,
                              const QVariantMap& valores = {}, const CodigosDeNota& codigos = {})
{
    incoming::TDmNotaEntrada& dm = incoming::TDmNotaEntrada::instancia();
    incoming::EstadoNotaEntrada estado;
    dm.Abrir(0);
    db::DataSet& n = dm.cdsNotaEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), numero);
    n.setValue(QStringLiteral("NF_DTAENTRADA"), entrada);
    n.setValue(QStringLiteral("NF_DTAEMISSAO"), emissao);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        n.setValue(it.key(), Decimal::fromString(it.value().toString()));
    estado.cabecalho.operacao = QLatin1String(codigos.operacao);
    estado.cabecalho.natureza = QLatin1String(codigos.natureza);
    estado.cabecalho.fornecedor = QLatin1String(fornecedor);
    estado.cabecalho.formaPagto = QLatin1String(codigos.formaPagto);
    if (!incoming::SairFornecedor(dm, estado.cabecalho).ok()) {
        ADD_FAILURE() << "supplier " << fornecedor;
        return 0;
    }
    for (const ItemDeNota& i : itens) {
        dm.NovoItem();
        db::DataSet& it = dm.cdsItenNota;
        it.setValue(QStringLiteral("PR_REGISTRO"), i.produto);
        it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
        it.setValue(QStringLiteral("IT_QUANTIDADE"), dec(i.qtde));
        it.setValue(QStringLiteral("IT_VLRUNITARIO"), dec(i.unitario));
        it.setValue(QStringLiteral("IT_VLRIPI"), dec(i.ipi));
        it.setValue(QStringLiteral("IT_VLRICMS"), dec(i.icms));
        it.setValue(QStringLiteral("IT_VLRRETIDA"), dec(i.retida));
        if (i.situacaoIcms > 0)
            it.setValue(QStringLiteral("RTC_REGISTRO"), i.situacaoIcms);
        if (i.pedido > 0)
            it.setValue(QStringLiteral("OC_REGISTRO"), i.pedido);
        if (i.itemPedido > 0)
            it.setValue(QStringLiteral("IT_CODIGO"), i.itemPedido);
        const Decimal total = dec(i.qtde) * dec(i.unitario);
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
            it.setValue(QLatin1String(c), total);
        it.post();
    }
    incoming::InteracaoGravacaoEntrada interacao;
    interacao.solucionarInventario = [] { return false; };
    interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest& p)
        -> std::optional<finance::receivables::InstalmentDialogResult> {
        finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return r;
    };
    const incoming::ResultadoGravacaoEntrada r = incoming::GravarNotaEntrada(dm, estado, interacao);
    if (!r.gravada)
        ADD_FAILURE() << "invoice " << numero << ": " << r.erro.toStdString();
    return r.gravada ? r.registro : 0;
}

class NotaEntradaTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.CECODEMP = QStringLiteral("0001");
        c.EM_ESTADO = QStringLiteral("SP");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO) values ('0001', 'MATRIZ')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP, CO_CARACTER_SUFIXO) values (1, '0001', '/')");
        exec("insert into DESPESAS (DS_REGISTRO, CECODEMP, DS_COD1, DS_COD2, DS_DESC1) values (301, '0001', "
             "2, "
             "5, 'MATERIAL')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_FANTASIA, FO_RAZAO, FO_EST, "
             "FO_TIPO, "
             "FO_CNPJ, DS_REGISTRO) values (3, '0001', '00003', 'ACME', 'ACME LTDA', 'SP', 'J', "
             "'11222333000144', 301)");
        exec(
            "insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_DESCRICAO, FO_QTDPARCELAS, FO_INTERVALODIAS) "
            "values (1, '1', '30/60/90', 3, 30)");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (1, 100, 'COMPRA')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO) values (5, '1102', 'COMPRA')");
        exec(
            "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, TP_REGISTRO, "
            "DE_REGISTRO, CT_REGISTRO, OS_REGISTRO, NO_REGISTRO) values (2, '0001', '1', 'COMPRA', 'S', 12, "
            "0, "
            "8, 1, 5)");
        exec(
            "insert into OPENTRADA (OE_REGISTRO, CECODEMP, OE_CODIGO, OE_DESCRICAO, OE_INTEGRA, OS_REGISTRO, "
            "NO_REGISTRO) values (3, '0001', '2', 'BONIFICACAO', 'N', 1, 5)");
        exec("insert into PRODUTOS (PR_REGISTRO, PR_CODIGO, PR_DESCRICAO, PR_TIPO, PR_UNDVENDA) values (1, "
             "'000001', 'PARAFUSO', 'P', 'UN')");
        // An approved order of ten screws, bought for requisition 7.
        exec("insert into REQUISICAO_ITENS (RQ_REGISTRO, IT_ITEM, PR_REGISTRO) values (7, 1, 1)");
        exec("insert into ITENSAPROVADOS_REQ (IA_REGISTRO, RQ_REGISTRO, IT_ITEM, PR_REGISTRO, IA_STATUS) "
             "values (70, 7, 1, 1, 5)");
        exec("insert into ORDCOMPRA (OC_REGISTRO, OC_CODIGO, CECODEMP, CFCODIGO, OC_STATUS, OC_DTACOMPRA, "
             "OE_REGISTRO, FO_REGISTRO, OC_VLRFRETE) values (40, 12, '0001', 3, '1', '2024-03-01', 3, 1, "
             "7.5)");
        exec("insert into ORDCITENS (OC_REGISTRO, IT_CODIGO, PR_REGISTRO, IT_QUANTIDADE, IT_VLRUNITARIO, "
             "IT_VLRTOTAL, RQ_REGISTRO, IT_ITEM, IA_REGISTRO, OC_TIPO, OC_UNIDADE) "
             "values (40, 1, 1, 10, 10, 100, 7, 1, 70, 'P', 'UN')");
    }
    void TearDown() override
    {
        incoming::TDmNotaEntrada::liberar();
        DatabaseTest::TearDown();
    }
    incoming::TDmNotaEntrada& dm() { return incoming::TDmNotaEntrada::instancia(); }

    using ItemDeNota = test::ItemDeNota;
    // An invoice written by the incoming invoice's own save (see
    // notaEntradaGravada), under this fixture's nature and payment term.
    int gravarNotaEntrada(int numero, const QDateTime& entrada, const QDateTime& emissao,
                          const char* fornecedor, const QList<ItemDeNota>& itens,
                          const QVariantMap& valores = {}, const char* operacao = "1")
    {
        return notaEntradaGravada(numero, entrada, emissao, fornecedor, itens, valores,
                                  {operacao, "1102", "1"});
    }

    // Two instalments of the order 40 (100.00) under purchase operation 21,
    // as the order's save writes them through the payables' writer.
    void escreverTitulosDoPedido()
    {
        exec("insert into OPCOMPRA (OR_REGISTRO, CECODEMP, OR_CODIGO, OR_DESCRICAO, OR_INTEGRA, DS_REGISTRO, "
             "TP_REGISTRO, CT_REGISTRO) values (21, '0001', 1, 'COMPRA', 'S', 301, 12, 8)");
        finance::receivables::InstalmentPlan plano(QStringLiteral("F"));
        plano.QtdParcelas = 2;
        plano.DiasIntervalo = 30;
        plano.DataInicial = QDate(2024, 3, 1);
        plano.ValorTotal = plano.ValorDocumento = Decimal(100);
        plano.ParcelaInicial = 1;
        plano.NumeroDocumento = QStringLiteral("000000012");
        plano.GerarParcelas();
        finance::receivables::InstalmentWriter::Pagar doc;
        doc.fornecedor = 3;
        doc.emissao = QDate(2024, 3, 1);
        doc.numero = 12;
        doc.ordemCompra = 40;
        doc.operacaoCompra = 21;
        db::UnitOfWork work;
        finance::receivables::InstalmentWriter::CarregarParcelasPAGAR(plano, doc);
        work.commit();
    }
    // The first instalment `onde` selects on FORTITULOS (a where clause)
    // paid in full through the payables' settlement, from account 70 under
    // type 0001 on 20/03/2026. Its key.
    int pagarPrimeiraParcela(const QString& onde)
    {
        if (contar("select count(*) from CONTAS where CT_REGISTRO = 7") == 0) {
            exec("insert into BANCOS (BC_CODIGO, BC_DESCRICAO) values (1, 'BANCO UM')");
            exec(
                "insert into CONTAS (CT_REGISTRO, CECODEMP, CT_CODIGO, BC_CODIGO) values (7, '0001', 70, 1)");
            exec("insert into TIPOS (TP_REGISTRO, CECODEMP, TP_CODIGO, TP_DESCRICAO, CT_MOVBANCARIA) values "
                 "(11, '0001', '0001', 'CARTEIRA', 'N')");
        }
        const int titulo = contar("select min(TI_REGISTRO) from FORTITULOS where " + onde);
        const Decimal valor =
            Decimal::fromString(
                scalar(
                    QStringLiteral("select TI_VLRTITULO from FORTITULOS where TI_REGISTRO = %1").arg(titulo))
                    .toString())
                .rounded(2);
        pagarTitulo(titulo, QStringLiteral("0001"), QDate(2026, 3, 20), valor,
                    {7, QStringLiteral("70"), 11, QStringLiteral("0001")});
        return titulo;
    }
    // Every settled title `onde` selects reopened as the payables' settlement
    // cancels a payment without cheque: the title open, its bank movement gone.
    void cancelarPagamentos(const QString& onde)
    {
        const QString titulos =
            scalar("select list(TI_REGISTRO) from FORTITULOS where TI_BAIXADO = 'S' and " + onde).toString();
        for (const QString& t : titulos.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            finance::payables::PayableSettlementCancel::Plano p;
            p.titulo = t.toInt();
            p.empresa = QStringLiteral("0001");
            p.movimentoTitulo =
                contar(QStringLiteral("select MB_REGISTRO from FORTITULOS where TI_REGISTRO = %1").arg(t));
            p.contaRegistro = 7;
            p.opcao = finance::payables::PayableSettlementCancel::ExcluirCheque;
            ASSERT_EQ(finance::payables::PayableSettlementCancel::executar(p), 1);
        }
    }
    int contar(const QString& sql) { return scalar(sql).toInt(); }
    Decimal soma(const QString& sql)
    {
        const QVariant v = scalar(sql);
        if (v.isNull())
            return {};
        // The driver hands NUMERIC columns over through a double; read back
        // to 15 significant digits it is the stored value.
        bool numero = false;
        const double d = v.toDouble(&numero);
        return numero ? Decimal::fromDouble(d) : Decimal::fromString(v.toString());
    }
    // The payable titles `onde` selects, by instalment, as "1:N 2:S": 'S' only
    // for a title settled in full on its due date.
    QString parcelasBaixadas(const QString& onde)
    {
        return scalar(
                   QStringLiteral("select list(L, ' ') from (select TI_PARCELA || ':' || iif(TI_BAIXADO = "
                                  "'S' and TI_DTABAIXA = TI_DTAVENCIMENTO and TI_VLRBAIXADO = TI_VLRTITULO, "
                                  "'S', 'N') L from FORTITULOS where %1 order by TI_PARCELA)")
                       .arg(onde))
            .toString();
    }
    // The dialog's answer with its second instalment marked to settle, as the
    // user marks it in the alteration dialog.
    template <class Resposta> static Resposta segundaMarcada(Resposta parcelas)
    {
        return [parcelas](const finance::receivables::InstalmentDialogRequest& p) {
            auto r = parcelas(p);
            r->plano.parcelas[1].TI_BAIXADO = QStringLiteral("S");
            return r;
        };
    }
};

}  // namespace kv::test
