#include "finance/bankfiles/BaixaTituloPagar.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"

#include <QDateTime>
#include <QVariant>

namespace kv::finance::bankfiles {

ResultadoBaixa BaixarTituloPagar(const BaixaPagar& b)
{
    db::DataSet trava(QStringLiteral("select TI_BAIXADO from FORTITULOS where TI_REGISTRO = :R with lock"));
    trava.setParam(QStringLiteral("R"), b.titulo);
    trava.open();
    if (trava.isEmpty())
        return ResultadoBaixa::NaoEncontrado;
    if (trava.field(QStringLiteral("TI_BAIXADO")).asString().trimmed() != QLatin1String("N"))
        return ResultadoBaixa::JaBaixado;
    trava.close();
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
    return ResultadoBaixa::Baixado;
}

}  // namespace kv::finance::bankfiles
