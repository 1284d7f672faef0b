/*
 * Builds and runs the query that lists payable titles with their expense lines and, when related
 * centres are active, their apportionment rows too. The two public builders differ just in the
 * sort positions they hand to montar, which joins columns, tables and the text from condicao into
 * a statement that linhas then runs. Sorting goes by column number, so the select list,
 * colunasDeOrdem and the numbers written in the ordering functions have to change together.
 */
#include "finance/payables/PayablesTitlesQuery.h"

namespace kv::finance::payables::PayablesTitlesQuery {

namespace {

using Sel = PayablesReportFilter::Selection;

const QStringList& colunasDeOrdem()
{
    // Same order as the first eleven columns of the select list. campoToPosicao turns a place here
    // into a sort position, so a column moved there must move here too.
    static const QStringList c{"ti_registro",     "cecodemp",      "ti_duplicata", "ti_parcela",
                               "ti_parcelatotal", "ti_dtaemissao", "cfcodigo",     "ti_dtavencimento",
                               "ti_dtabaixa",     "ti_cheque",     "ct_registro"};
    return c;
}

// The columns of both branches; `valor`, `registro` and `centro` are what
// differ between a line and an apportionment row.
QString colunas(const QString& valor, const QString& registro, const QString& centro, int origem)
{
    // The three-text arg fills %1 to %3 in one go, both uses of %3 included, and leaves %4 for
    // origem. The register in %2 keeps two lines of equal text and amount apart under "distinct".
    // The title's value, interest, fine and discount repeat on each of its rows, so a reader must
    // count them once per title.
    return QStringLiteral(
               "select distinct i.TI_REGISTRO, t.CECODEMP, t.TI_DUPLICATA, t.TI_PARCELA, t.TI_PARCELATOTAL, "
               "t.TI_DTAEMISSAO, t.CFCODIGO, t.TI_DTAVENCIMENTO, t.TI_DTABAIXA, t.TI_CHEQUE, t.CT_REGISTRO, "
               "t.TI_VLRTITULO, %1 as IT_VLRTOTAL, t.TI_VLRJUROS, t.TI_VLRMULTA, t.TI_VLRDESCONTO, "
               "t.DE_REGISTRO, t.TI_BAIXADO, t.TI_OBSERVACAO1, i.IT_DESCRICAO, %2 as IT_REGISTRO, "
               "t.TP_REGISTRO, g.DS_COD1, g.DS_COD2, g.DS_DESC1, g.DS_REGISTRO, %3 as LINHA_DE_REGISTRO, "
               "dp.DE_DESCRICAO, bco.BC_DESCRICAO, f.FO_FANTASIA, f.FO_REDUZIDO, f.FO_RAZAO, co.CT_CONTA, "
               "co.CT_DIG, c.TP_DESCRICAO, e.EM_RAZAO, %4 as ORIGEM, "
               "(select first 1 ld.DE_DESCRICAO from DEPARTAMENTOS ld where ld.DE_REGISTRO = %3) "
               "as LINHA_DE_DESCRICAO\n")
        .arg(valor, registro, centro)
        .arg(origem);
}

QString juncoesComuns()
{
    // h is reached through f, so f must be joined first; the activity condition in condicao relies
    // on h being here.
    return QStringLiteral(
        " left join TIPOS c on c.TP_REGISTRO = t.TP_REGISTRO"
        " left join FORNECEDORES f on f.CFCODIGO = t.CFCODIGO"
        " left join ATIVIDADE h on h.AT_CODIGO = f.AT_CODIGO"
        " left join DESPESAS g on g.DS_REGISTRO = i.DS_REGISTRO"
        " left join CONTAS co on co.CT_REGISTRO = t.CT_REGISTRO and co.CECODEMP = t.CECODEMP"
        " left join BANCOS bco on bco.BC_CODIGO = co.BC_CODIGO"
        " left join EMPRESAS e on e.CECODEMP = t.CECODEMP\n");
}

ReportStatement montar(const PayablesReportFilter& f, const QList<int>& ordem)
{
    ReportStatement s;
    // Both halves use this one text, so they select titles by the same conditions.
    const QString onde = QStringLiteral(" where ") + condicao(f, s.params);
    const QString de =
        QStringLiteral("from FORTITULOS t inner join FORTITITENS i on i.TI_REGISTRO = t.TI_REGISTRO\n");
    // In the second half IT_REGISTRO holds RCC_REGISTRO and IT_VLRTOTAL holds RCC_VALOR, so ORIGEM
    // (0 or 1) is needed to tell which table a register belongs to. DE_REGISTRO remains the
    // title's centre there, while LINHA_DE_REGISTRO is that of the apportionment.
    if (f.relacaoAtiva()) {
        const QString relacionados = PayablesReportSql::centrosRelacionados(f, s.params);
        s.sql = colunas(QStringLiteral("i.IT_VLRTOTAL"), QStringLiteral("i.IT_REGISTRO"),
                        QStringLiteral("t.DE_REGISTRO"), 0) +
                de +
                QStringLiteral(
                    " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = t.DE_REGISTRO and dp.DE_REGISTRO "
                    "in (%1)\n")
                    .arg(relacionados) +
                juncoesComuns() + onde + QStringLiteral("\nunion all\n") +
                colunas(QStringLiteral("rt.RCC_VALOR"), QStringLiteral("rt.RCC_REGISTRO"),
                        QStringLiteral("rt.DE_REGISTRO"), 1) +
                de +
                QStringLiteral(" inner join RATEIOCENTROCUSTO rt on rt.TI_REGISTRO = i.TI_REGISTRO and "
                               "rt.IT_REGISTRO = i.IT_REGISTRO and rt.DE_REGISTRO in (%1)\n"
                               " inner join DEPARTAMENTOS dp on dp.DE_REGISTRO = rt.DE_REGISTRO\n")
                    .arg(relacionados) +
                juncoesComuns() + onde;
    } else {
        // With a left join, titles without a centre, or with one of another company, are kept with
        // a null DE_DESCRICAO.
        s.sql =
            colunas(QStringLiteral("i.IT_VLRTOTAL"), QStringLiteral("i.IT_REGISTRO"),
                    QStringLiteral("t.DE_REGISTRO"), 0) +
            de +
            QStringLiteral(" left join DEPARTAMENTOS dp on dp.DE_REGISTRO = t.DE_REGISTRO and dp.CECODEMP = "
                           "t.CECODEMP\n") +
            juncoesComuns() + onde;
    }
    QStringList posicoes;
    for (int p : ordem)
        posicoes << QString::number(p);
    // The title and then its row register keep a title's rows together and
    // in their order, whatever the ordering before them.
    posicoes << QStringLiteral("1") << QStringLiteral("21");
    // The sort comes after the last half and so covers the whole union; for positions 2, 8 and 1
    // it reads "order by 2, 8, 1, 1, 21".
    s.sql += QStringLiteral("\norder by ") + posicoes.join(QStringLiteral(", "));
    return s;
}

}  // namespace

// Returns the conditions without "where" and fills params. It expects the aliases t and h that
// montar sets up.
QString condicao(const PayablesReportFilter& f, QVariantMap& params)
{
    QStringList partes;
    const QString empresa = PayablesReportSql::condicaoEmpresa(f, QStringLiteral("t.CECODEMP"), params);
    if (!empresa.isEmpty())
        partes << empresa;
    if (f.selecao == Sel::Fornecedor && f.fornecedor > 0) {
        partes << QStringLiteral("t.CFCODIGO = :FORNECEDOR");
        params.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    } else if (f.selecao == Sel::Conta && f.contaRegistro > 0) {
        partes << QStringLiteral("t.CT_REGISTRO = :CONTA");
        params.insert(QStringLiteral("CONTA"), f.contaRegistro);
    }
    if (f.modoRegistro())
        partes << PayablesReportSql::condicaoRegistros(f, QStringLiteral("t.TI_REGISTRO"), params);
    else
        partes << PayablesReportSql::condicaoPeriodo(f, QStringLiteral("t.") + f.colunaData(),
                                                     QStringLiteral("t.TI_BAIXADO"), params);
    // Testing h in the where text also drops titles whose supplier has no activity, although h is
    // a left join.
    if (f.selecao == Sel::Atividade && !f.atividade.trimmed().isEmpty()) {
        partes << QStringLiteral("h.AT_CODIGO = cast(:ATIVIDADE as varchar(40))");
        params.insert(QStringLiteral("ATIVIDADE"), f.atividade.trimmed());
    }
    partes << PayablesReportSql::semUtilizacaoDeSaldo(QStringLiteral("t"));
    return partes.join(QStringLiteral(" and "));
}

ReportStatement montarSqlTitulos(const PayablesReportFilter& f)
{
    return montar(f, ordemPorPosicao(f));
}

ReportStatement montarSqlTitulosSimplificado(const PayablesReportFilter& f)
{
    return montar(f, ordemSimplificado(f));
}

int campoToPosicao(const QString& nome)
{
    // A name not in the list gives -1 + 1 = 0, which callers take as no sort column;
    // TI_DTAVENCIMENTO gives 8.
    return int(colunasDeOrdem().indexOf(nome.trimmed().toLower())) + 1;
}

QList<int> ordemPorPosicao(const PayablesReportFilter& f)
{
    QList<int> r;
    if (f.comEmpresas())
        r << 2;
    if (f.selecao == Sel::Fornecedor)
        r << 7;
    else if (f.selecao == Sel::Conta)
        r << 11;
    // Position 1 is skipped because it is added right below. With companies, a supplier selection
    // and the due date the result is 2, 7, 8, 1.
    if (const int d = campoToPosicao(f.colunaData()); d > 0 && d != 1)
        r << d;
    r << 1;
    return r;
}

QList<int> ordemSimplificado(const PayablesReportFilter& f)
{
    // The company leads here even when comEmpresas is false. A supplier selection by due date
    // gives 2, 7, 8, 3, 4, so the titles of one day follow by TI_DUPLICATA and TI_PARCELA.
    QList<int> r{2};
    if (f.selecao == Sel::Fornecedor)
        r << 7;
    else if (f.selecao == Sel::Conta)
        r << 11;
    if (const int d = campoToPosicao(f.colunaData()); d > 0)
        r << d;
    r << 3 << 4;
    return r;
}

QList<QVariantMap> linhas(const ReportStatement& s)
{
    // Names the amount columns of the result. Apportioned amounts come under IT_VLRTOTAL as well,
    // so one list serves both halves of the union.
    return PayablesReportSql::linhas(s, {QStringLiteral("TI_VLRTITULO"), QStringLiteral("IT_VLRTOTAL"),
                                         QStringLiteral("TI_VLRJUROS"), QStringLiteral("TI_VLRMULTA"),
                                         QStringLiteral("TI_VLRDESCONTO")});
}

}  // namespace kv::finance::payables::PayablesTitlesQuery
