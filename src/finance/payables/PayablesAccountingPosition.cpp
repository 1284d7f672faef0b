/*
 * Answers the payables position of a period with one select built from the filter, then finishes
 * each row in C++. linhas gathers the conditions as text and their values in one map under
 * matching names, so a condition and its value have to be added together. valorDaPosicao then
 * picks between the title's stored value and its principal, which the query itself sums.
 * textoOrdem and razaoPorReduzido only turn a filter or a supplier code into text, and nothing is
 * kept between calls.
 */
#include "finance/payables/PayablesAccountingPosition.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Statement.h"
#include "finance/bank/BankSql.h"

#include <QSqlQuery>

namespace kv::finance::payables {

namespace {

// A configured expense key of the company; -1 (matching no line) when the
// configuration has none.
int chaveConfigurada(const char* coluna)
{
    // A missing column gives an invalid QVariant, whose toInt sets ok to false; a stored 0 ends
    // the same way. A company with no fine expense thus gets MULTA = -1 and loses no line to it.
    const QVariant v = configuracaoEmpresa().codigos.value(QString::fromLatin1(coluna));
    bool ok = false;
    const int chave = v.toInt(&ok);
    return ok && chave != 0 ? chave : -1;
}

}  // namespace

QList<PayablesAccountingPosition::Linha> PayablesAccountingPosition::linhas(const Filtro& f)
{
    const QString coluna =
        f.data == Data::Vencimento ? QStringLiteral("a.TI_DTAVENCIMENTO") : QStringLiteral("a.TI_DTAEMISSAO");
    QVariantMap v{{QStringLiteral("INICIAL"), f.inicial},
                  {QStringLiteral("FINAL"), f.final},
                  {QStringLiteral("JUROS"), chaveConfigurada("CO_JURDESPESA")},
                  {QStringLiteral("MULTA"), chaveConfigurada("CO_MULDESPESA")},
                  {QStringLiteral("DESCONTO"), chaveConfigurada("CO_DESDESPESA")}};
    QStringList condicoes{coluna + QStringLiteral(" between :INICIAL and :FINAL")};
    // Open means open at the end of the period: with FINAL at 31 March, a title settled on 2 April
    // still counts and one settled on 31 March does not. In the other option a null settlement
    // date makes the comparison unknown, so unpaid titles drop out.
    if (f.opcao == Opcao::EmAberto)
        condicoes << QStringLiteral("(a.TI_DTABAIXA is null or a.TI_DTABAIXA > :FINAL)");
    else
        condicoes << QStringLiteral("a.TI_DTABAIXA > a.TI_DTAVENCIMENTO");
    if (!f.fornecedor.trimmed().isEmpty()) {
        condicoes << QStringLiteral("d.FO_REDUZIDO = cast(:FORNECEDOR as varchar(40))");
        v.insert(QStringLiteral("FORNECEDOR"), f.fornecedor.trimmed());
    }
    if (!f.empresas.isEmpty()) {
        // Bound texts of codes matched against the joined company: no
        // literal list, and no limit of the engine's IN lists to meet. Each
        // text holds up to 1,000 codes (a parameter's bytes are limited).
        QStringList partes;
        // 2,500 codes make EMPRESAS0 and EMPRESAS1 of 1,000 each and EMPRESAS2 of 500. The
        // semicolons at both ends keep a match whole: ';1;' is not found in ';11;12;'.
        for (qsizetype i = 0; i < f.empresas.size(); i += 1000) {
            const QString nome = QStringLiteral("EMPRESAS%1").arg(i / 1000);
            partes << QStringLiteral("position(';' || e.CECODEMP || ';' in cast(:") + nome +
                          QStringLiteral(" as varchar(8000))) > 0");
            v.insert(nome,
                     QLatin1Char(';') + f.empresas.mid(i, 1000).join(QLatin1Char(';')) + QLatin1Char(';'));
        }
        condicoes << QLatin1Char('(') + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    // A title paid with an advance balance is left out; a flag never
    // written counts as 'N'.
    condicoes << QStringLiteral("coalesce(a.FLG_UTILIZACAO, 'N') <> 'S'");
    const QString ordem = f.porFornecedor ? QStringLiteral("d.FO_RAZAO, a.TI_DTAVENCIMENTO, a.TI_REGISTRO")
                                          : QStringLiteral("a.TI_DTAVENCIMENTO, a.TI_REGISTRO");
    // Lines without an expense become -2, which differs from the -1 of an unconfigured key, so
    // they stay in the principal; a bare null would make 'not in' unknown and drop them. The loop
    // below reads by position, so the select list and the indexes must change together.
    QSqlQuery q = bank::consultar(
        QStringLiteral(
            "select a.TI_DUPLICATA, a.CFCODIGO, a.CECODEMP, a.TI_DTAEMISSAO, a.TI_DTAVENCIMENTO, "
            "a.TI_DTABAIXA, "
            "a.TI_VLRTITULO, b.CT_CODIGO, c.TP_CODIGO, d.FO_FANTASIA, d.FO_REDUZIDO, a.TI_REGISTRO, "
            "e.EM_RAZAO, d.FO_RAZAO, a.TI_CHEQUE, "
            "(select sum(i.IT_VLRTOTAL) from FORTITITENS i where i.TI_REGISTRO = a.TI_REGISTRO "
            "   and coalesce(i.DS_REGISTRO, -2) not in (:JUROS, :MULTA, :DESCONTO)) as PRINCIPAL "
            "from FORTITULOS a left join CONTAS b on b.CT_REGISTRO = a.CT_REGISTRO "
            "left join TIPOS c on c.TP_REGISTRO = a.TP_REGISTRO "
            "join FORNECEDORES d on d.CFCODIGO = a.CFCODIGO "
            "join EMPRESAS e on e.CECODEMP = a.CECODEMP where ") +
            condicoes.join(QStringLiteral(" and ")) + QStringLiteral(" order by ") + ordem,
        v);
    QList<Linha> r;
    while (db::nextRow(q)) {
        Linha l;
        l.duplicata = q.value(0).toString();
        l.fornecedor = q.value(1).toInt();
        l.empresa = q.value(2).toString();
        l.emissao = q.value(3).toDate();
        l.vencimento = q.value(4).toDate();
        l.baixa = q.value(5).toDate();
        l.vlrTitulo = bank::decimalLido(q.value(6));
        l.conta = q.value(7).toString();
        l.tipo = q.value(8).toString();
        l.fantasia = q.value(9).toString();
        l.reduzido = q.value(10).toString();
        l.registro = q.value(11).toInt();
        l.razaoEmpresa = q.value(12).toString();
        l.razao = q.value(13).toString();
        l.cheque = q.value(14).toString();
        l.principal = bank::decimalLido(q.value(15));
        l.pagto = l.baixa.isValid() && l.baixa <= f.final ? l.baixa : QDate();
        l.valor = valorDaPosicao(l.baixa, f.inicial, f.final, l.vlrTitulo, l.principal);
        r << l;
    }
    return r;
}

// Both ends of the period count. A title of 105.00 with 5.00 of interest, in a period of 1 to 31
// March, stands at 105.00 if settled on 31 March and at 100.00 if settled on 1 April or still
// unpaid.
Decimal PayablesAccountingPosition::valorDaPosicao(const QDate& baixa, const QDate& inicial,
                                                   const QDate& final, const Decimal& vlrTitulo,
                                                   const Decimal& principal)
{
    const bool noPeriodo = baixa.isValid() && baixa >= inicial && baixa <= final;
    return noPeriodo ? vlrTitulo : principal;
}

QString PayablesAccountingPosition::textoOrdem(const Filtro& f)
{
    const QString data =
        f.data == Data::Vencimento ? QStringLiteral("Data Vencimento") : QString::fromUtf8("Data Emissão");
    return f.porFornecedor ? QStringLiteral("Fornecedor / ") + data : data;
}

QString PayablesAccountingPosition::razaoPorReduzido(const QString& reduzido)
{
    if (reduzido.trimmed().isEmpty())
        return {};
    // Both sides are trimmed, so padding in the stored code does not prevent a match.
    QSqlQuery q = bank::consultar(QStringLiteral("select first 1 FO_RAZAO from FORNECEDORES where "
                                                 "trim(FO_REDUZIDO) = cast(:REDUZIDO as varchar(40))"),
                                  {{QStringLiteral("REDUZIDO"), reduzido.trimmed()}});
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

}  // namespace kv::finance::payables
