#include "finance/bankfiles/BaixaTituloPagar.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"

#include <QDateTime>
#include <QVariant>

namespace kv::finance::bankfiles {

namespace {

SaldoDoPagamento& regraDoSaldo()
{
    static SaldoDoPagamento regra;
    return regra;
}

QString reaisDaBaixa(const Decimal& valor)
{
    QString t = valor.rounded(2).toString(2);
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

struct TituloTravado {
    bool existe = false;
    bool aberto = false;
    Decimal valor;  // TI_VLRTITULO
};

// The title's row locked until the unit of work ends, read again under the
// lock: a title another run (or this one) settled is seen as settled.
TituloTravado travar(int titulo)
{
    db::DataSet trava(
        QStringLiteral("select TI_BAIXADO, TI_VLRTITULO from FORTITULOS where TI_REGISTRO = :R with lock"));
    trava.setParam(QStringLiteral("R"), titulo);
    trava.open();
    TituloTravado t;
    if (trava.isEmpty())
        return t;
    t.existe = true;
    t.aberto = trava.field(QStringLiteral("TI_BAIXADO")).asString().trimmed() == QLatin1String("N");
    t.valor = trava.field(QStringLiteral("TI_VLRTITULO")).asDecimal();
    return t;
}

void executarBaixa(const BaixaPagar& b)
{
    db::StoredProcedure sp(QStringLiteral("SP_FORTITULOS_BAIXA"));
    sp.setParam(QStringLiteral("EMPRESA"), b.empresa);
    sp.setParam(QStringLiteral("TITULO"), b.titulo);
    sp.setParam(QStringLiteral("DATAPAGAMENTO"), QDateTime(b.dataPagamento, QTime(0, 0)));
    sp.setParam(QStringLiteral("VALORBAIXADO"), b.valorBaixado);
    sp.setParam(QStringLiteral("VALORTITULO"), b.valorTitulo);
    sp.setParam(QStringLiteral("VALORJUROS"), Decimal());
    sp.setParam(QStringLiteral("VALORMULTA"), Decimal());
    sp.setParam(QStringLiteral("VALORCORRECAO"), Decimal());
    sp.setParam(QStringLiteral("VALORDESCONTO"), Decimal());
    sp.setParam(QStringLiteral("CONTA"), b.conta);
    sp.setParam(QStringLiteral("CHEQUE"), b.cheque);
    sp.setParam(QStringLiteral("TP_REGISTRO"), b.tipoRegistro);
    sp.setParam(QStringLiteral("US_REGISTRO"), b.usuario);
    sp.setParam(QStringLiteral("HISTORICO"), b.historico);
    sp.setParam(QStringLiteral("DT_APURACAO_REC"), QVariant());
    sp.execute();
}

}  // namespace

void InstalarSaldoDoPagamento(SaldoDoPagamento regra)
{
    regraDoSaldo() = std::move(regra);
}

ResultadoBaixa BaixarTituloPagar(const BaixaPagar& b)
{
    const TituloTravado t = travar(b.titulo);
    if (!t.existe)
        return ResultadoBaixa::NaoEncontrado;
    if (!t.aberto)
        return ResultadoBaixa::JaBaixado;
    executarBaixa(b);
    return ResultadoBaixa::Baixado;
}

BaixaDoBanco BaixarPagamentoDoBanco(const BaixaPagar& b)
{
    BaixaDoBanco feito;
    const TituloTravado t = travar(b.titulo);
    if (!t.existe)
        return feito;
    if (!t.aberto) {
        feito.resultado = ResultadoBaixa::JaBaixado;
        return feito;
    }
    if (b.valorBaixado.rounded(2).sign() <= 0) {
        feito.resultado = ResultadoBaixa::Recusado;
        feito.motivo = QStringLiteral("Título %1 não baixado: o banco pagou %2.")
                           .arg(b.titulo)
                           .arg(reaisDaBaixa(b.valorBaixado));
        return feito;
    }
    BaixaPagar paga = b;
    if (const SaldoDoPagamento& regra = regraDoSaldo()) {
        if (const std::optional<int> saldo = regra(b.titulo, t.valor, b.valorBaixado)) {
            // The reduced title is settled for what was paid.
            paga.valorTitulo = b.valorBaixado;
            executarBaixa(paga);
            feito.resultado = ResultadoBaixa::Parcial;
            feito.saldo = *saldo;
            feito.motivo = QStringLiteral("Baixa parcial do título %1: pago %2 de %3, saldo %4 no título %5.")
                               .arg(b.titulo)
                               .arg(reaisDaBaixa(b.valorBaixado), reaisDaBaixa(t.valor),
                                    reaisDaBaixa(t.valor - b.valorBaixado))
                               .arg(*saldo);
            return feito;
        }
    } else if (b.valorBaixado.rounded(2) < t.valor.rounded(2)) {
        feito.resultado = ResultadoBaixa::Recusado;
        feito.motivo = QStringLiteral("Título %1 não baixado: o banco pagou %2 de %3.")
                           .arg(b.titulo)
                           .arg(reaisDaBaixa(b.valorBaixado), reaisDaBaixa(t.valor));
        return feito;
    }
    executarBaixa(paga);
    feito.resultado = ResultadoBaixa::Baixado;
    return feito;
}

}  // namespace kv::finance::bankfiles
