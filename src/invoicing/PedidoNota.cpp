#include "invoicing/PedidoNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

namespace kv::invoicing {

namespace {

// The invoices `parte` to `partes` of a split order, each after the one on
// screen was saved. A failed save keeps that invoice on screen, remembers
// where the split stopped and says which invoice it was.
void gerarPartesPedido(TdmNotaSaida& dm, const AcoesPedido& acoes, int registro, const QString& numeroDigitado,
                       int parte, int partes)
{
    NotaSaidaFormState& f = dm.formulario;
    f.divisaoInterrompida = {};
    for (; parte <= partes; ++parte) {
        const QString numeroNota = QString::number(dm.QuNfSaida.field(QStringLiteral("NF_NUMERO")).asInteger());
        if (!acoes.Gravar()) {
            f.divisaoInterrompida = {registro, numeroDigitado, parte, partes};
            MessageService::error(
                legendaModulo(),
                QStringLiteral("A Nota Fiscal %1 (%2 de %3 do pedido %4) não foi gravada.\r"
                               "Os itens seguintes do pedido não foram faturados; grave esta nota "
                               "novamente para continuar.")
                    .arg(numeroNota)
                    .arg(parte - 1)
                    .arg(partes)
                    .arg(numeroDigitado));
            return;
        }
        acoes.Incluir();
        dm.QuNfSaida.setValue(QStringLiteral("NF_NUMEROPEDIDO"), numeroDigitado);
        dm.QuNfSaida.setValue(QStringLiteral("PV_REGISTRO"), registro);
        acoes.CarregarPedido(registro, parte);
    }
}

}  // namespace

bool PedidoExiste(TdmNotaSaida& dm)
{
    db::DataSet q(QStringLiteral("Select PV_NUMERO from PEDIDOVENDAS where PV_REGISTRO = :Pedido"));
    q.setParam(QStringLiteral("Pedido"), dm.QuNfSaida.field(QStringLiteral("PV_REGISTRO")).asInteger());
    q.open();
    return q.recordCount() == 1;
}

QString SairPedido(TdmNotaSaida& dm, const AcoesPedido& acoes, const QString& sufixo, bool focoEmCancelar)
{
    db::DataSet& h = dm.QuNfSaida;
    NotaSaidaFormState& f = dm.formulario;
    if (h.state() != db::DataSet::State::Insert || focoEmCancelar)
        return {};
    const QString focoFinal = f.tela.mostrarComprador ? QStringLiteral("EdComprador") : QStringLiteral("EdVe_Registro");
    const QString numeroDigitado = h.field(QStringLiteral("NF_NUMEROPEDIDO")).asString();
    const int numero = codigoDigitado(numeroDigitado);
    if (numero == 0) {
        h.setValue(QStringLiteral("PV_REGISTRO"), 0);
        return focoFinal;
    }
    QString sql = QStringLiteral("select PV_REGISTRO, VE_APROVADO from PEDIDOVENDAS where CECODEMP = :empresa "
                                 "and PV_NUMERO = :numero");
    QVariantMap params{{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP},
                       {QStringLiteral("numero"), numero}};
    if (!sufixo.trimmed().isEmpty()) {
        sql += QStringLiteral(" and SUFIXO = :sufixo");
        params.insert(QStringLiteral("sufixo"), sufixo.trimmed());
    }
    const QVariantMap pedido = primeiraLinha(sql, params);
    if (pedido.isEmpty())
        return focoFinal;
    if (textoDe(pedido, "VE_APROVADO") != QLatin1String("S")) {
        MessageService::error(legendaModulo(), QStringLiteral("Pedido não está Aprovado."));
        return focoFinal;
    }
    const int registro = inteiroDe(pedido, "PV_REGISTRO");
    // An invoice that is not cancelled already carries the order.
    const QVariantMap faturado = primeiraLinha(
        QStringLiteral("Select PV_REGISTRO from NOTASAIDA where PV_REGISTRO = :pedido and nf_status <> '2'"),
        {{QStringLiteral("pedido"), registro}});
    if (!faturado.isEmpty()) {
        MessageService::error(legendaModulo(), QStringLiteral("Pedido já Faturado."));
        return focoFinal;
    }
    f.PedidoCarregado = 1;
    h.setValue(QStringLiteral("PV_REGISTRO"), registro);
    const int itens = acoes.CarregarPedido(registro, 1);
    if (f.LimitarLinhasCorpo && f.TotalLinhasCorpo > 0 && itens > f.TotalLinhasCorpo) {
        const int partes = (itens + f.TotalLinhasCorpo - 1) / f.TotalLinhasCorpo;
        const QString texto = QStringLiteral("Numero de Itens do Pedido maior que o Permitido Pela Nota, ") +
                              QLatin1Char('\r') + QStringLiteral(" Será Necessário Gerar mais ") +
                              StrZero(partes - 1, 2) +
                              QStringLiteral(" Nota[s] para Utilizar todo o Pedido. Confirma? ");
        if (MessageService::question(legendaModulo(), texto) == MessageButton::Yes)
            gerarPartesPedido(dm, acoes, registro, numeroDigitado, 2, partes);
    }
    return focoFinal;
}

void ContinuarPedido(TdmNotaSaida& dm, const AcoesPedido& acoes)
{
    NotaSaidaFormState& f = dm.formulario;
    const NotaSaidaFormState::DivisaoPedido d = f.divisaoInterrompida;
    f.divisaoInterrompida = {};
    if (d.registro <= 0 || dm.QuNfSaida.field(QStringLiteral("PV_REGISTRO")).asInteger() != d.registro)
        return;
    // The invoice on screen was just saved: the next one is started from it.
    acoes.Incluir();
    dm.QuNfSaida.setValue(QStringLiteral("NF_NUMEROPEDIDO"), d.numeroDigitado);
    dm.QuNfSaida.setValue(QStringLiteral("PV_REGISTRO"), d.registro);
    acoes.CarregarPedido(d.registro, d.parte);
    if (d.parte < d.partes)
        gerarPartesPedido(dm, acoes, d.registro, d.numeroDigitado, d.parte + 1, d.partes);
}

}  // namespace kv::invoicing
