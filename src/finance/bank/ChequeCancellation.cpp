#include "finance/bank/ChequeCancellation.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"
#include "finance/bank/ChequeIssue.h"
#include "finance/bank/ChequeRefusal.h"
#include "ui/NumberMask.h"

#include <QDateTime>
#include <QSqlQuery>

namespace kv::finance::bank {

std::optional<ChequeCancellation::Cheque> ChequeCancellation::localizar(int conta, const QString& digitado,
                                                                        const QString& conexao)
{
    const QString numero = ChequeIssue::numeroNormalizado(digitado);
    if (conta <= 0 || numero.isEmpty())
        return std::nullopt;
    QSqlQuery q = consultarEm(
        conexao,
        QStringLiteral(
            "select TI_REGISTRO, CECODEMP, TI_DTABAIXA, TI_DTAVENCIMENTO, TI_VLRTITULO, TP_REGISTRO, "
            "TI_PORTADOR from VW_TITULOSFORNECEDORES where CT_REGISTRO = :CONTA and TI_CHEQUE = "
            ":NUMERO and TI_BAIXADO = 'S' order by TI_REGISTRO"),
        {{QStringLiteral("CONTA"), conta}, {QStringLiteral("NUMERO"), numero}});
    Cheque c;
    c.numero = numero;
    while (db::nextRow(q)) {
        Titulo t;
        t.registro = q.value(0).toInt();
        t.empresa = q.value(1).toString().trimmed();
        t.baixa = q.value(2).toDate();
        t.vencimento = q.value(3).toDate();
        t.valor = valorDeTitulo(q.value(4));
        t.tipo = q.value(5).toInt();
        t.portador = q.value(6).toString().trimmed();
        c.valor += t.valor;
        c.titulos << t;
    }
    if (c.titulos.isEmpty())
        return std::nullopt;
    return c;
}

QString ChequeCancellation::historico(const Decimal& valor)
{
    return QStringLiteral("Cheque Cancelado ") +
           PadL(ui::formatNumber(valor, QStringLiteral("#,###,##0.00")), 22);
}

int ChequeCancellation::cancelar(int conta, const QString& digitado, const QString& conexao)
{
    db::UnitOfWork work(conexao);
    const std::optional<Cheque> c = localizar(conta, digitado, conexao);
    if (!c)
        throw ChequeRefusal(ChequeRefusal::Campo::Numero, QStringLiteral("Cheque não encontrado."));
    for (const Titulo& t : c->titulos) {
        db::StoredProcedure reabrir(QStringLiteral("SP_FORTITULOS_TIRABAIXA"), conexao);
        reabrir.setParam(QStringLiteral("TI_REGISTRO"), t.registro);
        reabrir.setParam(QStringLiteral("EMPRESA"), t.empresa);
        reabrir.execute();
    }
    const Titulo& primeiro = c->titulos.first();
    db::StoredProcedure mov(QStringLiteral("SP_BANCOMOV_MANUTENCAO"), conexao);
    mov.setParam(QStringLiteral("TIPO"), 1);
    mov.setParam(QStringLiteral("MB_REGISTRO"), 0);
    mov.setParam(QStringLiteral("CT_REGISTRO"), conta);
    mov.setParam(QStringLiteral("RE_REGISTRO"), 0);
    mov.setParam(QStringLiteral("DS_REGISTRO"), 0);
    mov.setParam(QStringLiteral("MB_TIPO"), QStringLiteral("C"));
    mov.setParam(QStringLiteral("MB_HISTORICO"), historico(c->valor));
    mov.setParam(QStringLiteral("MB_DOCUMENTO"), c->numero);
    mov.setParam(QStringLiteral("MB_DATAEFETIVA"), QDateTime(primeiro.baixa, QTime(0, 0)));
    mov.setParam(QStringLiteral("MB_DATALACTO"), QDateTime(primeiro.vencimento, QTime(0, 0)));
    mov.setParam(QStringLiteral("MB_VALORBAIXA"), Decimal());
    mov.setParam(QStringLiteral("MB_EFETIVADO"), QStringLiteral("S"));
    mov.setParam(QStringLiteral("TP_REGISTRO"), primeiro.tipo);
    mov.setParam(QStringLiteral("MB_ORIGEM"), QStringLiteral("L"));
    mov.execute();
    const int movimento = int(mov.output(QStringLiteral("RET_REGISTRO")).asInteger());
    executarNaUnidade(work,
                      QStringLiteral("update BANCOMOV set MB_CHEQUE_CANCELADO = 'S' where MB_REGISTRO = :M"),
                      {{QStringLiteral("M"), movimento}});
    work.commit();
    return movimento;
}

}  // namespace kv::finance::bank
