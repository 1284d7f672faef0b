/*
 * Turns the fixed expenses of a period into payable titles. gerar checks the typed dates and the
 * closed months, then walks the expenses and asks candidatos for the due dates of each. Every date
 * is tested against the limits and against the titles already stored, and then it is skipped,
 * makes a forecast definitive or becomes a new title with one item. All the writes share one unit
 * of work, committed after the last expense, so an exception on the way leaves none of them.
 */
#include "finance/recurring/FixedExpenseRun.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/receivables/TIncluiContasApagar.h"
#include "platform/MessageService.h"

#include <algorithm>
#include <cmath>

namespace kv::finance::recurring {

namespace {

const QString kLegendaDaGeracao = QStringLiteral("KvMarlo");

QDate dataDigitada(const QString& texto)
{
    // Text that does not fit the pattern or names no real day, such as 31/02/2024, gives an
    // invalid date, which gerar reports.
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// `dia` of the month, lowered until the date exists.
QDate diaNoMes(int ano, int mes, int dia)
{
    const QDate primeiro(ano, mes, 1);
    // The day is raised to 1 before it is lowered to the month's length: in April 2024, 31 becomes
    // 30 and 0 becomes 1. `mes` must be 1 to 12, or the result is an invalid date.
    return QDate(ano, mes, std::min(std::max(dia, 1), primeiro.daysInMonth()));
}

QVariant nuloSeZero(int chave)
{
    return chave > 0 ? QVariant(chave) : QVariant();
}

}  // namespace

QList<QDate> FixedExpenseRun::candidatos(const QDate& inicio, const QDate& fim, int mes, int dia)
{
    QList<QDate> datas;
    const int n = int(std::floor(double(inicio.daysTo(fim)) / 30.4375));
    QDate data = diaNoMes(inicio.year(), mes != 0 ? mes : inicio.month(), dia);
    for (int i = 0; i <= std::max(n, 0); ++i) {
        // With a month given, the loop still steps through the months one by one and keeps the
        // dates that fall in that month.
        if (mes == 0 || data.month() == mes)
            datas << data;
        // Steps from the first of the month and applies the original `dia` again. Day 31 thus
        // gives 31/01, 29/02 and 31/03 in 2024; stepping from the shortened date would stay on the
        // 29th.
        const QDate seguinte = QDate(data.year(), data.month(), 1).addMonths(1);
        data = diaNoMes(seguinte.year(), seguinte.month(), dia);
    }
    return datas;
}

int FixedExpenseRun::gerar(const Pedido& p, const Progresso& progresso)
{
    const QDate inicio = dataDigitada(p.inicio);
    const QDate fim = dataDigitada(p.fim);
    const QDate emissao = dataDigitada(p.emissao);
    // The three dates are all tested before the run stops, so the user sees every wrong one in a
    // single attempt.
    bool valido = true;
    if (!inicio.isValid()) {
        MessageService::error(kLegendaDaGeracao, QStringLiteral("Data inicial inválida !"));
        valido = false;
    }
    if (!fim.isValid()) {
        MessageService::error(kLegendaDaGeracao, QStringLiteral("Data final inválida !"));
        valido = false;
    }
    if (!emissao.isValid()) {
        MessageService::error(kLegendaDaGeracao, QStringLiteral("Data de emissão inválida !"));
        valido = false;
    }
    if (!valido)
        return -1;
    if (inicio > fim) {
        MessageService::error(kLegendaDaGeracao, QStringLiteral("Data inicial maior que a final !"));
        return -1;
    }
    // A period whose start and end months are both closed is refused. When only the start is
    // closed, the user may go on, and the loop below leaves out the dates in closed months.
    const bool inicioFechado = MesAnteriorAoFechamento(inicio.month(), inicio.year());
    if (inicioFechado && MesAnteriorAoFechamento(fim.month(), fim.year())) {
        MessageService::error(kLegendaDaGeracao,
                              QStringLiteral("Perído selecionado está dentro do mês fechado !"));
        return -1;
    }
    if (inicioFechado &&
        MessageService::question(kLegendaDaGeracao,
                                 QStringLiteral("Existem registros que não poderão ser lançados,\npois a data "
                                                "inicial está dentro do mês fechado.\nDeseja continuar a "
                                                "operação ?")) != MessageButton::Yes)
        return -1;

    const QString empresa = configuracaoEmpresa().CECODEMP;
    // A missing setting gives 0, and the run then makes no forecast definitive.
    const int tipoPrevisao = configuracaoEmpresa().codigos.value(QStringLiteral("TP_REGISTRO_PAGAR")).toInt();
    db::UnitOfWork work;
    // The inner joins leave out an expense whose expense code or supplier has no matching row, and
    // expenses with day 0 are not run.
    QString sql = QStringLiteral(
        "select F.FD_DESCRICAO, F.FD_DTAINICIO, F.FD_DTATERMINO, F.FD_VALOR, F.FD_MES, F.FD_DIA, F.CFCODIGO, "
        "F.CT_REGISTRO, F.DS_REGISTRO, D.DS_DESC1, O.FO_RAZAO, D.DS_COD1, D.DS_COD2, F.TP_REGISTRO, "
        "F.FD_DOCUMENTO, F.DE_REGISTRO from FIXOSDESPESAS F join DESPESAS D on D.DS_REGISTRO = F.DS_REGISTRO "
        "join FORNECEDORES O on O.CFCODIGO = F.CFCODIGO where F.CECODEMP = :Empresa and F.FD_DIA <> 0");
    // The condition and its parameter are added under the same test, so the query has no
    // :Fornecedor left unbound and no value is set for a name it lacks.
    if (p.fornecedor > 0)
        sql += QStringLiteral(" and F.CFCODIGO = :Fornecedor");
    db::DataSet despesas(sql + QStringLiteral(" order by F.FD_REGISTRO"));
    despesas.setParam(QStringLiteral("Empresa"), empresa);
    if (p.fornecedor > 0)
        despesas.setParam(QStringLiteral("Fornecedor"), p.fornecedor);
    // Prepared once and reopened for each due date. It takes the matching title with the lowest
    // key and counts its items in the same reading.
    db::DataSet existente(QStringLiteral(
        "select first 1 T.TI_REGISTRO, T.TP_REGISTRO, (select count(*) from FORTITITENS I where I.TI_REGISTRO = "
        "T.TI_REGISTRO) ITENS from FORTITULOS T where T.TI_DTAVENCIMENTO = :Vencimento and T.TI_VLRTITULO = "
        ":Valor and T.TI_VLRTOTAL = :Valor and T.CECODEMP = :Empresa and T.CFCODIGO = :Fornecedor order by "
        "T.TI_REGISTRO"));
    int gerados = 0;
    for (despesas.open(); !despesas.eof(); despesas.next()) {
        // Reads from the row `despesas` stands on at the moment of the call, so it follows next().
        const auto campo = [&despesas](const char* nome) { return despesas.field(QString::fromLatin1(nome)); };
        if (progresso)
            progresso(campo("FD_DESCRICAO").asString(), gerados);
        const QDate comeco = campo("FD_DTAINICIO").asDateTime().date();
        const QDate termino = campo("FD_DTATERMINO").asDateTime().date();
        const Decimal valor = campo("FD_VALOR").asDecimal();
        const int fornecedor = int(campo("CFCODIGO").asInteger());
        const int tipo = int(campo("TP_REGISTRO").asInteger());
        const int centro = int(campo("DE_REGISTRO").asInteger());
        // A candidate may lie outside the period, so each one is tested here. For 10/01 to
        // 20/02/2024 and day 5 the candidates are 05/01 and 05/02, and 05/01 is dropped because it
        // comes before the start. An expense without a valid start or end date has no limit on
        // that side.
        for (const QDate& vencimento :
             candidatos(inicio, fim, int(campo("FD_MES").asInteger()), int(campo("FD_DIA").asInteger()))) {
            // The run's period, the expense's own period and the open months.
            if (vencimento < inicio || vencimento > fim || (comeco.isValid() && vencimento < comeco) ||
                (termino.isValid() && vencimento > termino) ||
                MesAnteriorAoFechamento(vencimento.month(), vencimento.year()))
                continue;
            // Closed before the new values are bound, since it may still be open from the previous
            // date.
            existente.close();
            existente.setParam(QStringLiteral("Vencimento"), vencimento);
            existente.setParam(QStringLiteral("Valor"), QVariant::fromValue(valor));
            existente.setParam(QStringLiteral("Empresa"), empresa);
            existente.setParam(QStringLiteral("Fornecedor"), fornecedor);
            existente.open();
            // A match with items means this date already has its title, so running a period again
            // adds no second one. A match without items does not count, and a new title is
            // written.
            if (!existente.isEmpty() && existente.field(QStringLiteral("ITENS")).asInteger() > 0) {
                // Only the type changes, from forecast to the expense's own type or to null when
                // it has none. The title is not added to `gerados`.
                if (tipoPrevisao > 0 && existente.field(QStringLiteral("TP_REGISTRO")).asInteger() == tipoPrevisao) {
                    db::DataSet definitivo(
                        QStringLiteral("update FORTITULOS set TP_REGISTRO = :Tipo where TI_REGISTRO = :Titulo"));
                    definitivo.setParam(QStringLiteral("Tipo"), nuloSeZero(tipo));
                    definitivo.setParam(QStringLiteral("Titulo"), existente.field(QStringLiteral("TI_REGISTRO")).value());
                    definitivo.execSql();
                }
                continue;
            }
            receivables::TIncluiContasApagar t;
            t.Fornecedor = fornecedor;
            t.Empresa = empresa;
            t.DataEmissao = emissao;
            t.DataVencimento = vencimento;
            t.Portador = campo("FO_RAZAO").asString();
            t.ValorTitulo = valor;
            t.ValorTotal = valor;
            t.Baixado = QStringLiteral("N");
            t.Pendente = QStringLiteral("N");
            t.Conta = int(campo("CT_REGISTRO").asInteger());
            t.Duplicata = campo("FD_DOCUMENTO").asString();
            t.CentroCusto = centro;
            t.Tipo = tipo;
            t.GeradoAutomaticamente = true;
            // The title's fields are filled before MontarTitulo, the item's before IncluirItem,
            // and Gravar comes last.
            t.MontarTitulo();
            t.Item = 1;
            t.ItemDescricao = campo("DS_DESC1").asString();
            t.ItemDespesa =
                StrZero(campo("DS_COD1").asInteger(), 3) + StrZero(campo("DS_COD2").asInteger(), 3);
            t.ItemRegistroDespesa = int(campo("DS_REGISTRO").asInteger());
            t.IncluirItem();
            // The throw leaves gerar before commit(), so titles written for earlier expenses are
            // dropped as well.
            if (!t.Gravar())
                throw db::DatabaseError(t.Erro);
            // A missing cost centre or type is none, not key 0.
            if (centro <= 0 || tipo <= 0) {
                // nullif changes nothing but 0, so one statement serves both columns: with centre
                // 0 and type 5, the centre becomes null and the type stays 5.
                db::DataSet nulos(QStringLiteral(
                    "update FORTITULOS set DE_REGISTRO = nullif(DE_REGISTRO, 0), TP_REGISTRO = "
                    "nullif(TP_REGISTRO, 0) where TI_REGISTRO = :Titulo"));
                nulos.setParam(QStringLiteral("Titulo"), t.Titulo);
                nulos.execSql();
            }
            ++gerados;
            if (progresso)
                progresso(campo("FD_DESCRICAO").asString(), gerados);
        }
    }
    // Committed before the closing message, so the user is told of the end only once the titles
    // are stored.
    work.commit();
    MessageService::information(kLegendaDaGeracao, QStringLiteral("Operação terminada !"));
    return gerados;
}

}  // namespace kv::finance::recurring
