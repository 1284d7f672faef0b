/*
 * Checks a billing request and turns its typed text into the numbers and dates of a Conferido.
 * conferir goes from plain input checks to database checks and then to questions, and stops at the
 * first refusal, so a returned value means that every step passed. The clean-up of the month
 * selects its rows by the same Conferido fields, which is why the day range and client settled
 * here also decide what is deleted. Nothing is written here.
 */
#include "finance/recurring/MonthlyBilling.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

#include <QStringList>

namespace kv::finance::recurring {

namespace {

const QString kCancelada = QStringLiteral("Geração cancelada.");

QString legenda()
{
    return configuracaoEmpresa().caption;
}

// Guards the toInt calls, which would accept a sign: "+202" has four characters and would
// otherwise pass as the year 202. Empty text is refused, so a blank field counts as not given.
bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (!c.isDigit())
            return false;
    return true;
}

// A warning with Yes and No; true on Yes.
bool continuar(const QString& texto)
{
    MessageRequest r;
    r.kind = MessageKind::Warning;
    r.caption = legenda();
    r.text = texto;
    r.buttons = {MessageButton::Yes, MessageButton::No};
    // No is the default button, and an answer other than Yes counts as No, so the run goes on only
    // by a deliberate choice.
    r.defaultButton = MessageButton::No;
    return MessageService::show(r) == MessageButton::Yes;
}

// The billing operation '0001' of the current company: whether it posts to
// receivables; none when the company has no such operation.
std::optional<bool> operacaoIntegra()
{
    db::DataSet q(
        QStringLiteral("select OD_INTEGRA from OPSAIDA where OD_CODIGO = '0001' and CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    // Blanks and letter case are ignored, so "s " counts as "S"; any other content means that the
    // operation does not post.
    return q.field(QStringLiteral("OD_INTEGRA")).asString().trimmed().toUpper() == QStringLiteral("S");
}

// Automatic titles of the month (and range, and client) already advised to
// the bank or the client.
bool existemTitulosAvisados(const MonthlyBilling::Conferido& c)
{
    QString sql = QStringLiteral(
        "select first 1 TI_REGISTRO from CLITITULOS where MER_MONTH(TI_DTAVENCIMENTO) = :Mes and "
        "MER_YEAR(TI_DTAVENCIMENTO) = :Ano and TI_GERADOAUTO = 'S' and TI_AVISO is not null and CECODEMP = "
        ":Empresa");
    if (c.dias)
        sql += QStringLiteral(" and MER_DAY(TI_DTAVENCIMENTO) between :DiaInicial and :DiaFinal");
    if (c.cliente > 0)
        sql += QStringLiteral(" and CFCODIGO = :Cliente");
    db::DataSet q(sql);
    q.setParam(QStringLiteral("Mes"), c.mes);
    q.setParam(QStringLiteral("Ano"), c.ano);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    if (c.dias) {
        q.setParam(QStringLiteral("DiaInicial"), c.diaInicial);
        q.setParam(QStringLiteral("DiaFinal"), c.diaFinal);
    }
    if (c.cliente > 0)
        q.setParam(QStringLiteral("Cliente"), c.cliente);
    q.open();
    return !q.isEmpty();
}

}  // namespace

std::optional<MonthlyBilling::Conferido> MonthlyBilling::conferir(const MonthlyBillingRequest& pedido)
{
    Conferido c;
    // The text is cut by position: "032024" gives "03" and "2024". Each part is trimmed, so "
    // 32024" still gives month 3, while a year left at two digits fails the length check.
    const QString mes = pedido.mesAno.left(2).trimmed();
    const QString ano = pedido.mesAno.mid(2, 4).trimmed();
    // A month or year the mask would not let through counts as not given.
    if (!soDigitos(mes) || mes.toInt() < 1 || mes.toInt() > 12) {
        MessageService::warning(legenda(), QStringLiteral("Favor selecionar o mês de referência."));
        return std::nullopt;
    }
    if (!soDigitos(ano) || ano.size() != 4) {
        MessageService::warning(legenda(), QStringLiteral("Favor selecionar o ano de referência."));
        return std::nullopt;
    }
    c.mes = mes.toInt();
    c.ano = ano.toInt();

    const QString di = pedido.diaInicial.trimmed();
    const QString df = pedido.diaFinal.trimmed();
    // With just one of the days filled, the range is ignored as if neither were given.
    c.dias = !di.isEmpty() && !df.isEmpty();
    if (c.dias) {
        // The limit is 31 whatever the month, since the days serve as bounds of a range: 25 to 31
        // in April simply covers the 25th to the 30th.
        for (const QString& dia : {di, df})
            if (!soDigitos(dia) || dia.toInt() < 1 || dia.toInt() > 31) {
                MessageService::warning(legenda(), QStringLiteral("Dia inválido: ") + dia);
                return std::nullopt;
            }
        c.diaInicial = di.toInt();
        c.diaFinal = df.toInt();
    } else {
        // The client is taken over only without a day range; with one, `cliente` stays 0 and the
        // run is not limited to a client.
        c.cliente = pedido.cliente;
    }
    if (MesFechadoFinanceiro(c.mes, c.ano)) {
        MessageService::warning(legenda(),
                                QStringLiteral("Não é possível efetuar está operação, mês já está fechado."));
        return std::nullopt;
    }

    const QString emissao = pedido.dataEmissao.trimmed();
    // "/  /" is what a date mask without digits leaves after trimming, so it counts as empty. The
    // caller's `agora` wins over the clock when it is valid.
    if (emissao.isEmpty() || emissao == QStringLiteral("/  /")) {
        c.emissao = pedido.agora.isValid() ? pedido.agora : QDateTime::currentDateTime();
    } else {
        // Day, month and year are cut from fixed positions of the untrimmed text, so the
        // separators may be other characters, but the digits must stand in their places. A day
        // that does not exist, such as 31/02, is refused.
        const QDate d =
            QDate::fromString(pedido.dataEmissao.mid(0, 2) + QLatin1Char('/') + pedido.dataEmissao.mid(3, 2) +
                                  QLatin1Char('/') + pedido.dataEmissao.mid(6, 4),
                              QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) {
            MessageService::error(legenda(), QStringLiteral("Data de emissão inválida."));
            return std::nullopt;
        }
        // A typed date is issued at midnight, whereas an empty one keeps the time of day.
        c.emissao = QDateTime(d, QTime(0, 0));
    }

    // A company without operation 0001 is treated like one whose operation does not post: the user
    // is asked, and on Yes the run goes on with integraReceber false.
    c.integraReceber = operacaoIntegra().value_or(false);
    if (!c.integraReceber &&
        !continuar(QStringLiteral("Atenção, a Operação de Saída utilizada não está com o \n"
                                  "Flag \"Integrar com o Contas a Receber\" marcada.\nDeseja Continuar?"))) {
        MessageService::information(legenda(), kCancelada);
        return std::nullopt;
    }

    // The query comes first, so the question appears only when such titles exist.
    if (existemTitulosAvisados(c) &&
        !continuar(QStringLiteral("Atenção, existem títulos neste mês que  podem ter sido\n"
                                  "enviados para o banco ou clientes, a geração automática\n"
                                  "irá apagar e gerar novamente estes títulos. \n\nDeseja Continuar?"))) {
        MessageService::information(legenda(), kCancelada);
        return std::nullopt;
    }

    const ConfiguracaoEmpresa& e = configuracaoEmpresa();
    // Names the company, month and year so the user can catch a wrong choice. Unlike the two
    // warnings above, a No here ends the run without a cancellation message.
    if (MessageService::question(legenda(), QStringLiteral("Gerar faturamento para a empresa, ") +
                                                e.CECODEMP + QLatin1Char('-') + e.EM_RAZAO +
                                                QStringLiteral("\nMês: ") + NomeDoMes(c.mes) +
                                                QStringLiteral("\nAno: ") + QString::number(c.ano) +
                                                QStringLiteral("\n\nConfirma?")) != MessageButton::Yes)
        return std::nullopt;
    return c;
}

// Example: 10.125 becomes 10.13 and -10.125 becomes -10.13.
Decimal MonthlyBilling::valorEmCentavos(const Decimal& valor)
{
    return Arredondar(valor, 2, 0);
}

}  // namespace kv::finance::recurring
