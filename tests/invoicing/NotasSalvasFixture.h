#pragma once

#include "CabecalhoFixture.h"

#include "invoicing/CancelamentoNotaSaida.h"
#include "invoicing/GravacaoNota.h"
#include "platform/MessageService.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <gtest/gtest.h>

#include <tuple>

namespace kv::test {

// Invoices saved by the invoice save as the form types them: the header of
// client 1 under nature 6102, operation 11 (company 0001) or 12 (any
// other) unless `operacao` names another, and goods or service lines; the
// fixture using it registers the operations and products.
class NotasSalvasTest : public CabecalhoTest {
protected:
    // (product, quantity, value) of one line.
    using Linha = std::tuple<int, double, const char*>;

    // Invoice `numero` of `empresa` issued on `data` (yyyy-MM-dd), of kind
    // "M" (its lines goods) or "S" (its lines services), saved by the invoice
    // save; status "2" cancels it afterwards through the cancellation
    // service, "4" marks it a packing-list note.
    void nota(int numero, const char* data, const char* tipo, const char* status, QList<Linha> linhas,
              const char* empresa = "0001")
    {
        const QString e = QString::fromLatin1(empresa);
        configuracaoEmpresa().CECODEMP = e;
        dm->LocalizarRegistro(0);
        const bool servico = QLatin1String(tipo) == QLatin1String("S");
        novaNota(tipo);
        dm->formulario.notaServico = servico;
        dm->formulario.paginaItem = servico ? 1 : 0;
        h().setValue("CECODEMP", e);
        h().setValue("NF_NUMERO", numero);
        h().setValue("NF_DTAEMISSAO",
                     QDateTime(QDate::fromString(QString::fromLatin1(data), Qt::ISODate), QTime(9, 0)));
        h().setValue("NO_REGISTRO", 2);
        h().setValue("OD_REGISTRO", operacao > 0 ? operacao : e == QLatin1String("0001") ? 11 : 12);
        dm->formulario.tela.codigoNatureza = QStringLiteral("6102");
        dm->formulario.tela.tipoParceiro = 0;
        dm->formulario.ufParceiro = QStringLiteral("RJ");
        for (const auto& [produto, quantidade, valor] : linhas) {
            const QString codigo =
                scalar(QStringLiteral("select PR_CODIGO from PRODUTOS where PR_REGISTRO = %1").arg(produto))
                    .toString();
            const QString descricao =
                scalar(
                    QStringLiteral("select PR_DESCRICAO from PRODUTOS where PR_REGISTRO = %1").arg(produto))
                    .toString();
            const Decimal unitario =
                quantidade > 0 ? dec(valor).divided(Decimal::fromDouble(quantidade), 4) : Decimal();
            const auto preencher = [&](db::DataSet& it) {
                it.setValue("PR_REGISTRO", produto);
                it.setValue("IT_PRODUTO", codigo);
                it.setValue("IT_DESCRICAO", descricao);
                it.setValue("IT_QUANTIDADE", quantidade);
                it.setValue("IT_VLRUNITARIO", unitario);
            };
            if (servico) {
                db::DataSet& it = dm->cdsNfItensServ;
                dm->valoresAnteriores = invoicing::ValoresAnterioresItem{};
                it.append();
                it.setValue("NO_REGISTRO", 2);
                it.setValue("IT_VLRSUBTOTAL", dec(valor));
                it.setValue("IT_VLRTOTAL", dec(valor));
                preencher(it);
                it.post();
            } else {
                Item i;
                i.cfop = 2;
                i.cfopCodigo = "6102";
                i.subtotal = i.total = i.base = valor;
                i.aliquota = "0";
                i.icms = "0";
                adicionarItem(i, preencher);
            }
        }
        ASSERT_TRUE(invoicing::GravarNotaSaida(*dm, {}).gravada) << textos().join(" | ").toStdString();
        const QString s = QString::fromLatin1(status);
        if (s == QLatin1String("2")) {
            cancelar(numero, tipo, empresa);
        } else if (s == QLatin1String("4")) {
            // No save of this program writes a packing-list note: the suite's
            // other modules mark it afterwards.
            exec(QStringLiteral(
                     "update NOTASAIDA set NF_STATUS = '4' where CECODEMP = '%1' and NF_NUMERO = %2")
                     .arg(e)
                     .arg(numero));
        }
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
    }

    // Invoice `numero` of series "1" cancelled through the cancellation
    // service, its confirmation answered Yes.
    void cancelar(int numero, const char* tipo = "M", const char* empresa = "0001")
    {
        caixas().reply(MessageButton::Yes);
        invoicing::PedidoCancelamento p;
        p.empresa = QString::fromLatin1(empresa);
        p.serie = QStringLiteral("1");
        p.numero = QString::number(numero);
        p.tipo = QString::fromLatin1(tipo);
        p.motivo = QStringLiteral("DESFEITA");
        ASSERT_TRUE(invoicing::CancelarNotaSaida(p).cancelada) << textos().join(" | ").toStdString();
    }

    int operacao = 0;  // the operation the next invoices are typed under; 0: by company
};

}  // namespace kv::test
