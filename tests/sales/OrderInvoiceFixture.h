#pragma once

#include "SalesFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "support/DecimalText.h"

#include <functional>

namespace kv::sales::test {

// The sales fixture with what an outgoing invoice of company 0001 needs:
// the nature 6102 (the client is out of the state), an operation that does not
// integrate with finance and the taxed ICMS situation.
// Invoices carrying an order are written by the invoice save and cancelled by
// the cancellation service, as the invoice windows do.
class OrderInvoiceFixture : public SalesFixture {
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        openSecondConnection();  // the invoice module reads on its own connection
        exec("INSERT INTO NATUREZAOPE (NO_REGISTRO, NO_CODIGO) VALUES (901, '6102')");
        exec("INSERT INTO OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OD_DESCRICAO, OD_INTEGRA, NO_REGISTRO) "
             "VALUES (903, '0001', '0903', 'REMESSA', 'N', 901)");
        exec("UPDATE OR INSERT INTO ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) VALUES (902, "
             "'000', '1', 'N') MATCHING (RTC_CODIGO)");
    }

    // Saves invoice `numero` of client 1 for order `pvRegistro`: one unit of
    // product 71 at 50.00, `cabecalho` typing more of the header. Gives the
    // invoice's key, 0 when the save refused.
    // The company's configuration row gets series "1" here, so that a test
    // that invoices nothing sees the company without one.
    int faturarPedido(int pvRegistro, int numero, const std::function<void(db::DataSet&)>& cabecalho = {})
    {
        exec("UPDATE OR INSERT INTO CODIGOS (CO_REGISTRO, CECODEMP, CO_SERIEM1) VALUES (1, '0001', '1') "
             "MATCHING (CO_REGISTRO)");
        exec("UPDATE EMPRESAS SET CO_REGISTRO = 1 WHERE CECODEMP = '0001'");
        invoicing::TdmNotaSaida dm;
        dm.NovaNota();
        db::DataSet& h = dm.QuNfSaida;
        h.setValue("NF_TIPO", "M");
        h.setValue("NF_STATUS", "1");
        h.setValue("NF_SERIE", "1");
        h.setValue("NF_NUMERO", numero);
        h.setValue("NF_TIPO_CLI_FOR", "C");
        h.setValue("CFCODIGO", 1);
        h.setValue("NO_REGISTRO", 901);
        h.setValue("OD_REGISTRO", 903);
        h.setValue("PV_REGISTRO", pvRegistro);
        h.setValue("NF_DTAEMISSAO", QDateTime(QDate(2026, 12, 10), QTime(10, 0)));
        if (cabecalho)
            cabecalho(h);
        dm.formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm.formulario.NaturezasOperacao = {QStringLiteral("901")};
        dm.formulario.ufParceiro = QStringLiteral("MG");
        dm.formulario.LimitarLinhasCorpo = false;
        dm.formulario.TotalLinhasCorpo = 20;
        dm.valoresAnteriores = invoicing::ValoresAnterioresItem{};
        dm.CfopItem = QStringLiteral("6102");
        dm.TipoTributacaoItem = 1;
        db::DataSet& it = dm.cdsNfItens;
        it.append();
        it.setValue("NO_REGISTRO", 901);
        it.setValue("PR_REGISTRO", 71);
        it.setValue("IT_PRODUTO", "000100");
        it.setValue("IT_QUANTIDADE", 1);
        it.setValue("IT_VLRUNITARIO", kv::test::dec("50"));
        it.setValue("IT_VLRSUBTOTAL", kv::test::dec("50"));
        it.setValue("IT_VLRTOTAL", kv::test::dec("50"));
        it.setValue("IT_ALQICMS", kv::test::dec("0"));
        it.setValue("IT_VLRBASEICMS", kv::test::dec("0"));
        it.setValue("IT_VLRICMS", kv::test::dec("0"));
        it.setValue("IT_RTICMS", "000");
        it.setValue("IT_RTICMSTIPO", "1");
        it.post();
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(dm, {});
        return r.gravada ? r.registro : 0;
    }
    // The texts of the boxes shown so far, for a failure's message.
    std::string caixasMostradas() const
    {
        QStringList t;
        for (const MessageRequest& m : boxes_->shown())
            t << m.text;
        return t.join(QStringLiteral(" | ")).toStdString();
    }
    // Cancels invoice `numero` of series "1"; the caller answers the
    // confirmation with Yes.
    static bool cancelarNota(int numero)
    {
        invoicing::PedidoCancelamento p;
        p.empresa = QStringLiteral("0001");
        p.serie = QStringLiteral("1");
        p.numero = QString::number(numero);
        p.tipo = QStringLiteral("M");
        p.motivo = QStringLiteral("VENDA DESFEITA");
        return invoicing::CancelarNotaSaida(p).cancelada;
    }
};

}  // namespace kv::sales::test
